/*
 * Runs one spring pad that players jump on and a set of scenery pieces: a hopping ball, a wind
 * vane, spinning parts, motion-driven plants, seeds and a bird. Where an object has a set-up mode,
 * that frame only prepares the task and returns; later frames test the range, update the state and
 * draw. State lives in reused task fields, so scale, user0, user1 and userByte mean something
 * different for each object. The objects read PlayerTaskWorks for distances, and the pad also
 * moves the player standing on it. The seeds run as children of their plant, which has to place
 * its head before it runs them.
 */
#include "stages/thimbraymovers.h"

#include "angleutil.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/objphysics.h"
#include "content/thimbray.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/gameshared.h"
#include "objects/placedobject.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stages/levelstate.h"
#include "stages/thimbraybirds.h"
#include "task.h"
#include "taskmode.h"

#include <cmath>

namespace {

constexpr int32_t kPlayers = 2;

float HorizontalDistance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The trampoline: userByte the loaded player, userWord the frame counter, subMode the press count, user0
// the pad top, user1 the wobble angle, scale.y the squash.
constexpr float kPadTop = 19.0f;
constexpr float kLoadRadius = 31.0f, kLeaveRadius = 29.0f, kLoadHeight = 76.0f;
constexpr float kPressSink = 1.2f, kPressSinkLater = 1.4f;
constexpr int32_t kSinkFrames = 6, kBounceFrame = 7, kWobbleEnd = 40;
constexpr float kCentrePull = 1.5f, kCentreNear = 3.0f;
constexpr float kSquashStep = 0.1f;
constexpr int32_t kWobbleStep = 8192;
constexpr float kFirstRise = 2.0f;
constexpr float kLandAbove = 20.0f;
constexpr int32_t kBounceSound = 55;
constexpr float kSpringFlip = 1.8f;
constexpr CollisionShape kTrampolineShape{0,     ShapeCylinder, 0,    0,    0, {0.0f, 9.0f, 0.0f},
                                          20.0f, 10.0f,         0.0f, 0.0f, {}};
constexpr uint32_t kTrampolineKind = 4;

// Per press count: how far above the top the press starts, where the player is held, the press's type.
struct Press {
    float reach, hold;
    int32_t type;
};
// With the top at 100, the first press waits until the player is at 100 or lower and holds them at
// 100. The second takes them from 103 and holds them at 101; the third from 106, at 102.
constexpr Press kPresses[3] = {{0.0f, 0.0f, 1}, {3.0f, 1.0f, 2}, {6.0f, 2.0f, 3}};

const Press& PressOf(int32_t count) {
    // The press count goes on growing up to 255, so everything from 2 upward shares the last row
    // instead of running off the table.
    return kPresses[count < 2 ? count : 2];
}

void ToIdle(TaskWork* w) {
    // Clearing subMode makes the next landing count as a first press again. userByte is kept and
    // goes on naming the last player until the next load writes it.
    w->mode = kTrampolineWaiting;
    w->subMode = 0;
    w->userWord = 0;
}

TaskWork* Loaded(const TaskWork* w) {
    // Null means either an index outside the two players or a player with no task at the moment,
    // so callers have to test it before touching the player.
    return w->userByte < kPlayers ? PlayerTaskWorks[w->userByte] : nullptr;
}

// Player 0 comes over the pad while player 1 has it: player 0 goes first.
bool PlayerZeroTakesOver(TaskWork* w) {
    // Applies only while player 1 is the loaded one. Player 0 must be less than 31 from the pad's
    // axis and no lower than user0, the current top. The pad just goes idle here; the waiting scan
    // starts at player 0, so player 0 wins if both are in the load zone.
    if (w->userByte != 1) return false;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || HorizontalDistance(p->position, w->position) >= kLoadRadius ||
        p->position.y < w->user0.f)
        return false;
    ToIdle(w);
    return true;
}

} // namespace

// A small state machine: waiting, pressed, springing, in the air, and then pressed again or back
// to waiting. In the last three modes TrampolineCheckOther runs first; when it returns 1 the mode
// has already gone back to waiting, so that frame's handler must be skipped.
void TrampolineExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTrampolineStart) {
        w->scale = {1.0f, 0.0f, 1.0f};
        w->angle = {0, 0, 0};
        // A pad placed at y 50 has its top at 69. The value moves with the pad during a press,
        // which is why TrampolineBounce works it out afresh from the position afterwards.
        w->user0.f = w->position.y + kPadTop;
        w->user1.i = 0;
        CreateCollision(task, &kTrampolineShape, 1, kTrampolineKind);
        task->display = DrawTrampoline;
        ToIdle(w);
        return;
    }
    if (CheckRangeOut(task)) return;
    switch (w->mode) {
    case kTrampolineWaiting:
        TrampolineWaitPlayer(task);
        break;
    case kTrampolinePressed:
        if (!TrampolineCheckOther(task)) TrampolineLoad(w);
        break;
    case kTrampolineSpringing:
        if (!TrampolineCheckOther(task)) TrampolineBounce(w);
        break;
    case kTrampolineInAir:
        if (!TrampolineCheckOther(task)) TrampolineAirborne(w);
        break;
    default:
        break;
    }
    DrawTrampoline(task);
}

void TrampolineWaitPlayer(Task* task) {
    TaskWork* w = task->work;
    // The pad registers its collision in this mode only. Once a player is loaded, the pad handlers
    // set that player's height directly.
    RegisterCollision(w);
    const float top = w->user0.f;
    for (int32_t n = 0; n < kPlayers; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr) continue;
        // For a top at 69 the load zone is a cylinder of radius 31 from y 69 to y 145. The first
        // player found takes the pad, so player 0 comes before player 1 when both are inside.
        if (HorizontalDistance(p->position, w->position) < kLoadRadius && p->position.y >= top &&
            p->position.y <= top + kLoadHeight) {
            w->mode = kTrampolinePressed;
            w->userByte = static_cast<uint8_t>(n);
            return;
        }
    }
}

int32_t TrampolineCheckOther(Task* task) {
    TaskWork* w = task->work;
    if (Loaded(w) == nullptr) {
        ToIdle(w);
        return 1;
    }
    return PlayerZeroTakesOver(w) ? 1 : 0;
}

void TrampolineLoad(TaskWork* w) {
    TaskWork* p = Loaded(w);
    if (p == nullptr) return;
    if (HorizontalDistance(p->position, w->position) >= kLeaveRadius) {
        ToIdle(w);
        return;
    }
    const Press& press = PressOf(w->subMode);
    // Still too high: the pad stays pressed without doing anything and tests again next frame,
    // until the player has come down to the reach of this press.
    if (p->position.y > w->user0.f + press.reach) return;
    ForcePlayerTrampolineAction(w->userByte, press.type);
    p->position.y = w->user0.f + press.hold;
    // TrampolineBounce increments before it reads the counter, so starting from 0 makes its first
    // frame number 1.
    w->userWord = 0;
    w->mode = kTrampolineSpringing;
}

// Driven by the frame counter: frames 1 to 6 sink, frame 7 or 8 throws the player, frames 7 to 40
// wobble, and frame 41 restores the pad and moves on to the airborne mode.
void TrampolineBounce(TaskWork* w) {
    TaskWork* p = Loaded(w);
    if (p == nullptr) return;
    const int32_t n = ++w->userWord;
    const int32_t presses = w->subMode;
    if (n <= kSinkFrames) {
        // Over six frames a first press sinks 7.2 and a later one 8.4. Pad top and player go down
        // by the same amount, so the player stays at the same height above the top.
        const float sink = presses == 0 ? kPressSink : kPressSinkLater;
        w->user0.f -= sink;
        p->position.y -= sink;
        // The pull moves 1.5 a frame and only acts beyond 3 from the axis, so it cannot overshoot
        // the centre, and the division by d never meets zero.
        if (HorizontalDistance(p->position, w->position) > kCentreNear) {
            VECTOR to{w->position.x - p->position.x, 0.0f, w->position.z - p->position.z};
            const float d = std::sqrt(to.x * to.x + to.z * to.z);
            p->position.x += to.x / d * kCentrePull;
            p->position.z += to.z / d * kCentrePull;
        }
        w->scale.y += kSquashStep;
        return;
    }
    if (n == kBounceFrame) {
        // A first press lifts pad and player by 2 on frame 7 and throws on frame 8 with speed 3.
        // Later presses throw already on frame 7, with 5 for the second and 7 from the third on.
        if (presses == 0) {
            w->user0.f += kFirstRise;
            p->position.y += kFirstRise;
        } else {
            PlaySE(kBounceSound, w, 1, 0);
            BouncePlayerType(w->userByte, presses == 1 ? 2 : 3, 0.0f, presses == 1 ? 5.0f : 7.0f, 0.0f);
        }
    } else if (n == kBounceFrame + 1 && presses == 0) {
        PlaySE(kBounceSound, w, 1, 0);
        BouncePlayerType(w->userByte, 1, 0.0f, 3.0f, 0.0f);
    }
    if (n <= kWobbleEnd) {
        // Each frame turns the angle by 8192, an eighth of a turn, while the swing shrinks. Frame
        // 10 is at half a turn and gives -1 * 50 * 0.02 = -1.0. Frame 40 is the 34th step, four
        // and a quarter turns, where the cosine is about 0, so the wobble ends without a jump.
        w->user1.i += kWobbleStep;
        w->scale.y = hxCos(w->user1.i) * static_cast<float>(60 - n) * 0.02f;
        return;
    }
    // The pad is back at rest for the next landing.
    w->scale.y = 0.0f;
    w->user1.i = 0;
    w->userWord = 0;
    // Undoes the sinking, which would otherwise add up from press to press: after a first press
    // the top is 7.2 - 2 = 5.2 too low, after a later one 8.4.
    w->user0.f = w->position.y + kPadTop;
    w->mode = kTrampolineInAir;
}

void TrampolineAirborne(TaskWork* w) {
    TaskWork* p = Loaded(w);
    if (p == nullptr) return;
    // Touching ground ends the chain of bounces, and the press count with it. This is tested
    // before the height, so a grounded player is not taken for one landing on the pad.
    if ((p->flags & kTaskWorkGroundMask) != 0) {
        ToIdle(w);
        return;
    }
    if (p->position.y <= w->user0.f + kLandAbove) {
        // Coming within 20 of the top counts as the next press. The count stops at 255, because
        // wrapping to 0 would turn a long chain back into a first press.
        if (w->subMode < 0xFF) ++w->subMode;
        w->mode = kTrampolinePressed;
    }
}

void DrawTrampoline(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const ThimbrayArt& art = GetThimbrayArt();
    const float squash = w->scale.y;
    SetLevelTexList();
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
    hxPushCurrentMatrix();
    // The sign of the squash picks the model: zero and up stretches the first spring, below zero
    // the second, 1.8 times as strongly. The -1 on both x and z is a half turn about Y, and the y
    // scale stays positive. The base is drawn after the pop, so it is never stretched.
    if (squash >= 0.0f) {
        hxScale(nullptr, 1.0f, squash, 1.0f);
        DrawObjectClip(art.trampolineSprings[0], std::fmax(1.0f, squash));
    } else {
        hxScale(nullptr, -1.0f, -squash * kSpringFlip, -1.0f);
        DrawObjectClip(art.trampolineSprings[1], std::fmax(1.0f, -squash * kSpringFlip));
    }
    hxPopMatrix1();
    DrawObjectClip(art.trampolineBase, 1.0f);
    hxPopMatrix1();
}

// The other movers -----------------------------------------------------------------------------------------

namespace {

constexpr float kDegToAngle = 65536.0f / 360.0f;
int32_t Degrees(float d) {
    // A full turn is 65536 units, so 90 degrees becomes 16384. The fraction is cut off towards
    // zero, and the result is not wrapped: 720 degrees gives 131072.
    return static_cast<int32_t>(d * kDegToAngle);
}
float Random() {
    return StageRandomUnit();
}
float Distance(const VECTOR& a, const VECTOR& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}
const ThimbrayArt& Art() {
    return GetThimbrayArt();
}

void PushAt(const TaskWork* w) {
    hxPushCurrentMatrix();
    hxTranslateCurrentV(&w->position);
}
void TurnZXY(const ANGLE3& a) {
    RotateAnglesZXY(&a);
}
// Draws one part of a model with an extra spin. The spin comes after the part's own turn, so it
// goes about the part's own axis: Z for axis 2, Y for any other value.
void DrawPartAt(const OBJECT* part, int32_t axis, int32_t spin) {
    hxPushCurrentMatrix();
    hxTranslate(nullptr, part->pos.x, part->pos.y, part->pos.z);
    TurnZXY(part->ang);
    if (spin != 0) {
        if (axis == 2)
            hxRotateZ(nullptr, spin);
        else
            hxRotateY(nullptr, spin);
    }
    // The part's own offset is applied above; its box is drawn about it.
    OBJECT at = *part;
    // The changes are made to a copy, so the shared model keeps its offset. Clearing the sibling
    // keeps the next part from being drawn along with this one; the children stay attached.
    at.pos = {0.0f, 0.0f, 0.0f};
    at.ang = {0, 0, 0};
    at.sibling = nullptr;
    DrawObjectClip(&at, 1.0f);
    hxPopMatrix1();
}

void MakeCollision(Task* task, const CollisionShape* shapes, int32_t count) {
    CreateCollision(task, shapes, count, kTrampolineKind);
}

constexpr CollisionShape Box(VECTOR at, float a, float b, float c) {
    return CollisionShape{0, ShapeBox, 0x77, 0, 0, at, a, b, c, 0.0f, {}};
}
constexpr CollisionShape Sphere(VECTOR at, float r) {
    return CollisionShape{0, ShapeSphere, 0x77, 0, 0, at, r, 0.0f, 0.0f, 0.0f, {}};
}
constexpr CollisionShape Capsule(VECTOR at, float a, float b) {
    return CollisionShape{0, ShapeCapsule, 0x77, 0, 0, at, a, b, 0.0f, 0.0f, {}};
}

// The ball: its velocity x, y, z in user0, user1 and scale.z (its placement uses only scale x), userByte
// the hop frames, userWord the frames; fourth record words 0 the growth, 1 the hop count, 2 the spin base
// in degrees, 3 the start height.
enum : uint8_t { kBallSetup = 0, kBallWaiting = 1, kBallHopping = 3, kBallRolling = 4, kBallGone = 5 };
constexpr float kBallStart = 70.0f;
constexpr float kBallSpeed = 0.21f;
constexpr float kBallHopStep = 0.01f;
constexpr float kBallGrowth = 0.0012f, kBallGrowthStep = 0.0002f;
constexpr int32_t kBallRollFrames = 100;

// A view of the three velocity words.
struct Velocity {
    float& x;
    float& y;
    float& z;
    // Assignment writes through the references into the task work. Copying a Velocity copies no
    // numbers: the copy still refers to the same three fields.
    Velocity& operator=(const VECTOR& v) {
        x = v.x;
        y = v.y;
        z = v.z;
        return *this;
    }
};
Velocity BallVelocity(TaskWork* w) {
    return Velocity{w->user0.f, w->user1.f, w->scale.z};
}
void BallMove(TaskWork* w) {
    const Velocity v = BallVelocity(w);
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
}

// The vane: userWord the counter, user0 the propeller angle in degrees, user1 the heading, scale.z the
// target heading (degrees); scale.x its turn speed.
enum : uint8_t { kVaneSetup = 0, kVaneWaiting = 1, kVaneTurning = 2 };
constexpr int32_t kVaneWait = 101;
constexpr CollisionShape kVaneShape = Capsule({0.0f, 25.0f, 0.0f}, 10.0f, 50.0f);

// Turning parts: user0 the spin in degrees (user1 the second spin of the gate).
constexpr float kTurnerRange = 1000.0f, kTwinRange = 1500.0f;
constexpr float kTurnerView = 200.0f, kTwinView = 10.0f;
struct TurnerKind {
    int32_t model;
    int32_t axis; // 1 Y, 2 Z
    CollisionShape shapes[2];
    int32_t shapeCount;
};
const TurnerKind kTurners[4] = {
    {0, 1, {Box({17.0f, 0.0f, 0.0f}, 20.0f, 12.0f, 2.0f)}, 1},
    {1, 2, {Sphere({10.0f, 0.0f, 0.0f}, 17.0f), Sphere({40.0f, 0.0f, 0.0f}, 13.0f)}, 2},
    {2, 1, {Capsule({0.0f, 0.0f, 0.0f}, 3.0f, 28.0f)}, 1},
    {3, 1, {Sphere({0.0f, 0.0f, 0.0f}, 75.0f)}, 1},
};
const CollisionShape kTwinShapes[2] = {Box({0.0f, 0.0f, 17.75f}, 2.0f, 30.0f, 2.0f),
                                       Box({0.0f, 0.0f, -17.75f}, 2.0f, 30.0f, 2.0f)};
const CollisionShape kGateShapes[7] = {
    Box({0.0f, 0.0f, 25.0f}, 2.0f, 32.0f, 2.0f), Box({0.0f, 0.0f, -25.0f}, 2.0f, 32.0f, 2.0f),
    Sphere({0.0f, 32.0f, 0.0f}, 5.0f),           Sphere({0.0f, 32.0f, 10.0f}, 5.0f),
    Sphere({0.0f, 32.0f, -10.0f}, 5.0f),         Sphere({0.0f, 32.0f, 20.0f}, 5.0f),
    Sphere({0.0f, 32.0f, -20.0f}, 5.0f)};

// The dandelion: userByte the seed count, scale the head offset; seeds: MotionWork speed the velocity,
// userWord the age, userByte 1 when a wind source was seen, subMode 1 for a knocked-off head seed.
enum : uint8_t { kSeedSetup = 0, kSeedOnHead = 1, kSeedFree = 2, kSeedSpent = 0xFF };
// A free seed's sub-mode: drifting on the air, or knocked off its head and falling.
enum : uint8_t { kSeedDrifting = 0, kSeedKnocked = 1 };
constexpr int32_t kSeeds = 13;
constexpr float kSeedShed = 0.0009f;
constexpr VECTOR kHeadOffset{0.0f, 3.5f, 0.28f};
constexpr float kSeedKnock = 5.0f, kSeedKnockSpeed = 0.23f;
constexpr float kSeedTouch = 2.5f;
constexpr int32_t kSeedLife = 300;
constexpr int32_t kSeedLevel = 6;

// The eagle: see stages/thimbraybirds.h for its records; angle x and y its pitch and yaw; MotionWork
// word 7 its motion frame.
enum : uint8_t { kEagleSetup = 0, kEagleFlying = 3 };
constexpr float kFlapFloor = 0.5f, kFlapFall = 0.01f;
constexpr float kEagleNear = 30.0f, kEagleRush = 2.2f;
constexpr int32_t kEagleYawStep = 182;

float PlayerSpeed(int32_t n, VECTOR* velocity) {
    // A player without motion work counts as standing still: the velocity is written as zero and
    // the returned speed is 0.
    const MotionWork* m = PlayerMotionWorks[n];
    *velocity = m != nullptr ? m->speed : VECTOR{0.0f, 0.0f, 0.0f};
    return std::sqrt(velocity->x * velocity->x + velocity->y * velocity->y + velocity->z * velocity->z);
}

} // namespace

// Waits until a player is within 70, hops until the count in word 1 passes scale.x, then moves at
// a constant velocity for about 100 frames. Without the fourth work record there is nowhere to
// keep the growth and count, so the object is deleted.
void HoppingBallExec(Task* task) {
    TaskWork* w = task->work;
    TaskWork4* f = task->work4;
    if (f == nullptr) {
        DeleteSetObject(task);
        return;
    }
    if (w->mode == kBallSetup) {
        BallVelocity(w) = {hxSin(w->angle.y), 0.0f, hxCos(w->angle.y)};
        f->words[3].f = w->position.y;
        f->words[0].f = kBallGrowth;
        f->words[1].i = 1;
        f->words[2].f = 1.0f;
        task->display = DrawHoppingBall;
        w->mode = kBallWaiting;
        return;
    }
    if (CheckRangeOut(task)) return;
    switch (w->mode) {
    case kBallWaiting:
        for (int32_t n = 0; n < kPlayers; ++n)
            if (PlayerTaskWorks[n] != nullptr &&
                Distance(PlayerTaskWorks[n]->position, w->position) < kBallStart)
                w->mode = kBallHopping;
        break;
    case kBallHopping:
        BallMove(w);
        UpdateBallHop(task);
        break;
    case kBallRolling:
        ++w->userByte;
        ++w->userWord;
        BallMove(w);
        // userByte was set to 0 when the roll began, so this fires on the 101st rolling frame. The
        // task itself is destroyed by the default case on the following frame.
        if (w->userByte > kBallRollFrames) w->mode = kBallGone;
        break;
    default:
        DestroyTask(task);
        return;
    }
    DrawHoppingBall(task);
}

void UpdateBallHop(Task* task) {
    TaskWork* w = task->work;
    TaskWork4* f = task->work4;
    Velocity v = BallVelocity(w);
    ++w->userWord;
    ++w->userByte;
    const float rise = kBallSpeed * hxSin(0x2000);
    // sin of 0x2000, an eighth of a turn, is about 0.707, so the rise starts from 0.148. Taking
    // off 0.01 for each frame of the hop makes it negative from the 15th frame.
    v.y = rise - kBallHopStep * static_cast<float>(w->userByte);
    v.x = v.z = kBallSpeed + f->words[0].f * static_cast<float>(w->userWord);
    if (w->position.y < f->words[3].f) {
        f->words[0].f += kBallGrowthStep;
        w->userByte = 0;
        // The count is compared before it is raised and starts at 1. With scale.x at 2 the tests
        // are 1 > 2, 2 > 2 and 3 > 2, so the third frame that ends below the start height begins
        // the roll.
        if (static_cast<float>(f->words[1].i) > w->scale.x) {
            w->mode = kBallRolling;
            v.y = -rise;
            w->userWord = 0;
        }
        ++f->words[1].i;
    }
}

void DrawHoppingBall(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const float spin = task->work4 != nullptr ? task->work4->words[2].f : 1.0f;
    PushAt(w);
    // The ball turns one degree a frame, since userWord counts frames. That counter restarts when
    // the roll begins, and the angle restarts with it.
    const int32_t a = Degrees(spin + static_cast<float>(w->userWord));
    if (a != 0) hxRotateX(nullptr, a);
    LateDrawObjectClip(Art().ball, 0, 1.0f);
    hxPopMatrix1();
}

void WeatherVaneExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kVaneSetup) {
        MakeCollision(task, &kVaneShape, 1);
        task->display = DrawWeatherVane;
        w->user1.f = 0.0f;
        w->mode = kVaneWaiting;
        return;
    }
    if (CheckRangeOut(task)) return;
    const float speed = w->scale.x;
    w->user0.f += speed;
    if (w->mode == kVaneWaiting) {
        // The counter is raised first, so the wait lasts 102 frames before a new random heading is
        // chosen.
        if (++w->userWord > kVaneWait) {
            w->userWord = 0;
            w->scale.z = Random() * 360.0f;
            w->mode = kVaneTurning;
        }
    } else {
        const float heading = w->user1.f, target = w->scale.z;
        // The larger heading over the smaller sets the pace; the 0.1 avoids dividing by zero when
        // one of them is 0. From 100 to 200 at speed 2 the ratio is 1.998, which gives 0.3996
        // degrees, or 72 angle units, a frame.
        const float ratio = std::fmax(heading, target) / (std::fmin(heading, target) + 0.1f);
        const int32_t step = Degrees(speed * ratio * 0.1f);
        // A slow vane could have its step cut to 0 by the conversion, so it is at least 1.
        // AdjustAngle works in angle units, and the result is masked back to one turn before it is
        // stored as degrees.
        const int32_t now = AdjustAngle(Degrees(heading), Degrees(target), step < 1 ? 1 : step);
        w->user1.f = static_cast<float>(now & 0xFFFF) / kDegToAngle;
        if ((now & 0xFFFF) == (Degrees(target) & 0xFFFF)) {
            // Storing the target itself drops the rounding left by the conversion between degrees
            // and angle units.
            w->user1.f = target;
            w->mode = kVaneWaiting;
        }
    }
    DrawWeatherVane(task);
    RegisterCollision(w);
}

void DrawWeatherVane(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    DrawObjectClip(Art().vane[0], 1.0f);
    hxPushCurrentMatrix();
    const int32_t heading = Degrees(w->user1.f);
    if (heading != 0) hxRotateY(nullptr, heading);
    DrawObjectClip(Art().vane[1], 1.0f);
    const int32_t prop = Degrees(w->user0.f);
    if (prop != 0) hxRotateX(nullptr, prop);
    DrawObjectClip(Art().vane[2], 1.0f);
    hxPopMatrix1();
    hxPopMatrix1();
}

namespace {

// Shared set-up for the four kinds. The kind goes into userByte, where DrawTurningPart finds the
// model and axis again, so later code must not use that byte for anything else.
void InitTurner(Task* task, int32_t kind) {
    const TurnerKind& k = kTurners[kind];
    MakeCollision(task, k.shapes, k.shapeCount);
    task->work->userByte = static_cast<uint8_t>(kind);
    task->exec = TurningPartExec;
    task->display = DrawTurningPart;
    task->work->mode = kTaskSetUp;
}

} // namespace

void InitTurningFence(Task* task) {
    InitTurner(task, 0);
}
void InitTurningBladeA(Task* task) {
    InitTurner(task, 1);
}
void InitTurningBladeB(Task* task) {
    InitTurner(task, 2);
}
void InitTurningFlower(Task* task) {
    InitTurner(task, 3);
}

void TurningPartExec(Task* task) {
    // The distance is passed squared, so a change of range belongs in kTurnerRange and not in the
    // product.
    if (CheckRangeOutDist(task, kTurnerRange * kTurnerRange)) return;
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        w->mode = kTaskRunning;
        return;
    }
    // A part out of view stands still: it neither turns nor registers collision on that frame.
    // TwinTurnerExec differs here, as it skips only the drawing.
    if (IsSphereVisible(&w->position, kTurnerView) == 0) return;
    w->user0.f += w->scale.x;
    DrawTurningPart(task);
    RegisterCollision(w);
}

void DrawTurningPart(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TurnerKind& k = kTurners[w->userByte % 4];
    const OBJECT* base = Art().turners[k.model];
    PushAt(w);
    TurnZXY(w->angle);
    // The base is drawn from a copy without its child, because the child is drawn separately below
    // with the spin added; otherwise it would appear twice, once without turning. From ClipLevel 2
    // on the turning child is left out.
    OBJECT alone = *base;
    alone.child = nullptr;
    DrawObjectClip(&alone, 1.0f);
    if (ClipLevel < 2 && base->child != nullptr) DrawPartAt(base->child, k.axis, Degrees(w->user0.f));
    hxPopMatrix1();
}

void TwinTurnerExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        MakeCollision(task, kTwinShapes, 2);
        task->display = DrawTwinTurner;
        w->mode = kTaskRunning;
        return;
    }
    if (CheckRangeOutDist(task, kTwinRange * kTwinRange)) return;
    // Turning and collision go on while the object is out of view; both turning halves are drawn
    // with this one angle.
    w->user0.f += w->scale.x;
    if (IsSphereVisible(&w->position, kTwinView) != 0) DrawTwinTurner(task);
    RegisterCollision(w);
}

void DrawTwinTurner(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    TurnZXY(w->angle);
    DrawObjectClip(Art().twinTurner[0], 1.0f);
    for (int32_t i = 1; i < 3; ++i)
        DrawPartAt(Art().twinTurner[i], 1, Degrees(w->user0.f));
    hxPopMatrix1();
}

void TurningGateExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        MakeCollision(task, kGateShapes, 7);
        task->display = DrawTurningGate;
        w->mode = kTaskRunning;
        return;
    }
    if (CheckRangeOut(task)) return;
    // Two separate spins: scale.x drives parts 1 and 2 about Y, scale.y drives part 3 about Z. The
    // placement's scale therefore holds speeds here and not sizes.
    w->user0.f += w->scale.x;
    w->user1.f += w->scale.y;
    DrawTurningGate(task);
    RegisterCollision(w);
}

void DrawTurningGate(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    TurnZXY(w->angle);
    DrawObjectClip(Art().gate[0], 1.0f);
    DrawPartAt(Art().gate[1], 1, Degrees(w->user0.f));
    DrawPartAt(Art().gate[2], 1, Degrees(w->user0.f));
    DrawPartAt(Art().gate[3], 2, Degrees(w->user1.f));
    hxPopMatrix1();
}

namespace {

// The motion frame of a tree or swaying object: user0, grown by scale x and wrapped at the frame count.
void StepMotion(TaskWork* w, const ACTION* action) {
    const float count = action != nullptr && action->motion != nullptr
                            ? static_cast<float>(action->motion->frameCount)
                            : 1.0f;
    w->user0.f += w->scale.x;
    // The frame restarts at 0 and does not carry the remainder: with 40 frames and a step of 0.5,
    // 39.5 is followed by 0. The negated test also catches a value that is not a number, and a
    // missing motion counts as one frame.
    if (!(w->user0.f < count) || w->user0.f < 0.0f) w->user0.f = 0.0f;
}

void DrawActionAt(const TaskWork* w, ACTION* action, bool sorted) {
    // A model that is not loaded is skipped before the matrix push, so pushes and pops stay
    // paired.
    if (DrawsSkipped() || action == nullptr) return;
    PushAt(w);
    TurnZXY(w->angle);
    if (sorted)
        DrawMotionSorted(action->object, action->motion, w->user0.f, 0, 0);
    else
        DrawAction(action, w->user0.f);
    hxPopMatrix1();
}

} // namespace

void AnimatedTreeExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    task->display = DrawAnimatedTree;
    StepMotion(w, Art().tree);
    DrawAnimatedTree(task);
}
void DrawAnimatedTree(Task* task) {
    DrawActionAt(task->work, Art().tree, true);
}
void SwayingObjectExec(Task* task) {
    if (CheckRangeOut(task)) return;
    TaskWork* w = task->work;
    task->display = DrawSwayingObject;
    StepMotion(w, Art().sway);
    DrawSwayingObject(task);
}
void DrawSwayingObject(Task* task) {
    DrawActionAt(task->work, Art().sway, false);
}

void SetDandelionHeadOffset(TaskWork* work) {
    VECTOR v = kHeadOffset;
    RotateByTaskAngles(work, &v);
    // scale holds the head's offset from the stem's foot, turned by the plant's angles. The seeds
    // add it to the position, so it must not be used as a size.
    work->scale = v;
}

void DandelionExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kTaskSetUp) {
        task->display = DrawDandelion;
        task->destructor = FreeChildTasks;
        w->userByte = kSeeds;
        for (int32_t i = 0; i < kSeeds; ++i) {
            Task* seed =
                CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, DandelionHeadSeedExec, task);
            if (seed == nullptr) continue;
            // Spreads the 13 seeds evenly round the head, 5041 units apart, and cycles their tilt
            // through 0, 0x1800 and 0x3000, which is 0, 33.75 and 67.5 degrees.
            seed->work->angle.y = i * 0x10000 / kSeeds;
            seed->work->angle.x = (i % 3) * 0x1800;
        }
        SetDandelionHeadOffset(w);
        w->mode = kTaskRunning;
        return;
    }
    if (CheckRangeOut(task)) return;
    DrawDandelion(task);
    // Has to come before RunChildTasks, since each seed still on the head takes its place from
    // this offset.
    SetDandelionHeadOffset(w);
    RunChildTasks(task);
    // With all 13 seeds the chance is 0.0117 a frame, about one seed in 85 frames. It falls as
    // seeds are knocked off and is nil at 0. A seed shed this way is an extra task of its own and
    // does not lower the count.
    if (Random() < static_cast<float>(w->userByte) * kSeedShed) {
        Task* seed = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, kSeedLevel, FreeSeedExec);
        if (seed != nullptr) {
            const VECTOR& h = w->scale;
            seed->work->position = {w->position.x + h.x, w->position.y + h.y, w->position.z + h.z};
        }
    }
}

void DrawDandelion(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    TurnZXY(w->angle);
    DrawObjectClip(Art().dandelion[0], 1.0f);
    hxPopMatrix1();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x + w->scale.x, w->position.y + w->scale.y, w->position.z + w->scale.z);
    // The head is a flat picture turned by the camera's yaw and pitch so that it faces the viewer;
    // without a camera it keeps its own direction.
    if (CameraTaskWork != nullptr) {
        if (CameraTaskWork->angle.y != 0) hxRotateY(nullptr, CameraTaskWork->angle.y);
        if (CameraTaskWork->angle.x != 0) hxRotateX(nullptr, CameraTaskWork->angle.x);
    }
    DrawObjectClip(Art().dandelion[1], 1.0f);
    hxPopMatrix1();
}

void DandelionHeadSeedExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    Task* parent = task->parent;
    if (w->mode == kSeedSetup) {
        w->userByte = GetWindForce(&w->position, nullptr) != 0 ? 1 : 0;
        w->mode = kSeedOnHead;
        return;
    }
    if (w->mode == kSeedOnHead) {
        if (parent == nullptr || parent->work == nullptr) return;
        const TaskWork* d = parent->work;
        // Recomputed every frame, so the seed follows the head when the plant turns or moves.
        w->position = {d->position.x + d->scale.x, d->position.y + d->scale.y, d->position.z + d->scale.z};
        for (int32_t n = 0; n < kPlayers; ++n) {
            const TaskWork* p = PlayerTaskWorks[n];
            if (p == nullptr || Distance(p->position, w->position) >= kSeedKnock) continue;
            VECTOR v{};
            const float speed = PlayerSpeed(n, &v);
            // A player within 5 must move at 0.23 or faster, and even then the seed comes loose
            // only one time in ten per frame, so the seeds leave a few at a time.
            if (speed < kSeedKnockSpeed || Random() >= 0.1f) continue;
            m->speed = {Random() * 0.7f * v.x, Random() * v.y + speed * 0.2f, Random() * 0.7f * v.z};
            // Entering the free mode directly skips the set-up in FreeSeedExec, which would
            // replace the velocity just taken from the player.
            w->mode = kSeedFree;
            w->subMode = kSeedKnocked;
            // The count sets the plant's shedding chance. The guard keeps the byte from wrapping
            // from 0 to 255.
            if (parent->work->userByte > 0) --parent->work->userByte;
            break;
        }
        DrawSeed(task);
        return;
    }
    FreeSeedExec(task);
}

// Serves two kinds of seed: those shed into the air, which start in the set-up mode, and those
// knocked off the head, which arrive already free. Both need a motion work, because the velocity
// is kept there and is used without a test.
void FreeSeedExec(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    VECTOR& v = m->speed;
    if (w->mode == kSeedSetup) {
        VECTOR gust{};
        w->userByte = GetWindForce(&w->position, &gust) != 0 ? 1 : 0;
        v = w->userByte != 0
                ? gust
                : VECTOR{0.05f + Random() * 0.05f, 0.0125f + Random() * 0.0125f, 0.05f + Random() * 0.05f};
        task->display = DrawSeed;
        w->mode = kSeedFree;
        return;
    }
    if (++w->userWord > kSeedLife) {
        if (task->parent != nullptr)
            w->mode = kSeedSpent; // a head seed stays gone while its dandelion lives
        else
            DestroyTask(task);
        return;
    }
    w->position = {w->position.x + v.x, w->position.y + v.y, w->position.z + v.z};
    bool touched = false;
    for (int32_t n = 0; n < kPlayers && !touched; ++n) {
        const TaskWork* p = PlayerTaskWorks[n];
        if (p == nullptr || Distance(p->position, w->position) >= kSeedTouch) continue;
        VECTOR pv{};
        const float speed = PlayerSpeed(n, &pv);
        // A touch halves the sideways speed and lifts the seed by a tenth of the player's speed.
        // Only the first player found counts, and the wind is left out for that frame.
        v = {v.x * 0.5f, speed * 0.1f + v.y, v.z * 0.5f};
        touched = true;
    }
    // Only seeds that met wind at their set-up ask for it again. Each frame closes a tenth of the
    // gap to the gust, so the seed bends into the wind gradually.
    if (!touched && w->userByte != 0) {
        VECTOR gust{};
        if (GetWindForce(&w->position, &gust) != 0) {
            v.x += (gust.x - v.x) * 0.1f;
            v.y += (gust.y - v.y) * 0.1f;
            v.z += (gust.z - v.z) * 0.1f;
        }
    }
    // A drifting seed has x and z scaled by a random 0.95 to 1.05 and y by 0.98 to 1.02. A knocked
    // seed instead gains 0.003 of fall a frame until it falls at 0.01 or faster; from -0.009 it
    // goes to -0.012 and stays there.
    if (w->subMode == kSeedDrifting) {
        v.x *= 0.95f + Random() * 0.1f;
        v.z *= 0.95f + Random() * 0.1f;
        v.y *= 0.98f + Random() * 0.04f;
    } else if (v.y > -0.01f) {
        v.y -= 0.003f;
    }
    // The test is on the squared speed, so the damping starts at about 0.63. It slows only x and
    // z, by 2 percent a frame.
    if (v.x * v.x + v.y * v.y + v.z * v.z >= 0.4f) {
        v.x *= 0.98f;
        v.z *= 0.98f;
    }
    // A drifting seed that has almost stopped sideways sinks faster by 0.01 each frame, so it does
    // not hang in the air.
    if (w->subMode == kSeedDrifting && std::fabs(v.x) < 0.01f && std::fabs(v.z) < 0.01f) v.y -= 0.01f;
    DrawSeed(task);
}

void DrawSeed(Task* task) {
    if (DrawsSkipped() || task->work->mode == kSeedSpent) return;
    const TaskWork* w = task->work;
    PushAt(w);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    LateDrawObjectClip(Art().dandelion[2], 0, 1.0f);
    hxPopMatrix1();
}

void PuffPlantExec(Task* task) {
    if (CheckRangeOut(task)) return;
    task->display = DrawPuffPlant;
    DrawPuffPlant(task);
}

void DrawPuffPlant(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    PushAt(w);
    TurnZXY(w->angle);
    DrawObjectClip(Art().puffPlant[0], 1.0f);
    hxPopMatrix1();
    constexpr VECTOR kPuffs[2] = {{0.0f, 17.0f, 0.0f}, {2.5f, 13.0f, 1.0f}};
    for (const VECTOR& o : kPuffs) {
        VECTOR at = o;
        // The puff's offset is turned with the plant, so it stays on its stem, while the puff
        // itself is turned only by the camera angles to face the viewer.
        RotateByTaskAngles(w, &at);
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x + at.x, w->position.y + at.y, w->position.z + at.z);
        if (CameraTaskWork != nullptr) {
            if (CameraTaskWork->angle.y != 0) hxRotateY(nullptr, CameraTaskWork->angle.y);
            if (CameraTaskWork->angle.x != 0) hxRotateX(nullptr, CameraTaskWork->angle.x);
        }
        LateDrawObjectClip(Art().puffPlant[1], 0, 1.0f);
        hxPopMatrix1();
    }
}

void EagleExec(Task* task) {
    TaskWork* w = task->work;
    // The flight data is spread over both records, so without either one the bird cannot fly and
    // is deleted.
    if (task->motionWork == nullptr || task->work4 == nullptr) {
        DeleteSetObject(task);
        return;
    }
    if (w->mode == kEagleSetup) {
        SetFlightHome(task, w->position);
        PickFlightTarget(task);
        const VECTOR t = FlightTarget(task);
        // The first point to steer for is halfway between the start and the first target.
        FlightPoint(task) = {(w->position.x + t.x) * 0.5f, (w->position.y + t.y) * 0.5f,
                             (w->position.z + t.z) * 0.5f};
        task->display = DrawEagle;
        w->mode = kEagleFlying;
        return;
    }
    if (CheckRangeOut(task)) return;
    EagleSteer(task);
    FlyTowardTarget(task);
    DrawEagle(task);
}

// Advances the wing motion, then moves the bird straight towards the flight point and turns it to
// face that way. EagleExec calls it before FlyTowardTarget.
void EagleSteer(Task* task) {
    TaskWork* w = task->work;
    MotionWork* m = task->motionWork;
    float& flap = FlightFlap(task);
    m->words[7].f += flap;
    flap -= kFlapFall;
    if (flap < kFlapFloor) {
        // The wing speed falls by 0.01 a frame and is held at 0.5. Each frame at that floor
        // advances userByte, which runs from 0 to 10 and starts over.
        flap = kFlapFloor;
        ++w->userByte;
        if (w->userByte > 10) w->userByte = 0;
    }
    const VECTOR& point = FlightPoint(task);
    // The flap is at least 0.5 by now, so the clamp gives 0.3 and the step is 0.6. With player 0
    // closer than 30 it becomes 1.32.
    float step = 2.0f * std::fmin(std::fmax(flap, 0.09f), 0.3f);
    if (PlayerTaskWorks[0] != nullptr && Distance(PlayerTaskWorks[0]->position, w->position) < kEagleNear)
        step *= kEagleRush;
    const VECTOR d{point.x - w->position.x, point.y - w->position.y, point.z - w->position.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Already at the point: there is no direction to take, and dividing by the length would fail,
    // so position and angles stay as they are.
    if (len <= 0.0f) return;
    // The step is limited to the distance left, so the bird lands on the point and does not shoot
    // past it.
    const float k = std::fmin(step, len) / len;
    w->position = {w->position.x + d.x * k, w->position.y + d.y * k, w->position.z + d.z * k};
    const int32_t yaw = ToAngle16(std::atan2(d.x, d.z));
    // The yaw turns by at most 182 units, about one degree, a frame. The pitch below is set at
    // once and is negative while climbing.
    w->angle.y = AdjustAngle(w->angle.y, yaw, kEagleYawStep);
    w->angle.x = ToAngle16(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
}

void DrawEagle(Task* task) {
    if (DrawsSkipped() || task->motionWork == nullptr) return;
    const TaskWork* w = task->work;
    ACTION* eagle = Art().eagle;
    const float last = eagle->motion != nullptr ? static_cast<float>(eagle->motion->frameCount) : 1.0f;
    // The stored frame keeps growing and is wrapped only here. It is halved first, so a flap of
    // 0.5 moves the motion on by a quarter frame.
    const float frame = std::fmod(task->motionWork->words[7].f * 0.5f, last);
    PushAt(w);
    // The drawn yaw is a quarter turn less than the flight yaw, and the pitch is not applied to
    // the model.
    if (w->angle.y - 0x4000 != 0) hxRotateY(nullptr, w->angle.y - 0x4000);
    hxScale(nullptr, 1.5f, 1.5f, 1.5f);
    DrawAction(eagle, frame);
    hxPopMatrix1();
}
