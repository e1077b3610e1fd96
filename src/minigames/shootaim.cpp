/*
 * Turns the stick and the attack buttons into a screen cursor, target locks and shots. The cursor
 * exec moves the cursor, adds locks during a long hold and leaves its current target in
 * ShootState, where a starting straight shot reads it. An entry of ShootState.lockTargets belongs
 * to the marker record of the same index. A locked target's destructor is swapped for a hook, so
 * target and marker can go in either order. Releasing the button after a long hold sends homing
 * shots at the filled slots; a press fires a straight burst.
 */
#include "minigames/shootaim.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/camerastate.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/shootart.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "minigames/shootgeom.h"
#include "minigames/shootstate.h"
#include "pad.h"
#include "player/playertables.h"
#include "render/rendererstate.h"
#include "render/texlist.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

// A straight shot is not drawn on its first frame.
enum StraightShotSubMode : uint8_t { kShotFirstFrame = 0, kShotShown = 1 };

constexpr float kCursorSpeed = 0.00031f;
// Cursor limits in 640 x 480 units, scaled to the window where they are used.
constexpr float kCursorLow = 80.0f, kCursorHighX = 560.0f, kCursorHighY = 400.0f;
constexpr float kCursorDepth = -1000.0f, kAimDepth = 1000.0f;
constexpr int32_t kCursorTurn = 1024, kGaugeTurn = 512, kGaugeFullAngle = 0x2000;
// Squared: a target is picked within 3000 units of the player and locked within 5000, in both
// cases within 32 screen units of the cursor.
constexpr float kPickRangeSq = 9000000.0f, kLockRangeSq = 25000000.0f, kScreenReachSq = 1024.0f;
constexpr int32_t kLockSound = 722, kHomingSound = 710, kGunSound = 712;
constexpr int32_t kHomingSoundFrames = 120;
constexpr int32_t kBurstShots = 5;
constexpr int32_t kMarkerFrames = 600;
constexpr float kShotSpeed = 40.0f;
// 180 moves of 40 units take a shot at most 7200 units along its path.
constexpr int16_t kShotFrames = 180;
// With 65536 to the turn, 5461 is 30 degrees and 2184 about 12.
constexpr int32_t kStraightTurn = 5461, kHomingTurn = 2184;
constexpr int16_t kTrailFrames = 10;
constexpr uint32_t kTrailColour = 0x70FFE000u;
constexpr float kTrailWiden = 3.0f;
constexpr int32_t kTrailPrimitiveFlags = 0x60, kTrailQueueFlags = 4;
constexpr int32_t kMarkerLevel = 3;

// The shot's collision: one sphere of radius 20, kind 1, attack level 2 against the enemy kinds; it
// passes through the plane that fires it.
constexpr uint8_t kHarmEnemies = 0x40;
const CollisionShape kShotShape = {
    0,    ShapeSphere, 0,        uint8_t(2 | kHarmEnemies), ShapeIgnoreKind0, {0, 0, 0}, 20.0f, 0.0f,
    0.0f, 0.0f,        {0, 0, 0}};

// One lock slot's marker and what it took over from its target.
struct MarkerRecord {
    Task* marker;
    Task* target;
    // The target's exec when it was locked; a different one later means the lock is lost.
    TaskFunc exec;
    // The target's own destructor, kept while the hook stands in its place.
    TaskFunc destructor;
};
// Index i belongs to ShootState.lockTargets[i]; the destructors work out the slot from a record's
// address.
MarkerRecord g_markers[kShootLockSlots] = {};
bool g_kept = false;

// The addresses are those of globals, so registering them once is enough. ShootClearLocks and the
// cursor exec both call this, and whichever comes first does the work.
void KeepPointers() {
    if (g_kept) return;
    g_kept = true;
    for (MarkerRecord& r : g_markers) {
        KeepTaskPointer(&r.marker);
        KeepTaskPointer(&r.target);
    }
    for (Task*& t : ShootState.lockTargets)
        KeepTaskPointer(&t);
    for (Task*& t : ShootState.candidates)
        KeepTaskPointer(&t);
    KeepTaskPointer(&ShootState.cursorTarget);
}

uint32_t AttackMask() {
    return PadButtonMasks[0] | PadButtonMasks[4];
}

float Sx() {
    return ScreenScaleX();
}
float Sy() {
    return ScreenScaleY();
}

// In front of the camera: the point's view depth has the sign of the camera's look-at point's.
bool InFront(const VECTOR& p) {
    VECTOR a{}, b{};
    hxTransformPoint(nullptr, &p, &a);
    hxTransformPoint(nullptr, &CamWork.target, &b);
    // Comparing signs works whichever way view z runs. A depth of 0 counts as not in front.
    return a.z * b.z > 0.0f;
}

bool CandidateOk(const Task* owner, const Task* cursor) {
    // A target that has a marker is refused, so it is neither locked twice nor picked as the
    // cursor's target while the marker lasts.
    if (owner == nullptr || owner->work == nullptr || ShootHasLockMarker(owner) != 0) return false;
    const VECTOR& p = owner->work->position;
    // Tested before projecting, since a point behind the camera could also project close to the
    // cursor.
    if (!InFront(p)) return false;
    VECTOR2 s{};
    hxProjectScreen(nullptr, &p, &s);
    // The reach is in the 640 x 480 screen the cursor's speed and limits are scaled from, so the same
    // play locks the same targets at every window size.
    const float dx = (s.x - cursor->work->position.x) / Sx(), dy = (s.y - cursor->work->position.y) / Sy();
    // At a scale of 2, an offset of 60 pixels is 30 units, and 900 passes; 70 pixels is 35 units,
    // and 1225 fails.
    return dx * dx + dy * dy < kScreenReachSq;
}

// Walks this frame's kind-2 then kind-3 records: owners within range passing the candidate test, at most
// six, into out; returns the count.
int32_t Gather(Task* cursor, float rangeSq, Task** out, float* distSq) {
    const TaskWork* player = PlayerTaskWorks[0];
    if (player == nullptr || cursor == nullptr || cursor->work == nullptr) return 0;
    int32_t n = 0;
    for (int32_t kind = 2; kind <= 3; ++kind) {
        int32_t count = 0;
        CollisionInfo* const* infos = GetRegisteredEnemyInfos(kind, &count);
        // Stops at the first six that pass in list order, which need not be the nearest six. Both
        // output arrays need room for that many.
        for (int32_t i = 0; i < count && n < kShootLockSlots; ++i) {
            Task* owner = infos[i] != nullptr ? infos[i]->owner : nullptr;
            if (owner == nullptr || owner->work == nullptr) continue;
            const float d = ShootDistSq(owner->work->position, player->position);
            if (d >= rangeSq || !CandidateOk(owner, cursor)) continue;
            out[n] = owner;
            if (distSq != nullptr) distSq[n] = d;
            ++n;
        }
    }
    return n;
}

MarkerRecord* RecordOfTarget(const Task* target) {
    if (target == nullptr) return nullptr;
    for (MarkerRecord& r : g_markers)
        if (r.marker != nullptr && r.target == target) return &r;
    return nullptr;
}

MarkerRecord* RecordOfMarker(const Task* marker) {
    for (MarkerRecord& r : g_markers)
        if (r.marker == marker && marker != nullptr) return &r;
    return nullptr;
}

// The destructor a locked target runs: its marker goes first, then its own destructor.
void LockedTargetDestructor(Task* target) {
    TaskFunc saved = nullptr;
    if (MarkerRecord* r = RecordOfTarget(target)) {
        saved = r->destructor;
        target->destructor = saved;
        const int32_t slot = static_cast<int32_t>(r - g_markers);
        if (ShootState.lockTargets[slot] == target) ShootState.lockTargets[slot] = nullptr;
        r->target = nullptr; // the marker's destructor must not touch the target again
        // Deferred: a kill pass walking the list must not find the marker freed under it.
        DestroyTask(r->marker);
    }
    // Runs last, when neither the slot nor the record refers to the target any more.
    if (saved != nullptr) saved(target);
}

// The marker's destructor: the lock slot is freed and the target's destructor given back.
void MarkerDestructor(Task* marker) {
    // A record already taken over by a new marker is not found here, so an older marker that ends
    // late leaves the new lock alone.
    MarkerRecord* r = RecordOfMarker(marker);
    if (r == nullptr) return;
    const int32_t slot = static_cast<int32_t>(r - g_markers);
    // Given back only while the hook is still in place, so a destructor set on the target since
    // the lock is not overwritten.
    if (r->target != nullptr && r->target->destructor == LockedTargetDestructor)
        r->target->destructor = r->destructor;
    if (ShootState.lockTargets[slot] == r->target) ShootState.lockTargets[slot] = nullptr;
    *r = MarkerRecord{};
}

bool MarkerLost(Task* marker, MarkerRecord* r) {
    TaskWork* w = marker->work;
    // Each call takes one frame off the marker's life, so this must run once a frame: from 600,
    // call 600 reports the marker lost.
    --w->userWord;
    if (r == nullptr || r->target == nullptr || r->target->work == nullptr) return true;
    if (!InFront(r->target->work->position)) return true;
    if (w->userWord <= 0) return true;
    // A target that has switched to another exec is dropped even if its task still exists.
    return r->target->exec != r->exec;
}

void DrawMarker(const TaskWork* w) {
    if (DrawsSkipped() || IsShootGameClosing() != 0) return;
    VECTOR2 s{};
    hxProjectScreen(nullptr, &w->position, &s);
    const float half = 20.0f * w->scale.x * Sx();
    LateDrawRect2D(s.x - half, s.y - half, s.x + half, s.y + half, 1000.0f, 0x80FF4040u, 0);
}

void MarkerExec(Task* task) {
    if (IsShootGameClosing() != 0) return;
    TaskWork* w = task->work;
    MarkerRecord* r = RecordOfMarker(task);
    switch (w->mode) {
    case kShootMarkerGrowing:
        if (MarkerLost(task, r)) {
            w->mode = kShootMarkerLost;
            break;
        }
        w->scale.x += w->scale.y * w->scale.y;
        w->scale.y *= 0.85f;
        if (w->scale.x >= 1.0f) {
            w->scale.x = 1.0f;
            w->mode = kShootMarkerHeld;
        }
        break;
    case kShootMarkerHeld:
        if (MarkerLost(task, r)) w->mode = kShootMarkerLost;
        break;
    default:
        break;
    }
    // Leaves before r is used below, since a lost marker may have no record or no target.
    if (w->mode == kShootMarkerLost) {
        DestroyTask(task);
        return;
    }
    w->position = r->target->work->position;
    DrawMarker(w);
}

Task* CreateMarker(int32_t slot, Task* target) {
    Task* marker = CreateTask(kTaskFlagTaskWork, kMarkerLevel, MarkerExec);
    // Failing here leaves the target and the slot untouched.
    if (marker == nullptr) return nullptr;
    // The destructor is saved before the hook goes in; the other order would save the hook itself,
    // and the target's own destructor would never run. For the same reason the target must not
    // have a marker yet, which CandidateOk sees to.
    g_markers[slot] = MarkerRecord{marker, target, target->exec, target->destructor};
    target->destructor = LockedTargetDestructor;
    marker->destructor = MarkerDestructor;
    TaskWork* w = marker->work;
    w->position = target->work->position;
    w->scale = {0.0f, 0.5f, 0.0f};
    w->userWord = kMarkerFrames;
    w->mode = kShootMarkerGrowing;
    return marker;
}

// The cursor's sprite and the lock gauge: turning while a slot is free, set at 0x2000 when all six are used.
void CursorDisplay(Task* task) {
    if (DrawsSkipped() || IsShootGameClosing() != 0) return;
    const TaskWork* w = task->work;
    bool full = true;
    for (Task* t : ShootState.lockTargets)
        if (t == nullptr) full = false;
    const float x = w->position.x, y = w->position.y, r = 18.0f * Sx();
    // The colour changes when no slot is free, so the player can see that holding on locks nothing
    // more.
    const uint32_t colour = full ? 0xC0FF4040u : 0xC040FF40u;
    LateDrawRect2D(x - r, y - 1.5f, x + r, y + 1.5f, -150.0f, colour, 0);
    LateDrawRect2D(x - 1.5f, y - r, x + 1.5f, y + r, -150.0f, colour, 0);
}

// Gives straight shots a world point to aim at when no enemy is picked.
void AimPointExec(Task* task) {
    const Task* cursor = task->parent;
    if (cursor == nullptr || cursor->work == nullptr) return;
    const float cx = 320.0f * Sx(), cy = 240.0f * Sy();
    VECTOR b{};
    hxTransformPoint(nullptr, &CamWork.target, &b);
    // The cursor's offset from the screen centre serves as view x and y at depth 1000 on the
    // camera's forward side: at scale 1, cursor (420, 240) gives (100, 0) at that depth. The
    // inverse of the current matrix takes it to world space, so that matrix has to be the view
    // when this runs.
    const VECTOR v{cursor->work->position.x - cx, cursor->work->position.y - cy,
                   b.z < 0.0f ? -kAimDepth : kAimDepth};
    MATRIX m{};
    hxGetMatrix(&m);
    hxInvertMatrix(&m);
    hxTransformPoint(&m, &v, &task->work->position);
}

void ShotDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (w->mode == kShootShotStraight && w->subMode == kShotFirstFrame) return; // not on its first frame
    const ShootArt& art = GetShootArt();
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateYXZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    DrawObjectClip(w->userByte == kShootStraightSlot ? art.shotStraight : art.shotHoming, 1.0f);
    hxPopMatrix1();
}

void TrailExec(Task* task) {
    TaskWork* w = task->work;
    const Task* shot = task->parent;
    // Counts down from 10, so the trail ends on its eleventh update, or sooner if the shot is
    // gone.
    if (--w->userWord < 0 || shot == nullptr || shot->work == nullptr) {
        DestroyTask(task);
        return;
    }
    w->scale.x -= 0.05f;
    if (DrawsSkipped()) return;
    const VECTOR& a = w->position;
    const VECTOR& b = shot->work->position;
    float points[12] = {a.x - kTrailWiden, a.y - kTrailWiden, a.z, a.x + kTrailWiden, a.y + kTrailWiden, a.z,
                        b.x - kTrailWiden, b.y - kTrailWiden, b.z, b.x + kTrailWiden, b.y + kTrailWiden, b.z};
    const float alpha = std::fmax(0.0f, std::fmin(1.0f, 0.44f + w->scale.x));
    const uint32_t c = (static_cast<uint32_t>(alpha * 255.0f) << 24) | (kTrailColour & 0x00FFFFFFu);
    uint32_t colours[4] = {c, c, c, c};
    const PolygonRecord quad{points, colours, nullptr, 4};
    LateDrawPolygon(&quad, 4, kTrailPrimitiveFlags, kTrailQueueFlags);
}

void SpawnTrail(Task* shot) {
    Task* t = CreateChildTask(kTaskFlagTaskWork, TrailExec, shot);
    if (t == nullptr) return;
    t->work->position = shot->work->position;
    t->work->userWord = kTrailFrames;
    t->work->scale.x = -0.5f;
}

// Builds the velocity that shots keep in w->scale, in units per frame.
VECTOR Forward(const ANGLE3& angles) {
    return ShootTurn(VECTOR{0.0f, 0.0f, kShotSpeed}, angles);
}

void SteerHoming(TaskWork* w) {
    Task* target = static_cast<Task*>(w->user0.p);
    if (target == nullptr) return;
    // The lock is checked first because it compares pointers alone; work must not be read from a
    // target that may be gone. Once the lock is lost the target is forgotten for good, and the
    // shot flies on with its last velocity.
    if (ShootIsLocked(target) == 0 || target->work == nullptr) {
        w->user0.p = nullptr;
        return;
    }
    const VECTOR d{target->work->position.x - w->position.x, target->work->position.y - w->position.y,
                   target->work->position.z - w->position.z};
    int32_t gx = 0, gy = 0;
    ShootAimAngles(d, &gx, &gy);
    w->angle.x = AdjustAngle(w->angle.x, gx, kHomingTurn);
    w->angle.y = AdjustAngle(w->angle.y, gy, kHomingTurn);
    if (w->angle.x == 0) w->angle.y = AdjustAngle(w->angle.y, gy, gy / 2);
    w->scale = Forward(w->angle);
}

bool ShotHit(const TaskWork* w) {
    // A shot without a collision never hits and flies until its frames run out.
    return w->collision != nullptr && (w->collision->flags & CollisionHitNow) != 0;
}

void ShotStart(Task* task) {
    TaskWork* w = task->work;
    const Task* plane = task->parent;
    const TaskWork* p = plane != nullptr ? plane->work : nullptr;
    if (p != nullptr) {
        w->position = p->position;
        w->angle = {p->angle.x, p->angle.y, 0};
    }
    CreateCollision(task, &kShotShape, 1, 1);
    // A homing shot leaves in this banked direction, and so does a straight one without a cursor
    // target. With a target, the velocity is built again below from the adjusted angles.
    w->scale = ShootTurn(Forward(w->angle), ShootState.bank);
    w->userWord = kShotFrames;
    task->display = ShotDisplay;
    if (w->userByte != kShootStraightSlot) {
        w->mode = kShootShotHoming;
        return;
    }
    // This may be an enemy or the cursor's aim point, so a straight shot follows the cursor even
    // with no enemy near it.
    const Task* aim = ShootState.cursorTarget;
    if (aim != nullptr && aim->work != nullptr) {
        const VECTOR d{aim->work->position.x - w->position.x, aim->work->position.y - w->position.y,
                       aim->work->position.z - w->position.z};
        int32_t gx = 0, gy = 0;
        ShootAimAngles(d, &gx, &gy);
        w->angle.x = AdjustAngle(w->angle.x, gx, kStraightTurn);
        w->angle.y = AdjustAngle(w->angle.y, gy, kStraightTurn);
        w->scale = Forward(w->angle);
    }
    w->mode = kShootShotStraight;
}

Task* CreateShot(Task* plane, uint8_t slot, Task* target) {
    Task* shot = CreateChildTask(kTaskFlagTaskWork, ShootShotExec, plane);
    if (shot == nullptr) return nullptr;
    // The slot number doubles as the shot's kind: kShootStraightSlot makes it straight, other
    // values make it homing.
    shot->work->userByte = slot;
    shot->work->user0.p = target;
    return shot;
}

} // namespace

int32_t ShootLockHoldCount() {
    if ((PlayerPads[0].held & AttackMask()) == 0) return 0;
    // The old count is compared and then raised: were the constant 10, the twelfth held frame
    // would be the first to return 1. The count is reset on release, in ShootFireLocked.
    return ShootState.holdFrames++ > kShootLockHoldFrames ? 1 : 0;
}

void ShootFireLocked(Task* plane) {
    const PadRecord& pad = PlayerPads[0];
    // The mask joins two entries, so while either is still held, letting go of the other fires
    // nothing and keeps the count.
    if ((pad.held & AttackMask()) != 0) return;
    if ((pad.released & AttackMask()) == 0) return;
    if (ShootState.holdFrames++ > kShootLockHoldFrames) {
        int32_t made = 0;
        // One homing shot for each filled slot. The slots stay filled, since a homing shot steers
        // only while its target is locked.
        for (int32_t slot = 0; slot < kShootLockSlots; ++slot)
            if (ShootState.lockTargets[slot] != nullptr &&
                CreateShot(plane, static_cast<uint8_t>(slot), ShootState.lockTargets[slot]) != nullptr)
                ++made;
        if (made > 0) PlaySEFollowTimed(kHomingSound, plane, 1, 0, kHomingSoundFrames, plane->work);
        StartVibration(0, 0);
    }
    // Reset after a short press as well, so separate taps do not add up to a lock.
    ShootState.holdFrames = 0;
}

// A press sets the burst to five, replacing what is left of an earlier one. The phase runs from 0
// to 3 on every call, pressed or not, so shots come four frames apart and the first up to three
// frames after the press.
void ShootFirePress(Task* plane) {
    if ((PlayerPads[0].pressed & AttackMask()) != 0) ShootState.burstLeft = kBurstShots;
    if (ShootState.firePhase == 0 && ShootState.burstLeft > 0) {
        if (CreateShot(plane, kShootStraightSlot, nullptr) != nullptr) {
            // Counted once the shot exists, so a failed creation is tried again four frames later.
            --ShootState.burstLeft;
            // The sound goes with every other shot: starting from side 0, with the first, third
            // and fifth.
            if (ShootState.gunSide == 0) PlaySE(kGunSound, plane, 1, 0);
            ShootState.gunSide ^= 1;
        }
    }
    ShootState.firePhase = (ShootState.firePhase + 1) & 3;
}

// Returns the candidate nearest to the player, not to the cursor, among those Gather found. At
// equal distance the earlier one stays.
Task* ShootPickTarget(Task* cursor) {
    Task* found[kShootLockSlots] = {};
    float dist[kShootLockSlots] = {};
    const int32_t n = Gather(cursor, kPickRangeSq, found, dist);
    Task* best = nullptr;
    float bestDist = 0.0f;
    for (int32_t i = 0; i < n; ++i)
        if (best == nullptr || dist[i] < bestDist) {
            best = found[i];
            bestDist = dist[i];
        }
    return best;
}

// Adds at most one lock per call, so locking six targets takes at least six frames of holding.
void ShootMultiLock(Task* cursor) {
    // Gather writes the entries it finds and leaves the others as they were, so old candidates are
    // cleared first.
    for (Task*& c : ShootState.candidates)
        c = nullptr;
    const int32_t n = Gather(cursor, kLockRangeSq, ShootState.candidates, nullptr);
    for (int32_t i = 0; i < n; ++i) {
        Task* candidate = ShootState.candidates[i];
        if (ShootIsLocked(candidate) != 0) continue;
        for (int32_t slot = 0; slot < kShootLockSlots; ++slot) {
            if (ShootState.lockTargets[slot] != nullptr) continue;
            if (CreateMarker(slot, candidate) != nullptr) {
                // Filled only when the marker exists, since the marker is what frees the slot
                // later.
                ShootState.lockTargets[slot] = candidate;
                PlaySE(kLockSound, nullptr, 1, 0);
            }
            return;
        }
        return;
    }
}

int32_t ShootIsLocked(const Task* task) {
    // An empty slot holds null, so without this test a null task would count as locked.
    if (task == nullptr) return 0;
    for (const Task* t : ShootState.lockTargets)
        if (t == task) return 1;
    return 0;
}

int32_t ShootHasLockMarker(const Task* task) {
    return RecordOfTarget(task) != nullptr ? 1 : 0;
}

void ShootDetachLock(Task* target) {
    MarkerRecord* r = RecordOfTarget(target);
    if (r == nullptr) return;
    target->destructor = r->destructor;
    // The pointer is copied because the marker's destructor empties the record it comes from.
    Task* marker = r->marker;
    FreeTask(marker);
}

void ShootClearLocks() {
    KeepPointers();
    for (Task*& t : ShootState.lockTargets)
        t = nullptr;
    for (MarkerRecord& r : g_markers)
        r = MarkerRecord{};
}

void ShootCursorExec(Task* task) {
    KeepPointers();
    if (IsShootGameClosing() != 0) return;
    TaskWork* w = task->work;
    const float sx = Sx(), sy = Sy();
    switch (w->mode) {
    case kShootCursorStart:
        w->position = {320.0f * sx, 240.0f * sy, kCursorDepth};
        ShootState.cursorSpeed = kCursorSpeed * sx;
        task->display = CursorDisplay;
        if (Task* aim = CreateChildTask(kTaskFlagTaskWork, AimPointExec, task)) aim->work->position = {};
        w->mode = kShootCursorRunning;
        break;
    case kShootCursorRunning: {
        const PadRecord& pad = PlayerPads[0];
        // The low byte is taken as signed, so 0xFF is -1. A full 127 moves the cursor 127 x 256 x
        // 0.00031, about 10 units a frame at scale 1.
        const float stickX = static_cast<float>(static_cast<int8_t>(pad.stickX & 0xFF)) * 256.0f;
        const float stickY = static_cast<float>(pad.stickY) * 256.0f;
        w->position.x = std::fmin(std::fmax(w->position.x + stickX * ShootState.cursorSpeed, kCursorLow * sx),
                                  kCursorHighX * sx);
        w->position.y = std::fmin(std::fmax(w->position.y + stickY * ShootState.cursorSpeed, kCursorLow * sy),
                                  kCursorHighY * sy);
        bool full = true;
        for (Task* t : ShootState.lockTargets)
            if (t == nullptr) full = false;
        w->angle.z = full ? kGaugeFullAngle : w->angle.z + kCursorTurn + kGaugeTurn;
        // Locking comes before picking, so a target locked this frame is no longer a candidate for
        // the cursor's target.
        if (ShootLockHoldCount() == 1) ShootMultiLock(task);
        Task* picked = ShootPickTarget(task);
        // The child is the aim point created at the start. It is null if that creation failed,
        // which ShotStart accepts.
        ShootState.cursorTarget = picked != nullptr ? picked : task->child;
        CursorDisplay(task);
        break;
    }
    default:
        break;
    }
    // Runs after the cursor has moved, so the aim point belongs to this frame's cursor position.
    RunChildTasks(task);
}

void ShootShotExec(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kShootShotStart:
        ShotStart(task);
        break;
    case kShootShotHoming:
        ShotDisplay(task);
        // Spawned before the move, so the trail begins where the shot was.
        SpawnTrail(task);
        if (ShotHit(w)) {
            // The default case destroys the shot on the next frame.
            w->mode = kShootShotEnd;
            break;
        }
        w->position = {w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
        // Steers after the move, so the new velocity counts from the next frame.
        SteerHoming(w);
        if (--w->userWord <= 0) w->mode = kShootShotEnd;
        break;
    case kShootShotStraight:
        ShotDisplay(task);
        w->subMode = kShotShown;
        if (ShotHit(w)) {
            w->mode = kShootShotEnd;
            break;
        }
        w->position = {w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z};
        if (--w->userWord <= 0) w->mode = kShootShotEnd;
        break;
    default:
        DestroyTask(task);
        return;
    }
    RunChildTasks(task);
    // Registered at the new position, and from the starting frame on. A shot that has just ended
    // is left out, so it offers no further hit.
    if (w->mode == kShootShotHoming || w->mode == kShootShotStraight) RegisterCollision(w);
}
