/*
 * Runs the small animals, which float in a bubble at first and then walk, chase, step, hop or fly
 * by the behaviour in their table row. CreateAnimalTask attaches the AnimalWork, and the entry's
 * first run, through InitAnimal, installs either the stage or the garden exec. On a stage each
 * frame ages the animal, picks its mode, tests for a touch, updates the bubble and then moves it:
 * the goal comes first, the behaviour adds acceleration, AnimalLandStep corrects for walls and
 * floors, and the result is applied last. Garden animals use simpler physics and can be carried.
 */
#include "objects/smallanimals.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/landcollision.h"
#include "collision/landprobe.h"
#include "collision/shadow.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/random.h"
#include "itemicons.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "objects/animaleffects.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

enum class Behaviour : uint8_t { kWalker, kChaser, kStepper, kHopper, kFlyer };

struct AnimalInfo {
    uint16_t colourType;
    uint16_t circlingStep; // degrees
    int32_t headingOffset;
    float scale;
    // Motion frames added per tick: 0.8 takes 20 ticks for the 16-frame loop, 1.0 takes 16.
    float motionSpeed;
    Behaviour behaviour;
};

constexpr AnimalInfo kAnimalInfo[kSmallAnimalKinds] = {
    {5, 5, 0, 1.25f, 0.8f, Behaviour::kWalker},  {7, 1, 0, 1.08f, 0.8f, Behaviour::kChaser},
    {4, 2, 0, 0.83f, 1.0f, Behaviour::kWalker},  {1, 2, 0, 0.97f, 0.6f, Behaviour::kFlyer},
    {2, 3, 0, 0.94f, 1.0f, Behaviour::kFlyer},   {0, 3, 0, 0.87f, 0.8f, Behaviour::kFlyer},
    {4, 1, 0, 1.0f, 0.8f, Behaviour::kStepper},  {0, 2, 0, 1.0f, 1.0f, Behaviour::kHopper},
    {6, 1, 0, 1.53f, 1.0f, Behaviour::kHopper},  {2, 2, 0, 1.12f, 1.0f, Behaviour::kWalker},
    {4, 2, 0, 1.36f, 1.0f, Behaviour::kStepper}, {3, 2, 0, 1.27f, 1.0f, Behaviour::kWalker},
    {5, 2, 0, 1.13f, 1.0f, Behaviour::kWalker},  {3, 1, 0, 0.88f, 1.0f, Behaviour::kWalker},
    {3, 2, 0, 1.24f, 1.0f, Behaviour::kChaser},
};

// Animal flag word.
enum : uint16_t {
    // Makes AnimalLandStep run its ledge check even when the animal was not on the ground the
    // frame before.
    kAnimalMayStep = 0x4,
    kAnimalOnGround = 0x8,
    kAnimalFloorBelow = 0x10,
    kAnimalCircleReversed = 0x20,
    kAnimalInBubble = 0x40,
    kAnimalBubblePopped = 0x80,
    kAnimalFlee = 0x100,
    // Asks MoveAnimal to zero the horizontal speed and acceleration; it lasts for that one frame.
    kAnimalStop = 0x200,
    kAnimalWanderSet = 0x400,
    // Raised when the ledge check turns the animal back. UpdateAnimalGoal uses it up in the wander
    // and flee modes; while following it has no effect.
    kAnimalNewGoal = 0x800,
    kAnimalFixedGoal = 0x1000,
    kAnimalPermanentBubble = 0x4000,
    kAnimalFreeNow = 0x8000,
};

// These and the garden modes below share the same mode byte, and the installed exec decides which
// set applies. The three flee modes must stay consecutive, as a random 0 to 2 is added to
// kModeFlee.
enum : uint8_t { kModeFollow = 0, kModeWander = 1, kModeFlee = 2, kModeFleeLeft = 3, kModeFleeRight = 4 };
enum : uint8_t { GardenFall = 0, kGardenHop = 1, kGardenCarried = 2 };

constexpr int32_t kAnimalLevel = 4;
constexpr int32_t kLookFrames = 300;
constexpr int16_t kAgeCap = 16383;
constexpr int16_t kCryAge = 15;
constexpr int16_t kTouchAge = 30;
constexpr int16_t kPopAge = 180;
constexpr int16_t kWanderAge = 601;
constexpr int32_t kCrySound = 24;
constexpr int32_t kCollectSound = 28;
constexpr int32_t kFleeCharacter = kCharacterQ408;
constexpr int32_t kGardenFirst = 39;
constexpr int32_t kGardenLast = 41;
constexpr uint32_t kStageCollisionKind = 6;
constexpr uint32_t kGardenCollisionKind = 3;
constexpr float kMotionFrames = 16.0f; // the looping motion of every kind
constexpr float kStartRadius = 10.0f;
constexpr VECTOR kBubbleStart = {0.85f, 1.3f, 0.85f};
constexpr float kGravity = 0.28095f;
constexpr float kDrag = 0.33587f;
constexpr float kTurnSpeedSq = 0.0004f;
constexpr float kNearSq = 25.0f;
constexpr float kFleeStep = 8.0f;
constexpr float kWalkSpeed = 0.25f;
constexpr float kWeave = 8192.0f;
constexpr float kChaseGain = 0.01f;
constexpr float kFastFlyGain = 0.05f;
constexpr float kCircleBase = 18.0f;
constexpr float kFlyCircleBase = 22.0f;
constexpr float kCircleSwing = 5.0f;
constexpr float kFlyRise = 0.08f;
constexpr float kFlyBob = 4.0f;
constexpr float kFlyHeight = 8.0f;
constexpr float kStepSpeedSq = 0.81f;
constexpr float kStepSpeed = 0.9f;
constexpr float kBodyLift = 2.0f;
constexpr float kLandRadius = 10.0f;
constexpr float kProbeBox = 2.0f;
constexpr float kBubbleProbe = 8.0f;
constexpr float kWallNormalY = 0.906308f;  // cos 25 degrees
constexpr float kSteepNormalY = 0.642788f; // cos 50 degrees
constexpr float kBounceX = -0.1f;
constexpr float kBounceZ = -0.5f;
constexpr float kLedgeDrop = 15.0f;
constexpr float kWobblePull = 0.05f;
constexpr float kWobbleDrag = 0.167935f;
constexpr float kBubbleMin = 0.5f;
constexpr float kBubbleMax = 1.5f;
constexpr float kDegree = 65536.0f / 360.0f;
constexpr float kGardenFall = 0.05f;
constexpr float kGardenBounce = -0.6f;
constexpr float kGardenSlide = 0.7f;
constexpr float kShadowSize = 0.35f;
constexpr int32_t kHopFrames = 200;
constexpr int32_t kCarryTurn = 2048;
constexpr int32_t kCarrySnap = 30;
constexpr int32_t kCarryFacing = 0x4000;
constexpr uint16_t kGardenHeld = 0x1000;

// Squash values.
enum : int32_t { kSquashWall = 1, kSquashFloor = 2, kSquashSide = 4 };

struct AnimalWork {
    uint8_t kind = 0;
    // Random bits drawn once, which set animals of one kind apart: the low bits vary the circling
    // speed, bit 4 the direction on the ground and bit 8 the direction in flight.
    uint8_t phase = 0;
    // Wall contacts and ledge stops since the last change of circling direction; each one makes
    // the next change likelier.
    uint8_t wallHits = 0;
    uint16_t flags = 0;
    float frame = 0;
    VECTOR velocity = {};
    VECTOR accel = {};
    VECTOR bubble = {};
    VECTOR bubbleVelocity = {};
    // Must not be wrapped to one turn: its quarter drives the circle's radius, which swings once
    // in four laps.
    int32_t circleAngle = 0;
    float radius = 0;
    int32_t slope[2] = {};
    VECTOR goal = {};
    VECTOR previous = {};
    const AnimalInfo* info = nullptr;
    int32_t counter = 0; // the garden's mode counter
};

// The AnimalWork hangs on user0, the ground height on user1, the age is userWord.
AnimalWork* AnimalOf(TaskWork* w) {
    return static_cast<AnimalWork*>(w->user0.p);
}

// From 0 up to but not including 1 as long as host::rand stays within 0 to 32767; the scaled picks
// below count on never getting 1.
float R() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

int32_t ToAngle(float y, float x) {
    return hxRadiansToAngle(std::atan2(y, x));
}

const CollisionShape kStageShapes[] = {
    {0, ShapeSphere, 0, 0, 0, {0, 1.5f, 0}, 4.0f, 0, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0, 0, 0, {0, 2.8f, 0}, 1.9f, 2.8f, 0, 0, {0, 0, 0}},
};
const CollisionShape kGardenShapes[] = {
    {0, ShapeCylinder, 0, 0, 0, {0, 1.5f, 0}, 4.0f, 3.0f, 0, 0, {0, 0, 0}},
    {0, ShapeCylinder, 0, 0, 0, {0, 2.8f, 0}, 1.9f, 2.8f, 0, 0, {0, 0, 0}},
};

bool InGarden() {
    const int32_t level = GetGameState().level;
    return level >= kGardenFirst && level <= kGardenLast;
}

// A bubble makes an animal of any behaviour float, so gravity and the ledge check start only when
// it is gone.
bool Flies(const AnimalWork* a) {
    return a->info->behaviour == Behaviour::kFlyer || (a->flags & kAnimalInBubble) != 0;
}

// Each case takes from some axes what it gives to the others (-0.3 against twice 0.15), so the sum
// of the three sizes stays the same. The start size also sums to 3, which lets the bubble settle
// at 1 on each axis unless the limits cut in.
void SquashAnimalBubble(AnimalWork* a, int32_t value) {
    VECTOR& s = a->bubble;
    const bool wall = (value & kSquashWall) != 0, side = (value & kSquashSide) != 0;
    if (wall && side) {
        s.x -= 0.15f, s.y += 0.3f, s.z -= 0.15f;
    } else if (wall) {
        s.x -= 0.3f, s.y += 0.15f, s.z += 0.15f;
    } else if (side) {
        s.x += 0.15f, s.y += 0.15f, s.z -= 0.3f;
    }
    if ((value & kSquashFloor) != 0) s.x += 0.15f, s.y -= 0.3f, s.z += 0.15f;
}

// A damped spring that pulls each axis towards the mean of the other two. From the start size, y
// is 1.3 against a mean of 0.85: the speed becomes -0.0225, about -0.0187 after drag, and y goes
// to 1.281. The clamp also catches any excess left by a squash.
void WobbleAnimalBubble(AnimalWork* a) {
    VECTOR& s = a->bubble;
    VECTOR& v = a->bubbleVelocity;
    v.x += ((s.y + s.z) * 0.5f - s.x) * kWobblePull;
    v.y += ((s.x + s.z) * 0.5f - s.y) * kWobblePull;
    v.z += ((s.x + s.y) * 0.5f - s.z) * kWobblePull;
    v.x -= v.x * kWobbleDrag;
    v.y -= v.y * kWobbleDrag;
    v.z -= v.z * kWobbleDrag;
    s.x = std::clamp(s.x + v.x, kBubbleMin, kBubbleMax);
    s.y = std::clamp(s.y + v.y, kBubbleMin, kBubbleMax);
    s.z = std::clamp(s.z + v.z, kBubbleMin, kBubbleMax);
}

void SelectAnimalMode(TaskWork* w, AnimalWork* a) {
    // Follow is the only mode left here, so wandering and fleeing animals never return to it. A
    // fleeing kind waits until its bubble is gone, and never wanders even when it is old enough.
    if (w->mode != kModeFollow) return;
    if ((a->flags & kAnimalFlee) != 0) {
        if ((a->flags & kAnimalInBubble) == 0) w->mode = kModeFlee;
    } else if (w->userWord >= kWanderAge) {
        w->mode = kModeWander;
    }
}

void CheckAnimalTouched(TaskWork* w, AnimalWork* a) {
    // A new animal cannot be collected during its first 30 frames.
    if (w->userWord <= kTouchAge || w->collision == nullptr) return;
    if ((w->collision->flags & CollisionHitNow) == 0) return;
    TaskWork* player = GetHitPlayerWork(w);
    if (player == nullptr) {
        // Contact with something other than a player only dents the bubble.
        SquashAnimalBubble(a, (w->collision->flags & CollisionSide) != 0 ? kSquashWall
                                                                         : kSquashFloor | kSquashSide);
        return;
    }
    PlaySE(kCollectSound, nullptr, 1, 0);
    const int32_t colour = a->info->colourType;
    if ((a->flags & kAnimalInBubble) != 0) CreateAnimalReleaseGlow(&w->position, colour);
    CreateAnimalSparks(&w->position, colour, (a->flags & kAnimalOnGround) != 0 ? 1 : 0);
    if (a->kind < kSmallAnimalKinds) ItemIconRowPush(a->kind);
    // The animal is freed at the start of its next exec, not here, because the rest of this frame
    // still uses the work and its AnimalWork.
    a->flags |= kAnimalFreeNow;
}

void UpdateAnimalBubble(TaskWork* w, AnimalWork* a) {
    if ((a->flags & kAnimalPermanentBubble) == 0) {
        // The age grows by 1 a frame, so this equality holds exactly once. The popped flag then
        // stays up for one frame, long enough for AnimalWalk to see it later in the same exec.
        if (w->userWord == kPopAge) {
            a->flags = static_cast<uint16_t>((a->flags & ~kAnimalInBubble) | kAnimalBubblePopped);
            CreateAnimalReleaseGlow(&w->position, a->info->colourType);
        } else if (w->userWord == kPopAge + 1) {
            a->flags &= static_cast<uint16_t>(~kAnimalBubblePopped);
        }
    }
    if ((a->flags & kAnimalInBubble) != 0) WobbleAnimalBubble(a);
}

void UpdateAnimalGoal(TaskWork* w, AnimalWork* a) {
    // An animal with a fixed goal keeps circling the point where it was created while its bubble
    // lasts.
    if ((a->flags & (kAnimalFixedGoal | kAnimalInBubble)) == (kAnimalFixedGoal | kAnimalInBubble)) return;
    const TaskWork* p1 = PlayerTaskWorks[0];
    if (p1 == nullptr) return;
    const VECTOR p = p1->position;
    if (w->mode == kModeFollow) {
        a->goal = p;
    } else if (w->mode == kModeWander) {
        if ((a->flags & kAnimalWanderSet) == 0) {
            a->flags |= kAnimalWanderSet;
            // Set once on entering the mode: walkers circle the spot they stand on, the others the
            // place where player 1 was at that moment. The radius below lasts only for walkers,
            // since the other movements work it out anew each frame.
            a->goal = a->info->behaviour == Behaviour::kWalker ? w->position : p;
            a->radius = kStartRadius;
        }
        if ((a->flags & kAnimalNewGoal) != 0) {
            a->flags &= static_cast<uint16_t>(~kAnimalNewGoal);
            // Shifts the goal against the current motion: by -4 to -1 when moving towards +x,
            // otherwise by +1 to +4. The z axis works the same way.
            a->goal.x += R() * 3.0f + (a->velocity.x > 0.0f ? -4.0f : 1.0f);
            a->goal.z += R() * 3.0f + (a->velocity.z > 0.0f ? -4.0f : 1.0f);
        }
    } else {
        if ((a->flags & kAnimalNewGoal) != 0) {
            a->flags &= static_cast<uint16_t>(~kAnimalNewGoal);
            w->mode = static_cast<uint8_t>(kModeFlee + static_cast<int32_t>(R() * 3.0f));
        }
        static constexpr int32_t kTurns[] = {0, 0x4000, 0xC000};
        // Straight away from the player, or turned a quarter either way, by mode.
        const int32_t u = kTurns[std::min<int32_t>(w->mode - kModeFlee, 2)];
        float dx = w->position.x - p.x, dy = w->position.y - p.y, dz = w->position.z - p.z;
        const float lenSq = dx * dx + dy * dy + dz * dz;
        VECTOR d;
        // Beyond 5 units the goal lies 8 units away along the line from the player. For an animal
        // 10 units off in +x, the offset is (8, 0, 0) in kModeFlee and (0, 0, -8) in
        // kModeFleeLeft. Closer in, the turn alone gives the direction, which avoids dividing by a
        // distance of 0.
        if (lenSq > kNearSq) {
            const float k = kFleeStep / std::sqrt(lenSq);
            dx *= k, dy *= k, dz *= k;
            d = {dx * hxCos(u) + dz * hxSin(u), dy, -dx * hxSin(u) + dz * hxCos(u)};
        } else {
            d = {kFleeStep * hxCos(u), 0.0f, -kFleeStep * hxSin(u)};
        }
        a->goal = {w->position.x + d.x, w->position.y + d.y, w->position.z + d.z};
    }
}

void Gravity(AnimalWork* a) {
    a->accel.y -= kGravity;
}

// Advances the circle and returns its next point, so it must be called once a frame only. With
// phase 6 and a circling step of 1 the move is 2 + 1 = 3 degrees (546 units), negated because bit
// 4 is set. The radius swings between 13 and 23 for a base of 18.
VECTOR CirclePoint(AnimalWork* a, float base) {
    int32_t step = static_cast<int32_t>(((a->phase & 3) + a->info->circlingStep) * kDegree);
    if ((a->phase & 4) != 0) step = -step;
    a->circleAngle += (a->flags & kAnimalCircleReversed) != 0 ? -step : step;
    a->radius = hxCos(a->circleAngle / 4) * kCircleSwing + base;
    return {a->goal.x + hxCos(a->circleAngle) * a->radius, a->goal.y,
            a->goal.z + hxSin(a->circleAngle) * a->radius};
}

void AnimalWalk(TaskWork* w, AnimalWork* a) {
    Gravity(a);
    // With radius 0 a freshly released walker heads for the goal itself until wandering gives it a
    // circle again.
    if ((a->flags & kAnimalBubblePopped) != 0) a->radius = 0.0f;
    const float ax = a->goal.x + hxCos(a->circleAngle) * a->radius;
    const float az = a->goal.z + hxSin(a->circleAngle) * a->radius;
    a->circleAngle += static_cast<int32_t>(((a->phase & 5) + a->info->circlingStep) * kDegree);
    const float dx = ax - w->position.x, dz = az - w->position.z;
    // Within 5 units of the aim the walker gets no new speed, and drag brings it to a halt.
    // Farther off, the speed is set outright, with a heading that weaves up to 45 degrees to
    // either side.
    if (dx * dx + dz * dz > kNearSq) {
        const int32_t dir = ToAngle(dz, dx) + static_cast<int32_t>(hxSin(a->circleAngle) * kWeave);
        a->velocity.x = hxCos(dir) * kWalkSpeed;
        a->velocity.z = hxSin(dir) * kWalkSpeed;
    }
}

void Chase(TaskWork* w, AnimalWork* a) {
    const VECTOR aim = CirclePoint(a, kCircleBase);
    a->accel.x += (aim.x - w->position.x) * kChaseGain;
    a->accel.z += (aim.z - w->position.z) * kChaseGain;
}

void AnimalChase(TaskWork* w, AnimalWork* a) {
    Gravity(a);
    Chase(w, a);
}

// Tests the horizontal speed alone but scales all three parts by the full length, so a fast animal
// ends at 0.9 overall and a slow one is left untouched.
void LimitStep(AnimalWork* a) {
    VECTOR& v = a->velocity;
    if (v.x * v.x + v.z * v.z < kStepSpeedSq) return;
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (len <= 0.0f) return;
    v.x *= kStepSpeed / len, v.y *= kStepSpeed / len, v.z *= kStepSpeed / len;
}

void AnimalStep(TaskWork* w, AnimalWork* a) {
    AnimalChase(w, a);
    if ((a->flags & kAnimalOnGround) == 0) return;
    // The animal stands still during this part of the motion loop; the acceleration just added by
    // AnimalChase is thrown away through the stop flag.
    if (a->frame > 13.0f && a->frame <= 15.0f) {
        a->flags |= kAnimalStop;
        return;
    }
    if (a->velocity.x * a->velocity.x + a->velocity.z * a->velocity.z >= kStepSpeedSq) {
        LimitStep(a);
        a->flags |= kAnimalMayStep;
    }
}

void AnimalHop(TaskWork* w, AnimalWork* a) {
    Gravity(a);
    // Taken before the ground test, so the circle keeps advancing while the animal is in the air.
    const VECTOR aim = CirclePoint(a, kCircleBase);
    const bool large = a->kind == 8;
    const float up = large ? 3.6f : 2.25f, forward = large ? 3.6f : 2.8f;
    const float from = large ? 3.0f : 2.0f, to = 4.0f;
    if ((a->flags & kAnimalOnGround) == 0) return;
    // On the ground the hopper stands still except in the short take-off window of its motion,
    // where the flag is taken back.
    a->flags |= kAnimalStop;
    if (a->frame > from && a->frame <= to) {
        a->flags = static_cast<uint16_t>((a->flags & ~kAnimalStop) | kAnimalMayStep);
        // The small lift and zero fall speed make this frame's landing test fail; otherwise the
        // animal would be snapped back to the floor and marked as grounded.
        w->position.y += 0.01f;
        a->velocity.y = 0.0f;
        const int32_t h = ToAngle(aim.z - w->position.z, aim.x - w->position.x);
        a->accel.x += hxCos(h) * forward;
        a->accel.y += up;
        a->accel.z += hxSin(h) * forward;
    }
    LimitStep(a);
}

// Pulls the animal towards a point on a circle of radius 17 to 27 that hangs 8 above the goal and
// bobs 4 up and down, twice a lap. There is no gravity here. Inside the bubble every kind circles
// at the same base step and gain.
void AnimalFly(TaskWork* w, AnimalWork* a) {
    const bool bubble = (a->flags & kAnimalInBubble) != 0;
    int32_t step = static_cast<int32_t>(((a->phase & 3) + (bubble ? 1 : a->info->circlingStep)) * kDegree);
    if ((a->phase & 8) != 0) step = -step;
    a->circleAngle += (a->flags & kAnimalCircleReversed) != 0 ? -step : step;
    a->radius = hxCos(a->circleAngle / 4) * kCircleSwing + kFlyCircleBase;
    if (!bubble && (a->flags & kAnimalFlee) != 0) a->goal.y += kFlyRise;
    const float k = (a->kind == 4 && !bubble) ? kFastFlyGain : kChaseGain;
    const VECTOR aim = {a->goal.x + hxCos(a->circleAngle) * a->radius,
                        a->goal.y + hxSin(2 * a->circleAngle) * kFlyBob + kFlyHeight,
                        a->goal.z + hxSin(a->circleAngle) * a->radius};
    a->accel.x += (aim.x - w->position.x) * k;
    a->accel.y += (aim.y - w->position.y) * k;
    a->accel.z += (aim.z - w->position.z) * k;
}

// Corrects the animal before it is moved. Of the six probe sides, 0 and 1 lie along x, 2 below, 3
// above, and 4 and 5 along z; odd sides are the positive direction. Wall contacts push back, the
// highest floor found carries the animal, and a grounded one is kept from stepping off ledges.
void AnimalLandStep(TaskWork* w, AnimalWork* a) {
    const bool wasGrounded = (a->flags & kAnimalOnGround) != 0;
    a->flags &= static_cast<uint16_t>(~(kAnimalOnGround | kAnimalFloorBelow));
    const bool bubble = (a->flags & kAnimalInBubble) != 0;
    // A bubble looks ahead by eight frames of its own speed, so one at rest meets walls only at
    // distance 0; other animals use a fixed 2 units.
    const float boxX = bubble ? std::fabs(a->velocity.x) * kBubbleProbe : kProbeBox;
    const float boxZ = bubble ? std::fabs(a->velocity.z) * kBubbleProbe : kProbeBox;
    MakeLandCollisionList(w->position.x, w->position.y, w->position.z, kLandRadius);
    bool haveFloor = false, wallContact = false;
    float floor = 0.0f;
    VECTOR floorNormal = {0, 1, 0};
    int32_t floorSlope[2] = {};
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& e = LandCollisionList.entries[i];
        if ((e.flags & 2) != 0 || e.object == nullptr) continue;
        LandSixQuery q{};
        q.point = w->position;
        if (ProbeLandObject6Dir(&q, e.object) == 0) continue;
        for (int32_t s = 0; s < 6; ++s) {
            const LandProbeHit& h = q.side[s];
            if (h.hit == 0) continue;
            const bool xAxis = s < 2, zAxis = s >= 4;
            // Surfaces tilted more than 25 degrees count as walls; flatter ones hit from the side
            // are ignored and left to the floor probes.
            if ((xAxis || zAxis) && h.normal.y < kWallNormalY) {
                const float centre = xAxis ? w->position.x : w->position.z;
                if (std::fabs(h.coordinate - centre) > (xAxis ? boxX : boxZ)) continue;
                float& v = xAxis ? a->velocity.x : a->velocity.z;
                const bool positive = (s & 1) != 0;
                // Reversed only when moving into the wall; an animal already leaving would
                // otherwise be turned back into it. The normal added below pushes it off in either
                // case.
                if (positive ? v > 0.0f : v < 0.0f) v *= xAxis ? kBounceX : kBounceZ;
                a->accel.x += h.normal.x, a->accel.y += h.normal.y, a->accel.z += h.normal.z;
                ++a->wallHits;
                wallContact = true;
                continue;
            }
            const bool below = s == 2;
            // An upward surface less than 2 above the centre means the animal has sunk into the
            // ground: at y 10 with ground at 11 it is lifted to 13.
            const bool closeAbove = s == 3 && h.normal.y > 0.0f && h.coordinate - w->position.y < kBodyLift;
            if ((below && h.normal.y > 0.0f) || closeAbove) {
                if (!haveFloor || h.coordinate > floor) {
                    haveFloor = true;
                    floor = h.coordinate;
                    floorNormal = h.normal;
                    floorSlope[0] = h.angleX, floorSlope[1] = h.angleZ;
                }
            }
        }
    }
    if (haveFloor) {
        // The position is kept 2 above the floor. The fall speed is included so that a standing
        // animal stays grounded: gravity leaves it about -0.187 a frame, which puts its next foot
        // height just under the floor.
        if (floor > w->position.y - kBodyLift + a->velocity.y) {
            a->velocity.y = 0.0f;
            w->position.y = floor + kBodyLift;
            a->flags |= kAnimalOnGround;
        }
        w->user1.f = floor;
        a->slope[0] = floorSlope[0], a->slope[1] = floorSlope[1];
        a->flags |= kAnimalFloorBelow;
    }
    if (bubble && (wallContact || haveFloor))
        SquashAnimalBubble(a, (wallContact ? kSquashWall : 0) | (haveFloor ? kSquashFloor : 0));
    // One hit gives a 20 percent chance a frame to reverse the circle, three give 60, five or more
    // make it certain; with no hits it never happens.
    if (R() * 5.0f < static_cast<float>(a->wallHits)) {
        a->wallHits = 0;
        a->flags ^= kAnimalCircleReversed;
    }
    if (Flies(a) || (!wasGrounded && (a->flags & kAnimalMayStep) == 0)) return;
    // Turns back where there is no floor, where it is steeper than 50 degrees, or where it drops
    // too far. previous.y is the body's height, so from ground at 0 (body at 2) a floor below -13
    // counts as a drop. Only x and z are restored, and the height is left to gravity.
    if (!haveFloor || floor < a->previous.y - kLedgeDrop || floorNormal.y <= kSteepNormalY) {
        ++a->wallHits;
        w->position.x = a->previous.x;
        w->position.z = a->previous.z;
        a->flags |= kAnimalStop | kAnimalNewGoal;
    }
}

void MoveAnimal(TaskWork* w, AnimalWork* a) {
    UpdateAnimalGoal(w, a);
    VECTOR& v = a->velocity;
    // Below a speed of 0.02 the direction means little, so the animal keeps its heading.
    if (v.x * v.x + v.z * v.z > kTurnSpeedSq) {
        const int32_t t = ToAngle(v.x, v.z);
        // Closes a quarter of the gap each frame. The 16-bit cast picks the shorter way: from
        // 0xF000 to 0x1000 the gap is +0x2000, a first turn of 0x800.
        w->angle.y += static_cast<int16_t>(t - w->angle.y) >> 2;
    }
    if (Flies(a)) {
        AnimalFly(w, a);
    } else {
        switch (a->info->behaviour) {
        case Behaviour::kWalker:
            AnimalWalk(w, a);
            break;
        case Behaviour::kChaser:
            AnimalChase(w, a);
            break;
        case Behaviour::kStepper:
            AnimalStep(w, a);
            break;
        case Behaviour::kHopper:
            AnimalHop(w, a);
            break;
        case Behaviour::kFlyer:
            AnimalFly(w, a);
            break;
        }
    }
    AnimalLandStep(w, a);
    // Handled after AnimalLandStep because both the behaviours and the ledge check raise the flag.
    if ((a->flags & kAnimalStop) != 0) {
        a->accel.x = a->accel.z = 0.0f;
        v.x = v.z = 0.0f;
        a->flags &= static_cast<uint16_t>(~kAnimalStop);
    }
    a->previous = w->position;
    // The position moves by the old speed; the acceleration gathered this frame counts from the
    // next one. Drag takes about a third of the speed, which limits a free fall to roughly 0.556 a
    // frame.
    w->position.x += v.x, w->position.y += v.y, w->position.z += v.z;
    v.x += a->accel.x, v.y += a->accel.y, v.z += a->accel.z;
    v.x -= v.x * kDrag, v.y -= v.y * kDrag, v.z -= v.z * kDrag;
    a->accel = {0, 0, 0};
}

void AgeAndMotion(TaskWork* w, AnimalWork* a) {
    if (w->userWord < kAgeCap) ++w->userWord;
    a->frame += a->info->motionSpeed;
    // Subtracting keeps the fraction, so 16.6 goes on at 0.6 and the loop does not lose time.
    if (a->frame >= kMotionFrames) a->frame -= kMotionFrames;
}

void AnimalDestructor(Task* task) {
    if (task->work == nullptr) return;
    GameFree(task->work->user0.p);
    task->work->user0.p = nullptr;
}

void AnimalStageExec(Task* task) {
    if (CheckRangeOut(task) != 0) return;
    TaskWork* w = task->work;
    AnimalWork* a = AnimalOf(w);
    if ((a->flags & kAnimalFreeNow) != 0) {
        FreeTask(task);
        return;
    }
    AgeAndMotion(w, a);
    if (w->userWord == kCryAge) PlaySE3D(kCrySound, w, 1, 0, w->position.x, w->position.y, w->position.z);
    SelectAnimalMode(w, a);
    CheckAnimalTouched(w, a);
    UpdateAnimalBubble(w, a);
    // On frames whose drawing is skipped the animal still ages and can be touched, but it does not
    // move.
    if (!DrawsSkipped()) MoveAnimal(w, a);
    if ((a->flags & kAnimalFreeNow) == 0) RegisterCollision(w);
}

void GardenPhysics(TaskWork* w, MotionWork* m) {
    m->speed.y -= kGardenFall;
    w->position.x += m->speed.x, w->position.y += m->speed.y, w->position.z += m->speed.z;
    w->angle.x = w->angle.z = 0;
    const float ground = DrawShadow(w, kShadowSize);
    // Taken off after the shadow query, in addition to the fall speed. An upward speed below 1
    // therefore does not lift the animal off the ground, and small bounces die out unseen.
    w->position.y -= 1.0f;
    if (ground > w->position.y - kBodyLift) {
        w->position.y = ground + kBodyLift;
        if (m->speed.y < 0.0f) m->speed.y *= kGardenBounce;
        m->speed.x *= kGardenSlide;
        m->speed.z *= kGardenSlide;
    }
}

void AnimalGardenExec(Task* task) {
    TaskWork* w = task->work;
    AnimalWork* a = AnimalOf(w);
    AgeAndMotion(w, a);
    switch (w->mode) {
    case GardenFall:
        GardenPhysics(w, task->motionWork);
        // The held bit is set from outside. A carried animal is no longer registered for
        // collision, and its exec only turns it.
        if ((w->flags & kGardenHeld) != 0) {
            w->mode = kGardenCarried;
            a->counter = 0;
        } else {
            RegisterCollision(w);
        }
        break;
    case kGardenHop:
        GardenPhysics(w, task->motionWork);
        // The held bit is not read while hopping, so an animal that was put down cannot enter the
        // carried mode again until more than 200 frames have passed.
        if (++a->counter > kHopFrames) w->mode = GardenFall;
        RegisterCollision(w);
        break;
    default: {
        const TaskWork* p1 = PlayerTaskWorks[0];
        if (p1 == nullptr) break;
        ++a->counter;
        const int32_t want = kCarryFacing - p1->angle.y;
        const int32_t diff = static_cast<int16_t>(want - w->angle.y);
        // Turns by at most 11.25 degrees a frame, so half a turn takes 16 frames; after 30 frames
        // it follows the player's facing exactly.
        w->angle.y = a->counter > kCarrySnap ? want : w->angle.y + std::clamp(diff, -kCarryTurn, kCarryTurn);
        if ((w->flags & kGardenHeld) == 0) {
            w->mode = kGardenHop;
            a->counter = 0;
        }
        break;
    }
    }
}

// First exec of every kind; it runs once, because success replaces the exec and each failure frees
// the task. The flags may already hold bits set by the creator, so it only adds to them.
void InitAnimal(Task* task, int32_t kind) {
    TaskWork* w = task->work;
    AnimalWork* a = AnimalOf(w);
    if (PlayerTaskWorks[0] == nullptr || a == nullptr) {
        FreeTask(task);
        return;
    }
    const bool garden = InGarden();
    if (garden && kind >= kSmallAnimalKinds) {
        FreeTask(task);
        return;
    }
    a->kind = static_cast<uint8_t>(kind);
    // The clamp protects only the table lookup; a->kind keeps the kind as given, which is why
    // CheckAnimalTouched tests it again before pushing an icon.
    a->info = &kAnimalInfo[std::clamp(kind, 0, kSmallAnimalKinds - 1)];
    a->frame = R() * kMotionFrames;
    a->phase = static_cast<uint8_t>(R() * 255.0f);
    a->radius = kStartRadius;
    a->circleAngle = static_cast<int32_t>(R() * 65536.0f);
    a->previous = w->position;
    a->bubble = kBubbleStart;
    a->flags |= kAnimalInBubble;
    if ((a->flags & kAnimalFixedGoal) != 0) a->goal = w->position;
    if (GetPlayerCharacter(0) == kFleeCharacter) a->flags |= kAnimalFlee;
    a->velocity = a->accel = {0, 0, 0};
    const CollisionShape* shapes = garden ? kGardenShapes : kStageShapes;
    if (CreateCollision(task, shapes, 2, garden ? kGardenCollisionKind : kStageCollisionKind) == 0) {
        FreeTask(task);
        return;
    }
    if (garden) {
        a->flags &= static_cast<uint16_t>(~kAnimalInBubble);
        task->exec = AnimalGardenExec;
        w->mode = GardenFall;
    } else {
        task->exec = AnimalStageExec;
        w->mode = kModeFollow;
    }
    w->collision->flags &= static_cast<uint16_t>(~CollisionNearTarget);
}

// A task function receives nothing but the task, so the kind is built into a separate function for
// each entry.
template <int32_t Kind> void AnimalEntry(Task* task) {
    InitAnimal(task, Kind);
}

} // namespace

// The index is the kind, so the order must match kAnimalInfo.
const TaskFunc SmallAnimalEntries[kSmallAnimalKinds] = {
    AnimalEntry<0>,  AnimalEntry<1>,  AnimalEntry<2>,  AnimalEntry<3>,  AnimalEntry<4>,
    AnimalEntry<5>,  AnimalEntry<6>,  AnimalEntry<7>,  AnimalEntry<8>,  AnimalEntry<9>,
    AnimalEntry<10>, AnimalEntry<11>, AnimalEntry<12>, AnimalEntry<13>, AnimalEntry<14>,
};

// Returns the work, not the task, or null when the entry is null or the task or its record cannot
// be allocated. The caller may still adjust the AnimalWork before the entry first runs.
TaskWork* CreateAnimalTask(float x, float y, float z, TaskFunc entry) {
    if (entry == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kAnimalLevel, entry);
    if (task == nullptr) return nullptr;
    auto* a = static_cast<AnimalWork*>(GameMalloc(sizeof(AnimalWork)));
    if (a == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    *a = AnimalWork{};
    TaskWork* w = task->work;
    w->user0.p = a;
    // Installed only once the record hangs on user0, which it frees and clears.
    task->destructor = AnimalDestructor;
    w->position = {x, y, z};
    w->angle.y = static_cast<int32_t>(R() * 65536.0f);
    SetPlayerLookAtObjectTimed(0, task, kLookFrames);
    return w;
}

TaskWork* SpawnAnimalWithFlags(float x, float y, float z, TaskFunc entry) {
    TaskWork* w = CreateAnimalTask(x, y, z, entry);
    // Set before InitAnimal runs, which reads the fixed-goal bit to take the start position as the
    // goal. Together the bits keep the bubble from popping and the animal circling where it was
    // placed.
    if (w != nullptr) AnimalOf(w)->flags |= kAnimalFixedGoal | kAnimalPermanentBubble;
    return w;
}
