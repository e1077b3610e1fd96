/*
 * Runs the scenery of the final battle's city: cars, walls and buildings that break, roads, props,
 * waterfalls, tentacles and acceleration panels. GetNyru7ObjectList hands out the table of these
 * objects, where small wrappers fix a kind in the work's value before calling a shared exec. An
 * exec sets itself up on its first call and then works as a state machine on the work's mode.
 * Broken objects run debris pieces as child tasks, then delete themselves after a fixed count.
 * Models are shared through Art(), so per-object texture changes are written just before drawing.
 * The work's spare fields mean something different in each exec.
 */
#include "bosses/finalcity.h"

#include "bosses/finalbattle.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/hitquery.h"
#include "collision/landtable.h"
#include "content/finalbattleart.h"
#include "content/finalbattletex.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/effects.h"
#include "objects/explosions.h"
#include "objects/puffs.h"
#include "objects/rings.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kWork = 2;
// Distances here are squared. Both spawn distances (1500 and 3500) lie inside the 4010 range-out
// distance, so an object that has just appeared near the limit is not dropped again at once.
constexpr float kNear = 1500.0f * 1500.0f, kFar = 3500.0f * 3500.0f;
constexpr float kRangeOut = 4010.0f * 4010.0f, kSplashRangeOut = 5010.0f * 5010.0f;
constexpr uint32_t kObjectKind = 4;
// Long enough for building debris to come down. A piece starting at the greatest height, 150, with
// the greatest upward speed, 1.4, passes below 0 on about its 112th frame, well before 182.
constexpr int32_t kBrokenFrames = 182;
constexpr uint16_t kNearFlag = 0x100;
constexpr float kDebrisGravity = 0.05f;
constexpr int32_t kDebrisSpin = 256, kBuildingDebrisSpin = 16;
constexpr float kBuildingSpread = 300.0f;
constexpr int32_t kDebrisPieces = 6, kBuildingPieces = 7;
constexpr int32_t kPanelSound = 738;
constexpr int32_t kFallPicture = 255;
constexpr uint32_t kPlayerKind = 0, kBreakerKind = 2;

float Random() {
    // Dividing by 32768 maps a 15-bit random value to 0 up to just under 1, so the callers' "minus
    // 0.5" gives a spread centred on zero.
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Callers read through the result without testing it, so the battle's art has to be loaded before
// any of these objects runs or draws.
const Nyru7Art* Art() {
    return GetNyru7Art();
}

// The matrix is pushed and popped around the draw so that one object's placement does not carry
// over to the next. Without turnAll the z and x angles are ignored and the object stands upright.
void Draw(const OBJECT* model, const TaskWork* w, bool turnAll) {
    if (DrawsSkipped() || model == nullptr) return;
    SetTexList(Art()->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (turnAll) {
        hxRotateZ(nullptr, w->angle.z);
        hxRotateX(nullptr, w->angle.x);
    }
    hxRotateY(nullptr, w->angle.y);
    DrawObject(model);
    hxPopMatrix1();
}

// Rewrites the near flag from scratch on each call, so it follows the player both into and out of
// the sphere. The other flag bits are kept, since collision results live in the same word.
void SetNear(TaskWork* w, float radius) {
    if (IsPlayerInSphere(&w->position, radius) != 0)
        w->flags |= kNearFlag;
    else
        w->flags = static_cast<uint16_t>(w->flags & ~kNearFlag);
}

// The kind of the collision partner that damaged the object this pass, or -1.
int32_t DamagingKind(TaskWork* w) {
    // The result -1 cannot be confused with a real kind, because kind 0 is the player.
    if (w->collision == nullptr) return -1;
    for (const CollisionHit& hit : w->collision->hits) {
        // Empty hit entries and partners without collision work are passed over; the first usable
        // partner decides the kind, even if several touched the object in the same pass.
        if (hit.partnerShape == kCollisionFreeEntry || hit.partner == nullptr ||
            hit.partner->collision == nullptr)
            continue;
        return hit.partner->collision->kind;
    }
    return -1;
}

// Takes the land out of the collision list before freeing it, so the list does not keep a pointer
// to freed memory. Clearing user1.p makes a second call do nothing, which matters because a broken
// building frees its land and its destructor then comes here too.
void FreeLand(Task* task) {
    auto* land = static_cast<OBJECT*>(task->work->user1.p);
    if (land == nullptr) return;
    RemoveDynamicLand(task, land);
    FreeDynamicLand(land);
    task->work->user1.p = nullptr;
}

// Builds a separate land object from the task's present angle and position and keeps it in
// user1.p, which FreeLand relies on. The mesh itself is shared with the art. Position and angle
// are copied once, so moving the task afterwards would leave the land behind.
void AddLand(Task* task, OBJECT* model) {
    if (model == nullptr) return;
    OBJECT* land = AllocDynamicLand();
    if (land == nullptr) return;
    land->flags = model->flags;
    land->scl = VECTOR{1.0f, 1.0f, 1.0f};
    land->ang = task->work->angle;
    land->pos = task->work->position;
    land->model = model->model;
    land->child = land->sibling = nullptr;
    AddDynamicLand(0x20000000u | kLandSolid, task, land);
    task->work->user1.p = land;
}

// Shared by breakables, buildings and roads. Breakables have no land, so for them user1.p must
// stay null; using that field for something else would make FreeLand treat it as a land object.
void BrokenDestructor(Task* task) {
    FreeLand(task);
    FreeChildTasks(task);
}

// Breakables -----------------------------------------------------------------------------------------------

struct BreakKind {
    VECTOR half;
    uint8_t push, damage;
    uint32_t flags;
    float radius;
    bool debris;
};
// Indexed by the kind that the list wrappers set: 0 to 2 are the cars, which share one box, and 3
// to 5 the walls. The last wall breaks without debris.
constexpr BreakKind kBreakKinds[6] = {
    {{13.5f, 8.7f, 26.8f}, 0x77, 224, 0x400, 27.48f, true},
    {{13.5f, 8.7f, 26.8f}, 0x77, 224, 0x400, 27.48f, true},
    {{13.5f, 8.7f, 26.8f}, 0x77, 224, 0x400, 27.48f, true},
    {{37.9f, 35.2f, 5.4f}, 119, 224, 0x400, 38.01f, true},
    {{16.4f, 18.8f, 1.9f}, 119, 224, 0x400, 16.99f, true},
    {{11.3f, 9.0f, 1.9f}, 119, 236, 0, 11.36f, false},
};

void DebrisExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    // userByte is set by MakeDebris before the piece first runs; it selects the wide scatter and
    // slow spin of a building against the tight burst and fast spin of a car or wall.
    const bool building = w->userByte != 0;
    if (w->mode == kNyru7DebrisStart) {
        if (building) {
            // Pieces of a building spread up to 150 units either way in x and z. The height is
            // replaced, not offset, so pieces start between -150 and 150 around the water level
            // whatever the building's own height.
            w->position.x += kBuildingSpread * (Random() - 0.5f);
            w->position.z += kBuildingSpread * (Random() - 0.5f);
            w->position.y = kBuildingSpread * (Random() - 0.5f);
        }
        // Sideways speed lies between -0.5 and 0.5 and upward speed between 0.4 and 1.4. The
        // braces evaluate left to right, so the random numbers are drawn in the order x, y, z.
        m->speed = VECTOR{Random() - 0.5f, Random() + 0.4f, Random() - 0.5f};
        if (building) CreateExplosion(w->position.x, w->position.y, w->position.z, 2.0f);
        w->mode = kNyru7DebrisFly;
    }
    const int32_t spin = building ? kBuildingDebrisSpin : kDebrisSpin;
    // Angles use 65536 units for a full turn, so the mask wraps them. At 256 a frame a small piece
    // turns once in 256 frames; at 16 a building piece needs 4096.
    w->angle.x = (w->angle.x + spin) & 0xFFFF;
    w->angle.y = (w->angle.y + spin) & 0xFFFF;
    // The position takes the old speed before gravity lowers it. A piece thrown at 1.0 therefore
    // loses 0.05 a frame and stops climbing after about 20 frames.
    w->position = VECTOR{w->position.x + m->speed.x, w->position.y + m->speed.y, w->position.z + m->speed.z};
    m->speed.y -= kDebrisGravity;
    // The mode change makes the splash happen once per piece. A building piece that starts under
    // water splashes on its first frame. Afterwards the piece keeps falling and drawing until its
    // parent frees it.
    if (w->position.y < 0.0f && w->mode == kNyru7DebrisFly) {
        w->mode = kNyru7DebrisSplashed;
        Nyru7SplashCreate(w->position);
        const VECTOR up{0.0f, 1.0f, 0.0f};
        CreatePuff(&w->position, &up, 1.0f);
    }
    Draw(Art()->debris, w, true);
}

// The pieces are children, so they move only while the broken parent calls RunChildTasks. If a
// task cannot be made, that piece is left out and the object still breaks.
void MakeDebris(Task* task, int32_t pieces, bool building) {
    for (int32_t i = 0; i < pieces; ++i) {
        Task* piece = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, DebrisExec, task);
        if (piece == nullptr) continue;
        piece->work->position = task->work->position;
        piece->work->userByte = building ? 1 : 0;
    }
}

CollisionShape BoxShape(uint8_t form, VECTOR centre, VECTOR half, uint8_t push, uint8_t damage,
                        uint32_t flags) {
    return CollisionShape{0, form, push, damage, flags, centre, half.x, half.y, half.z, 0.0f, {0, 0, 0}};
}

void BreakableDisplay(Task* task) {
    // The display pointer stays set after the object breaks, so this mode test is what hides the
    // whole model while the debris flies.
    if (task->work->mode == kNyru7ObjectStanding)
        Draw(Art()->breakables[std::min<uint32_t>(task->work->value, 5)], task->work, false);
}

template <uint32_t Kind> void LoadAs(Task* task, void (*exec)(Task*)) {
    // The kind is written on every call, not just the first, so an exec used through a wrapper
    // must not keep other data in value.
    task->work->value = Kind;
    exec(task);
}

} // namespace

void Nyru7BreakableExec(Task* task) {
    TaskWork* w = task->work;
    // A value above the last kind counts as the last kind, which keeps the table and model lookups
    // within their arrays.
    const uint32_t kind = std::min<uint32_t>(w->value, 5);
    const BreakKind& k = kBreakKinds[kind];
    if (w->mode == kNyru7ObjectLoad) {
        // Raising the centre by half the height puts the box's bottom at the object's origin: a
        // car with half height 8.7 covers 0 to 17.4. The radius is set only when the collision was
        // really created.
        const CollisionShape shape =
            BoxShape(ShapeSlope, {0.0f, k.half.y, 0.0f}, k.half, k.push, k.damage, k.flags);
        if (CreateCollision(task, &shape, 1, kObjectKind) != 0) SetCollisionRadius(w->collision, k.radius);
        task->display = BreakableDisplay;
        task->destructor = BrokenDestructor;
        w->mode = kNyru7ObjectStanding;
    }
    if (w->mode == kNyru7ObjectStanding) {
        // Tested only while standing. Once broken, the object plays out its count however far away
        // the player goes.
        if (CheckRangeOutDist(task, kRangeOut) != 0) return;
        if ((w->flags & CollisionWorkDamaged) != 0) {
            // The partner is looked up in the frame the damage flag is seen, as it depends on the
            // hits of that collision pass.
            const int32_t by = DamagingKind(w);
            w->mode = kNyru7ObjectBroken;
            w->user0.i = 0;
            CreateExplosion(w->position.x, w->position.y, w->position.z, 2.0f);
            if (k.debris) MakeDebris(task, kDebrisPieces, false);
            // A ring is scattered only when the player did the breaking; anything else that
            // damages the object gives the explosion and debris alone.
            if (by == static_cast<int32_t>(kPlayerKind))
                ScatterRingsAt(w->position.x, w->position.y, w->position.z, 1);
            return;
        }
        RegisterCollision(w);
        BreakableDisplay(task);
        return;
    }
    // The broken state neither draws the model nor registers collision; it keeps the children
    // running. With the count starting at 0, the object goes on the 182nd call after the frame it
    // broke. A wall without debris waits just as long.
    RunChildTasks(task);
    if (++w->user0.i >= kBrokenFrames) {
        FreeChildTasks(task);
        DeleteSetObject(task);
    }
}

// Buildings ---------------------------------------------------------------------------------------------

namespace {

struct BuildingKind {
    float centre;
    VECTOR half;
    float radius;
};
// The centre height equals the half height in each row, so the boxes stand on the origin: the
// first building covers 0 to 141.4. The radius serves both collision and the near test.
constexpr BuildingKind kBuildings[3] = {
    {70.7f, {140.7f, 70.7f, 158.4f}, 300.0f},
    {102.0f, {250.5f, 102.0f, 226.4f}, 455.0f},
    {140.2f, {308.5f, 140.2f, 245.0f}, 470.0f},
};

void BuildingDisplay(Task* task) {
    if (task->work->mode == kNyru7ObjectStanding)
        Draw(Art()->buildings[std::min<uint32_t>(task->work->value, 2)], task->work, false);
}

} // namespace

void Nyru7BuildingExec(Task* task) {
    TaskWork* w = task->work;
    const uint32_t kind = std::min<uint32_t>(w->value, 2);
    const BuildingKind& k = kBuildings[kind];
    if (w->mode == kNyru7ObjectLoad) {
        const CollisionShape shape = BoxShape(ShapeBox, {0.0f, k.centre, 0.0f}, k.half, 0x77, 224, 0x40400);
        if (CreateCollision(task, &shape, 1, kObjectKind) != 0) SetCollisionRadius(w->collision, k.radius);
        // The solid land is separate from the collision box: the land uses the building's mesh,
        // while the box receives the hits that can break it.
        AddLand(task, Art()->buildings[kind]);
        task->display = BuildingDisplay;
        task->destructor = BrokenDestructor;
        w->mode = kNyru7ObjectStanding;
    }
    if (w->mode == kNyru7ObjectStanding) {
        if (CheckRangeOutDist(task, kRangeOut) != 0) return;
        SetNear(w, k.radius);
        // Buildings fall only to collision kind 2. Damage from the player or another kind leaves
        // them standing, unlike the breakables, which any damage breaks.
        if ((w->flags & CollisionWorkDamaged) != 0 && DamagingKind(w) == static_cast<int32_t>(kBreakerKind)) {
            w->mode = kNyru7ObjectBroken;
            w->user0.i = 0;
            MakeDebris(task, kBuildingPieces, true);
            return;
        }
        RegisterCollision(w);
        BuildingDisplay(task);
        return;
    }
    // SetNear no longer runs in this state, so the flag is dropped here; otherwise the last value
    // from the standing state would remain.
    w->flags = static_cast<uint16_t>(w->flags & ~kNearFlag);
    RunChildTasks(task);
    if (++w->user0.i >= kBrokenFrames) {
        // The land model stays registered through the broken frames and is removed here, before
        // the set object is deleted.
        FreeLand(task);
        FreeChildTasks(task);
        DeleteSetObject(task);
    }
}

// Roads and props ------------------------------------------------------------------------------------------

namespace {

constexpr float kRoadNear[5] = {171.8f, 157.2f, 196.3f, 221.2f, 158.4f};

void RoadDisplay(Task* task) {
    Draw(Art()->roads[std::min<uint32_t>(task->work->value, 4)], task->work, true);
}

void PropDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetTexList(Art()->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateY(nullptr, w->angle.y);
    DrawObject(Art()->props[std::min<uint32_t>(w->value, 7)]);
    hxPopMatrix1();
}

} // namespace

void Nyru7RoadExec(Task* task) {
    TaskWork* w = task->work;
    const uint32_t kind = std::min<uint32_t>(w->value, 4);
    if (w->mode == kNyru7ObjectLoad) {
        task->destructor = BrokenDestructor;
        task->display = RoadDisplay;
        // The walkable land comes from a model of its own, roadLand, not from the one that is
        // drawn. The destructor set above releases it.
        AddLand(task, Art()->roadLand[kind]);
        w->mode = kNyru7ObjectStanding;
    }
    if (CheckRangeOutDist(task, kRangeOut) != 0) return;
    // The drawn road gets its near flag from a radius per kind, and its mode never leaves
    // standing, so roads do not break.
    SetNear(w, kRoadNear[kind]);
    RoadDisplay(task);
}

// Props are only drawn: they have no collision and no land, hence no destructor. The list uses
// kinds 0, 6 and 7 of the eight models.
void Nyru7PropExec(Task* task) {
    if (task->work->mode == kNyru7ObjectLoad) {
        task->display = PropDisplay;
        task->work->mode = kNyru7ObjectStanding;
    }
    if (CheckRangeOutDist(task, kRangeOut) != 0) return;
    PropDisplay(task);
}

// Splash -------------------------------------------------------------------------------------------------

namespace {

constexpr float kSplashStep = 0.05f;
constexpr int32_t kSplashHold = 61;

void SplashDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetTexList(Art()->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, 0.0f, w->position.z);
    // The lower bound of 0.01 keeps the matrix from collapsing to zero height when a layer is at
    // 0.
    hxScale(nullptr, 1.0f, std::max(w->scale.x, 0.01f), 1.0f);
    // All splashes share one model, so the texture frame is set right before drawing; another
    // splash may have left a different frame in it.
    SetNyru7TreeTexture(Art()->splash, kNyru7SplashFirst + w->userByte % kNyru7SplashFrames);
    DrawObject(Art()->splash);
    hxScale(nullptr, 1.0f, std::max(w->scale.y, 0.01f), 1.0f);
    DrawObject(Art()->splash);
    hxPopMatrix1();
}

// Layer heights in scale.x and scale.y; the layer steps in mode; the hold counter in user0; the texture
// frame in userByte.
void SplashExec(Task* task) {
    TaskWork* w = task->work;
    if (CheckRangeOutDist(task, kSplashRangeOut) != 0) return;
    switch (w->mode) {
    case kNyru7SplashLayerStart:
        w->scale = VECTOR{0.0f, 0.0f, 0.0f};
        task->display = SplashDisplay;
        w->mode = kNyru7SplashLayerRise;
        [[fallthrough]];
    case kNyru7SplashLayerRise:
        // In steps of 0.05 the first layer needs about 20 frames to reach full height. It then
        // holds for 61 and sinks while the second layer rises, and at last the second sinks too.
        w->scale.x += kSplashStep;
        if (w->scale.x > 1.0f) w->mode = kNyru7SplashLayerHold;
        break;
    case kNyru7SplashLayerHold:
        if (++w->user0.i >= kSplashHold) w->mode = kNyru7SplashLayerSwap;
        break;
    case kNyru7SplashLayerSwap:
        w->scale.x = std::max(w->scale.x - kSplashStep, 0.0f);
        w->scale.y += kSplashStep;
        if (w->scale.y > 1.0f) w->mode = kNyru7SplashLayerSink;
        break;
    default:
        w->scale.x = std::max(w->scale.x - kSplashStep, 0.0f);
        w->scale.y -= kSplashStep;
        if (w->scale.y <= 0.0f) {
            // The return skips the draw below, because the task must not be used after it is
            // destroyed.
            DestroyTask(task);
            return;
        }
        break;
    }
    w->userByte = static_cast<uint8_t>((w->userByte + 1) % 5);
    SplashDisplay(task);
}

} // namespace

// Made as an independent task, not a child, so a splash plays to its end even after the debris or
// object that caused it is gone. The height given is ignored in favour of 0. Returns null when no
// task could be made.
Task* Nyru7SplashCreate(const VECTOR& at) {
    Task* t = CreateTask(kTaskFlagTaskWork, 3, SplashExec);
    if (t != nullptr) t->work->position = VECTOR{at.x, 0.0f, at.z};
    return t;
}

// Waterfall ------------------------------------------------------------------------------------------------

namespace {

// The waterfall's texture v coordinates shifted by its scroll, set just before it draws (its faces run
// from 0 to 255 across in the rows of each quad's corners).
void ShiftFallTexture(int32_t scroll) {
    // The scroll is written into the shared model's own coordinates. Bit 1 of the corner index
    // picks the far edge of each quad: with scroll 10, corners 0 to 3 get 10, 10, 265, 265, and
    // the pattern repeats every four corners.
    MODEL* m = Art()->fall->model;
    if (m == nullptr) return;
    for (uint16_t i = 0; i < m->meshsetCount; ++i) {
        MESHSET& set = m->meshsets[i];
        if (set.uvs == nullptr || (set.typeMat & kMeshKindMask) != kMeshQuads) continue;
        for (int32_t c = 0; c < int32_t(set.count) * 4; ++c)
            set.uvs[c].v = static_cast<int16_t>(((c & 2) != 0 ? kFallPicture : 0) + scroll);
    }
}

void FallDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetTexList(Art()->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    hxScale(nullptr, w->scale.z + 1.0f, w->scale.y + 1.0f, w->scale.z + 1.0f);
    // This shift comes after the scale, so its real length is scale.x times (scale.z + 1).
    // Nyru7FallExec computes the same distance for its puffs; the two have to change together.
    hxTranslate(nullptr, 0.0f, 0.0f, -w->scale.x);
    ShiftFallTexture(w->user0.i);
    DrawObject(Art()->fall);
    hxPopMatrix1();
}

} // namespace

// The waterfall's work: flow speed in userWord, texture scroll in user0, splash counter in user1.
void Nyru7FallExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru7ObjectLoad) {
        // The layout's angle.x is not a rotation here but the flow speed. Its low 16 bits are read
        // as signed, so 0xFFFF means -1. In the same way angle.z holds the puff interval.
        w->userWord = static_cast<int16_t>(w->angle.x & 0xFFFF);
        task->display = FallDisplay;
        w->mode = kNyru7ObjectStanding;
    }
    if (CheckRangeOutDist(task, kRangeOut) != 0) return;
    // The scroll restarts at 0 whenever it leaves 0..255 (a negative flow speed from the layout too).
    w->user0.i += w->userWord;
    // With a speed of 4 the scroll climbs to 252, and the next step, 256, returns it to 0, a loop
    // of 64 frames.
    if (w->user0.i > 255 || w->user0.i < 0) w->user0.i = 0;
    // The counter restarts once it has passed the interval: one splash every interval + 2 frames.
    if (++w->user1.i > w->angle.z) {
        w->user1.i = -1;
        // The random part covers half a turn, from 0x4000 to 0xC000 past the object's angle. That
        // is the half circle centred on the side to which the display shifts the model.
        const int32_t a = w->angle.y + static_cast<int32_t>(Random() * 32768.0f) + 0x4000;
        const float h = (w->scale.z + 1.0f) * w->scale.x;
        const VECTOR at{w->position.x + hxSin(a) * h, 0.0f, w->position.z + hxCos(a) * h};
        const VECTOR up{0.0f, 1.0f, 0.0f};
        CreatePuff(&at, &up, 1.0f);
    }
    FallDisplay(task);
}

// Tentacle -------------------------------------------------------------------------------------------------

namespace {

constexpr float kTentacleNear = 1000.0f;
constexpr float kTentacleAlphaStep = 0.1f, kTentacleSpeed = 0.1f;
constexpr float kTentacleRadius = 150.0f;
constexpr float kNone = -99999.0f;

// Shape values a pose state writes (kNone keeps the previous value): centre y, centre z, a, b, rot x.
struct ShapePose {
    float cy, cz, a, b, rot;
};
struct TentaclePose {
    ShapePose s0, s1;
};
constexpr float N = kNone;
// Row n belongs to motion frame n. Rows hold only what changes, so a shape depends on all the rows
// before it and they have to be applied in order. Row 0 is never applied, since the exec counts up
// before reading.
constexpr TentaclePose kPoses[20] = {
    {{N, N, N, N, N}, {N, N, N, N, N}},
    {{N, N, 2.5f, N, N}, {N, N, N, N, N}},
    {{5, N, N, 5, N}, {10, N, 5, N, N}},
    {{10, N, 5, 5, 0xF700}, {25, -2.5f, 7.5f, N, N}},
    {{20, -2.5f, 5, 10, 0xF000}, {40, -10, 10, N, N}},
    {{30, -5, N, 15, N}, {55, -22.5f, 12.5f, N, N}},
    {{35, -7.5f, N, 20, N}, {65, -35, N, 12.5f, 0xD800}},
    {{N, N, N, N, N}, {72.5f, -50, N, 17.5f, 0xD000}},
    {{N, N, N, 25, N}, {77.5f, -57.5f, N, 25, 0xD000}},
    {{N, N, N, 30, N}, {80, -65, N, 30, 0xCD00}},
    {{N, N, N, 35, N}, {85, -75, N, 40, 0xCA00}},
    {{40, N, N, 40, N}, {90, N, N, N, N}},
    {{N, -5, N, N, 0xF600}, {110, -70, N, 45, 0xD100}},
    {{55, 2.5f, N, 50, 0}, {140, -20, 15, 30, 0xF000}},
    {{N, 15, N, 50, 0x1000}, {140, 75, 15, 30, 0x2300}},
    {{35, N, N, 40, 0x1A00}, {65, 90, 10, 40, 0x4200}},
    {{30, N, N, 30, 0x2200}, {25, 90, 7.5f, 40, 0x5A00}},
    {{20, N, N, 30, 0x2800}, {20, 75, 7.5f, 25, 0x5D00}},
    {{12.5f, 10, N, 15, N}, {15, 55, 5, N, 0x4E00}},
    {{10, 5, N, 10, N}, {10, 40, N, N, 0x4B00}},
};

// The capsules start with no size; the pose table fills in their dimensions while the tentacle
// rises.
const CollisionShape kTentacleShapes[2] = {
    {0, ShapeCapsule, 0x77, 162, 0, {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
    {0, ShapeCapsule, 0x77, 162, 0, {0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f, 0.0f, {0, 0, 0}},
};

void Apply(CollisionShape* s, const ShapePose& p) {
    if (s == nullptr) return;
    // The comparison is exact, which works because the table holds the very same constant. An
    // ordinary 0 is a real value and is written.
    if (p.cy != kNone) s->offset.y = p.cy;
    if (p.cz != kNone) s->offset.z = p.cz;
    if (p.a != kNone) s->a = p.a;
    if (p.b != kNone) s->b = p.b;
    if (p.rot != kNone) s->rot.x = static_cast<int32_t>(p.rot);
}

void MakeTentacleShapes(Task* task) {
    if (CreateCollision(task, kTentacleShapes, 2, kObjectKind) != 0)
        SetCollisionRadius(task->work->collision, kTentacleRadius);
}

// Work: mode; alpha user0; motion frame user1; pose state userByte.
void TentacleDisplay(Task* task) {
    const TaskWork* w = task->work;
    // Relies on the start and wait modes having lower numbers than the fade-in; those are the
    // hidden ones.
    if (w->mode < kNyru7TentacleFadeIn || DrawsSkipped()) return;
    const float alpha = std::clamp(w->user0.f, 0.0f, 1.0f);
    if (alpha <= 0.0f) return;
    SetTexList(Art()->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y);
    // The model's height follows the motion frame, from a twentieth during the fade-in up to full
    // height at the last frame.
    hxScale(nullptr, 1.0f, std::max(w->user1.f / Art()->tentacleFrames, 0.05f), 1.0f);
    DrawObject(Art()->tentacle);
    hxPopMatrix1();
}

} // namespace

void Nyru7TentacleExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru7TentacleStart) {
        w->user0.f = 0.0f;
        MakeTentacleShapes(task);
        task->display = TentacleDisplay;
        w->mode = kNyru7TentacleWait;
        return;
    }
    if (CheckRangeOutDist(task, kRangeOut) != 0) return;
    switch (w->mode) {
    case kNyru7TentacleWait: {
        const TaskWork* p = PlayerTaskWorks[0];
        if (p == nullptr) break;
        const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                    dz = p->position.z - w->position.z;
        // Compares squared distances in all three axes, so height counts too, and only player 1
        // wakes the tentacle.
        if (dx * dx + dy * dy + dz * dz < kTentacleNear * kTentacleNear) {
            // Alpha starts at -1 and nothing is drawn at or below 0, so about ten frames pass
            // before the tentacle shows and another ten before it starts to rise.
            w->user0.f = -1.0f;
            w->user1.f = 0.0f;
            w->userByte = 0;
            w->mode = kNyru7TentacleFadeIn;
        }
        break;
    }
    case kNyru7TentacleFadeIn:
        w->user0.f += kTentacleAlphaStep;
        if (w->user0.f > 1.0f) {
            w->user0.f = 1.0f;
            w->mode = kNyru7TentacleRise;
        }
        break;
    case kNyru7TentacleRise:
        w->user1.f += kTentacleSpeed;
        // Catches up with the motion frame, applying each row once and in order: at 0.1 a frame a
        // new row comes about every ten frames. The bound of 19 stops at the last row.
        while (w->userByte < 19 && w->user1.f >= float(w->userByte + 1)) {
            ++w->userByte;
            Apply(GetCollisionShape(w, 0), kPoses[w->userByte].s0);
            Apply(GetCollisionShape(w, 1), kPoses[w->userByte].s1);
        }
        if (w->user1.f >= Art()->tentacleFrames) {
            w->user1.f = Art()->tentacleFrames;
            w->mode = kNyru7TentacleFadeOut;
        }
        // Collision is registered in this mode alone, so the tentacle can be touched while rising
        // but not while fading in or out.
        RegisterCollision(w);
        break;
    default:
        w->user0.f -= kTentacleAlphaStep;
        if (w->user0.f < -1.0f) {
            w->user0.f = -1.0f;
            w->mode = kNyru7TentacleWait;
            // The poses leave their last sizes in the shapes, and rows with kept values would
            // build on them, so the next rise has to begin from the zero-size shapes. A player
            // still in range starts it again on the next frame.
            MakeTentacleShapes(task);
        }
        break;
    }
    TentacleDisplay(task);
}

// Acceleration panel ------------------------------------------------------------------------------------

namespace {

const CollisionShape kPanelShape{0,     ShapeCapsule, 112,  224,  0x2000,   {0.0f, 0.0f, 0.0f},
                                 10.0f, 4.4f,         0.0f, 0.0f, {0, 0, 0}};

void PanelDisplay(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    SetTexList(Art()->objectList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateZ(nullptr, w->angle.z);
    hxRotateX(nullptr, w->angle.x);
    hxRotateY(nullptr, w->angle.y != -0x8000 ? w->angle.y + 0x8000 : w->angle.y);
    DrawObject(Art()->panel);
    hxPopMatrix1();
}

} // namespace

// The layout gives an offset from the default of 10: a scale of 0 means 10, 5 means 15, and -12 is
// held at 0 so the panel never pushes backwards.
float Nyru7PanelAcceleration(float scaleX) {
    const float a = scaleX + 10.0f;
    return a > 0.0f ? a : 0.0f;
}

// The offset here is from 60 frames: 0 gives 60, -70 gives 0, and large values stop at
// kNyru7PanelMaxFrames.
float Nyru7PanelDisableTime(float scaleY) {
    const float t = scaleY + 60.0f;
    return t > 0.0f ? std::min(t, kNyru7PanelMaxFrames) : 0.0f;
}

// The panel's work: acceleration user0, disable time user1, action frame scale.x, cooldown value.
void Nyru7AxelPanelExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru7ObjectLoad) {
        // The layout's scale has to be read before it is cleared, because scale.x becomes the
        // action frame afterwards. That is also why value is reset: it becomes the cooldown.
        const float sx = w->scale.x, sy = w->scale.y;
        w->user0.f = Nyru7PanelAcceleration(sx);
        w->user1.f = Nyru7PanelDisableTime(sy);
        w->scale = VECTOR{0.0f, 0.0f, 0.0f};
        w->value = 0;
        CreateCollision(task, &kPanelShape, 1, kObjectKind);
        task->display = PanelDisplay;
        w->mode = kNyru7ObjectStanding;
    }
    // A panel that was created as another task's child skips the distance check and so leaves its
    // lifetime to the parent.
    if (task->parent == nullptr && CheckRangeOutDist(task, kRangeOut) != 0) return;
    PanelDisplay(task);
    w->scale.x += 1.0f;
    if (w->scale.x >= 30.0f) w->scale.x = 0.0f;
    if (w->value > 0) --w->value;
    TaskWork* p = GetHitPlayerWork(w);
    // The player must be on the ground and the cooldown must have run out, so jumping across the
    // panel does nothing and standing on it does not trigger it again each frame.
    if (p != nullptr && (p->flags & kTaskWorkGroundMask) != 0 && w->value == 0) {
        const int32_t n = static_cast<int32_t>(p->value & 0xFF);
        if (const PlayerWork* pw = GetPlayerWork(n)) {
            // The boost is added to the player's present forward speed, while the other two
            // components are kept. The panel's angle then sets the direction.
            const VECTOR speed{pw->localSpeed.x + w->user0.f, pw->localSpeed.y, pw->localSpeed.z};
            // Rounded up, so a time of 45.2 gives 46 frames. The same number is passed with the
            // new speed and used as the cooldown.
            const int32_t frames = static_cast<int32_t>(std::ceil(w->user1.f));
            SetPlayerSpeedAndAngle(n, &speed, &w->angle, frames);
            w->value = static_cast<uint32_t>(frames);
            PlaySE(kPanelSound, nullptr, 0, 0);
        }
    }
    RegisterCollision(w);
}

// Object list
// ------------------------------------------------------------------------------------------------

namespace {

void RedCar(Task* t) {
    LoadAs<0>(t, Nyru7BreakableExec);
}
void YellowCar(Task* t) {
    LoadAs<1>(t, Nyru7BreakableExec);
}
void BlueCar(Task* t) {
    LoadAs<2>(t, Nyru7BreakableExec);
}
void WallA(Task* t) {
    LoadAs<3>(t, Nyru7BreakableExec);
}
void WallB(Task* t) {
    LoadAs<4>(t, Nyru7BreakableExec);
}
void WallC(Task* t) {
    LoadAs<5>(t, Nyru7BreakableExec);
}
void Cone(Task* t) {
    LoadAs<0>(t, Nyru7PropExec);
}
void Signal(Task* t) {
    LoadAs<6>(t, Nyru7PropExec);
}
void Tire(Task* t) {
    LoadAs<7>(t, Nyru7PropExec);
}
void GrayBuilding(Task* t) {
    LoadAs<0>(t, Nyru7BuildingExec);
}
void BrownBuilding(Task* t) {
    LoadAs<1>(t, Nyru7BuildingExec);
}
void RedBuilding(Task* t) {
    LoadAs<2>(t, Nyru7BuildingExec);
}
void Road0(Task* t) {
    LoadAs<0>(t, Nyru7RoadExec);
}
void Road1(Task* t) {
    LoadAs<1>(t, Nyru7RoadExec);
}
void Road2(Task* t) {
    LoadAs<2>(t, Nyru7RoadExec);
}
void Road3(Task* t) {
    LoadAs<3>(t, Nyru7RoadExec);
}
void Road4(Task* t) {
    LoadAs<4>(t, Nyru7RoadExec);
}

constexpr int16_t kOwn = kObjectSpawnOwnDistance;

// The small objects and the panel use the near distance; buildings, roads, walls, signals,
// tentacles and waterfalls use the far one. The fifth value repeats the kind that the wrapper
// sets.
const ObjectListEntry kEntries[] = {
    {kWork, 3, 0, 0.0f, 0, ObjectRing, "RING"},
    {kWork, 3, kOwn, kNear, 0, Nyru7AxelPanelExec, "O AXEL PANEL"},
    {kWork, 3, kOwn, kNear, 0, RedCar, "O RED CAR"},
    {kWork, 3, kOwn, kNear, 1, YellowCar, "O YELLOW CAR"},
    {kWork, 3, kOwn, kNear, 2, BlueCar, "O BLUE CAR"},
    {kWork, 3, kOwn, kNear, 0, Cone, "O CORN"},
    {kWork, 3, kOwn, kNear, 7, Tire, "O TIRE"},
    {kWork | 4, 3, kOwn, kFar, 0, GrayBuilding, "O GRAY BLD"},
    {kWork | 4, 3, kOwn, kFar, 1, BrownBuilding, "O BROWN BLD"},
    {kWork | 4, 3, kOwn, kFar, 2, RedBuilding, "O RED BLD"},
    {kWork, 3, kOwn, kFar, 0, Nyru7TentacleExec, "O TENTACLE"},
    {kWork | 4, 3, kOwn, kFar, 0, Road0, "O ROAD 0"},
    {kWork | 4, 3, kOwn, kFar, 1, Road1, "O ROAD 1"},
    {kWork | 4, 3, kOwn, kFar, 2, Road2, "O ROAD 2"},
    {kWork | 4, 3, kOwn, kFar, 3, Road3, "O ROAD 3"},
    {kWork | 4, 3, kOwn, kFar, 4, Road4, "O ROAD 4"},
    {kWork, 3, kOwn, kFar, 6, Signal, "O SIGNAL"},
    {kWork, 3, kOwn, kFar, 0, Nyru7FallExec, "O FALL 0"},
    {kWork, 3, kOwn, kFar, 3, WallA, "O WAll A"},
    {kWork, 3, kOwn, kFar, 4, WallB, "O WAll B"},
    {kWork, 3, kOwn, kFar, 5, WallC, "O WAll C"},
};
// The count is computed from the array, so adding an entry needs no second change here.
const ObjectList kList = {int16_t(sizeof kEntries / sizeof kEntries[0]), kEntries};

} // namespace

const ObjectList* GetNyru7ObjectList() {
    return &kList;
}
