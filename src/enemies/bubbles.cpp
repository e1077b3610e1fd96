/*
 * Runs two kinds of underwater bubbles and the splash effects they leave. A source task stores the
 * water surface above it in user0 and starts large bubbles as children, which read the surface and
 * their centre back from the parent. A large bubble grows, rises and ends in droplets when a
 * player touches it, or in a ripple at the surface. A field task instead moves and draws small
 * bubbles from its own pool. Both loaders leave the task's exec unchanged until FindWaterAbove
 * succeeds. user0 holds a float in a source but a pointer in a field or droplet group.
 */
#include "enemies/bubbles.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "content/effectsprites.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/draw3d.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"

#include <cmath>

namespace {

// Starting values for the nearest-surface and nearest-floor searches, far enough out that a found
// height replaces them. kNoSurface also serves a large bubble without a parent, so the surface
// test does not end it.
constexpr float kNoSurface = 1000000.0f;
constexpr float kNoFloor = -1000000.0f;
constexpr float kWaterQueryRadius = 20.0f;

// The source's counter must exceed this and restarts at 0, so bubbles from one source are 601
// in-range exec calls apart.
constexpr int32_t kBubbleEvery = 600;
constexpr int32_t kBubbleLife = 1200;
constexpr float kGrowHeight = 10.0f;
// At 65536 units to a turn, 910 is about 5 degrees and 182 about 1, so a large bubble turns 4 to 6
// degrees a step. Small bubbles have no fixed step and wander up to 8 degrees either way.
constexpr int32_t kLargeWobbleStep = 910;
constexpr int32_t kLargeJitter = 182;
constexpr int32_t kSmallJitter = 1456;
constexpr int32_t kBreathAction = 36;
constexpr uint32_t kLargeBubbleKind = 4;
constexpr float kBroadMargin = 8.0f;
constexpr float kSurfaceShare = 0.6f;

constexpr int32_t kDroplets = 4;
constexpr float kDropletRise = 0.15f;
constexpr float kDropletSpeed = 0.1f;
constexpr float kDropletFade = 1.0f / 30.0f;
constexpr int32_t kDropletLevel = 3;

constexpr float kRippleGrowth = 0.05f;
constexpr float kRippleAlpha = 0.5f;
constexpr float kRippleScale = 0.2f;
constexpr int32_t kRippleSecond = 15;
constexpr float kRippleEnd = -0.9f;
constexpr int32_t kRippleLevel = 3;

constexpr float kFieldReachExtra = 410.0f;
constexpr float kPassMargin = 2.0f;

constexpr int32_t kBubbleSpriteType = 6; // the glow's soft round picture
constexpr int32_t kBubbleSpriteFlags = 49;
constexpr float kSpriteUnit = 32.0f;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendAlpha = 6;

// A 15-bit value from host::rand gives 0 up to just below 1.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// The bubble sprite at the position, scaled width / 32 by height / 32, tinted with colour (ARGB) when
// given.
void DrawBubbleSprite(const VECTOR* position, const float* colour, float width, float height) {
    if (DrawsSkipped()) return;
    const SpriteTypeDef* type = GetCommonSpriteType(kBubbleSpriteType);
    if (type == nullptr) return;
    static const float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const float* c = colour != nullptr ? colour : kWhite;
    SetMaterialARGB(c[0], c[1], c[2], c[3]);
    SpriteRecord sprite{*position, width / kSpriteUnit, height / kSpriteUnit, 0, type->texList, type->frames};
    LateDrawSprite3D(&sprite, 0, kBubbleSpriteFlags, kLatePlain);
    // Puts the material colour back so the tint does not carry over to later draws.
    ResetMaterialColor();
}

// Callers pair this with Normal after drawing, because the blend modes stay set until they are
// changed.
void Additive() {
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
}

void Normal() {
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAlpha);
}

// One wobble step: the angle turns by a random amount within the jitter, the bubble circles the centre
// at the radius and rises.
void StepBubbleWobble(int32_t jitter, VECTOR* p, int32_t* angle, float radius, float cx, float cz,
                      float rise) {
    *angle += static_cast<int32_t>((RandomUnit() - 0.5f) * 2.0f * static_cast<float>(jitter));
    // x and z are set outright from the centre, so around a fixed centre the random turns never
    // add up to a sideways drift. Height alone accumulates.
    p->x = cx + radius * hxCos(*angle);
    p->z = cz + radius * hxSin(*angle);
    p->y += rise;
}

// Droplets ------------------------------------------------------------------------------------------

struct Droplet {
    VECTOR position;
    VECTOR velocity;
    float size;
    int32_t alive;
};
// The alpha and the surface height belong to the whole group, so the droplets fade together.
struct DropletGroup {
    Droplet drops[kDroplets];
    float alpha;
    float surface;
};

DropletGroup* DropletsOf(Task* task) {
    return static_cast<DropletGroup*>(task->work->user0.p);
}

void DrawBubbleDroplets(Task* task) {
    const DropletGroup* g = DropletsOf(task);
    if (g == nullptr) return;
    Additive();
    // The first value, alpha, stays 1 and the colour channels carry the fade: with additive
    // blending a darker sprite adds less light.
    const float colour[4] = {1.0f, g->alpha, g->alpha, g->alpha};
    for (const Droplet& d : g->drops)
        if (d.alive) DrawBubbleSprite(&d.position, colour, d.size, d.size);
    Normal();
}

void BubbleDropletsExec(Task* task) {
    DropletGroup* g = DropletsOf(task);
    if (g == nullptr) {
        DestroyTask(task);
        return;
    }
    // Falls from 1 by 1/30 a step, so the group ends after about 30 steps even if no droplet
    // reaches the surface.
    g->alpha -= kDropletFade;
    int32_t alive = 0;
    for (Droplet& d : g->drops) {
        if (!d.alive) continue;
        d.position.x += d.velocity.x;
        // The velocity adds 0 to 0.1 to the fixed 0.15, so a droplet climbs 0.15 to 0.25 a step.
        d.position.y += d.velocity.y + kDropletRise;
        d.position.z += d.velocity.z;
        if (d.position.y > g->surface) d.alive = 0;
        // Counted after the surface test, so a droplet that has just passed adds 0 and the group
        // ends in the same step as its last droplet.
        alive += d.alive;
    }
    if (g->alpha <= 0.0f || alive == 0) {
        DestroyTask(task);
        return;
    }
    DrawBubbleDroplets(task);
}

void FreeDroplets(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

// Four droplets fly out of the burst bubble and rise until they pass the surface or fade.
void CreateBubbleDroplets(const VECTOR* at, float surface) {
    Task* t = CreateTask(kTaskFlagTaskWork, kDropletLevel, BubbleDropletsExec);
    if (t == nullptr) return;
    auto* g = static_cast<DropletGroup*>(GameCalloc(1, sizeof(DropletGroup)));
    if (g == nullptr) {
        // The destructor is not installed yet, so it never sees a missing group.
        FreeTask(t);
        return;
    }
    t->work->user0.p = g;
    t->destructor = FreeDroplets;
    t->display = DrawBubbleDroplets;
    g->alpha = 1.0f;
    g->surface = surface;
    for (Droplet& d : g->drops) {
        const int32_t yaw = static_cast<int32_t>(RandomUnit() * 65536.0f);
        // Half a turn of pitch keeps the sine at 0 or above, so no droplet is thrown downward.
        const int32_t pitch = static_cast<int32_t>(RandomUnit() * 32768.0f);
        const VECTOR dir{hxSin(yaw) * hxCos(pitch), hxSin(pitch), hxCos(yaw) * hxCos(pitch)};
        // One factor from 0.2 to 1.5 sets both the starting distance and the size, so bigger
        // droplets start further out. The speed is the same for all.
        const float factor = 0.2f + RandomUnit() * 1.3f;
        d.velocity = {dir.x * kDropletSpeed, dir.y * kDropletSpeed, dir.z * kDropletSpeed};
        d.position = {at->x + dir.x * factor, at->y + dir.y * factor, at->z + dir.z * factor};
        d.size = factor;
        d.alive = 1;
    }
}

// Ripples -------------------------------------------------------------------------------------------

// A ripple's TaskWork: scale.x its scale, scale.y its growth, scale.z its alpha; userWord its frame; its
// MotionWork words 0 and 1 the starting scale and alpha.
void DrawWaterRipple(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    const OBJECT* ring = GetCommonModel(CommonModel::kRingWave);
    SetCommonTexList();
    Additive();
    SetMaterialARGB(w->scale.z, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, w->scale.x, 1.0f, w->scale.x);
    LateDrawObject(ring, kLatePlain);
    hxPopMatrix1();
    ResetMaterialColor();
    Normal();
}

// Declared ahead because a ripple's exec creates the next ripple.
void CreateRipple(const VECTOR* at, float growth, float alpha, float scale);

void WaterRippleExec(Task* task) {
    TaskWork* w = task->work;
    const MotionWork* m = task->motionWork;
    w->scale.x += w->scale.y;
    // The step comes from the starting alpha, so that 30 steps would bring it to -1. A start of
    // 0.5 loses 0.05 a step and reaches kRippleEnd after about 28.
    w->scale.z -= (m->words[1].f + 1.0f) / 30.0f;
    // On its 15th step a ripple starts another in the same place, with its own starting scale but
    // its current alpha. From 0.5 that is 0.5 - 15 * 0.05 = -0.25, and the next one then loses
    // 0.025 a step. Each follower begins nearer to kRippleEnd, so the chain runs out.
    if (++w->userWord == kRippleSecond) CreateRipple(&w->position, w->scale.y, w->scale.z, m->words[0].f);
    if (w->scale.z < kRippleEnd) {
        DestroyTask(task);
        return;
    }
    DrawWaterRipple(task);
}

void CreateRipple(const VECTOR* at, float growth, float alpha, float scale) {
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kRippleLevel, WaterRippleExec);
    if (t == nullptr) return;
    t->work->position = *at;
    t->work->scale = {scale, growth, alpha};
    t->motionWork->words[0].f = scale;
    t->motionWork->words[1].f = alpha;
    t->display = DrawWaterRipple;
}

// Large bubbles --------------------------------------------------------------------------------------

// A large bubble's MotionWork words.
enum : int32_t {
    kLargeRadius = 0,
    kLargeGrowth = 1,
    kLargeAngle = 2,
    kLargeLife = 3,
    kLargeSize = 4,
    kLargeSquash = 5,
    kLargeRise = 6,
};

// Needs a task created with kTaskFlagMotionWork, as BreathingBubbleExec does.
TaskWord* Large(Task* task) {
    return task->motionWork->words;
}

void DrawLargeBubble(Task* task) {
    const TaskWord* b = Large(task);
    Additive();
    DrawBubbleSprite(&task->work->position, nullptr, b[kLargeSize].f, b[kLargeSize].f * b[kLargeSquash].f);
    Normal();
}

// Keeps the sphere and the broad radius in step as the bubble grows; the broad one stays 8 larger.
// Does nothing without collision.
void SetBubbleRadius(Task* task, float size) {
    CollisionInfo* info = task->work->collision;
    if (info == nullptr) return;
    info->shapes[0].a = size;
    SetCollisionRadius(info, size + kBroadMargin);
}

void LargeBubbleSetUp(Task* task) {
    TaskWord* b = Large(task);
    const float r = RandomUnit();
    b[kLargeRadius].f = 2.0f + 2.0f * r;
    b[kLargeSize].f = 0.0f;
    // r = 0 gives a rise of 0.1 a step and r near 1 gives 0.08, so the bubbles that circle widest
    // rise slowest.
    const float c = (1.0f - r * r) * 0.02f + 0.08f;
    b[kLargeRise].f = c;
    // Growth is half the rise, so gaining 10 in height adds 5 to the size.
    b[kLargeGrowth].f = 0.5f * c;
    b[kLargeLife].i = kBubbleLife;
    b[kLargeSquash].f = 1.0f;
    static const CollisionShape kShape = {0, ShapeSphere, 0, 0xE0,     ShapeOffsetUnturned, {0, 0, 0}, 0.0f,
                                          0, 0,           0, {0, 0, 0}};
    CreateCollision(task, &kShape, 1, kLargeBubbleKind);
    SetBubbleRadius(task, 0.0f);
    task->display = DrawLargeBubble;
    // Set before the direct call, because LargeBubbleGrow may free the task or choose the next
    // exec itself. The call lets the bubble move on its first frame.
    task->exec = LargeBubbleGrow;
    LargeBubbleGrow(task);
}

// The rise step of both phases; false when the bubble has gone.
bool RiseStep(Task* task) {
    TaskWork* w = task->work;
    TaskWord* b = Large(task);
    const Task* source = task->parent;
    // Surface and centre are read from the parent at each step. Without a parent the bubble
    // circles from its own last position and has no surface to reach.
    const float surface = source != nullptr ? source->work->user0.f : kNoSurface;
    const VECTOR centre = source != nullptr ? source->work->position : w->position;
    b[kLargeAngle].i += kLargeWobbleStep;
    // Varies between 0.85 and 1 with the circling angle; the drawing applies it to the height
    // alone.
    b[kLargeSquash].f = (hxSin(b[kLargeAngle].i) * 0.5f + 0.5f) * 0.15f + 0.85f;
    int32_t wobble = b[kLargeAngle].i;
    StepBubbleWobble(kLargeJitter, &w->position, &wobble, b[kLargeRadius].f, centre.x, centre.z,
                     b[kLargeRise].f);
    b[kLargeAngle].i = wobble;
    // Tested before the surface, so a bubble touched just as it surfaces gives the player the
    // action and droplets, not a ripple.
    if (TaskWork* player = GetHitPlayerWork(w)) {
        ForcePlayerAction(PlayerNumberOf(player), kBreathAction);
        CreateBubbleDroplets(&w->position, surface);
        FreeTask(task);
        return false;
    }
    // Ends the bubble while its centre is still below the surface: at size 5, from 3 units under
    // it.
    if (surface <= w->position.y + kSurfaceShare * b[kLargeSize].f) {
        w->position.y = surface;
        CreateRipple(&w->position, kRippleGrowth, kRippleAlpha, kRippleScale * b[kLargeSize].f);
        FreeTask(task);
        return false;
    }
    // At 0.08 to 0.1 a step, 1200 steps carry the bubble 96 to 120 units. In deeper water it goes
    // without a ripple.
    if (--b[kLargeLife].i < 0) {
        FreeTask(task);
        return false;
    }
    // Reached by surviving bubbles alone; the earlier exits have already freed the task.
    RegisterCollision(w);
    DrawLargeBubble(task);
    return true;
}

// Fields ----------------------------------------------------------------------------------------------

struct SmallBubble {
    VECTOR position;
    float size;
    float surface;
    int32_t life;
    float centreX, centreZ;
    float radius;
    float rise;
    int32_t angle;
    // The live list uses both links, so a bubble can leave from the middle. The free list uses
    // next alone.
    SmallBubble* prev;
    SmallBubble* next;
};

// The field's record: the pool after the list heads. The TaskWork keeps it in user0 and the live count
// in userWord (-1 without a pool).
struct BubbleField {
    int32_t size;
    SmallBubble* freeList;
    SmallBubble* live;
    SmallBubble records[1];
};

BubbleField* FieldOf(const Task* task) {
    return task->work != nullptr ? static_cast<BubbleField*>(task->work->user0.p) : nullptr;
}

BubbleField* MakeBubblePool(int32_t n) {
    // BubbleField already contains one record, so a pool of 10 adds room for 9.
    const size_t bytes = sizeof(BubbleField) + sizeof(SmallBubble) * static_cast<size_t>(n - 1);
    auto* f = static_cast<BubbleField*>(GameCalloc(1, bytes));
    if (f == nullptr) return nullptr;
    f->size = n;
    for (int32_t i = 0; i < n; ++i) {
        f->records[i].next = f->freeList;
        f->freeList = &f->records[i];
    }
    return f;
}

void StartSmallBubble(Task* task, BubbleField* f) {
    SmallBubble* b = f->freeList;
    if (b == nullptr) return;
    const TaskWork* w = task->work;
    float surface = 0.0f, floor = 0.0f;
    const int32_t found = FindWaterAbove(&surface, &floor, w->position.x, w->position.y, w->position.z);
    // Leaves before the record is unlinked, so a failed water search costs the pool nothing.
    if ((found & (WaterSurfaceFound | WaterFloorFound)) != (WaterSurfaceFound | WaterFloorFound)) return;
    f->freeList = b->next;
    b->next = f->live;
    b->prev = nullptr;
    if (f->live != nullptr) f->live->prev = b;
    f->live = b;
    ++task->work->userWord;
    const float range = w->scale.x;
    const float r = RandomUnit();
    // The centre falls in a square reaching range to each side of the field, not in a circle.
    b->centreX = w->position.x + (RandomUnit() - 0.5f) * 2.0f * range;
    b->centreZ = w->position.z + (RandomUnit() - 0.5f) * 2.0f * range;
    b->position = {b->centreX, floor, b->centreZ};
    b->surface = surface;
    // One r sets size, circle and rise: near 0 it gives size 0.2 rising 0.8 a step, near 1 it
    // gives size 0.6 rising 0.4.
    b->size = 0.2f + 0.4f * r;
    b->radius = 1.0f + r;
    b->rise = (1.0f - r * r) * 0.4f + 0.4f;
    b->life = kBubbleLife;
    b->angle = 0;
}

bool SmallBubbleDone(SmallBubble* b) {
    // The life counts down only while the bubble is below its surface.
    if (b->position.y >= b->surface || --b->life < 0) return true;
    for (int32_t n = 0; n < 2; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        const float dx = p->position.x - b->position.x, dy = p->position.y - b->position.y,
                    dz = p->position.z - b->position.z;
        // Compared as squares, which avoids a root: size 0.6 gives a reach of 2.6, so a squared
        // distance under 6.76 ends the bubble.
        const float reach = b->size + kPassMargin;
        if (dx * dx + dy * dy + dz * dz < reach * reach) return true;
    }
    return false;
}

// Rewrites b->next to point into the free list, so a loop over the live list must read the next
// bubble before calling this.
void RetireSmallBubble(Task* task, BubbleField* f, SmallBubble* b) {
    if (b->prev != nullptr)
        b->prev->next = b->next;
    else
        f->live = b->next;
    if (b->next != nullptr) b->next->prev = b->prev;
    b->next = f->freeList;
    f->freeList = b;
    --task->work->userWord;
}

void DrawBubbleField(Task* task) {
    const BubbleField* f = FieldOf(task);
    if (f == nullptr) return;
    Additive();
    for (const SmallBubble* b = f->live; b != nullptr; b = b->next)
        DrawBubbleSprite(&b->position, nullptr, b->size, b->size);
    Normal();
}

} // namespace

int32_t FindWaterAbove(float* surface, float* floor, float x, float y, float z) {
    *surface = kNoSurface;
    *floor = kNoFloor;
    MakeLandCollisionList(x, y, z, kWaterQueryRadius);
    int32_t found = 0;
    const VECTOR p{x, y, z};
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if (e.object == nullptr) continue;
        LandVerticalQuery q{};
        q.point = p;
        if (!ProbeLandObjectVertical(&q, e.object)) continue;
        // Added to both heights before they are compared: a face at 30 with a lift of 5 counts as
        // 35.
        const float lift =
            e.task != nullptr && e.task->work3 != nullptr ? e.task->work3->block[0].words[5].f : 0.0f;
        // Keeps the lowest face above the point: with y at 10 and faces at 30 and 50, the surface
        // is 30. The floor search mirrors this with the highest face below.
        if (q.above.hit && q.above.coordinate + lift > y && q.above.coordinate + lift < *surface) {
            *surface = q.above.coordinate + lift;
            found |= WaterSurfaceFound;
        }
        if (q.below.hit && q.below.coordinate + lift < y && q.below.coordinate + lift > *floor) {
            *floor = q.below.coordinate + lift;
            found |= WaterFloorFound;
        }
    }
    return found;
}

void LoadBreathingBubble(Task* task) {
    TaskWork* w = task->work;
    float surface = 0.0f, floor = 0.0f;
    if (!(FindWaterAbove(&surface, &floor, w->position.x, w->position.y + w->scale.y, w->position.z) &
          WaterSurfaceFound))
        return;
    w->user0.f = surface;
    // Starts the counter at its limit, so the first in-range exec releases a bubble at once.
    w->userWord = kBubbleEvery;
    task->exec = BreathingBubbleExec;
    task->display = nullptr;
    task->destructor = nullptr;
}

void BreathingBubbleExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    if (++w->userWord > kBubbleEvery) {
        CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, LargeBubbleSetUp, task);
        w->userWord = 0;
    }
    // The large bubbles are children and run from here, so they stand still while the range check
    // returns early.
    RunChildTasks(task);
}

void LargeBubbleGrow(Task* task) {
    TaskWord* b = Large(task);
    b[kLargeSize].f += b[kLargeGrowth].f;
    SetBubbleRadius(task, b[kLargeSize].f);
    // The task has been freed when this is false, so nothing may touch it afterwards.
    if (!RiseStep(task)) return;
    const Task* source = task->parent;
    if (source != nullptr && task->work->position.y > source->work->position.y + kGrowHeight)
        task->exec = LargeBubbleRise;
}

// Ignores the result because nothing follows. The size stays as LargeBubbleGrow left it.
void LargeBubbleRise(Task* task) {
    RiseStep(task);
}

void LoadBubbleField(Task* task) {
    TaskWork* w = task->work;
    // Marks a field without a pool; the count becomes 0 once an allocation succeeds.
    if (w->user0.p == nullptr && w->userWord == 0) w->userWord = -1;
    // The pool size comes from the layout: clamped, and NaN or below 1 makes none.
    if (w->scale.z > 0.99f) {
        const float n = w->scale.z < static_cast<float>(kMaxFieldBubbles) ? w->scale.z : kMaxFieldBubbles;
        if (BubbleField* f = MakeBubblePool(static_cast<int32_t>(n))) {
            w->user0.p = f;
            w->userWord = 0;
        }
        // Cleared even when the allocation fails, so running the loader again neither replaces a
        // pool nor retries.
        w->scale.z = 0.0f;
    }
    // Installed before the water search, so the pool is freed even if no water is ever found.
    task->destructor = BubbleFieldDestructor;
    float surface = 0.0f, floor = 0.0f;
    const int32_t found = FindWaterAbove(&surface, &floor, w->position.x, w->position.y, w->position.z);
    if ((found & (WaterSurfaceFound | WaterFloorFound)) != (WaterSurfaceFound | WaterFloorFound)) return;
    task->exec = BubbleFieldExec;
    task->display = nullptr;
}

void BubbleFieldExec(Task* task) {
    TaskWork* w = task->work;
    // The range follows the field's size: a scale.x of 90 gives 500, passed on squared as 250000.
    const float reach = w->scale.x + kFieldReachExtra;
    if (CheckRangeOutDist(task, reach * reach)) return;
    BubbleField* f = FieldOf(task);
    if (f == nullptr) return;
    float frequency = w->scale.y;
    // The negated test also catches NaN. The cap bounds the loop below.
    if (!(frequency <= static_cast<float>(kMaxFieldBubbles))) frequency = kMaxFieldBubbles; // NaN too
    // Whole parts start a bubble surely and the remainder by chance: 2.3 tries two and a third 30%
    // of the time. An empty pool or a failed water search still starts none.
    for (float b = frequency; b > 0.0f; b -= 1.0f)
        if (b > RandomUnit()) StartSmallBubble(task, f);
    // While draws are skipped, bubbles neither move nor age, though new ones may have started
    // above.
    if (DrawsSkipped()) return;
    for (SmallBubble* b = f->live; b != nullptr;) {
        // Read first because RetireSmallBubble overwrites b->next.
        SmallBubble* next = b->next;
        if (SmallBubbleDone(b))
            RetireSmallBubble(task, f, b);
        else
            StepBubbleWobble(kSmallJitter, &b->position, &b->angle, b->radius, b->centreX, b->centreZ,
                             b->rise);
        b = next;
    }
    DrawBubbleField(task);
}

void BubbleFieldDestructor(Task* task) {
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
    // Returns the count to its no-pool value, so GetBubbleFieldLiveCount reports -1 afterwards.
    task->work->userWord = -1;
}

int32_t GetBubbleFieldLiveCount(const Task* task) {
    return task != nullptr && task->work != nullptr ? task->work->userWord : -1;
}

int32_t GetBubbleFieldPoolSize(const Task* task) {
    const BubbleField* f = task != nullptr ? FieldOf(task) : nullptr;
    return f != nullptr ? f->size : 0;
}
