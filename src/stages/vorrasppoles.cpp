/*
 * Sets up and runs the level's poles, its path objects (fences, rails, ladder, duct) and the tag
 * that puts players on a level path. A pole gets a collision cylinder and a grab record, and its
 * exec feeds them to UpdatePoleGrab each frame. A path object owns one heap block with a path
 * record and its world-space points, plus a child tag that can act only when the exec runs the
 * children. user1 holds countdowns in a pole but the block pointer in a path object, so the two
 * kinds of work must not be mixed. HANG_A and HANG_C are linked by VorraspState.hangRailLock.
 */
#include "stages/vorrasppoles.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/landtable.h"
#include "content/vorrasp.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/pathsample.h"
#include "objects/pathtags.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcollapse.h"
#include "stages/vorraspparts.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint32_t kShownGroup = 0x1;
// The tag must come with a task work, as MakePath writes to it straight away.
constexpr uint16_t kTagFlags = kTaskFlagTaskWork;
constexpr int32_t kQuarter = 0x4000;

// ---- poles

struct PoleKind {
    // The motion work keeps a pointer to this record, so a PoleKind must live as long as its
    // poles; the constants below do.
    PoleGrabRecord grab;
    float broad;      // 0: the shape's own reach
    int32_t partKind; // -1 none
    // A little less than the grab radius in the kinds below, such as 42 against 48 for the hanging
    // pole.
    float radiusWord;
};
constexpr PoleKind kHangPole{{0.0f, 0.0f, 0.0f, 48.0f, 50.0f}, 0.0f, -1, 42.0f};
constexpr PoleKind kCylS{{0.0f, 70.0f, 0.0f, 38.0f, 65.0f}, 0.0f, 17, 32.0f};
constexpr PoleKind kTankH{{0.0f, 30.0f, 0.0f, 32.0f, 25.0f}, 0.0f, 46, 26.0f};
constexpr PoleKind kTop0{{0.0f, 0.0f, 0.0f, 108.0f, 110.0f}, 150.0f, 9, 105.0f};
constexpr PoleKind kSpinPole{{0.0f, 50.0f, 0.0f, 108.0f, 50.0f}, 150.0f, -1, 99.7f};
// About one degree backwards per frame, so a full turn takes some 360 frames.
constexpr int32_t kCylSSpin = -182;

// Does what the poles have in common. The caller still has to set the exec and, if the pole is
// visible, the display.
void SetUpPole(Task* task, const PoleKind& k) {
    TaskWork* w = task->work;
    // The solid cylinder is built from the grab record's own numbers, so a change to the record
    // moves both together.
    const CollisionShape shape{0,
                               ShapeCylinder,
                               0x70,
                               0,
                               0x2400,
                               {k.grab.x, k.grab.y, k.grab.z},
                               k.grab.radius,
                               k.grab.halfHeight,
                               0.0f,
                               0.0f,
                               {0, 0, 0}};
    // The wider reach is set only if the collision was really created, as there is nothing to set
    // it on otherwise.
    if (CreateCollision(task, &shape, 1, kObjectKind) != 0 && k.broad > 0.0f)
        SetCollisionRadius(w->collision, k.broad);
    if (k.partKind >= 0) w->subMode = static_cast<uint8_t>(k.partKind);
    w->user0.p = nullptr;
    // Both re-grab countdowns at 1, nobody held.
    w->user1.i = 0x00010001;
    w->value = 0;
    if (task->motionWork != nullptr) {
        // The cast only fits the field's type. The record is a constant shared by all poles of its
        // kind and must not be written through this pointer.
        task->motionWork->userWord.p = const_cast<PoleGrabRecord*>(&k.grab);
        task->motionWork->words[kPoleRadiusWord].f = k.radiusWord;
    }
    // Set for poles without land too; with user0 null the destructor has nothing to do.
    task->destructor = ReleaseWorkDynamicLand;
}

// ---- path objects

constexpr int32_t kMostPoints = kHangAPoints;

// Record, points and tag pointer share one allocation, so a single free releases them. The record
// points into its own block, which must therefore not be copied or moved.
struct PathBlock {
    PathRecord record;
    PathPoint points[kMostPoints];
    Task* tag;
};

PathBlock* Block(const TaskWork* w) {
    return static_cast<PathBlock*>(w->user1.p);
}

// How a path object's local points turn: about Y only; about X by the z angle, then Y; about Z, then Y.
enum class Turn { kY, kXThenY, kZThenY };

// The length has to equal the spacing times one less than the count: 41 points at 6 apart give
// 240. Nothing checks this, so the numbers must be changed together.
struct PathShape {
    int32_t count;
    VECTOR first, step; // point i = first + i x step
    float spacing, length;
    Turn turn;
    TaskFunc tagExec;
};

// The points run from x -120 to 120, a little past the fence's box on both sides.
constexpr PathShape kFenceL{41,       {-120.0f, 8.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, 6.0f, 240.0f,
                            Turn::kY, PathTagCatchPlayer};
constexpr PathShape kFenceM{31,       {-90.0f, 8.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, 6.0f, 180.0f,
                            Turn::kY, PathTagCatchPlayer};
constexpr PathShape kFenceS{18,       {-54.0f, 8.0f, 0.0f}, {6.0f, 0.0f, 0.0f}, 6.0f, 102.0f,
                            Turn::kY, PathTagCatchPlayer};
constexpr PathShape kHangC{8,     {0.0f, 0.0f, -117.0f}, {0.0f, 0.0f, -6.0f}, 6.0f,
                           42.0f, Turn::kXThenY,         PathTagCatchPlayer};
constexpr PathShape kUntei{35,       {0.0f, 0.0f, -99.0f}, {0.0f, 0.0f, 6.0f}, 6.0f, 204.0f,
                           Turn::kY, PathTagCatchPlayer};
// The points climb from y -87.05 to 2.95 in the object's own space, so the ladder hangs below its
// position.
constexpr PathShape kRadder{31,    {-5.45f, -87.05f, 0.0f}, {0.0f, 3.0f, 0.0f},    3.0f,
                            90.0f, Turn::kZThenY,           PathTagCatchPlayerMove};
constexpr PathShape kDuct{2,    {0.0f, -3.0f, -8.0f}, {0.0f, 3.0f, 0.0f},    3.0f,
                          3.0f, Turn::kZThenY,        PathTagCatchPlayerMove};
constexpr float kHangAFirstZ = 129.0f, kHangAStep = 6.0f;

// Fences: their boxes.
constexpr float kFenceHalfY = 8.0f, kFenceHalfZ = 3.0f;
// 67.5 degrees of ship tilt.
constexpr int32_t kFenceSolid = 0x3000;

// "HANG_A".
constexpr int32_t kKindHangA = 69, kKindRailTop = 21, kKindRailArm = 19, kKindRailEnd = 20;
constexpr float kRailArmReach = -108.0f;
constexpr float kHangANear = 200.0f, kHangABehind = 90.0f, kHangALow = 10.0f;
// The swing centres on about -87 degrees, and the rail counts as moving once it is past -45
// degrees.
constexpr int32_t kSwingFloor = -0x3E00, kSwingPull = 32, kSwingPullMore = 16, kSwingMove = -0x2000;
constexpr int32_t kSoundSwing = 164, kSoundSwingVoice = 1494;
enum : uint8_t { kHangAWaiting = 0, kHangASwinging = 1 };

// "DUCT_0".
constexpr CollisionShape kDuctShape{0,     ShapeCylinder, 0x77, 0,    0,        {5.0f, 4.0f, 0.0f},
                                    10.0f, 5.0f,          0.0f, 0.0f, {0, 0, 0}};
constexpr float kDuctNear = 60.0f;
constexpr uint16_t kDuctNearFlag = 0x40;
constexpr int32_t kSinkTurn = 0x20;
constexpr float kSinkDrop = 0.9f, kSinkDrift = 1.8f;

// The level's path tag.
constexpr float kLevelPathMargin = 10.0f, kLevelPathTouch = 10.0f;
constexpr uint8_t kOnPathBit = 0x1;

// Puts level and act into one number, so level 6, act 1 gives 0x0601. Tags carry it to tell
// whether they still belong to the running act.
uint32_t LevelActKey() {
    const GameStateWords& gs = GetGameState();
    return static_cast<uint32_t>((gs.level & 0xFF) << 8 | (gs.act & 0xFF));
}

// The turn of a path's points: `first` about X, or Z, then Y (a point turns about the later angle last).
void PathMatrix(MATRIX* m, Turn turn, int32_t y, int32_t first) {
    hxUnitMatrix(m);
    if ((y & 0xFFFF) != 0) hxRotateY(m, y);
    // Angles are compared by their low 16 bits, so a full turn counts as none. A shape that turns
    // about Y only ignores this angle altogether.
    if ((first & 0xFFFF) == 0) return;
    if (turn == Turn::kXThenY) hxRotateX(m, first);
    if (turn == Turn::kZThenY) hxRotateZ(m, first);
}

// Points are stored in world space, so they describe the object where it stood at the time of the
// call; an object whose path should move has to call this again.
void FillPoints(TaskWork* w, PathBlock* b, const PathShape& s, int32_t first, int16_t ax, int16_t az) {
    MATRIX m;
    PathMatrix(&m, s.turn, w->angle.y, first);
    // Keeps the loop inside the block's array if a shape asks for more points than there is room
    // for.
    const int32_t count = s.count < kMostPoints ? s.count : kMostPoints;
    for (int32_t i = 0; i < count; ++i) {
        const VECTOR local{s.first.x + s.step.x * float(i), s.first.y + s.step.y * float(i),
                           s.first.z + s.step.z * float(i)};
        VECTOR p{};
        hxTransformVector(&m, &local, &p);
        b->points[i] =
            PathPoint{ax, az, s.spacing, {p.x + w->position.x, p.y + w->position.y, p.z + w->position.z}};
    }
    // The record is rewritten in place. Its address stays the same, so a rider who is compared by
    // that address is still recognised after a rebuild.
    b->record = PathRecord{PathOpen, 0, static_cast<uint16_t>(count), s.length, b->points, s.tagExec};
}

// The block in user1 and its tag child (level/act key, the angles given); false when the heap or the
// task pool refused (the object then stands without a path).
bool MakePath(Task* task, TaskFunc tagExec, const ANGLE3& tagAngles) {
    TaskWork* w = task->work;
    auto* b = static_cast<PathBlock*>(GameCalloc(1, sizeof(PathBlock)));
    // Stored before the tag is tried, so the destructor frees the block even if the task pool
    // refuses. The zeroed record then has no points, and GetPathObjectPath reports no path.
    w->user1.p = b;
    if (b == nullptr) return false;
    Task* tag = CreateChildTask(kTagFlags, tagExec, task);
    if (tag == nullptr) return false;
    // The record is still empty at this point. The caller has to fill it before the children run.
    tag->work->user0.p = &b->record;
    tag->work->value = LevelActKey();
    tag->work->angle = tagAngles;
    b->tag = tag;
    return true;
}

void LoadPathObject(Task* task, const PathShape& s, int32_t kind, int32_t first, int16_t ax, int16_t az,
                    const ANGLE3& tagAngles) {
    TaskWork* w = task->work;
    if (kind >= 0) w->subMode = static_cast<uint8_t>(kind);
    w->user0.p = nullptr;
    // Set before the allocation, so a half-finished path is also released. LoadDuct0 replaces it
    // afterwards because it owns land too.
    task->destructor = FreePathObject;
    if (MakePath(task, s.tagExec, tagAngles)) FillPoints(w, Block(w), s, first, ax, az);
}

void LoadFence(Task* task, const PathShape& s, int32_t kind, float halfX) {
    TaskWork* w = task->work;
    // Centred 8 up with a half height of 8, so the box stands on the object's origin and reaches
    // up to 16.
    const CollisionShape box{0,     ShapeBox,    0x77,        0xE0, 0,        {0.0f, kFenceHalfY, 0.0f},
                             halfX, kFenceHalfY, kFenceHalfZ, 0.0f, {0, 0, 0}};
    CreateCollision(task, &box, 1, kObjectKind);
    LoadPathObject(task, s, kind, 0, static_cast<int16_t>(w->angle.x),
                   static_cast<int16_t>(w->angle.z - kQuarter), w->angle);
    task->exec = DeckFenceExec;
    task->display = DrawPartAtYAct1;
}

// A player's user1 is compared only while the attached flag is set, and the address of the record
// tells this path from any other.
bool PlayerOnPath(const PathBlock* b, int32_t n) {
    const TaskWork* p = PlayerTaskWorks[n];
    return b != nullptr && p != nullptr && (p->flags & kTaskWorkAttached) != 0 && p->user1.p == &b->record;
}

// Rebuilds the rail from three changing things: the lock decides the number of points, the z angle
// their slope, and the same angle the catching routine. Length is worked out from the count so
// that the two agree.
void BuildHangAPoints(TaskWork* w, PathBlock* b) {
    const int32_t count = VorraspState.hangRailLock != 0 ? kHangALockedPoints : kHangAPoints;
    const PathShape s{count,
                      {0.0f, 0.0f, kHangAFirstZ},
                      {0.0f, 0.0f, -kHangAStep},
                      kHangAStep,
                      kHangAStep * float(count - 1),
                      Turn::kXThenY,
                      w->angle.z < kSwingMove ? PathTagCatchPlayerMove : PathTagCatchPlayer};
    FillPoints(w, b, s, w->angle.z, 0, 0);
}

void DrawKindModel(int32_t kind) {
    const OBJECT* model = GetVorraspArt().parts[kind].display;
    if (model != nullptr) DrawObjectClip(model, 1.0f);
}

bool InsideBox(const VECTOR& p, const VECTOR& lo, const VECTOR& hi) {
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

// Measures to the points themselves and not to the lines between them, so the points must lie
// close together for a path to catch along its whole run. The loop ends before the last point, and
// being near that one alone does not count.
bool NearAPoint(const PathRecord* path, const VECTOR& p) {
    for (int32_t i = 0; i + 1 < path->count; ++i) {
        const VECTOR& q = path->points[i].position;
        const float dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
        if (dx * dx + dy * dy + dz * dz < kLevelPathTouch * kLevelPathTouch) return true;
    }
    return false;
}

} // namespace

// ---- poles

void LoadHangPole(Task* task) {
    SetUpPole(task, kHangPole);
    task->exec = VorraspPoleExec;
}

void LoadCylS(Task* task) {
    TaskWork* w = task->work;
    SetUpPole(task, kCylS);
    // The carry spin: the placed z angle when there is one (the pole then stands upright).
    const int32_t z = static_cast<int16_t>(w->angle.z);
    w->userWord = static_cast<int16_t>(z != 0 ? z : kCylSSpin);
    w->angle.z = 0;
    task->exec = CylSExec;
    task->display = DrawPartAtY;
}

void LoadTankH(Task* task) {
    SetUpPole(task, kTankH);
    task->exec = TankHExec;
    task->display = DrawPartMotion;
}

void LoadTop0(Task* task) {
    SetUpPole(task, kTop0);
    // The x angle is this part's turning speed, so it stands still until something sets one.
    task->work->angle.x = 0;
    task->exec = Top0Exec;
    task->display = DrawPartAtY;
}

Task* CreatePoleSpinChild(Task* parent, uint16_t flags) {
    Task* pole = CreateChildTask(flags, PoleSpinExec, parent);
    // A pole without a work is returned as it is and has no grab logic set up; the caller's flags
    // must ask for a work.
    if (pole == nullptr || pole->work == nullptr) return pole;
    SetUpPole(pole, kSpinPole);
    pole->work->angle.x = 0;
    return pole;
}

void CylSExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    const int32_t spin = w->userWord;
    // The players are handled before the pole's own y angle moves on; from 0, a spin of -182 then
    // leads to 0xFF4A.
    UpdatePoleGrab(task, spin);
    w->angle.y = (w->angle.y + spin) & 0xFFFF;
    DrawPartAtY(task);
    UpdatePartLand(task);
}

void TankHExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    UpdatePoleGrab(task, 0);
    DrawPartMotion(task);
    UpdatePartLand(task);
}

void Top0Exec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    // While the land group is off, the part neither turns, draws nor grabs, and its held bytes and
    // countdowns wait unchanged. The display is cleared here, so it has to be set again below when
    // the group returns.
    if ((LandGroupMask & kShownGroup) == 0) {
        task->display = nullptr;
        return;
    }
    task->display = DrawPartAtY;
    // One number drives both the visible turn and the carrying of players.
    w->angle.y = (w->angle.y + w->angle.x) & 0xFFFF;
    UpdatePoleGrab(task, w->angle.x);
    DrawPartAtY(task);
    UpdatePartLand(task);
}

// ---- path objects

void LoadFenceL(Task* task) {
    LoadFence(task, kFenceL, 38, 117.0f);
}
void LoadFenceM(Task* task) {
    LoadFence(task, kFenceM, 39, 87.0f);
}
void LoadFenceS(Task* task) {
    LoadFence(task, kFenceS, 40, 50.0f);
}

void LoadHangA(Task* task) {
    TaskWork* w = task->work;
    w->subMode = kKindHangA;
    w->user0.p = nullptr;
    w->mode = kHangAWaiting;
    w->scale.x = 0.0f; // the swing speed
    // Has to come before the points are built, since the lock decides how many there are. Loading
    // the rail again thus starts it unswung.
    VorraspState.hangRailLock = 0;
    task->destructor = FreePathObject;
    if (MakePath(task, PathTagCatchPlayer, {0, w->angle.y, 0})) BuildHangAPoints(w, Block(w));
    task->exec = HangAExec;
    task->display = DrawHangA;
}

void LoadHangC(Task* task) {
    TaskWork* w = task->work;
    // Loading this rail closes it again, whatever HANG_A did before. No kind is given and no
    // display is set, so the object itself is not drawn.
    VorraspState.hangRailLock = 0;
    LoadPathObject(task, kHangC, -1, w->angle.z, 0, 0, w->angle);
    task->exec = HangCExec;
}

void LoadUntei(Task* task) {
    TaskWork* w = task->work;
    LoadPathObject(task, kUntei, 69, 0, static_cast<int16_t>(w->angle.x), static_cast<int16_t>(w->angle.z),
                   w->angle);
    task->exec = UnteiExec;
    task->display = DrawPartAtYAct1;
}

void LoadRadder(Task* task) {
    TaskWork* w = task->work;
    // Only the tag gets the extra quarter turn about Y; the points are turned by the object's own
    // angle.
    LoadPathObject(task, kRadder, 59, w->angle.z, 0, 0, {w->angle.x, w->angle.y + kQuarter, w->angle.z});
    task->exec = RungExec;
    task->display = DrawPartAtZY;
}

void LoadDuct0(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, &kDuctShape, 1, kObjectKind);
    // The local points run upwards, and the quarter turn about Z lays them on their side when the
    // duct is placed level.
    LoadPathObject(task, kDuct, 45, w->angle.z + kQuarter, 0, 0,
                   {w->angle.x, w->angle.y, w->angle.z + kQuarter});
    // Must follow LoadPathObject, which sets the destructor that leaves land alone. The duct makes
    // land in its exec and would otherwise not give it back.
    task->destructor = FreePathObjectLand;
    task->exec = DuctExec;
    task->display = DrawPartNoClip;
}

// The tilt is read as a signed 16-bit angle and the limits are excluded: 0xF000 is -0x1000 and
// solid, while 0xD000 is -0x3000 and no longer solid.
bool IsFenceSolid(int32_t tiltZ) {
    const int32_t t = static_cast<int16_t>(tiltZ & 0xFFFF);
    return t > -kFenceSolid && t < kFenceSolid;
}

void DeckFenceExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    DrawPartAtYAct1(task);
    // A fence is either an obstacle or a path, never both on one frame. Once the ship has tilted
    // far enough its collision is no longer registered and the tag may catch players instead.
    if (IsFenceSolid(VorraspState.tiltZ)) {
        if (task->work->collision != nullptr) RegisterCollision(task->work);
    } else {
        RunChildTasks(task);
    }
}

void HangAExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    PathBlock* b = Block(w);
    const TaskWork* p = PlayerTaskWorks[0];
    // A one-sided test: beyond 200 in front of the rail, the swing stands still and the tag does
    // not run, though the rail is still drawn.
    if (b != nullptr && p != nullptr && p->position.z < w->position.z + kHangANear) {
        if (w->mode == kHangAWaiting) {
            if (GetCurrentCharacter() == kCharacterTorvo && PlayerOnPath(b, 0) &&
                p->position.z > w->position.z - kHangABehind) {
                w->scale.x = kHangASwingStart;
                w->mode = kHangASwinging;
                PlaySE(kSoundSwing, nullptr, 0, 0);
                // Set once at the start of the swing. It changes the number of points at the next
                // rebuild and lets HangCExec run its own path.
                VorraspState.hangRailLock = 1;
                if (AlternateFormFlag == 0) PlaySE(kSoundSwingVoice, nullptr, 0, 0);
            }
        } else {
            float& speed = w->scale.x;
            w->angle.x = static_cast<int32_t>(hxTruncate(float(w->angle.x) + speed));
            // A damped pendulum about -0x3E00. Speed changes by 32 per frame towards the centre
            // and by 16 more while the rail still moves away from it, so each swing is smaller.
            // Above the centre, a speed of 100 drops to 52, while -100 becomes -132.
            if (w->angle.x < kSwingFloor) {
                speed += float(kSwingPull);
                if (speed < 0.0f) speed += float(kSwingPullMore);
            } else {
                speed -= float(kSwingPull);
                if (speed > 0.0f) speed -= float(kSwingPullMore);
            }
            // The path follows the swinging arm only for a player more than 10 below the pivot or
            // behind it; for others it lies level. The drawn arm uses the x angle in both cases.
            const bool under = p->position.y < w->position.y - kHangALow || p->position.z < w->position.z;
            w->angle.z = under ? w->angle.x : 0;
            // Kept before the rebuild overwrites the record, as the change of routine is what
            // decides about the rider below.
            const TaskFunc before = b->record.routine;
            BuildHangAPoints(w, b);
            const bool moving = w->angle.z < kSwingMove;
            // The tag runs its own exec and not the record's routine, so both must be changed
            // together.
            if (b->tag != nullptr) b->tag->exec = b->record.routine;
            // A rider on the rail changes to the path action that matches the rail's new lie.
            if (b->record.routine != before && PlayerOnPath(b, 0)) {
                TaskWork* rider = PlayerTaskWorks[0];
                rider->subMode = static_cast<uint8_t>(moving ? PREQ_PUT_ON_PATH : PREQ_PATH_HELD);
                rider->flags |= kTaskWorkRequestPending;
            }
        }
        // Runs after the rebuild, so the tag works with this frame's points.
        RunChildTasks(task);
    }
    DrawHangA(task);
}

void DrawHangA(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawKindModel(kKindRailTop);
    // The inner push confines the swing to the arm. The end piece is then placed 108 along -z from
    // the untilted top.
    hxPushCurrentMatrix();
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    DrawKindModel(kKindRailArm);
    hxPopMatrix1();
    hxTranslate(nullptr, 0.0f, 0.0f, kRailArmReach);
    DrawKindModel(kKindRailEnd);
    hxPopMatrix1();
}

void HangCExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    // Until HANG_A has begun to swing, the tag does not run and this rail catches nobody.
    if (VorraspState.hangRailLock != 0) RunChildTasks(task);
}

void UnteiExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    DrawPartAtYAct1(task);
    RunChildTasks(task);
}

void RungExec(Task* task) {
    if (VorraspRangeOut(task) != 0) return;
    DrawPartAtZY(task);
    RunChildTasks(task);
}

void DuctExec(Task* task) {
    TaskWork* w = task->work;
    // Tested once at the top because both the range-out and the sinking below depend on it.
    const bool sinking = IsInCollapseArea(w->position.x, w->position.y, w->position.z) != 0;
    if (VorraspRangeOut(task) != 0) {
        if (sinking) DeleteSetObject(task);
        return;
    }
    if (sinking) {
        w->angle.z = (w->angle.z + kSinkTurn) & 0xFFFF;
        w->position.y -= kSinkDrop;
        w->position.x += kSinkDrift;
    }
    if (w->collision != nullptr) {
        // The flag is refreshed before RegisterCollision at the end, so the registered collision
        // carries this frame's position and nearness.
        if (IsPlayerInSphere(&w->position, kDuctNear) != 0)
            w->collision->flags |= kDuctNearFlag;
        else
            w->collision->flags &= static_cast<uint16_t>(~kDuctNearFlag);
    }
    DrawPartNoClip(task);
    RunChildTasks(task);
    UpdatePartLand(task);
    if (w->collision != nullptr) RegisterCollision(w);
}

void FreePathObject(Task* task) {
    TaskWork* w = task->work;
    if (w == nullptr) return;
    // One call releases the record together with its points. Clearing user1 also makes
    // GetPathObjectPath return null from then on.
    GameFree(w->user1.p);
    w->user1.p = nullptr;
}

void FreePathObjectLand(Task* task) {
    ReleaseWorkDynamicLand(task);
    FreePathObject(task);
}

const PathRecord* GetPathObjectPath(const Task* task) {
    if (task == nullptr || task->work == nullptr) return nullptr;
    // The destructor serves as the type test, since user1 means something else in other tasks; a
    // pole's countdowns would be read as an address. A path object with a destructor of its own
    // has to be added here.
    if (task->destructor != FreePathObject && task->destructor != FreePathObjectLand) return nullptr;
    const PathBlock* b = Block(task->work);
    return b != nullptr && b->record.points != nullptr ? &b->record : nullptr;
}

// ---- the level's path

void LevelPathTagExec(Task* task) {
    TaskWork* w = task->work;
    const auto* path = static_cast<const PathRecord*>(w->user0.p);
    // The creator supplies the path in user0 and the level and act key in value. A tag whose act
    // is no longer running removes itself.
    if (path == nullptr || path->count == 0 || (w->value & 0xFFFF) != (LevelActKey() & 0xFFFF)) {
        DestroyTask(task);
        return;
    }
    // The box: low corner in position, high corner in scale; the countdowns in the x and z angles.
    if (w->mode == kTaskSetUp) {
        // The box is worked out once, so the path's points are expected to stay where they are.
        VECTOR lo = path->points[0].position, hi = lo;
        for (int32_t i = 1; i < path->count; ++i) {
            const VECTOR& q = path->points[i].position;
            lo = {std::fmin(lo.x, q.x), std::fmin(lo.y, q.y), std::fmin(lo.z, q.z)};
            hi = {std::fmax(hi.x, q.x), std::fmax(hi.y, q.y), std::fmax(hi.z, q.z)};
        }
        w->position = {lo.x - kLevelPathMargin, lo.y - kLevelPathMargin, lo.z - kLevelPathMargin};
        w->scale = {hi.x + kLevelPathMargin, hi.y + kLevelPathMargin, hi.z + kLevelPathMargin};
        // The counters start full, so a player can be put on the path on the very first frame.
        w->angle.x = w->angle.z = kLevelPathCountdown;
        w->userByte = 0;
        w->mode = kTaskRunning;
    }
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        int32_t& countdown = n == 0 ? w->angle.x : w->angle.z;
        const uint8_t bit = static_cast<uint8_t>(kOnPathBit << n);
        if ((w->userByte & bit) != 0) {
            // A player marked as riding is left alone until the attached flag goes. Then the
            // counter restarts from 0 and must fill up before the path takes the same player
            // again.
            if ((p->flags & kTaskWorkAttached) == 0) {
                w->userByte = static_cast<uint8_t>(w->userByte & ~bit);
                countdown = 0;
            }
            continue;
        }
        if (countdown < kLevelPathCountdown) ++countdown;
        // The box cheaply rules out distant players before the points are searched. Its margin
        // must not be smaller than the touch distance, or it would turn away players who are close
        // enough to a point.
        if (countdown >= kLevelPathCountdown && InsideBox(p->position, w->position, w->scale) &&
            NearAPoint(path, p->position)) {
            SetPlayerOnPath(n, path);
            w->userByte = static_cast<uint8_t>(w->userByte | bit);
        }
    }
}
