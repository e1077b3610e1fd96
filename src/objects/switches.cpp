/*
 * Runs the stage's pressable switches and keeps one state byte per switch number in a shared
 * table. ObjectSwitch is the task's routine: its first call sets up collision, land node and
 * counters, and later calls draw the switch, let its kind act on the last press test, then test
 * again. State is reached by number through SetSwitchState and GetSwitchState, so switches with
 * the same number share it and other code can read or change it. The destructor gives the land
 * node back.
 */
#include "objects/switches.h"

#include "Advertise/mission.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "collision/landtable.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "modedispatch.h"
#include "objects/effects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"

namespace {

// Sub-mode of a switch: its lamp.
enum SwitchLampMode : uint8_t { kSwitchLampDark = 0, kSwitchLampLit = 1 };

// Bit 0 of an entry is the on state; bit 1 says that the entry was written since the bit was last
// cleared.
uint8_t g_switchTable[kSwitchCount];

constexpr uint8_t kSwitchOn = 0x1;
constexpr uint8_t kSwitchChangedBit = 0x2;
constexpr int32_t kLastSwitch = kSwitchCount - 1;
constexpr int32_t kMissionSwitchBase = 32;

constexpr uint8_t kPressFrames = 18;
constexpr int32_t kTimerDefault = 5;
// Both limits are exclusive, so 5.0 itself gives the default, also 5. The upper limit keeps the
// timer within the 16-bit userWord.
constexpr float kTimerMin = 5.0f, kTimerMax = 30000.0f;
constexpr int32_t kBlinkSlowFrames = 40;
constexpr float kBlinkLitRate = 0.06f, kBlinkDarkRate = 0.04f;
constexpr int32_t kSwitchSound = 13;
constexpr float kPressRadiusSq = 49.0f;
constexpr float kNearRadius = 70.0f;
constexpr float kDrawRadius = 410.0f;
constexpr float kViewRadius = 12.0f;
constexpr float kLandDrop = 2.0f;
constexpr float kCollisionRadius = 50.0f;
// The land attributes of the switch's node. Bit 0 is this code base's solid bit, which its land queries
// need to stand on the node.
constexpr uint32_t kSwitchLandFlags = 0x60004000u | kLandSolid;
constexpr uint32_t kButtonControlFlags = 300;
constexpr float kButtonDownOn = -1.2f, kButtonDownOff = -0.3f;
constexpr int32_t kHammerCharacter = kCharacterLirra;
constexpr uint32_t kSwitchCollisionKind = 2;
constexpr int32_t kLitLighting = 2, kPlainLighting = 0;

enum : uint8_t { kSwitchFirstFrame = 0, SwitchRunning = 1 };

// The switch's words: mode in mode, the lamp in subMode, the press counter in id, the previous press in
// userByte, the timer in userWord, the land node in user0, the blink countdown in user1, and kind and
// number in value. Its third work record is the ride record of moving land (a callback and the frame's
// turn and move for each of two players), which the reset clears and the switch leaves at 0.
int16_t KindOf(const Task* t) {
    // Kind is the low half of value and number the high half: kind 2 with number 35 is 0x00230002.
    // The setter narrows kind to 16 unsigned bits first, so a negative kind cannot spill into the
    // number.
    return static_cast<int16_t>(t->work->value & 0xFFFF);
}
int32_t NumberOf(const Task* t) {
    return static_cast<int32_t>(t->work->value >> 16);
}
void SetKindAndNumber(Task* t, int16_t kind, int32_t number) {
    t->work->value = static_cast<uint16_t>(kind) | static_cast<uint32_t>(number) << 16;
}

bool Valid(int32_t n) {
    return n >= 0 && n < kSwitchCount;
}

// The exec test comes first because the work words have the meanings used here only in a switch's
// task. A switch before its set-up does not count as running.
bool IsRunningSwitch(const Task* task) {
    return task != nullptr && task->exec == ObjectSwitch && task->work != nullptr && task->work3 != nullptr &&
           task->work->mode == SwitchRunning;
}

// In the mission mode a mission-placed switch has its parameter bytes; null otherwise.
const uint8_t* MissionParams(const Task* task) {
    if (ModeWord != kTopModeMission || task->setStatus == nullptr) return nullptr;
    if (IsMissionSetEntry(task->setStatus) == 0) return nullptr;
    return GetMissionEntryParams(task->setStatus);
}

void ClearChanged(int32_t n) {
    if (Valid(n)) g_switchTable[n] &= static_cast<uint8_t>(~kSwitchChangedBit);
}

int32_t SwitchLoadTimer(const Task* task) {
    const float z = task->work->scale.z;
    return z > kTimerMin && z < kTimerMax ? static_cast<int32_t>(z) : kTimerDefault;
}

// Frames until the lamp next flips, fewer as time runs out and more for lit than for dark. With
// 300 left, 260 * 0.06 gives 16 frames lit and 260 * 0.04 gives 11 dark; from 40 left down it is
// 1.
int32_t SwitchSetBlink(const Task* task) {
    const int32_t r = task->work->userWord - kBlinkSlowFrames;
    if (r <= 0) return 1;
    const float rate = task->work->subMode != kSwitchLampDark ? kBlinkLitRate : kBlinkDarkRate;
    return static_cast<int32_t>(static_cast<float>(r) * rate) + 1;
}

void SwitchSetLit(Task* task, int32_t lit) {
    task->work->subMode = lit != 0 ? kSwitchLampLit : kSwitchLampDark;
}

// The sound plays only when the state really changes, but the table is written every time, which
// sets the changed bit even for an equal state.
void ObjectSwitchSetState(Task* task, int32_t on) {
    const int32_t n = NumberOf(task);
    if ((on != 0) != (GetSwitchState(n) != 0)) PlaySE(kSwitchSound, nullptr, 0, 0);
    SetSwitchState(n, on);
}

// Acts only when a press begins: userByte holds the previous press, so standing on the switch
// flips it once. The lamp is taken from the table and so also follows writes by other code.
void SwitchKindToggle(Task* task, bool pressed) {
    TaskWork* w = task->work;
    const int32_t n = NumberOf(task);
    if (pressed && w->userByte == 0) ObjectSwitchSetState(task, GetSwitchState(n) == 0 ? 1 : 0);
    w->userByte = pressed ? 1 : 0;
    SwitchSetLit(task, GetSwitchState(n));
}

// Writes the state on each run, so a value that other code sets for this number lasts only until
// the next run.
void SwitchKindPush(Task* task, bool pressed) {
    ObjectSwitchSetState(task, pressed ? 1 : 0);
    SwitchSetLit(task, pressed ? 1 : 0);
}

// A press can only turn it on. If other code turns the number off, the lamp goes dark with it.
void SwitchKindOnOnly(Task* task, bool pressed) {
    if (pressed) ObjectSwitchSetState(task, 1);
    SwitchSetLit(task, GetSwitchState(NumberOf(task)));
}

void ReloadTimer(Task* task) {
    // The timer must be loaded first, since SwitchSetBlink works from it and from the lamp.
    task->work->userWord = static_cast<int16_t>(SwitchLoadTimer(task));
    task->work->user1.i = SwitchSetBlink(task);
}

void SwitchKindTimed(Task* task, bool pressed) {
    TaskWork* w = task->work;
    const int32_t n = NumberOf(task);
    // Every write sets the changed bit, the switch's own too: the timer reloads on the frame after each
    // write, so it counts down only once the press has ended.
    if (GetSwitchChanged(n) != 0) {
        ClearChanged(n);
        if (GetSwitchState(n) != 0) {
            SwitchSetLit(task, 1);
            ReloadTimer(task);
        } else {
            SwitchSetLit(task, 0);
            w->user1.i = 0;
        }
    }
    if (pressed) {
        // This sets the changed bit again, so the first frame after the press reloads the timer
        // once more and then counts: a timer of 100 goes to 99 on that frame and turns the switch
        // off 99 frames later.
        ObjectSwitchSetState(task, 1);
        SwitchSetLit(task, 1);
        ReloadTimer(task);
        return;
    }
    if (GetSwitchState(n) == 0) {
        SwitchSetLit(task, 0);
        return;
    }
    if (w->user1.i > 0) {
        --w->user1.i;
    } else {
        // The lamp is flipped before the new countdown is worked out, because lit and dark phases
        // differ in length.
        SwitchSetLit(task, w->subMode == kSwitchLampDark ? 1 : 0);
        w->user1.i = SwitchSetBlink(task);
    }
    if (w->userWord == 0) return; // came back on with no time left: stays on
    if (--w->userWord == 0) {
        ObjectSwitchSetState(task, 0);
        SwitchSetLit(task, 0);
    }
}

// Player 1 stands on the switch within 7 of its axis (the nearest player's position in the switch's own
// frame).
bool StoodOn(Task* task) {
    // Needs the land node from ObjectSwitchReset. The nearest player's position is taken into the
    // switch's own frame, so a tilted switch works too, and height is ignored: an offset of x 4, z
    // 5 gives 41 and presses, x 5, z 5 gives 50 and does not.
    const TaskWork* w = task->work;
    if (IsPlayerStandingOn(0, task) == 0) return false;
    const TaskWork* nearest = PlayerTaskWorks[GetNearestPlayer(&w->position)];
    if (nearest == nullptr) return false;
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslateV(&m, &w->position);
    hxRotateX(&m, w->angle.x);
    hxRotateY(&m, w->angle.y);
    hxRotateZ(&m, w->angle.z);
    if (hxInvertMatrix(&m) == 0) return false;
    VECTOR local;
    hxTransformPoint(&m, &nearest->position, &local);
    return local.x * local.x + local.z * local.z < kPressRadiusSq;
}

// Looks only at the last recorded hit. Its partner is compared with the eight player works, since
// a partner need not be a player.
bool LastTouchedByHammer(const CollisionInfo* info) {
    if (info == nullptr || info->hitCount < 1) return false;
    const TaskWork* partner = info->hits[info->hitCount - 1].partner;
    if (partner == nullptr) return false;
    for (int32_t n = 0; n < 8; ++n)
        if (PlayerTaskWorks[n] == partner) return GetPlayerCharacter(n) == kHammerCharacter;
    return false;
}

// Standing is tested first and is enough alone. Otherwise the switch must have been damaged,
// either by a hit that GetHitWorkKind1 reports, which also releases the lock-on marker, or by a
// touch of the hammer character.
bool ObjectSwitchPressTest(Task* task) {
    TaskWork* w = task->work;
    if (StoodOn(task)) return true;
    if ((w->flags & CollisionWorkDamaged) == 0) return false;
    if (GetHitWorkKind1(w) != nullptr) {
        ReleaseLockOnMarker(task);
        return true;
    }
    return LastTouchedByHammer(w->collision);
}

// The placement's scale carries settings, not a size: x is the kind, y the number and z the timer.
// A kind out of range becomes SwitchUndefined, which ObjectSwitchRun treats as a toggle. The state
// table is not written here, so the number keeps its state until the kind's routine runs.
void ObjectSwitchReset(Task* task) {
    TaskWork* w = task->work;
    int32_t kind = static_cast<int32_t>(w->scale.x);
    if (kind < SwitchToggle || kind > SwitchUndefined) kind = SwitchUndefined;
    int32_t number = static_cast<int16_t>(static_cast<int32_t>(w->scale.y));
    // A mission overrides both settings: a fifth parameter byte of 3 gives an on-only switch with
    // number 35. The range check comes after this, so mission numbers are limited too.
    if (const uint8_t* mission = MissionParams(task)) {
        kind = SwitchOnOnly;
        number = kMissionSwitchBase + mission[4];
    }
    if (number < 0 || number > kLastSwitch) number = kLastSwitch;
    SetKindAndNumber(task, static_cast<int16_t>(kind), number);
    w->id = 0;
    w->userWord = 0;
    w->userByte = 0;
    w->subMode = kSwitchLampDark;
    for (int i = 1; i < 7; ++i)
        task->work3->block[0].words[i].u = 0;
    // Without a free land node the switch cannot be stood on; hits still press it.
    OBJECT* land = AllocDynamicLand();
    w->user0.p = land;
    if (land == nullptr) return;
    land->model = GetCommonModel(CommonModel::kSwitchLand)->model;
    land->pos = {w->position.x, w->position.y - kLandDrop, w->position.z};
    land->ang = w->angle;
    // Fixed at 1, as the task's own scale holds the settings.
    land->scl = {1.0f, 1.0f, 1.0f};
    AddDynamicLand(kSwitchLandFlags, task, land);
}

void ObjectSwitchDisplay(Task* task) {
    const TaskWork* w = task->work;
    // These returns must stay before the matrix push, so that each push has its pop.
    if (IsPlayerInSphere(&w->position, kDrawRadius) == 0 || DrawsSkipped() ||
        IsSphereVisible(&w->position, kViewRadius) == 0)
        return;
    SetCommonTexList();
    SetupLighting(kLitLighting);
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    hxDrawModelDirect(GetCommonModel(CommonModel::kSwitchBase)->model);
    SetupLighting(kPlainLighting);
    const uint32_t saved = hxGetControlFlags();
    hxSetControlFlags(kButtonControlFlags);
    ResetMaterialColor();
    // The button's model and depth follow the table state, not the lamp, so a timed switch stays
    // down while its lamp blinks.
    const bool on = GetSwitchState(NumberOf(task)) != 0;
    hxTranslate(nullptr, 0.0f, on ? kButtonDownOn : kButtonDownOff, 0.0f);
    hxDrawModelDirect(
        GetCommonModel(on ? CommonModel::kSwitchButtonOn : CommonModel::kSwitchButtonOff)->model);
    hxSetControlFlags(saved);
    hxPopMatrix1();
}

// The node is taken out of the land list before it is freed, so the list never holds a freed node.
// The pointer is null when no node could be had at set-up.
void ObjectSwitchDestructor(Task* task) {
    auto* land = static_cast<OBJECT*>(task->work->user0.p);
    if (land == nullptr) return;
    RemoveDynamicLand(task, land);
    FreeDynamicLand(land);
    task->work->user0.p = nullptr;
}

void ObjectSwitchInit(Task* task) {
    static const CollisionShape kShape = {0,    ShapeSphere, 0x70, 0,    0x2400,   {0.0f, 1.0f, 0.0f},
                                          6.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
    // The enemy work makes the switch a lock-on target; without it the task is already deleted.
    if (InitEnemyWork(task) == nullptr) return;
    task->display = ObjectSwitchDisplay;
    // Set before ObjectSwitchReset takes a land node, so the node is given back however the task
    // ends.
    task->destructor = ObjectSwitchDestructor;
    if (CreateCollision(task, &kShape, 1, kSwitchCollisionKind) != 0 && task->work->collision != nullptr) {
        task->work->collision->flags &= static_cast<uint16_t>(~CollisionNearTarget);
        SetCollisionRadius(task->work->collision, kCollisionRadius);
    }
    ObjectSwitchReset(task);
    // Set last: until then GetObjectSwitchKind and the other queries answer -1.
    task->work->mode = SwitchRunning;
}

// The kind's routine acts on the press counter before the new test is made, so a press takes
// effect one frame after it is detected.
void ObjectSwitchRun(Task* task) {
    TaskWork* w = task->work;
    const bool pressed = w->id != 0; // the previous frame's press test
    switch (KindOf(task)) {
    case SwitchPush:
        SwitchKindPush(task, pressed);
        break;
    case SwitchTimed:
        SwitchKindTimed(task, pressed);
        break;
    case SwitchOnOnly:
        SwitchKindOnOnly(task, pressed);
        break;
    default:
        SwitchKindToggle(task, pressed);
        break;
    }
    // The counter is held at 18 while the test succeeds and then runs down, so the switch counts
    // as pressed for 18 frames after the last contact. Short gaps in contact therefore do not
    // start a new press.
    if (ObjectSwitchPressTest(task))
        w->id = kPressFrames;
    else if (w->id > 0)
        --w->id;
    // The land node is marked active only while a player is within 70.
    if (IsPlayerInSphere(&w->position, kNearRadius) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    if (w->collision != nullptr) RegisterCollision(w);
}

} // namespace

// The changed bit is set even when the state stays the same. A number out of range writes nothing,
// and n is returned either way.
int32_t SetSwitchState(int32_t n, int32_t on) {
    if (Valid(n)) g_switchTable[n] = static_cast<uint8_t>((on != 0 ? kSwitchOn : 0) | kSwitchChangedBit);
    return n;
}

int32_t GetSwitchState(int32_t n) {
    return Valid(n) ? g_switchTable[n] & kSwitchOn : 0;
}

// Reading does not clear the bit. Of the kinds here only the timed one clears it, so for the
// others it stays set until ResetSwitchStates.
int32_t GetSwitchChanged(int32_t n) {
    return Valid(n) ? (g_switchTable[n] & kSwitchChangedBit) >> 1 : 0;
}

void ResetSwitchStates() {
    for (uint8_t& b : g_switchTable)
        b = 0;
}

void ObjectSwitch(Task* task) {
    if (task->work == nullptr || task->work3 == nullptr) return;
    if (const uint8_t* mission = MissionParams(task)) {
        // Checked on every call, not just the first: with parameters 6 and 1 the switch exists
        // only while mission flag bit 6 is 1, and it is freed as soon as that changes.
        if (GetMissionFlagBit(mission[0]) != mission[1]) {
            FreeTask(task);
            return;
        }
    }
    if (task->work->mode == kSwitchFirstFrame) {
        ObjectSwitchInit(task);
        // Set-up may have deleted the task, so nothing more is done with it in this call.
        return;
    }
    ObjectSwitchDisplay(task);
    ObjectSwitchRun(task);
}

int32_t GetObjectSwitchKind(const Task* task) {
    return IsRunningSwitch(task) ? KindOf(task) : -1;
}

int32_t GetObjectSwitchNumber(const Task* task) {
    return IsRunningSwitch(task) ? NumberOf(task) : -1;
}

// From 18 down to 0, where 0 is not pressed; -1 if the task is not a running switch.
int32_t GetObjectSwitchPress(const Task* task) {
    return IsRunningSwitch(task) ? task->work->id : -1;
}

// The lamp of a timed switch blinks, so this can be 0 while the switch is on; GetSwitchState gives
// the state itself.
int32_t GetObjectSwitchLit(const Task* task) {
    return IsRunningSwitch(task) ? task->work->subMode : -1;
}
