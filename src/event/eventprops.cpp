// Event props: the model slots and the effect slots.
#include "event/eventprops.h"

#include "fenwold/debugtext.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/sparkle.h"
#include "objects/specialdraw.h"
#include "player/charext.h"
#include "render/stagelights.h"
#include "task.h"
#include "taskhandle.h"

#include <algorithm>
#include <new>

namespace {

// Runs event props as tasks found through slot numbers: models, two banks of additive sprites, one
// light-ray emitter, and sparkle points that are handed back to the caller instead. Creating a
// prop makes a task, hangs a heap record on its work's user0.p and sets a destructor. The exec
// function then advances and draws from that record on its runs, while the EV_ setters look the
// record up again by slot and change it in between. The destructor frees the record and clears the
// slot, provided the slot still names that task. As user0.p is untyped, the slot array or the exec
// pointer tells which record type it holds.
constexpr int32_t kPropLevel = 5;
constexpr int32_t kNoAction = -1;
constexpr int32_t kLightingProps = 2;
constexpr int32_t kLightingDefault = 0;
constexpr uint8_t kPlaying = 1;
constexpr float kSizeLimit = 100.0f;
constexpr int32_t kBlendAdd = 10;
constexpr int32_t kBlendSourceAlpha = 8;
constexpr int32_t kBlendInverseSourceAlpha = 6;
constexpr int32_t kRecordSpriteFlags = 51;
constexpr int32_t kPlainSpriteFlags = 50;
// Must stay a power of two, because EffectExec wraps the sprite frame with the mask kPlainCycle -
// 1.
constexpr int32_t kPlainCycle = 8;
constexpr float kPlainGrow = 10.0f;
constexpr uint32_t kSortedDrawFlags = 4;
constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// CreateModel fills this by position in a braced initializer, so a field added or moved here has
// to be matched there. Whether the motion is running is not stored here but in the mode of the
// task work.
struct ModelRecord {
    OBJECT* object;
    ACTION* actions[kEventModelActions];
    TEXLIST* texList;
    float speed;
    // The record's own index in g_models, which lets the destructor find the handle it may have to
    // clear.
    int32_t slot;
    int32_t current; // kNoAction: the object without motion
    float frame;
    // Passes still to play, lowered when the frame wraps; kEventRepeatEndless is left as it is.
    int32_t repeats;
    bool sorted; // the alternative draw
};

// One record serves three behaviours that EffectExec tells apart: plain (fixed cycle, no following
// or growth), held (second bank, one frame) and neither (animated by rate).
struct EffectRecord {
    const EventSprite* sprite;
    bool plain;         // no record: the 9-frame cycle
    TaskHandle entity;  // the entity followed (empty: world)
    bool followsEntity; // an entity was given
    float color[4];     // alpha, red, green, blue
    float growX, growY;
    int32_t spinSpeed;
    // The accumulator gathers rate on each animated run; reaching 1 pays for one step of the
    // sprite frame.
    float rate, accumulator;
    VECTOR offset;
    int32_t spin;
    uint16_t frame;
    // World position used for drawing. CreateEffect sets it once, and EffectExec refreshes it only
    // while a followed entity is alive.
    VECTOR position;
    float sizeX, sizeY;
    int32_t shown; // the sprite frame drawn on the last frame, -1 none
    bool held;     // second bank: shows its start frame and does not animate
    // A private copy of the sprite's record that takes this effect's position, size and spin. The
    // late draw gets a pointer to it, so it lives here and not on the stack, and the shared sprite
    // data stays unchanged.
    SpriteRecord draw;
};

TaskHandle g_models[kEventModelSlots] = {};
TaskHandle g_effects[kEventEffectSlots] = {};
TaskHandle g_effects2[kEventEffect2Slots] = {};

// The first bank (20 slots) or the second (10).
struct EffectBank {
    TaskHandle* slots;
    int32_t count;
};
constexpr EffectBank kBank1{g_effects, kEventEffectSlots};
constexpr EffectBank kBank2{g_effects2, kEventEffect2Slots};

bool ModelSlotInRange(int32_t slot, const char* what) {
    if (slot >= 0 && slot < kEventModelSlots) return true;
    DebugPrintf("%s: model slot %d out of range\n", what, slot);
    return false;
}

bool EffectSlotInRange(int32_t slot, const char* what, const EffectBank& bank = kBank1) {
    if (slot >= 0 && slot < bank.count) return true;
    DebugPrintf("%s: effect slot %d out of range\n", what, slot);
    return false;
}

// The lookup behind the model setters: range check, handle to task, then record. A non-null result
// also proves that the slot's handle gives a task with work, which play, stop and delete rely on
// when they use TaskFromHandle again without a test.
ModelRecord* ModelOf(int32_t slot, const char* what) {
    if (!ModelSlotInRange(slot, what)) return nullptr;
    Task* task = TaskFromHandle(g_models[slot]);
    if (task == nullptr || task->work == nullptr) {
        DebugPrintf("%s: model slot %d is empty\n", what, slot);
        return nullptr;
    }
    return static_cast<ModelRecord*>(task->work->user0.p);
}

// The same lookup for either effect bank. The bank defaults to the first, so a second-bank
// function has to pass kBank2 or it would change a first-bank slot of the same number.
EffectRecord* EffectOf(int32_t slot, const char* what, const EffectBank& bank = kBank1) {
    if (!EffectSlotInRange(slot, what, bank)) return nullptr;
    Task* task = TaskFromHandle(bank.slots[slot]);
    if (task == nullptr || task->work == nullptr) {
        DebugPrintf("%s: effect slot %d is empty\n", what, slot);
        return nullptr;
    }
    return static_cast<EffectRecord*>(task->work->user0.p);
}

// Turns the current matrix, so the caller has to push first. Zero angles are skipped because they
// would change nothing.
void RotateZXY(const ANGLE3& a) {
    if (a.z != 0) hxRotateZ(nullptr, a.z);
    if (a.x != 0) hxRotateX(nullptr, a.x);
    if (a.y != 0) hxRotateY(nullptr, a.y);
}

// Model slots -------------------------------------------------------------------------------------------

void DrawModelSlot(const TaskWork* w, const ModelRecord& r) {
    // Leaves before any state is touched: the flags, colour, lighting and matrix changed below are
    // put back only at the end of this function.
    if (DrawsSkipped()) return;
    ACTION* action = r.current != kNoAction ? r.actions[r.current] : nullptr;
    // The clip draws take a single scale, so the largest axis is passed: (1, 3, 2) gives 3, which
    // covers the model in its widest direction.
    const float scale = std::max({w->scale.x, w->scale.y, w->scale.z});
    const uint32_t savedFlags = hxGetControlFlags();
    if (r.sorted) {
        hxSetControlFlags(kCtrlConstantColor);
        SetMaterialColor(kWhite);
    }
    SetTexList(r.texList);
    SetupLighting(kLightingProps);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateZXY(w->angle);
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.z);
    if (r.sorted) {
        if (action == nullptr)
            DrawObjectSortedClip(r.object, kSortedDrawFlags, scale);
        else
            DrawActionSortedEx(action, r.frame, kSortedDrawFlags, 0);
    } else {
        if (action == nullptr)
            DrawObjectClip(r.object, scale);
        else
            DrawActionEx(action, r.frame, 0);
    }
    hxPopMatrix1();
    SetupLighting(kLightingDefault);
    // Both settings were changed for the sorted draw alone; left in place they would carry over to
    // whatever is drawn next.
    if (r.sorted) {
        hxSetControlFlags(savedFlags);
        ResetMaterialColor();
    }
}

// Advances the motion, then the scripted move, then draws, so the picture shows the state of this
// same step. The move and the draw go on when no motion is playing.
void ModelSlotExec(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<ModelRecord*>(w->user0.p);
    if (r == nullptr) return;
    if (w->mode == kPlaying && r->current != kNoAction && r->actions[r->current] != nullptr) {
        r->frame += r->speed;
        const ACTION* action = r->actions[r->current];
        // An action without motion data counts as zero frames, so at a speed of zero or more its
        // pass ends on the first step.
        const float count = action->motion != nullptr ? static_cast<float>(action->motion->frameCount) : 0.0f;
        if (r->frame >= count) {
            // The overshoot is dropped, not carried over: with 30 frames and speed 4, frame 28
            // becomes 32 and then 0, not 2.
            r->frame = 0.0f;
            // With 2 repeats the first wrap leaves 1 and plays on, the second leaves 0 and stops.
            // A count of 0 drops to -1 at the first wrap and stops there too, so it plays once,
            // just like 1. The current action is kept, so the model rests on its frame 0.
            if (r->repeats != kEventRepeatEndless && --r->repeats <= 0) w->mode = 0;
        }
    }
    UpdateScriptedMove(w);
    DrawModelSlot(w, *r);
}

void ModelSlotDestructor(Task* task) {
    if (task->work == nullptr) return;
    auto* r = static_cast<ModelRecord*>(task->work->user0.p);
    // The slot may have been given to a newer task since; the handle is cleared only if it still
    // leads to this one, so the newer prop stays reachable.
    if (r != nullptr && TaskFromHandle(g_models[r->slot]) == task) g_models[r->slot] = TaskHandle{};
    GameFree(r);
    task->work->user0.p = nullptr;
}

Task* CreateModel(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, float sx, float sy, float sz,
                  OBJECT* object, TEXLIST* texList, int32_t slot, bool sorted) {
    if (!ModelSlotInRange(slot, "EV_CreateModelSlot")) return nullptr;
    if (object == nullptr) {
        DebugPrintf("EV_CreateModelSlot: no object for slot %d\n", slot);
        return nullptr;
    }
    Task* task = CreateTask(kTaskFlagTaskWork, kPropLevel, ModelSlotExec);
    if (task == nullptr) return nullptr;
    auto* r = static_cast<ModelRecord*>(GameCalloc(1, sizeof(ModelRecord)));
    // The ext work is allocated for the tasks here that call UpdateScriptedMove. On failure
    // neither the destructor nor user0.p has been set yet, so the record is freed here by hand
    // before the task.
    if (r == nullptr || AllocCharExtWork(task->work) == 0) {
        DebugPrintf("EV_CreateModelSlot: no record for slot %d\n", slot);
        GameFree(r);
        FreeTask(task);
        return nullptr;
    }
    // The record starts with no actions and no current one, so the bare object is drawn until a
    // motion is stored and played. It is later released with GameFree alone, so its type must not
    // need a destructor call.
    new (r) ModelRecord{object, {}, texList, 1.0f, slot, kNoAction, 0.0f, 0, sorted};
    TaskWork* w = task->work;
    w->user0.p = r;
    w->position = {x, y, z};
    w->angle = {ax, ay, az};
    w->scale = {sx, sy, sz};
    task->destructor = ModelSlotDestructor;
    g_models[slot] = MakeTaskHandle(task);
    return task;
}

// Effect slots ------------------------------------------------------------------------------------------

// The entity's position plus the offset turned by its angles (z, then x, then y by -y).
VECTOR PlacedOn(Task* entity, const VECTOR& offset) {
    // Without an entity the offset itself is the world position. With one at (10, 0, 0) and no
    // rotation, an offset of (0, 5, 0) gives (10, 5, 0).
    if (entity == nullptr || entity->work == nullptr) return offset;
    const TaskWork* e = entity->work;
    MATRIX m;
    hxUnitMatrix(&m);
    if (e->angle.z != 0) hxRotateZ(&m, e->angle.z);
    if (e->angle.x != 0) hxRotateX(&m, e->angle.x);
    // The y angle is negated here, unlike in RotateZXY, which turns models by y as given.
    if (e->angle.y != 0) hxRotateY(&m, -e->angle.y);
    VECTOR turned;
    hxTransformVector(&m, &offset, &turned);
    return {e->position.x + turned.x, e->position.y + turned.y, e->position.z + turned.z};
}

void BeginAdditive(const float* color) {
    SetBlendMode(0, kBlendAdd);
    SetBlendMode(1, kBlendAdd);
    SetMaterialColor(color);
}

// Writes fixed blend modes instead of saved ones, so the drawing around an effect has to expect
// this source-alpha pair.
void EndAdditive() {
    ResetMaterialColor();
    SetBlendMode(0, kBlendSourceAlpha);
    SetBlendMode(1, kBlendInverseSourceAlpha);
}

void DrawEffectFrame(EffectRecord& r, int32_t frame, float sx, float sy, int32_t flags, const float* color) {
    // Recorded before the skip test, so the shown frame follows the logic even on steps that draw
    // nothing or for an effect without a sprite.
    r.shown = frame;
    if (DrawsSkipped() || r.sprite == nullptr || r.sprite->sprite == nullptr) return;
    r.draw = *r.sprite->sprite;
    r.draw.pos = r.position;
    r.draw.sx = sx;
    r.draw.sy = sy;
    r.draw.ang = r.spin;
    BeginAdditive(color);
    LateDrawSprite3D(&r.draw, frame, flags, kLatePlain);
    EndAdditive();
}

void EffectExec(Task* task) {
    auto* r = static_cast<EffectRecord*>(task->work->user0.p);
    if (r == nullptr) return;
    // Cleared first, so a run that reaches no draw call reports -1.
    r->shown = -1;
    if (r->plain) {
        if (r->frame < kPlainCycle) {
            // Counting up before drawing gives frames 1 to 7, and then 8 & 7 = 0. On the ninth run
            // the counter is at 8, so nothing is drawn and it starts over. At the starting size of
            // 1 the sprite is drawn at 11 by 11.
            ++r->frame;
            DrawEffectFrame(*r, r->frame & (kPlainCycle - 1), r->sizeX + kPlainGrow, r->sizeY + kPlainGrow,
                            kPlainSpriteFlags, kWhite);
        } else {
            r->frame = 0;
        }
        return;
    }
    // Both sizes are tested before either grows, so one leaving the range freezes both. The last
    // step may overshoot: 99.5 with a growth of 1 ends at 100.5 and stays there.
    if (r->sizeX > 0.0f && r->sizeX < kSizeLimit && r->sizeY > 0.0f && r->sizeY < kSizeLimit) {
        r->sizeX += r->growX;
        r->sizeY += r->growY;
    }
    if (r->followsEntity) {
        Task* entity = TaskFromHandle(r->entity);
        // Once the entity is gone the handle gives null and the effect stays at its last position.
        if (entity != nullptr) r->position = PlacedOn(entity, r->offset);
    }
    r->spin += r->spinSpeed;
    const int32_t count = r->sprite != nullptr ? r->sprite->frameCount : 0;
    if (r->held) {
        // The start frame stays; one at or past the count comes back by the count, unseen that frame.
        if (r->frame >= count)
            r->frame = static_cast<uint16_t>(count > 0 ? r->frame - count : 0);
        else
            DrawEffectFrame(*r, r->frame, r->sizeX, r->sizeY, kRecordSpriteFlags, r->color);
        return;
    }
    if (r->frame < count) {
        DrawEffectFrame(*r, r->frame, r->sizeX, r->sizeY, kRecordSpriteFlags, r->color);
        // The test comes before the rate is added, so the first frame is held one run longer. At
        // rate 1 the runs show 0, 0, 1, 2; at rate 0.5 they show 0, 0, 0, 1, 1, 2, 2. A run moves
        // on by one sprite frame at most, whatever the rate.
        if (r->accumulator >= 1.0f) {
            ++r->frame;
            r->accumulator -= 1.0f;
        }
        r->accumulator += r->rate;
    }
    // Wraps in the same run that stepped past the end, so the loop has no empty frame. With no
    // sprite the count is 0 and the frame stays 0.
    if (r->frame >= count) r->frame = 0;
}

// The record keeps no slot number, so both banks are searched for a handle to this task. A slot
// since taken by another effect does not match and is kept.
void EffectDestructor(Task* task) {
    if (task->work == nullptr) return;
    auto* r = static_cast<EffectRecord*>(task->work->user0.p);
    for (TaskHandle& slot : g_effects)
        if (TaskFromHandle(slot) == task) slot = TaskHandle{};
    for (TaskHandle& slot : g_effects2)
        if (TaskFromHandle(slot) == task) slot = TaskHandle{};
    GameFree(r);
    task->work->user0.p = nullptr;
}

Task* CreateEffect(Task* entity, int32_t slot, float ox, float oy, float oz, const EventSprite* sprite,
                   bool plain, const EffectBank& bank = kBank1) {
    if (!EffectSlotInRange(slot, "EV_AttachEffect", bank)) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork, kPropLevel, EffectExec);
    if (task == nullptr) return nullptr;
    auto* r = static_cast<EffectRecord*>(GameCalloc(1, sizeof(EffectRecord)));
    if (r == nullptr) {
        DebugPrintf("EV_AttachEffect: no record for slot %d\n", slot);
        FreeTask(task);
        return nullptr;
    }
    new (r) EffectRecord{};
    r->sprite = sprite;
    r->plain = plain;
    r->entity = MakeTaskHandle(entity);
    // Decided once from the pointer given at creation; it stays true after the entity ends, when
    // only the handle tells that it is gone.
    r->followsEntity = entity != nullptr;
    std::copy(kWhite, kWhite + 4, r->color);
    r->rate = 1.0f;
    r->offset = {ox, oy, oz};
    // Placed here as well as in EffectExec, because a plain effect never updates its position and
    // others need one if the entity ends before their first run.
    r->position = PlacedOn(entity, r->offset);
    r->sizeX = r->sizeY = 1.0f;
    r->shown = -1;
    task->work->user0.p = r;
    task->work->position = r->position;
    task->destructor = EffectDestructor;
    bank.slots[slot] = MakeTaskHandle(task);
    return task;
}

// Light rays ------------------------------------------------------------------------------------------

constexpr int32_t kRaySway = 91;
constexpr float kRayLength = 100.0f;
constexpr float kRayGrowth = 1.3f;

// The description is kept with the emitter because RayExec passes its address for each new ray.
// EV_CreateLightRays fills the fields by position.
struct RayEmitter {
    LightRayDesc desc;
    int32_t perFrame;
    int32_t frames;
};

TaskHandle g_rays;
VECTOR g_rayOrigin = {}; // the rays follow it; static, so rays outliving the emitter never read freed work

void RayExec(Task* task) {
    auto* r = static_cast<RayEmitter*>(task->work->user0.p);
    if (r == nullptr) return;
    ++r->frames;
    for (int32_t i = 0; i < r->perFrame; ++i)
        CreateLightRay(&g_rayOrigin, &r->desc);
}

void RayDestructor(Task* task) {
    if (task->work == nullptr) return;
    // When a second create has already put a new emitter in g_rays, the handle no longer matches
    // and is left alone.
    if (TaskFromHandle(g_rays) == task) g_rays = TaskHandle{};
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Sparkle points ----------------------------------------------------------------------------------------

constexpr float kSparkleSize = 4.0f;

// Moves the point and sets the light's size and brightness before the child tasks run, so the
// sparkle works with this step's values.
void SparklePointExec(Task* task) {
    TaskWork* w = task->work;
    auto* r = static_cast<EventSparklePoint*>(w->user0.p);
    if (r == nullptr) return;
    UpdateScriptedMove(w);
    // The sum is clamped, not its parts: 0.8 with an offset of -0.3 gives 0.5, and 1.0 with 0.2
    // stays at 1.
    SetSparkleParams(r->sparkle, std::max(r->size, 0.0f), std::clamp(r->brightness + r->offset, 0.0f, 1.0f));
    // The value before the decrement is tested: a countdown of 3 bursts on the third run and is
    // then reloaded from period. Starting from 0 it goes negative and misses the 1, so nothing
    // bursts. A period of 0 with a positive countdown gives a single burst.
    if (r->countdown-- == 1) {
        CreateSparkleBurst(r->sparkle);
        r->countdown = r->period;
    }
    RunChildTasks(task);
}

void SparklePointDestructor(Task* task) {
    if (task->work == nullptr) return;
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

} // namespace

Task* EV_CreateSparklePoint(float x, float y, float z) {
    Task* task = CreateTask(kTaskFlagTaskWork, kPropLevel, SparklePointExec);
    if (task == nullptr) return nullptr;
    void* p = GameCalloc(1, sizeof(EventSparklePoint));
    if (p == nullptr || AllocCharExtWork(task->work) == 0) {
        DebugPrintf("EV_CreateSparklePoint: no record\n");
        GameFree(p);
        FreeTask(task);
        return nullptr;
    }
    auto* r = new (p) EventSparklePoint{0, 0, kSparkleSize, 1.0f, 0.0f, nullptr};
    task->work->user0.p = r;
    task->work->position = {x, y, z};
    task->destructor = SparklePointDestructor;
    // Hands over the addresses of the record's sparkle field and of the task's position, so both
    // must be set up first and must not move while the light uses them.
    r->sparkle = CreateSparkleTask(task, &r->sparkle, &task->work->position);
    return task;
}

// The live test comes first, since the exec pointer of an ended task says nothing. The exec
// pointer then proves that user0.p holds this record type.
EventSparklePoint* EV_SparklePointOf(Task* point) {
    if (point == nullptr || IsTaskLive(point) == 0 || point->exec != SparklePointExec) return nullptr;
    return static_cast<EventSparklePoint*>(point->work->user0.p);
}

void EV_CreateLightRays(float x, float y, float z, int32_t perFrame, int32_t life, float length, float width,
                        const uint32_t* colours, int32_t data) {
    // The old emitter goes before the new one is made, so a create that fails leaves no emitter at
    // all.
    EV_DeleteLightRays();
    Task* task = CreateTask(kTaskFlagTaskWork, kPropLevel, RayExec);
    if (task == nullptr) return;
    void* p = GameCalloc(1, sizeof(RayEmitter));
    if (p == nullptr) {
        DebugPrintf("EV_CreateLightRays: no record\n");
        FreeTask(task);
        return;
    }
    LightRayDesc desc;
    desc.life = life;
    desc.widthX = length;
    desc.widthY = width;
    // Only the pointer is kept, so the caller's colours must outlive the emitter.
    desc.colours = colours;
    desc.unused = data;
    desc.swayLimit = kRaySway;
    desc.length = kRayLength;
    desc.growth = kRayGrowth;
    // A negative count per frame becomes 0, an emitter that runs without making rays.
    task->work->user0.p = new (p) RayEmitter{desc, perFrame > 0 ? perFrame : 0, 0};
    task->work->position = {x, y, z};
    // One origin is shared by successive emitters, so rays still alive from the previous one
    // follow the new point too.
    g_rayOrigin = {x, y, z};
    task->destructor = RayDestructor;
    g_rays = MakeTaskHandle(task);
}

void EV_DeleteLightRays() {
    if (Task* task = TaskFromHandle(g_rays)) DestroyTask(task);
    g_rays = TaskHandle{};
}

Task* EV_GetLightRays() {
    return TaskFromHandle(g_rays);
}

Task* EV_CreateModelSlot(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, float sx, float sy,
                         float sz, OBJECT* object, TEXLIST* texList, int32_t slot) {
    return CreateModel(x, y, z, ax, ay, az, sx, sy, sz, object, texList, slot, false);
}

Task* EV_CreateModelSlotAlt(float x, float y, float z, int32_t ax, int32_t ay, int32_t az, float sx, float sy,
                            float sz, OBJECT* object, TEXLIST* texList, int32_t slot) {
    return CreateModel(x, y, z, ax, ay, az, sx, sy, sz, object, texList, slot, true);
}

// Keeps the pointer, so the action must outlive the slot. A null action empties the entry; if that
// entry is the current one, the frame stops advancing and the bare object is drawn.
void EV_SetModelSlotMotion(int32_t slot, ACTION* action, int32_t k) {
    ModelRecord* r = ModelOf(slot, "EV_SetModelSlotMotion");
    if (r == nullptr) return;
    if (k < 0 || k >= kEventModelActions) {
        DebugPrintf("EV_SetModelSlotMotion: action index %d out of range\n", k);
        return;
    }
    r->actions[k] = action;
}

// Refuses before changing anything, so a bad index or an empty entry leaves the motion now playing
// as it was. Playing the current entry again restarts it from frame 0.
void EV_PlayModelSlotMotion(int32_t slot, int32_t k, float speed, int32_t repeats) {
    ModelRecord* r = ModelOf(slot, "EV_PlayModelSlotMotion");
    if (r == nullptr) return;
    if (k < 0 || k >= kEventModelActions || r->actions[k] == nullptr) {
        DebugPrintf("EV_PlayModelSlotMotion: slot %d has no action %d\n", slot, k);
        return;
    }
    r->current = k;
    r->speed = speed;
    r->frame = 0.0f;
    r->repeats = repeats;
    TaskFromHandle(g_models[slot])->work->mode = kPlaying;
}

// Clearing current is what sets this apart from a motion that ran out, which keeps drawing its
// action at frame 0. The actions stay stored and can be played again.
void EV_StopModelSlotMotion(int32_t slot) {
    ModelRecord* r = ModelOf(slot, "EV_StopModelSlotMotion");
    if (r == nullptr) return;
    TaskFromHandle(g_models[slot])->work->mode = 0;
    r->current = kNoAction;
}

Task* EV_GetModelSlot(int32_t slot) {
    return ModelSlotInRange(slot, "EV_GetModelSlot") ? TaskFromHandle(g_models[slot]) : nullptr;
}

void EV_DeleteModelSlot(int32_t slot) {
    if (ModelOf(slot, "EV_DeleteModelSlot") == nullptr) return;
    DestroyTask(TaskFromHandle(g_models[slot]));
    g_models[slot] = TaskHandle{};
}

// Goes through EV_GetModelSlot and not ModelOf, so asking about an empty slot gives 0 without a
// debug line.
float EV_ModelSlotFrame(int32_t slot) {
    Task* task = EV_GetModelSlot(slot);
    return task != nullptr ? static_cast<const ModelRecord*>(task->work->user0.p)->frame : 0.0f;
}

int32_t EV_ModelSlotPlaying(int32_t slot) {
    Task* task = EV_GetModelSlot(slot);
    return task != nullptr && task->work->mode == kPlaying ? 1 : 0;
}

Task* EV_AttachEffect(Task* entity, int32_t slot, float ox, float oy, float oz, const EventSprite* sprite) {
    return CreateEffect(entity, slot, ox, oy, oz, sprite, false);
}

Task* EV_AttachEffectData(Task* entity, int32_t slot, float ox, float oy, float oz,
                          const EventSprite* sprite) {
    return CreateEffect(entity, slot, ox, oy, oz, sprite, true);
}

// Replaces the size reached by growth. A size outside the open range 0 to 100 is still drawn but
// no longer grows.
void EV_SetEffectScale(int32_t slot, float sx, float sy) {
    if (EffectRecord* r = EffectOf(slot, "EV_SetEffectScale")) {
        r->sizeX = sx;
        r->sizeY = sy;
    }
}

// Alpha comes first in the stored array, as in the parameters. A plain effect is drawn with fixed
// white and ignores this colour.
void EV_SetEffectColor(int32_t slot, float alpha, float red, float green, float blue) {
    if (EffectRecord* r = EffectOf(slot, "EV_SetEffectColor")) {
        r->color[0] = alpha;
        r->color[1] = red;
        r->color[2] = green;
        r->color[3] = blue;
    }
}

void EV_SetEffectGrowth(int32_t slot, float gx, float gy) {
    if (EffectRecord* r = EffectOf(slot, "EV_SetEffectGrowth")) {
        r->growX = gx;
        r->growY = gy;
    }
}

// Takes effect from the next run; what the accumulator already holds is kept.
void EV_SetEffectAnimRate(int32_t slot, float rate) {
    if (EffectRecord* r = EffectOf(slot, "EV_SetEffectAnimRate")) r->rate = rate;
}

// The lookup has to come before the free: it rejects a bad or empty slot, for which there would be
// no task to pass on.
void EV_DeleteEffectSlot(int32_t slot) {
    if (EffectOf(slot, "EV_DeleteEffectSlot") == nullptr) return;
    FreeTask(TaskFromHandle(g_effects[slot]));
    g_effects[slot] = TaskHandle{};
}

Task* EV_GetEffectSlot(int32_t slot) {
    return EffectSlotInRange(slot, "EV_GetEffectSlot") ? TaskFromHandle(g_effects[slot]) : nullptr;
}

int32_t EV_EffectSlotShownFrame(int32_t slot) {
    Task* task = EV_GetEffectSlot(slot);
    return task != nullptr ? static_cast<const EffectRecord*>(task->work->user0.p)->shown : -1;
}

float EV_EffectSlotSizeX(int32_t slot) {
    Task* task = EV_GetEffectSlot(slot);
    return task != nullptr ? static_cast<const EffectRecord*>(task->work->user0.p)->sizeX : 0.0f;
}

float EV_EffectSlotSizeY(int32_t slot) {
    Task* task = EV_GetEffectSlot(slot);
    return task != nullptr ? static_cast<const EffectRecord*>(task->work->user0.p)->sizeY : 0.0f;
}

Task* EV_AttachEffect2(Task* entity, int32_t slot, float ox, float oy, float oz, const EventSprite* sprite,
                       int32_t startFrame) {
    Task* task = CreateEffect(entity, slot, ox, oy, oz, sprite, false, kBank2);
    if (task == nullptr) return nullptr;
    auto* r = static_cast<EffectRecord*>(task->work->user0.p);
    r->held = true;
    // A negative start becomes 0. A start far past the end needs several runs: with 8 frames, 20
    // becomes 12 and then 4, so the sprite first shows on the third run.
    r->frame = static_cast<uint16_t>(std::max(0, startFrame));
    return task;
}

void EV_SetEffect2Scale(int32_t slot, float sx, float sy) {
    if (EffectRecord* r = EffectOf(slot, "EV_SetEffect2Scale", kBank2)) {
        r->sizeX = sx;
        r->sizeY = sy;
    }
}

void EV_SetEffect2Color(int32_t slot, float alpha, float red, float green, float blue) {
    if (EffectRecord* r = EffectOf(slot, "EV_SetEffect2Color", kBank2)) {
        r->color[0] = alpha;
        r->color[1] = red;
        r->color[2] = green;
        r->color[3] = blue;
    }
}

void EV_SetEffect2Growth(int32_t slot, float gx, float gy) {
    if (EffectRecord* r = EffectOf(slot, "EV_SetEffect2Growth", kBank2)) {
        r->growX = gx;
        r->growY = gy;
    }
}

// The step is added once to the present turn, while the speed replaces the old one. A step of 0
// therefore changes the speed without a jump, and a speed of 0 leaves the effect at its new angle.
void EV_SetEffect2Spin(int32_t slot, int32_t step, int32_t speed) {
    if (EffectRecord* r = EffectOf(slot, "EV_SetEffect2Spin", kBank2)) {
        r->spin += step;
        r->spinSpeed = speed;
    }
}

void EV_DeleteEffect2(int32_t slot) {
    if (EffectOf(slot, "EV_DeleteEffect2", kBank2) == nullptr) return;
    FreeTask(TaskFromHandle(g_effects2[slot]));
    g_effects2[slot] = TaskHandle{};
}

Task* EV_GetEffect2Slot(int32_t slot) {
    return EffectSlotInRange(slot, "EV_GetEffect2Slot", kBank2) ? TaskFromHandle(g_effects2[slot]) : nullptr;
}

int32_t EV_Effect2ShownFrame(int32_t slot) {
    Task* task = EV_GetEffect2Slot(slot);
    return task != nullptr ? static_cast<const EffectRecord*>(task->work->user0.p)->shown : -1;
}
