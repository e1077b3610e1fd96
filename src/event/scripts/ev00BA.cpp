// Event 0x0BA: in the past Q408 comes upon the small creatures singing by a pond; Oanu stops him and
// tells him of the creature that guards them and of her father; the picture fades to white.
#include "content/q408eventart.h"
#include "event/event.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventspawners.h"
#include "event/eventspecialactors.h"
#include "event/scripts/q408script.h"
#include "lib3d/trig.h"
#include "music.h"
#include "sebank.h"
#include "task.h"

namespace {

// Plays a long scene at a pond and removes it in the end phase. Play sets sixteen creatures in a
// ring facing its centre, then alternates camera shots, ripples and speech. The creatures' calls
// come from two helpers that also wait, so they pace the script as well as sound it. The end phase
// frees the creatures through g_creature, kills the fade through its handle and deletes Oanu by
// her character slot.
constexpr int32_t kEv00BAEvent = 0x0BA;
constexpr int32_t kEv00BASeRow = 106;
constexpr int32_t kEv00BAOanuTheme = 95;
constexpr int32_t kEv00BAOanuSlot = 2;
// Sizes the speed and face tables as well as the handles. If it grows and the tables do not, the
// missing entries are zero and those creatures get speed 0.
constexpr int32_t kEv00BACreatures = 16;
constexpr int32_t kCallA = 1336, kCallB = 1337;
constexpr int32_t kWaterA = 1333, kWaterB = 1334, kWaterC = 1335;

// The actors, ripples and PondView follow this point, but the other shots use plain coordinates
// and would have to be moved by hand.
constexpr VECTOR kEv00BAPond = {0.0f, 0.0f, 300.0f};
constexpr float kRing = 30.0f;
// 60 from the pond's centre, which leaves him 30 outside the ring.
constexpr VECTOR kEv00BAQ408At = {0.0f, 0.0f, 360.0f};
constexpr float kSpeeds[kEv00BACreatures] = {0.85f, 1.0f,   0.87f, 0.8f,  0.89f, 0.87f, 1.1f, 1.05f,
                                             0.89f, 0.885f, 1.03f, 1.05f, 0.84f, 0.8f,  0.8f, 1.1f};
constexpr int32_t kFaces[kEv00BACreatures] = {8, 2, 10, 8, 2, 10, 2, 7, 2, 8, 8, 2, 10, 8, 10, 2};

TaskHandle g_creature[kEv00BACreatures];
TaskHandle g_ev00BAFade;

struct Call {
    int32_t id, volume, pan;
};

// The creatures' first block of calls (200 frames): each step's calls, then its wait.
struct CallStep {
    Call calls[3];
    // Only the first count calls are played; the rest of the array is zero filler. The wait comes
    // after the calls, so calls of one step start together.
    int32_t count, wait;
};
// The waits add up to 200, and the last step waits 0. Both callers add an EV_Wait(20) of their own
// after FirstCalls so that the last call is not cut into at once.
constexpr CallStep kFirstCalls[] = {
    {{{kCallA, 0, 70}, {kCallB, 0, -20}, {}}, 2, 25},
    {{{kCallA, 10, 80}, {kCallA, 0, 60}, {}}, 2, 20},
    {{{kCallB, 20, -20}, {}, {}}, 1, 25},
    {{{kCallB, 0, 80}, {}, {}}, 1, 15},
    {{{kCallA, 20, 30}, {kCallB, 10, -80}, {}}, 2, 15},
    {{{kCallB, 0, -90}, {kCallA, 10, 80}, {kCallB, 0, -20}}, 3, 25},
    {{{kCallA, 0, 80}, {kCallA, -20, -40}, {}}, 2, 20},
    {{{kCallB, 0, -20}, {}, {}}, 1, 25},
    {{{kCallB, 10, 70}, {}, {}}, 1, 15},
    {{{kCallA, -20, 30}, {kCallB, 0, -60}, {}}, 2, 15},
    {{{kCallB, 20, 0}, {}, {}}, 1, 0},
};

// The block's last call rings on for the 20 frames left of its 200.
void FirstCalls() {
    for (const CallStep& step : kFirstCalls) {
        for (int32_t i = 0; i < step.count; ++i)
            EV_PlaySE(step.calls[i].id, step.calls[i].volume, step.calls[i].pan, 0);
        EV_Wait(step.wait);
    }
}

// A later block of the same kind lasting `frames` frames: one to three calls 10 to 25 frames apart.
void MoreCalls(int32_t frames) {
    // The tables have different lengths, 6 and 7, so gaps and sounds drift against each other and
    // the pattern is slow to repeat. Nothing is random: the same number of frames gives the same
    // calls each time.
    constexpr int32_t kGaps[6] = {25, 15, 20, 10, 25, 15};
    constexpr int32_t kVolumes[7] = {0, 20, -20, 10, 40, -60, 80};
    constexpr int32_t kPans[7] = {70, -20, 120, -110, 30, -60, 0};
    int32_t left = frames;
    // With zero or fewer frames there is neither a call nor a wait.
    for (int32_t i = 0; left > 0; ++i) {
        // The number of calls goes 1, 2, 3 and round again.
        const int32_t n = 1 + i % 3;
        // For i = 2 there are three calls, kCallA, kCallB and kCallA, with volumes -20, 10 and 40
        // and pans 30, -60 and 0.
        for (int32_t k = 0; k < n; ++k)
            EV_PlaySE((i + k) % 2 == 0 ? kCallA : kCallB, kVolumes[(i + k) % 7], kPans[(i * 2 + k) % 7], 0);
        // The last gap is cut to what is left, so the total is exact. For 85 frames the gaps are
        // 25, 15, 20 and 10, and then 15 in place of 25.
        const int32_t gap = kGaps[i % 6] < left ? kGaps[i % 6] : left;
        EV_Wait(gap);
        left -= gap;
    }
}

void Ev00BARipples(int32_t slot, float dx, int32_t every, int32_t frames, float speed) {
    // The ripples lie on the pond's centre line, shifted by dx along x. The argument order changes
    // on the way: slot is first in the helper but last in this call.
    EV_CreatePropSlot(kEv00BAPond.x + dx, kEv00BAPond.y, kEv00BAPond.z, speed, 1.0f, every, frames, slot);
}

// The pond view.
void PondView(float dx) {
    // The view starts 30 out from the shifted centre on x and z and closes in by 5 on each while
    // sinking by 3. For dx = -8 that is from (22, 15, 330) to (17, 12, 325). A shot and its
    // ripples should get similar dx values so that the ripples stay in view.
    Cut(kEv00BAPond.x + dx + 30.0f, 15.0f, kEv00BAPond.z + 30.0f, 62000, 40000);
    EV_CameraMove(1, 70, kEv00BAPond.x + dx + 25.0f, 12.0f, kEv00BAPond.z + 25.0f);
}

void Ev00BAPlay() {
    for (TaskHandle& c : g_creature)
        c = TaskHandle{};
    g_ev00BAFade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    LoadSEBank(kEv00BASeRow);
    EV_AllocSoundSlots(9);
    // She starts at z 260, just outside the ring on the side away from Q408 at 360.
    EV_CreateCharacter(kEv00BAOanuSlot, OanuExec, kEv00BAPond.x, kEv00BAPond.y, kEv00BAPond.z - kRing - 10.0f,
                       1264, 45904, 0);
    // All sixteen are created at the centre and are spread over the ring after the wait.
    for (TaskHandle& c : g_creature)
        EV_CreateObjectFunc(&c, EV_CreatePastActor, kEv00BAPond.x, kEv00BAPond.y, kEv00BAPond.z, 0, 0, 0);
    EV_Wait(1);

    Task* oanu = EV_GetCharacter(kEv00BAOanuSlot);
    Place(oanu, kEv00BAPond.x, kEv00BAPond.y, kEv00BAPond.z - kRing - 10.0f, 0x4000);
    for (int32_t i = 0; i < kEv00BACreatures; ++i) {
        Task* c = EV_ObjectOf(&g_creature[i]);
        // One sixteenth of a turn is 4096. For i = 4 the angle is 16384, a quarter turn, which
        // puts the creature at (0, 0, 330); half a turn added to it makes the creature face the
        // centre.
        const int32_t a = i * 0x10000 / kEv00BACreatures;
        EV_SetGroundMode(c, 0);
        Place(c, kEv00BAPond.x + kRing * hxCos(a), kEv00BAPond.y, kEv00BAPond.z + kRing * hxSin(a),
              a + 0x8000);
        EV_ClearActions(c);
        // Each creature has its own speed, so the shared motion does not run in step round the
        // ring.
        EV_QueueAction(c, GetPastCreatureAction(), GetPastCreatureTexList(), kSpeeds[i], 1, 0);
        EV_SetActorFace(c, kFaces[i]);
        EV_SetShadowSize(c, 0.6f);
    }
    EV_ResetCharacter(0);
    Task* q408 = EV_GetCharacter(0);
    Place(q408, kEv00BAQ408At.x, kEv00BAQ408At.y, kEv00BAQ408At.z, 0x8000);
    EV_Wait(5);

    EV_SetAngle(q408, 1280, 0x8000, 69);
    // A move and a turn of length 0 set the starting view at once; the CameraTo after them then
    // glides away from it.
    EV_CameraMove(1, 0, 60.0f, 30.0f, 400.0f);
    EV_CameraTurn(1, 0, 62000, 40000, 0);
    CameraTo(1, 140, 40.0f, 20.0f, 370.0f, 62500, 42000);
    FirstCalls();
    EV_Wait(20);

    Cut(-40.0f, 10.0f, 340.0f, 63000, 20000);
    EV_CameraMove(1, 90, -35.0f, 10.0f, 335.0f);
    // This stands in for a plain wait: it returns after exactly 100 frames, 10 more than the
    // camera move needs.
    MoreCalls(100);

    PondView(0.0f);
    EV_PlaySE(kWaterB, 128, -20, 0);
    Ev00BARipples(1, 0.0f, 6, 18, 0.25f);
    // Shorter than the 70 frames of the PondView move, so the next cut comes while the camera is
    // still gliding.
    EV_Wait(55);

    Cut(20.0f, 8.0f, 280.0f, 63000, 60000);
    EV_PlaySE(kCallB, 80, -20, 0);
    EV_Wait(25);
    EV_PlaySE(kCallB, 60, 80, 0);
    EV_Wait(15);
    CameraTo(1, 100, 25.0f, 10.0f, 290.0f, 63000, 56000);
    MoreCalls(110);

    PondView(0.0f);
    EV_PlaySE(kWaterB, 128, 40, 0);
    Ev00BARipples(3, 5.0f, 6, 19, 0.3f);
    EV_Wait(80);

    Cut(-20.0f, 8.0f, 280.0f, 63000, 10000);
    EV_PlaySE(kCallB, 30, 0, 0);
    EV_Wait(25);
    EV_PlaySE(kCallB, 20, 40, 0);
    EV_Wait(15);
    CameraTo(1, 100, -25.0f, 10.0f, 290.0f, 63000, 14000);
    MoreCalls(110);

    PondView(0.0f);
    EV_PlaySE(kWaterC, 128, -100, 0);
    Ev00BARipples(1, 0.0f, 6, 18, 0.25f);
    EV_Wait(30);
    EV_PlaySE(kWaterB, 128, -100, 0);
    Ev00BARipples(1, 0.0f, 7, 22, 0.2f);
    EV_PlaySE(kWaterA, 128, -100, 0);
    Ev00BARipples(3, 5.0f, 6, 19, 0.3f);
    EV_Wait(40);

    EV_CameraMove(1, 0, 50.0f, 25.0f, 360.0f);
    EV_CameraTurn(1, 0, 62000, 36000, 512);
    CameraTo(0, 90, 45.0f, 22.0f, 350.0f, 62000, 38000);
    MoreCalls(110);
    CameraTo(0, 100, 40.0f, 20.0f, 340.0f, 62000, 40000);
    EV_Wait(100);

    PondView(-8.0f);
    EV_PlaySE(kWaterA, 128, -100, 0);
    Ev00BARipples(1, -8.0f, 6, 18, 0.25f);
    EV_Wait(30);
    EV_PlaySE(kWaterB, 110, 60, 0);
    Ev00BARipples(1, -8.0f, 7, 22, 0.2f);
    EV_PlaySE(kWaterC, 110, -70, 0);
    Ev00BARipples(3, 8.0f, 6, 19, 0.3f);
    EV_Wait(40);
    EV_Wait(1);

    // He walks towards them; Oanu stops him.
    EV_ResetCharacter(0);
    Place(oanu, kEv00BAPond.x - 40.0f, kEv00BAPond.y, kEv00BAPond.z + 30.0f, 0x6300);
    Place(q408, kEv00BAQ408At.x, kEv00BAQ408At.y, kEv00BAQ408At.z, 0x8000);
    EV_SetAngle(q408, 1280, 0x8000, 69);
    // He heads for z 340, 10 outside the ring, so he stops short of the creatures.
    EV_MoveToPointEx(q408, kEv00BAPond.x, kEv00BAPond.y, kEv00BAPond.z + kRing + 10.0f, 0.4f, 0.06f);
    EV_CameraMove(1, 0, 30.0f, 15.0f, 390.0f);
    EV_CameraTurn(1, 0, 63000, 44000, 768);
    CameraTo(1, 90, 25.0f, 15.0f, 380.0f, 63000, 46000);
    MoreCalls(85);

    Cut(-20.0f, 12.0f, 360.0f, 63000, 16000);
    SetEntry(q408, 0, 0.4f, 1, 16);
    MoreCalls(85);
    EV_PlayVoice(1213);
    // A jolt as she calls out: 3 frames away by 2 and 1, then 3 frames back to where the camera
    // was. The wait between lets the first move finish before the second begins.
    EV_CameraMove(0, 3, -22.0f, 13.0f, 362.0f);
    EV_Wait(3);
    EV_CameraMove(0, 3, -20.0f, 12.0f, 360.0f);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 0));
    EV_PlaySE(kCallA, 0, -40, 0);
    EV_PlaySE(kCallB, -60, -10, 0);
    EV_Wait(30);

    Cut(-60.0f, 14.0f, 340.0f, 63000, 10000);
    EV_CameraMove(1, 110, -55.0f, 14.0f, 345.0f);
    EV_Wait(40);
    SetBGM(kEv00BAOanuTheme);
    EV_Wait(70);
    EV_MsgClose();

    // She speaks to him more gently.
    Cut(-50.0f, 14.0f, 360.0f, 63000, 56000);
    CameraTo(0, 120, -45.0f, 13.0f, 355.0f, 63000, 54000);
    EV_Wait(120);
    EV_StopMouth(oanu);
    // The mouth text depends on the voice language: two letters for 0, four for 1, and none for
    // any other, in which case the mouth is left alone.
    if (const char* lips = GetVoiceLanguage() == 0 ? "CC" : GetVoiceLanguage() == 1 ? "CCCE" : nullptr)
        EV_SetMouthText(oanu, lips);
    SetAct(oanu, 'O', 2, 1.0f, 0, 4);
    QueueAct(oanu, 'O', 1, 1.2f, 1, 8);
    EV_PlayVoice(1214);
    EV_Wait(30);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 1));
    EV_Wait(70);
    // For language 0 the mouth stops 100 frames after the voice began, whether or not the voice is
    // over; for language 1 it stops only once the voice has ended.
    if (GetVoiceLanguage() == 0) EV_StopMouth(oanu);
    EV_WaitVoice();
    if (GetVoiceLanguage() == 1) EV_StopMouth(oanu);
    EV_Wait(50);
    EV_MsgClose();

    EV_ClearActions(oanu);
    Place(oanu, kEv00BAPond.x - 40.0f, kEv00BAPond.y, kEv00BAPond.z + 30.0f, 0x7600);
    EV_SetAngle(oanu, 1280, 0x7600, 0);
    EV_MoveToPointEx(oanu, kEv00BAPond.x - 15.0f, kEv00BAPond.y, kEv00BAPond.z + kRing + 12.0f, 0.6f, 0.06f);
    Cut(-30.0f, 14.0f, 380.0f, 63000, 50000);
    CameraLook(1, 100, -28.0f, 14.0f, 375.0f, oanu);
    // Her standing act may only start once she has arrived, so the move is waited for first.
    EV_WaitMove(oanu);
    SetAct(oanu, 'O', 1, 1.0f, 1, 16);
    EV_Wait(80);

    // The creatures' guardian.
    EV_StopMouth(oanu);
    EV_SetMouthText(oanu, "CCCCCCCCCCC");
    EV_PlayVoice(1215);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 2));
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_PlaySE(kCallA, 20, 100, 0);
    EV_PlaySE(kCallB, -30, -100, 0);
    EV_Wait(25);
    EV_PlaySE(kCallA, 0, -30, 0);
    EV_Wait(20);

    SetAct(oanu, 'O', 3, 1.2f, 0, 0);
    QueueAct(oanu, 'O', 1, 1.2f, 1, 16);
    EV_PlayVoice(1216);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 3));
    EV_SetMouthText(oanu, "CCC");
    EV_PlaySE(kCallA, 20, 100, 0);
    EV_PlaySE(kCallB, -30, -100, 0);
    EV_Wait(25);
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_PlaySE(kCallA, 0, -10, 0);
    EV_Wait(20);
    EV_PlaySE(kCallB, -50, -60, 0);
    EV_Wait(15);
    EV_MsgClose();

    // One text serves three lines of different length. It is cut off by EV_StopMouth and not
    // fitted to the voice, so each use needs that call after it.
    constexpr const char* kLongLips = "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"; // 54
    Cut(-40.0f, 16.0f, 390.0f, 63000, 52000);
    CameraTo(1, 300, -30.0f, 14.0f, 380.0f, 63000, 50000);
    EV_SetMouthText(oanu, kLongLips);
    EV_PlayVoice(1217);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 4));
    // The calls go on under the speech. With the voice wait after them the line takes at least 120
    // frames, and longer if the recording does.
    MoreCalls(120);
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_PlaySE(kCallB, 30, 20, 0);
    EV_PlaySE(kCallA, 10, 40, 0);
    EV_Wait(20);
    EV_PlaySE(kCallB, -20, -60, 0);
    EV_Wait(15);
    EV_SetMouthText(oanu, kLongLips);
    EV_PlayVoice(1218);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 5));
    MoreCalls(100);
    EV_WaitVoice();
    EV_MsgClose();
    EV_StopMouth(oanu);
    EV_PlaySE(kCallB, -10, 40, 0);
    EV_Wait(15);
    EV_PlaySE(kCallA, 60, -10, 0);
    EV_Wait(20);

    Cut(-10.0f, 12.0f, 390.0f, 63000, 40000);
    CameraTo(1, 140, -12.0f, 12.0f, 385.0f, 63000, 42000);
    SetAct(oanu, 'O', 4, 1.2f, 0, 0);
    // The speaking act is given mode 0, and label 1 with mode 1 is queued behind it so that she
    // goes back to standing.
    QueueAct(oanu, 'O', 1, 1.2f, 1, 16);
    EV_SetMouthText(oanu, kLongLips);
    EV_PlayVoice(1219);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 6));
    MoreCalls(80);
    // Here the mouth stops after the fixed 80 frames, ahead of the end of the voice.
    EV_StopMouth(oanu);
    EV_WaitVoice();
    MoreCalls(45);

    // Her father.
    Cut(-60.0f, 18.0f, 380.0f, 63000, 58000);
    CameraTo(1, 230, -50.0f, 16.0f, 375.0f, 63000, 56000);
    SetAct(oanu, 'O', 5, 0.7f, 0, 0);
    QueueAct(oanu, 'O', 1, 1.2f, 1, 16);
    EV_SetMouthText(oanu, "CCC");
    EV_PlayVoice(1220);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 7));
    MoreCalls(120);
    EV_WaitVoice();
    EV_StopMouth(oanu);
    MoreCalls(50);

    Cut(-35.0f, 14.0f, 360.0f, 63000, 54000);
    EV_CameraMove(1, 120, -32.0f, 14.0f, 365.0f);
    EV_SetMouthText(oanu, "CCCC");
    EV_PlayVoice(1221);
    EV_ShowMsg(Q408Line(kEv00BAEvent, 8));
    EV_WaitVoice();
    EV_StopMouth(oanu);
    EV_Wait(60);

    Cut(0.0f, 30.0f, 400.0f, 62000, 49152);
    CameraTo(1, 180, 0.0f, 40.0f, 420.0f, 61000, 49152);
    EV_PlayVoice(1222);
    EV_ShowMsgWait(120, Q408Line(kEv00BAEvent, 9));
    EV_Wait(1);
    // The opening block of calls is used again under the last line, so this shot lasts at least
    // 221 frames from the message call on, however short the voice is.
    FirstCalls();
    EV_Wait(20);
    EV_WaitVoice();
    EV_MsgClose();
    EV_Wait(30);

    // The picture fades to white.
    Cut(0.0f, 50.0f, 440.0f, 61000, 49152);
    CameraTo(1, 100, 0.0f, 60.0f, 460.0f, 60000, 49152);
    EV_PlaySE(kCallA, 0, 80, 0);
    EV_PlaySE(kCallA, -20, -40, 0);
    EV_Wait(20);
    // At 0.016 a frame the white is full after 63 frames. The waits below come to 90, so the scene
    // ends on about 27 frames of plain white.
    g_ev00BAFade = MakeTaskHandle(EV_CreateFade(0.016f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_PlaySoundSlot(1, 760, 90);
    EV_Wait(25);
    EV_PlaySE(kCallA, -10, 80, 0);
    EV_PlaySE(kCallA, -30, -40, 0);
    EV_Wait(10);
    EV_PlaySE(kCallB, -30, -20, 0);
    EV_Wait(55);
}

// Gives camera and control back first, then stops the movers before the characters and creatures
// they may act on are reset or removed.
void Ev00BAEnd() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_StopMovers();
    EV_ResetCharacter(0);
    EV_DeleteCharacter(kEv00BAOanuSlot);
    KillWord(g_ev00BAFade);
    for (TaskHandle& c : g_creature)
        EV_FreeObject(&c);
}

void ev00BA_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev00BAPlay();
    else if (phase == kEventPhaseEnd)
        Ev00BAEnd();
}

} // namespace

extern const EventHeader Ev00BAHeader;
const EventHeader Ev00BAHeader = {ev00BA_Main, Q408Texlists(kEv00BAEvent)};
