// Character 6's lock-on weapon: the lock and fire controls, the scanner, the laser sight and the markers'
// wire cubes.
#include "player/q408weapon.h"

#include "angleutil.h"
#include "characters/q408.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "data/chartables.h"
#include "enemies/enemy.h"
#include "event/event.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/geometry.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "objects/timebonus.h"
#include "pad.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "player/q408shots.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

constexpr int kActionMask = 0; // PadButtonMasks slot of the action buttons
constexpr int32_t kScannerLevel = 6;
constexpr int32_t kMarkerLevel = 5;
constexpr int32_t kSightLevel = 2;
constexpr int32_t kComboLevel = 2;

constexpr int16_t kSweepFrames = 180;
// LockOn loads this into lockInterval, and the scanner makes no further lock until that has fallen
// below 1.
constexpr int16_t kLockInterval = 8;
constexpr int16_t kMaxLockNumber = 99;
constexpr float kSightRange = 250.0f;
constexpr float kRampTop = 19.0f;
constexpr int32_t kSweepSound = 835;

constexpr float kNearSq = 2500.0f;  // within 50
constexpr int32_t kNearCone = 5461; // 30 degrees
constexpr int32_t kFarCone = 2184;  // 12 degrees
constexpr float kFarLineDistance = 60.0f;
// Start value of the search; it lies far above the largest score possible at the sight's range,
// 250 squared or 62500.
constexpr float kNoScore = 1e8f;
constexpr float kNoDistance = 999999.0f;
// A bit in the flags of a target's first shape. Such a target can be locked and shot, but gets
// number 0 and does not count for the combo.
constexpr uint32_t kLockNotCounted = 0x800000;
// Both bits must be set in the shape's damage field; one alone does not keep a target from being
// locked.
constexpr uint8_t kFullyGuarded = 0x0C;

// Timer values of the fire control. A volley starts at 14 and the same frame's step to 15 fires,
// so the first shot has no delay. Nine frames later the timer is at 24 and goes back to 10, and
// five more steps reach 15 again: 14 frames from shot to shot.
constexpr float kShotFirst = 14.0f;
constexpr float kShotAt = 15.0f;
constexpr float kRecoilFrames = 15.0f;
constexpr float kNextShotAt = 24.0f;
constexpr float kNextShotFrom = 10.0f;
constexpr float kVolleyEndAt = 30.0f;

constexpr uint32_t kSightColour = 0xA0FF0000u;
constexpr float kSightStep = 7.5f;
constexpr int16_t kSightTurn = 60;
constexpr int32_t kSightLineFlags = 0x40;
// Brightness by age in frames. The closing 0 ends the sight, so each one is drawn for five frames.
constexpr uint8_t kSightBrightness[] = {255, 112, 96, 80, 48, 0};

// The two wire cubes.
constexpr VECTOR kCubeCorners[8] = {{5, 5, 5},  {5, 5, -5},  {-5, 5, -5},  {-5, 5, 5},
                                    {5, -5, 5}, {5, -5, -5}, {-5, -5, -5}, {-5, -5, 5}};
// Twelve edges as corner pairs: four around the top, four around the bottom, then the four
// uprights.
constexpr int16_t kCubeEdges[24] = {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4, 0, 4, 1, 5, 2, 6, 3, 7};
constexpr uint32_t kRedCorners[8] = {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u,
                                     0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u};
constexpr uint32_t kYellowCorners[8] = {0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u,
                                        0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u, 0xFFFFFF00u};

// The weapon that markers and shots enter themselves into through the two Append functions, which
// take no weapon of their own. While it is null those entries are dropped.
Q408WeaponWork* Current = nullptr;

// The scanner's record is its fourth work record: phase, the character's TaskWork, the weapon.
int32_t& ScannerPhase(Task* t) {
    return t->work4->words[0].i;
}
TaskWork* ScannerShooter(Task* t) {
    return static_cast<TaskWork*>(t->work4->words[1].p);
}
Q408WeaponWork* ScannerWeapon(Task* t) {
    return static_cast<Q408WeaponWork*>(t->work4->words[2].p);
}

int32_t Yaw(float x, float z) {
    return ToAngle16(std::atan2(z, x));
}

float HorizontalLength(const VECTOR& v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

// Looks at the first shape only. An owner without collision or shapes counts as not guarded.
bool FullyGuarded(const Task* owner) {
    const CollisionInfo* info = owner->work != nullptr ? owner->work->collision : nullptr;
    if (info == nullptr || info->shapeCount < 1 || info->shapes == nullptr) return false;
    return (info->shapes[0].damage & kFullyGuarded) == kFullyGuarded;
}

// 0 (not lockable) or the squared distance of the entry's centre from the aim origin.
float ScoreLockTarget(const CollisionInfo* entry, const Q408WeaponWork* weapon) {
    const Task* owner = entry->owner;
    if (owner == nullptr || owner->work == nullptr || entry->shapeCount < 1 || entry->shapes == nullptr)
        return 0.0f;
    VECTOR c;
    // Distance and angles are measured to the centre of the first shape, not to the owner's
    // position.
    GetShapeWorldCentre(owner->work, &entry->shapes[0], &c);
    const VECTOR d{c.x - weapon->aimOrigin.x, c.y - weapon->aimOrigin.y, c.z - weapon->aimOrigin.z};
    const float q = d.x * d.x + d.y * d.y + d.z * d.z;
    if (q > weapon->sightRangeSq) return 0.0f;
    // The 16-bit cast takes the short way round: yaws of 0x7F00 and -0x7F00 differ by 0xFE00,
    // which becomes -512 and so 512, not nearly a full turn. Only the horizontal angle is
    // compared.
    const int32_t a = std::abs(static_cast<int16_t>(Yaw(weapon->aimDir.x, weapon->aimDir.z) - Yaw(d.x, d.z)));
    if (q <= kNearSq) return a <= kNearCone ? q : 0.0f;
    if (a > kFarCone) return 0.0f;
    // PLANE serves as a line here, a point and a direction. At 250 units the 12-degree cone
    // already limits the sideways offset to about 52, so it is chiefly the height that this test
    // bounds.
    const PLANE line{weapon->aimOrigin, weapon->aimDir};
    return hxDistancePointLine(&c, &line, nullptr) <= kFarLineDistance ? q : 0.0f;
}

// Returns the owner with the lowest score, or null with *best left at kNoScore. On a tie the
// earlier entry wins.
Task* FindBestLockTarget(const Q408WeaponWork* weapon, CollisionInfo* const* list, int32_t count,
                         float* best) {
    *best = kNoScore;
    Task* found = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        if (list[i] == nullptr) continue;
        const float s = ScoreLockTarget(list[i], weapon);
        Task* owner = list[i]->owner;
        // A score of 0 means not lockable. This test has to stay ahead of the use of owner, which
        // may be null for such an entry.
        if (s <= 0.0f || s >= *best) continue;
        const EnemyWork* ew = GetEnemyWork(owner);
        // A target that already has a marker is passed over, so the next lock goes to another
        // enemy.
        if (ew == nullptr || ew->lockOnMarker != nullptr || (ew->flags & EnemyFlagHit) || FullyGuarded(owner))
            continue;
        *best = s;
        found = owner;
    }
    return found;
}

// Runs in place of the target's own destructor. The kill is counted first, because the combo is
// reached through the marker that the next step releases; the destructor kept at installation runs
// last. Without the hit flag the target ended some other way and no kill is counted.
void LockTargetDestructorHook(Task* task) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew != nullptr && (ew->flags & EnemyFlagHit) && IsLockTargetNumbered(task)) {
        const LockRecord* rec = ew->lockOnMarker != nullptr ? GetLockRecord(ew->lockOnMarker) : nullptr;
        AddTimeBonusKill(rec != nullptr ? rec->combo : nullptr);
    }
    ReleaseLockOnMarker(task);
    if (ew != nullptr && ew->keptDestructor != nullptr) ew->keptDestructor(task);
}

void InstallLockTargetHooks(CollisionInfo* const* list, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        Task* owner = list[i] != nullptr ? list[i]->owner : nullptr;
        EnemyWork* ew = GetEnemyWork(owner);
        // An owner that already has the hook is skipped; otherwise the hook would be stored as its
        // own kept destructor and would call itself without end. Guarded enemies are tested again
        // on each run and get the hook once their guard is down.
        if (ew == nullptr || owner->destructor == LockTargetDestructorHook || FullyGuarded(owner)) continue;
        ew->keptDestructor = owner->destructor;
        owner->destructor = LockTargetDestructorHook;
    }
}

// Both allocations are made before the weapon is changed, so a failure leaves the lock count and
// the interval as they were and the scanner can try again.
void LockOn(Task* scanner, Task* target) {
    Q408WeaponWork* weapon = ScannerWeapon(scanner);
    TaskWork* shooter = ScannerShooter(scanner);
    Task* marker = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kMarkerLevel, LockOnMarkerExec);
    if (marker == nullptr) return;
    auto* rec = static_cast<LockRecord*>(GameCalloc(1, sizeof(LockRecord)));
    if (rec == nullptr) {
        FreeTask(marker);
        return;
    }
    marker->work4->words[0].p = rec;
    const bool numbered = IsLockTargetNumbered(target) != 0;
    // Only counted targets take a number. Locking a counted, an uncounted and a counted one gives
    // 1, 0 and 2. After 99 the count stands still and further targets share that number.
    if (numbered && weapon->lockNumber < kMaxLockNumber) ++weapon->lockNumber;
    weapon->lastMarker = marker;
    weapon->lockInterval = kLockInterval;
    marker->work->position = target->work->position;
    rec->lockNumber = numbered ? static_cast<uint8_t>(weapon->lockNumber & 0xFF) : 0;
    rec->target = target;
    rec->shooter = shooter;
    rec->weapon = weapon;
    rec->shot = nullptr;
    rec->targetExec = target->exec;
    const PlayerWork* player = PlayerWorks[PlayerNumberOf(shooter) & 7];
    rec->upgrades = player != nullptr ? player->upgrades : 0;
    // The target knows its marker, so it is not locked twice and its end reaches the marker.
    if (EnemyWork* ew = GetEnemyWork(target)) ew->lockOnMarker = marker;
}

// The sight's TaskWork: user0 the weapon, scale.x its range, userWord the step of its brightness.
PolygonRecord SightLine() {
    static VECTOR points[2] = {};
    static uint32_t colours[2] = {kSightColour, kSightColour};
    return PolygonRecord{&points[0].x, colours, nullptr, 2};
}

void DrawSight(Task* task, uint8_t brightness) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const auto* weapon = static_cast<const Q408WeaponWork*>(w->user0.p);
    PolygonRecord line = SightLine();
    // Over the last 60 frames of the window the line turns from red to blue. At lockWindow 30 and
    // brightness 255, k is 30, m is 0.5, and red and blue are both 127. Above 59 k is 0 and the
    // line is pure red.
    const int16_t k =
        weapon != nullptr && weapon->lockWindow <= kSightTurn - 1 ? kSightTurn - weapon->lockWindow : 0;
    const float m = static_cast<float>(k) * 0.016666668f;
    const auto red = static_cast<uint32_t>(static_cast<int32_t>((1.0f - m) * brightness)) & 0xFF;
    const auto blue = static_cast<uint32_t>(static_cast<int32_t>(m * brightness)) & 0xFF;
    for (int i = 0; i < 2; ++i)
        line.colors[i] = (kSightColour & 0xFF00FF00u) | red << 16 | blue;
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, w->angle.y);
    hxRotateZ(nullptr, w->angle.z);
    SetBlendMode(0, 10);
    SetBlendMode(1, 10);
    const float range = w->scale.x;
    auto* points = reinterpret_cast<VECTOR*>(line.points);
    // The line is drawn in pieces of 7.5. For a range of 250 that makes 34, the last one cut to
    // run from 247.5 to 250.
    for (float x = 0.0f; x < range; x += kSightStep) {
        points[0] = {x, 0.0f, 0.0f};
        points[1] = {std::fmin(x + kSightStep, range), 0.0f, 0.0f};
        LateDrawLines(&line, 1, kSightLineFlags, kLatePlain);
    }
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPopMatrix1();
}

// Called on each sweeping frame. A sight keeps the origin and direction it was created with, so
// the older, dimmer ones trail behind a moving aim as an afterimage.
void CreateLaserSight(Q408WeaponWork* weapon) {
    Task* t = CreateTask(kTaskFlagTaskWork, kSightLevel, Q408LaserSightExec);
    if (t == nullptr) return;
    t->work->user0.p = weapon;
    t->work->position = weapon->aimOrigin;
    const VECTOR& d = weapon->aimDir;
    t->work->angle.y = -Yaw(d.x, d.z);
    t->work->angle.z = ToAngle16(std::atan2(d.y, HorizontalLength(d)));
}

// The weapon enters the sweep only when both the scanner and its record exist. On failure
// lockState stays LockOpen, and the next frame tries again.
void OpenSweep(TaskWork* work, Q408WeaponWork* weapon) {
    Task* scanner = CreateTask(0, kScannerLevel, Q408LockOnScannerExec);
    if (scanner != nullptr) {
        scanner->work4 = AllocTaskWork4();
        if (scanner->work4 == nullptr) {
            FreeTask(scanner);
            scanner = nullptr;
        } else {
            scanner->work4->words[1].p = work;
            scanner->work4->words[2].p = weapon;
            weapon->scanner = scanner;
            weapon->lockWindow = kSweepFrames;
            weapon->lockState = LockSweeping;
        }
    }
    if (!EV_IsPlaying()) PlaySE(kSweepSound, work, 1, 0);
}

// Returns the weapon to LockIdle, the one state in which the fire control begins a volley.
void CloseSweep(Q408WeaponWork* weapon) {
    if (weapon->scanner != nullptr) FreeTask(weapon->scanner);
    weapon->scanner = nullptr;
    weapon->lockState = LockIdle;
    StopSE(kSweepSound);
}

// Returns the marker, not the target. Markers with a shot on the way are left out, so successive
// shots go to different targets. With firedOnly, locks made after the volley began are ignored and
// wait for the next one. searchCount receives the number of candidates that passed.
Task* FindNearestLockedTarget(const TaskWork* work, Q408WeaponWork* weapon, bool firedOnly) {
    float best = kNoDistance;
    Task* found = nullptr;
    int32_t passed = 0;
    for (int32_t i = 0; i < weapon->markerCount; ++i) {
        Task* marker = weapon->markerList[i];
        const LockRecord* rec = GetLockRecord(marker);
        if (rec == nullptr || rec->shot != nullptr || rec->target == nullptr || rec->target->work == nullptr)
            continue;
        if (firedOnly && rec->fired == 0) continue;
        ++passed;
        const VECTOR& p = rec->target->work->position;
        const float dx = p.x - work->position.x, dy = p.y - work->position.y, dz = p.z - work->position.z;
        const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (d < best) {
            best = d;
            found = marker;
        }
    }
    weapon->searchCount = static_cast<uint8_t>(passed);
    return found;
}

// The class indexes Q408TargetActions, so each value GetQ408AimClass can return, 0 to 5, needs an
// entry there. Without a marker class 0 is used.
void Aim(const TaskWork* work, Q408WeaponWork* weapon, const Task* marker) {
    weapon->aimClass = static_cast<uint8_t>(marker != nullptr ? GetQ408AimClass(work, marker->work) : 0);
    weapon->aimAction = Q408TargetActions[weapon->aimClass];
}

void DisableRespawnOf(Task* target) {
    // A target with no set status of its own may be part of a larger object; if its parent has
    // one, the parent is the object that must not come back.
    if (target->setStatus == nullptr && target->parent != nullptr && target->parent->setStatus != nullptr)
        DisableObjectRespawn(target->parent);
    else
        DisableObjectRespawn(target);
}

// Marks the volley's targets fired and binds the counted ones to the combo task; false without a task.
bool StartVolley(Q408WeaponWork* weapon) {
    Task* combo = CreateTask(kTaskFlagTaskWork, kComboLevel, TimeBonusCounterExec);
    // Nothing has been marked at this point, so the caller can stay in FireVolley and try again
    // next frame.
    if (combo == nullptr) return false;
    int32_t count = 0;
    for (int32_t i = 0; i < weapon->markerCount; ++i) {
        LockRecord* rec = GetLockRecord(weapon->markerList[i]);
        if (rec == nullptr || rec->shot != nullptr || rec->target == nullptr) continue;
        DisableRespawnOf(rec->target);
        // Respawn is already disabled for such a target, but without work it is neither fired at
        // nor counted.
        if (rec->target->work == nullptr) continue;
        rec->fired = 1;
        if (IsLockTargetNumbered(rec->target)) {
            rec->combo = combo;
            ++count;
        }
    }
    // The combo gets the number of counted targets only, known once the whole list has been
    // walked.
    SetTimeBonusTargets(combo, count);
    return true;
}

void Fire(Task* task, PlayerWork* player, Q408WeaponWork* weapon, Task* marker) {
    LockRecord* rec = GetLockRecord(marker);
    if (rec == nullptr || rec->target == nullptr || rec->target->exec == nullptr) return;
    Task* shot = CreateQ408HomingShot(&weapon->muzzlePos, &weapon->muzzleDir, marker);
    // Ties the shot to its marker, which takes the marker out of later searches until the shot's
    // destructor clears the link. If no shot could be created the link stays null and the marker
    // remains a candidate.
    rec->shot = shot;
    CreateQ408MuzzleEffects(task, player, weapon);
}

} // namespace

Q408WeaponWork* GetQ408Weapon(const PlayerWork* player) {
    if (player == nullptr) return nullptr;
    Q408WeaponWork* weapon = nullptr;
    // The scratch area holds the bytes of a pointer, so it is read and written by copying and
    // needs no particular alignment.
    std::memcpy(&weapon, player->charScratch, sizeof weapon);
    return weapon;
}

Q408WeaponWork* AllocQ408Weapon(PlayerWork* player) {
    if (player == nullptr) return nullptr;
    void* block = GameCalloc(1, sizeof(Q408WeaponWork));
    auto* weapon = block != nullptr ? new (block) Q408WeaponWork() : nullptr;
    // The pointer is stored even when it is null, so GetQ408Weapon reports a failed allocation
    // instead of reading stale bytes.
    std::memcpy(player->charScratch, &weapon, sizeof weapon);
    return weapon;
}

void SetCurrentQ408Weapon(Q408WeaponWork* weapon) {
    Current = weapon;
}

Q408WeaponWork* GetCurrentQ408Weapon() {
    return Current;
}

// The list is emptied at the end of the fire control, so an entry lasts until then and a marker
// has to add itself again each frame. Entries beyond the capacity are dropped.
void AppendQ408Marker(Task* marker) {
    if (Current != nullptr && Current->markerCount < kQ408ListCapacity)
        Current->markerList[Current->markerCount++] = marker;
}

void AppendQ408Shot(Task* shot) {
    if (Current != nullptr && Current->shotCount < kQ408ListCapacity)
        Current->shotList[Current->shotCount++] = shot;
}

// Only for marker tasks. The scanner also has a fourth work record, but its first word is the
// phase number and not a pointer.
LockRecord* GetLockRecord(const Task* marker) {
    if (marker == nullptr || marker->work4 == nullptr) return nullptr;
    return static_cast<LockRecord*>(marker->work4->words[0].p);
}

int32_t IsLockTargetNumbered(const Task* task) {
    if (task == nullptr || task->work == nullptr || task->work->collision == nullptr) return 0;
    const CollisionInfo* info = task->work->collision;
    if (info->shapeCount < 1 || info->shapes == nullptr) return 0;
    return (info->shapes[0].flags & kLockNotCounted) == 0 ? 1 : 0;
}

int32_t GetQ408AimClass(const TaskWork* work, const TaskWork* target) {
    if (work->mode == 31 || work->mode == 33) return 4;
    const VECTOR d{target->position.x - work->position.x, target->position.y - work->position.y,
                   target->position.z - work->position.z};
    // The added 0x2000, 45 degrees, centres each quadrant on its axis, so the top two bits pick
    // it. A yaw difference of 0 gives r = 0x2000 and class 0; a difference of 0x4000 gives 0x6000,
    // index 1 and class 3.
    const int32_t r = (Yaw(d.x, d.z) - work->angle.y + 0x2000) & 0xFFFF;
    static constexpr int32_t kQuadrant[4] = {0, 3, 1, 2};
    const int32_t quadrant = kQuadrant[(r & 0xC000) >> 14];
    // Set when the yaw difference is 90 degrees or more to either side.
    const int32_t f = r >= 0x6000 && r <= 0xE000 ? 1 : 0;
    // Negative for a target above. One that is 10 away and 20 higher stands at about 63 degrees,
    // past the 45-degree limit, and gives class 5, or 4 when f is set. Below the character the two
    // classes swap.
    const int32_t e = -ToAngle16(std::atan2(d.y, HorizontalLength(d)));
    if (e < -0x2000) return 5 - f;
    if (e > 0x2000) return 4 + f;
    return quadrant;
}

// Runs one step of the lock state. It has to come before Q408FireControl in a frame, since the
// drop step reads the marker list that the fire control empties.
void Q408LockOnControl(TaskWork* work, PlayerWork* player, Q408WeaponWork* weapon) {
    if (work == nullptr || player == nullptr || weapon == nullptr) return;
    const PadRecord& pad = PlayerPads[PlayerNumberOf(work) & 7];
    const uint32_t mask = PadButtonMasks[kActionMask];
    const bool pressed = (pad.pressed & mask) != 0;
    const bool held = (pad.held & mask) != 0;
    const bool canFire = Q408CanFire(work) != 0;
    switch (weapon->lockState) {
    case LockStart:
        weapon->buttonRamp = 0.0f;
        weapon->lockInterval = 0;
        weapon->sightRange = 0.0f;
        weapon->lockState = LockIdle;
        break;
    case LockIdle:
        if (pressed && canFire) weapon->lockState = LockOpen;
        break;
    case LockOpen:
        OpenSweep(work, weapon);
        break;
    case LockSweeping:
        CreateLaserSight(weapon);
        // Letting go closes the sweep and keeps the locks, ready for the volley.
        if (!held) {
            weapon->lockNumber = weapon->lockSpare = 0;
            weapon->lockState = LockClosed;
        }
        // Tested after the release, so it wins when both happen in one frame: the locks are then
        // dropped. With a window of 180 the drop comes on the 180th sweeping frame.
        if (--weapon->lockWindow < 1 || !canFire) {
            weapon->lockNumber = weapon->lockSpare = 0;
            weapon->lockState = LockDrop;
        }
        break;
    case LockDrop:
        // Releases the listed targets from their markers, then resets the fire control so that a
        // volley in progress does not carry on.
        for (int32_t i = 0; i < weapon->markerCount; ++i)
            if (const LockRecord* rec = GetLockRecord(weapon->markerList[i]))
                ReleaseLockOnMarkerHit(rec->target);
        weapon->lockState = LockClosedDropped;
        weapon->fireState = FireReset;
        break;
    case LockClosed:
    case LockClosedDropped:
    default:
        CloseSweep(weapon);
        // A new press in the closing frame goes straight to LockOpen. The fire control then does
        // not see LockIdle, and the locks already held wait until the new sweep is over.
        if (pressed && canFire) weapon->lockState = LockOpen;
        break;
    }
    // Follows the button by one step per frame between 0 and 19, in every lock state.
    weapon->buttonRamp += held ? 1.0f : -1.0f;
    weapon->buttonRamp = std::fmin(std::fmax(weapon->buttonRamp, 0.0f), kRampTop);
}

// Runs the volley and then empties both lists for the next frame. Several cases fall through on
// purpose, so one call can go from waiting to the first shot.
void Q408FireControl(Task* task, PlayerWork* player, Q408WeaponWork* weapon) {
    if (task == nullptr || task->work == nullptr || weapon == nullptr) return;
    const TaskWork* work = task->work;
    float& s = weapon->shotTimer;
    switch (weapon->fireState) {
    case FireReset:
        weapon->recoil = 0.0f;
        weapon->fireState = FireWait;
        [[fallthrough]];
    case FireWait: {
        Task* n = FindNearestLockedTarget(work, weapon, false);
        Aim(work, weapon, n);
        // Waits for LockIdle, so nothing is fired while a sweep is open or closing.
        if (n == nullptr || weapon->markerCount == 0 || weapon->lockState != LockIdle) break;
        weapon->fireState = FireVolley;
        [[fallthrough]];
    }
    case FireVolley:
        s = kShotFirst;
        if (!StartVolley(weapon)) break;
        weapon->fireState = FireNext;
        [[fallthrough]];
    case FireNext: {
        // Also reached after the last shot. When no marked target is left, the state returns to
        // FireReset and a new volley can be started.
        weapon->recoil = 0.0f;
        Task* n = FindNearestLockedTarget(work, weapon, true);
        if (n == nullptr) {
            weapon->fireState = FireReset;
            break;
        }
        Aim(work, weapon, n);
        weapon->fireState = FireAim;
        [[fallthrough]];
    }
    case FireAim:
        s += 1.0f;
        if (s >= kShotAt) {
            // The state moves on even if the target vanished during the aim; the recovery then
            // looks for another. The search is repeated because the marker found in FireNext may
            // be several frames old.
            weapon->fireState = FireRecover;
            if (Task* n = FindNearestLockedTarget(work, weapon, true)) Fire(task, player, weapon, n);
        }
        break;
    case FireRecover:
    default:
        s += 1.0f;
        // Falls in a line from 1 at timer 15 to 0 at 30. When another shot follows, the value has
        // come down to 0.4 at 24, and FireNext sets it to 0.
        weapon->recoil = 1.0f - (s - kRecoilFrames) / kRecoilFrames;
        // While targets remain, the next shot is prepared at 24. After the last one the timer runs
        // on to 30, so that the recoil dies away completely.
        if (FindNearestLockedTarget(work, weapon, true) != nullptr) {
            if (s >= kNextShotAt) {
                s = kNextShotFrom;
                weapon->fireState = FireNext;
            }
        } else if (s >= kVolleyEndAt) {
            s = 0.0f;
            weapon->fireState = FireNext;
        }
        break;
    }
    weapon->shotCount = 0;
    weapon->markerCount = 0;
}

// Makes at most one lock per run. The first run only advances the phase and installs the hooks.
void Q408LockOnScannerExec(Task* task) {
    if (task->work4 == nullptr) {
        DestroyTask(task);
        return;
    }
    Q408WeaponWork* weapon = ScannerWeapon(task);
    int32_t count2 = 0, count3 = 0;
    CollisionInfo* const* list2 = GetRegisteredEnemyInfos(2, &count2);
    CollisionInfo* const* list3 = GetRegisteredEnemyInfos(3, &count3);
    if (ScannerPhase(task) == 0) {
        ScannerPhase(task) = 1;
    } else if (weapon != nullptr && weapon->lockState == LockSweeping && weapon->lockInterval < 1 &&
               weapon->markerCount < kQ408ListCapacity) {
        // Only a running sweep locks: in the frame the locks are dropped the scanner still lives, and a
        // lock made then would be fired at.
        float best2 = kNoScore, best3 = kNoScore;
        Task* target = FindBestLockTarget(weapon, list2, count2, &best2);
        Task* third = FindBestLockTarget(weapon, list3, count3, &best3);
        // The strict comparison lets list 2 win a tie.
        if (third != nullptr && (target == nullptr || best3 < best2)) target = third;
        if (target != nullptr) LockOn(task, target);
    }
    // Runs whether or not a lock was made, so enemies in both lists have the hook before they are
    // ever locked.
    InstallLockTargetHooks(list2, count2);
    InstallLockTargetHooks(list3, count3);
}

void Q408LaserSightExec(Task* task) {
    TaskWork* w = task->work;
    auto* weapon = static_cast<Q408WeaponWork*>(w->user0.p);
    // The first frame also gives the weapon the squared range that ScoreLockTarget compares
    // against, so lock-on depends on a sight having run.
    if (w->mode == kTaskSetUp) {
        w->scale.x = kSightRange;
        if (weapon != nullptr) {
            weapon->sightRange = kSightRange;
            weapon->sightRangeSq = kSightRange * kSightRange;
        }
        w->userWord = 0;
        w->mode = kTaskRunning;
    }
    const int32_t step = w->userWord;
    // The bound check makes any step past the table count as 0, which ends the task.
    const uint8_t b = step < static_cast<int32_t>(sizeof kSightBrightness) ? kSightBrightness[step] : 0;
    ++w->userWord;
    if (b == 0) {
        FreeTask(task);
        return;
    }
    DrawSight(task, b);
}

// Fills two models, red at index 0 and yellow at index 1. The old contents are overwritten without
// being freed, so models that still hold arrays must go through FreeLockOnMarkerModels first.
void BuildLockOnMarkerModels(LineModel* models) {
    const uint32_t* colours[2] = {kRedCorners, kYellowCorners};
    for (int i = 0; i < 2; ++i) {
        LineModel& m = models[i];
        m = LineModel{};
        m.sourcePoints = kCubeCorners;
        m.sourceColours = colours[i];
        m.pairs = kCubeEdges;
        m.pairCount = 12;
        const int32_t n = 2 * m.pairCount;
        m.points = static_cast<VECTOR*>(GameCalloc(static_cast<size_t>(n), sizeof(VECTOR)));
        m.colours = static_cast<uint32_t*>(GameCalloc(static_cast<size_t>(n), sizeof(uint32_t)));
        // If either array is missing, both are given up. The null pointers then make DrawLineModel
        // skip this model, while the other one is still built.
        if (m.points == nullptr || m.colours == nullptr) {
            GameFree(m.points);
            GameFree(m.colours);
            m.points = nullptr;
            m.colours = nullptr;
            continue;
        }
        // Copies the corner for each index, so the 12 edges become 24 separate vertices, two per
        // line. The first edge, 0 to 1, becomes (5, 5, 5) and (5, 5, -5).
        for (int32_t v = 0; v < n; ++v) {
            m.points[v] = m.sourcePoints[m.pairs[v]];
            m.colours[v] = m.sourceColours[m.pairs[v]];
        }
        m.word = 0;
        m.vertexCount = n;
    }
}

// Clears the pointers and the count as well, so a later draw does nothing and a second call does
// not free the same arrays again.
void FreeLockOnMarkerModels(LineModel* models) {
    for (int i = 0; i < 2; ++i) {
        GameFree(models[i].points);
        GameFree(models[i].colours);
        models[i].points = nullptr;
        models[i].colours = nullptr;
        models[i].vertexCount = 0;
    }
}

void DrawLineModel(const LineModel* model, int32_t lineFlags) {
    if (model == nullptr || model->points == nullptr || model->colours == nullptr) return;
    // The cast is there only because the record holds a non-const pointer.
    const PolygonRecord rec{const_cast<float*>(&model->points[0].x), model->colours, nullptr,
                            model->vertexCount};
    LateDrawLines(&rec, model->pairCount, lineFlags, kLatePlain);
}
