/*
 * Runs two objects that speed the player up: a floor panel that fires on contact and a ring that
 * carries the player along its axis. Both use their first exec call for set-up and then work every
 * frame while in range. The panel reads its collision record and hands speed and angle to the
 * player code. The ring does no catching itself: it creates two child tasks, one for each player
 * slot, which test the distance, take hold of the player and move him with DashRingCarryStep until
 * the motion runs out. The catchers read the ring's position and angles through their parent, so
 * the ring must be fully aimed before they start.
 */
#include "objects/dash.h"

#include <cmath>

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/objectmodels.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/gameutil.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

namespace {

enum : uint8_t { kDashSetUp = 0, kDashActive = 1 };
enum : uint8_t { kCatcherWaiting = 0, kCatcherCarrying = 1 };

constexpr uint32_t kPanelKind = 4;
constexpr uint8_t kNoPlayer = 13;
constexpr float kDefaultSpeed = 14.0f;
constexpr float kDefaultDisable = 60.0f;
constexpr int32_t kSoundDashPanel = 738;
constexpr int32_t kVibrationLength = 4;
constexpr uint8_t kQ408DashMode = 45;
constexpr float kPanelViewRadius = 30.0f;

// Squared distances: 1500 units for the ring's range here, and 30 units for the catch below.
constexpr float kRingRangeSq = 2250000.0f;
constexpr float kRingUntargetedDistance = 400.0f;
constexpr float kRingMaxDistance = 1500.0f;
constexpr float kCatchRangeSq = 900.0f;
constexpr int32_t kSoundDashRing = 771;
constexpr int32_t kCarryPhaseStep = 512;
constexpr float kCarryMinStep = 3.0f;
constexpr float kRingViewRadius = 100.0f;
constexpr int32_t kActionSnap = 12;
constexpr int32_t kActionNeutral = 24;
constexpr int32_t kActionKipoRingEnd = 48;
constexpr int32_t kActionKipoRing = 49;

const CollisionShape kPanelShape = {0, ShapeCapsule,  0x70, 0xE0, 0, {0, 0, 0}, 10.0f, 4.44f, 0,
                                    0, {0x4000, 0, 0}};

// The dash panel keeps its last player in the second mode byte, its re-trigger timer in the first 32-bit
// word and its animation frame in user1.
void SetUpDashPanel(Task* task) {
    TaskWork* w = task->work;
    w->mode = kDashActive;
    w->subMode = kNoPlayer;
    w->value = 0;
    w->user1.f = 0.0f;
    CreateCollision(task, &kPanelShape, 1, kPanelKind);
    // The panel's scale is not a size: x is the launch speed and y the frames for which the player
    // is held to it. Zero or negative values take the defaults.
    if (w->scale.x <= 0.0f) w->scale.x = kDefaultSpeed;
    if (w->scale.y <= 0.0f) w->scale.y = kDefaultDisable;
    task->display = DrawDashPanel;
}

void FireDashPanel(TaskWork* w, int32_t n) {
    // Rounded up, so 12.3 becomes 13 frames. The same number serves as the player's timer and as
    // the panel's wait before it fires again for him.
    const auto timer = static_cast<int32_t>(std::ceil(w->scale.y));
    w->value = static_cast<uint32_t>(timer);
    const VECTOR speed{w->scale.x, 0.0f, 0.0f};
    SetPlayerSpeedAndAngle(n, &speed, &w->angle, timer);
    PlaySE(kSoundDashPanel, nullptr, 1, 0);
    StartVibration(n, kVibrationLength);
    w->subMode = static_cast<uint8_t>(n);
    TaskWork* p = PlayerTaskWorks[n];
    // Comes after the speed was set, so the character's own mode replaces the one left by that
    // call.
    if (p != nullptr && CharacterIdOf(p) == kCharacterQ408) p->mode = kQ408DashMode;
}

// The dash ring keeps its carry distance in user0 and its target in its parameters. A catcher keeps its
// slot in the second mode byte, the carried player's task in user1, the phase in the first 32-bit word
// and the last offset along the axis in scale x; the carry distance and its sign (towards the target or
// back along the axis) in scale y and z.
float& CarryDistance(TaskWork* c) {
    return c->scale.y;
}
float& CarrySign(TaskWork* c) {
    return c->scale.z;
}
float& LastOffset(TaskWork* c) {
    return c->scale.x;
}

bool HasTarget(const TaskWork* ring) {
    // The ring's scale holds a target point in the world. A target exactly at the origin therefore
    // counts as none.
    return ring->scale.x != 0.0f || ring->scale.y != 0.0f || ring->scale.z != 0.0f;
}

// The carried player's slot, or -1.
int32_t CarriedSlot(const TaskWork* c) {
    // Compares tasks instead of remembering a slot, so a player whose task has left the table is
    // reported as no longer carried.
    const auto* task = static_cast<const Task*>(c->user1.p);
    for (int32_t n = 0; n < 2; ++n)
        if (task != nullptr && PlayerTasks[n] == task) return n;
    return -1;
}

int32_t PlayersNearRing(const TaskWork* ring) {
    int32_t mask = 0;
    for (int32_t n = 0; n < 2; ++n) {
        TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr || p->collision == nullptr || p->collision->shapeCount < 1) continue;
        VECTOR c;
        GetShapeWorldCentre(p, &p->collision->shapes[0], &c);
        const float dx = c.x - ring->position.x, dy = c.y - ring->position.y, dz = c.z - ring->position.z;
        // Bit n stands for slot n: player 0 alone gives 1, player 1 alone 2 and both together 3.
        // The distance is measured from the centre of the player's first collision shape, so a
        // player without shapes cannot be caught.
        if (dx * dx + dy * dy + dz * dz < kCatchRangeSq) mask |= 1 << n;
    }
    return mask;
}

} // namespace

void ObjectDashPanel(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kDashSetUp) {
        SetUpDashPanel(task);
        return;
    }
    if (CheckRangeOut(task)) return;
    DrawDashPanel(task);
    // Counted down before the contact test: a panel fired with 60 can fire again for the same
    // player 60 frames later.
    if (static_cast<int32_t>(w->value) > 0) --w->value;
    CollisionInfo* info = w->collision;
    if (info != nullptr && (info->flags & CollisionHitNow) != 0 && info->lastPartner != nullptr &&
        info->lastPartner->kind == 0 && info->lastPartner->owner != nullptr &&
        info->lastPartner->owner->work != nullptr) {
        const TaskWork* p = info->lastPartner->owner->work;
        const int32_t n = PlayerNumberOf(p);
        // The player must stand on the ground. The timer holds back just the player who fired
        // last; the other one can fire at once, and the start value 13 matches neither slot.
        if (n >= 0 && n < 2 && (p->flags & kTaskWorkOnGround) != 0 && (w->value == 0 || n != w->subMode))
            FireDashPanel(w, n);
    }
    // Comes after the contact was read, to enter the panel for the next test.
    RegisterCollision(w);
}

void DrawDashPanel(Task* task) {
    TaskWork* w = task->work;
    if (!IsSphereVisible(&w->position, kPanelViewRadius)) return;
    ACTION* action = GetDashPanelAction();
    if (!DrawsSkipped()) {
        SetCommonTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
        if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
        if (w->angle.x) hxRotateX(nullptr, w->angle.x);
        hxRotateY(nullptr, w->angle.y + 0x8000);
        DrawAction(action, w->user1.f);
        hxPopMatrix1();
    }
    // The animation moves on even when drawing is skipped, but not while the panel is out of view
    // or the game is paused. With 30 frames it runs from 0 to 29 and starts over.
    if (!IsGamePaused()) {
        w->user1.f += 1.0f;
        if (action->motion != nullptr && w->user1.f >= static_cast<float>(action->motion->frameCount))
            w->user1.f = 0.0f;
    }
}

void ObjectDashRing(Task* task) {
    if (CheckRangeOutDist(task, kRingRangeSq)) return;
    TaskWork* w = task->work;
    if (w->mode == kDashSetUp) {
        InitDashRing(task);
        return;
    }
    RunChildTasks(task);
    DrawDashRing(task);
}

void InitDashRing(Task* task) {
    TaskWork* w = task->work;
    w->mode = kDashActive;
    task->display = DrawDashRing;
    // Must precede the catchers, because for a targeted ring it also turns the ring towards its
    // target.
    const float distance = GetDashRingDistance(task);
    w->user0.f = distance;
    // The ring works with both catchers or not at all: if either cannot be made, it is destroyed.
    if (CreateDashRingCatcher(task, 0, distance) == 0 || CreateDashRingCatcher(task, 1, distance) == 0)
        DestroyTask(task);
}

float GetDashRingDistance(Task* task) {
    TaskWork* w = task->work;
    if (!HasTarget(w)) return kRingUntargetedDistance;
    const VECTOR v{w->scale.x - w->position.x, w->scale.y - w->position.y, w->scale.z - w->position.z};
    GetVectorAnglesXY(&v, &w->angle.x, &w->angle.y);
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A target 600 units away gives 600, one 2000 away is cut to 1500. The player is then released
    // short of the target.
    return length < kRingMaxDistance ? length : kRingMaxDistance;
}

int32_t CreateDashRingCatcher(Task* ring, int32_t slot, float distance) {
    Task* c = CreateChildTask(kTaskFlagTaskWork, DashRingCatcher, ring);
    if (c == nullptr) return 0;
    TaskWork* w = c->work;
    w->mode = kCatcherWaiting;
    w->subMode = static_cast<uint8_t>(slot);
    CarryDistance(w) = distance;
    // The ring's axis as placed points away from its target: a targeted ring carries the player the
    // other way along it, towards the target.
    CarrySign(w) = HasTarget(ring->work) ? 1.0f : -1.0f;
    LastOffset(w) = 0.0f;
    w->value = 0;
    w->user1.p = nullptr;
    return 1;
}

void DashRingCatcher(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kCatcherWaiting) {
        const int32_t mask = PlayersNearRing(task->parent->work);
        if (mask == 0) return;
        // With both players near, each catcher takes its own slot; with one near, the mask names
        // that slot and the other catcher returns below. No player is held by two catchers.
        const int32_t slot = mask == 3 ? w->subMode : mask == 1 ? 0 : 1;
        if (slot != w->subMode) return;
        // The old speeds are cleared so that they do not add to the movement along the ring.
        if (MotionWork* m = PlayerMotionWorks[slot]) m->speed = VECTOR{0.0f, 0.0f, 0.0f};
        if (PlayerWork* p = PlayerWorks[slot]) p->localSpeed = VECTOR{0.0f, 0.0f, 0.0f};
        w->user1.p = PlayerTasks[slot];
        w->mode = kCatcherCarrying;
        PlaySE(kSoundDashRing, nullptr, 1, 0);
        if (GetCurrentCharacter() == kCharacterKipo) ForcePlayerAction(slot, kActionKipoRing);
        if (GetCurrentCharacter() == kCharacterBrudo) ForcePlayerAction(slot, kActionSnap);
        return;
    }
    // Zero means the player was moved and the carry goes on; 1 ends it.
    if (DashRingCarryStep(task) == 0) return;
    // Read before user1 is cleared below, since the slot is found through it.
    const int32_t slot = CarriedSlot(w);
    w->mode = kCatcherWaiting;
    if (slot >= 0) ForcePlayerAction(slot, kActionNeutral);
    // Phase and offset go back to zero so that the next carry starts at the ring's centre.
    LastOffset(w) = 0.0f;
    w->value = 0;
    if (slot >= 0 && GetCurrentCharacter() == kCharacterKipo) ForcePlayerAction(slot, kActionKipoRingEnd);
    w->user1.p = nullptr;
}

int32_t DashRingCarryStep(Task* task) {
    TaskWork* w = task->work;
    const TaskWork* ring = task->parent->work;
    // A quarter turn is 0x4000, so the sine rises for 32 steps, fast at first and then slower.
    // With a distance of 400 the first step covers about 19.6 units.
    w->value += kCarryPhaseStep;
    const float offset = hxSin(static_cast<int32_t>(w->value)) * CarryDistance(w);
    // Ends the carry once a step adds less than 3 units, before the sine can turn back. At 400
    // that is the 30th step, which would add about 2.4; the player stays where step 29 put him.
    if (offset - LastOffset(w) < kCarryMinStep || (w->value & 0xFFFF) > 0x4000) return 1;
    const int32_t slot = CarriedSlot(w);
    if (slot < 0) return 1;
    LastOffset(w) = offset;
    MATRIX m;
    hxUnitMatrix(&m);
    if (ring->angle.x) hxRotateX(&m, ring->angle.x);
    if (ring->angle.y) hxRotateY(&m, ring->angle.y);
    // The offset is measured from the ring's centre each time, not added to the player's position,
    // so errors do not build up and other movement is overridden.
    const VECTOR along{0.0f, 0.0f, CarrySign(w) * offset};
    VECTOR turned;
    hxTransformPoint(&m, &along, &turned);
    SetPlayerPosition(slot, ring->position.x + turned.x, ring->position.y + turned.y,
                      ring->position.z + turned.z);
    VECTOR before;
    if (MotionWork* mw = PlayerMotionWorks[slot]) {
        const TaskWork* p = PlayerTaskWorks[slot];
        // Turns the distance just covered into the player's speed, so that he leaves the ring with
        // the motion of the last step. It needs the position set above; without a history entry
        // the speed stays as it was.
        if (GetPlayerHistory(slot, 1, &before, nullptr))
            mw->speed = VECTOR{p->position.x - before.x, p->position.y - before.y, p->position.z - before.z};
    }
    return 0;
}

void DrawDashRing(Task* task) {
    const TaskWork* w = task->work;
    if (DrawsSkipped() || !IsSphereVisible(&w->position, kRingViewRadius)) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.x) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    if (w->angle.z) hxRotateZ(nullptr, w->angle.z);
    DrawObjectClip(GetSetObjectModel(SetObjectModel::kDashRing), 1.0f);
    hxPopMatrix1();
}
