// The player record, the per-player tables and the player's create, free and end-of-frame steps.
#include "player/playerwork.h"

#include "gameheap.h"
#include "gamestate.h"
#include "player/animctrl.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/supporttasks.h"
#include "task.h"

#include <cstring>

// clang-format off
const PhysicsParams PhysicsParamsTable[kPlayerCharacterCount] = {
    // Torvo
    {60, 2.0f, 16.0f, 16.0f, 3.0f, 0.6f, 1.66f, 3.0f, 0.23f, 0.46f, 1.39f, 2.3f, 3.7f, 5.09f, 0.076f, 0.05f,
     0.031f, -0.06f, -0.18f, -0.17f, -0.028f, -0.008f, -0.01f, -0.4f, -0.1f, -0.6f, -0.2825f, 0.3f, 4.0f,
     10.0f, 0.08f, 7.0f, 5.4f},
    // Grauvik
    {60, 3.0f, 16.0f, 16.0f, 3.0f, 1.0f, 1.66f, 3.0f, 0.23f, 0.46f, 1.39f, 2.3f, 3.7f, 5.09f, 0.076f, 0.06f,
     0.031f, -0.06f, -0.18f, -0.17f, -0.028f, -0.008f, -0.01f, -0.4f, -0.1f, -0.6f, -0.3375f, 0.3f, 8.5f,
     18.0f, 0.08f, 7.0f, 5.3f},
    // Kipo
    {60, 1.5f, 16.0f, 16.0f, 2.0f, 0.6f, 1.66f, 3.0f, 0.23f, 0.49f, 1.39f, 2.8f, 3.7f, 5.09f, 0.076f, 0.06f,
     0.031f, -0.06f, -0.18f, -0.17f, -0.028f, -0.008f, -0.01f, -0.4f, -0.1f, -0.6f, -0.3375f, 0.3f, 3.5f,
     9.0f, 0.08f, 6.0f, 4.5f},
    // Brudo
    {60, 2.0f, 16.0f, 16.0f, 2.5f, 0.6f, 1.66f, 3.0f, 0.23f, 0.46f, 1.39f, 3.1f, 3.7f, 5.09f, 0.076f, 0.05f,
     0.031f, -0.06f, -0.18f, -0.17f, -0.028f, -0.008f, -0.01f, -0.4f, -0.1f, -0.6f, -0.3375f, 0.3f, 4.0f,
     11.4f, 0.08f, 9.0f, 5.7f},
    // Oanu
    {60, 2.0f, 16.0f, 16.0f, 3.0f, 1.0f, 1.66f, 3.0f, 0.23f, 0.46f, 1.39f, 2.3f, 3.7f, 5.09f, 0.076f, 0.06f,
     0.031f, -0.06f, -0.18f, -0.17f, -0.028f, -0.008f, -0.01f, -0.4f, -0.1f, -0.6f, -0.3375f, 0.3f, 4.0f,
     10.0f, 0.08f, 7.0f, 5.0f},
    // Lirra
    {60, 1.5f, 16.0f, 16.0f, 0.05f, 0.5f, 1.3f, 3.0f, 0.23f, 0.46f, 1.39f, 2.3f, 3.7f, 5.09f, 0.013f, 0.045f,
     0.031f, -0.06f, -0.18f, -0.17f, -0.028f, -0.008f, -0.01f, -0.4f, -0.1f, -0.6f, -0.3375f, 0.3f, 3.5f,
     10.0f, 0.04f, 7.0f, 5.0f},
    // Q408
    {60, 2.0f, 16.0f, 16.0f, 2.5f, 0.6f, 2.0f, 3.0f, 0.23f, 1.0f, 2.0f, 2.5f, 3.7f, 5.09f, 0.09f, 0.06f,
     0.031f, -0.06f, -0.25f, -0.17f, -0.028f, -0.008f, -0.01f, -0.4f, -0.1f, -0.6f, -0.9f, 0.3f, 4.0f,
     21.0f, 0.1f, 20.0f, 14.0f},
    // Dunmo
    {60, 2.0f, 5.0f, 8.0f, 1.0f, 0.2f, 2.0f, 3.0f, 0.23f, 0.32f, 1.39f, 2.3f, 3.7f, 5.09f, 0.1f, 0.08f,
     0.031f, -0.08f, -0.18f, -0.17f, -0.028f, -0.04f, -0.01f, -0.4f, -0.1f, -0.6f, -0.2f, 0.3f, 9.5f,
     17.0f, 0.135f, 15.0f, 8.0f},
};
// clang-format on

Task* PlayerTasks[8] = {};
MotionWork* PlayerMotionWorks[8] = {};
PlayerWork* PlayerWorks[8] = {};
// Names the newest row of a player's history. It is a byte, so it steps from 255 to 0 by itself,
// and it is used as a row number without a mask, so kPlayerHistoryLength must cover 256 rows.
uint8_t PlayerHistoryIndex[8] = {};
// The frame comes first and the player second in both rings, so one player's path is a column, not
// a contiguous run.
VECTOR PlayerPosHistory[kPlayerHistoryLength][8] = {};
ANGLE3 PlayerAngHistory[kPlayerHistoryLength][8] = {};
TaskFunc SavedPlayerExec[8] = {};
TaskFunc SavedPlayerDisplay[8] = {};
int32_t PlayerActionPrompt[8] = {};
uint8_t CharCarryType[8] = {};
int32_t PlayerPushedOutFlag = 0;

namespace {

// The story flag that sets each upgrade bit, per character id (0: no flag).
struct UpgradeFlag {
    uint16_t bit;
    int16_t flag;
};
struct UpgradeRow {
    UpgradeFlag flags[3];
};
// Indexed by character id, so the rows must stay in the order of PhysicsParamsTable. Entries left
// out are zero-filled, and their zero bit marks them as unused.
constexpr UpgradeRow kUpgradeRows[kPlayerCharacterCount] = {
    {{{0x0001, 142}, {0x0002, 141}, {0x0004, 159}}}, // Torvo
    {},                                              // Grauvik
    {{{0x0008, 205}, {0x0010, 219}}},                // Kipo
    {{{0x0020, 282}, {0x0040, 281}}},                // Brudo
    {},                                              // Oanu
    {{{0x0080, 350}, {0x0100, 338}}},                // Lirra
    {{{0x0200, 394}, {0x0400, 393}}},                // Q408
    {{{0x0800, 465}, {0x1000, 464}}},                // Dunmo
};

// Collects the bits of one character's row; the caller must have checked the id. For character 0
// with flags 142 and 159 set and 141 clear, the result is 0x0001 | 0x0004 = 0x0005.
uint16_t UpgradesFromStoryFlags(int32_t character) {
    uint16_t bits = 0;
    for (const UpgradeFlag& f : kUpgradeRows[character].flags) {
        // The bit is tested first, so a zero-filled entry never asks for event flag 0.
        if (f.bit != 0 && GetEventFlag(f.flag)) bits |= f.bit;
    }
    return bits;
}

// PlayerNumberOf can yield up to 255 while the tables hold eight slots, so a number has to pass
// here before it is used as an index.
bool ValidSlot(int32_t n) {
    return n >= 0 && n < kPlayerSlotCount;
}

constexpr int32_t kDrownTaskLevel = 0;
constexpr int32_t SupportTaskLevel = 2;
// A player's drop shadow is a fifth of its collision radius across (Torvo 0.8, Dunmo 1.9).
constexpr float kShadowSizePerRadius = 0.2f;

} // namespace

// The value word packs two bytes: the player number in the low one and the character id above it.
// 0x0602 is player 2 as character 6.
int32_t PlayerNumberOf(const TaskWork* work) {
    return static_cast<int32_t>(work->value & 0xFF);
}

int32_t CharacterIdOf(const TaskWork* work) {
    return static_cast<int32_t>((work->value >> 8) & 0xFF);
}

// Only forgets the pointers: nothing is freed and the history rings stay as they are. PlayerFree
// is the routine that releases a live player.
void ClearPlayerTables() {
    for (int i = 0; i < kPlayerSlotCount; ++i) {
        PlayerTasks[i] = nullptr;
        PlayerTaskWorks[i] = nullptr;
        PlayerMotionWorks[i] = nullptr;
        PlayerWorks[i] = nullptr;
    }
}

void InitJumpTargets(PlayerWork* player) {
    // The allocation may fail and leave null here; PlayerInit tests the pointer afterwards.
    player->jumpTargets = static_cast<JumpTarget*>(GameCalloc(kJumpTargetCapacity, sizeof(JumpTarget)));
    player->jumpTargetCount = 0;
}

void FreeJumpTargets(PlayerWork* player) {
    // With the pointer cleared below, a second call does nothing, which lets the failure path and
    // PlayerFree both call this without knowing what was allocated.
    if (player->jumpTargets == nullptr) return;
    GameFree(player->jumpTargets);
    player->jumpTargets = nullptr;
}

void ClearJumpTargets(PlayerWork* player) {
    player->jumpTargetCount = 0;
}

// Gathers every resource first and enters the player in the tables only when all are there, so a
// failure never leaves a half-built player visible to other code.
void PlayerInit(int32_t n, Task* task) {
    if (!ValidSlot(n) || task == nullptr) return;
    TaskWork* work = task->work;
    MotionWork* motion = task->motionWork;
    if (work == nullptr || motion == nullptr) return;
    const int32_t character = CharacterIdOf(work);
    // The id comes from a masked byte and cannot be negative, so the upper bound is enough.
    if (character >= kPlayerCharacterCount) return;

    auto* player = static_cast<PlayerWork*>(GameCalloc(1, sizeof(PlayerWork)));
    if (player == nullptr) return;
    // Each player gets its own copy of the row, so changing a player's params leaves the constant
    // table alone.
    player->params = PhysicsParamsTable[character];
    auto* ground = static_cast<LandSphereQuery*>(GameCalloc(1, sizeof(LandSphereQuery)));
    InitJumpTargets(player);
    Task* support = nullptr;
    // Remembered before the allocation call, so that a failure gives back only an extension that
    // this call added, not one the task already had.
    const bool hadExtension = work->extension != nullptr;
    const bool extension = AllocCharExtWork(work) != 0;
    if (ground != nullptr && player->jumpTargets != nullptr && extension)
        support = CreateTask(kTaskFlagTaskWork, SupportTaskLevel, BubbleEmitterInit);
    // The support task is created last and only if everything else succeeded, so this one test
    // covers every failure and no task has to be undone.
    if (support == nullptr) {
        // Something could not be had: give everything back and leave the slot empty.
        FreeJumpTargets(player);
        GameFree(ground);
        GameFree(player);
        if (extension && !hadExtension) CharExtFree(work);
        return;
    }

    motion->playerWork = player;
    player->groundInfo = ground;
    PlayerTasks[n] = task;
    PlayerTaskWorks[n] = work;
    PlayerMotionWorks[n] = motion;
    PlayerWorks[n] = player;

    player->anim.mode = kAnimModeNotStarted;
    player->anim.joinState = 0;
    // Both speed references point into the record itself. The record must therefore not be moved
    // or copied while its controller is in use, and the controller must not outlive it.
    player->anim.speedRefA = &player->localSpeed.x;
    player->anim.speedRefB = &player->chargeSpeed;
    player->ground.shadowSize = player->params.radius * kShadowSizePerRadius;
    player->upgrades = UpgradesFromStoryFlags(character);
    player->localSpeed = {0.0f, 0.0f, 0.0f};
    motion->weight = 1.0f;
    if (work->id == 0) work->id = 1;
    work->scale = {1.0f, 1.0f, 1.0f};
    // The support task is told its player by number, stored as a float in scale.z, rather than by
    // pointer.
    support->work->scale.z = static_cast<float>(n);

    // A fresh history: readers looking back never see the previous stage.
    FillPlayerHistory(n, &work->position, &work->angle);
}

// Takes local copies and empties the slot before the teardown, so a lookup made meanwhile finds no
// player. The steps after that still use the record, so its memory goes last.
void PlayerFree(int32_t n) {
    if (!ValidSlot(n)) return;
    TaskWork* work = PlayerTaskWorks[n];
    MotionWork* motion = PlayerMotionWorks[n];
    PlayerWork* player = PlayerWorks[n];
    PlayerTasks[n] = nullptr;
    PlayerTaskWorks[n] = nullptr;
    PlayerMotionWorks[n] = nullptr;
    PlayerWorks[n] = nullptr;
    if (player == nullptr) return;

    GameFree(player->groundInfo);
    player->groundInfo = nullptr;
    // The controller gets one last update in its ended mode, and only if an earlier update left a
    // link action behind.
    player->anim.mode = kAnimModeEnded;
    if (player->anim.link != nullptr) PlayerMotionUpdate(&player->anim);
    // The restore step runs through the same node-matrix routine as normal frames, selected by
    // joinState, so it has to happen while the record and its join list still exist.
    player->anim.joinState = kJoinStateRestore;
    if (player->anim.joinList != nullptr) PlayerCalcNodeMatrices(work, motion, player);
    FreeJumpTargets(player);
    // This is the pointer PlayerInit stored, the same block as player, so nothing may touch player
    // after it. Clearing it keeps the motion work from pointing at freed memory.
    if (motion != nullptr && motion->playerWork != nullptr) {
        GameFree(motion->playerWork);
        motion->playerWork = nullptr;
    }
}

void RecordPlayerHistory(int32_t n) {
    if (!ValidSlot(n) || PlayerTaskWorks[n] == nullptr) return;
    // Advancing before writing keeps the index on the newest entry, which is what makes zero
    // frames back mean the latest record.
    const uint8_t i = ++PlayerHistoryIndex[n];
    PlayerPosHistory[i][n] = PlayerTaskWorks[n]->position;
    PlayerAngHistory[i][n] = PlayerTaskWorks[n]->angle;
}

// Writes every row and leaves the index alone: with all rows equal, it does not matter where the
// ring stands.
void FillPlayerHistory(int32_t player, const VECTOR* position, const ANGLE3* angle) {
    if (!ValidSlot(player)) return;
    for (int i = 0; i < kPlayerHistoryLength; ++i) {
        PlayerPosHistory[i][player] = *position;
        PlayerAngHistory[i][player] = *angle;
    }
}

PlayerWork* GetPlayerWork(int32_t player) {
    return ValidSlot(player) ? PlayerWorks[player] : nullptr;
}

int32_t GetPlayerHistory(int32_t player, int32_t framesBack, VECTOR* position, ANGLE3* angles) {
    if (!ValidSlot(player) || PlayerTaskWorks[player] == nullptr) return 0;
    // The cast to a byte wraps the subtraction round the ring: with the index at 3, five frames
    // back gives -2, which becomes row 254. Looking back 256 frames lands on the newest row again.
    const uint8_t i = static_cast<uint8_t>(PlayerHistoryIndex[player] - framesBack);
    if (position != nullptr) *position = PlayerPosHistory[i][player];
    if (angles != nullptr) *angles = PlayerAngHistory[i][player];
    return 1;
}

// Rewrites an existing entry with the same addressing as GetPlayerHistory; the index does not
// move. Either pointer may be null to keep that half.
int32_t SetPlayerHistory(int32_t player, int32_t framesBack, const VECTOR* position, const ANGLE3* angles) {
    if (!ValidSlot(player) || PlayerTaskWorks[player] == nullptr) return 0;
    const uint8_t i = static_cast<uint8_t>(PlayerHistoryIndex[player] - framesBack);
    if (position != nullptr) PlayerPosHistory[i][player] = *position;
    if (angles != nullptr) PlayerAngHistory[i][player] = *angles;
    return 1;
}

void PlayerFrameBegin(TaskWork* work, MotionWork* motion, PlayerWork* player) {
    work->flags &= static_cast<uint16_t>(
        ~(kTaskWorkContact1 | kTaskWorkContact2 | kTaskWorkContact3 | kTaskWorkRequestPending));
    motion->push = {0.0f, 0.0f, 0.0f};
    player->frameVector = {0.0f, 0.0f, 0.0f};
    player->accel = {0.0f, 0.0f, 0.0f};
    motion->words[kMotionWordExcess].f = 0.0f;
    if (player->noInputTimer > 0)
        --player->noInputTimer;
    else
        player->noInputTimer = 0;
    const int32_t n = PlayerNumberOf(work);
    RecordPlayerHistory(n);
    ClearJumpTargets(player);

    bool under = false;
    if (player->ground.prevAboveFlags & WaterAny) {
        // The head is eyeHeight along the player's own up axis, turned into world space so that a
        // tilted player is judged correctly. Upright at y 10 with eyeHeight 7, the head is at 17
        // and counts as under when the surface is at 17 or higher.
        VECTOR head{0.0f, player->params.eyeHeight, 0.0f};
        LocalToWorldVector(work, &head);
        under = head.y + work->position.y <= player->ground.aboveHeight;
    }
    if (under) {
        // The count stops at INT16_MAX instead of wrapping, so it equals kDrownStartFrames on just
        // one frame of an unbroken stay and starts one countdown. One frame with the head out
        // resets it.
        if (player->underwaterFrames < INT16_MAX) ++player->underwaterFrames;
        if (player->underwaterFrames == kDrownStartFrames) {
            Task* drown = CreateTask(kTaskFlagWork4, kDrownTaskLevel, DrownCountdownExec);
            if (drown != nullptr) drown->work4->words[0].u = static_cast<uint32_t>(n & 0xFF);
        }
    } else {
        player->underwaterFrames = 0;
    }
    // A single flag serves all slots, so each player's call clears it for everyone.
    PlayerPushedOutFlag = 0;
}

// The task needs both work records and a player number already in its value word.
PlayerWork* PlayerInitAs(Task* task, int32_t character) {
    TaskWork* work = task->work;
    const int32_t n = PlayerNumberOf(work);
    // Only bits 8 to 15 change: 0x0002 with character 6 becomes 0x0602. This must precede
    // PlayerInit, which reads the id back from here; an id above 255 would spill into the higher
    // bits.
    work->value = (work->value & ~0xFF00u) | static_cast<uint32_t>(character) << 8;
    PlayerInit(n, task);
    return task->motionWork->playerWork;
}
