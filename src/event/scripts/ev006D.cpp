// Event 0x06D in the city (level 26 act 3): Kipo flies Lirra and the bird in and leaves; Lirra talks to
// the bird, finds the pendant it carries and resolves to find its family, and walks to where play resumes.
// Sparkles draw at their normal depth for the scene's length; the end phase puts their default back.
#include "event/scripts/ev006D.h"

#include "characters/kipo.h"
#include "characters/players.h"
#include "event/eventcamera.h"
#include "event/eventoverlay.h"
#include "event/eventprops.h"
#include "event/eventspecialactors.h"
#include "event/scripts/lirradeck.h"
#include "music.h"
#include "objects/sparkle.h"
#include "sebank.h"

using namespace lirradeck;

namespace {

// Action keys are this number times 64 plus a label: label 40 gives 109 * 64 + 40 = 7016. Labels
// must stay below 64, or they run into the keys of event 0x06E, which start at 7040. Lirra and
// Kipo both use labels 1 to 3, so the owner passed with the key is what tells their actions apart.
constexpr int32_t kEv006DEvent = 0x06D;
constexpr int32_t kEv006DKipo = 3;
constexpr int32_t kEv006DSEBankRow = 95;
constexpr int32_t kEv006DLirraTheme = 89;
constexpr int32_t kEv006DStand = 69, kEv006DKipoWalk = 47;
constexpr int32_t kPendantSlot = 1;
// The mask for clearing only. Tail(true) sets just the forced flying look, while Tail(false)
// removes both bits.
constexpr uint8_t kEv006DCarryBits = kKipoState2ForcedFlyingLook | kKipoState2StillTail;
constexpr float kEv006DRideAbove = 5.0f;
// Used twice: as the target of her last walk and as the position the end phase sets, so a finished
// scene and one cut short leave her at the same point.
constexpr VECTOR kEv006DResume = {82.67f, 0.0f, 1486.19f};
constexpr VECTOR kEv006DKipoFrom = {30.0f, 40.0f, -260.0f};

constexpr EventTexlistEntry kEv006DTexlists[] = {
    {"VER1_WING", &EventArchiveLists[kEventArchiveBird1]},
    {"VER2_WING", &EventArchiveLists[kEventArchiveBird2]},
    {"LOCKET", &EventArchiveLists[kEventArchiveLocket]},
    {"ICM006D", &EventArchiveLists[kEventArchivePendant]},
    {nullptr, nullptr},
};

TaskHandle g_ev006DRider, g_ev006DBird, g_spriteA, g_spriteB;

// Looked up again at each use because NewBird replaces the object during the scene; a pointer kept
// across that call would refer to the freed bird.
Task* Ev006DBird() {
    return EV_ObjectOf(&g_ev006DBird);
}
// Changes only the carry bits and keeps the rest of state2. Does nothing when Kipo's slot is
// empty.
void Tail(bool carrying) {
    if (PlayerTaskWorks[kEv006DKipo] == nullptr) return;
    uint8_t& bits = KipoStateOf(PlayerTaskWorks[kEv006DKipo]).state2;
    bits = static_cast<uint8_t>(carrying ? bits | kKipoState2ForcedFlyingLook : bits & ~kEv006DCarryBits);
}
// With clear left true the action replaces what she is doing. With false it is added behind the
// queued one, which is how a one-shot leads into a loop.
void Ev006DLirra(int32_t label, int32_t frames, float speed, uint32_t mode, int32_t link, bool clear = true) {
    Task* lirra = EV_GetCharacter(kLirra);
    if (clear) EV_ClearActions(lirra);
    Queue(lirra, StoryOwnerLirra, frames, kEv006DEvent * 64 + label, LirraList(), speed, mode, link);
}
void Ev006DKipo(int32_t label, int32_t owner, int32_t frames, float speed, uint32_t mode, int32_t link,
                bool clear = true) {
    Task* kipo = EV_GetCharacter(kEv006DKipo);
    if (clear) EV_ClearActions(kipo);
    Queue(kipo, owner, frames, kEv006DEvent * 64 + label, KipoList(), speed, mode, link);
}
// B1 on the bird's first model ("VER2_WING"), B2-B4 on its second ("VER1_WING").
void Ev006DBird(int32_t label) {
    // Indexed directly by the label, with entry 0 as filler, so labels must be 1 to 4. Label 3
    // gives 30 frames and key 6976 + 10 + 3 = 6989; the added 10 keeps the bird's labels apart
    // from those of Lirra and Kipo.
    constexpr int32_t kFrames[5] = {0, 30, 32, 30, 30};
    const bool first = label == 1;
    Set(Ev006DBird(), first ? StoryOwnerBird2 : StoryOwnerBird1, kFrames[label],
        kEv006DEvent * 64 + 10 + label, List(first ? kEventArchiveBird2 : kEventArchiveBird1), 1.0f, kLoop,
        0);
}
void Ev006DSpeak(Task* lirra, const char* lips, int32_t voice, int32_t line) {
    MouthOn(lirra, lips);
    Say(kEv006DEvent, voice, line);
    EV_StopMouth(lirra);
}
// The bird re-made as an event object at the offset from the base.
void NewBird(float x, float y, float z) {
    // The old bird must go first: the one handle is about to be overwritten, and nothing else here
    // refers to that object. The new bird starts without the old one's action, so callers set it
    // again.
    EV_FreeObject(&g_ev006DBird);
    const VECTOR p = At(x, y, z);
    EV_CreateObject(&g_ev006DBird, p.x, p.y, p.z, 0, 0, 0);
}
void Ev006DCarryBird(float dy, int32_t frames) {
    // Ends the previous carry or move before the new one starts, so a caller may change the height
    // before the earlier frame count has run out.
    EV_StopEntityMovers(Ev006DBird());
    EV_CarryEntity(Ev006DBird(), 0.0f, dy, 0.0f, frames, EV_GetCharacter(kLirra));
}

void Ev006DPlay() {
    g_ev006DRider = TaskHandle{};
    SetSparkleDrawOnTop(0);
    Task* lirra = EV_GetCharacter(kLirra);
    EV_ClearAllControls(lirra);
    LoadSEBank(kEv006DSEBankRow);
    EV_AllocSoundSlots(5);
    EV_CameraStart();
    EV_ControlOff();
    EV_SetPlayThread();
    // Two frames of the same pendant sprite at different depths. They stay on hand until the
    // close-up in beat 13, which fades from the first to the second through their alpha.
    g_spriteA = MakeTaskHandle(EV_CreateScreenSprite(GetPendantSprite(), 0));
    g_spriteB = MakeTaskHandle(EV_CreateScreenSprite(GetPendantSprite(), 0));
    EV_SetScreenSpriteFrame(Held(g_spriteA), 0);
    EV_SetScreenSpriteFrame(Held(g_spriteB), 1);
    EV_SetScreenSpriteDepth(Held(g_spriteA), -5.0f);
    EV_SetScreenSpriteDepth(Held(g_spriteB), -3.0f);
    SetBGM(kEv006DLirraTheme);
    Stage();
    const VECTOR k0 = At(kEv006DKipoFrom.x, kEv006DKipoFrom.y, kEv006DKipoFrom.z);
    Task* kipo = EV_CreateCharacter(kEv006DKipo, KipoMain, k0.x, k0.y, k0.z, 0, 0x4000, 0);
    EV_SetGroundMode(kipo, 0);
    // Height 40 + 5 = 45 is the same distance above Kipo that the rider keeps, so she doesn't jump
    // when the rider takes over.
    PlaceAt(lirra, kEv006DKipoFrom.x, kEv006DKipoFrom.y + kEv006DRideAbove, kEv006DKipoFrom.z, 0x4000);
    const VECTOR l0 = At(kEv006DKipoFrom.x, kEv006DKipoFrom.y + kEv006DRideAbove, kEv006DKipoFrom.z);
    g_ev006DBird = TaskHandle{};
    EV_CreateObjectFunc(&g_ev006DBird, EV_CreateWeldActorA, l0.x, l0.y, l0.z, 0, 0x4000, 0);
    EV_SetGroundMode(Ev006DBird(), 0);
    Ev006DBird(1);
    EV_Wait(1);
    EV_SetShadowSize(Ev006DBird(), 0.5f);
    EV_Wait(1);

    // 2.
    EV_DisableCollision(lirra);
    View(kLinear, 0, {60.0f, 50.0f, -300.0f}, kEv006DKipoFrom);
    Tail(true);
    // From here the rider writes her position, so the flight needs a path for Kipo but none for
    // her.
    ev006D_CreateRider();
    EV_Wait(20);

    // 3. The flight.
    EV_SetGroundMode(lirra, 0);
    EV_SetGroundMode(kipo, 0);
    Ev006DLirra(40, 32, 1.0f, kLoop, 0);
    Ev006DKipo(41, StoryOwnerKipoFlying, 32, 1.0f, kLoop, 0);
    EV_QueuePath(kipo, GetLirraStoryPath(StoryPathCityFlight), 0.2f, ScriptPathKeepPosition);
    EV_CameraAimEntity(kLinear, 0, kipo, 0.0f, 5.0f, 0.0f, 0);
    EV_Wait(40);
    // The bird gets the same path as Kipo, 40 frames later, and so trails behind him.
    EV_QueuePath(Ev006DBird(), GetLirraStoryPath(StoryPathCityFlight), 0.2f, ScriptPathKeepPosition);
    View(kLinear, 450, {40.0f, 20.0f, -40.0f}, {0.0f, 10.0f, 0.0f});
    EV_Wait(450);
    EV_CameraAimOff();

    // 4. Landed.
    EV_ClearPaths(kipo);
    Tail(false);
    // The rider has to be gone before she is placed on the ground. Otherwise its next run would
    // put her back above Kipo.
    ev006D_DeleteRider();
    EV_ClearPaths(Ev006DBird());
    EV_SetGroundMode(lirra, 3);
    PlaceAt(lirra, 0.0f, 0.0f, 0.0f, 0x4000);
    SetLirraEntry(lirra, kEv006DStand, 1.0f, kLoop, 0);
    EV_SetGroundMode(kipo, 3);
    PlaceAt(kipo, -12.0f, 0.0f, -4.0f, 0x4000);
    Ev006DKipo(1, StoryOwnerKipo, 32, 1.0f, kLoop, 0);
    EV_Wait(10);

    // 5.
    NewBird(6.0f, 8.0f, 4.0f);
    EV_SetGroundMode(Ev006DBird(), 0);
    Ev006DBird(1);
    EV_Wait(10);

    // 6.
    View(kEased, 0, {20.0f, 8.0f, -30.0f}, {-4.0f, 5.0f, 0.0f});
    View(kEased, 120, {18.0f, 7.0f, -24.0f}, {-4.0f, 5.0f, 0.0f});
    Ev006DLirra(1, 32, 1.0f, kOnce, 8);
    EV_QueueAction(lirra, TableEntry("___LIRRA_ACTIONS", kEv006DStand), LirraList(), 1.0f, kLoop, 0);
    EV_Wait(60);
    Ev006DLirra(2, 30, 1.0f, kOnce, 8);
    // Queued behind label 2 rather than replacing it: that one plays once, then this one loops
    // until the next clear.
    Ev006DLirra(3, 30, 1.0f, kLoop, 0, false);
    EV_Wait(10);

    // 7. Kipo leaves.
    Ev006DKipo(2, StoryOwnerKipo, 16, 0.8f, kOnce, 0);
    Ev006DKipo(3, StoryOwnerKipo, 16, 1.0f, kOnce, 0, false);
    EV_Wait(1);
    // Both of Kipo's queued actions are one-shots, so the queue can run out. Only then does the
    // walk cycle replace them.
    EV_WaitActions(kipo);
    EV_ClearActions(kipo);
    SetKipoEntry(kipo, kEv006DKipoWalk, 1.0f, kLoop, 0);
    // He goes on walking through beats 8 and 9 while the scene stays with Lirra, and is deleted at
    // the end of beat 9.
    WalkTo(kipo, -120.0f, 0.0f, -30.0f, 0.4f, 0.0f);
    EV_Wait(15);

    // 8.
    Ev006DLirra(4, 30, 1.0f, kLoop, 8);
    EV_Wait(120);
    EV_SetMouthText(lirra, "G");
    EV_Wait(30);
    EV_StopMouth(lirra);
    EV_Wait(40);

    // 9. Her thoughts.
    View(kEased, 180, {10.0f, 7.0f, -18.0f}, {0.0f, 5.0f, 0.0f});
    Ev006DLirra(5, 30, 0.5f, kLoop, 32);
    EV_Wait(60);
    Ev006DSpeak(lirra, "CDE", 964, 0);
    Ev006DSpeak(lirra, "DECDED", 965, 1);
    EV_DeleteCharacter(kEv006DKipo);
    // The task was just deleted, so the local pointer is dropped. The end phase asks for the slot
    // again instead of relying on it.
    kipo = nullptr;
    EV_Wait(1);

    // 10. The bird comes down to her.
    MoveToOffset(Ev006DBird(), 2.0f, 6.0f, 2.0f, 60);
    if (const char* lips = LipsByVoice("NNN", "FF")) EV_SetMouthText(lirra, lips);
    Say(kEv006DEvent, 966, 2);
    EV_StopMouth(lirra);

    // 11.
    Ev006DLirra(6, 32, 1.0f, kLoop, 0);
    NewBird(2.0f, 6.0f, 2.0f);
    EV_ClearActions(Ev006DBird());
    Ev006DBird(2);
    WalkTo(lirra, 0.0f, 0.0f, 30.0f, 0.2f, 0.1f);
    // The 50 frames match the two waits below, 40 + 10. Beat 12 then starts a longer carry at a
    // new height.
    Ev006DCarryBird(0.0f, 50);
    EV_Wait(40);
    EV_MsgClose();
    EV_Wait(10);

    // 12.
    Ev006DCarryBird(1.0f, 480);
    EV_CameraAimEntity(kEased, 0, lirra, 0.0f, 5.0f, 0.0f, 0);
    View(kEased, 0, {-10.0f, 8.0f, -10.0f}, {0.0f, 5.0f, 10.0f});
    EV_CameraFollow(lirra);
    EV_Wait(40);
    EV_SetMouthText(lirra, "CDEDCDEC");
    EV_PlayVoice(967);
    EV_ShowMsgWait(100, LirraLine(kEv006DEvent, 3));
    EV_Wait(1);
    // The mouth keeps moving until the voice has ended, even if the message's 100 frames are over
    // sooner.
    EV_WaitVoice();
    EV_StopMouth(lirra);
    EV_CameraFollowOff();
    EV_Wait(30);
    EV_SetMouthText(lirra, "CDEDCDEC");
    EV_PlayVoice(968);
    EV_ShowMsgWait(100, LirraLine(kEv006DEvent, 4));
    EV_StopMouth(lirra);
    EV_Wait(40);

    // 13. The pendant.
    View(kEased, 60, {-8.0f, 7.0f, 0.0f}, {0.0f, 5.0f, 20.0f});
    EV_Wait(60);
    // Her walk from beat 11 may still be under way. It is stopped before her position is read,
    // since the pendant and the close-up camera are both placed from it.
    EV_ClearMove(lirra);
    Ev006DLirra(7, 30, 1.0f, kLoop, 0);
    Ev006DBird(3);
    // The real position is used because she may have stopped anywhere along the walk; offsets from
    // the base would miss her. The base itself stands in when there is no Lirra. The model goes 4
    // up and 1 along z, the very point the camera looks at below.
    const VECTOR at = lirra != nullptr ? lirra->work->position : At(0.0f, 0.0f, 0.0f);
    EV_CreateModelSlot(at.x, at.y + 4.0f, at.z + 1.0f, 0, 0, 0, 1.0f, 1.0f, 1.0f,
                       GetLirraStoryAction(StoryOwnerPendant, kPendantFrames, kEv006DEvent * 64 + 30)->object,
                       List(kEventArchiveLocket), kPendantSlot);
    EV_SetModelSlotMotion(kPendantSlot,
                          GetLirraStoryAction(StoryOwnerPendant, kPendantFrames, kEv006DEvent * 64 + 30), 0);
    EV_Wait(1);
    EV_SetMouthText(lirra, "H");
    SayOn(kEv006DEvent, 969, 5);
    EV_Wait(10);
    EV_CameraAimOff();
    CameraLook(kEased, 0, at.x, at.y + 6.0f, at.z - 6.0f, {at.x, at.y + 4.0f, at.z + 1.0f});
    // This perspective value holds for the close-up only; beat 14 brings in 12743 for the wider
    // scene.
    EV_CameraPerspective(kEased, 1, 7282);
    EV_SetScreenSpriteAlpha(Held(g_spriteA), 1.0f, 1);
    EV_PlayModelSlotMotion(kPendantSlot, 0, 0.00001f, 1);
    EV_Wait(7);
    EV_StopModelSlotMotion(kPendantSlot);
    EV_Wait(60);
    // The cross-fade: the first frame dims to 0.8 while the second rises to 1.0, and the first
    // goes to zero only after that. The model is deleted while the second is fully shown.
    EV_SetScreenSpriteAlpha(Held(g_spriteA), 0.8f, 40);
    EV_Wait(1);
    EV_SetScreenSpriteAlpha(Held(g_spriteB), 1.0f, 40);
    EV_Wait(60);
    EV_DeleteModelSlot(kPendantSlot);
    EV_SetScreenSpriteAlpha(Held(g_spriteA), 0.0f, 40);
    EV_Wait(30);

    // 14.
    View(kLinear, 0, {-10.0f, 8.0f, 10.0f}, {0.0f, 5.0f, 40.0f});
    EV_CameraAimEntity(kEased, 0, lirra, 0.0f, 5.0f, 0.0f, 0);
    EV_SetScreenSpriteAlpha(Held(g_spriteB), 0.0f, 40);
    EV_CameraPerspective(kEased, 30, 12743);
    EV_Wait(1);
    Ev006DBird(2);
    Ev006DLirra(6, 32, 1.0f, kLoop, 0);
    // The carry from beat 12 is dropped here, and a new one is started once her next walk has been
    // set.
    EV_StopEntityMovers(Ev006DBird());
    WalkTo(lirra, 0.0f, 0.0f, 60.0f, 0.1f, 2.0f);
    EV_CarryEntity(Ev006DBird(), 0.0f, 0.5f, 0.0f, 490, lirra);
    EV_Wait(30);

    // 15.
    Ev006DSpeak(lirra, "CD", 970, 6);
    Ev006DSpeak(lirra, "CDEDCDE", 971, 7);
    EV_PlaySE(1338, 0, 0, 0);
    EV_ShowMsg(LirraLine(kEv006DEvent, 8));
    EV_Wait(60);
    EV_MsgClose();
    // The following shot and her last speech are framed around offset z 60, the end of this walk,
    // so she must have arrived first.
    EV_WaitMove(lirra);
    EV_StopEntityMovers(Ev006DBird());
    if (lirra != nullptr && Ev006DBird() != nullptr) Ev006DBird()->work->angle.y = lirra->work->angle.y;
    EV_CarryEntity(Ev006DBird(), 0.0f, 0.5f, 0.0f, 600, lirra);
    EV_CameraAimOff();
    View(kEased, 0, {12.0f, 7.0f, 50.0f}, {0.0f, 5.0f, 60.0f});

    // 16. Her resolve.
    Ev006DLirra(8, 30, 1.0f, kLoop, 0);
    Ev006DBird(4);
    Ev006DSpeak(lirra, "CD", 972, 9);
    Ev006DSpeak(lirra, "CD", 973, 10);
    Ev006DSpeak(lirra, "EDCD", 974, 11);
    EV_SetMouthText(lirra, "UXI");
    EV_Wait(1);
    Ev006DSpeak(lirra, "CDEDCD", 975, 12);
    EV_MsgTextOut();
    EV_Wait(1);

    // 17.
    View(kEased, 0, {20.0f, 10.0f, 40.0f}, {0.0f, 5.0f, 60.0f});
    Ev006DLirra(9, 32, 1.0f, kLoop, 0);
    EV_FreeObject(&g_ev006DBird);
    // This walk need not finish before play ends, because the end phase sets her on the same
    // point.
    EV_MoveToPointEx(lirra, kEv006DResume.x, kEv006DResume.y, kEv006DResume.z, 0.3f, 0.3f);
    Say(kEv006DEvent, 976, 13);
    EV_EnableCollision(lirra);
    EV_Wait(60);
}

// Must work from any beat. Kipo may be flying, walking or already deleted, so he is fetched by
// slot and his tail bits are cleared only if he is there, before the slot is deleted.
void Ev006DEnd() {
    Task* kipo = EV_GetCharacter(kEv006DKipo);
    if (kipo != nullptr) Tail(false);
    EV_FreeSoundSlots();
    Destroy(&g_spriteA);
    Destroy(&g_spriteB);
    Task* lirra = EV_GetCharacter(kLirra);
    EV_SetPosition(lirra, kEv006DResume.x, kEv006DResume.y, kEv006DResume.z);
    EV_ClearPaths(kipo);
    // If the scene stops during the flight, beat 4 never ran. Ground mode, paths, rider and
    // collision are therefore all put back here as well.
    EV_SetGroundMode(lirra, 3);
    EV_SetGroundMode(kipo, 3);
    ev006D_DeleteRider();
    EV_ClearPaths(Ev006DBird());
    EV_ClearPaths(kipo);
    EV_EnableCollision(lirra);
    EV_ResetCharacter(kEv006DKipo);
    EV_ResetCharacter(kLirra);
    EV_DeleteCharacter(kEv006DKipo);
    EV_StopMovers();
    EV_DeleteModelSlot(kPendantSlot);
    EV_FreeObject(&g_ev006DBird);
    EV_CameraEnd();
    EV_ControlOn();
    SetSparkleDrawOnTop(1);
}

} // namespace

void ev006D_RiderExec(Task* task) {
    Task* lirra = EV_GetCharacter(kLirra);
    Task* kipo = EV_GetCharacter(kEv006DKipo);
    if (lirra == nullptr || kipo == nullptr) return;
    // The rider's own position and angle are not a place in the world but her offset from Kipo.
    // With the offset (0, 5, 0), Kipo at height 40 puts her at 45. The offset is added along the
    // world axes and does not turn with his heading, so a sideways one would not stay at his side.
    const TaskWork* r = task->work;
    TaskWork* l = lirra->work;
    const TaskWork* k = kipo->work;
    l->position = {r->position.x + k->position.x, r->position.y + k->position.y,
                   r->position.z + k->position.z};
    l->angle.y = r->angle.y + k->angle.y;
}

void ev006D_CreateRider() {
    Task* rider = CreateTask(kTaskFlagTaskWork, 5, ev006D_RiderExec);
    // Stored before the null check, so a failed creation also replaces the previous handle.
    g_ev006DRider = MakeTaskHandle(rider);
    if (rider == nullptr) return;
    rider->work->position = {0.0f, kEv006DRideAbove, 0.0f};
    rider->work->angle.y = 0; // Kipo's heading less itself
}

void ev006D_DeleteRider() {
    Destroy(&g_ev006DRider);
}

Task* ev006D_GetRider() {
    // Resolved from the handle on each call, so callers should ask again rather than keep the
    // pointer across frames.
    return TaskFromHandle(g_ev006DRider);
}

void ev006D_Main(int32_t phase) {
    if (phase == kEventPhasePlay)
        Ev006DPlay();
    else if (phase == kEventPhaseEnd)
        Ev006DEnd();
}

extern const EventHeader Ev006DHeader;
const EventHeader Ev006DHeader = {ev006D_Main, kEv006DTexlists};
