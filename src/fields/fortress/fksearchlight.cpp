/*
 * Runs two set objects that react to damage: a sweeping searchlight and a box that breaks into
 * pieces. The light's loader computes the head pivot, makes a child task as the hit box and picks
 * an exec. Each frame that exec moves the sweep, places the child at the beam point, runs it, and
 * reads the strike bit the child leaves in the light's userByte. A strike flips the mode at once
 * and a short blink brings the beam scale after it. The box registers its collision until it is
 * damaged, then spawns independent piece tasks and removes itself.
 */
#include "fields/fortress/fksearchlight.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "fields/fieldshape.h"
#include "fields/fortress/fkdata.h"
#include "fields/fortress/fkfield.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/spriteeffects.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

// Sub-mode of a searchlight: whether a blink is turning it off or on.
enum BlinkMode : uint8_t { kNotBlinking = 0, kBlinking = 1 };

constexpr uint32_t kSolidKind = 4;
constexpr uint8_t kSolidPush = 0x77, kHitPush = 0x70;

// The searchlight.
constexpr int32_t kBaseModel = 9, kPivotNode = 55, kNeckNode = 56, kHeadNode = 57, kBeamNode = 58;
// Distance from the head node to the hit box centre, along the z axis of the head's own frame.
constexpr float kBeamReach = 9.0f;
// Angles count 65536 to a full turn, so 0x4000 is 90 degrees and the bias of 1092 is about 6
// degrees.
constexpr int32_t kTiltBias = 1092, kQuarterTurn = 0x4000;
constexpr uint8_t kStruck = 0x04;
constexpr int16_t kBlinkFrames = 6;
// Matches kBlinkFrames: five doublings take 1/32 to exactly 1, so changing the frame count means
// changing this start value too.
constexpr float kGrowFrom = 1.0f / 32.0f;
constexpr uint32_t kBeamAttr = 0x800000u;
constexpr int32_t kBeamLateFlags = 4, kSortedFlags = 0;
constexpr float kFlickerNone = 0.0f, kFlickerDim = -0.1f, kFlickerDark = -0.3f;
// With an even draw from 0 to 1 the beam is at full brightness 60% of the frames, dim 37.5% and
// dark 2.5%.
constexpr float kFlickerDimBelow = 0.4f, kFlickerDarkBelow = 0.025f;
constexpr float kStrikePush = 2.0f;
const CollisionShape kLightShapes[2] = {
    FieldShape(ShapeBox, {0.0f, 4.2f, 0.0f}, 9.0f, 1.0f, 6.0f, kSolidPush, 0, 0),
    FieldShape(ShapeCapsule, {0.0f, 11.0f, 0.0f}, 3.0f, 4.0f, 0.0f, kSolidPush, 0, 0)};
// The head's hit box: defence level 0, so any attack damages it.
const CollisionShape kHitShape = FieldShape(ShapeSphere, {}, 7.0f, 0.0f, 0.0f, kHitPush, 0, ShapeDamageable);

// The box.
constexpr uint32_t kBoxKind = 5;
constexpr float kBoxBroadRadius = 40.0f;
constexpr int32_t kBoxModel = 32, kBoxPieces = 5;
constexpr uint8_t kBoxDefence = 1 << ShapeDefenceShift;
const CollisionShape kBoxShapes[2] = {
    FieldShape(ShapeBox, {0.0f, 11.0f, 0.0f}, 10.0f, 11.0f, 10.0f, kSolidPush, kBoxDefence, ShapeDamageable),
    FieldShape(ShapeBox, {0.0f, 10.0f, 0.0f}, 2.0f, 15.5f, 10.0f, kSolidPush, kBoxDefence, ShapeDamageable)};
// Pieces need the second work record as well, since their velocity and turn rates live there.
constexpr uint16_t kPieceTaskFlags = kTaskFlagTaskWork | kTaskFlagMotionWork;
constexpr int kPieceLevel = 6;
constexpr float kPieceSide = 3.0f, kPieceUp = 5.0f, kPieceDrag = 0.92f, kPieceFall = 0.05f;
constexpr int32_t kPieceSpin = 1024;
constexpr int16_t kPieceLife = 120, kPieceSteady = 60;
constexpr float kPuffScale = 2.0f, kPuffDrift = 0.1f;

// For draws of 0 to 32767 the result runs from 0 up to, but not including, 1.
float Random() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Searchlight work: mode the beam; subMode 1 while a blink runs; userByte the report bits; userWord the
// blink counter; user0 the beam scale; user1 the flicker. Second work record: speed the head pivot,
// words 0-2 the beam point in the head's frame, 3 the tilt, 4 the turn, 5 the tilt base, 6 the phase.
enum : int { kBeamX = 0, kTilt = 3, kTurn = 4, kTiltBase = 5, kPhase = 6 };

// Relies on the hit box being the light's first child; the loader makes no other.
Task* HitBoxOf(const Task* light) {
    return light != nullptr ? light->child : nullptr;
}

// A missing node counts as a zero offset, so callers can add the result without a test.
VECTOR NodeOffset(int32_t n) {
    const OBJECT* node = FKObject(n);
    return node != nullptr ? node->pos : VECTOR{};
}

void SetLightCollision(Task* task) {
    CreateCollision(task, kLightShapes, 2, kSolidKind);
}

// Moves the hit box to the beam point: from the head pivot, turned by the turn and the heading, out to
// the head node, tilted about x.
void PlaceHitBox(Task* light) {
    Task* box = HitBoxOf(light);
    MotionWork* m = light->motionWork;
    // The child is absent when its creation failed in the loader; the light then sweeps without a
    // hit box.
    if (box == nullptr || m == nullptr) return;
    const TaskWork* w = light->work;
    const VECTOR head = NodeOffset(kHeadNode);
    const VECTOR beam{m->words[kBeamX].f, m->words[kBeamX + 1].f, m->words[kBeamX + 2].f};
    MATRIX mat;
    hxUnitMatrix(&mat);
    hxTranslateV(&mat, &m->speed);
    hxRotateY(&mat, m->words[kTurn].i + w->angle.y);
    hxTranslateV(&mat, &head);
    hxRotateX(&mat, m->words[kTilt].i - kQuarterTurn);
    // The beam point is in the head's frame and the result is a world position, written straight
    // into the child's work so that its next registration uses it.
    hxTransformPoint(&mat, &beam, &box->work->position);
}

// A strike on a light that is not blinking starts a blink that turns it off or on.
void TakeReport(Task* task) {
    TaskWork* w = task->work;
    if ((w->userByte & kStruck) == 0) return;
    // Cleared as it is read, so one strike starts one blink.
    w->userByte = static_cast<uint8_t>(w->userByte & ~kStruck);
    w->subMode = kBlinking;
    w->userWord = 0;
    // The mode names the state being blinked towards, not the one being left; RunBlink depends on
    // that to choose halving or doubling.
    if (w->mode == FKLightOn) {
        w->mode = FKLightOff;
        w->user0.f = 1.0f;
    } else {
        w->mode = FKLightOn;
        // Growth works by doubling, so it cannot start from zero.
        w->user0.f = kGrowFrom;
    }
}

void RunBlink(TaskWork* w) {
    if (w->subMode == kNotBlinking) return;
    const bool goingOff = w->mode == FKLightOff;
    // Calls 1 to 5 scale and call 6 finishes. Going off: 0.5, 0.25, 0.125, 0.0625, 0.03125, then
    // 0. Coming on: 0.0625, 0.125, 0.25, 0.5, 1, then 1 again.
    if (++w->userWord < kBlinkFrames) {
        w->user0.f = goingOff ? w->user0.f * 0.5f : w->user0.f * 2.0f;
        return;
    }
    w->user0.f = goingOff ? 0.0f : 1.0f;
    w->subMode = kNotBlinking;
}

void DrawNode(int32_t n, float scale, bool sorted) {
    const OBJECT* node = FKObject(n);
    if (node == nullptr || node->model == nullptr) return;
    if (sorted)
        DrawModelMeshSortedClip(node->model, kSortedFlags, scale);
    else
        DrawModelClip(node->model, scale);
}

// Piece work: userWord the life counter, user0 the model; second work record: speed the velocity, words
// 0 and 1 the x and z turn rates.
void DrawPiece(const Task* task) {
    const TaskWork* w = task->work;
    auto* model = static_cast<MODEL*>(w->user0.p);
    if (DrawsSkipped() || model == nullptr) return;
    // Counts 61 to 119 are skipped when odd, so the piece shows every second frame for its last
    // second or so at 60 frames per second.
    if (w->userWord > kPieceSteady && (w->userWord & 1) != 0) return; // blinking before it goes
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    DrawModelClip(model, 1.0f);
    hxPopMatrix1();
}

void PieceDisplay(Task* task) {
    DrawPiece(task);
}

void BoxDisplay(Task* task) {
    const TaskWork* w = task->work;
    OBJECT* box = FKObject(kBoxModel);
    if (DrawsSkipped() || box == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(box, 1.0f);
    hxPopMatrix1();
}

} // namespace

void FKSearchlightLoader(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // Nothing is set up in this case and the exec stays as it was.
    if (m == nullptr) return; // the object list gives it its second work record
    SetLightCollision(task);
    const VECTOR pivotA = NodeOffset(kPivotNode), pivotB = NodeOffset(kNeckNode);
    // Here speed is no velocity: it keeps the head pivot in world space, worked out once. The
    // light must therefore stay where it was loaded, or the hit box would no longer follow it.
    m->speed = {w->position.x + pivotA.x + pivotB.x, w->position.y + pivotA.y + pivotB.y,
                w->position.z + pivotA.z + pivotB.z};
    if (Task* box = CreateChildTask(kTaskFlagTaskWork, FKSearchlightHitBoxExec, task)) {
        box->work->angle = {0, 0, 0};
        box->work->scale = {0.0f, 0.0f, 0.0f};
        // The sweeping exec replaces this position on its first frame; the still exec never calls
        // PlaceHitBox, so there the box stays here.
        box->work->position.y = NodeOffset(kHeadNode).y + m->speed.y + kBeamReach;
        CreateCollision(box, &kHitShape, 1, kSolidKind);
        // Runs the child once now, which registers the hit box already on the loading frame.
        RunChildTasks(task);
    }
    m->words[kBeamX].f = 0.0f;
    m->words[kBeamX + 1].f = 0.0f;
    m->words[kBeamX + 2].f = kBeamReach;
    w->user0.f = 1.0f;
    w->user1.f = kFlickerNone;
    w->subMode = kNotBlinking;
    w->userByte = 0;
    w->mode = FKLightOn;
    m->words[kTilt].i = 0;
    m->words[kTurn].i = 0;
    // Example: a tilt range of 2000 gives a base of 3092. The sweep subtracts it, so the tilt runs
    // from -5092 to -1092 and never reaches zero.
    m->words[kTiltBase].i = static_cast<int32_t>(w->scale.z) + kTiltBias;
    m->words[kPhase].i = 0;
    // A zero beam scale is what keeps the beam undrawn; the mode still says on, but the still exec
    // does not read it.
    if (FKGetStoryFlag(FKStoryFlag::kFortressDown) != 0) {
        w->user0.f = 0.0f;
        task->exec = FKSearchlightStillExec;
    } else {
        task->exec = FKSearchlightExec;
    }
    task->destructor = FreeChildTasks;
    task->display = FKSearchlightDisplay;
}

// The order matters: the hit box is placed before the child registers it, and the report is read
// after the child has run, so a strike starts its blink in the same frame.
void FKSearchlightExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // While the light is off, tilt, turn and phase keep their values, so the sweep resumes where
    // it stopped and the hit box waits at its last place.
    if (w->mode == FKLightOn) {
        m->words[kTilt].i =
            static_cast<int32_t>(hxSin(m->words[kPhase].i) * w->scale.z) - m->words[kTiltBase].i;
        m->words[kTurn].i += static_cast<int32_t>(w->scale.y);
        m->words[kPhase].i += static_cast<int32_t>(w->scale.x);
        const float r = Random();
        w->user1.f = r >= kFlickerDimBelow    ? kFlickerNone
                     : r >= kFlickerDarkBelow ? kFlickerDim
                                              : kFlickerDark;
        PlaceHitBox(task);
    }
    // During a blink the child does not run, so the hit box is not registered and no second strike
    // can turn the blink round halfway.
    if (w->subMode == kNotBlinking) {
        RunChildTasks(task);
        TakeReport(task);
    }
    RunBlink(w);
    RegisterCollision(w);
    FKSearchlightDisplay(task);
}

void FKSearchlightStillExec(Task* task) {
    FKSearchlightDisplay(task);
    RegisterCollision(task->work);
    // The child still pushes the player when struck, but its report is not read here, so the light
    // cannot come back on.
    RunChildTasks(task);
}

void FKSearchlightDisplay(Task* task) {
    const TaskWork* w = task->work;
    const MotionWork* m = task->motionWork;
    if (DrawsSkipped() || m == nullptr) return;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (MODEL* base = FKModel(kBaseModel)) DrawModelClip(base, 1.0f);
    const VECTOR neck = NodeOffset(kNeckNode), head = NodeOffset(kHeadNode), beam = NodeOffset(kBeamNode);
    hxTranslateV(nullptr, &neck);
    if (m->words[kTurn].i != 0) hxRotateY(nullptr, m->words[kTurn].i);
    DrawNode(kNeckNode, 1.0f, false);
    // Each node's offset is applied in the frame of the one before, so the head follows the turn
    // and the beam follows both turn and tilt.
    hxTranslateV(nullptr, &head);
    const int32_t tilt = m->words[kTilt].i + kQuarterTurn;
    if (tilt != 0) hxRotateX(nullptr, tilt);
    DrawNode(kHeadNode, 1.0f, true);
    // Paired with the restore below, which runs even when the beam is skipped, so the attribute
    // change does not reach later draws.
    SaveMaterialAttr();
    EnableMaterialAttr(0, kBeamAttr);
    const float s = w->user0.f;
    const OBJECT* beamNode = FKObject(kBeamNode);
    if (s != 0.0f && beamNode != nullptr && beamNode->model != nullptr) {
        hxTranslateV(nullptr, &beam);
        // Only x and y scale, so a blink narrows the beam and leaves its length alone.
        hxScale(nullptr, s, s, 1.0f);
        // All three colours get the same flicker value, zero or negative, so the brightness
        // changes and the hue does not.
        SetMaterialARGB(0.0f, w->user1.f, w->user1.f, w->user1.f);
        LateDrawModelClip(beamNode->model, kBeamLateFlags, 1.0f);
    }
    ResetMaterialColor();
    RestoreMaterialAttr();
    hxPopMatrix1();
}

void FKSearchlightHitBoxExec(Task* task) {
    TaskWork* w = task->work;
    if ((w->flags & CollisionWorkDamaged) == 0) {
        RegisterCollision(w);
        return;
    }
    // Cleared before any early return, so the hit box registers again on the next frame whoever
    // caused the damage.
    w->flags = static_cast<uint16_t>(w->flags & ~CollisionWorkDamaged);
    const CollisionInfo* info = w->collision;
    // Damage from a partner of another kind than 0 is dropped: no push and no report.
    if (info == nullptr || info->lastPartner == nullptr || info->lastPartner->kind != 0) return;
    if (const TaskWork* p = PlayerTaskWorks[0]) {
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        if (length > 0.0f) {
            // Scales the offset to length 2 whatever the distance: an offset of (3, 0, 4) has
            // length 5, so k is 0.4 and the velocity (1.2, 0, 1.6). The test above avoids dividing
            // by zero when both stand on one point.
            const float k = kStrikePush / length;
            SetPlayerVelocity(0, dx * k, dy * k, dz * k);
        }
    }
    if (task->parent != nullptr && task->parent->work != nullptr)
        task->parent->work->userByte = static_cast<uint8_t>(task->parent->work->userByte | kStruck);
}

float FKSearchlightBeam(const Task* light) {
    return light != nullptr && light->work != nullptr ? light->work->user0.f : 0.0f;
}

Task* FKSearchlightHitBox(const Task* light) {
    return HitBoxOf(light);
}

// Setup, the damage test and the first draw all happen on the same frame; there is no separate
// loading frame.
void FKBreakBoxExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->angle.x = w->angle.z = 0;
        // The work has a collision record to widen only if the creation succeeded.
        if (CreateCollision(task, kBoxShapes, 2, kBoxKind) != 0)
            SetCollisionRadius(w->collision, kBoxBroadRadius);
        task->display = BoxDisplay;
        w->mode = kTaskRunning;
    }
    if ((w->flags & CollisionWorkDamaged) != 0) {
        // The burst reads the box's position and heading from its work, so it has to come before
        // the deletion.
        FKBreakBoxBurst(task);
        DeleteSetObject(task); // gone for the act
        return;
    }
    BoxDisplay(task);
    RegisterCollision(w);
}

void FKBreakBoxBurst(Task* box) {
    const TaskWork* w = box->work;
    const OBJECT* model = FKObject(kBoxModel);
    if (model == nullptr) return;
    MATRIX mat;
    // This matrix places the pieces; velocities need the turn without the translation, or the
    // box's position would be added to them.
    hxUnitMatrix(&mat);
    hxTranslateV(&mat, &w->position);
    hxRotateY(&mat, w->angle.y);
    MATRIX heading; // the turn alone, for the velocities
    hxUnitMatrix(&heading);
    hxRotateY(&heading, w->angle.y);
    const OBJECT* piece = model->child;
    for (int32_t n = 0; n < kBoxPieces && piece != nullptr; ++n, piece = piece->sibling) {
        Task* t = CreateTask(kPieceTaskFlags, kPieceLevel, FKBoxPieceExec);
        // When tasks run out, the pieces made so far stay and the rest are dropped; the caller
        // still removes the box.
        if (t == nullptr) return;
        // Every piece takes the direction from the box towards the world origin (where a new task
        // stands before its position is set); the pieces' own start positions spread them.
        VECTOR d{-w->position.x, -w->position.y, -w->position.z};
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Example: a box at (30, 0, 40) has length 50 and gives d = (-0.6, 0, -0.8), hence v =
        // (-1.8, 0, -2.4). A box exactly at the origin has no direction and throws its pieces
        // straight up.
        d = length > 0.0f ? VECTOR{d.x / length, d.y / length, d.z / length} : VECTOR{0.0f, 1.0f, 0.0f};
        hxTransformPoint(&mat, &piece->pos, &t->work->position);
        const VECTOR v{kPieceSide * d.x, kPieceUp * d.y, kPieceSide * d.z};
        VECTOR turned;
        hxTransformPoint(&heading, &v, &turned);
        t->motionWork->speed = turned;
        // The x rate is spread from -1024 to just under 1024 (a draw of 0.25 gives -512), while
        // the z rate is one of the two extremes.
        t->motionWork->words[0].i = -kPieceSpin + static_cast<int32_t>(2.0f * kPieceSpin * Random());
        t->motionWork->words[1].i = Random() > 0.5f ? kPieceSpin : -kPieceSpin;
        // Borrowed from the level's object tree: the piece only draws it and does not free it.
        t->work->user0.p = piece->model;
        t->display = PieceDisplay;
        SpriteEffectParams puff = SmokeDefaults;
        puff.position = t->work->position;
        puff.velocity = {kPuffDrift * v.x, kPuffDrift * v.y, kPuffDrift * v.z};
        puff.scale = kPuffScale + Random();
        CreateSmokeEx(&puff);
    }
}

void FKBoxPieceExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    m->speed.x *= kPieceDrag;
    m->speed.z *= kPieceDrag;
    // The fall is taken off before the drag, so the speed settles instead of growing: 5 becomes
    // 4.554 after one frame, and a long fall approaches -0.575 a frame.
    m->speed.y = (m->speed.y - kPieceFall) * kPieceDrag;
    w->position.x += m->speed.x;
    w->position.y += m->speed.y;
    w->position.z += m->speed.z;
    w->angle.x += m->words[0].i;
    w->angle.z += m->words[1].i;
    // On the 120th frame the piece ends undrawn; the return matters because the task must not be
    // used after it is destroyed.
    if (++w->userWord >= kPieceLife) {
        DestroyTask(task);
        return;
    }
    DrawPiece(task);
}
