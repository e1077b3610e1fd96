// The last story's scenes in the jungle field: the wreck at dusk (0x0F0), the antagonist's craft with the
// breathing water creature on the shore (0x0F2), Brudo and the six gems in the clearing (0x0F3), Kipo
// by day (0x0F4), the meeting at the craft (0x0F5), back from the past (0x0F9) and the wreck's blast
// (0x0FA).
#include "characters/grauvik.h"
#include "characters/players.h"
#include "content/dunmoeventart.h"
#include "content/torvoeventart.h"
#include "data/chartables.h"
#include "event/event.h"
#include "event/eventactors.h"
#include "event/eventexplosion.h"
#include "event/eventhovercraft.h"
#include "event/eventmover.h"
#include "event/eventoverlay.h"
#include "event/eventparticles.h"
#include "event/eventprops.h"
#include "event/eventscript.h"
#include "event/scripts/laststory.h"
#include "fields/fieldlock.h"
#include "lib3d/types.h"
#include "music.h"
#include "player/charext.h"
#include "render/texlist.h"
#include "sebank.h"
#include "task.h"
#include "taskhandle.h"

#include <cstddef>
#include <initializer_list>

namespace {

// These values go in as the first argument of the camera calls. Where the frame count is 0 or 1,
// some calls pass a plain 0 instead.
constexpr int32_t kLaststoryjungleLinear = 0, kLaststoryjungleEased = 1;
// These are character kinds, used to fetch motions and texture lists. They are not the event slots
// the actors stand in: in the clearing Brudo is kind 3 but stands in slot 2, and Grauvik is kind 1
// in slot 5.
constexpr int32_t kLaststoryjungleBrudo = 3, kLaststoryjungleGrauvik = 1;
// Both cleanup routines put the view back to this value before they end the event camera, since
// several scenes leave the perspective changed.
constexpr int32_t kLaststoryjungleNormalView = 12743;
// BrudoM adds the motion number to this base, so his eight motions take variants 241 to 248.
constexpr int32_t kLaststoryjungleGestureVariant = 240; // our own sway numbers for these scenes' gestures
constexpr uint8_t kLockStateScene = 3;
// Upper bound in frames for waiting on a scripted move. Scenes that need a tighter bound pass 240
// or 200 themselves.
constexpr int32_t kMoveLimit = 300;

// A position with three integer angles. The same shape serves camera shots, the gems, the wreck,
// the shore craft and characters, so a pose can go to the camera helpers or to
// LaststoryjunglePlaceAt.
struct LaststoryjunglePose {
    float x, y, z;
    int32_t ax, ay, az;
};

// Moves and turns the camera with a frame count of 0, which makes it a cut: the next shot starts
// at this pose with no travel. Position and angles are sent separately, so a scene can follow a
// cut with a timed move or turn of just one of them.
void LaststoryjungleCut(int32_t easing, const LaststoryjunglePose& p) {
    EV_CameraMove(easing, 0, p.x, p.y, p.z);
    EV_CameraTurn(easing, 0, p.ax, p.ay, p.az);
}
// The travelling counterpart of LaststoryjungleCut. Move and turn get the same frame count, so
// both end together; the call doesn't wait, and the script has to spend those frames itself.
void Go(int32_t easing, int32_t frames, const LaststoryjunglePose& p) {
    EV_CameraMove(easing, frames, p.x, p.y, p.z);
    EV_CameraTurn(easing, frames, p.ax, p.ay, p.az);
}

// The one full-screen fade the scenes share. It holds a single task, so a running fade has to be
// dropped before another is stored here, or nothing would be left to kill the first one with.
TaskHandle g_laststoryjungleFade;

// Emptying the handle after the kill matters because this runs more than once per scene:
// BlackClose drops its own fade, and the end phase calls this again.
void LaststoryjungleDropFade() {
    EV_KillTask(TaskFromHandle(g_laststoryjungleFade));
    g_laststoryjungleFade = TaskHandle{};
}

// The black close: black over 60 frames, held, with the two closing sounds.
void BlackClose() {
    // At 1/60 per frame the screen is fully black after 60 frames, so the 90-frame wait leaves
    // about 30 frames of black before the first sound.
    g_laststoryjungleFade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(90);
    EV_PlaySE(1334, 0, 0, 0);
    // A step of 1.0 covers the whole range in one frame, so the fade stays at full black for the
    // remaining 70 frames (60 + 10) until it is dropped.
    EV_SetFadeStep(TaskFromHandle(g_laststoryjungleFade), 1.0f);
    EV_Wait(60);
    EV_PlaySE(1333, 0, 0, 0);
    EV_Wait(10);
    LaststoryjungleDropFade();
}

// Waits for the entity's scripted move to end, at most `frames` frames (a move the land stops short of
// its point would hold the scene for ever).
void LaststoryjungleWaitMoveAtMost(Task* entity, int32_t frames) {
    // The state is tested before each one-frame wait, so an entity that isn't moving costs no
    // time. When the limit runs out the function just returns: the move is not cancelled and the
    // entity may be short of its goal.
    for (int32_t i = 0; i < frames; ++i) {
        // The extension is read again on every pass, because other tasks run during the wait. A
        // null entity, null work or null extension ends the wait at once instead of being
        // dereferenced.
        const CharExtWork* ext =
            entity != nullptr && entity->work != nullptr ? entity->work->extension : nullptr;
        if (ext == nullptr || ext->autoMode == kAutoNone) return;
        EV_Wait(1);
    }
}

// Start state common to all the scenes. The handle is emptied before any fade is made, so the end
// phase can't act on a handle left over from an earlier scene, and the lead in slot 0 starts from
// a reset state.
void LaststoryjungleBegin() {
    g_laststoryjungleFade = TaskHandle{};
    EV_ResetCharacter(0);
}

// Brudo and the six gems (0x0F3) -----------------------------------------------------------------------

const char* const kClearingJa[] = {
    "\aYatto mitsuketa zo.",    "\aKore ga Glinder ka...",      "\aMuttsu mo aru.",
    "\aDemo, hitotsu tarinai.", "\aSoko ni iru no wa dare da!", "\aHoo, Brudo ka.",
    "\aGlinder wa watasan!",    "\aSaa, kakatte koi!",          "\aFuhaha, osoi wa!",
    "\aNyru yo, yare!",
};
// The language arrays run in parallel: entry i has to be the same spoken line in each of them,
// because the index also selects the voice clip. Each string begins with the \a control character.
const char* const kClearingEn[] = {
    "\aFinally found them.",
    "\aSo these are the Glinders...",
    "\aThere are six.",
    "\aBut one is missing.",
    "\aWho's there!",
    "\aWell, if it isn't Brudo.",
    "\aYou won't get the Glinders!",
    "\aCome on, then!",
    "\aHa ha, too slow!",
    "\aNyru, do it!",
};
const char* const kClearingFr[] = {
    "\aEnfin trouves.",
    "\aVoici donc les Glinders...",
    "\aIl y en a six.",
    "\aMais il en manque un.",
    "\aQui est la !",
    "\aTiens, Brudo.",
    "\aTu n'auras pas les Glinders !",
    "\aAllez, viens !",
    "\aHa ha, trop lent !",
    "\aNyru, vas-y !",
};
const char* const kClearingEs[] = {
    "\aPor fin los encontre.",
    "\aAsi que estos son los Glinders...",
    "\aHay seis.",
    "\aPero falta uno.",
    "\aQuien anda ahi!",
    "\aVaya, si es Brudo.",
    "\aNo tendras los Glinders!",
    "\aVamos, ven!",
    "\aJa, ja, muy lento!",
    "\aNyru, hazlo!",
};
const char* const kClearingDe[] = {
    "\aEndlich gefunden.",
    "\aDas sind also die Glinder...",
    "\aEs sind sechs.",
    "\aAber einer fehlt.",
    "\aWer ist da!",
    "\aSieh an, Brudo.",
    "\aDie Glinder kriegst du nicht!",
    "\aNa komm schon!",
    "\aHa ha, zu langsam!",
    "\aNyru, los!",
};
// The arrays stand in the order Japanese, English, French, Spanish, German, and the sixth place
// has no text. The 10 is written by hand, so it has to change together with all five arrays when a
// line is added or removed.
constexpr EventSubtitleTable kClearingText = {
    {kClearingJa, kClearingEn, kClearingFr, kClearingEs, kClearingDe, nullptr}, 10};

// Event slots for this scene. Slot 2 is used for Kipo in the later scenes, which works because
// each scene deletes its characters in its end phase.
constexpr int32_t kLaststoryjungleBrudoSlot = 2, kLaststoryjungleGrauvikSlot = 5;
// The lead has no part in the clearing scene, so slot 0 is parked at this point for its whole
// length.
constexpr VECTOR kAwayFromShots = {151.09f, -179.73f, 2154.86f};
// Pairs an index into LastStoryLists with the place of the gem. The model is the same for all six,
// so the texture list is what tells them apart.
struct GemSlot {
    int32_t list;
    LaststoryjunglePose at;
};
// The position in this array is also the model slot number: blue goes in slot 0 and yellow in slot
// 5.
constexpr GemSlot kGemSlots[] = {
    {kListGemBlue, {-5.7f, -152.58f, 2169.71f, 6400, 12288, 4096}},
    {kListGemGreen, {-11.3f, -152.58f, 2168.5f, 1792, 28672, 3584}},
    {kListGemPurple, {-15.2f, -152.58f, 2166.4f, 4608, 20480, 3328}},
    {kListGemSky, {0.8f, -152.58f, 2169.73f, 4096, 45056, 4096}},
    {kListGemWhite, {6.0f, -152.58f, 2168.63f, 4608, 36864, 768}},
    {kListGemYellow, {10.8f, -152.58f, 2165.63f, 61184, 45056, 1536}},
};
// Has to equal the number of entries in kGemSlots. The play phase reads the array up to this
// count, and the end phase deletes the same number of model slots.
constexpr int32_t kGemModels = 6;

// Brudo's motions M1 to M8: his figure with event motions of these lengths.
ACTION* BrudoM(int32_t n) {
    // The motion number starts at 1, so M1 reads entry 0. For example n = 5 gives 45 frames and
    // variant 245. There is no range check: n has to stay within 1 to 8, or the read leaves the
    // array.
    constexpr int32_t kFrames[] = {30, 60, 30, 60, 45, 30, 60, 45};
    return GetCharacterEventAction(kLaststoryjungleBrudo, kFrames[n - 1], kLaststoryjungleGestureVariant + n);
}

// In this scene a motion queued with mode 0 is followed at once by another with mode 1, such as M1
// then M2, and the last motion of each group has mode 1.
void BrudoQueue(Task* brudo, int32_t n, float speed, uint32_t mode, int32_t link) {
    EV_QueueAction(brudo, BrudoM(n), GetCharacterTexList(kLaststoryjungleBrudo), speed, mode, link);
}

// A line with Brudo's lips (null: none), the voice and its subtitle, then the text out.
void ClearingLine(int32_t line, const char* mouth, bool subtitleFirst = true) {
    Task* brudo = EV_GetCharacter(kLaststoryjungleBrudoSlot);
    if (mouth != nullptr) EV_SetMouthText(brudo, mouth);
    if (subtitleFirst) {
        EV_ShowMsg(EV_SubtitleLine(kClearingText, line));
        EV_PlayVoice(1396 + line);
    } else {
        EV_PlayVoice(1396 + line);
        EV_ShowMsg(EV_SubtitleLine(kClearingText, line));
    }
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgTextOut();
    if (mouth != nullptr) EV_StopMouth(brudo);
}

// Runs as one long script that passes time in its waits; camera moves and walks are started first
// and go on beneath the lines that follow. Whatever it creates is addressed by fixed slots or
// shared handles, so that FinishClearing can remove it without any of the local variables here.
void PlayClearing() {
    // 1-2.
    LaststoryjungleBegin();
    // This scene makes its own A creature as late as step 25. Deleting it here means the earlier
    // shots begin without one.
    NyruPulseDeleteA();
    LoadSEBank(113);
    EV_AllocSoundSlots(5);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    // 3.
    LaststoryjungleCut(kLaststoryjungleEased, {-28.67f, 14.19f, 2386.76f, 1792, 64512, 0});
    // The cut fixes the starting angles, and this turn then leads away from them. The waits up to
    // step 11 add up to 2 + 1 + 118 = 121 frames, so the 120-frame turn is over before the next
    // camera move begins.
    EV_CameraTurn(kLaststoryjungleLinear, 120, 58880, 64512, 0);
    // 4. The six gems.
    for (int32_t i = 0; i < kGemModels; ++i) {
        // The loop index is both the table entry and the model slot, which is what lets the end
        // phase delete the gems by counting from 0 again.
        const GemSlot& gem = kGemSlots[i];
        EV_CreateModelSlot(gem.at.x, gem.at.y, gem.at.z, gem.at.ax, gem.at.ay, gem.at.az, 1.0f, 1.0f, 1.0f,
                           GetGlinderAction()->object, &LastStoryLists[gem.list], i);
    }
    // 5-8.
    Task* lead = EV_GetCharacter(0);
    EV_SetPosition(lead, kAwayFromShots.x, kAwayFromShots.y, kAwayFromShots.z);
    Task* brudo =
        EV_CreateCharacter(kLaststoryjungleBrudoSlot, BrudoMain, -2.96f, -157.08f, 2208.78f, 0, 0, 0);
    Task* grauvik = EV_CreateCharacter(kLaststoryjungleGrauvikSlot, GrauvikExec, -38.05f, -262.58f, 2623.56f,
                                       2180, 32768, 68);
    EV_SetGroundMode(grauvik, 0);
    EV_CreateHovercraft(-22.02f, -258.52f, 2651.15f, 2180, 40960, 24576);
    // 9.
    EV_Wait(2);
    FieldLockState = kLockStateScene;
    EV_QueueAction(grauvik, CharacterActionListEntry(kLaststoryjungleGrauvik, 0),
                   &LastStoryLists[kListGrauvik], 1.0f, 1, 0);
    EV_Wait(1);
    // 10.
    SetBGM(92);
    EV_HovercraftSetMode(5);
    EV_Wait(118);

    // 11.
    EV_CameraMove(kLaststoryjungleLinear, 180, -17.73f, -68.6f, 2275.62f);
    ClearingLine(0, "FAFB");
    EV_Wait(30);
    // 12.
    BrudoQueue(brudo, 1, 0.3f, 0, 0);
    BrudoQueue(brudo, 2, 1.0f, 1, 0);
    // The motions are queued before the cut, so Brudo is already in his gesture when the closer
    // shot appears.
    LaststoryjungleCut(kLaststoryjungleEased, {-6.23f, -154.14f, 2215.12f, 61696, 64000, 0});
    // The new perspective is given one frame to take hold, and the one-frame wait below covers it.
    // Step 22 uses the same pair.
    EV_CameraPerspective(0, 1, 7282);
    EV_Wait(1);
    // 13.
    EV_SetMouthText(brudo, "CAFAFB");
    EV_ShowMsg(EV_SubtitleLine(kClearingText, 1));
    EV_PlayVoice(1397);
    EV_Wait(60);
    Go(kLaststoryjungleLinear, 100, {-3.39f, -150.72f, 2223.22f, 0, 65024, 0});
    EV_CameraPerspective(kLaststoryjungleEased, 100, 12561);
    EV_WaitVoice();
    EV_MsgTextOut();
    EV_StopMouth(brudo);
    EV_Wait(30);
    // 14.
    ClearingLine(2, "CDEB", false);
    EV_Wait(30);
    // 15.
    BrudoQueue(brudo, 3, 1.0f, 0, 0);
    BrudoQueue(brudo, 4, 1.0f, 1, 0);
    EV_Wait(10);
    ClearingLine(3, "AAED");
    EV_Wait(30);
    // 16.
    LaststoryjungleCut(kLaststoryjungleLinear, {-9.38f, -149.77f, 2179.65f, 0, 0, 0});
    EV_CameraMove(kLaststoryjungleLinear, 120, 7.61f, -149.77f, 2179.65f);
    // The gesture queue is emptied before the walk, so M4 doesn't stay queued while he moves to
    // the gems.
    EV_ClearActions(brudo);
    EV_MoveToPointEx(brudo, -1.52f, -157.08f, 2180.37f, 0.3f, 0.0f);
    EV_Wait(10);
    // 17.
    ClearingLine(4, nullptr);
    LaststoryjungleWaitMoveAtMost(brudo, kMoveLimit);
    EV_Wait(10);
    // 18.
    BrudoQueue(brudo, 5, 1.0f, 1, 0);
    Go(kLaststoryjungleLinear, 120, {20.08f, -149.77f, 2189.74f, 0, 8192, 0});
    ClearingLine(5, "ED");
    EV_Wait(30);
    // 19.
    EV_SetMouthText(brudo, "EADC");
    EV_ShowMsg(EV_SubtitleLine(kClearingText, 6));
    EV_PlayVoice(1402);
    EV_Wait(60);
    EV_MsgTextOut();
    EV_Wait(50);
    EV_StopMouth(brudo);
    BrudoQueue(brudo, 6, 1.0f, 0, 16);
    BrudoQueue(brudo, 7, 1.0f, 1, 0);
    EV_Wait(60);
    // 20.
    LaststoryjungleCut(kLaststoryjungleLinear, {-20.23f, -124.58f, 2273.54f, 61696, 32256, 0});
    // The change takes 60 frames and so does the wait, so the narrowing of the value to 546 is
    // complete when Brudo is moved to his new place.
    EV_CameraPerspective(kLaststoryjungleEased, 60, 546);
    EV_Wait(60);
    // 21.
    EV_SetPosition(brudo, -4.35f, -157.08f, 2246.73f);
    EV_SetAngle(brudo, 0, 0, 0);
    EV_Wait(1);
    EV_ClearActions(brudo);
    BrudoQueue(brudo, 5, 1.0f, 1, 0);
    EV_Wait(40);
    // 22.
    LaststoryjungleCut(kLaststoryjungleLinear, {-5.82f, -143.55f, 2277.51f, 61440, 64768, 0});
    EV_CameraPerspective(0, 1, kLaststoryjungleNormalView);
    EV_Wait(1);
    BrudoQueue(brudo, 5, 1.0f, 1, 0);
    EV_SetMouthText(brudo, "H");
    EV_ShowMsg(EV_SubtitleLine(kClearingText, 7));
    EV_PlayVoice(1403);
    EV_Wait(1);
    EV_WaitVoice();
    EV_MsgClose();
    // 23.
    EV_ClearActions(brudo);
    // The target only gives the direction of the leap. The move is cut off after 20 frames
    // wherever he is by then, and 40 frames later he is placed afresh beside the craft.
    EV_MoveToPointEx(brudo, -1.06f, -239.57f, 2398.72f, 3.0f, 3.0f);
    EV_Wait(20);
    EV_ClearMove(brudo);
    EV_Wait(40);
    // 24.
    EV_CameraPerspective(0, 1, 12561);
    LaststoryjungleCut(kLaststoryjungleLinear, {-16.915f, -256.77f, 2638.15f, 65024, 8704, 0});
    // Position and angle are set directly because this shot plays elsewhere, next to the craft and
    // Grauvik. Nothing carries over from where the leap was cut off.
    EV_SetPosition(brudo, -19.96f, -257.14f, 2606.0f);
    EV_SetAngle(brudo, 0, 53248, 0);
    EV_QueueAction(brudo, CharacterActionListEntry(kLaststoryjungleBrudo, 83),
                   GetCharacterTexList(kLaststoryjungleBrudo), 0.8f, 1, 0);
    // 25.
    NyruPulseCreateA(0, 12.58f, -264.7f, 2644.47f);
    EV_Wait(1);
    // 26.
    EV_MoveToPointEx(brudo, -29.0f, -260.6f, 2614.18f, 0.03f, 1.0f);
    // The approach is slow, so the limit matters here: after at most 300 frames the scene goes on
    // with the motion change, whether or not he has reached the point.
    LaststoryjungleWaitMoveAtMost(brudo, kMoveLimit);
    EV_ClearActions(brudo);
    BrudoQueue(brudo, 5, 1.0f, 1, 8);
    EV_Wait(60);
    // 27.
    ClearingLine(8, nullptr);
    EV_Wait(10);
    // 28.
    BrudoQueue(brudo, 8, 1.0f, 1, 16);
    ClearingLine(9, "F");
    // 29.
    EV_PlaySoundSlot(0, 1335, 1800);
    Go(kLaststoryjungleLinear, 90, {26.59f, -261.28f, 2653.96f, 256, 10496, 0});
    EV_CameraPerspective(kLaststoryjungleLinear, 90, 7464);
    EV_Wait(110);
    EV_MsgClose();
    EV_StopSoundSlot(0);
    // 30.
    BlackClose();
}

// Undoes the play phase and hands control back. It finds everything by slot number or through the
// shared fade handle. The view is restored before the camera is ended, and player control comes
// back last, when the actors, gems and craft are gone.
void FinishClearing() {
    EV_FreeSoundSlots();
    EV_DeleteHovercraft();
    LaststoryjungleDropFade();
    NyruPulseDeleteA();
    // Runs over the same count as the loop that created the gems, so slots 0 to 5 are all
    // released.
    for (int32_t i = 0; i < kGemModels; ++i)
        EV_DeleteModelSlot(i);
    EV_ResetCharacter(0);
    EV_DeleteCharacter(kLaststoryjungleBrudoSlot);
    EV_DeleteCharacter(kLaststoryjungleGrauvikSlot);
    EV_StopVoice();
    EV_CameraPerspective(0, 0, kLaststoryjungleNormalView);
    EV_CameraEnd();
    EV_ControlOn();
}

// Entry point held in the event's header. It is called with a phase: play runs the script, end
// does the cleanup, and other phases are ignored. The other scenes' entry points have the same
// form.
void ev00F3(int32_t phase) {
    if (phase == kEventPhasePlay)
        PlayClearing();
    else if (phase == kEventPhaseEnd)
        FinishClearing();
}

// Shared by the scenes below ---------------------------------------------------------------------------

using LaststoryjungleLines = const char* const[];

// Puts the arguments in the order the speech record needs, which differs from the order here: the
// two lip strings come before the line number in the record and after it in the call. A slot of -1
// is used on the shore, where no character is on stage. Callers may leave out the lips, and the
// hold then defaults to 40.
void LaststoryjungleSpeak(const EventSubtitleTable& table, int32_t slot, int32_t clip, int32_t line,
                          const char* ja = nullptr, const char* en = nullptr, int32_t hold = 40) {
    SaySpokenLine(table, {slot, clip, ja, en, line, hold});
}

// Shared end phase for the scenes below. Each caller first removes what is peculiar to its scene,
// such as the craft, the wreck or an extra task, and names here the character slots it filled.
// Anything a scene wants to set on the lead has to come after this call, because the lead is reset
// in it.
void LaststoryjungleFinish(std::initializer_list<int32_t> slots) {
    EV_StopMovers();
    EV_FreeSoundSlots();
    LaststoryjungleDropFade();
    Task* lead = EV_GetCharacter(0);
    // In several scenes the lead is left looking at Kipo or Brudo, who are deleted just below, so
    // the look is released first.
    EV_LookOff(lead);
    EV_ResetCharacter(0);
    // Controls are cleared while the character still exists, then it is deleted. In the meeting,
    // Grauvik's slot is listed although the script has deleted him by its end, so this loop can
    // also meet an emptied slot.
    for (int32_t slot : slots) {
        EV_ClearAllControls(EV_GetCharacter(slot));
        EV_DeleteCharacter(slot);
    }
    EV_StopVoice();
    // Scenes leave the camera aimed at an actor or a point. Follow and aim are released and the
    // view is reset before the camera is handed back.
    EV_CameraFollowOff();
    EV_CameraAimOff();
    EV_CameraPerspective(0, 0, kLaststoryjungleNormalView);
    EV_CameraEnd();
    EV_ControlOn();
}

// Shared opening for the scenes below. A negative bank loads no sounds and a slot count of 0
// allocates none: the day scene passes -1 and 0, the return from the past -1 and 1. The slots have
// to be allocated here before a scene plays a slot sound.
void LaststoryjungleStart(int32_t bank, int32_t slots) {
    LaststoryjungleBegin();
    if (bank >= 0) LoadSEBank(bank);
    if (slots > 0) EV_AllocSoundSlots(slots);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
}

void LaststoryjunglePlaceAt(Task* t, const LaststoryjunglePose& p) {
    EV_SetPosition(t, p.x, p.y, p.z);
    EV_SetAngle(t, p.ax, p.ay, p.az);
}

// The wreck at dusk (0x0F0) -----------------------------------------------------------------------------

constexpr LaststoryjunglePose kLaststoryjungleWreck = {1226.0f, 99.0f, -904.66f, 4096, 53248, 1024};

// The wreck takes model slot 0. Both scenes that call this delete slot 0 in their end phase,
// before the shared cleanup.
void ShowWreck() {
    EV_CreateModelSlot(kLaststoryjungleWreck.x, kLaststoryjungleWreck.y, kLaststoryjungleWreck.z,
                       kLaststoryjungleWreck.ax, kLaststoryjungleWreck.ay, kLaststoryjungleWreck.az, 1.0f,
                       1.0f, 1.0f, GetCrashedPlaneObject(), &LastStoryLists[kListCrash], 0);
}

// A scene without actors or text: three framings of the wreck and a fade. Each 60-frame move in
// the middle is followed by a 120-frame wait, so the picture stands still for the second half.
void PlayWreckAtDusk() {
    LaststoryjungleStart(113, 2);
    SetBGM(40);
    ShowWreck();
    LaststoryjungleCut(kLaststoryjungleLinear, {1159.26f, 108.24f, -944.17f, 1024, 40704, 0});
    EV_Wait(120);
    EV_CameraMove(kLaststoryjungleLinear, 60, 1209.636f, 95.4f, -904.302f);
    EV_Wait(120);
    EV_CameraMove(kLaststoryjungleLinear, 60, 1210.322f, 95.497f, -903.581f);
    // The slower black close of this scene.
    g_laststoryjungleFade = MakeTaskHandle(EV_CreateFade(1.0f / 90.0f, 0.0f, 0.0f, 0.0f, 0.0f));
    EV_Wait(80);
    EV_PlaySE(1333, 0, 0, 0);
    EV_Wait(20);
    EV_PlaySE(1334, 0, 0, 0);
    EV_SetFadeStep(TaskFromHandle(g_laststoryjungleFade), 1.0f);
    EV_Wait(60);
    LaststoryjungleDropFade();
}

void ev00F0(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayWreckAtDusk();
    } else if (phase == kEventPhaseEnd) {
        EV_DeleteModelSlot(0);
        LaststoryjungleFinish({});
    }
}

// The craft and the breathing creature on the shore (0x0F2) ---------------------------------------------

LaststoryjungleLines kShoreJa = {"\aFuhaha, Nyru yo, yoku yatta.", "\aNanatsu no Glinder mo sugu da.",
                                 "\aSono toki koso, sekai wa watashi no mono!", "\aSaa, iku zo."};
LaststoryjungleLines kShoreEn = {"\aHa ha, well done, Nyru.", "\aThe seven Glinders will soon be ours.",
                                 "\aThen the world will be mine!", "\aNow, let us go."};
LaststoryjungleLines kShoreFr = {"\aHa ha, bien joue, Nyru.", "\aLes sept Glinders seront bientot a nous.",
                                 "\aAlors le monde sera a moi !", "\aAllons-y."};
LaststoryjungleLines kShoreEs = {"\aJa, ja, bien hecho, Nyru.", "\aPronto tendremos los siete Glinders.",
                                 "\aEntonces el mundo sera mio!", "\aVamonos."};
LaststoryjungleLines kShoreDe = {"\aHa ha, gut gemacht, Nyru.", "\aBald gehoeren uns die sieben Glinder.",
                                 "\aDann gehoert die Welt mir!", "\aGehen wir."};
// Four lines, spoken in order by clips 1392 to 1395.
constexpr EventSubtitleTable kShoreText = {{kShoreJa, kShoreEn, kShoreFr, kShoreEs, kShoreDe, nullptr}, 4};

// Used twice: the craft is created here, and it is put back here for its second pass.
constexpr LaststoryjunglePose kShoreCraft = {-923.41f, 20.22f, -157.9f, 64463, 59550, 64699};

// Shows the craft flying toward the creature in two passes, with the lines spoken over it. Slides
// and camera moves are started without a wait, so the length of the voices decides how much of
// each is seen.
void PlayShore() {
    LaststoryjungleStart(113, 3);
    SetBGM(33);
    EV_CreateHovercraft(kShoreCraft.x, kShoreCraft.y, kShoreCraft.z, kShoreCraft.ax, kShoreCraft.ay,
                        kShoreCraft.az);
    EV_HovercraftSetJets(HovercraftJetsAll);
    NyruPulseCreateB(0, -1130.89f, 34.36f, -250.85f);
    EV_PlaySoundSlot(0, 1336, 1800);
    LaststoryjungleCut(kLaststoryjungleLinear, {-880.0f, 60.0f, -120.0f, 62500, 57000, 0});
    // The aim stays on the craft while both it and the camera move, so the angles from the cut
    // above just serve as the start.
    EV_CameraAimEntity(0, 0, EV_GetHovercraft(), 0.0f, 0.0f, 0.0f, 0);
    EV_CameraMove(kLaststoryjungleLinear, 200, -980.0f, 50.0f, -160.0f);
    EV_HovercraftSlideTo(-1025.64f, 18.34f, -223.17f, 210);
    LaststoryjungleSpeak(kShoreText, -1, 1392, 0);
    EV_Wait(120);
    // The craft jumps back to its starting point and flies the stretch again. The second slide
    // takes 300 frames instead of 210, so it is slower and lasts longer beneath the next two
    // lines.
    EV_SetPosition(EV_GetHovercraft(), kShoreCraft.x, kShoreCraft.y, kShoreCraft.z);
    EV_HovercraftSlideTo(-1025.64f, 20.34f, -223.17f, 300);
    LaststoryjungleSpeak(kShoreText, -1, 1393, 1);
    LaststoryjungleSpeak(kShoreText, -1, 1394, 2);
    EV_MsgTextOut();
    EV_PlaySoundSlot(1, 1335, 1800);
    // The aim leaves the craft and swings in 30 frames to the creature's x and z, with y at 40
    // against its own 34.36.
    EV_CameraAimPoint(0, 30, -1130.89f, 40.0f, -250.85f, 0);
    EV_Wait(195);
    EV_HovercraftSetMode(5);
    // Both sounds are stopped before the last line, so it is heard without them.
    EV_StopSoundSlot(0);
    EV_StopSoundSlot(1);
    EV_CameraPerspective(kLaststoryjungleLinear, 30, 4551);
    LaststoryjungleSpeak(kShoreText, -1, 1395, 3);
    EV_MsgClose();
    BlackClose();
}

// The jets are turned off while the craft still exists, then the creature and craft go before the
// shared cleanup. No character slots are named because the scene creates none.
void ev00F2(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayShore();
    } else if (phase == kEventPhaseEnd) {
        EV_HovercraftSetJets(HovercraftJetsOff);
        NyruPulseDeleteB();
        EV_DeleteHovercraft();
        LaststoryjungleFinish({});
    }
}

// Kipo by day (0x0F4) -------------------------------------------------------------------------------------

LaststoryjungleLines kDayJa = {
    "\aKipo!",           "\aSagashita zo.",          "\aMinna doko ni itta n da?",
    "\aTorvo! Yokatta!", "\aOira, Brudo o mita yo.", "\aAitsu no fune no hoo e itta.",
    "\aFune?",           "\aYoshi, itte miyoo.",     "\aOira mo iku!",
    "\aIssho ni ikoo!"};
LaststoryjungleLines kDayEn = {"\aKipo!",
                               "\aI was looking for you.",
                               "\aWhere did everyone go?",
                               "\aTorvo! Thank goodness!",
                               "\aI saw Brudo.",
                               "\aHe went toward that ship.",
                               "\aThe ship?",
                               "\aRight, let's go see.",
                               "\aI'm coming too!",
                               "\aLet's go together!"};
LaststoryjungleLines kDayFr = {"\aKipo !",
                               "\aJe te cherchais.",
                               "\aOu sont passes les autres ?",
                               "\aTorvo ! Ouf !",
                               "\aJ'ai vu Brudo.",
                               "\aIl est parti vers le vaisseau.",
                               "\aLe vaisseau ?",
                               "\aBien, allons voir.",
                               "\aJe viens aussi !",
                               "\aAllons-y ensemble !"};
LaststoryjungleLines kDayEs = {"\aKipo!",
                               "\aTe estaba buscando.",
                               "\aDonde se han metido todos?",
                               "\aTorvo! Menos mal!",
                               "\aHe visto a Brudo.",
                               "\aFue hacia esa nave.",
                               "\aLa nave?",
                               "\aBien, vamos a ver.",
                               "\aYo tambien voy!",
                               "\aVamos juntos!"};
LaststoryjungleLines kDayDe = {"\aKipo!",
                               "\aIch habe dich gesucht.",
                               "\aWo sind alle hin?",
                               "\aTorvo! Zum Glueck!",
                               "\aIch habe Brudo gesehen.",
                               "\aEr ist zu dem Schiff.",
                               "\aDem Schiff?",
                               "\aGut, sehen wir nach.",
                               "\aIch komme mit!",
                               "\aGehen wir zusammen!"};
constexpr EventSubtitleTable kDayText = {{kDayJa, kDayEn, kDayFr, kDayEs, kDayDe, nullptr}, 10};
// Kipo stands in this slot in the day scene, the meeting, the return and the blast, so their end
// phases can all name it.
constexpr int32_t kLaststoryjungleKipoSlot = 2;

// The floor under the lead is a task of its own. The shared cleanup doesn't know it, so the
// scene's end phase has to kill it.
TaskHandle g_laststoryjungleFloor;

void PlayDay() {
    g_laststoryjungleFloor = TaskHandle{};
    LaststoryjungleStart(-1, 0);
    SetBGM(67);
    Task* lead = EV_GetCharacter(0);
    LaststoryjunglePlaceAt(lead, {-53.8f, 36.4f, 545.83f, 2444, 17615, 63909});
    // The floor height equals the lead's own y of 36.4, so he stands level with it.
    g_laststoryjungleFloor = MakeTaskHandle(EV_CreateEntityFloor(lead, 36.4f));
    Task* kipo =
        EV_CreateCharacter(kLaststoryjungleKipoSlot, KipoMain, -51.24f, 73.7676f, 431.1f, 2195, 3820, 65054);
    EV_Wait(1);
    // The first move has 0 frames and sets the high start; the eased one then lowers the camera by
    // 155 units over 200 frames. Just 120 of them are waited for, so it is still sinking when the
    // first line begins. The aim at the lead holds throughout.
    EV_CameraMove(kLaststoryjungleLinear, 0, -100.0f, 212.555f, 500.78f);
    EV_CameraAimEntity(0, 0, lead, 0.0f, 6.0f, 0.0f, 0);
    EV_CameraMove(kLaststoryjungleEased, 200, -100.0f, 57.555f, 500.78f);
    EV_Wait(120);
    EV_LookAtEntity(lead, kipo, 0.0f, 4.0f, 0.0f);
    // Kipo starts walking before the first line and is waited for after the second clip, so the
    // talk covers the approach.
    EV_MoveToPointEx(kipo, -55.95f, 43.125f, 522.8f, 0.4f, 0.6f);
    LaststoryjungleSpeak(kDayText, 0, 1406, 0, "Iio", nullptr);
    // 1407 carries two lines, the second 83 frames after the first.
    EV_SetMouthText(lead, EV_PickMouth("Aaaiaa0oioiaia", "Iaaiooiaoo0eeiee"));
    EV_PlayVoice(1407);
    EV_ShowMsgWait(83, EV_SubtitleLine(kDayText, 1));
    EV_ShowMsg(EV_SubtitleLine(kDayText, 2));
    EV_WaitVoice();
    EV_StopMouth(lead);
    LaststoryjungleWaitMoveAtMost(kipo, kMoveLimit);
    // Kipo turns to the lead after the walk has ended or its limit has run out, not during it.
    EV_LookAtEntity(kipo, lead, 0.0f, 4.0f, 0.0f);
    EV_CameraAimEntity(0, 20, kipo, 0.0f, 4.0f, 0.0f, 0);
    LaststoryjungleSpeak(kDayText, kLaststoryjungleKipoSlot, 1409, 3, "Ooo0ooaa", nullptr);
    LaststoryjungleSpeak(kDayText, kLaststoryjungleKipoSlot, 1410, 4, "Oiaooaioo", nullptr);
    LaststoryjungleSpeak(kDayText, kLaststoryjungleKipoSlot, 1411, 5, "Aiuoueooeia", nullptr);
    EV_CameraAimEntity(0, 20, lead, 0.0f, 6.0f, 0.0f, 0);
    LaststoryjungleSpeak(kDayText, 0, 1408, 6, "Ue", nullptr);
    LaststoryjungleSpeak(kDayText, 0, 1412, 7, "Ooiieioo", nullptr);
    LaststoryjungleSpeak(kDayText, 0, 1413, 8, "Oiaoiu", nullptr);
    EV_CameraAimEntity(0, 20, kipo, 0.0f, 4.0f, 0.0f, 0);
    LaststoryjungleSpeak(kDayText, kLaststoryjungleKipoSlot, 1414, 9, "Iioiioo", nullptr);
    EV_MsgClose();
    EV_Wait(20);
}

// The floor task is killed and its handle emptied before the shared cleanup removes Kipo and
// resets the lead.
void ev00F4(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayDay();
    } else if (phase == kEventPhaseEnd) {
        EV_KillTask(TaskFromHandle(g_laststoryjungleFloor));
        g_laststoryjungleFloor = TaskHandle{};
        LaststoryjungleFinish({kLaststoryjungleKipoSlot});
    }
}

// The meeting at the craft (0x0F5) --------------------------------------------------------------------

LaststoryjungleLines kMeetJa = {"\aBrudo!",
                                "\aOmaetachi ka.",
                                "\aGlinder wa dou shita?",
                                "\aAitsu ni torareta.",
                                "\aFuhaha, osokatta na.",
                                "\aNanatsu no uchi muttsu wa watashi no mono da.",
                                "\aKaese!",
                                "\aKaeshite hoshikereba oikakete koi.",
                                "\aMate!",
                                "\aNigeru no ka!",
                                "\aAno hikari wa...",
                                "\aSaigo no Glinder da!",
                                "\aOikakeru zo!",
                                "\aHayaku!"};
LaststoryjungleLines kMeetEn = {"\aBrudo!",
                                "\aSo it's you.",
                                "\aWhat about the Glinders?",
                                "\aHe took them.",
                                "\aHa ha, you're too late.",
                                "\aSix of the seven are mine.",
                                "\aGive them back!",
                                "\aIf you want them, catch me.",
                                "\aWait!",
                                "\aRunning away!?",
                                "\aThat light...",
                                "\aIt's the last Glinder!",
                                "\aAfter it!",
                                "\aHurry!"};
LaststoryjungleLines kMeetFr = {"\aBrudo !",           "\aC'est vous.",
                                "\aEt les Glinders ?", "\aIl les a pris.",
                                "\aHa ha, trop tard.", "\aSix des sept sont a moi.",
                                "\aRends-les !",       "\aSi tu les veux, attrape-moi.",
                                "\aAttends !",         "\aTu fuis !?",
                                "\aCette lumiere...",  "\aC'est le dernier Glinder !",
                                "\aSuivons-le !",      "\aVite !"};
LaststoryjungleLines kMeetEs = {"\aBrudo!",
                                "\aAsi que sois vosotros.",
                                "\aY los Glinders?",
                                "\aSe los llevo.",
                                "\aJa, ja, llegais tarde.",
                                "\aSeis de los siete son mios.",
                                "\aDevuelvelos!",
                                "\aSi los quieres, atrapame.",
                                "\aEspera!",
                                "\aHuyes!?",
                                "\aEsa luz...",
                                "\aEs el ultimo Glinder!",
                                "\aTras el!",
                                "\aRapido!"};
LaststoryjungleLines kMeetDe = {"\aBrudo!",
                                "\aIhr seid es.",
                                "\aWas ist mit den Glindern?",
                                "\aEr hat sie genommen.",
                                "\aHa ha, zu spaet.",
                                "\aSechs der sieben gehoeren mir.",
                                "\aGib sie zurueck!",
                                "\aWenn du sie willst, fang mich.",
                                "\aWarte!",
                                "\aDu fliehst!?",
                                "\aDieses Licht...",
                                "\aDer letzte Glinder!",
                                "\aHinterher!",
                                "\aSchnell!"};
// Fourteen lines, and kMeetSpeakers has to keep the same length and order. A line added in one of
// them shifts the speakers, and the clip numbers built from the index, for all the lines after it.
constexpr EventSubtitleTable kMeetText = {{kMeetJa, kMeetEn, kMeetFr, kMeetEs, kMeetDe, nullptr}, 14};
// Grauvik and Brudo get slots 3 and 4 here because Kipo already has slot 2.
constexpr int32_t kMeetGrauvik = 3, kMeetBrudo = 4;
// The event slot that speaks each line; 0 is the lead. The slot is used for the voice's speaker,
// and in the first eight lines for the camera aim as well.
constexpr int32_t kMeetSpeakers[14] = {0,
                                       kMeetBrudo,
                                       kLaststoryjungleKipoSlot,
                                       kMeetBrudo,
                                       kMeetGrauvik,
                                       kMeetGrauvik,
                                       0,
                                       kMeetGrauvik,
                                       kLaststoryjungleKipoSlot,
                                       0,
                                       kLaststoryjungleKipoSlot,
                                       kMeetBrudo,
                                       0,
                                       kLaststoryjungleKipoSlot};

// The point of light for the last Glinder is a separate task. The script sends it along a path,
// and the end phase kills it.
TaskHandle g_laststoryjungleGlitter;

// Runs in three parts: the arrival and the first eight lines, Grauvik's departure with the next
// five, and the light flying off with the last line. The screen starts covered, so the actors can
// be placed unseen.
void PlayMeeting() {
    g_laststoryjungleGlitter = TaskHandle{};
    LaststoryjungleStart(77, 2);
    SetBGM(40);
    g_laststoryjungleFade = MakeTaskHandle(EV_CreateFade(1.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    Task* lead = EV_GetCharacter(0);
    EV_SetPosition(lead, -244.944f, -247.1f, 2515.9f);
    Task* kipo =
        EV_CreateCharacter(kLaststoryjungleKipoSlot, KipoMain, -265.36f, -247.087f, 2518.8f, 0, 0, 0);
    Task* grauvik = EV_CreateCharacter(kMeetGrauvik, GrauvikExec, -33.747f, -262.47f, 2623.17f, 0, 0, 0);
    Task* brudo = EV_CreateCharacter(kMeetBrudo, BrudoMain, -45.57f, -262.47f, 2642.33f, 0, 0, 0);
    g_laststoryjungleGlitter = MakeTaskHandle(EV_CreateSparklePoint(-2.56f, -145.623f, 2153.42f));
    EV_CreateHovercraft(-19.97f, -263.867f, 2682.67f, 0, 0, 0);
    EV_Wait(1);
    // The cover came in with a step of 1.0; a step of -1/30 now takes it away over 30 frames while
    // the two walk in.
    EV_SetFadeStep(TaskFromHandle(g_laststoryjungleFade), -1.0f / 30.0f);
    EV_CameraFollow(lead);
    EV_MoveToPointEx(lead, -60.0f, -262.47f, 2615.0f, 1.4f, 1.4f);
    EV_MoveToPointEx(kipo, -70.0f, -262.47f, 2620.0f, 1.3f, 1.5f);
    EV_PlaySoundSlot(0, 1337, 0);
    // Just the lead is waited for, for 240 frames at most. Kipo may still be on his way when the
    // talk begins.
    LaststoryjungleWaitMoveAtMost(lead, 240);
    EV_CameraFollowOff();
    // The clear fade is dropped here, which also frees the shared handle for the white fade at the
    // end of the scene.
    LaststoryjungleDropFade();
    EV_LookAtEntity(lead, brudo, 0.0f, 4.0f, 0.0f);
    EV_LookAtEntity(kipo, brudo, 0.0f, 4.0f, 0.0f);
    for (int32_t i = 0; i < 8; ++i) {
        Task* speaker = EV_GetCharacter(kMeetSpeakers[i]);
        EV_CameraAimEntity(0, 20, speaker, 0.0f, 5.0f, 0.0f, 0);
        // The clip number fits the general rule here too, since 1415 + 1 = 1416. This line is
        // separate because it has its own lips, with an English version.
        if (i == 1)
            LaststoryjungleSpeak(kMeetText, kMeetSpeakers[i], 1416, i, "Oaeaia", "Ooiiu");
        else
            LaststoryjungleSpeak(kMeetText, kMeetSpeakers[i], 1415 + i, i, "Aoa0", nullptr);
    }
    // The antagonist leaves in his craft.
    EV_MoveToPoint(grauvik, -21.63f, -266.69f, 2659.7f);
    EV_Wait(60);
    EV_DeleteCharacter(kMeetGrauvik);
    EV_HovercraftMoveTurn(-19.97f, -250.0f, 2682.67f, 0, 8192, 0, 60, 0);
    EV_Wait(60);
    EV_HovercraftSetJets(HovercraftJetsAll);
    EV_HovercraftMoveTo(123.0f, -277.6f, 2903.85f, 50);
    EV_SoundSlotVolume(0, -70, 50);
    for (int32_t i = 8; i < 13; ++i)
        LaststoryjungleSpeak(kMeetText, kMeetSpeakers[i], 1415 + i, i, "Aea0", nullptr);
    // The last Glinder flies off.
    Task* glitter = TaskFromHandle(g_laststoryjungleGlitter);
    EV_QueuePath(glitter, GetGlinderPath(1), 1.3f, 0);
    EV_PlaySoundSlot(1, 760, 0);
    // The camera follows the light itself, so it has to be aimed at the task and not at a point.
    EV_CameraAimEntity(0, 20, glitter, 0.0f, 0.0f, 0.0f, 0);
    EV_Wait(60);
    EV_SoundSlotVolume(1, -90, 60);
    // At 0.025 per frame the screen is fully white after 40 frames, while the last line is spoken.
    // The script leaves this fade standing, and the shared cleanup drops it.
    g_laststoryjungleFade = MakeTaskHandle(EV_CreateFade(0.025f, 0.1f, 1.0f, 1.0f, 1.0f));
    // The last line stands outside the loops because its clip, 464, doesn't follow the 1415 + i
    // numbering. Its speaker agrees with the final entry of kMeetSpeakers.
    LaststoryjungleSpeak(kMeetText, kLaststoryjungleKipoSlot, 464, 13, "Aaiu", nullptr);
    EV_MsgClose();
    EV_Wait(20);
}

// The light and the craft belong to this scene alone and are removed first; the shared cleanup
// then takes the three characters.
void ev00F5(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayMeeting();
    } else if (phase == kEventPhaseEnd) {
        EV_KillTask(TaskFromHandle(g_laststoryjungleGlitter));
        g_laststoryjungleGlitter = TaskHandle{};
        EV_DeleteHovercraft();
        LaststoryjungleFinish({kLaststoryjungleKipoSlot, kMeetGrauvik, kMeetBrudo});
    }
}

// Back from the past (0x0F9) --------------------------------------------------------------------------

LaststoryjungleLines kBackJa = {"\aModotte kita no ka?",
                                "\aSaigo no Glinder ga hikatta!",
                                "\aKore wa...",
                                "\aSugoi chikara da.",
                                "\aKore de nanatsu sorou.",
                                "\aBrudo wa doko da?",
                                "\aAitsu o oikakeyoo.",
                                "\aUn!"};
LaststoryjungleLines kBackEn = {"\aAre we back?",
                                "\aThe last Glinder is shining!",
                                "\aThis is...",
                                "\aWhat power.",
                                "\aNow all seven can come together.",
                                "\aWhere's Brudo?",
                                "\aLet's go after him.",
                                "\aYeah!"};
LaststoryjungleLines kBackFr = {"\aOn est revenus ?",
                                "\aLe dernier Glinder brille !",
                                "\aC'est...",
                                "\aQuelle puissance.",
                                "\aLes sept vont etre reunis.",
                                "\aOu est Brudo ?",
                                "\aPoursuivons-le.",
                                "\aOui !"};
LaststoryjungleLines kBackEs = {"\aHemos vuelto?",
                                "\aEl ultimo Glinder brilla!",
                                "\aEsto es...",
                                "\aQue poder.",
                                "\aYa pueden reunirse los siete.",
                                "\aDonde esta Brudo?",
                                "\aVamos tras el.",
                                "\aSi!"};
LaststoryjungleLines kBackDe = {"\aSind wir zurueck?",
                                "\aDer letzte Glinder leuchtet!",
                                "\aDas ist...",
                                "\aWelche Kraft.",
                                "\aJetzt koennen alle sieben zusammenkommen.",
                                "\aWo ist Brudo?",
                                "\aWir folgen ihm.",
                                "\aJa!"};
// Eight lines with clips 1451 to 1458, so the clip is 1451 plus the line.
constexpr EventSubtitleTable kBackText = {{kBackJa, kBackEn, kBackFr, kBackEs, kBackDe, nullptr}, 8};
// Used at the start of the scene and again after the cleanup, so the player gets control at the
// spot where the scene was played.
constexpr VECTOR kBackAt = {-47.2327f, -263.3f, 2626.66f};

// Kept apart from the shared fade because both exist at once: the opening white is still held when
// the flash is created, and one handle would lose the first task.
TaskHandle g_laststoryjungleFlash;

// Opens in full white, which hides the placing of the two, and clears while they talk. The flash
// comes with the second change, after the line about the shining Glinder.
void PlayBack() {
    g_laststoryjungleFlash = TaskHandle{};
    LaststoryjungleStart(-1, 1);
    g_laststoryjungleFade = MakeTaskHandle(EV_CreateFade(1.0f, 0.1f, 1.0f, 1.0f, 1.0f));
    Task* lead = EV_GetCharacter(0);
    EV_SetPosition(lead, kBackAt.x, kBackAt.y, kBackAt.z);
    Task* kipo = EV_CreateCharacter(kLaststoryjungleKipoSlot, KipoMain, -45.228f, -263.168f, 2639.07f, 2180,
                                    34304, 68);
    EV_PlaySoundSlot(0, 760, 1800);
    EV_SoundSlotVolume(0, -120, 120);
    EV_Wait(1);
    EV_CameraMoveRelative(0, 0, lead, 20.0f, 10.0f, 20.0f);
    EV_CameraAimEntity(0, 0, lead, 0.0f, 6.0f, 0.0f, 0);
    EV_Wait(10);
    // With -1/120 the white takes 120 frames to clear. This isn't waited for, so the first line is
    // spoken through it.
    EV_SetFadeStep(TaskFromHandle(g_laststoryjungleFade), -1.0f / 120.0f);
    LaststoryjungleSpeak(kBackText, 0, 1451, 0, "Ooeia", nullptr);
    LaststoryjungleSpeak(kBackText, kLaststoryjungleKipoSlot, 1452, 1, "Aioiaaia", nullptr);
    g_laststoryjungleFlash = MakeTaskHandle(EV_CreateFade(0.5f, 0.01f, 1.0f, 1.0f, 1.0f));
    // The first call sets 27307 at once as the starting value, and the second eases to 12561 over
    // 80 frames. In the other order there would be no visible widening to return from.
    EV_CameraPerspective(0, 0, 27307);
    EV_CameraPerspective(kLaststoryjungleEased, 80, 12561);
    EV_Wait(1);
    // The flash rises for a single frame before its step is reversed. From a level of 0.5, for
    // example, it would need 45 frames at 1/90 to clear.
    EV_SetFadeStep(TaskFromHandle(g_laststoryjungleFlash), -1.0f / 90.0f);
    EV_LookAtEntity(lead, kipo, 0.0f, 4.0f, 0.0f);
    for (int32_t i = 2; i < 8; ++i)
        LaststoryjungleSpeak(kBackText, i % 2 == 0 ? 0 : kLaststoryjungleKipoSlot, 1451 + i, i, "Aeo0",
                             nullptr);
    EV_MsgClose();
    EV_Wait(20);
}

void ev00F9(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayBack();
    } else if (phase == kEventPhaseEnd) {
        EV_KillTask(TaskFromHandle(g_laststoryjungleFlash));
        g_laststoryjungleFlash = TaskHandle{};
        LaststoryjungleFinish({kLaststoryjungleKipoSlot});
        // Comes after the shared cleanup because that resets the lead; the position set here is
        // the one that stays.
        EV_SetPosition(EV_GetCharacter(0), kBackAt.x, kBackAt.y, kBackAt.z);
    }
}

// The wreck's blast (0x0FA) ---------------------------------------------------------------------------

LaststoryjungleLines kBlastJa = {"\aKoko wa ano hikooki no...", "\aNani ka hikatte iru.", "\aAbunai!",
                                 "\aHikooki ga...", "\aSaa, iku zo!"};
LaststoryjungleLines kBlastEn = {"\aThis is where the plane...", "\aSomething's shining.", "\aLook out!",
                                 "\aThe plane...", "\aCome on, let's go!"};
LaststoryjungleLines kBlastFr = {"\aC'est ici que l'avion...", "\aQuelque chose brille.", "\aAttention !",
                                 "\aL'avion...", "\aAllez, on y va !"};
LaststoryjungleLines kBlastEs = {"\aAqui es donde el avion...", "\aAlgo brilla.", "\aCuidado!",
                                 "\aEl avion...", "\aVamos, en marcha!"};
LaststoryjungleLines kBlastDe = {"\aHier ist das Flugzeug...", "\aDa leuchtet etwas.", "\aVorsicht!",
                                 "\aDas Flugzeug...", "\aKomm, los geht's!"};
constexpr EventSubtitleTable kBlastText = {{kBlastJa, kBlastEn, kBlastFr, kBlastEs, kBlastDe, nullptr}, 5};
// Where the lead is left after the blast. It is within a unit of his last walking goal in x, y and
// z, so the end position holds even if his walk was cut short by its limit.
constexpr LaststoryjunglePose kBlastEnd = {1177.59f, 97.737f, -968.79f, 679, 6906, 64794};

// The two walk up in two stages, with lines between them, and the explosion follows the second
// stage. Both waits watch the lead alone, for 200 frames at most each, so Kipo may still be
// walking when the script goes on.
void PlayBlast() {
    LaststoryjungleStart(118, 3);
    Task* lead = EV_GetCharacter(0);
    EV_SetPosition(lead, 1114.53f, 100.866f, -1037.79f);
    Task* kipo =
        EV_CreateCharacter(kLaststoryjungleKipoSlot, KipoMain, 1109.32f, 101.0f, -1032.6f, 64739, 29696, 647);
    ShowWreck();
    EV_Wait(1);
    LaststoryjungleCut(kLaststoryjungleLinear, {1160.0f, 120.0f, -1060.0f, 63000, 60000, 0});
    EV_CameraAimEntity(0, 0, lead, 0.0f, 6.0f, 0.0f, 0);
    EV_MoveToPoint(lead, 1139.7f, 103.658f, -1019.26f);
    EV_MoveToPoint(kipo, 1132.87f, 103.04f, -1013.1f);
    LaststoryjungleWaitMoveAtMost(lead, 200);
    LaststoryjungleSpeak(kBlastText, 0, 1459, 0, "Ooaaoiooo", nullptr);
    LaststoryjungleSpeak(kBlastText, kLaststoryjungleKipoSlot, 1460, 1, "Aiaiaeiu", nullptr);
    EV_MoveToPoint(lead, 1178.0f, 97.6f, -968.27f);
    EV_MoveToPoint(kipo, 1165.44f, 99.6f, -967.0f);
    LaststoryjungleWaitMoveAtMost(lead, 200);
    // The blast is set about 5 units from the wreck's own position in x and z, so it appears at
    // the plane.
    EV_CreateExplosion(1228.74f, 90.0f, -909.4f, 1.0f, 0.7f);
    EV_PlaySE(1334, 100, 0, 0);
    EV_CameraAimPoint(0, 20, 1228.74f, 100.0f, -909.4f, 0);
    LaststoryjungleSpeak(kBlastText, 0, 1461, 2, "Auai", nullptr);
    LaststoryjungleSpeak(kBlastText, kLaststoryjungleKipoSlot, 1462, 3, "Ioiia", nullptr);
    EV_Wait(30);
    // Called after both reactions and 30 more frames, while the camera is still aimed at the blast
    // point. The next call brings the aim back to the lead.
    CutWreckParts();
    EV_CameraAimEntity(0, 20, lead, 0.0f, 6.0f, 0.0f, 0);
    LaststoryjungleSpeak(kBlastText, 0, 1463, 4, "Aaiuo", nullptr);
    EV_MsgClose();
    g_laststoryjungleFade = MakeTaskHandle(EV_CreateFade(1.0f / 60.0f, 0.1f, 0.0f, 0.0f, 0.0f));
    EV_Wait(40);
    EV_DeleteExplosion();
}

// The explosion is deleted here as well as at the end of the script, and the wreck is taken out of
// model slot 0. The lead's final pose is set last, since the shared cleanup resets him.
void ev00FA(int32_t phase) {
    if (phase == kEventPhasePlay) {
        PlayBlast();
    } else if (phase == kEventPhaseEnd) {
        EV_DeleteExplosion();
        EV_DeleteModelSlot(0);
        LaststoryjungleFinish({kLaststoryjungleKipoSlot});
        LaststoryjunglePlaceAt(EV_GetCharacter(0), kBlastEnd);
    }
}

// Each entry ties a texture file name to the LastStoryLists entry it belongs to, and a pair of
// nulls ends the list. ShowWreck draws with this same entry, so the name and the index have to be
// kept in step.
EventTexlistEntry g_wreckLists[] = {{"OV2CRASH", &LastStoryLists[kListCrash]}, {nullptr, nullptr}};
EventTexlistEntry g_shoreLists[] = {{"EV_HOVRIK0", &LastStoryLists[kListCraft]},
                                    {"EV_NYRU0_MANJU", &LastStoryLists[kListBodyMould]},
                                    {"NYRU_SURFACE", &LastStoryLists[kListSurface]},
                                    {nullptr, nullptr}};
// Serves two events, the day scene and the return from the past, because Kipo is the one character
// both of them add.
EventTexlistEntry g_kipoLists[] = {{"KIPO", &LastStoryLists[kListKipo]}, {nullptr, nullptr}};
EventTexlistEntry g_meetingLists[] = {{"EV_HOVRIK0", &LastStoryLists[kListCraft]},
                                      {"BRUDO", &LastStoryLists[kListBrudo]},
                                      {"GRAUVIK", &LastStoryLists[kListGrauvik]},
                                      {"KIPO", &LastStoryLists[kListKipo]},
                                      {nullptr, nullptr}};
EventTexlistEntry g_blastLists[] = {{"OV2CRASH", &LastStoryLists[kListCrash]},
                                    {"KIPO", &LastStoryLists[kListKipo]},
                                    {"L_SIBUKI", &LastStoryLists[kListSplash]},
                                    {nullptr, nullptr}};

// The six gem entries here are the ones kGemSlots refers to by index. A gem added there needs its
// texture named here too.
EventTexlistEntry g_clearingLists[] = {
    {"BRUDO", &LastStoryLists[kListBrudo]},           {"GRAUVIK", &LastStoryLists[kListGrauvik]},
    {"EV_HOVRIK0", &LastStoryLists[kListCraft]},      {"M_JQ_BLUE", &LastStoryLists[kListGemBlue]},
    {"M_JQ_GREEN", &LastStoryLists[kListGemGreen]},   {"M_JQ_PURPLE", &LastStoryLists[kListGemPurple]},
    {"M_JQ_SKY", &LastStoryLists[kListGemSky]},       {"M_JQ_WHITE", &LastStoryLists[kListGemWhite]},
    {"M_JQ_YELLOW", &LastStoryLists[kListGemYellow]}, {"EV_NYRU0_MANJU", &LastStoryLists[kListBodyMould]},
    {"NYRU_SURFACE", &LastStoryLists[kListSurface]},  {nullptr, nullptr}};

} // namespace

// A const object at namespace scope has internal linkage in C++. Declaring the headers extern
// first gives them external linkage, so other source files can refer to them.
extern const EventHeader Ev00F0Header, Ev00F2Header, Ev00F3Header, Ev00F4Header, Ev00F5Header, Ev00F9Header,
    Ev00FAHeader;
// Each header joins a scene's entry point with the textures it needs, so the two have to be chosen
// as a pair.
const EventHeader Ev00F0Header = {ev00F0, g_wreckLists};
const EventHeader Ev00F2Header = {ev00F2, g_shoreLists};
const EventHeader Ev00F3Header = {ev00F3, g_clearingLists};
const EventHeader Ev00F4Header = {ev00F4, g_kipoLists};
const EventHeader Ev00F5Header = {ev00F5, g_meetingLists};
const EventHeader Ev00F9Header = {ev00F9, g_kipoLists};
const EventHeader Ev00FAHeader = {ev00FA, g_blastLists};
