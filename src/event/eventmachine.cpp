// The machine prop (glows, sparks, texture scroll) and the queued-action actor.
#include "event/eventmachine.h"

#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/scenery.h"
#include "collision/shadow.h"
#include "content/effectsprites.h"
#include "content/machineprop.h"
#include "content/modules.h"
#include "event/eventactorbase.h"
#include "event/eventparticles.h"
#include "fenwold/display.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/action.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "lib3d/trig.h"
#include "objects/spritepool.h"
#include "player/charext.h"
#include "player/mouth.h"
#include "render/RenderStates.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "task.h"
#include "taskmode.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs two kinds of scripted actor. The machine prop moves first, then builds one matrix from its
// pose, which its glows and sparks use so that they stay fixed to the body drawn last. The other
// actor plays a linked list of actions, drawing and advancing the current one in the same step and
// blending from the finished one when a link is asked for. Both keep their state in the task's
// general work fields, so those fields have a meaning only together with the task's exec routine.
constexpr int32_t kMachineLevel = 3;
constexpr int32_t kQueuedActorLevel = 5;
constexpr float kProbeLift = 1.0f;

// Machine prop ---------------------------------------------------------------------------------------------

constexpr uint8_t kStartEffects = MachineGlows | MachineScroll;
// Added to every scrolled v each frame. It is copied to the low half of the work's value, next to
// the spark count, so writes to one half must keep the other.
constexpr uint16_t kScrollStep = 11;
constexpr int16_t kSparkPeriod = 4;
constexpr int32_t kGlowPhaseStep = 512;
constexpr int32_t kGlowType = 6;
constexpr int32_t kExplosionType = 5;
constexpr int32_t kBlendSourceAlpha = 8;
constexpr int32_t kBlendOne = 10;
constexpr int32_t kBlendInverseSourceAlpha = 6;
constexpr int32_t kGlowSpriteFlags = 0x22;
constexpr int32_t kPropDepthCompare = 3;
constexpr float kPropNear = -1.0f;
constexpr float kPropFar = -65535.0f;
constexpr int32_t kScrolledPairs = kMachineUvPairs;

constexpr VECTOR kGlowPoints[4] = {
    {-5.0f, 14.0f, 6.5f}, {5.0f, 14.0f, 6.5f}, {-5.0f, 14.0f, -6.5f}, {5.0f, 14.0f, -6.5f}};
constexpr VECTOR kSparkA = {0.0f, 16.0f, 0.0f};
constexpr VECTOR kSparkB = {0.0f, 18.0f, 4.0f};
constexpr float kSparkRise = 0.2f;
constexpr float kSparkDrop = 30.0f;
constexpr float kSparkFrameStep = 0.4f;
constexpr float kSparkGrowth = 0.01f;

// The work: effects in the fourth byte, the glow phase (user0), alpha (user1), the scroll step (the
// value's low half), the spark countdown (userWord) and the sparks made (the value's high half).
int32_t Sparks(const TaskWork* w) {
    return static_cast<int32_t>(w->value >> 16);
}

// Uses the same order of steps as DrawMachine does on the stack. The two must stay alike, or glows
// and sparks would come away from the body. Scale comes last, so points are scaled before they are
// turned and moved.
MATRIX PropMatrix(const TaskWork* w) {
    MATRIX m;
    hxUnitMatrix(&m);
    hxTranslateV(&m, &w->position);
    if (w->angle.z != 0) hxRotateZ(&m, w->angle.z);
    if (w->angle.x != 0) hxRotateX(&m, w->angle.x);
    if (w->angle.y != 0) hxRotateY(&m, w->angle.y);
    hxScaleV(&m, &w->scale);
    return m;
}

void ScrollTexture(const TaskWork* w) {
    MachineUvBlock* block = GetMachinePropUvBlock();
    const auto step = static_cast<uint16_t>(w->value & 0xFFFF);
    for (MachineUvGroup& g : block->groups)
        for (int32_t i = 0; i < kScrolledPairs; ++i)
            g.pairs[i].v = static_cast<int16_t>(static_cast<uint16_t>(g.pairs[i].v) + step);
}

// The phase gains 512 of 65536 a frame, so a pulse takes 128 frames and the glow is out for about
// half of them. Phase and alpha are stored before any return, so the pulse runs on while draws are
// skipped.
void DrawGlows(TaskWork* w, const MATRIX& prop) {
    w->user0.i += kGlowPhaseStep;
    w->user1.f = hxSin(w->user0.i);
    // A negative alpha would darken what lies behind under additive blending: the glow is simply out.
    if (w->user1.f <= 0.0f || DrawsSkipped()) return;
    const SpriteTypeDef* type = GetCommonSpriteType(kGlowType);
    if (type == nullptr) return;
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendOne);
    SetTexList(type->texList);
    SetMaterialARGB(w->user1.f, 1.0f, 1.0f, 1.0f);
    const SpriteRecord record{{0.0f, 0.0f, 0.0f}, w->scale.x, w->scale.x, 0, type->texList, type->frames};
    const ANGLE3 camera = CameraTaskWork != nullptr ? CameraTaskWork->angle : ANGLE3{0, 0, 0};
    // Fog would tint the additive sprites and make their quads show, so it is off for these draws.
    RendererFogOff();
    for (const VECTOR& p : kGlowPoints) {
        VECTOR at;
        hxTransformPoint(&prop, &p, &at);
        // Only the point goes through the prop's matrix. The sprite itself is turned by the
        // camera's yaw and pitch, so it faces the viewer however the prop stands.
        hxPushMatrix(nullptr);
        hxTranslateV(nullptr, &at);
        if (camera.y != 0) hxRotateY(nullptr, camera.y);
        if (camera.x != 0) hxRotateX(nullptr, camera.x);
        DrawSprite3D(&record, 0, kGlowSpriteFlags);
        hxPopMatrix1();
    }
    // Fog, material colour and blend modes outlast this call, so they are set back for whatever
    // draws next. The returns above come before the first change and owe nothing.
    RendererFogOn();
    ResetMaterialColor();
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
}

void SparkExec(SpriteTask* task, SpritePool* pool) {
    // A spark that is shown out is not touched any further; otherwise it moves by its fixed
    // velocity and grows a little.
    if (SpriteShownOut(task, pool)) return;
    task->framePosition += kSparkFrameStep;
    task->position = {task->position.x + task->velocity.x, task->position.y + task->velocity.y,
                      task->position.z + task->velocity.z};
    task->scale += kSparkGrowth;
}

// Sends a spark along the line between two points of the prop, so the spurt turns with it. For an
// upright prop of scale 1 the line (0, 2, 4) becomes the direction (0, 0.447, 0.894).
void MakeSpark(TaskWork* w, const MATRIX& prop) {
    // Counted before the pool is asked, so a spark that could not be made counts too. The count
    // has 16 bits and returns to 0 after 65535.
    w->value = (w->value & 0xFFFF) | static_cast<uint32_t>(Sparks(w) + 1) << 16;
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(kExplosionType);
    SpriteTask* spark = desc != nullptr ? CreateSpriteTask(desc->handle, SparkExec) : nullptr;
    if (spark == nullptr) return;
    VECTOR a, b;
    hxTransformPoint(&prop, &kSparkA, &a);
    hxTransformPoint(&prop, &kSparkB, &b);
    VECTOR d{b.x - a.x, b.y - a.y, b.z - a.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A scale of 0 brings both points together; the direction then stays zero instead of being
    // divided by 0.
    if (len > 0.0f) d = {d.x / len, d.y / len, d.z / len};
    // Starts below the point by 30 times the upward part: in the example above, 16 - 13.4 = 2.6.
    // Upward speed is cut to a fifth, 0.447 to 0.089, while downward speed is kept whole.
    spark->position = {a.x, a.y - kSparkDrop * d.y, a.z};
    spark->velocity = {d.x, d.y >= 0.0f ? d.y * kSparkRise : d.y, d.z};
    spark->scale = w->scale.x;
    spark->alpha = 1.0f;
    spark->red = 1.0f;
    spark->green = 0.8f;
    spark->blue = 0.8f;
    spark->framePosition = static_cast<float>(host::rand()) / 32768.0f;
}

void DrawMachine(const TaskWork* w) {
    if (DrawsSkipped()) return;
    SetDepthCompare(kPropDepthCompare);
    if (TEXLIST* list = GetLinkedTexList("EV_MACHINE")) SetTexList(list);
    hxPushMatrix(nullptr);
    hxTranslateV(nullptr, &w->position);
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    hxScaleV(nullptr, &w->scale);
    const DrawState& state = GetDrawState();
    // Copied out because state is a reference to the live draw state, which the next call changes.
    const float nearClip = state.nearClip, farClip = state.farClip;
    SetNearFarClip(kPropNear, kPropFar);
    // The largest axis scale is passed so that an unevenly scaled prop is judged by its greatest
    // extent.
    DrawObjectClip(GetMachinePropObject(), GetMaxAbs(w->scale.x, w->scale.y, w->scale.z));
    SetNearFarClip(nearClip, farClip);
    hxPopMatrix1();
    ResetDepthCompare();
}

void MachineDisplay(Task* task) {
    DrawMachine(task->work);
}

void MachineExec(Task* task) {
    TaskWork* w = task->work;
    // Runs on the first frame and not at creation, so a scale or effect bits set before then are
    // replaced.
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        w->userByte = kStartEffects;
        w->user0.i = 0;
        w->value = kScrollStep;
        w->userWord = kSparkPeriod;
        w->scale = {1.0f, 1.0f, 1.0f};
    }
    // Before the matrix is built, so that the effects follow this frame's position.
    if (w->extension != nullptr && w->extension->pathQueue != nullptr) UpdateScriptedMove(w);
    const MATRIX prop = PropMatrix(w);
    if (w->userByte & MachineScroll) ScrollTexture(w);
    if (w->userByte & MachineGlows) DrawGlows(w, prop);
    if (w->userByte & MachineSparks) {
        // The countdown is reset and lowered in the same frame: 4 becomes 3, then 2, 1, 0, and the
        // next frame makes a spark, one every 4 frames. It stands still while sparks are off.
        if (w->userWord == 0) {
            w->userWord = kSparkPeriod;
            MakeSpark(w, prop);
        }
        if (w->userWord > 0) --w->userWord;
    }
    DrawMachine(w);
}

// Queued-action actor ------------------------------------------------------------------------------------

constexpr uint32_t kQueuedCollisionKind = 4;
constexpr int32_t kBackTurn = 0x8000;
constexpr int32_t kDrawFlagBits = 0x0D;

// An action without a motion counts 0 frames, so unless it loops it is over after a single draw.
float FrameCountOf(const ScriptActionNode* node) {
    return node->action.motion != nullptr ? static_cast<float>(node->action.motion->frameCount) : 0.0f;
}

int32_t DrawFlags(const ScriptActionNode* node) {
    // Node flag bits 4, 6 and 7 become draw bits 0, 2 and 3; bit 5 is dropped, so flags of 0xF0
    // give 0x0D.
    return (node->flags >> 4) & kDrawFlagBits;
}

// Moves the queue on: the current node becomes the previous one, its successor the current one.
void MoveOn(CharExtWork* ext, float& f) {
    ScriptActionNode* cur = ext->actionQueue;
    // The extension owns both nodes. The older one is freed first, and the finished one is cut
    // from the list and kept, as a link needs its motion and end frame.
    GameFree(ext->actionPrev);
    ext->actionQueue = cur->next;
    cur->next = nullptr;
    ext->actionPrev = cur;
    f = 0.0f;
}

// Works on a local copy of the frame, stored at the end, and takes one of two ways: a link from
// the previous action, or normal play.
void DrawQueuedAction(CharExtWork* ext) {
    ScriptActionNode* cur = ext->actionQueue;
    ScriptActionNode* prev = ext->actionPrev;
    float f = ext->actionFrame;
    if (cur->texlist != nullptr) SetTexList(cur->texlist);
    SetupLighting(0);
    if (prev != nullptr && cur->linkFrames > 0) {
        MotionLink link{prev->action.motion, cur->action.motion, ScriptActionEndFrame(prev), 0.0f};
        ActionLink action{cur->action.object, &link};
        const float t = f + 1.0f;
        // Dividing by one more than the link frames leaves out both end poses: 4 link frames give
        // 0.2, 0.4, 0.6 and 0.8. Then the previous node is freed and play starts at frame 0.
        const float ratio = t / (static_cast<float>(cur->linkFrames) + 1.0f);
        if (cur->flags & ScriptActionDepthSorted)
            DrawMotionLinkMeshSorted(&action, ratio, DrawFlags(cur));
        else
            DrawMotionBlend(&action, ratio);
        f = t;
        if (std::floor(t) >= static_cast<float>(cur->linkFrames)) {
            GameFree(ext->actionPrev);
            ext->actionPrev = nullptr;
            f = 0.0f;
        }
    } else {
        DrawActionPolySorted(&cur->action, f, DrawFlags(cur));
        f += cur->speed;
        const float count = FrameCountOf(cur);
        if (cur->flags & ScriptActionLoop) {
            // A loop gives way to a queued successor only at its end. Without one it keeps the
            // part beyond the end: 30 frames reached at 30.1 go on from 0.1.
            if (f >= count) {
                if (cur->next != nullptr)
                    MoveOn(ext, f);
                else
                    f -= count;
            }
        } else if (f >= count - 1.0f) {
            MoveOn(ext, f);
        }
    }
    SetupLighting(0);
    ext->actionFrame = f;
}

void QueuedActorExec(Task* task) {
    TaskWork* w = task->work;
    CharExtWork* ext = w->extension;
    if (ext == nullptr) return;
    CharExtStepMouth(w);
    if (ext->pathQueue != nullptr) UpdateScriptedMove(w);
    // With an empty queue the actor is neither stood on the ground, drawn nor registered for
    // collision, though its mouth and scripted move still run.
    if (ext->actionQueue == nullptr) return;
    StandOnGround(w, ext, kProbeLift, kNoLift);
    // The action's frame advances inside the draw, so skipped draws hold the animation still as
    // well.
    if (!DrawsSkipped()) {
        hxPushMatrix(nullptr);
        hxTranslateV(nullptr, &w->position);
        if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
        // The yaw is taken from half a turn: an angle of 0 turns the model by 0x8000, and an angle
        // of 0x8000 leaves it unturned.
        if (kBackTurn - w->angle.y != 0) hxRotateY(nullptr, kBackTurn - w->angle.y);
        hxTranslateV(nullptr, &ext->drawOffset);
        DrawQueuedAction(ext);
        hxPopMatrix1();
    }
    const CollisionInfo* c = w->collision;
    // The sphere is created with size 0, so the actor collides only after something has given it a
    // size.
    if (c != nullptr && c->shapeCount > 0 && c->shapes[0].a > 0.0f) RegisterCollision(w);
}

} // namespace

Task* EV_CreateMachineProp() {
    Task* task = CreateActorTask(kMachineLevel, MachineExec);
    if (task != nullptr) task->display = MachineDisplay;
    return task;
}

void EV_MachinePropSetScale(Task* prop, float s) {
    if (prop != nullptr && prop->work != nullptr) prop->work->scale = {s, s, s};
}

void EV_MachinePropSetEffects(Task* prop, int32_t flags) {
    if (prop != nullptr && prop->work != nullptr) prop->work->userByte = static_cast<uint8_t>(flags);
}

float EV_MachinePropGlowAlpha(const Task* prop) {
    // The exec routine tells a machine prop from other tasks, whose same work fields may hold
    // something else.
    return prop != nullptr && prop->exec == MachineExec ? prop->work->user1.f : 0.0f;
}

int32_t EV_MachinePropSparks(const Task* prop) {
    return prop != nullptr && prop->exec == MachineExec ? Sparks(prop->work) : 0;
}

Task* EV_CreateQueuedActionActor() {
    Task* task = CreateTask(kTaskFlagTaskWork, kQueuedActorLevel, QueuedActorExec);
    if (task == nullptr) return nullptr;
    CollisionShape sphere{};
    sphere.form = ShapeSphere;
    // The collision record is tried only once the extension exists; if either fails, the whole
    // task goes, so a caller never gets an actor lacking one of them.
    if (AllocCharExtWork(task->work) == 0 || CreateCollision(task, &sphere, 1, kQueuedCollisionKind) == 0) {
        FreeTask(task);
        return nullptr;
    }
    return task;
}
