// Event 0x068: in the past Oanu comes upon four Pomi at a pond and calms them; one climbs into her arms,
// ripples spread on the water and the small water creature Nyru rises from it; the scene fades to white.
// Started by the past field's scene of Lirra's story once player 1 is past the pond (past act 1). The
// pond and the cast are staged from where Lirra stands.
#include "content/lirraeventart.h"
#include "event/event.h"
#include "event/eventcamera.h"
#include "event/evententity.h"
#include "event/eventmover.h"
#include "event/eventnyru.h"
#include "event/eventoanu.h"
#include "event/eventoverlay.h"
#include "event/eventspawners.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirrascript.h"

#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

namespace {

// Runs as one long script in which the play routine creates the cast, then issues poses, moves,
// views, sounds and lines, with frame waits between them setting the timing. Positions are written
// as offsets and added to a stage origin captured once at the start, so placing Lirra again later
// cannot shift the scene. The Pomi are reached by index through handles that are resolved again at
// each use. The end routine gives back camera and control, then removes the actors and the fade.
constexpr int32_t kEv0068Event = 0x068;
constexpr int32_t kEv0068Lirra = 0, kOanu = 2;
constexpr int32_t kEv0068PomiCount = 4;
constexpr int32_t kEv0068PomiFace = 2;
constexpr float kPomiShadow = 0.6f;

// Offsets from where Lirra stands: the pond ahead of her (-z), Oanu beside it, the Pomi on its bank.
constexpr VECTOR kEv0068Pond = {0.0f, 0.0f, -70.0f};
constexpr VECTOR kOanuAt = {-14.0f, 0.0f, -50.0f};
constexpr VECTOR kPomiAt[kEv0068PomiCount] = {
    {-6.0f, 0.0f, -58.0f}, {4.0f, 0.0f, -56.0f}, {10.0f, 0.0f, -62.0f}, {-2.0f, 0.0f, -62.0f}};
// Indexed by Pomi, for action 2. All four values differ, so loops started in the same frame drift
// out of step.
constexpr float kPomiX2Speed[kEv0068PomiCount] = {0.8f, 0.7f, 0.6f, 1.0f};
constexpr float kPomiX1Speed[kEv0068PomiCount] = {1.0f, 0.9f, 0.9f, 0.82f};
// Height offset at which Nyru is created, 100 below the stage origin, where it stays until step 10
// brings it up under the pond.
constexpr float kNyruDepth = -100.0f;

constexpr const char* kLipsJapanese = "Aaooaiaoo";
constexpr const char* kLipsEnglish = "Eeooaeaiu";

// Reset at the start of play and filled through their addresses by EV_CreateObjectFunc. The index
// is a Pomi's identity in the whole script, so kPomiAt, the speed tables and the settled positions
// must keep the same order.
TaskHandle g_pomi[kEv0068PomiCount];
TaskHandle g_ev0068Fade;
// Stage origin in world space. Play must set it before the first Ev0068At call, since every offset
// below is added to it.
VECTOR g_ev0068At;

VECTOR Ev0068At(const VECTOR& d) {
    return {g_ev0068At.x + d.x, g_ev0068At.y + d.y, g_ev0068At.z + d.z};
}

// Looks the task up afresh at each call, so no Pomi pointer is kept across a wait. Callers that
// read the work data test the result for null first.
Task* Ev0068Pomi(int32_t n) {
    return EV_ObjectOf(&g_pomi[n]);
}

// Clears the queue before adding the loop, so the new action replaces the old one instead of
// lining up behind it.
void PomiPlay(int32_t n, int32_t label, float speed) {
    Task* p = Ev0068Pomi(n);
    EV_ClearActions(p);
    EV_QueueAction(p, GetPomiAction(label), GetPomiTexList(), speed, ScriptActionLoop, 0);
}

void PlacePomi(int32_t n, const VECTOR& d, int32_t angleY) {
    const VECTOR p = Ev0068At(d);
    LirraPlace(Ev0068Pomi(n), p.x, p.y, p.z, angleY);
}

// Starts from where the Pomi is now, so a new move joins on without a jump even if an earlier one
// has not arrived. The null test is needed because the position is read here.
void MovePomi(int32_t n, const VECTOR& d, int32_t frames) {
    Task* p = Ev0068Pomi(n);
    if (p == nullptr) return;
    const VECTOR from = p->work->position;
    const VECTOR to = Ev0068At(d);
    EV_MoveEntity(p, from.x, from.y, from.z, to.x, to.y, to.z, frames);
}

void OanuPlay(Task* oanu, int32_t label, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(oanu, GetOanuEventAction(label), &EventArchiveLists[kEventArchiveOanu], speed, mode, link);
}

// Both points are stage offsets. The script often calls this in pairs: zero frames for the opening
// view, then a frame count for the move away from it.
void Ev0068View(int32_t easing, int32_t frames, const VECTOR& eye, const VECTOR& target) {
    const VECTOR e = Ev0068At(eye);
    CameraLook(easing, frames, e.x, e.y, e.z, Ev0068At(target));
}

void Ripple(const VECTOR& d, float speed, int32_t period, int32_t limit, int32_t slot) {
    const VECTOR p = Ev0068At(d);
    EV_CreatePropSlot(p.x, p.y, p.z, speed, 1.0f, period, limit, slot);
}

void Ev0068Play() {
    // 1.
    for (TaskHandle& p : g_pomi)
        p = TaskHandle{};
    g_ev0068Fade = TaskHandle{};
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    SetBGM(95);
    LoadSEBank(97);
    EV_AllocSoundSlots(5);
    Task* lirra = EV_GetCharacter(kEv0068Lirra);
    // Taken before anything is placed. Without a Lirra task the stage falls back to the world
    // origin and the scene still has valid coordinates.
    g_ev0068At = lirra != nullptr ? lirra->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    const VECTOR deep = Ev0068At({kEv0068Pond.x, kNyruDepth, kEv0068Pond.z});
    EV_CreateNyru(deep.x, deep.y, deep.z, 0, 0, 0, 360);
    EV_NyruStand();
    const VECTOR oanuAt = Ev0068At(kOanuAt);
    Task* oanu = EV_CreateCharacter(kOanu, OanuExec, oanuAt.x, oanuAt.y, oanuAt.z, 0, 0, 0);
    for (int32_t n = 0; n < kEv0068PomiCount; ++n) {
        const VECTOR p = Ev0068At(kPomiAt[n]);
        EV_CreateObjectFunc(&g_pomi[n], EV_CreatePastActor, p.x, p.y, p.z, 0, 0, 0);
    }
    EV_Wait(1);
    // The objects were requested a frame earlier. Ground mode is set in a pass of its own, with
    // another frame's wait before they are posed.
    for (int32_t n = 0; n < kEv0068PomiCount; ++n)
        EV_SetGroundMode(Ev0068Pomi(n), 0);
    EV_Wait(1);

    // 2. The Pomi at the water, Oanu watching them.
    EV_ResetCharacter(kEv0068Lirra);
    // The origin keeps her position, so this changes nothing but her angle. LirraPlace serves any
    // entity, as the calls for Oanu and the Pomi show.
    LirraPlace(lirra, g_ev0068At.x, g_ev0068At.y, g_ev0068At.z, 0x8000);
    LirraPlace(oanu, oanuAt.x, oanuAt.y, oanuAt.z, 0x4000);
    const VECTOR among = Ev0068At({2.0f, 2.0f, -59.0f});
    EV_LookAtPoint(oanu, among.x, among.y, among.z);
    for (int32_t n = 0; n < kEv0068PomiCount; ++n) {
        PlacePomi(n, kPomiAt[n], 0x8000);
        PomiPlay(n, 2, kPomiX2Speed[n]);
        EV_SetActorFace(Ev0068Pomi(n), kEv0068PomiFace);
        EV_SetShadowSize(Ev0068Pomi(n), kPomiShadow);
    }
    Ev0068View(1, 0, {30.0f, 30.0f, -20.0f}, {0.0f, 2.0f, -58.0f});
    Ev0068View(0, 50, {24.0f, 16.0f, -30.0f}, {0.0f, 2.0f, -58.0f});
    EV_Wait(50);
    Ev0068View(0, 100, {16.0f, 8.0f, -40.0f}, {0.0f, 2.0f, -58.0f});
    EV_Wait(100);

    // 3. The Pomi move about.
    PlacePomi(2, kPomiAt[2], 0x6000);
    PlacePomi(3, kPomiAt[3], 0xA000);
    Ev0068View(1, 0, {-10.0f, 10.0f, -36.0f}, {0.0f, 2.0f, -60.0f});
    Ev0068View(0, 160, {10.0f, 10.0f, -36.0f}, {0.0f, 2.0f, -60.0f});
    EV_Wait(60);
    PlacePomi(3, kPomiAt[3], 0x8000);
    EV_Wait(10);
    PlacePomi(2, kPomiAt[2], 0xC000);
    // Pomi 2 goes from (10, -62) to (14, -60) in 140 frames. The waits of 90 and 55 that follow
    // make 145, so it has arrived before step 4 places it on that same point.
    MovePomi(2, {14.0f, 0.0f, -60.0f}, 140);
    EV_Wait(90);
    Ev0068View(0, 55, {0.0f, 12.0f, -30.0f}, {-6.0f, 4.0f, -52.0f});
    EV_Wait(55);

    // 4. Oanu knows them; they scatter.
    Ev0068View(1, 0, {-20.0f, 8.0f, -40.0f}, kOanuAt);
    Ev0068View(1, 25, {-20.0f, 10.0f, -38.0f}, kOanuAt);
    EV_PlayVoice(919);
    EV_ShowMsg(LirraLine(kEv0068Event, 0));
    // Mode 0 rather than ScriptActionLoop, because the script waits on this action straight
    // afterwards and its length sets the length of the shot.
    OanuPlay(oanu, 1, 0.4f, 0, 4);
    EV_WaitActions(oanu);
    LirraPlace(lirra, g_ev0068At.x, g_ev0068At.y, g_ev0068At.z, 0x8000);
    LirraPlace(oanu, oanuAt.x, oanuAt.y, oanuAt.z, 0x4000);
    PlacePomi(2, {14.0f, 0.0f, -60.0f}, 0xC000);
    PlacePomi(1, kPomiAt[1], 0x4000);
    PlacePomi(3, kPomiAt[3], 0xC000);
    for (int32_t n = 0; n < kEv0068PomiCount; ++n)
        PomiPlay(n, 1, kPomiX1Speed[n]);
    // The scatter takes 34, 37, 36 and, for Pomi 1, 35 frames. The waits of 10, 10 and 17 below
    // add up to 37, the longest of them.
    MovePomi(0, {-8.0f, 0.0f, -66.0f}, 34);
    MovePomi(2, {18.0f, 0.0f, -66.0f}, 37);
    MovePomi(3, {0.0f, 0.0f, -68.0f}, 36);
    // Pomi 1 also turns on the way, from 0x4000 to 0x8000, so it needs the call that takes angles.
    // The start angle has to match the one PlacePomi has just given it, or it would snap round.
    if (Task* p = Ev0068Pomi(1)) {
        const VECTOR from = p->work->position;
        const VECTOR to = Ev0068At({8.0f, 0.0f, -66.0f});
        EV_MoveTurnEntity(p, from.x, from.y, from.z, to.x, to.y, to.z, 0, 0x4000, 0, 0, 0x8000, 0, 35);
    }
    Ev0068View(1, 0, {0.0f, 14.0f, -40.0f}, {0.0f, 2.0f, -64.0f});
    EV_MsgClose();
    EV_PlaySE(1336, 10, 80, 0);
    EV_Wait(10);
    EV_PlaySE(1337, 0, -20, 0);
    EV_Wait(10);
    EV_PlaySE(1337, 0, -20, 0);
    EV_Wait(17);

    // 5. She tells them not to be afraid.
    const VECTOR settled[kEv0068PomiCount] = {
        {-8.0f, 0.0f, -66.0f}, {8.0f, 0.0f, -66.0f}, {18.0f, 0.0f, -66.0f}, {0.0f, 0.0f, -68.0f}};
    // The settled points repeat the targets of the scatter by index. Change one of those moves and
    // the matching entry must change too, or that Pomi jumps at this cut.
    for (int32_t n = 0; n < kEv0068PomiCount; ++n) {
        PomiPlay(n, 2, kPomiX2Speed[n]);
        PlacePomi(n, settled[n], 0x0000);
    }
    EV_Wait(1);
    Ev0068View(1, 0, {-30.0f, 10.0f, -46.0f}, kOanuAt);
    Ev0068View(1, 120, {-26.0f, 8.0f, -50.0f}, kOanuAt);
    MouthOn(oanu, LipsByVoice(kLipsJapanese, kLipsEnglish));
    EV_PlayVoice(920);
    EV_ShowMsgWait(60, LirraLine(kEv0068Event, 1));
    EV_WaitVoice();
    // Acts for voice languages 0 and 1. With another value the mouth is left as MouthOn set it.
    if (GetVoiceLanguage() == 0 || GetVoiceLanguage() == 1) EV_StopMouth(oanu);
    EV_MsgClose();

    // 6. One comes to her and she lifts it.
    Ev0068View(1, 0, {0.0f, 10.0f, -44.0f}, {0.0f, 2.0f, -64.0f});
    Ev0068View(1, 90, {-6.0f, 8.0f, -46.0f}, {-4.0f, 2.0f, -60.0f});
    EV_PlaySE(1334, 50, 0, 0);
    EV_Wait(100);
    LirraPlace(lirra, g_ev0068At.x, g_ev0068At.y, g_ev0068At.z, 36864);
    for (int32_t n = 0; n < kEv0068PomiCount; ++n)
        PlacePomi(n, settled[n], 0x4000);
    // With Oanu at (-14, -50) this comes to (-10, -52), a little to her side. The walk, the turn
    // and the lift of Pomi 3 all use this one point.
    const VECTOR beside = {kOanuAt.x + 4.0f, 0.0f, kOanuAt.z - 2.0f};
    MovePomi(3, beside, 50);
    Ev0068View(1, 0, {-10.0f, 6.0f, -40.0f}, beside);
    // One frame longer than the 50-frame walk, so Pomi 3 has arrived before its action is started
    // again.
    EV_Wait(51);
    PomiPlay(3, 2, 1.0f);
    EV_PlaySE(1333, 60, 0, 0);
    EV_Wait(21);
    EV_PlaySE(1333, 80, 0, 0);
    PlacePomi(3, beside, 0xC000);
    Ev0068View(1, 0, {-24.0f, 8.0f, -36.0f}, kOanuAt);
    Ev0068View(1, 75, {-22.0f, 8.0f, -40.0f}, kOanuAt);
    OanuPlay(oanu, 2, 1.1f, 0, 0);
    EV_PlaySE(1333, 100, 0, 0);
    // The lift raises Pomi 3 by 1.15 in 50 frames, while the wait of 75 leaves Oanu's action 25
    // frames more before the cut.
    MovePomi(3, {beside.x, 1.15f, beside.z}, 50);
    EV_Wait(75);

    // 7. In her arms; the others go down to the water.
    EV_ClearActions(oanu);
    Ev0068View(1, 0, {-30.0f, 10.0f, -30.0f}, kOanuAt);
    Ev0068View(0, 120, {-26.0f, 8.0f, -36.0f}, kOanuAt);
    // The Pomi is not attached to Oanu. It is put at her position plus 4.3 in height and -1 in z,
    // so if kOanuAt is changed it follows, but a move of hers would leave it behind.
    PlacePomi(3, {kOanuAt.x, 4.3f, kOanuAt.z - 1.0f}, 16128);
    OanuPlay(oanu, 3, 0.5f, ScriptActionLoop, 0);
    PomiPlay(3, 3, 0.5f);
    EV_SetActorFace(Ev0068Pomi(3), kEv0068PomiFace);
    MovePomi(0, {-6.0f, 0.0f, -64.0f}, 90);
    MovePomi(1, {6.0f, 0.0f, -64.0f}, 100);
    MovePomi(2, {12.0f, 0.0f, -64.0f}, 80);
    // Covers the longest of the three walks, 100 frames. The placements that follow use the same
    // end points and so change just the angle.
    EV_Wait(120);
    PlacePomi(0, {-6.0f, 0.0f, -64.0f}, 0x0000);
    PlacePomi(1, {6.0f, 0.0f, -64.0f}, 0x0000);
    PlacePomi(2, {12.0f, 0.0f, -64.0f}, 0x0000);
    Ev0068View(1, 0, {10.0f, 12.0f, -50.0f}, kEv0068Pond);
    Ev0068View(0, 140, {6.0f, 10.0f, -52.0f}, kEv0068Pond);
    EV_Wait(20);

    // 8. Something stirs in the pond.
    constexpr int32_t kStir[6][2] = {{100, 120}, {110, -100}, {100, -20}, {90, 80}, {20, 30}, {90, -90}};
    // Five waits for six sounds, since nothing follows the last one. They add up to 110, and with
    // the 20 before them 130 frames pass, so the next cut comes 10 frames before the 140-frame
    // view would end.
    constexpr int32_t kStirWaits[5] = {40, 20, 30, 10, 10};
    for (int32_t i = 0; i < 6; ++i) {
        EV_PlaySE(1333, kStir[i][0], kStir[i][1], 0);
        if (i < 5) EV_Wait(kStirWaits[i]);
    }
    Ev0068View(1, 0, {0.0f, 60.0f, -40.0f}, kEv0068Pond);
    Ev0068View(1, 80, {0.0f, 50.0f, -46.0f}, kEv0068Pond);
    EV_PlaySE(1335, 110, -100, 0);
    Ripple(kEv0068Pond, 0.25f, 6, 18, 1);
    EV_Wait(30);
    EV_PlaySE(1335, 100, -80, 0);
    Ripple(kEv0068Pond, 0.2f, 7, 22, 1);
    EV_Wait(30);
    EV_PlaySE(1335, 110, -90, 0);
    // Slightly off the pond's centre and 0.2 lower, in slot 2, while the two ripples before it
    // share slot 1.
    Ripple({kEv0068Pond.x + 6.0f, kEv0068Pond.y - 0.2f, kEv0068Pond.z + 4.0f}, 0.2f, 6, 18, 2);
    EV_Wait(30);
    EV_PlaySE(1335, 110, -20, 0);
    const VECTOR overNyru = {kEv0068Pond.x, kEv0068Pond.y, kEv0068Pond.z};
    Ripple(overNyru, 0.3f, 6, 19, 3);
    EV_Wait(25);
    Ripple(overNyru, 0.3f, 6, 19, 3);
    EV_PlaySE(1335, 100, 10, 0);
    EV_Wait(40);

    // 9. Oanu looks to the water.
    LirraPlace(oanu, oanuAt.x, oanuAt.y, oanuAt.z, 0x8000);
    EV_ClearActions(oanu);
    Ev0068View(1, 0, {-20.0f, 6.0f, -40.0f}, kOanuAt);
    Ev0068View(1, 4, {-20.0f, 6.0f, -41.0f}, kOanuAt);
    EV_PlayVoice(921);
    OanuPlay(oanu, 4, 1.1f, 0, 0);
    EV_LookOff(oanu);
    EV_Wait(30);
    // World point of the pond, kept for step 10, where Nyru's height is worked out from it.
    const VECTOR pond = Ev0068At(kEv0068Pond);
    EV_LookAtPoint(oanu, pond.x, pond.y, pond.z);
    Ev0068View(1, 0, {-30.0f, 14.0f, -50.0f}, kEv0068Pond);
    Ev0068View(1, 90, {-26.0f, 12.0f, -54.0f}, kEv0068Pond);
    Ev0068View(1, 0, {10.0f, 8.0f, -56.0f}, kEv0068Pond);
    Ev0068View(0, 30, {8.0f, 6.0f, -58.0f}, kEv0068Pond);
    // Called while Nyru is still far below the stage. It is brought up 31 frames later, when the
    // change is already under way.
    EV_NyruMelt();
    EV_Wait(30);
    EV_ClearActions(oanu);

    // 10. Nyru rises from the water.
    EV_PlaySoundSlot(1, 1336, 1800);
    EV_SoundSlotPan(1, 30, 0);
    EV_SoundSlotVolume(1, 60, 0);
    EV_Wait(1);
    // The frame's wait above separates the starting volume of 60 from this change to 128, so the
    // two settings do not fall in the same frame.
    EV_SoundSlotVolume(1, 128, 140);
    EV_NyruSetPosition(pond.x, pond.y - 3.0f, pond.z);
    EV_NyruSetAngles(0, 18688, 0);
    Ev0068View(1, 0, {0.0f, 4.0f, -52.0f}, {kEv0068Pond.x, 1.0f, kEv0068Pond.z});
    EV_CameraPerspective(1, 1, 9102);
    EV_Wait(4);
    EV_LookOff(oanu);
    LirraPlace(oanu, oanuAt.x, oanuAt.y, oanuAt.z, 27392);
    Ev0068View(0, 100, {-4.0f, 3.0f, -56.0f}, {kEv0068Pond.x, 1.0f, kEv0068Pond.z});
    // Each height is worked out from the start and not added to the last one, so no error builds
    // up. It runs from 2.9 below the pond at the first pass to 0.8 below at the last, 22 frames
    // later.
    for (int32_t i = 0; i < 22; ++i) {
        EV_NyruSetPosition(pond.x, pond.y - 3.0f + 0.1f * static_cast<float>(i + 1), pond.z);
        EV_Wait(1);
    }
    EV_Wait(75);

    // 11. White.
    EV_CameraPerspective(1, 1, 12743);
    EV_Wait(1);
    LirraPlace(oanu, oanuAt.x, oanuAt.y, oanuAt.z, 27392);
    Ev0068View(1, 0, {-30.0f, 10.0f, -40.0f}, kOanuAt);
    Ev0068View(0, 24, {-28.0f, 10.0f, -42.0f}, kOanuAt);
    EV_PlaySoundSlot(2, 760, 90);
    EV_Wait(24);
    EV_SoundSlotVolume(1, -20, 80);
    LirraPlace(lirra, g_ev0068At.x, g_ev0068At.y, g_ev0068At.z, 33280);
    Ev0068View(1, 0, {0.0f, 10.0f, 20.0f}, {0.0f, 6.0f, 0.0f});
    Ev0068View(1, 28, {0.0f, 8.0f, 16.0f}, {0.0f, 6.0f, 0.0f});
    // Starts at 0 and gains 0.016 a frame, so it is full after 63 frames and the wait of 90 ends
    // under solid white.
    g_ev0068Fade = MakeTaskHandle(EV_CreateFade(0.016f, 0.0f, 1.0f, 1.0f, 1.0f));
    EV_Wait(90);
    EV_DeleteNyru();
}

// Has to work however far play came, so the fade is tested before it is destroyed. Movers are
// stopped before the actors they drive are removed.
void Ev0068End() {
    EV_CameraEnd();
    EV_ControlOn();
    EV_FreeSoundSlots();
    EV_StopVoice();
    EV_StopMovers();
    EV_ResetCharacter(kEv0068Lirra);
    EV_DeleteCharacter(kOanu);
    // Play leaves the white up when it returns, and it is taken away here.
    if (Task* t = TaskFromHandle(g_ev0068Fade)) DestroyTask(t);
    g_ev0068Fade = TaskHandle{};
    for (TaskHandle& p : g_pomi)
        EV_FreeObject(&p);
    // Play has already deleted Nyru if it ran to its end. This call covers an end that comes
    // sooner.
    EV_DeleteNyru();
}

// Entry point stored in the header. Phases other than play and end are ignored.
void ev0068_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev0068Play();
    else if (phase == kEventPhaseEnd)
        Ev0068End();
}

// The second list has no record of its own, so it also ends the header's lists.
constexpr EventTexlistEntry kEv0068Texlists[] = {
    {"OANU", &EventArchiveLists[kEventArchiveOanu]},
    {"EV_ALIFE", nullptr},
};

} // namespace

// A const object at namespace scope has internal linkage in C++. This declaration gives the header
// external linkage so that other source files can refer to it.
extern const EventHeader Ev0068Header;
const EventHeader Ev0068Header = {ev0068_Main, kEv0068Texlists};
