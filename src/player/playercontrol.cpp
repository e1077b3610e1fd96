// The player control interface: requests, setters, automatic-control and look-at commands, queries,
// suspend and resume, the carry type and the item effects.
#include "player/playercontrol.h"

#include "angleutil.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "music.h"
#include "objects/itemeffects.h"
#include "objects/pathsample.h"
#include "orv/ControllerManager.h"
#include "player/charext.h"
#include "player/player.h"
#include "player/playerframe.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// This and FlagHolding are bits of TaskWork::flags. ResetPlayerForAct and EndPlayerHurt clear this
// one; the grab functions test FlagHolding and DropPlayerHeldObject clears it.
constexpr uint16_t FlagHurt = 0x0004;
constexpr uint16_t FlagHolding = 0x0800;
// A quarter turn in units of 65536 to the circle. Callers measure y from +z towards +x, while the
// stored heading runs from +x towards +z, so SetHeading subtracts: y = 0 is stored as 0x4000 and y
// = 0x4000 as 0.
constexpr int32_t HeadingBase = 0x4000;
constexpr float kTinySpeed = 0.001f;
// Starting value of the search in GetNearestPlayer; a player at this distance or farther is never
// picked.
constexpr float kNoPlayerDistance = 10000000.0f;

constexpr int32_t kIdNormal = 1;
constexpr int32_t kIdOpponent = 3;

constexpr int32_t kLookTimerLevel = 5;
constexpr int32_t kSpeedUpLevel = 2;
constexpr int32_t kShieldLevel = 2;
constexpr int32_t kBlinkLevel = 0;
// Counted in runs of SpeedUpExec, which destroys its task on the 600th run since the last restart.
constexpr int32_t kSpeedUpFrames = 600;
constexpr int32_t BlinkFrames = 120;
constexpr int32_t kSpeedUpMusic = 85;
constexpr int32_t kInvincibilityMusic = 55;

constexpr float kPathActionBoost = 5.0f; // the forward speed a wind stream adds

constexpr int16_t kGardenLevelFirst = 39;
constexpr int16_t kGardenLevelLast = 41;

// Must pass before any of the per-player arrays is indexed.
bool Valid(int32_t n) {
    return n >= 0 && n < kPlayerSlotCount;
}

// The three records of a present player, or false.
bool Records(int32_t n, TaskWork*& work, MotionWork*& motion, PlayerWork*& player) {
    // When this test fails the three outputs are left unset, and on a later failure some of them
    // may be null, so callers must not read them after false.
    if (!Valid(n) || !PlayerTasks[n]) return false;
    work = PlayerTaskWorks[n];
    motion = PlayerMotionWorks[n];
    player = PlayerWorks[n];
    return work && motion && player;
}

TaskWork* WorkOf(int32_t n) {
    return Valid(n) && PlayerTasks[n] ? PlayerTaskWorks[n] : nullptr;
}

// A non-null result also proves that PlayerTaskWorks[n] is non-null, which SetPlayerAutoMove and
// HoldPlayer rely on when they index it directly.
CharExtWork* ExtOf(int32_t n) {
    TaskWork* work = WorkOf(n);
    return work ? work->extension : nullptr;
}

// Only records the request; the action itself is not started here. subMode holds a single code of
// 8 bits, so a second request made before the first is taken up replaces it.
void Request(TaskWork* work, int32_t code) {
    work->flags |= kTaskWorkRequestPending;
    work->subMode = static_cast<uint8_t>(code);
}

// Heading and wanted heading from a caller's y angle.
void SetHeading(TaskWork* work, MotionWork* motion, int32_t y) {
    // Both headings get the same value, so no turn is left over from an older wanted heading. The
    // result is not wrapped: y = 0xC000 gives -0x8000.
    work->angle.y = HeadingBase - y;
    motion->words[kMotionWordWantedHeading].i = work->angle.y;
}

float SquaredDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Centre of the first collision shape, or the task's position when there are no shapes. The
// shape's offset is used as a world position here, on equal terms with work->position.
VECTOR BodyCentre(const TaskWork* work) {
    const CollisionInfo* c = work->collision;
    if (c && c->shapeCount > 0 && c->shapes) return c->shapes[0].offset;
    return work->position;
}

// An angle from a ratio whose denominator may vanish: 0 then, the argument clamped otherwise.
float SafeRatio(float num, float den) {
    if (den == 0.0f || !std::isfinite(den)) return 0.0f;
    // Rounding can push a ratio slightly past 1, for which asin and acos would return NaN.
    return std::clamp(num / den, -1.0f, 1.0f);
}

// 65536 units make a full turn, so 0x4000 gives about 1.5708.
float Angle16ToRadians(int32_t a) {
    return static_cast<float>(a) * 6.283184f / 65536.0f;
}

// Look timer: the fourth work holds the player number, the frame count and the counter.
enum : int { kLookWordPlayer = 0, kLookWordFrames = 1, kLookWordCounter = 2 };

// Ending the look in the destructor ties it to the life of the task. If the player is already
// gone, ClearPlayerLookAt does nothing.
void LookTimerDestruct(Task* task) {
    ClearPlayerLookAt(static_cast<int32_t>(task->work4->words[kLookWordPlayer].u & 0xFF));
}

void LookTimerExec(Task* task) {
    TaskWord* w = task->work4->words;
    const int32_t n = static_cast<int32_t>(w[kLookWordPlayer].u & 0xFF);
    // The test below uses the count from before the increment. With frames = 2 the runs that see
    // 0, 1 and 2 return, and the one that sees 3 destroys the task. A missing player ends it at
    // once.
    const int32_t count = w[kLookWordCounter].i++;
    if (WorkOf(n) && w[kLookWordFrames].i >= count) return;
    DestroyTask(task);
}

void StartLookTimer(int32_t n, int32_t frames) {
    Task* t = CreateTask(kTaskFlagWork4, kLookTimerLevel, LookTimerExec);
    if (!t) return;
    t->work4->words[kLookWordPlayer].u = static_cast<uint32_t>(n & 0xFF);
    t->work4->words[kLookWordFrames].i = frames;
    t->work4->words[kLookWordCounter].i = 0;
    t->destructor = LookTimerDestruct;
}

// The speed-up: one task per player. It adds the row's own values to the three fields and takes off
// exactly what it added, so that other modifiers of the same fields keep their own changes.
enum : int { kSpeedWordPlayer = 0, kSpeedWordCounter = 1 };
struct SpeedUpDelta {
    float runAccel, runTopSpeed, frictionX;
    // True while the player's params contain the added values. A task destroyed before its first
    // run therefore takes nothing off.
    bool applied;
};
// Lets a second pick-up find the running task and restart its count instead of adding the values
// again.
Task* g_speedUpTasks[kPlayerSlotCount] = {};
SpeedUpDelta SpeedUpDeltas[kPlayerSlotCount] = {};
bool g_speedUpSlotsKept = false;

void SpeedUpDestruct(Task* task) {
    const int32_t n = static_cast<int32_t>(task->work4->words[kSpeedWordPlayer].u & 0xFF);
    // The slot may already hold a newer task, whose entry must stay.
    if (g_speedUpTasks[n] == task) g_speedUpTasks[n] = nullptr;
    SpeedUpDelta& d = SpeedUpDeltas[n];
    // Subtracting the stored amounts, rather than restoring old values, keeps changes made
    // meanwhile. If runAccel went from 0.05 to 0.10 and something else then added 0.01, this
    // leaves about 0.06.
    if (d.applied && PlayerWorks[n]) {
        PhysicsParams& p = PlayerWorks[n]->params;
        p.runAccel -= d.runAccel;
        p.runTopSpeed -= d.runTopSpeed;
        p.frictionX -= d.frictionX;
    }
    // Cleared so that the same amounts cannot be taken off twice.
    d = {};
}

void SpeedUpExec(Task* task) {
    TaskWord* w = task->work4->words;
    const int32_t n = static_cast<int32_t>(w[kSpeedWordPlayer].u & 0xFF);
    PlayerWork* player = GetPlayerWork(n);
    if (!player) {
        // The player is gone: its params went with it, so there is nothing to take back.
        SpeedUpDeltas[n] = {};
        // The delta has to be cleared before this, since SpeedUpDestruct would otherwise subtract
        // it from whichever player holds the slot by then.
        DestroyTask(task);
        return;
    }
    SpeedUpDelta& d = SpeedUpDeltas[n];
    // Happens on the task's first run only. The amounts are the current values themselves, so all
    // three fields double; they are saved before being added because the destructor needs exactly
    // these numbers.
    if (!d.applied) {
        PhysicsParams& p = player->params;
        d = {p.runAccel, p.runTopSpeed, p.frictionX, true};
        p.runAccel += d.runAccel;
        p.runTopSpeed += d.runTopSpeed;
        p.frictionX += d.frictionX;
        const GameStateWords& g = GetGameState();
        // In level 4, act 1 the current music goes on playing and only the parameters change.
        if (!(g.level == 4 && g.act == 1)) PlayBGMOnce(kSpeedUpMusic);
    }
    if (++w[kSpeedWordCounter].i >= kSpeedUpFrames) DestroyTask(task);
}

// A task whose exec has become FreeTask counts as ended even though the pointer to it is still
// non-null.
bool Alive(const Task* t) {
    return t && t->exec != FreeTask;
}

// Sets the invincibility bit again on every run, so the bit comes back if other code clears it
// during the blink. The runs that see userWord from 0 to 119 set it; the one that sees 120 clears
// it and ends the task.
void BlinkExec(Task* task) {
    TaskWork* w = task->work;
    PlayerWork* player = GetPlayerWork(static_cast<int32_t>(w->value & 0xFF));
    if (!player) {
        DestroyTask(task);
        return;
    }
    if (w->userWord++ >= BlinkFrames) {
        player->itemFlags &= static_cast<uint16_t>(~ItemInvincible);
        DestroyTask(task);
        return;
    }
    player->itemFlags |= ItemInvincible;
}

// Unlike the other functions, which ignore a bad player number, the item functions turn one
// outside 0 to 7 into player 0: 9 and -1 both become 0.
int32_t ItemPlayer(int32_t n) {
    return n > 7 || n < 0 ? 0 : n;
}

// The effect task learns its player from the low byte of work->value, the same field BlinkExec
// reads.
void StartItemEffect(int32_t n, TaskFunc exec) {
    Task* t = CreateTask(kTaskFlagTaskWork, kShieldLevel, exec);
    if (t) t->work->value = static_cast<uint32_t>(n & 0xFF);
}

} // namespace

// Requests --------------------------------------------------------------------------------------------

void ForcePlayerAction(int32_t n, int32_t code) {
    if (TaskWork* work = WorkOf(n)) Request(work, code);
}

// The velocity is in world axes; SetPlayerVelocity also derives the local speed from it.
void BouncePlayer(int32_t n, float x, float y, float z) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    Request(work, PREQ_BOUNCE);
    SetPlayerVelocity(n, x, y, z);
}

void BouncePlayerType(int32_t n, int32_t type, float x, float y, float z) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    // Types other than 2 and 3 fall back to the plain trampoline request.
    Request(work, type == 3 ? PREQ_TRAMPOLINE3 : type == 2 ? PREQ_TRAMPOLINE2 : PREQ_TRAMPOLINE);
    SetPlayerVelocity(n, x, y, z);
}

void ForcePlayerTrampolineAction(int32_t n, int32_t type) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    Request(work, type == 3 ? PREQ_STAND_POSE3 : type == 2 ? PREQ_STAND_POSE2 : PREQ_STOP);
}

// Throws the player along their own up axis, so a tilt given by ax and az tilts the launch too.
// Any speed they had before is replaced.
void SpringPlayerUp(int32_t n, float speed, int32_t ax, int32_t ay, int32_t az, int32_t frames) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return;
    Request(work, PREQ_SPRING_UP);
    player->noInputTimer = static_cast<int16_t>(frames);
    player->localSpeed = {0.0f, speed, 0.0f};
    work->angle.x = ax;
    work->angle.z = az;
    SetHeading(work, motion, ay);
    // The angles must be stored before this conversion, which turns the local speed into world
    // axes by the player's orientation.
    VECTOR v = player->localSpeed;
    LocalToWorldVector(work, &v);
    motion->speed = v;
}

// dir is not normalised, so its length scales the speed: a length of 2 doubles it.
void DashPlayer(int32_t n, float speed, const VECTOR* dir) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!dir || !Records(n, work, motion, player)) return;
    Request(work, PREQ_DASH);
    // The heading goes first because the local speed below is worked out from it. For dir (1, 0,
    // 0) the angle is 0x4000 and the stored heading 0; for (0, 0, 1) they are 0 and 0x4000.
    SetPlayerAngle(n, 0, ToAngle16(std::atan2(dir->x, dir->z)), 0);
    motion->speed = {dir->x * speed, dir->y * speed, dir->z * speed};
    VECTOR v = motion->speed;
    WorldToLocalVector(work, &v);
    player->localSpeed = v;
}

void LaunchPlayer(int32_t n, const VECTOR* localSpeed, const ANGLE3* angles, int32_t frames) {
    TaskWork* work = WorkOf(n);
    // The pointers are checked before the request, so a call without speed or angles leaves no
    // request behind.
    if (!work || !localSpeed || !angles) return;
    Request(work, PREQ_LAUNCH);
    SetPlayerSpeedAndAngle(n, localSpeed, angles, frames);
}

// Sets the push that the acceleration models take in, not the speed, so the player's present
// velocity is kept.
void ForcePlayerPush(int32_t n, float x, float y, float z) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    Request(work, PREQ_WIND_PUSH);
    SetPlayerPush(n, x, y, z);
}

void SetPlayerStandPose(int32_t n, int32_t type) {
    if (TaskWork* work = WorkOf(n))
        Request(work, type == 3 ? PREQ_STAND_POSE3 : type == 2 ? PREQ_STAND_POSE2 : PREQ_STOP);
}

void SetPlayerCartRide(int32_t n, float x, float y, float z) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    Request(work, PREQ_RIDE);
    SetPlayerVelocity(n, x, y, z);
}

void PlayerForceKnockBack(int32_t n, float x, float y, float z) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    Request(work, PREQ_KNOCK_BACK);
    // The heading comes from the reversed horizontal velocity, so the player faces against the
    // direction they are thrown. It must precede SetPlayerVelocity, which derives the local speed
    // from the angles.
    SetPlayerAngleFromVector(n, -x, 0.0f, -z);
    SetPlayerVelocity(n, x, y, z);
}

void ForcePlayerAction37(int32_t n, Task* task) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    Request(work, PREQ_CARRY);
    // user1 is shared: here it holds a task, while the path requests below store a PathRecord in
    // it. Its meaning therefore depends on the request or state that goes with it.
    work->user1.p = task;
}

void SetPlayerOnPath(int32_t n, const PathRecord* path) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player) || path == nullptr) return;
    Request(work, PREQ_ON_PATH);
    work->user1.p = const_cast<PathRecord*>(path);
    // Starts the ride at the path point nearest to the player. Only the distance along the path is
    // written; the position is not moved here.
    FindNearestPathPoint(path, &work->position, nullptr, &player->pathDistance);
}

void ForcePlayerAction1(int32_t n, const PathRecord* path) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player) || path == nullptr) return;
    Request(work, PREQ_PATH_RUN);
    work->user1.p = const_cast<PathRecord*>(path);
    // Added to the present speed, so repeated calls build up: 3 becomes 8, then 13. motion->speed
    // is not changed here.
    player->localSpeed.x += kPathActionBoost;
}

int32_t PlayerSetHeldBy(int32_t n, const PathRecord* path, int32_t point) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player) || path == nullptr) return 0;
    Request(work, PREQ_PATH_HELD);
    work->user1.p = const_cast<PathRecord*>(path);
    player->pathPointIndex = static_cast<int16_t>(point);
    // A negative point is still stored and the request still stands, but pathDistance keeps its
    // old value and the result is 0.
    return point < 0 ? 0 : GetPathDistanceToPoint(path, static_cast<uint32_t>(point), &player->pathDistance);
}

// Works like PlayerSetHeldBy with a different request, and also sets the angles. They are set even
// when the point gave no distance and the function returns 0.
int32_t PutPlayerOnPath(int32_t n, const PathRecord* path, int32_t point, int32_t ax, int32_t ay,
                        int32_t az) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player) || path == nullptr) return 0;
    Request(work, PREQ_PUT_ON_PATH);
    work->user1.p = const_cast<PathRecord*>(path);
    player->pathPointIndex = static_cast<int16_t>(point);
    const int32_t placed =
        point < 0 ? 0 : GetPathDistanceToPoint(path, static_cast<uint32_t>(point), &player->pathDistance);
    SetPlayerAngle(n, ax, ay, az);
    return placed;
}

// Returns the non-zero FlagHolding when the player already holds something, and 0 otherwise. A
// missing player also gives 0, so 0 alone does not prove that the grab was requested. FlagHolding
// itself is not set here.
int32_t PlayerGrabPole(int32_t n, Task* object) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return 0;
    if (work->flags & FlagHolding) return FlagHolding;
    player->heldObject = object;
    Request(work, PREQ_GRAB);
    return 0;
}

int32_t PlayerGrabBar(int32_t n, Task* object) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return 0;
    // Comes before the holding test, so it takes effect even when the grab is refused.
    CameraAllowFree(0);
    if (work->flags & FlagHolding) return FlagHolding;
    player->heldObject = object;
    Request(work, PREQ_GRAB_HIGH);
    return 0;
}

// Setters ---------------------------------------------------------------------------------------------

void SetPlayerVelocity(int32_t n, float x, float y, float z) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return;
    motion->speed = {x, y, z};
    VECTOR v{x, y, z};
    WorldToLocalVector(work, &v);
    // Drops the small remainders that the rotation leaves: 0.0005 becomes 0, while -0.002 stays.
    // The vertical part and motion->speed are not rounded.
    if (v.x > -kTinySpeed && v.x < kTinySpeed) v.x = 0.0f;
    if (v.z > -kTinySpeed && v.z < kTinySpeed) v.z = 0.0f;
    player->localSpeed = v;
}

// The reverse of SetPlayerVelocity: the speed comes in the player's frame and the world speed is
// derived from it, after the new angles are in place.
void SetPlayerSpeedAndAngle(int32_t n, const VECTOR* localSpeed, const ANGLE3* angles, int32_t frames) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!localSpeed || !angles || !Records(n, work, motion, player)) return;
    player->noInputTimer = static_cast<int16_t>(frames);
    player->localSpeed = *localSpeed;
    work->angle.x = angles->x;
    work->angle.z = angles->z;
    SetHeading(work, motion, angles->y);
    VECTOR v = *localSpeed;
    LocalToWorldVector(work, &v);
    motion->speed = v;
}

// x and z are stored as given; only y is converted. The speeds are not turned along with the
// player.
void SetPlayerAngle(int32_t n, int32_t x, int32_t y, int32_t z) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return;
    work->angle.x = x;
    work->angle.z = z;
    SetHeading(work, motion, y);
}

// Takes the heading directly as atan2(c, a), which is already in the stored form, so HeadingBase
// is not applied: (0, 0, 1) gives 0x4000. It matches what DashPlayer reaches through SetHeading.
void SetPlayerAngleFromVector(int32_t n, float a, float b, float c) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return;
    const float len = std::sqrt(a * a + b * b + c * c);
    const int32_t y = ToAngle16(std::atan2(c, a));
    const float side = std::fabs(len * std::sin(Angle16ToRadians(y)));
    const int32_t x = side == 0.0f ? 0 : ToAngle16(std::acos(SafeRatio(-c, side)));
    const float flat = std::sqrt(a * a + b * b);
    int32_t z = 0;
    // With a and b both zero there is nothing to divide by, and z stays 0.
    if (flat != 0.0f)
        z = ToAngle16(std::asin(SafeRatio(b, flat))) -
            ToAngle16(std::asin(SafeRatio(std::sin(Angle16ToRadians(x)) * side, flat)));
    work->angle.x = x;
    work->angle.z = z;
    work->angle.y = y;
    motion->words[kMotionWordWantedHeading].i = y;
}

// Replaces the previous push instead of adding to it, and needs only the motion record.
void SetPlayerPush(int32_t n, float x, float y, float z) {
    if (!Valid(n) || !PlayerTasks[n] || !PlayerMotionWorks[n]) return;
    PlayerMotionWorks[n]->push = {x, y, z};
}

void SetPlayerPushByWeight(int32_t n, float x, float y, float z) {
    PlayerWork* player = Valid(n) && PlayerTasks[n] ? PlayerWorks[n] : nullptr;
    if (!player) return;
    const float g = player->params.gravity;
    // The push is divided by the player's own gravity value: with gravity 0.08, an x of 0.04
    // becomes 0.5. Zero gravity would make the division meaningless, so the push then goes through
    // unchanged.
    if (g == 0.0f) {
        SetPlayerPush(n, x, y, z);
        return;
    }
    SetPlayerPush(n, x / g, y / g, z / g);
}

void SetPlayerPosition(int32_t n, float x, float y, float z) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    work->position = {x, y, z};
    // The new position also goes into the player's history, so that it does not keep only the
    // place they were moved from. Speed and angles stay as they are.
    SetPlayerHistory(n, 0, &work->position, nullptr);
}

void DropPlayerHeldObject(int32_t n) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return;
    // Both the bit and the pointer are needed. After a grab that has only been requested the bit
    // may still be clear, and heldObject is then left alone.
    if (!(work->flags & FlagHolding) || !player->heldObject) return;
    work->flags &= static_cast<uint16_t>(~FlagHolding);
    // The object is handed back by clearing its outside-control bit, which must happen before the
    // pointer to it is dropped.
    if (player->heldObject->work)
        player->heldObject->work->flags &= static_cast<uint16_t>(~kTaskWorkOutsideControl);
    player->heldObject = nullptr;
}

// Stops horizontal movement in world axes but keeps the vertical speed, so a falling player goes
// on falling.
void ResetPlayerForAct(int32_t n) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return;
    work->flags &= static_cast<uint16_t>(~FlagHurt);
    work->userWord = 1;
    motion->speed.x = 0.0f;
    motion->speed.z = 0.0f;
    pdVibMxStop(n);
}

void EndPlayerHurt(int32_t n) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return;
    work->flags &= static_cast<uint16_t>(~FlagHurt);
    work->userWord = 1;
    player->localSpeed.x = 0.0f;
    player->localSpeed.y = 0.0f;
    pdVibMxStop(0);
}

// Automatic control and look-at ---------------------------------------------------------------------------

void SetPlayerAutoMove(int32_t n, float x, float z) {
    CharExtWork* ext = ExtOf(n);
    if (!ext) return;
    ext->autoMode = kAutoGoToPoint;
    ext->autoParam.f[0] = x;
    ext->autoParam.f[2] = z;
    ext->autoSpeed = 0.0f;
    ext->autoAccel = 0.0f;
    PlayerTaskWorks[n]->flags |= kTaskWorkControlOff;
}

void HoldPlayer(int32_t n) {
    CharExtWork* ext = ExtOf(n);
    if (!ext) return;
    ext->autoMode = kAutoStop;
    PlayerTaskWorks[n]->flags |= kTaskWorkControlOff;
}

// Turns the player at once, keeping the tilt, and ends a running automatic move that would
// otherwise go on steering. The control-off bit is not changed.
void SetPlayerHeading(int32_t n, int32_t y) {
    TaskWork* work = WorkOf(n);
    if (!work) return;
    SetPlayerAngle(n, work->angle.x, y, work->angle.z);
    if (work->extension) work->extension->autoMode = kAutoNone;
}

// Clears the mode only; the control-off bit set by SetPlayerAutoMove and HoldPlayer stays as it
// is.
void EndPlayerAutoControl(int32_t n) {
    if (CharExtWork* ext = ExtOf(n)) ext->autoMode = kAutoNone;
}

void SetPlayerLookAtObject(int32_t n, Task* task, const VECTOR* offset) {
    CharExtWork* ext = ExtOf(n);
    if (!ext) return;
    ext->lookMode = 3;
    ext->lookTarget = task;
    // lookPoint is shared with the look-at-point mode. Passing null keeps its last content, which
    // is then used as the offset.
    if (offset) ext->lookPoint = *offset;
}

void SetPlayerLookAtPoint(int32_t n, const VECTOR* point) {
    CharExtWork* ext = ExtOf(n);
    if (!ext) return;
    ext->lookMode = 2;
    if (point) ext->lookPoint = *point;
}

void SetPlayerLookAngles(int32_t n, const ANGLE3* angles) {
    CharExtWork* ext = ExtOf(n);
    if (!ext) return;
    ext->lookMode = 1;
    if (angles) ext->lookAngles = *angles;
}

// Resets only the mode; the target, point and angles remain stored for a later call that passes
// null.
void ClearPlayerLookAt(int32_t n) {
    if (CharExtWork* ext = ExtOf(n)) ext->lookMode = 0;
}

void SetPlayerLookAtObjectTimed(int32_t n, Task* task, int32_t frames) {
    if (!WorkOf(n) || !task) return;
    StartLookTimer(n, frames);
    // An explicit zero offset replaces whatever an earlier look left in lookPoint.
    const VECTOR origin{0.0f, 0.0f, 0.0f};
    SetPlayerLookAtObject(n, task, &origin);
}

void SetPlayerLookAtPointTimed(int32_t n, const VECTOR* point, int32_t frames) {
    if (!WorkOf(n) || !point) return;
    StartLookTimer(n, frames);
    SetPlayerLookAtPoint(n, point);
}

// Queries ---------------------------------------------------------------------------------------------

Task* GetPlayerTask(int32_t n) {
    return Valid(n) ? PlayerTasks[n] : nullptr;
}

// Returns -1 both for null and for a task that is not a player's.
int32_t GetPlayerTaskCharacter(const Task* task) {
    if (!task) return -1;
    for (int32_t n = 0; n < kPlayerSlotCount; ++n)
        if (PlayerTasks[n] == task && PlayerTaskWorks[n]) return CharacterIdOf(PlayerTaskWorks[n]);
    return -1;
}

int32_t CharacterSlot(int32_t character) {
    switch (character) {
    case kCharacterKipo:
        return 1;
    case kCharacterBrudo:
        return 2;
    case kCharacterLirra:
        return 3;
    case kCharacterQ408:
        return 4;
    case kCharacterDunmo:
        return 5;
    default:
        // Also the answer for unknown characters, so 0 does not identify one character for
        // certain.
        return 0;
    }
}

int32_t GetPlayerCharacter(int32_t n) {
    if (TaskWork* work = WorkOf(n)) return CharacterIdOf(work);
    // Without such a player the game's current character is used, so callers get an answer even
    // before the player's task exists.
    return GetCurrentCharacter();
}

int32_t CountPlayerTasks() {
    int32_t count = 0;
    for (Task* t : PlayerTasks)
        if (t) ++count;
    return count;
}

// The strict comparison gives a tie to the lower number. The result is also 0 when there is no
// player or no point, so callers cannot tell that case from player 0.
int32_t GetNearestPlayer(const VECTOR* point) {
    if (!point) return 0;
    int32_t best = 0;
    float bestDistance = kNoPlayerDistance;
    for (int32_t n = 0; n < kPlayerSlotCount; ++n) {
        const TaskWork* work = WorkOf(n);
        if (!work) continue;
        const float d = std::sqrt(SquaredDistance(work->position, *point));
        if (d < bestDistance) {
            bestDistance = d;
            best = n;
        }
    }
    return best;
}

int32_t FindCounterpartPlayer(int32_t n) {
    const TaskWork* self = WorkOf(n);
    // A missing player n is treated like a normal one, and the search is then for the opponent.
    const int32_t wanted = self && self->id == kIdOpponent ? kIdNormal : kIdOpponent;
    for (int32_t k = 0; k < kPlayerSlotCount; ++k) {
        const TaskWork* work = WorkOf(k);
        if (work && work->id == wanted) return k;
    }
    return -1;
}

// Returns a bit mask for the first two slots: 1 for player 0, 2 for player 1, 3 for both. The
// attached bit is tested as well because user1 may hold something else when it is clear.
int32_t GetPlayersAttachedTo(const Task* object) {
    const auto attached = [object](int32_t n) {
        const TaskWork* work = WorkOf(n);
        return work && (work->flags & kTaskWorkAttached) && work->user1.p == object;
    };
    return (attached(0) ? 1 : 0) + (attached(1) ? 2 : 0);
}

// Returns the player number plus one, leaving 0 for nobody; player 0 wins if both are inside.
// Measured from the body centre, with the surface itself counting as outside.
int32_t IsPlayerInSphere(const VECTOR* point, float radius) {
    if (!point) return 0;
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* work = WorkOf(n);
        if (work && SquaredDistance(BodyCentre(work), *point) < radius * radius) return n + 1;
    }
    return 0;
}

int32_t SetColorIfPlayerNear(const TaskWork* work, uint16_t mask) {
    int character = GetPlayerCharacter(0);
    // The range test must come before the shift. Each character has its own bit, so character 2
    // needs mask 0x0004.
    if (character < 0 || character > 15 || (mask & (1u << character)) == 0) return 0;
    static const float kGrey[4] = {0.0f, 0.5f, 0.5f, 0.5f};
    static const float kNone[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // The colour is written in both cases, so the grey goes away again once the players have left
    // the radius of 20.
    return SetMaterialColor(IsPlayerInSphere(&work->position, 20.0f) != 0 ? kGrey : kNone);
}

// Looks at player 0 only and uses the position, not the body centre that IsPlayerInSphere uses.
// Points exactly on the edge count as inside.
int32_t IsPlayerInCylinder(const VECTOR* point, float radius, float halfHeight) {
    const TaskWork* work = WorkOf(0);
    if (!work || !point) return 0;
    const float dx = work->position.x - point->x, dz = work->position.z - point->z;
    if (dx * dx + dz * dz > radius * radius) return 0;
    return std::fabs(work->position.y - point->y) <= halfHeight ? 1 : 0;
}

// out is written only when the result is 1, so it keeps its old value for an airborne player.
int32_t GetPlayerGroundSpeed(int32_t n, float* out) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player) || !(work->flags & kTaskWorkGroundMask)) return 0;
    if (out) *out = player->localSpeed.x;
    return 1;
}

int32_t IsPlayerStandingOn(int32_t n, const Task* task) {
    TaskWork* work;
    MotionWork* motion;
    PlayerWork* player;
    if (!Records(n, work, motion, player)) return 0;
    // The on-ground bit is required too, so that an entry left from earlier ground does not count
    // in the air.
    return (work->flags & kTaskWorkOnGround) && player->groundEntry == task ? 1 : 0;
}

// Suspend, carry type, items ----------------------------------------------------------------------------

void SuspendPlayerTask(int32_t n) {
    Task* t = GetPlayerTask(n);
    if (!t) return;
    SavedPlayerExec[n] = t->exec;
    SavedPlayerDisplay[n] = t->display;
    t->exec = EmptyFunction;
    t->display = nullptr;
}

void ResumePlayerTask(int32_t n) {
    Task* t = GetPlayerTask(n);
    if (!t) return;
    // If nothing was saved the task idles in EmptyFunction, since exec must not be null.
    t->exec = SavedPlayerExec[n] ? SavedPlayerExec[n] : EmptyFunction;
    t->display = SavedPlayerDisplay[n];
}

void SetPlayerCarryType(int32_t n, int32_t value) {
    const int32_t character = GetPlayerCharacter(n);
    if (character < 0 || character >= kPlayerCharacterCount) return;
    // Stored per character and not per player, so two players with the same character share one
    // value. It is cut to 8 bits.
    CharCarryType[character] = static_cast<uint8_t>(value);
}

int32_t GetPlayerCarryType(int32_t n) {
    const int32_t character = GetPlayerCharacter(n);
    if (character < 0 || character >= kPlayerCharacterCount) return 0;
    const int32_t value = CharCarryType[character];
    const int16_t level = GetGameState().level;
    // In levels 39 to 41 only the types 5, 10 and 11 are reported: a stored 7 reads as 0 there and
    // as 7 elsewhere. The stored value does not change.
    if (level >= kGardenLevelFirst && level <= kGardenLevelLast)
        return value == 5 || value == 10 || value == 11 ? value : 0;
    return value;
}

void StartPlayerSpeedUp(int32_t n) {
    n = ItemPlayer(n);
    if (!PlayerTasks[n]) n = 0;
    // The slots need to be registered only once, on first use; the flag keeps later calls from
    // doing it again.
    if (!g_speedUpSlotsKept) {
        for (Task*& slot : g_speedUpTasks)
            KeepTaskPointer(&slot);
        g_speedUpSlotsKept = true;
    }
    // A pool reset dropped the old task without its destructor: its change went with the old player.
    if (!g_speedUpTasks[n]) SpeedUpDeltas[n] = {};
    if (Alive(g_speedUpTasks[n])) {
        // A second pick-up gives the full 600 frames again without raising the values any further.
        g_speedUpTasks[n]->work4->words[kSpeedWordCounter].i = 0;
        return;
    }
    Task* t = CreateTask(kTaskFlagWork4, kSpeedUpLevel, SpeedUpExec);
    if (!t) return;
    // Nothing is added to the params yet; that waits for the task's first run.
    t->work4->words[kSpeedWordPlayer].u = static_cast<uint32_t>(n);
    t->destructor = SpeedUpDestruct;
    g_speedUpTasks[n] = t;
}

void GivePlayerShieldA(int32_t n) {
    n = ItemPlayer(n);
    PlayerWork* player = GetPlayerWork(n);
    if (!player || !PlayerTasks[n] || (player->itemFlags & ItemShieldA)) return;
    StartItemEffect(n, BarrierStart);
    // Both shield bits are cleared before one is set, so the two shields exclude each other and
    // taking one replaces the other.
    player->itemFlags =
        static_cast<uint16_t>((player->itemFlags & ~(ItemShieldA | ItemShieldB)) | ItemShieldA);
}

void GivePlayerShieldB(int32_t n) {
    n = ItemPlayer(n);
    PlayerWork* player = GetPlayerWork(n);
    if (!player || !PlayerTasks[n] || (player->itemFlags & ItemShieldB)) return;
    StartItemEffect(n, ThunderBarrierStart);
    player->itemFlags =
        static_cast<uint16_t>((player->itemFlags & ~(ItemShieldA | ItemShieldB)) | ItemShieldB);
}

void GivePlayerInvincibility(int32_t n) {
    n = ItemPlayer(n);
    PlayerWork* player = GetPlayerWork(n);
    // The blink sets this same bit, so a player who is still blinking gets neither the effect nor
    // the music.
    if (!player || !PlayerTasks[n] || (player->itemFlags & ItemInvincible)) return;
    StartItemEffect(n, InvincibilityStart);
    player->itemFlags |= ItemInvincible;
    PlayBGMOnce(kInvincibilityMusic);
}

void StartPlayerBlinkInvincibility(int32_t n) {
    n = ItemPlayer(n);
    if (!GetPlayerWork(n) || !PlayerTasks[n]) return;
    Task* t = CreateTask(kTaskFlagTaskWork, kBlinkLevel, BlinkExec);
    if (!t) return;
    t->work->value = static_cast<uint32_t>(n);
    // Set here as well as in BlinkExec, so the player is already covered before the task first
    // runs.
    GetPlayerWork(n)->itemFlags |= ItemInvincible;
}
