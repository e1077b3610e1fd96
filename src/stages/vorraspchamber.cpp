/*
 * Runs a room task whose children are wall hatches, each hatch in turn owning two doors and the
 * cargo it spills. A tick goes down that tree: the room runs its hatches, a hatch settles its mode
 * from its timer and the gravity, and then its doors and cargo run and read the hatch through
 * their parent pointer. Cargo answers through one bit in the hatch's userByte, which holds the
 * hatch open while a piece is near its start. Task fields are reused: a hatch's userWord is its
 * timer, a door's scale.y its start height and a cargo's scale its velocity.
 */
#include "stages/vorraspchamber.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/dynamicland.h"
#include "collision/gravity.h"
#include "content/vorrasp.h"
#include "content/vorraspfittings.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "stages/levelstate.h"
#include "stages/vorraspparts.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>
#include <initializer_list>

namespace {

constexpr uint32_t kObjectKind = 4;
constexpr uint32_t kHatchLandAttr = 0x20000000u;
constexpr float kHatchNear = 520.0f, kHatchWake = 1000.0f;
constexpr int32_t kCharacterSpecial = 3, kSpecialPicks = 6, kWallKinds = 8;
constexpr int32_t kYawSide = 0xC000;
constexpr uint8_t kCargoFromBack = 8;
constexpr uint16_t kHatchFlags = kTaskFlagTaskWork | kTaskFlagWork3;
constexpr uint16_t kDoorFlags = kTaskFlagTaskWork;
constexpr uint16_t kCargoFlags = kTaskFlagTaskWork | kTaskFlagWork4;

// The yaw decides which way the gravity must point for a hatch to open: the three rows with yaw 0
// answer to +z, the six with kYawSide to -x. HatchExec compares with exactly these two yaws, so a
// row with another one would stay shut. The row with the null function ends the table.
constexpr ChildTaskEntry kHatchTable[] = {
    {HatchExec, kHatchFlags, 0, {0, 0, 0}, {-781.9f, -200.0f, -295.0f}, 0},
    {HatchExec, kHatchFlags, 0, {0, 0, 0}, {-601.9f, -200.0f, -295.0f}, 0},
    {HatchExec, kHatchFlags, 0, {0, kYawSide, 0}, {601.0f, -100.0f, -298.64f}, 0},
    {HatchExec, kHatchFlags, 0, {0, kYawSide, 0}, {601.0f, -100.0f, -118.64f}, 0},
    {HatchExec, kHatchFlags, 0, {0, kYawSide, 0}, {601.0f, -100.0f, 118.8f}, 0},
    {HatchExec, kHatchFlags, 0, {0, kYawSide, 0}, {601.0f, -100.0f, 298.8f}, 0},
    {HatchExec, kHatchFlags, 0, {0, 0, 0}, {-691.9f, -200.0f, -295.0f}, 0},
    {HatchExec, kHatchFlags, 0, {0, kYawSide, 0}, {601.0f, -100.0f, -208.64f}, 0},
    {HatchExec, kHatchFlags, 0, {0, kYawSide, 0}, {601.0f, -100.0f, 208.8f}, 0},
    {nullptr, 0, 0, {0, 0, 0}, {0.0f, 0.0f, 0.0f}, 0},
};

// Doors.
constexpr VECTOR kDoorOffset{0.0f, 25.0f, -2.0f};
constexpr uint8_t kDoorUpper = 9, kDoorLower = 10;
constexpr float kDoorTravel = 25.0f, kDoorStep = 1.0f;
constexpr CollisionShape kDoorShapes[2] = {
    {0, ShapeBox, 0x77, 0, 0, {0.0f, 12.5f, 0.0f}, 25.0f, 12.5f, 0.27f, 0.0f, {0, 0, 0}},
    {0, ShapeBox, 0x77, 0, 0, {0.0f, -12.5f, 0.0f}, 25.0f, 12.5f, 0.27f, 0.0f, {0, 0, 0}},
};

// Cargo.
struct CargoKind {
    VECTOR start;
    ANGLE3 angles;
    // radius is the height at which the centre rests over a floor, and it must fit the shape
    // below. An upright capsule needs the sum of its two sizes (kind 0: 1.15 + 3.2 = 4.35), one
    // laid on its side just the first (kind 2: 4.6).
    float radius, bounce;
    CollisionShape shape;
};
constexpr uint8_t kPushed = 0x97, kHeld = 0xB0, kHarm = 0xE0;
constexpr CargoKind kCargo[kCargoKinds] = {
    {{185.0f, 25.0f, 0.0f},
     {0, 0, 0},
     4.35f,
     -0.5f,
     {0, ShapeCapsule, kPushed, kHarm, 0, {0.0f, 0.0f, 0.0f}, 1.15f, 3.2f, 0.0f, 0.0f, {0, 0, 0}}},
    {{185.0f, 25.0f, 0.0f},
     {0, 0xC000, 0},
     15.0f,
     -0.8f,
     {0, ShapeCapsule, kHeld, kHarm, 0, {0.0f, 0.0f, 0.0f}, 15.0f, 5.0f, 0.0f, 0.0f, {0, 0, 0xC000}}},
    {{185.0f, 25.0f, 0.0f},
     {0, 0, 0},
     4.6f,
     -0.3f,
     {0, ShapeCapsule, kHeld, kHarm, 0, {0.0f, 0.0f, 0.0f}, 4.6f, 10.4f, 0.0f, 0.0f, {0x4000, 0, 0}}},
    {{185.0f, 25.0f, 0.0f},
     {0, 0, 0},
     9.39f,
     -0.6f,
     {0, ShapeCapsule, kPushed, kHarm, 0, {0.0f, 0.0f, 0.0f}, 4.6f, 4.79f, 0.0f, 0.0f, {0, 0, 0}}},
    {{185.0f, 25.0f, 0.0f},
     {0, 0xC000, 0},
     9.39f,
     -0.7f,
     {0, ShapeCapsule, kPushed, kHarm, 0, {0.0f, 0.0f, 0.0f}, 4.6f, 4.79f, 0.0f, 0.0f, {0, 0, 0}}},
    {{185.0f, 25.0f, 0.0f},
     {0, 0xC000, 0},
     6.38f,
     -0.4f,
     {0, ShapeSphere, kPushed, kHarm, 0, {0.0f, 0.0f, 0.0f}, 6.38f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}},
    {{185.0f, 25.0f, 0.0f},
     {0, 0xC000, 0},
     6.38f,
     -0.4f,
     {0, ShapeSphere, kPushed, kHarm, 0, {0.0f, 0.0f, 0.0f}, 6.38f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}},
    {{185.0f, 25.0f, 0.0f},
     {0, 0xC000, 0},
     6.38f,
     -0.4f,
     {0, ShapeSphere, kPushed, kHarm, 0, {0.0f, 0.0f, 0.0f}, 6.38f, 0.0f, 0.0f, 0.0f, {0, 0, 0}}},
    {{0.0f, 25.0f, -185.0f},
     {0, 0, 0x4000},
     8.0f,
     -0.4f,
     {0, ShapeCapsule, kHeld, 0x2C, 0, {0.0f, 0.0f, 0.0f}, 8.0f, 8.9f, 0.0f, 0.0f, {0, 0, 0}}},
};
constexpr float kCargoSlide = 7.0f;
// kCargoKeep is measured from the piece's own start, the other two from its hatch.
constexpr float kCargoKeep = 185.0f, kCargoGone = 550.0f, kCargoGoneBack = 650.0f;
constexpr float kSmokeChance = 0.34f;
constexpr float kSpinRandom = 182.04f;
constexpr float kBlastSize = 1.4f;
constexpr float kBounceBack = 5.0f;
// Slots in the cargo's work4 words: the start position, written once by MakeCargo, and the frame
// of the action for the kind that has one.
enum : int32_t { kCargoStartX = 0, kCargoStartY = 1, kCargoStartZ = 2, kCargoFrame = 3 };

float Dist(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Read as unsigned because a closed hatch goes on counting while the player is far off: after
// 32767 the signed word turns negative and would fail the test against kHatchWait.
int32_t Timer(const TaskWork* w) {
    return static_cast<uint16_t>(w->userWord);
}
void SetTimer(TaskWork* w, int32_t t) {
    w->userWord = static_cast<int16_t>(t);
}

// Turns an offset about the Y axis alone, so its height is unchanged. The mask makes a full turn
// count as no turn.
VECTOR Turned(int32_t yaw, const VECTOR& v) {
    MATRIX m;
    hxUnitMatrix(&m);
    if ((yaw & 0xFFFF) != 0) hxRotateY(&m, yaw);
    VECTOR out{};
    hxTransformVector(&m, &v, &out);
    return out;
}

void MakeLand(Task* task, const OBJECT* model) {
    TaskWork* w = task->work;
    w->user0.p = nullptr;
    if (model == nullptr) return;
    OBJECT* node = AllocDynamicLand();
    if (node == nullptr) return; // the pool is used up: the hatch stands without land
    node->flags = 0;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->ang = {0, w->angle.y, 0};
    // The model node's own offset, turned with the hatch, so that the land lies where it is drawn.
    const VECTOR o = Turned(w->angle.y, model->pos);
    node->pos = {w->position.x + o.x, w->position.y + o.y, w->position.z + o.z};
    node->model = model->model;
    node->child = model->child;
    // user0 stays null when there is no model or no free node. The node is filled in completely
    // before it is handed to the land list.
    w->user0.p = node;
    AddDynamicLand(kHatchLandAttr, task, node);
}

void MakeDoors(Task* hatch) {
    const TaskWork* h = hatch->work;
    const VECTOR o = Turned(h->angle.y, kDoorOffset);
    for (uint8_t kind : {kDoorUpper, kDoorLower}) {
        Task* door = CreateChildTask(kDoorFlags, HatchDoorExec, hatch);
        if (door == nullptr) continue;
        TaskWork* d = door->work;
        // HatchDoorExec tells the two doors apart by this id, which sets the direction of travel.
        // If one door gets no task, the other is still made.
        d->id = kind;
        d->position = {h->position.x + o.x, h->position.y + o.y, h->position.z + o.z};
        d->scale.y = d->position.y; // the start height
        d->user1.p =
            kind == kDoorUpper ? GetVorraspFittingsArt().doorUpper : GetVorraspFittingsArt().doorLower;
        CreateCollision(door, &kDoorShapes[kind == kDoorUpper ? 0 : 1], 1, kObjectKind);
        door->display = DrawObjectModelY;
    }
}

void MakeCargo(Task* hatch, uint8_t kind) {
    const TaskWork* h = hatch->work;
    Task* cargo = CreateChildTask(kCargoFlags, CargoExec, hatch);
    // CargoExec keeps its start position in work4 and leaves at once without it, so such a task
    // stays idle and is never drawn.
    if (cargo == nullptr || cargo->work4 == nullptr) return;
    const CargoKind& k = kCargo[kind < kCargoKinds ? kind : 0];
    TaskWork* c = cargo->work;
    const VECTOR o = Turned(h->angle.y, k.start);
    c->id = kind;
    c->position = {h->position.x + o.x, h->position.y + o.y, h->position.z + o.z};
    // The mask keeps the sum of the two yaws within one turn: 0xC000 + 0xC000 = 0x18000 becomes
    // 0x8000.
    c->angle = {k.angles.x, (h->angle.y + k.angles.y) & 0xFFFF, k.angles.z};
    TaskWord* s = cargo->work4->words;
    s[kCargoStartX].f = c->position.x;
    s[kCargoStartY].f = c->position.y;
    s[kCargoStartZ].f = c->position.z;
    // Kind 4 is the animated one: it has an action in user0 and no model in user1, while the other
    // kinds have the reverse. DrawCargo and the frame counter in CargoExec go by which pointer is
    // set.
    c->user1.p = kind == 4 ? nullptr : GetVorraspFittingsArt().cargo[kind < kCargoKinds ? kind : 0];
    c->user0.p = kind == 4 ? GetVorraspFittingsArt().cargoAction : nullptr;
    c->scale = {0.0f, 0.0f, 0.0f}; // the velocity
    CreateCollision(cargo, &k.shape, 1, kObjectKind);
    cargo->display = DrawCargo;
}

// The partner kind of this frame's first hit (and the player number for kind 0), or -1.
int32_t HitKind(const TaskWork* w, int32_t* player) {
    if (w->collision == nullptr || (w->collision->flags & CollisionHitNow) == 0) return -1;
    for (int32_t i = 0; i < kCollisionHitSlots; ++i) {
        const CollisionHit& h = w->collision->hits[i];
        if (h.partnerShape == kCollisionFreeEntry || h.partner == nullptr || h.partner->collision == nullptr)
            continue;
        *player = static_cast<int32_t>(h.partner->value & 0xFF);
        return h.partner->collision->kind;
    }
    return -1;
}

// Adds in 16 bits and returns the signed value, so an angle wraps instead of growing: 0x7FFF + 1
// gives -0x8000.
int32_t Spin16(int32_t angle, int32_t add) {
    return static_cast<int16_t>((angle + add) & 0xFFFF);
}

} // namespace

int32_t CargoFloorTest(const VECTOR* position, const VECTOR* velocity, float radius, float* y) {
    const float x = position->x, z = position->z;
    *y = position->y + velocity->y;
    float floor = 0.0f;
    bool has = false;
    // The bounds are strict and the two areas do not touch. Between x -550 and 0 there is no floor
    // at all, and the function returns 0 whatever the height.
    if (x > -850.0f && x < -550.0f && z > -454.0f && z < 362.0f) {
        floor = kChamberLowFloor;
        has = true;
    } else if (x > 0.0f && x < 850.0f) {
        floor = kChamberHighFloor;
        has = true;
    }
    // Example over the high floor: height -97, velocity -1 and radius 4.35 put the underside at
    // -102.35, below -100, so *y becomes -95.65.
    if (!has || *y - radius >= floor) return 0;
    *y = floor + radius;
    return 1;
}

void ChamberExec(Task* task) {
    TaskWork* w = task->work;
    // Out of range nothing below runs, neither the set-up nor the hatches.
    if (CheckRangeOutDist(task, kChamberRangeSq) != 0) return;
    if (w->mode == kTaskSetUp) {
        w->angle = {0, 0, 0};
        task->destructor = FreeChildTasks;
        CreateChildTasksFromTable(kHatchTable, task);
        if (GetCurrentCharacter() == kCharacterSpecial) {
            // A unit value of 0.5 gives 3 steps along the child list. The walk also stops at the
            // last child, so h is null only when no hatch was created.
            const int32_t steps = static_cast<int32_t>(std::floor(float(kSpecialPicks) * StageRandomUnit()));
            Task* h = task->child;
            for (int32_t i = 0; i < steps && h != nullptr && h->next != nullptr; ++i)
                h = h->next;
            // Must be set before RunChildTasks below, because a hatch picks its model from this
            // bit in its own set-up, on its first run.
            if (h != nullptr) h->work->userByte |= kHatchSpecial;
        }
        w->mode = kTaskRunning;
    }
    RunChildTasks(task);
}

void HatchExec(Task* task) {
    TaskWork* w = task->work;
    // The set-up goes straight on into the switch, so the first tick already counts towards the
    // wait.
    if (w->mode == kHatchSetUp) {
        const VorraspFittingsArt& art = GetVorraspFittingsArt();
        const OBJECT* model = (w->userByte & kHatchSpecial) != 0 ? art.hatchSpecial : art.hatch;
        w->user1.p = const_cast<OBJECT*>(model);
        MakeLand(task, model);
        task->display = DrawHatch;
        task->destructor = ReleaseWorkDynamicLand;
        MakeDoors(task);
        SetTimer(w, 0);
        w->mode = kHatchClosed;
    }
    switch (w->mode) {
    case kHatchClosed: {
        SetTimer(w, Timer(w) + 1);
        const TaskWork* p = PlayerTaskWorks[0];
        // The earliest opening is on count 61. While the player is 1000 or more away the count
        // simply goes on, and the gravity is not looked at.
        if (Timer(w) <= kHatchWait || p == nullptr || Dist(p->position, w->position) >= kHatchWake) break;
        const VECTOR& g = GravityVector;
        bool open = false;
        // The zero tests are exact, so a gravity leaning even slightly along the wall, such as
        // (0.01, 0, 1), leaves the hatch shut. The yaw is masked because the same angle may be
        // stored as a negative number: -0x4000 is 0xC000.
        if ((w->angle.y & 0xFFFF) == 0 && g.x == 0.0f && g.z > 0.0f) {
            w->subMode = kCargoFromBack;
            open = true;
        } else if ((w->angle.y & 0xFFFF) == kYawSide && g.z == 0.0f && g.x < 0.0f) {
            const int32_t pick = static_cast<int32_t>(std::floor(float(kWallKinds) * StageRandomUnit()));
            // The limit covers a unit value of 1.0, which would give 8. That is kCargoFromBack,
            // the kind kept for the hatches with yaw 0.
            w->subMode = static_cast<uint8_t>(pick < kWallKinds ? pick : kWallKinds - 1);
            open = true;
        }
        if (!open) {
            // Puts the count back to 60, so that the next tick reaches 61 and tests the gravity
            // again at once instead of after another full wait.
            SetTimer(w, kHatchWait);
            break;
        }
        w->mode = kHatchOpen;
        SetTimer(w, 0);
        if ((w->userByte & kHatchSpecial) == 0) {
            MakeCargo(task, w->subMode);
            // MakeCargo has just placed the piece at its start, so the bit begins set. A special
            // hatch gets neither cargo nor bit and is closed by its timer.
            w->userByte |= kHatchCargoNear;
        }
        break;
    }
    case kHatchOpen:
        SetTimer(w, Timer(w) + 1);
        // A special hatch closes after 61 ticks, any other as soon as no piece has reported itself
        // near since the last tick.
        if (((w->userByte & kHatchSpecial) != 0 && Timer(w) >= kHatchSpecialOpen) ||
            (w->userByte & (kHatchSpecial | kHatchCargoNear)) == 0) {
            w->mode = kHatchClosing;
            SetTimer(w, 0);
        }
        break;
    case kHatchClosing:
        SetTimer(w, Timer(w) + 1);
        if (Timer(w) >= kHatchShut) {
            w->mode = kHatchClosed;
            // Starts the count anywhere from 0 to 59, so the next opening is possible after 61
            // down to 2 ticks and the hatches do not stay in step.
            SetTimer(w, static_cast<int32_t>(std::floor(float(kHatchWait) * StageRandomUnit())));
        }
        break;
    default:
        break;
    }
    // The hatch's land takes part only while a player is within 520 of it.
    if (IsPlayerInSphere(&w->position, kHatchNear) != 0)
        w->flags |= kTaskWorkLandActive;
    else
        w->flags &= static_cast<uint16_t>(~kTaskWorkLandActive);
    DrawHatch(task);
    // Cleared here and set again by CargoExec within RunChildTasks, so the next tick's test sees a
    // fresh answer. Clearing it after the children ran would wipe their report and close the hatch
    // at once.
    if (w->mode == kHatchOpen) w->userByte = static_cast<uint8_t>(w->userByte & ~kHatchCargoNear);
    RunChildTasks(task);
}

void HatchDoorExec(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* hatch = task->parent != nullptr ? task->parent->work : nullptr;
    // The distance from the start height says how far the door is open: 0 to 25 for the upper one,
    // 0 to -25 for the lower. At 1 a tick a full closing takes 25 ticks, which fits into the 31
    // that the hatch stays in kHatchClosing.
    const float d = w->position.y - w->scale.y;
    const bool upper = w->id == kDoorUpper;
    if (hatch != nullptr && hatch->mode == kHatchOpen) {
        if (upper && d < kDoorTravel) w->position.y += kDoorStep;
        if (!upper && d > -kDoorTravel) w->position.y -= kDoorStep;
    } else if (hatch != nullptr && hatch->mode == kHatchClosing) {
        if (upper && d > 0.0f) w->position.y -= kDoorStep;
        if (!upper && d < 0.0f) w->position.y += kDoorStep;
    }
    if (w->collision != nullptr) RegisterCollision(w);
    DrawObjectModelY(task);
}

void CargoExec(Task* task) {
    if (CheckRangeOutDist(task, kCargoRangeSq) != 0) return;
    TaskWork* w = task->work;
    Task* hatchTask = task->parent;
    if (hatchTask == nullptr || task->work4 == nullptr) return;
    TaskWork* hatch = hatchTask->work;
    // The chamber is the cargo's grandparent. Its position is taken off before the floor test and
    // its height added back afterwards, since the floors are given relative to it.
    const VECTOR origin =
        hatchTask->parent != nullptr ? hatchTask->parent->work->position : VECTOR{0.0f, 0.0f, 0.0f};
    const uint8_t kind = w->id < kCargoKinds ? w->id : 0;
    const CargoKind& k = kCargo[kind];
    VECTOR& v = w->scale;
    const VECTOR& g = GravityVector;
    // The level speed is seven times the gravity. With (-1, 0, 0) a piece moves 7 a tick and is
    // 189 from its start after 27 moves, beyond kCargoKeep, so it no longer holds the hatch open.
    v = {g.x * kCargoSlide, g.y, g.z * kCargoSlide};
    const VECTOR before = w->position;
    const VECTOR local{w->position.x - origin.x, w->position.y - origin.y, w->position.z - origin.z};
    float y = 0.0f;
    if (CargoFloorTest(&local, &v, k.radius, &y) == 0) {
        w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
        // Where no floor is touched, as in the gap between the two areas, a piece still cannot
        // sink below its hatch's height plus its radius.
        w->position.y = std::fmax(w->position.y, hatch->position.y + k.radius);
    } else {
        w->position.x += v.x;
        w->position.z += v.z;
        w->position.y = y + origin.y;
        const VECTOR smokeVelocity = v;
        v.y *= k.bounce;
        if (StageRandomUnit() < kSmokeChance) {
            SpriteEffectParams smoke{};
            smoke.scale = 0.7f;
            smoke.growth = 0.07f;
            smoke.frameSpeed = 0.1f;
            smoke.drag = 0.06f;
            smoke.lift = 0.025f;
            // The smoke starts at the underside of the piece where it stood before this move.
            smoke.position = {before.x, before.y - k.radius, before.z};
            smoke.velocity = smokeVelocity;
            smoke.alpha = 0.32f;
            smoke.red = 0.8f;
            smoke.green = 0.8f;
            smoke.blue = 1.0f;
            CreateSmokeAdditiveEx(&smoke);
        }
    }
    const TaskWord* s = task->work4->words;
    const VECTOR start{s[kCargoStartX].f, s[kCargoStartY].f, s[kCargoStartZ].f};
    if (Dist(w->position, start) < kCargoKeep) hatch->userByte |= kHatchCargoNear;
    int32_t n = -1;
    const int32_t partner = HitKind(w, &n);
    if (partner == 0 && n >= 0 && n < 2) {
        // The fabs makes the vertical part point up whichever way the gravity points.
        SetPlayerVelocity(n, g.x, std::fabs(g.y), g.z);
    } else if (partner == 1) {
        v = {-v.x, std::fabs(v.y), -(v.z + kBounceBack)};
    }
    if (w->collision != nullptr) RegisterCollision(w);
    switch (kind) {
    case 0:
    case 3:
    case 5:
    case 6:
    case 7:
        // Adds an eighth of the gravity angle plus a random part. 182.04 is 65536 / 360, one
        // degree, so chance contributes up to a degree a tick and axis.
        w->angle.x =
            Spin16(w->angle.x, (GravityAngleX >> 3) + static_cast<int32_t>(kSpinRandom * StageRandomUnit()));
        w->angle.z =
            Spin16(w->angle.z, (GravityAngleZ >> 3) + static_cast<int32_t>(kSpinRandom * StageRandomUnit()));
        break;
    case 1:
    case 2:
        w->angle.z = Spin16(w->angle.z, GravityAngleZ >> 3);
        break;
    case 8:
        w->angle.y = Spin16(w->angle.y, -(GravityAngleX >> 3));
        break;
    default:
        break;
    }
    if (auto* action = static_cast<const ACTION*>(w->user0.p);
        action != nullptr && action->motion != nullptr) {
        float& frame = task->work4->words[kCargoFrame].f;
        frame += 1.0f;
        // The frame equal to frameCount is still shown; the one after it starts again at 0.
        if (frame > float(action->motion->frameCount)) frame = 0.0f;
    }
    DrawCargo(task);
    // Comes last because nothing may touch the task once it is destroyed. The piece has already
    // been drawn for this tick.
    if (Dist(w->position, hatch->position) > (kind == kCargoFromBack ? kCargoGoneBack : kCargoGone)) {
        CreateExplosion(w->position.x, w->position.y, w->position.z, kBlastSize);
        DestroyTask(task);
    }
}

void DrawHatch(Task* task) {
    const TaskWork* w = task->work;
    auto* model = static_cast<OBJECT*>(w->user1.p);
    // Leaves before the matrix is pushed, so that each push is matched by the pop at the end.
    if (DrawsSkipped() || model == nullptr) return;
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectTinted(model);
    hxPopMatrix1();
}

void DrawCargo(Task* task) {
    TaskWork* w = task->work;
    if (DrawsSkipped()) return;
    auto* action = static_cast<ACTION*>(w->user0.p);
    const auto* model = static_cast<const OBJECT*>(w->user1.p);
    SetTexList(GetVorraspArt().objectTexList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesZXY(&w->angle);
    // The action takes precedence; a piece with neither action nor model draws nothing.
    if (action != nullptr && task->work4 != nullptr) {
        DrawActionEx(action, task->work4->words[kCargoFrame].f, 0);
    } else if (model != nullptr) {
        DrawObjectClip(model, 1.0f);
    }
    hxPopMatrix1();
}
