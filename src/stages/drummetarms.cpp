/*
 * Runs breakable robot arms and their still scenery versions from shared code driven by two
 * constant tables. A live arm draws the pose it already has, then steps: it turns towards the
 * player if it is the side kind, advances its state and frame, computes its node matrices, moves
 * its collision shapes onto them and checks for damage. The break reads the parts' starting places
 * from those same matrices, so the pose must come before it. From then on the frame is frozen and
 * the parts move by their own velocities until the arm goes idle. The fixed arms use just the
 * drawing, with no record and no collision.
 */
#include "stages/drummetarms.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/drummet.h"
#include "enemies/enemy.h"
#include "gameheap.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stages/levelstate.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kEnemyKind = 2;
constexpr float kRangeSq = 250000.0f;
constexpr int32_t kHoldFrames = 60, kWaitFrames = 40;
constexpr int32_t kExtendSound = 297, kBreakSound = 25, kBlastSound = 26;
constexpr int32_t kWobble = 2048, kWobbleStep = 2048;
constexpr uint8_t kDefenceBits = 0x0C;
constexpr float kShakeStart = 512.0f, kShakeFade = 0.95f;
constexpr int32_t kShakeStep = 16384;
constexpr int32_t kBlastAt = 30, kGoneAfter = kArmPartFrames - 1;
constexpr float kPartOut = 0.07f;
constexpr int32_t kPartSpin = 1024;
constexpr float kPartDrag = 0.99f, kPartSpinDrag = 0.9f, kGravity = 0.027222222f;
constexpr int32_t kShapesMax = 5;
constexpr uint32_t kSideShapeFlags = 0x180420u, kSideReachFlags = 0xC0420u, kUpShapeFlags = 0x420u;

// The numbers that differ between the two arms. Array entries at or past shapeCount are padding
// that the loops never reach.
struct ArmKind {
    bool side;
    int32_t shapeCount;
    int32_t shapeNodes[kShapesMax];
    float shapeRadius[kShapesMax]; // times the scale, except a fixed radius given negative
    uint8_t shapeDamage[kShapesMax];
    uint8_t shapePush[kShapesMax];
    uint32_t shapeFlags[kShapesMax];
    float broadRadius;
    // Motion frames added or taken per tick. The side arm needs about 38 / 0.4 = 95 ticks to
    // extend and 48 to retract: 47 steps of 0.8 still leave 0.4, and the state changes only once
    // the frame is below zero.
    float extendStep, extendEnd, retractStep;
    // Nodes where the four flying parts start, in the same order as the forearm objects that
    // supply their models.
    int32_t partNodes[4];
    float breakBlast, laterBlast;
    float smokeChance, smokeScale;
    int32_t frames;
};

// Shapes 0 and 4 both ride node 6. The first shrinks with the arm (18 becomes 9 at scale 0.5),
// while the last keeps its radius of 45 at any scale.
constexpr ArmKind kSide{true,
                        5,
                        {6, 8, 10, 12, 6},
                        {18.0f, 7.0f, 7.0f, 7.0f, -45.0f},
                        {0xE0, 0xEA, 0xEA, 0xEA, 0xEA},
                        {0, 0, 0, 0, 0x20},
                        {kSideShapeFlags, kSideShapeFlags, kSideShapeFlags, kSideShapeFlags, kSideReachFlags},
                        140.0f,
                        0.4f,
                        38.0f,
                        0.8f,
                        {6, 7, 9, 11},
                        0.9f,
                        0.7f,
                        0.2f,
                        2.7f,
                        kDrummetSideArmFrames};
constexpr ArmKind kUp{false,
                      4,
                      {3, 5, 7, 9, 0},
                      {54.0f, 14.0f, 14.0f, 14.0f, 0.0f},
                      {0xE0, 0xEA, 0xEA, 0xEA, 0},
                      {0, 0, 0, 0, 0},
                      {kUpShapeFlags, kUpShapeFlags, kUpShapeFlags, kUpShapeFlags, 0},
                      200.0f,
                      0.2f,
                      13.0f,
                      0.4f,
                      {3, 4, 6, 8},
                      2.7f,
                      2.1f,
                      0.25f,
                      5.0f,
                      kDrummetUpArmFrames};

struct Part {
    MATRIX turn; // the part's node matrix at the break, without its place
    VECTOR position, velocity;
    ANGLE3 angles, spins;
    MODEL* model;
};

// The arm's record; the work keeps the state in subMode, the broken flag in userByte, the frame in user1
// and the counter in userWord.
struct Record {
    float scale;
    int32_t shake;
    // Size of the shake in angle units, set at the break and multiplied by kShakeFade on each
    // broken tick.
    float amplitude;
    // The side arm's current heading. For the rising arm it just keeps the placed angle from the
    // set-up, and drawing uses the work's angle instead.
    int32_t yaw;
    // Tick counter that gives the phase of the holding wobble; it restarts when a retraction ends.
    int32_t tracking;
    Part parts[4];
};

Record* RecordOf(const TaskWork* w) {
    return static_cast<Record*>(w->user0.p);
}

// The kind is kept in the work's id (0 side, 1 up) from the set-up on.
constexpr uint8_t kSideId = 0, kUpId = 1;
// The display callback gets nothing but the task, so the kind must be recoverable from the work.
// Any id other than kUpId counts as the side arm.
const ArmKind& KindOf(const Task* task) {
    return task->work->id == kUpId ? kUp : kSide;
}

ACTION* ActionOf(const ArmKind& k) {
    return k.side ? GetDrummetArt().sideArm : GetDrummetArt().upArm;
}

// Four objects matching partNodes by index; the callers check each entry for null.
OBJECT* const* ForearmOf(const ArmKind& k) {
    return k.side ? GetDrummetArt().sideArmForearm : GetDrummetArt().upArmForearm;
}

// Writes the flag both ways because the nodes belong to the shared art: without the clearing
// branch, one broken arm would leave the forearm hidden on the intact arms drawn after it.
void HideForearm(const ArmKind& k, bool hidden) {
    for (int32_t i = 0; i < 4; ++i) {
        OBJECT* node = ForearmOf(k)[i];
        if (node == nullptr) continue;
        node->flags = hidden ? node->flags | kObjHidden : node->flags & ~kObjHidden;
    }
}

// Maps a random unit value onto -1024 to 1024, so 0.75 gives 512 and 0.5 gives no spin.
int32_t RandomSpin() {
    return static_cast<int32_t>((StageRandomUnit() * 2.0f - 1.0f) * float(kPartSpin));
}

int32_t Turn(const ArmKind& k, const TaskWork* w, const Record* r) {
    return k.side ? r->yaw : w->angle.y;
}

// Poses the arm at its frame and keeps the node matrices.
void Pose(const ArmKind& k, const TaskWork* w, const Record* r) {
    // The order of place, yaw, shake and scale matches DrawArm. If one changes without the other,
    // the shapes and flying parts no longer line up with the drawn arm.
    MATRIX base;
    hxUnitMatrix(&base);
    hxTranslateV(&base, &w->position);
    hxRotateY(&base, Turn(k, w, r));
    if (r->shake != 0) hxRotateZ(&base, r->shake);
    hxScale(&base, r->scale, r->scale, r->scale);
    // The matrices are computed up to the highest node that a shape or a part asks for, which is
    // 12 for the side arm and 9 for the rising one.
    int32_t last = 0;
    for (int32_t i = 0; i < k.shapeCount; ++i)
        last = std::max(last, k.shapeNodes[i]);
    for (int32_t n : k.partNodes)
        last = std::max(last, n);
    CalcMotionMatrices(&base, ActionOf(k), w->user1.f, last, nullptr);
}

// Reads from the latest matrix calculation, so it is valid only after Pose in the same step. The
// whole node matrix is also left in m, which Break keeps as the part's orientation.
VECTOR NodePlace(int32_t node, MATRIX* m) {
    GetMotionNodeMatrix(node, m);
    VECTOR at;
    hxGetTranslation(m, &at);
    return at;
}

void Track(TaskWork* w, Record* r) {
    const TaskWork* p = PlayerTaskWorks[GetNearestPlayer(&w->position)];
    if (p != nullptr) {
        int32_t target =
            ToAngle16(std::atan2(p->position.z - w->position.z, -(p->position.x - w->position.x)));
        // The aim swings by up to 2048 either way while the arm is held out, one full swing every
        // 65536 / 2048 = 32 ticks.
        if (w->subMode == kArmHolding)
            target += static_cast<int32_t>(float(kWobble) * hxSin(r->tracking * kWobbleStep));
        // The limit is applied to the difference from the placed angle, not to the raw angle, so
        // it also holds across the wrap at 65536. With the arm placed at 16384 and the target at
        // 30000, the difference 13616 is cut to 8192 and the aim becomes 24576.
        const int32_t off = std::clamp(DiffAngle(w->angle.y, target), -kArmTrackLimit, kArmTrackLimit);
        target = w->angle.y + off;
        r->yaw = w->angle.y + std::clamp(DiffAngle(w->angle.y, AdjustAngle(r->yaw, target, kArmTrackTurn)),
                                         -kArmTrackLimit, kArmTrackLimit);
    }
    ++r->tracking;
}

// Moves the arm one tick through its cycle. The counter is cleared on entering the holding and
// waiting states, the two that count ticks; the moving states watch the frame instead.
void Work(Task* task, const ArmKind& k, Record* r) {
    TaskWork* w = task->work;
    float& frame = w->user1.f;
    switch (w->subMode) {
    case kArmExtending:
        frame += k.extendStep;
        if (frame >= k.extendEnd) {
            frame = k.extendEnd;
            w->subMode = kArmHolding;
            w->userWord = 0;
            PlaySE(kExtendSound, task, 1, 0);
        }
        break;
    case kArmHolding:
        if (++w->userWord >= kHoldFrames) w->subMode = kArmRetracting;
        break;
    case kArmRetracting:
        frame -= k.retractStep;
        if (frame < 0.0f) {
            frame = 0.0f;
            w->subMode = kArmWaiting;
            w->userWord = 0;
            r->tracking = 0;
            StopOwnerSE(task);
        }
        break;
    case kArmWaiting:
        if (++w->userWord >= kWaitFrames) w->subMode = kArmExtending;
        break;
    default:
        break;
    }
}

// Turns a live arm into a broken one, once, with userByte as the latch. It needs the node matrices
// and shape places of the current tick, because the explosion and the parts start from them.
void Break(Task* task, const ArmKind& k, Record* r) {
    TaskWork* w = task->work;
    StopOwnerSE(task);
    ReleaseLockOnMarker(task);
    CollisionShape* shapes = w->collision->shapes;
    shapes[0].damage |= kDefenceBits;
    w->userByte = 1;
    w->subMode = kArmBroken;
    w->userWord = 0;
    r->amplitude = kShakeStart;
    // These are the forearm shapes that the set-up enabled. Shape 0 stays active for the stump.
    for (int32_t i = 1; i <= 3; ++i)
        DisableCollisionShape(w, i);
    CreateExplosionSprite(&shapes[0].offset, r->scale * k.breakBlast);
    PlaySE(kBreakSound, task, 1, 0);
    for (int32_t i = 0; i < 4; ++i) {
        Part& p = r->parts[i];
        p.position = NodePlace(k.partNodes[i], &p.turn);
        // The place is kept apart in position, which moves each tick; leaving it in the matrix as
        // well would apply it twice when drawing.
        hxClearTranslation(&p.turn);
        p.angles = {0, 0, 0};
        p.model = ForearmOf(k)[i] != nullptr ? ForearmOf(k)[i]->model : nullptr;
        // The first part goes straight up with a random tumble. The others fly away from the arm's
        // base in proportion to their distance: a part 100 out and 20 above at scale 0.5 gets 7
        // outwards and 1.4 + 0.5 = 1.9 upwards.
        if (i == 0) {
            p.velocity = {0.0f, r->scale, 0.0f};
            p.spins = {RandomSpin(), RandomSpin(), RandomSpin()};
        } else {
            p.velocity = {kPartOut * (p.position.x - w->position.x),
                          kPartOut * (p.position.y - w->position.y) + r->scale,
                          kPartOut * (p.position.z - w->position.z)};
            p.spins = {0, 0, kPartSpin};
        }
    }
}

void Broken(Task* task, const ArmKind& k, Record* r) {
    TaskWork* w = task->work;
    const int32_t counter = w->userWord;
    // The sine moves a quarter turn per tick, so the shake is zero on even counts and changes side
    // on odd ones: about 486 at count 1 and -438 at count 3.
    r->shake = static_cast<int32_t>(hxSin(counter * kShakeStep) * r->amplitude);
    r->amplitude *= kShakeFade;
    if (counter == kBlastAt) {
        CreateExplosionSprite(&w->collision->shapes[0].offset, r->scale * k.laterBlast);
        PlaySE(kBlastSound, task, 1, 0);
    }
    // This happens at count 220, a whole number of turns for the shake, so the stump is left
    // upright when stepping stops.
    if (counter > kGoneAfter) w->subMode = kArmGone;
    for (Part& p : r->parts) {
        p.position = {p.position.x + p.velocity.x, p.position.y + p.velocity.y, p.position.z + p.velocity.z};
        p.angles = {p.angles.x + p.spins.x, p.angles.y + p.spins.y, p.angles.z + p.spins.z};
        // Gravity is taken off before the drag, so the fall speed levels out near 0.0272 x 99 =
        // 2.7 per tick instead of growing without end.
        p.velocity = {p.velocity.x * kPartDrag, (p.velocity.y - kGravity) * kPartDrag,
                      p.velocity.z * kPartDrag};
        // The cast cuts towards zero, so a spin of 1024 goes to 921, then 828, and in the end
        // reaches exactly zero.
        p.spins = {static_cast<int32_t>(float(p.spins.x) * kPartSpinDrag),
                   static_cast<int32_t>(float(p.spins.y) * kPartSpinDrag),
                   static_cast<int32_t>(float(p.spins.z) * kPartSpinDrag)};
        if (StageRandomUnit() < k.smokeChance) CreateSmoke(&p.position, &p.velocity, r->scale * k.smokeScale);
    }
    ++w->userWord;
}

void ArmStep(Task* task, const ArmKind& k) {
    TaskWork* w = task->work;
    Record* r = RecordOf(w);
    // A gone arm no longer registers its collision, while ArmExec goes on drawing the stump.
    if (w->subMode == kArmGone) return;
    if (w->subMode == kArmBroken) {
        Broken(task, k, r);
        // The shapes keep the places they had at the break, since the pose is not computed again.
        RegisterCollision(w);
        return;
    }
    if (k.side) Track(w, r);
    Work(task, k, r);
    Pose(k, w, r);
    MATRIX m;
    // Shape places are refreshed before the damage check because Break puts its explosion at shape
    // 0.
    for (int32_t i = 0; i < k.shapeCount; ++i)
        w->collision->shapes[i].offset = NodePlace(k.shapeNodes[i], &m);
    if ((w->flags & CollisionWorkDamaged) != 0 && w->userByte == 0) Break(task, k, r);
    RegisterCollision(w);
}

void DrawArm(const TaskWork* w, const ArmKind& k, int32_t turn, int32_t shake, float scale, bool hidden) {
    SetTexList(GetDrummetArt().objectTexList);
    HideForearm(k, hidden);
    hxPushCurrentMatrix();
    hxTranslateV(nullptr, &w->position);
    hxRotateY(nullptr, turn);
    if (shake != 0) hxRotateZ(nullptr, shake);
    hxScale(nullptr, scale, scale, scale);
    DrawActionEx(ActionOf(k), w->user1.f, 1);
    hxPopMatrix1();
}

void ArmDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Record* r = RecordOf(w);
    if (r == nullptr) return;
    const ArmKind& k = KindOf(task);
    DrawArm(w, k, Turn(k, w, r), r->shake, r->scale, w->userByte != 0);
    // The parts are drawn only in the broken state; userByte stays set afterwards and keeps the
    // forearm hidden.
    if (w->subMode != kArmBroken) return;
    for (const Part& p : r->parts) {
        if (p.model == nullptr) continue;
        hxPushCurrentMatrix();
        hxTranslateV(nullptr, &p.position);
        // The stored matrix carries the node's rotation and the arm's scale, and the tumble is
        // applied inside it, about the part's own axes.
        hxMultiplyMatrix(nullptr, &p.turn);
        hxRotateXYZ(nullptr, p.angles.x, p.angles.y, p.angles.z);
        DrawModelClip(p.model, 1.0f);
        hxPopMatrix1();
    }
}

void ArmFree(Task* task) {
    StopOwnerSE(task);
    if (task->work == nullptr) return;
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// The record, or false when the heap refuses it.
bool ArmSetup(Task* task, const ArmKind& k) {
    TaskWork* w = task->work;
    auto* r = static_cast<Record*>(GameCalloc(1, sizeof(Record)));
    if (r == nullptr) return false;
    // Stored before the collision is created, so that ArmFree can find the record if that later
    // step fails.
    w->user0.p = r;
    r->scale = ArmScale(w->scale.x);
    r->yaw = w->angle.y;
    CollisionShape shapes[kShapesMax]{};
    for (int32_t i = 0; i < k.shapeCount; ++i) {
        const float radius = k.shapeRadius[i] < 0.0f ? -k.shapeRadius[i] : k.shapeRadius[i] * r->scale;
        // The work's position is a first value only; ArmStep moves each shape to its node in the
        // same tick, before registering.
        shapes[i] = CollisionShape{
            0,    ShapeSphere, k.shapePush[i], k.shapeDamage[i], k.shapeFlags[i], w->position, radius,
            0.0f, 0.0f,        0.0f,           {0, 0, 0}};
    }
    if (CreateCollision(task, shapes, k.shapeCount, kEnemyKind) == 0) return false;
    SetCollisionRadius(w->collision, k.broadRadius);
    for (int32_t i = 1; i <= 3; ++i)
        EnableCollisionShape(w, i);
    return true;
}

void ArmInit(Task* task, const ArmKind& k) {
    TaskWork* w = task->work;
    // Cleared before the callbacks are installed, because ArmDisplay and ArmFree both read this
    // pointer.
    w->user0.p = nullptr;
    w->id = k.side ? kSideId : kUpId;
    task->display = ArmDisplay;
    task->destructor = ArmFree;
    if (InitEnemyWork(task) == nullptr) return;
    if (!ArmSetup(task, k)) {
        DestroyTask(task);
        return;
    }
    w->subMode = kArmExtending;
    w->userByte = 0;
    w->userWord = 0;
    w->user1.f = 0.0f;
    // Set last, as the sign of success: ArmExec gives up for the tick if the mode is still
    // kTaskSetUp.
    w->mode = kTaskRunning;
}

void ArmExec(Task* task, const ArmKind& k) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    if (task->work->mode == kTaskSetUp) {
        ArmInit(task, k);
        if (task->work == nullptr || task->work->mode == kTaskSetUp) return;
    }
    // Drawing first shows the pose computed on the tick before; the step then prepares the next
    // one.
    ArmDisplay(task);
    ArmStep(task, k);
}

// A fixed arm keeps its scale in scale x and its frame in user1.
void ArmFixDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    DrawArm(w, KindOf(task), w->angle.y, 0, w->scale.x, true);
}

void ArmFixExec(Task* task, const ArmKind& k) {
    if (CheckRangeOutDist(task, kRangeSq) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->id = k.side ? kSideId : kUpId;
        // Done once, under the set-up mode, because ArmScale divides by ten and a second pass
        // would shrink the arm again.
        w->scale.x = ArmScale(w->scale.x);
        w->user1.f = ArmFixedFrame(w->scale.y, k.frames);
        task->display = ArmFixDisplay;
        w->mode = kTaskRunning;
    }
    ArmFixDisplay(task);
}

} // namespace

float ArmScale(float parameter) {
    const float s = parameter / 10.0f;
    // Written as a negated comparison so that NaN, which fails any comparison, also gives the
    // minimum. A parameter of 5 gives 0.5, and 25 is cut to 1.
    if (!(s >= kArmMinScale)) return kArmMinScale;
    return std::min(s, kArmMaxScale);
}

float ArmFixedFrame(float parameter, int32_t frames) {
    if (!(parameter >= 0.0f)) return 0.0f;
    // With 40 frames, a parameter of 55 gives 39. A frame count of zero or less gives frame 0.
    return std::min(parameter, float(std::max(frames - 1, 0)));
}

void LateralArmExec(Task* task) {
    ArmExec(task, kSide);
}
void UpArmExec(Task* task) {
    ArmExec(task, kUp);
}
void LateralArmFixExec(Task* task) {
    ArmFixExec(task, kSide);
}
void UpArmFixExec(Task* task) {
    ArmFixExec(task, kUp);
}

ArmState GetArmState(const Task* task) {
    // The exec is checked before the record is read, because user0 holds an arm record only in
    // tasks that run one of the two live execs.
    if (task == nullptr || task->work == nullptr ||
        (task->exec != LateralArmExec && task->exec != UpArmExec) || RecordOf(task->work) == nullptr)
        return {};
    const TaskWork* w = task->work;
    return {w->subMode, RecordOf(w)->yaw, w->user1.f, w->subMode == kArmBroken};
}
