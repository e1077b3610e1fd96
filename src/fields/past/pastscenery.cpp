/*
 * Runs the field's fires, smoke and sparks, its touch plants and trees, and its stairs and great
 * tree. The emitters count frames in value and create sprites in pools; each sprite is then moved
 * by its own step function until it frees itself. Plants, trees and stairs use value differently,
 * as the table row their loader chose, so that two kinds share one step. The loaders here only set
 * start values and functions, and the first step comes with the task's next run. The act decides
 * whether trees burn, and the camera distance picks the models and the rate of sparks.
 */
#include "fields/past/pastscenery.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/effectsprites.h"
#include "content/modules.h"
#include "gamedraw.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/levelfog.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "objects/spritepool.h"
#include "orv/DataModule.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kModule[] = "kuv03models";
constexpr uint32_t kPropKind = 4;
constexpr int32_t kFirePool = 1, kSmokePool = 2, kSparkPool = 8;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendInverse = 6;

// Cuts toward zero, so 0.7 and -0.7 both give 0.
int32_t Trunc(float v) {
    return static_cast<int32_t>(v);
}

// Stays below 1 as long as the generator gives at most 32767. Each call moves the generator on, so
// adding, dropping or reordering draws changes all later random values.
float Rand01() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// A uniform value in low..high.
float Uniform(float low, float high) {
    return low + (high - low) * Rand01();
}

OBJECT* PastObject(int32_t n) {
    return static_cast<OBJECT*>(ModuleTableEntry(BoundTables.KUV03_OBJECTS, kModule, "___KUV03_OBJECTS", n));
}

ACTION* PastAction(int32_t n) {
    return static_cast<ACTION*>(ModuleTableEntry(BoundTables.KUV03_ACTIONS, kModule, "___KUV03_ACTIONS", n));
}

// A missing description gives null, which goes on to CreateSpriteTask; the emitters test only the
// sprite they get back.
SpritePool* CommonPool(int32_t order) {
    const SpritePoolDesc* d = GetCommonSpritePoolDesc(order);
    return d != nullptr ? d->handle : nullptr;
}

// Leaves a matrix on the stack, so every caller must pop it after drawing.
void PushAt(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
}

void DrawObjectAt(const TaskWork* w, int32_t n) {
    const OBJECT* o = PastObject(n);
    if (o == nullptr) return;
    SetLevelTexList();
    PushAt(w);
    DrawObject(o);
    hxPopMatrix1();
}

// Squared, so callers compare with squared limits. Without a camera the result is 0, which counts
// as nearest: close models are used and sparks come at every step.
float CameraDistanceSq(const VECTOR& at) {
    const TaskWork* c = CameraTaskWork;
    if (c == nullptr) return 0.0f;
    const float x = c->position.x - at.x, y = c->position.y - at.y, z = c->position.z - at.z;
    return x * x + y * y + z * z;
}

// ---- Fire family ---------------------------------------------------------------------------------------

constexpr float kFireStep = 0.5f;
// The counter gains half an image per step and returns to 0 on reaching 16, so one round takes 32
// steps.
constexpr int32_t kFireImages = 16;
constexpr float kFireDepthOffset = -10.0f;
constexpr float kFireColour[4] = {0.9f, 1.0f, 0.8f, 0.5f};
constexpr float kFlameColour[4] = {0.8f, 1.0f, 0.6f, 0.3f};

// user1.f the image counter.
void FireDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const SpriteTypeDef* type = GetCommonSpriteType(kFirePool);
    if (type == nullptr) return;
    SpriteRecord fire{};
    fire.sx = w->scale.x;
    fire.sy = w->scale.y;
    fire.texList = type->texList;
    fire.anim = type->frames;
    const bool fog = FogApplied != 0;
    // Fog is suspended only if it was on, and the flag remembers that, so the end of the function
    // doesn't switch on fog that wasn't there.
    if (fog) SuspendFog();
    SetBlendMode(0, kBlendSource);
    // Additive blending: the flame brightens what is behind it and never darkens it.
    SetBlendMode(1, kBlendAdd);
    SetMaterialARGB(kFireColour[0], kFireColour[1], kFireColour[2], kFireColour[3]);
    SetSpriteDepthOffset(kFireDepthOffset);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The counter is cut to a whole image and wrapped by the sprite type's own frame count. The
    // lower bound of 1 prevents a division by zero when that count is 0.
    LateDrawSprite3DOffset(&fire, Trunc(w->user1.f) % std::max(type->frameCount & 0xFFFF, 1), 0);
    hxPopMatrix1();
    // Depth offset, material colour and blend modes are global drawing state, so all are put back
    // for whatever is drawn next.
    SetSpriteDepthOffset(0.0f);
    ResetMaterialColor();
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendInverse);
    if (fog) RestoreFog();
}

void FireExec(Task* task) {
    if (CheckRangeOutDist(task, 1000000.0f)) return;
    TaskWork* w = task->work;
    w->user1.f += kFireStep;
    if (Trunc(w->user1.f) >= kFireImages) w->user1.f = 0.0f;
    FireDisplay(task);
}

constexpr int32_t kFlameEvery = 8;
constexpr float kFlameFrameStep = 0.15f, kFlameDrag = 0.94f, kFlameLift = 0.05f, kFlameShrink = 0.02f;
constexpr int32_t kFlameLastFrame = 7;

void FlameExec(SpriteTask* s, SpritePool*) {
    s->frame = static_cast<int16_t>(Trunc(s->framePosition));
    if (s->frame > kFlameLastFrame) {
        FreeSpriteTask(s);
        return;
    }
    s->framePosition += kFlameFrameStep;
    s->velocity.x *= kFlameDrag;
    s->velocity.z *= kFlameDrag;
    // Drag and lift balance at 0.05 / 0.06, so every flame tends to a rise of about 0.83 per step
    // whatever its first speed.
    s->velocity.y = s->velocity.y * kFlameDrag + kFlameLift;
    s->position.x += s->velocity.x;
    s->position.y += s->velocity.y;
    s->position.z += s->velocity.z;
    s->scale -= kFlameShrink;
}

// value the frame counter; user0.i angle A, user1.i angle B.
void BurningExec(Task* task) {
    if (CheckRangeOutDist(task, 1000000.0f)) return;
    TaskWork* w = task->work;
    // The counter is read before it is raised, so a flame comes on the first step and then on
    // every eighth.
    if (w->value++ % kFlameEvery != 0) return;
    SpriteTask* s = CreateSpriteTask(CommonPool(kFirePool), FlameExec);
    const int32_t a = w->user0.i, b = w->user1.i;
    // The placement's x and y angles are not rotations here but the amounts the two angles advance
    // per flame. The mask keeps them within 16 bits: 0xF000 + 0x2000 becomes 0x1000. They advance
    // even when no sprite was free, so a full pool doesn't hold up the pattern.
    w->user0.i = (a + w->angle.x) & 0xFFFF;
    w->user1.i = (b + w->angle.y) & 0xFFFF;
    if (s == nullptr) return;
    const float r = w->scale.x;
    // Flames start on a circle of radius scale.x round the placement, at the old angle A.
    s->position = {w->position.x + hxSin(a) * r, w->position.y, w->position.z + hxCos(a) * r};
    // The sine of B plus 1 lies between 0 and 2, so scale.y sets the rise without changing its
    // sign. Braced values are evaluated left to right, so the draw for x comes before the one for
    // z.
    s->velocity = {hxSin(a) * r + Uniform(-1.0f, 1.0f), (hxSin(b) + 1.0f) * w->scale.y,
                   hxCos(a) * r + Uniform(-1.0f, 1.0f)};
    s->scale = Uniform(1.8f, 2.8f);
    s->framePosition = Uniform(0.0f, 3.0f);
    s->angle = Trunc(Uniform(-2048.0f, 2048.0f));
    // The colour table is in the order alpha, red, green, blue, as SetMaterialARGB takes it for
    // the fire.
    s->alpha = kFlameColour[0];
    s->red = kFlameColour[1];
    s->green = kFlameColour[2];
    s->blue = kFlameColour[3];
    s->depthBias = -20.0f;
}

// Smoke: ownerByte the state, owner[0].i the timer, velocity.y the rising speed; owner[1].i the frames
// of state 0 and the alpha step (x 1000) packed as frames << 16 | step.
void SmokeExec(SpriteTask* s, SpritePool*) {
    // For the fire's smoke the packed value is 50 << 16 | 40: 50 frames at full alpha, then a loss
    // of 0.04 per step. From 0.8 that fades out in about 20 steps.
    const int32_t frames = s->owner[1].i >> 16;
    const float alphaStep = static_cast<float>(s->owner[1].i & 0xFFFF) / 1000.0f;
    if (s->ownerByte == 0) {
        // Only red fades, and only in state 0, from 1.0 toward 0.3: the smoke starts out reddish
        // and turns dark. With 50 frames the state ends first, leaving red near 0.49.
        if (s->red > 0.3f) s->red -= 0.01f;
        s->scale += 0.02f;
        if (++s->owner[0].i > frames) s->ownerByte = 1;
    } else {
        s->alpha -= alphaStep;
        if (s->alpha <= 0.0f) {
            FreeSpriteTask(s);
            return;
        }
        s->scale += 0.04f;
    }
    // Turns away from 0, so the sign of the random start angle decides the direction of the spin.
    s->angle += s->angle > 0 ? 64 : -64;
    // The rise tends to about 1.6 per step, so smoke emitted with speed 0 also gets moving.
    s->velocity.y = (s->velocity.y + 0.05f) * 0.97f;
    s->position.y += s->velocity.y;
}

// Takes the pool from the caller, because a smoke spot uses its own while the fire's smoke uses
// the common one. Nothing is emitted when no sprite can be made.
void EmitSmoke(SpritePool* pool, const VECTOR& at, float spread, float rise, float green, int32_t frames,
               int32_t alphaStepThousandths) {
    SpriteTask* s = CreateSpriteTask(pool, SmokeExec);
    if (s == nullptr) return;
    s->position = {at.x + Uniform(-spread, spread), at.y, at.z + Uniform(-spread, spread)};
    s->velocity = {0.0f, rise, 0.0f};
    // The upper end of 3.99 makes the cut value one of the frames 0 to 3.
    s->frame = static_cast<int16_t>(Trunc(Uniform(0.0f, 3.99f)));
    s->angle = Trunc(Uniform(-32768.0f, 32768.0f));
    s->scale = Uniform(1.0f, 1.5f);
    s->alpha = 0.8f;
    s->red = 1.0f;
    s->green = s->blue = green;
    s->ownerByte = 0;
    s->owner[0].i = 0;
    // Both halves must fit: the alpha step in 16 bits, and the frames below 32768, as they are
    // read back from the signed upper half.
    s->owner[1].i = frames << 16 | alphaStepThousandths;
}

void FireSmokeExec(Task* task) {
    if (CheckRangeOutDist(task, 1000000.0f)) return;
    TaskWork* w = task->work;
    // One puff on the first step and then one every 24 steps.
    if (w->value++ % 24 != 0) return;
    EmitSmoke(CommonPool(kSmokePool), w->position, 7.5f, 0.6f, 0.1f, 50, 40);
}

// Tests the remaining life before moving, so a spark with life 30 moves 30 times and is freed on
// the call after. Its rise tends to 1.25 per step.
void SparkExec(SpriteTask* s, SpritePool*) {
    if (s->owner[0].i <= 0) {
        FreeSpriteTask(s);
        return;
    }
    s->velocity.x *= 0.96f;
    s->velocity.z *= 0.96f;
    s->velocity.y = s->velocity.y * 0.96f + 0.05f;
    s->position.x += s->velocity.x;
    s->position.y += s->velocity.y;
    s->position.z += s->velocity.z;
    --s->owner[0].i;
}

void EmitSpark(const VECTOR& at) {
    SpriteTask* s = CreateSpriteTask(CommonPool(kSparkPool), SparkExec);
    if (s == nullptr) return;
    // Gives a life of 30 to 59 steps.
    s->owner[0].i = 30 + Trunc(Rand01() * 30.0f);
    s->frame = static_cast<int16_t>(Trunc(Rand01() * 8.0f));
    s->angle = 0;
    s->scale = Uniform(0.05f, 0.1f);
    s->depthBias = -10.0f;
    // Sparks start 10 to 50 above the spot, within a square of 10 to each side.
    s->position = {at.x + Uniform(-10.0f, 10.0f), at.y + Uniform(10.0f, 50.0f),
                   at.z + Uniform(-10.0f, 10.0f)};
    s->velocity = {Uniform(-1.5f, 1.5f), Uniform(0.5f, 2.5f), Uniform(-1.5f, 1.5f)};
    s->alpha = 0.8f;
    s->red = 1.0f;
    s->green = s->blue = 0.5f;
}

const CollisionShape kSmokeShape[1] = {
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 5.0f, 0.0f}, 10.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0}}};

// user0.p the spot's own smoke pool; value the frame counter.
void SmokeSpotExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Kept in a local, so the smoke and spark tests below see the same frame number after the
    // counter has moved on.
    const uint32_t frame = w->value++;
    if (frame % 16 == 0)
        EmitSmoke(static_cast<SpritePool*>(w->user0.p), w->position, 5.0f, 0.0f, 0.3f, 100, 5);
    const float d = CameraDistanceSq(w->position);
    // Within 100 of the camera a spark comes at every step, up to 500 at every second one, and
    // beyond that none. At 300 the square is 90000, below 250000, so only even frames emit.
    if (d < 100.0f * 100.0f || (d < 500.0f * 500.0f && frame % 2 == 0)) EmitSpark(w->position);
    RegisterCollision(w);
}

// The spot owns the pool that PastSmokeLoad made, so it is released with the task. Clearing the
// pointer makes a second call do nothing.
void SmokeSpotRelease(Task* task) {
    if (auto* pool = static_cast<SpritePool*>(task->work->user0.p)) ReleaseSpritePool(pool);
    task->work->user0.p = nullptr;
}

// ---- Touch plants --------------------------------------------------------------------------------------
// mode the state, userWord the time, value which plant.

constexpr int32_t kPlantSound = 597;
constexpr float kPlantVisible = 30.0f;
constexpr int32_t kPlantBase = 26;
enum : uint8_t { kPlantResting = 1, kPlantShaking = 2 };

// The field shapes says how many entries of kPlantShapes are used, counted from the first: plant 0
// takes the low cylinder alone, plant 1 takes both.
struct Plant {
    int32_t model, action, shapes, shakeFrames;
};
constexpr Plant kPlants[2] = {{24, 9, 1, 60}, {25, 10, 2, 15}};
const CollisionShape kPlantShapes[2] = {
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 6.0f, 0.0f}, 8.0f, 6.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 14.0f, 0.0f}, 4.0f, 4.0f, 0.0f, 0.0f, {0, 0, 0}}};

// Compares the contact flag of the collision with the one remembered from the last step and sets
// the edge for one step on any change. Both touching and letting go are therefore edges, while
// standing against the plant is not.
void TrackContact(TaskWork* w) {
    w->flags &= static_cast<uint16_t>(~kPastPlantEdge);
    const CollisionInfo* c = w->collision;
    const bool contact = c != nullptr && (c->flags & CollisionHitNow) != 0;
    const bool was = (w->flags & kPastPlantTouched) != 0;
    if (contact != was) w->flags |= kPastPlantEdge;
    if (contact)
        w->flags |= kPastPlantTouched;
    else
        w->flags &= static_cast<uint16_t>(~kPastPlantTouched);
}

void PlantDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    if (IsSphereVisible(&w->position, kPlantVisible) == 0) return;
    const Plant& p = kPlants[w->value];
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateXYZ(nullptr, w->angle.x, w->angle.y, w->angle.z);
    ACTION* shake = PastAction(p.action);
    // If the shaking motion can't be found, the resting model is shown instead.
    if ((w->flags & kPastPlantShaking) != 0 && shake != nullptr) {
        DrawAction(shake, static_cast<float>(w->userWord));
    } else if (const OBJECT* o = PastObject(p.model)) {
        DrawObject(o);
    }
    // The base is drawn in both cases, under the same matrix as the plant.
    if (const OBJECT* base = PastObject(kPlantBase)) DrawObject(base);
    hxPopMatrix1();
}

// An edge starts the sound and the shaking state, but that step still draws the resting model.
// Plant 0 then shows motion frames 1 to 59 and, on the step where the count reaches 60, frame 0
// before it rests. Edges during the shaking are not kept: TrackContact clears them at the next
// step.
void PlantExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Must come first, since the resting state below reacts to the edge it sets.
    TrackContact(w);
    const Plant& p = kPlants[w->value];
    if (w->mode == kPlantResting) {
        if ((w->flags & kPastPlantEdge) != 0) {
            w->userWord = 0;
            PlaySE3D(kPlantSound, w, 0, 0, w->position.x, w->position.y, w->position.z);
            w->mode = kPlantShaking;
        }
    } else {
        w->flags |= kPastPlantShaking;
        if (++w->userWord >= p.shakeFrames) {
            w->userWord = 0;
            w->mode = kPlantResting;
        }
    }
    RegisterCollision(w);
    PlantDisplay(task);
    // The flag lasts only for this step's own draw; a display call made at another time shows the
    // resting model.
    w->flags &= static_cast<uint16_t>(~kPastPlantShaking);
}

// The number is stored in value and later indexes kPlants unchecked, so it must be 0 or 1.
void PlantLoad(Task* task, uint32_t plant) {
    TaskWork* w = task->work;
    w->value = plant;
    CreateCollision(task, kPlantShapes, kPlants[plant].shapes, kPropKind);
    task->display = PlantDisplay;
    task->destructor = EmptyFunction;
    w->mode = kPlantResting;
    task->exec = PlantExec;
}

// ---- Trees and buildings -------------------------------------------------------------------------------

constexpr int32_t kNightAct = 2;
// Half a frame per step up to 15 gives a loop of 30 steps, with 14.5 the last frame shown.
constexpr float kBurnStep = 0.5f, kBurnFrames = 15.0f;
struct Tree {
    int32_t model, action;
};
constexpr Tree kTrees[2] = {{27, 11}, {28, 12}};
const CollisionShape kTreeShape[1] = {
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 20.0f, 0.0f}, 5.0f, 20.0f, 0.0f, 0.0f, {0, 0, 0}}};

// value which tree, user1.f the burning frame.
void TreeDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const Tree& t = kTrees[w->value];
    ACTION* burning = PastAction(t.action);
    // The plants' shaking flag is used again here to mean burning. Without the burning motion the
    // plain model is drawn.
    if ((w->flags & kPastPlantShaking) != 0 && burning != nullptr) {
        SetLevelTexList();
        PushAt(w);
        DrawAction(burning, w->user1.f);
        hxPopMatrix1();
        return;
    }
    DrawObjectAt(w, t.model);
}

void TreeExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    // Tested at every step and not at load, so trees begin or stop burning as soon as the act
    // number changes.
    if ((GetGameState().act & 0xFF) == kNightAct) {
        w->flags |= kPastPlantShaking;
        w->user1.f += kBurnStep;
        if (w->user1.f >= kBurnFrames) w->user1.f = 0.0f;
    } else {
        w->flags &= static_cast<uint16_t>(~kPastPlantShaking);
    }
    RegisterCollision(w);
    TreeDisplay(task);
}

void TreeLoad(Task* task, uint32_t tree) {
    TaskWork* w = task->work;
    w->value = tree;
    w->user1.f = 0.0f;
    CreateCollision(task, kTreeShape, 1, kPropKind);
    task->display = TreeDisplay;
    task->exec = TreeExec;
}

// Both limits here are squares, as CameraDistanceSq gives one. At exactly 400 the far model is
// used.
constexpr float kStairsNearSq = 400.0f * 400.0f;
constexpr int32_t kStairs[2][2] = {{29, 30}, {32, 33}}; // near, far

void StairsExec(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const int32_t* models = kStairs[w->value];
    DrawObjectAt(w, CameraDistanceSq(w->position) < kStairsNearSq ? models[0] : models[1]);
}

constexpr int32_t kGreatTreeNear = 34, kGreatTreeFar = 35;
// Squared limits: 32400 is a distance of 180 and 1000000 one of 1000.
constexpr float kGreatTreeSortedSq = 32400.0f, kGreatTreePlainSq = 1000000.0f, kGreatTreeLook = 100.0f;
const CollisionShape kGreatTreeShape[1] = {
    {0, ShapeCylinder, 0x77, 0x00, 0, {0.0f, 60.0f, 0.0f}, 30.0f, 60.0f, 0.0f, 0.0f, {0, 0, 0}}};

void GreatTreeExec(Task* task) {
    TaskWork* w = task->work;
    // Registered before the skip test, so the tree still takes part in collision in frames that
    // aren't drawn.
    RegisterCollision(w);
    if (DrawsSkipped()) return;
    // The distance is taken to a point 100 above the foot, so the choice of model follows the
    // height of the camera too.
    const VECTOR look = {w->position.x, w->position.y + kGreatTreeLook, w->position.z};
    const float d = CameraDistanceSq(look);
    const OBJECT* o = PastObject(d < kGreatTreePlainSq ? kGreatTreeNear : kGreatTreeFar);
    if (o == nullptr) return;
    SetLevelTexList();
    PushAt(w);
    // Polygon sorting is kept for the closest range. At a distance of 500 the near model is still
    // used, but drawn plainly.
    if (d < kGreatTreeSortedSq)
        DrawObjectPolySorted(o, 0);
    else
        DrawObject(o);
    hxPopMatrix1();
}

} // namespace

void PastFireLoad(Task* task) {
    task->work->user1.f = 0.0f;
    task->display = FireDisplay;
    task->exec = FireExec;
}

void PastBurningLoad(Task* task) {
    TaskWork* w = task->work;
    w->value = 0;
    // Both angles start at 0, so the first flame appears on the positive z side of the placement
    // when scale.x is positive.
    w->user0.i = 0;
    w->user1.i = 0;
    task->exec = BurningExec;
}

void PastFireSmokeLoad(Task* task) {
    task->work->value = 0;
    task->exec = FireSmokeExec;
}

void PastSmokeLoad(Task* task) {
    TaskWork* w = task->work;
    CreateCollision(task, kSmokeShape, 1, kPropKind);
    // A pool of its own keeps this long-lived smoke, about 260 steps a puff, from using up the
    // common one; the destructor set below gives it back.
    w->user0.p = CreateSpritePool(GetCommonSpriteType(kSmokePool), 0);
    w->value = 0;
    task->destructor = SmokeSpotRelease;
    task->exec = SmokeSpotExec;
}

void PastShidaLoad(Task* task) {
    PlantLoad(task, 0);
}

void PastSotetsuLoad(Task* task) {
    PlantLoad(task, 1);
}

void PastTreeLoad(Task* task) {
    TreeLoad(task, 0);
}

void PastPalmLoad(Task* task) {
    TreeLoad(task, 1);
}

void PastPyStairsLoad(Task* task) {
    // Chooses the first row of kStairs, models 29 and 30; the big stairs take the second.
    task->work->value = 0;
    task->exec = StairsExec;
}

void PastBigStairsLoad(Task* task) {
    task->work->value = 1;
    task->exec = StairsExec;
}

void PastGreatTreeLoad(Task* task) {
    CreateCollision(task, kGreatTreeShape, 1, kPropKind);
    // No display function is set: GreatTreeExec does its own drawing, and without a range check it
    // runs at any distance.
    task->exec = GreatTreeExec;
}
