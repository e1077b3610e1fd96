/*
 * Runs the fortress field from one master task, which remembers the act it last set up, frees and
 * rebuilds that act's helper tasks when the current act differs, and otherwise updates the act and
 * asks for its ambient sound. The state in g_field is cleared in the master's start mode and then
 * shared with the sequence task and the read-out functions. Freeing has to come before each
 * set-up, since a set-up overwrites the task slots. The transformed-deck story flag links the
 * acts: the sequence takes its direction from it, and the master flips it when the sequence time
 * is up.
 */
#include "fields/fortress/fkfield.h"

#include "collision/camerastate.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/fortress.h"
#include "fields/fortress/fkbackdrop.h"
#include "fields/fortress/fkdata.h"
#include "fields/fortress/fktalkers.h"
#include "fields/jungle/jdfield.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "music.h"
#include "objects/switches.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "stageload.h"
#include "task.h"
#include "taskmode.h"

#include <iterator>

namespace {

// The master task's modes.
enum : uint8_t { kMasterStart = 0, kMasterActSetup = 1, kMasterRunning = 2, kMasterActChanged = 3 };
// The sequence task's directions.
enum : uint8_t { kSequenceFirstRun = 0, kSequenceBackwards = 1, kSequenceForwards = 2 };

constexpr int32_t kActTaskSlots = 4;
constexpr int32_t kCameraStartArea = 4;
constexpr int32_t kSettleAction = 24;
constexpr int32_t kSequenceMusic = 97, kFieldMusic = 31;
constexpr int16_t kMusicDelay = 10;
constexpr int32_t kMusicTaskLevel = 0;
constexpr int32_t kActTaskLevel = 3;
constexpr int32_t kBridgeSwitch = 0;
constexpr int32_t kRoomsAct = 4;
constexpr int32_t kExitEntrance = 1;
constexpr VECTOR kLanding{-80.0f, 90.0f, 0.0f};
constexpr float kLandingRadius = 50.0f, kLandingHalfHeight = 30.0f;
constexpr int32_t kAmbientPriority = 1, kAmbientFrames = 2;
constexpr int32_t kSoundFlying = 1080, kSoundDown = 1084, kSoundRooms = 1082, kSoundSequence = 1083;
constexpr int32_t kClipSettings = 3;
constexpr int32_t kTransformAngle = 0x8000;
constexpr int32_t kFortressAction = 7, kFortressTexList = 39, kSequenceCamera = 0;
constexpr float kDeckLastFrame = 229.0f, kDeckForwardEnd = 228.5f, kCameraEnd = 239.0f, kFrameStep = 0.5f;

// One act's view set-up. viewFar is indexed by the clamped clip setting, so act 1 at setting 2
// gets -1800, while the backdrop distance is the same at every setting.
struct ClipEntry {
    LevelFogRecord fog;
    float backdropFar; // after the reduction
    float viewFar[kClipSettings];
    float backdropScale;
};
// Distances stored negative, as SetNearFarClip takes them; every near distance is 1.
constexpr ClipEntry kClipEntries[kFKActs] = {
    {{-1390.0f, -2136.0f, 0xFF161D16u, 1}, -11000.0f, {-6000.0f, -3000.0f, -1800.0f}, 1.0f},
    {{-449.0f, -10000.0f, 0xFF151C15u, 1}, -11000.0f, {-6450.0f, -3000.0f, -1800.0f}, 1.0f},
    {{-909.0f, -1799.0f, 0xFF0C160Cu, 1}, -11000.0f, {-6000.0f, -2500.0f, -1800.0f}, 1.0f},
    {{-84.0f, -2131.0f, 0xFFCADFCAu, 1}, -2000.0f, {-1000.0f, -1000.0f, -1000.0f}, 0.1f},
    {{-23.0f, -3244.0f, 0xFFEAEAEAu, 1}, -2000.0f, {-1000.0f, -1000.0f, -1000.0f}, 1.0f},
    {{-187.0f, -974.0f, 0xFFFAFAFAu, 1}, -2000.0f, {-1000.0f, -700.0f, -500.0f}, 1.0f},
    {{-1.0f, -1700.0f, 0xFF2020FFu, 0}, -21000.0f, {-3000.0f, -3000.0f, -3000.0f}, 1.0f},
};
constexpr float kNear = -1.0f;

// The story flags by character id (0-8); -1 where a character has none.
constexpr int32_t kNoFlag = -1;
// Rows are indexed by the numeric value of FKStoryFlag, so the order of the rows must match that
// enum. An entry of 0 is passed on as flag number 0; only -1 means that there is no flag.
constexpr int32_t kStoryFlags[7][9] = {
    {143, kNoFlag, 206, 266, kNoFlag, 328, 390, 455, kNoFlag},
    {144, kNoFlag, 207, 267, kNoFlag, 329, 391, 456, kNoFlag},
    {145, kNoFlag, 208, 268, kNoFlag, 330, 392, 457, 0},
    {146, kNoFlag, 209, 270, kNoFlag, 332, 395, 458, kNoFlag},
    {147, kNoFlag, 210, 271, kNoFlag, 333, 396, 459, 240},
    {162, kNoFlag, 221, 284, kNoFlag, 340, 408, 467, kNoFlag},
    {163, kNoFlag, 222, 285, kNoFlag, 341, 409, 468, kNoFlag},
};

// The sequence's sound tables (frame, sound), each ended by a row the deck never reaches.
struct SequenceSound {
    // Deck frame at which the row falls due. Only the current row is tested, so the rows must
    // stand in playing order: rising in the forward table, falling in the backward one.
    float frame;
    int32_t sound;
};
constexpr SequenceSound kForwardSounds[] = {{0.0f, 745},   {40.0f, 740},  {120.0f, 740},
                                            {130.0f, 740}, {192.0f, 740}, {1000.0f, -1}};
constexpr SequenceSound kBackwardSounds[] = {{228.0f, 745}, {192.0f, 740}, {130.0f, 740},
                                             {120.0f, 740}, {40.0f, 740},  {-1000.0f, -1}};

// The field's state for the level, cleared when the master task starts.
struct FieldState {
    // Read from the story flag once, when the master starts. A flag that changes later is not seen
    // here until the master goes through its start mode again.
    int32_t down;
    Task* actTasks[kActTaskSlots];
    // Switch state seen on the last bridge update, 0 or 1; a press counts only on the change from
    // 0 to 1.
    uint8_t switchEdge;
    float sequenceFrame;
    float cameraFrame;
    // Counted down by the master, not by the sequence task, so the hand-over to the next act does
    // not depend on how far the animation has got.
    int32_t sequenceTimer;
};
FieldState g_field{};
// Kept outside FieldState on purpose of lifetime: clearing g_field must not reset it, or the same
// slot addresses would be handed to KeepTaskPointer again.
bool g_slotsKept = false;

// The mask limits the result to 0-255, so callers that index tables with it need to test the upper
// bound only.
int32_t CurrentAct() {
    return GetGameState().act & 0xFF;
}

int32_t ClipSetting() {
    // Clamps to 0-2, the valid indices of viewFar: a ClipLevel of -1 gives 0 and one of 5 gives 2.
    return ClipLevel < 0 ? 0 : ClipLevel >= kClipSettings ? kClipSettings - 1 : ClipLevel;
}

// Returns null for an act beyond the table, and the callers have to test for that.
const ClipEntry* CurrentClip() {
    const int32_t act = CurrentAct();
    return act < kFKActs ? &kClipEntries[act] : nullptr;
}

void KeepActTaskSlots() {
    if (g_slotsKept) return;
    for (Task*& slot : g_field.actTasks)
        KeepTaskPointer(&slot);
    g_slotsKept = true;
}

// Stores without a range check and without freeing what the slot held, so n must be 0-3 and the
// old act's tasks must already be freed. A null task is fine, as freeing skips empty slots.
void SetActTask(int32_t n, Task* task) {
    KeepActTaskSlots();
    g_field.actTasks[n] = task;
}

void StartMusic(int32_t act) {
    Task* music = CreateTask(kTaskFlagTaskWork, kMusicTaskLevel, FieldMusicDelayExec);
    // If no task could be created the act simply goes on without a music change.
    if (music == nullptr) return;
    music->work->user0.i = act == kFKSequenceAct ? kSequenceMusic : kFieldMusic;
    music->work->userWord = kMusicDelay;
}

// The egg lift's and the deck gate's first commands of acts 0 and 2.
void WriteEggLiftCommands() {
    // An open lift gives gate command 2 and lift command 5, a closed one 1 and 0. These are whole
    // bytes in the event flag array, not on/off flags.
    const bool open = FKGetStoryFlag(FKStoryFlag::kEggLiftOpen) != 0;
    FKSetFlagByte(kFKFlagGateCommand, open ? 2 : 1);
    FKSetFlagByte(kFKFlagLiftCommand, open ? 5 : 0);
}

// Acts 0 to 2: the cloud effects while flying, the sea when down.
void DeckSetup(int32_t act) {
    // With the fortress down neither effect task is made, so slots 0 and 1 stay empty on these
    // acts.
    if (g_field.down == 0) {
        SetActTask(0, CreateTask(kTaskFlagTaskWork, kActTaskLevel, FKFieldEffectExec));
        // Clip settings 0 and 1 get the particles task, setting 2 the single-particle one; both
        // use slot 1, so freeing need not know which was chosen.
        SetActTask(1, CreateTask(kTaskFlagTaskWork, kActTaskLevel,
                                 ClipSetting() < 2 ? FKFieldCloudParticlesExec : FKFieldCloudParticleExec));
    }
    // Act 1 leaves both command bytes as they were.
    if (act != 1) WriteEggLiftCommands();
    SetStageLightsFor(kFKLevel, act);
    if (g_field.down != 0) FKFieldSeaSetup();
}

// The act the sequence hands over to, from the act played before it.
int32_t ActAfterSequence(int32_t before) {
    // Leaving act 0 leads to act 2 for one character and act 1 for the others; both lead back to
    // act 0. The bridge, like any other act, returns to itself.
    if (before == 0) return GetCurrentCharacter() == kCharacterBrudo ? 2 : 1;
    if (before == 1 || before == 2) return 0;
    if (before == kFKBridgeAct) SetEntrance(0);
    return before;
}

void PlaySequenceSounds(Task* task, const SequenceSound* table, bool forwards) {
    TaskWork* w = task->work;
    // userByte is the index of the next row, so at most one sound starts per call. The end row's
    // sound of -1 stops the index from ever moving past the table.
    const SequenceSound& row = table[w->userByte];
    // Going forwards, the row for frame 40 falls due on the 81st call, as the first call sees
    // frame 0 and each step adds 0.5. Going backwards from 229, the row for 228 falls due on the
    // third call.
    const bool due = forwards ? row.frame <= g_field.sequenceFrame : row.frame >= g_field.sequenceFrame;
    if (due && row.sound >= 0) {
        PlaySE(row.sound, nullptr, 0, 0);
        ++w->userByte;
    }
}

} // namespace

// Returns -1 both for a row or character outside the table and for a character without that flag,
// so callers need a single test.
int32_t FKStoryFlagNumber(FKStoryFlag flag, int32_t character) {
    const int32_t row = static_cast<int32_t>(flag);
    if (row < 0 || row >= static_cast<int32_t>(std::size(kStoryFlags))) return kNoFlag;
    if (character < 0 || character >= static_cast<int32_t>(std::size(kStoryFlags[0]))) return kNoFlag;
    return kStoryFlags[row][character];
}

int32_t FKGetStoryFlag(FKStoryFlag flag) {
    // This flag is answered by the character check and not looked up in the table.
    if (flag == FKStoryFlag::kFortressDown) return CheckCharacterStoryFlag();
    const int32_t n = FKStoryFlagNumber(flag, GetCurrentCharacter());
    // A character without the flag reads as 0, the same as a clear flag.
    return n == kNoFlag ? 0 : GetEventFlag(n);
}

void FKSetTransformedDeck(int32_t on) {
    const int32_t n = FKStoryFlagNumber(FKStoryFlag::kTransformedDeck, GetCurrentCharacter());
    // For characters without this flag the call does nothing, and a later read still gives 0.
    if (n == kNoFlag) return;
    if (on != 0)
        SetEventFlag(n);
    else
        ClearEventFlag(n);
}

// Reads the raw byte, which may hold a command value such as 5; a number out of range reads as 0.
int32_t FKGetFlagByte(int32_t n) {
    if (n < 0 || n >= kEventFlagCount) return 0;
    return GetStoryProgress().eventFlags[n];
}

void FKSetFlagByte(int32_t n, int32_t value) {
    if (n < 0 || n >= kEventFlagCount) return;
    // The value is cut to its low byte, so 256 would be stored as 0.
    GetStoryProgress().eventFlags[n] = static_cast<uint8_t>(value);
}

int32_t FKFieldIsDown() {
    return g_field.down;
}

// Each call handles one mode, so start, first set-up and first update fall on three successive
// calls. Any unknown mode falls back to the start.
void FKFieldMasterExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kMasterStart:
        w->userByte = static_cast<uint8_t>(CurrentAct());
        task->destructor = FKFieldMasterDestructor;
        CameraSetStartArea(kCameraStartArea);
        FKFieldHookReset();
        FKFieldTalkerSetup();
        // This empties the task slots without freeing anything, so no act task may be left in them
        // by now. The down state has to be read after it, or it would be wiped.
        g_field = FieldState{};
        g_field.down = CheckCharacterStoryFlag();
        w->mode = kMasterActSetup;
        break;
    case kMasterActSetup:
        FKFieldActSetup(task);
        w->mode = kMasterRunning;
        break;
    case kMasterRunning:
        // userByte holds the act last set up. FKFieldActSetup writes it again, so one act change
        // leads to one rebuild, and the update waits for the next call.
        if (CurrentAct() == w->userByte) {
            FKFieldActUpdate(task);
            FKFieldActSound(task);
        } else {
            FKFieldFreeActTasks();
            FKFieldActSetup(task);
        }
        break;
    case kMasterActChanged:
        FKFieldFreeActTasks();
        FKFieldActSetup(task);
        w->mode = kMasterActSetup;
        break;
    default:
        w->mode = kMasterStart;
        break;
    }
}

void FKFieldMasterDestructor(Task*) {
    FKFieldFreeActTasks();
    SuspendFog();
}

void FKFieldFreeActTasks() {
    for (Task*& slot : g_field.actTasks) {
        if (slot == nullptr) continue;
        Task* t = slot;
        // The slot is emptied before the task is freed, so code that runs during FreeTask cannot
        // find the dying task through FKFieldActTask.
        slot = nullptr;
        FreeTask(t);
    }
}

// Returns null for a number outside 0-3 as well as for an empty slot.
Task* FKFieldActTask(int32_t n) {
    return n >= 0 && n < kActTaskSlots ? g_field.actTasks[n] : nullptr;
}

void FKFieldApplyClipEntries() {
    const ClipEntry* e = CurrentClip();
    // An act without an entry keeps the fog and view settings that were in force before.
    if (e == nullptr) return;
    LevelFog = e->fog;
    StageViewSettings.skyClipNear = kNear;
    StageViewSettings.skyClipFar = e->backdropFar;
    StageViewSettings.clipNear = kNear;
    StageViewSettings.clipFar = e->viewFar[ClipSetting()];
    StageViewSettings.skyScale = {e->backdropScale, e->backdropScale, e->backdropScale};
}

// Uses the stored view settings rather than the act table, so a change made to them after the
// act's set-up takes effect here. The same holds for FKFieldViewClip.
void FKFieldBackdropClip() {
    SetNearFarClip(StageViewSettings.skyClipNear, StageViewSettings.skyClipFar);
}

void FKFieldViewClip() {
    SetNearFarClip(StageViewSettings.clipNear, StageViewSettings.clipFar);
}

float FKFieldBackdropScale() {
    const ClipEntry* e = CurrentClip();
    // Read from the act table and not from StageViewSettings; an act without an entry gets 1,
    // which leaves sizes as they are.
    return e != nullptr ? e->backdropScale : 1.0f;
}

// Expects the slots to be empty. Acts 0 to 2 force the transformed-deck flag to their own value,
// so act 0 always starts with it clear and acts 1 and 2 with it set, whatever the sequence left
// behind.
void FKFieldActSetup(Task* master) {
    const int32_t act = CurrentAct();
    // Recording the act here is what stops the running mode from seeing a change again on its next
    // call.
    master->work->userByte = static_cast<uint8_t>(act);
    FKFieldApplyClipEntries();
    ForcePlayerAction(0, kSettleAction);
    SetPlayerVelocity(0, 0.0f, 0.0f, 0.0f);
    StartMusic(act);
    switch (act) {
    case 0:
        FKSetFlagByte(kFKFlagMonorailCalled, 0);
        FKSetTransformedDeck(0);
        DeckSetup(act);
        break;
    case 1:
        FKSetFlagByte(kFKFlagMonorailCalled, 0);
        FKSetTransformedDeck(1);
        DeckSetup(act);
        break;
    case 2:
        FKSetTransformedDeck(1);
        DeckSetup(act);
        break;
    case kFKBridgeAct:
        // Clearing both the remembered state and the switch means that a switch left on from an
        // earlier visit is not taken for a press.
        g_field.switchEdge = 0;
        SetSwitchState(kBridgeSwitch, 0);
        break;
    case kRoomsAct:
        SetActTask(0, CreateTask(kTaskFlagTaskWork, kActTaskLevel, FKExitTriggerExec));
        break;
    case kFKSequenceAct:
        SetActTask(0, CreateTask(kTaskFlagTaskWork, kActTaskLevel, FKSequenceExec));
        // subMode 0 means that the hand-over is still to come; it must be reset here, or a second
        // sequence in the same level would never end.
        master->work->subMode = 0;
        g_field.sequenceTimer = kFKSequenceFrames;
        break;
    default:
        break;
    }
}

void FKFieldActUpdate(Task* master) {
    const int32_t act = CurrentAct();
    if (act == kFKBridgeAct) {
        const uint8_t now = GetSwitchState(kBridgeSwitch) != 0 ? 1 : 0;
        // A switch that stays on acts once. While flying, the press starts the sequence act, which
        // flips the deck flag at its end; when down, the flag is flipped at once and no sequence
        // plays.
        if (g_field.switchEdge == 0 && now != 0) {
            if (g_field.down == 0)
                GoToLevelAct(kFKLevel, kFKSequenceAct);
            else
                FKSetTransformedDeck(FKGetStoryFlag(FKStoryFlag::kTransformedDeck) == 0 ? 1 : 0);
        }
        // Stored after the test, so that the next call compares against this call's state.
        g_field.switchEdge = now;
        return;
    }
    // Once subMode is 1 the hand-over has been asked for, and further calls before the act changes
    // must not ask again.
    if (act != kFKSequenceAct || master->work->subMode != 0) return;
    // The request is made on the call that brings the timer to 0: a count of 3 returns twice and
    // goes on at the third call.
    if (--g_field.sequenceTimer > 0) return;
    // Also sets entrance 0 when the sequence was started from the bridge, so it has to run before
    // the level change is requested.
    const int32_t next = ActAfterSequence(GetPreviousLevelAct() & 0xFF);
    master->work->subMode = 1;
    GoToLevelAct(kFKLevel, next);
    // The sequence task read the flag on its first run only, so flipping it here cannot turn the
    // animation round. After a start from the bridge this is the change that lasts, as the
    // bridge's set-up does not write the flag.
    FKSetTransformedDeck(FKGetStoryFlag(FKStoryFlag::kTransformedDeck) == 0 ? 1 : 0);
}

// Returns -1 for an act without an ambient sound. The down state matters for acts 0 to 2 only.
int32_t FKFieldAmbientSound(int32_t act, int32_t down) {
    if (act >= 0 && act <= 2) return down != 0 ? kSoundDown : kSoundFlying;
    if (act == kFKBridgeAct || act == kRoomsAct) return kSoundRooms;
    if (act == kFKSequenceAct) return kSoundSequence;
    return -1;
}

void FKFieldActSound(Task* master) {
    const int32_t sound = FKFieldAmbientSound(CurrentAct(), g_field.down);
    if (sound >= 0) PlaySETimed(sound, master->work, kAmbientPriority, 0, kAmbientFrames);
}

// Moves the deck and camera frames on by half a frame per run, then draws the fortress at the new
// frame. The frames advance even when drawing is skipped, so timing and sounds do not depend on
// it.
void FKSequenceExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kSequenceFirstRun) {
        // A set flag means the deck is already transformed, so the animation runs from its last
        // frame back to 0.
        const bool transformed = FKGetStoryFlag(FKStoryFlag::kTransformedDeck) != 0;
        w->mode = transformed ? kSequenceBackwards : kSequenceForwards;
        g_field.sequenceFrame = transformed ? kDeckLastFrame : 0.0f;
        g_field.cameraFrame = 0.0f;
        w->userByte = 0;
    }
    if (w->mode == kSequenceForwards) {
        // Sounds are checked before the step, so the row for frame 0 is tested while the frame is
        // still 0.
        PlaySequenceSounds(task, kForwardSounds, true);
        g_field.sequenceFrame += kFrameStep;
        if (g_field.sequenceFrame > kDeckForwardEnd) g_field.sequenceFrame = kDeckForwardEnd;
    } else {
        PlaySequenceSounds(task, kBackwardSounds, false);
        g_field.sequenceFrame -= kFrameStep;
        if (g_field.sequenceFrame < 0.0f) g_field.sequenceFrame = 0.0f;
    }
    // The camera runs forwards in both directions of the deck.
    g_field.cameraFrame += kFrameStep;
    if (g_field.cameraFrame > kCameraEnd) g_field.cameraFrame = kCameraEnd;

    // The fortress is drawn without fog and with the far backdrop clip; both are put back below,
    // so later drawing gets the act's normal view.
    SuspendFog();
    FKFieldBackdropClip();
    if (ACTION* camera = FKCameraAction(kSequenceCamera)) CameraHoldForObject(camera, g_field.cameraFrame);
    ACTION* fortress = FKAction(kFortressAction);
    if (fortress != nullptr && !DrawsSkipped()) {
        SetTexList(FKTexList(kFortressTexList));
        // The turn must stay inside this push and pop, or it would carry over to whatever is drawn
        // next.
        hxPushCurrentMatrix();
        hxRotateY(nullptr, kTransformAngle);
        DrawAction(fortress, g_field.sequenceFrame);
        hxPopMatrix1();
    }
    RestoreFog();
    FKFieldViewClip();
}

float FKSequenceDeckFrame() {
    return g_field.sequenceFrame;
}

float FKSequenceCameraFrame() {
    return g_field.cameraFrame;
}

int32_t FKSequenceTimer() {
    return g_field.sequenceTimer;
}

// Watches the landing until the player enters it, then sends him to the bridge act once. Moving
// the mode on keeps later runs from repeating the request while the act is still current.
void FKExitTriggerExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode != kTaskSetUp) return;
    if (IsPlayerInCylinder(&kLanding, kLandingRadius, kLandingHalfHeight) == 0) return;
    SetEntrance(kExitEntrance);
    StoryGoToLevelAct(kFKLevel, kFKBridgeAct);
    w->mode = kTaskRunning;
}

namespace {

// Keeps the low 16 bits and reads them as signed, so 0xC000 becomes -16384 and 0x8000 becomes
// -32768.
constexpr int32_t Angle(uint32_t a) {
    return static_cast<int16_t>(static_cast<uint16_t>(a));
}
// The position in each of these lists is the entrance number, so a record inserted in the middle
// would renumber the ones after it.
constexpr FKEntrance kOutside0[] = {
    {0.0f, 700.0f, -1000.0f, Angle(0x8000)}, {0.0f, 733.0f, 1049.0f, 0},
    {0.0f, 740.0f, 456.0f, Angle(0x8000)},   {0.0f, 733.0f, 910.0f, 0},
    {-251.0f, 733.0f, 1300.0f, 0},           {356.0f, 570.0f, -440.0f, Angle(0xC000)},
    {-306.0f, 570.0f, -722.0f, 0},           {306.0f, 570.0f, -722.0f, 0}};
constexpr FKEntrance kOutside1[] = {
    {-270.0f, 570.0f, -400.0f, 0}, {0.0f, 748.0f, 402.0f, 0}, {356.0f, 569.0f, -422.0f, Angle(0xC000)}};
constexpr FKEntrance kOutside2[] = {
    {0.0f, 1525.0f, 3415.0f, Angle(0xC000)},   {0.0f, 1525.0f, 3535.0f, 0},
    {118.0f, 1519.0f, 2897.0f, Angle(0x4000)}, {-53.0f, 1640.0f, 3010.0f, Angle(0x8000)},
    {30.0f, 1711.0f, 2935.0f, Angle(0x8000)},  {-90.0f, 1525.0f, 3116.0f, 0}};
constexpr FKEntrance kOutside3[] = {{12.0f, 98.0f, -20.0f, Angle(0x8000)},
                                    {-67.0f, 98.0f, 0.0f, Angle(0x8000)}};
constexpr FKEntrance kOutside4[] = {{-39.0f, 0.0f, -50.0f, 0}, {181.0f, 0.0f, 111.0f, Angle(0x4000)}};
constexpr FKEntrance kOutside5[] = {
    {25.0f, 10.0f, 25.0f, 0}, {-18.0f, -66.0f, -12.0f, 0}, {302.0f, 10.0f, 4.0f, Angle(0x8000)}};
constexpr FKEntrance kOutside6[] = {{0.0f, 0.0f, 0.0f, 0}};

constexpr FKEntrance kInside0[] = {{-88.0f, 108.0f, 0.0f, 0}};
constexpr FKEntrance kInside1[] = {{0.0f, 0.0f, 0.0f, Angle(0xC000)},
                                   {0.0f, 0.0f, 221.0f, Angle(0xC000)},
                                   {73.0f, 108.0f, 0.0f, 0},
                                   {-47.0f, 0.0f, 172.0f, Angle(0xE000)},
                                   {-147.0f, 80.0f, -280.0f, 0},
                                   {160.0f, 80.0f, 0.0f, Angle(0x8000)},
                                   {0.0f, 60.0f, -525.0f, Angle(0x4000)},
                                   {-187.0f, 120.0f, -160.0f, 0},
                                   {-37.0f, 38.0f, -312.0f, Angle(0x4000)},
                                   {0.0f, 0.0f, 0.0f, 0}};
constexpr FKEntrance kInside2[] = {{-65.0f, 0.0f, 0.0f, 0}, {65.0f, 0.0f, 0.0f, Angle(0x8000)}};
constexpr FKEntrance kInside3[] = {{116.0f, 0.0f, 60.0f, Angle(0x8000)}, {-100.0f, 0.0f, -10.0f, 0}};
constexpr FKEntrance kInside4[] = {{75.0f, 56.0f, 0.0f, Angle(0x8000)}};
constexpr FKEntrance kInside5[] = {{0.0f, 0.0f, 45.0f, Angle(0xC000)}, {0.0f, 5.0f, 22.0f, Angle(0x4000)}};

struct EntranceList {
    const FKEntrance* records;
    int32_t count;
};
// Takes the count from the array's own type, so a record added to a list is counted without
// further change.
template <size_t N> constexpr EntranceList List(const FKEntrance (&a)[N]) {
    return {a, static_cast<int32_t>(N)};
}
// Indexed by act, as is kInside; the order of the lists must follow the act numbers.
constexpr EntranceList kOutside[] = {List(kOutside0), List(kOutside1), List(kOutside2), List(kOutside3),
                                     List(kOutside4), List(kOutside5), List(kOutside6)};
constexpr EntranceList kInside[] = {List(kInside0), List(kInside1), List(kInside2),
                                    List(kInside3), List(kInside4), List(kInside5)};

} // namespace

// Any level other than kFKLevel is looked up in the inside lists. The count is always written, so
// the pointer must be valid; the records are static and must not be freed.
const FKEntrance* FKFieldEntranceTable(int32_t level, int32_t act, int32_t* count) {
    const EntranceList* lists = level == kFKLevel ? kOutside : kInside;
    const int32_t acts = level == kFKLevel ? static_cast<int32_t>(std::size(kOutside))
                                           : static_cast<int32_t>(std::size(kInside));
    if (act < 0 || act >= acts) {
        *count = 0;
        return nullptr;
    }
    *count = lists[act].count;
    return lists[act].records;
}

// Places the work at the entrance for the current level and act. An unknown act falls back to act
// 0, entrance 0, and an unknown entrance to entrance 0 of the same act: outside act 4 has two
// records, so entrance 3 gives (-39, 0, -50).
void FKFieldEntranceStart(TaskWork* work) {
    const int32_t level = GetGameState().level;
    int32_t act = CurrentAct();
    int32_t entrance = GetEntrance(0) & 0xFF;
    int32_t count = 0;
    const FKEntrance* list = FKFieldEntranceTable(level, act, &count);
    if (list == nullptr) {
        DebugPrintf("FKFieldEntranceStart: level %d act %d has no entrances; act 0 entrance 0\n",
                    static_cast<int>(level), static_cast<int>(act));
        act = 0;
        entrance = 0;
        // Cannot return null, as both the outside and inside lists have an act 0 with at least one
        // record.
        list = FKFieldEntranceTable(level, act, &count);
    }
    if (entrance >= count) {
        DebugPrintf("FKFieldEntranceStart: level %d act %d has no entrance %d; entrance 0\n",
                    static_cast<int>(level), static_cast<int>(act), static_cast<int>(entrance));
        entrance = 0;
    }
    const FKEntrance& e = list[entrance];
    work->position = {e.x, e.y, e.z};
    work->angle = {0, e.angleY, 0};
}
