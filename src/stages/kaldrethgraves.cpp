/*
 * Drives the set pieces of a graveyard stage: a flame jet that opens and closes, rocks that float
 * on magma and tilt under the player, graves with a swinging lantern, burning bones and plain
 * scenery. Most of the exec functions follow one path: leave when out of range, spend the first
 * frame on set-up, and from then on update, register collision and draw. The placed object's scale
 * fields often carry settings instead of sizes, such as the swing speed of a lantern or the size
 * of a flame. The fire records are shared between objects and are filled in just before each use.
 */
#include "stages/kaldrethgraves.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "content/kaldreth.h"
#include "content/kaldrethgraveart.h"
#include "fields/landdestructors.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/playertables.h"
#include "render/colorramp.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/kaldreth.h"
#include "stages/kaldrethobjects.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kHitKind = 4;
// This index must match the first entry of kFlameJetShapes, the capsule that StepFlameJet switches
// on and off with the fire. The sphere after it is not switched here.
constexpr int32_t kJetShape = 0;
constexpr const CollisionShape kFlameJetShapes[] = {
    {0,
     ShapeCapsule,
     16,
     0x2F,
     ShapeDamageable,
     {0.0f, 10.0f, 18.0f},
     5.0f,
     22.0f,
     0.0f,
     0.0f,
     {0x4000, 0, 0}},
    {0, ShapeSphere, 119, 0xEC, 0, {0.0f, 11.0f, -6.0f}, 10.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};
constexpr float kFlameJetScale = 2.0f;
constexpr int32_t kOpenLast = 13;
constexpr int32_t kPauseFrames = 21;
// These limits are compared with userByte, a byte counter, so a limit above 255 would not be
// reached and the cycle would stop there.
constexpr int32_t kClosedFrames = 181;
constexpr int16_t kKeptBurningTimer = 30;
constexpr float kKeepBurning = 1.0f;
constexpr VECTOR kFirePoint{0.0f, 5.0f, 0.0f};
constexpr VECTOR kFireVelocity{0.0f, 2.5f, 0.0f};
constexpr float kFireSize = 2.0f;
constexpr float kJetDrawRadius = 100.0f;
constexpr float kKomokosuDrawRadius = 100.0f;
constexpr uint32_t kRockLandFlags = 0x8000000;
constexpr uint32_t kRockNodeFlags = 16;
constexpr float kRockStandHeight = 38.302f; // 50 x sin 50 degrees
constexpr float kRockNearSq = 90.0f * 90.0f;
constexpr float kTiltDivisor = 6.0f;
constexpr float kAngleUnitsPerRadian = 65536.0f / 6.283184f;
constexpr float kRockDrawRadius = 50.0f;

constexpr const CollisionShape kHakaShape{0,    ShapeCylinder, 119,  0,    0,        {0.0f, 5.0f, 0.0f},
                                          7.0f, 10.0f,         0.0f, 0.0f, {0, 0, 0}};
constexpr const CollisionShape kChairShape{0,    ShapeCylinder, 119,  0,    0,        {0.0f, 5.0f, 0.0f},
                                           3.0f, 8.0f,          0.0f, 0.0f, {0, 0, 0}};

constexpr const CollisionShape kGraveShape{0,    ShapeCapsule, 119,  0,    0,        {0.0f, 8.0f, 0.0f},
                                           6.0f, 5.0f,         0.0f, 0.0f, {0, 0, 0}};
constexpr const CollisionShape kBoneHeadShape{0,    ShapeSphere, 119,  0,    0,        {0.0f, 0.0f, 0.0f},
                                              1.5f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr const CollisionShape kBoneStickShape{0,    ShapeCylinder, 119,  0,    0,        {0.0f, 5.0f, 0.0f},
                                               2.0f, 5.0f,          0.0f, 0.0f, {0, 0, 0}};
constexpr float kLeastScale = -1.0f;
constexpr float kInnerFireRise = 0.8f, kTopFireRise = 1.1f;
constexpr float kFireTowardCamera = 4.0f; // times 1 + scale
constexpr float kSwingDegrees = 10.0f;
constexpr float kDegreesToAngle = 65536.0f / 360.0f;
constexpr float kBoneFlameSize = 0.12f;
constexpr float kSkullScaleAdd = 1.18f;

// The fire puff records: position (and the bone flame's size) written before each use.
SpriteEffectParams g_graveFireA{0.2f, 0.01f, 0.19f, 0.065f, 0.025f, {}, {0.0f, 0.0f, 0.0f},
                                1.0f, 1.0f,  1.0f,  1.0f};
SpriteEffectParams g_graveFireB{0.2f, 0.01f, 0.19f, 0.05f, 0.0f, {}, {0.0f, 0.5f, 0.0f},
                                1.0f, 1.0f,  0.2f,  0.1f};
SpriteEffectParams g_boneFlame{0.12f, 0.01f, 0.19f, 0.065f, 0.005f, {}, {0.0f, 0.0f, 0.0f},
                               1.0f,  1.0f,  1.0f,  1.0f};

// The shape scaled evenly by k (sizes and centre offset).
void ScaleShape(TaskWork* w, float k) {
    // The sizes are multiplied in place and just the first shape is touched. Call it once, after
    // CreateCollision: a second call with k = 1.5 would leave the shape at 2.25 times its size.
    CollisionShape* s = w->collision != nullptr ? w->collision->shapes : nullptr;
    if (s == nullptr) return;
    s->a *= k;
    s->b *= k;
    s->offset = {s->offset.x * k, s->offset.y * k, s->offset.z * k};
}

// Turns the given matrix (or the current one) by the angles, Z, then X, then Y, each when not 0.
void RotateZXY(MATRIX* m, const ANGLE3& a) {
    if (a.z != 0) hxRotateZ(m, a.z);
    if (a.x != 0) hxRotateX(m, a.x);
    if (a.y != 0) hxRotateY(m, a.y);
}

// A point of the lantern's frame (unswung) in the world: the grave's place, angles and scale, then the
// lantern node's offset and angles.
VECTOR LanternPoint(const TaskWork* w, const VECTOR& local) {
    const OBJECT* lantern = GetKaldrethGraveArt().lantern;
    const float k = 1.0f + w->scale.x;
    // This chain has to match the one in DrawGrave, less the swing; if one changes without the
    // other, the fires come away from the lantern.
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslate(&m, w->position.x, w->position.y, w->position.z);
    RotateZXY(&m, w->angle);
    hxScale(&m, k, k, k);
    hxTranslate(&m, lantern->pos.x, lantern->pos.y, lantern->pos.z);
    RotateZXY(&m, lantern->ang);
    VECTOR out;
    hxTransformPoint(&m, &local, &out);
    return out;
}

// Moves p by d toward the camera (the camera's facing turned by its y and x angles).
void TowardCamera(VECTOR* p, float d) {
    if (CameraTaskWork == nullptr) return;
    MATRIX m;
    // The matrix holds turns and no translation, so the transformed point is a pure offset that
    // can be added to p. Without a camera p stays as it was.
    hxUnitMatrix(&m);
    hxRotateY(&m, CameraTaskWork->angle.y);
    hxRotateX(&m, CameraTaskWork->angle.x);
    const VECTOR v{0.0f, 0.0f, d};
    VECTOR out;
    hxTransformPoint(&m, &v, &out);
    p->x += out.x;
    p->y += out.y;
    p->z += out.z;
}

void GraveFires(const TaskWork* w) {
    const KaldrethGraveArt& art = GetKaldrethGraveArt();
    const float k = 1.0f + w->scale.x;
    const VECTOR& in = art.lanternInner->pos;
    const VECTOR& top = art.lanternTop->pos;
    g_graveFireA.position = LanternPoint(w, {in.x, in.y + kInnerFireRise, in.z});
    g_graveFireB.position = LanternPoint(w, {top.x, top.y + kTopFireRise, top.z});
    // The push grows with the grave, 4 units at scale.x = 0 and 6 at 0.5, so the fire stays in
    // front of a larger lantern as well.
    TowardCamera(&g_graveFireA.position, kFireTowardCamera * k);
    TowardCamera(&g_graveFireB.position, kFireTowardCamera * k);
    CreateFireEx(&g_graveFireA);
    CreateFireEx(&g_graveFireB);
}

void SetUpGrave(Task* task) {
    TaskWork* w = task->work;
    // The drawn size is 1 + scale.x, so -1 or less would give a grave of zero or mirrored size.
    // Such values are reset to 0, which means normal size.
    if (w->scale.x <= kLeastScale) w->scale.x = 0.0f;
    if (CreateCollision(task, &kGraveShape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    ScaleShape(w, 1.0f + w->scale.x);
    w->userWord = 0;
    w->user1.i = 0;
    task->display = DrawGrave;
    w->mode = GraveStanding;
}

// A bone piece's set-up: its collision scaled by 1 + scale, its display.
bool SetUpBone(Task* task, const CollisionShape* shape, TaskFunc display) {
    TaskWork* w = task->work;
    // Unlike a grave, a bone piece with too small a value is held at -1 and not reset to 0, so 1 +
    // scale.x ends at 0 and does not go negative.
    if (w->scale.x < kLeastScale) w->scale.x = kLeastScale;
    if (CreateCollision(task, shape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return false;
    }
    ScaleShape(w, 1.0f + w->scale.x);
    task->display = display;
    w->mode = BoneStanding;
    return true;
}

void BoneFlameAt(const TaskWork* w, const VECTOR& at) {
    // scale.y sets the flame apart from the body's size: 0 gives 0.12 and 1 gives 0.24.
    g_boneFlame.scale = (1.0f + w->scale.y) * kBoneFlameSize;
    g_boneFlame.position = at;
    CreateFireEx(&g_boneFlame);
}

const BoneStickKind& StickKind(const TaskWork* w) {
    // The mask keeps the index at 0 or 1, whatever else userByte holds.
    return GetKaldrethGraveArt().stickKinds[w->userByte & 1];
}

// A solid piece of graveyard scenery drawn under the level's object textures.
void InitGraveScenery(Task* task, const CollisionShape* shape, OBJECT* model) {
    if (CreateCollision(task, shape, 1, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    TaskWork* w = task->work;
    // The model and the texture list go into the work before control passes to
    // InitSceneryObjectHit.
    w->user0.p = model;
    w->user1.p = GetKaldrethArt().objectTexList;
    InitSceneryObjectHit(task);
}

int32_t TiltToward(int32_t current, int32_t target) {
    // The step is cut off at the target, so the angle does not overshoot and jitter around it.
    // When both are equal the second line returns the target unchanged.
    if (current < target) return std::min(current + kFloatingRockTiltStep, target);
    return std::max(current - kFloatingRockTiltStep, target);
}

bool PlayerNear(const TaskWork* w) {
    for (const TaskWork* p : PlayerTaskWorks) {
        if (p == nullptr) continue;
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        // Squared distances are compared, which spares the square root. Height counts too, and one
        // player within 90 is enough.
        if (dx * dx + dy * dy + dz * dz < kRockNearSq) return true;
    }
    return false;
}

void SetUpFloatingRock(Task* task) {
    TaskWork* w = task->work;
    task->destructor = FreeObjectLand;
    task->display = DrawFloatingRock;
    // The rock starts at the magma's height and from then on adds the magma's change per frame, so
    // this start value decides how it sits on the surface. Without magma it keeps its placed
    // height.
    if (KaldrethMagmaWork != nullptr) w->position.y = KaldrethMagmaWork->position.y;
    w->user1.f = 0.0f;
    w->mode = FloatingRockFloating;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return; // no land record left: the rock still floats but cannot be stood on
    const OBJECT* rock = GetKaldrethGraveArt().floatingRock;
    node->flags = kRockNodeFlags;
    node->model = rock->model;
    node->child = nullptr;
    node->scl = {1.0f, 1.0f, 1.0f};
    // PutFloatingRockLand finds the node through user0, so it has to be stored before that call.
    w->user0.p = node;
    PutFloatingRockLand(task);
}

// v turned by the Y angle and scaled by s.
VECTOR TurnY(const VECTOR& v, int32_t angle, float s) {
    // At a quarter turn (c = 0, n = 1) a vector along +z comes out along +x, and one along +x
    // comes out along -z. The factor s applies to the height as well.
    const float c = hxCos(angle), n = hxSin(angle);
    return {(v.x * c + v.z * n) * s, v.y * s, (v.z * c - v.x * n) * s};
}

void ThrowJetFire(Task* task, const VECTOR& point, const VECTOR& velocity, float size) {
    const TaskWork* w = task->work;
    // With the jet's scale of 2 the fire starts 10 above the object and rises at 5. The fire point
    // and velocity lie along y, so the turn does not change them; it matters for vectors with an x
    // or z part.
    const VECTOR p = TurnY(point, w->angle.y, w->user1.f);
    const VECTOR at{w->position.x + p.x, w->position.y + p.y, w->position.z + p.z};
    const VECTOR v = TurnY(velocity, w->angle.y, w->user1.f);
    CreateFire(&at, &v, size);
}

void SetUpFlameJet(Task* task) {
    TaskWork* w = task->work;
    if (CreateCollision(task, kFlameJetShapes, 2, kHitKind) == 0) {
        DeleteSetObject(task);
        return;
    }
    // The scale is kept in user1 because both the drawing and ThrowJetFire need it.
    w->user1.f = kFlameJetScale;
    w->mode = kFlameJetOpening;
    w->userByte = 0;
    w->userWord = 0;
    task->display = DrawFlameJet;
}

// One frame of the cycle.
void StepFlameJet(Task* task) {
    TaskWork* w = task->work;
    switch (w->mode) {
    case kFlameJetOpening:
        // userWord doubles as the animation frame that DrawFlameJet shows. Opening takes 14 frames
        // and leaves it at 14, which is where closing starts to count down.
        if (++w->userWord > kOpenLast) {
            w->mode = kFlameJetBurning;
            w->userByte = 0;
        }
        break;
    case kFlameJetBurning:
        ThrowJetFire(task, kFirePoint, kFireVelocity, kFireSize);
        ++w->userByte;
        // The capsule comes on at a set count after the fire starts, so the first flames appear
        // before it does. The test is for equality, so the count must pass through
        // kFlameJetHarmFrom one step at a time.
        if (w->userByte == kFlameJetHarmFrom) EnableCollisionShape(w, kJetShape);
        if (w->userByte >= kFlameJetBurnFrames) {
            w->mode = kFlameJetPause;
            w->userByte = 0;
            DisableCollisionShape(w, kJetShape);
        }
        break;
    case kFlameJetPause:
        if (++w->userByte >= kPauseFrames) {
            w->mode = kFlameJetClosing;
            w->userByte = 0;
        }
        break;
    case kFlameJetClosing:
        // Closing plays the same animation backwards, from 14 to 0 in 14 frames, so the next
        // opening starts again from 0.
        if (w->userWord > 0) --w->userWord;
        if (w->userWord <= 0) {
            w->mode = kFlameJetClosed;
            w->userByte = 0;
        }
        break;
    case kFlameJetClosed:
        if (++w->userByte >= kClosedFrames) {
            w->mode = kFlameJetOpening;
            w->userByte = 0;
        }
        break;
    default:
        break;
    }
}

void KomokosuRun(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    DrawKomokosu(task);
}

} // namespace

void FlameJetExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == kFlameJetSetUp) {
        SetUpFlameJet(task);
        return;
    }
    // A jet placed with scale.y at exactly 1 is put back into the burning mode on every frame. The
    // count restarts at 30 and the step makes it 31, so the capsule is switched on here and does
    // not wait for the equality test in StepFlameJet.
    if (w->scale.y == kKeepBurning) {
        w->mode = kFlameJetBurning;
        w->userByte = kKeptBurningTimer;
        EnableCollisionShape(w, kJetShape);
    }
    // The step comes before the registration, so a capsule switched on or off counts from the same
    // frame.
    StepFlameJet(task);
    RunChildTasks(task);
    RegisterCollision(w);
    DrawFlameJet(task);
}

void DrawFlameJet(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kJetDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    hxScale(nullptr, w->user1.f, w->user1.f, w->user1.f);
    // The light vector is scaled to go with the scaled matrix and must be reset after the draw, or
    // later objects would be lit with the jet's value.
    ScaleLightVector(w->user1.f);
    DrawActionEx(GetKaldrethGraveArt().flameJet, float(w->userWord), 0);
    ResetLightVector();
    hxPopMatrix1();
}

void HakaInit(Task* task) {
    InitGraveScenery(task, &kHakaShape, GetKaldrethGraveArt().haka);
}

void ChairInit(Task* task) {
    InitGraveScenery(task, &kChairShape, GetKaldrethGraveArt().chair);
}

void KomokosuExec(Task* task) {
    TaskWork* w = task->work;
    w->user0.p = GetKaldrethGraveArt().komokosu;
    // The first call just stores the model and swaps the exec, so later frames go straight to
    // KomokosuRun, which tests the range and draws. This object creates no collision.
    task->exec = KomokosuRun;
    task->display = DrawKomokosu;
}

void FloatingRockExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    if (task->work->mode == FloatingRockSetUp) {
        SetUpFloatingRock(task);
        return;
    }
    UpdateFloatingRock(task);
}

void UpdateFloatingRock(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* player = PlayerTaskWorks[0];
    // Without player 0 the whole update is skipped, including the ride on the magma and the
    // renewal of the land.
    if (player == nullptr) return;
    const TaskWork* magma = KaldrethMagmaWork;
    const float change = GetMagmaFrameChange(magma);
    const bool moving = magma != nullptr && (magma->scale.y != 0.0f || change != 0.0f);
    // user1 holds the height change of this frame, and it is 0 when there is no magma.
    w->user1.f = moving ? change : 0.0f;
    w->position.y += w->user1.f;
    // Targets of 0 remain when the player is not on the rock, so it eases back to level by itself.
    int32_t targetX = 0, targetZ = 0;
    if (IsPlayerOnFloatingRock(player, w)) {
        const float ox = player->position.x - w->position.x, oy = player->position.y - w->position.y,
                    oz = player->position.z - w->position.z;
        const float sx = ox > 0.0f ? 1.0f : (ox < 0.0f ? -1.0f : 0.0f);
        const float sz = oz > 0.0f ? 1.0f : (oz < 0.0f ? -1.0f : 0.0f);
        // The lean is a sixth of the player's angle away from straight up. Ten to the +x side and
        // ten above gives 45 degrees, or 8192, and so a target of about -1365. The sign factor
        // turns the rock down on the player's side and is 0 when the player is exactly in the
        // middle.
        targetZ =
            static_cast<int32_t>(-sx * std::atan2(std::fabs(ox), oy) * kAngleUnitsPerRadian / kTiltDivisor);
        targetX =
            static_cast<int32_t>(sz * std::atan2(std::fabs(oz), oy) * kAngleUnitsPerRadian / kTiltDivisor);
    }
    w->angle.x = TiltToward(w->angle.x, targetX);
    w->angle.z = TiltToward(w->angle.z, targetZ);
    PutFloatingRockLand(task);
}

bool IsPlayerOnFloatingRock(const TaskWork* player, const TaskWork* rock) {
    if (player == nullptr || rock == nullptr) return false;
    const float dx = player->position.x - rock->position.x, dz = player->position.z - rock->position.z;
    // The region is an upright cylinder around the rock's centre. The height test uses the
    // absolute difference, so it reaches equally far above and below.
    return dx * dx + dz * dz < kFloatingRockReach * kFloatingRockReach &&
           std::fabs(player->position.y - rock->position.y) < kRockStandHeight;
}

void PutFloatingRockLand(Task* task) {
    TaskWork* w = task->work;
    auto* node = static_cast<OBJECT*>(w->user0.p);
    if (node == nullptr) return;
    // The node is taken out before its place and angles change and is put back afterwards, so it
    // is not altered while it is registered as land.
    RemoveDynamicLand(task, node);
    node->pos = w->position;
    node->ang = {w->angle.x, w->angle.y, w->angle.z};
    AddDynamicLand(kRockLandFlags, task, node);
    // With no player within 90 the land is marked inactive. This has to follow AddDynamicLand, so
    // that nothing done by the add can undo it.
    if (!PlayerNear(w)) w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
}

void DrawFloatingRock(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kRockDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    DrawObjectPolySortedClip(GetKaldrethGraveArt().floatingRock, 0, 1.0f);
    hxPopMatrix1();
}

void DrawKomokosu(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || IsSphereVisible(&w->position, kKomokosuDrawRadius) == 0) return;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    // Here scale is the real size on each axis, not an amount added to 1 as for graves and bones.
    // The largest axis is used for clipping because the three may differ.
    const float clip = std::max({w->scale.x, w->scale.y, w->scale.z});
    DrawObjectClip(static_cast<const OBJECT*>(w->user0.p), clip);
    hxPopMatrix1();
}

void GraveExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == GraveSetUp) {
        SetUpGrave(task);
        return;
    }
    RegisterCollision(w);
    GraveFires(w);
    DrawGrave(task);
    // scale.z, cut to a whole number, is the swing speed in degrees per frame: 2 gives a full
    // swing in 180 frames, and anything between -1 and 1 leaves the lantern still. The unsigned
    // sum wraps without overflow.
    const uint16_t counter = static_cast<uint16_t>(static_cast<uint16_t>(w->userWord) +
                                                   static_cast<uint16_t>(static_cast<int32_t>(w->scale.z)));
    w->userWord = static_cast<int16_t>(counter);
    // The count is read as degrees. At 90 the sine is 1 and the swing is 10 degrees, about 1820
    // angle units; at 270 it is the same the other way. It is drawn on the next frame, since
    // DrawGrave has already run.
    w->user1.i = static_cast<int32_t>(hxSin(static_cast<int32_t>(float(counter) * kDegreesToAngle)) *
                                      kSwingDegrees * kDegreesToAngle);
}

void DrawGrave(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const KaldrethGraveArt& art = GetKaldrethGraveArt();
    const float k = 1.0f + w->scale.x;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateZXY(nullptr, w->angle);
    hxScale(nullptr, k, k, k);
    DrawObjectClip(art.grave, k);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, art.lantern->pos.x, art.lantern->pos.y, art.lantern->pos.z);
    RotateZXY(nullptr, art.lantern->ang);
    // Only the lantern's own model swings. The turn is taken back before the inner and top parts
    // are drawn, which keeps them in line with the fires that LanternPoint places without the
    // swing.
    hxRotateZ(nullptr, w->user1.i);
    DrawModelClip(art.lantern->model, k);
    hxRotateZ(nullptr, -w->user1.i);
    LateDrawObjectClip(art.lanternInner, kLatePlain, k);
    LateDrawObjectClip(art.lanternTop, kLatePlain, k);
    hxPopMatrix1();
    hxPopMatrix1();
}

void BoneHeadExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == BoneSetUp) {
        SetUpBone(task, &kBoneHeadShape, DrawBoneHead);
        return;
    }
    RegisterCollision(w);
    // The flame sits at the skull's own position, so neither its angles nor its scale.x move it.
    BoneFlameAt(w, w->position);
    DrawBoneHead(task);
}

void DrawBoneHead(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const float k = 1.0f + w->scale.x;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateZXY(nullptr, w->angle);
    hxScale(nullptr, k, k, k);
    DrawObjectClip(GetKaldrethGraveArt().skull, k);
    hxPopMatrix1();
}

void BoneStickExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    if (w->mode == BoneSetUp) {
        // The kind is the lowest bit of scale.z cut to a whole number: 2.0 picks kind 0 and 3.7
        // picks kind 1. It is stored before set-up because the flame and the drawing look it up
        // through StickKind.
        w->userByte = static_cast<uint8_t>(static_cast<int32_t>(w->scale.z) & 1);
        SetUpBone(task, &kBoneStickShape, DrawBoneStick);
        return;
    }
    RegisterCollision(w);
    // The flame rises straight up in world space by the skull's height times the stick's scale;
    // the stick's angles do not enter into it.
    const float rise = (1.0f + w->scale.x) * StickKind(w).skullHeight;
    BoneFlameAt(w, {w->position.x, w->position.y + rise, w->position.z});
    DrawBoneStick(task);
}

void DrawBoneStick(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const KaldrethGraveArt& art = GetKaldrethGraveArt();
    const BoneStickKind& kind = StickKind(w);
    // The skull's scale adds 1.18 where the stick adds 1. At scale.x = 0 the skull is 1.18 times
    // its size, and at 1 it is 2.18 against a stick of 2, so it looks relatively smaller on large
    // sticks.
    const float k = 1.0f + w->scale.x, skull = w->scale.x + kSkullScaleAdd;
    SetTexList(GetKaldrethArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateZXY(nullptr, w->angle);
    hxPushCurrentMatrix();
    hxScale(nullptr, k, k, k);
    DrawObjectClip(art.boneStick, k);
    hxPopMatrix1();
    // The stick's scale was popped with its matrix so that the skull can have its own. The offset
    // is therefore multiplied by k by hand, or the skull would leave the top of a scaled stick.
    hxTranslate(nullptr, kind.skullOffset.x * k, kind.skullOffset.y * k, kind.skullOffset.z * k);
    RotateZXY(nullptr, kind.skullAngle);
    hxScale(nullptr, skull, skull, skull);
    DrawObjectClip(art.skull, skull);
    hxPopMatrix1();
}
