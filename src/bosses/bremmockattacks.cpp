/*
 * Runs the boss's attack modes (jump, mortar, flame-thrower, bombs) and the tasks for what they
 * launch. A mode keeps its step in the work's subMode and its countdown in user1, so calls must
 * come once per frame; its last working step hands over to the exit step, which requests the
 * decision mode one frame later. Modes turn the turret, take a muzzle point and a heading from it,
 * and pass these to the create functions. From then on a projectile lives on its own: its exec
 * moves it, registers its collision, draws it and frees it.
 */
#include "bosses/bremmockattacks.h"

#include "bosses/bremmockboss.h"
#include "bosses/bremmockcamera.h"
#include "bosses/bremmockflash.h"
#include "bosses/taskrecord.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/bremmockart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "host/random.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kProjectileLevel = 3;
constexpr uint32_t kUnlit = 0x02000000u; // material bit 25
constexpr int32_t kFollowVolume = 64, kFollowFrames = 120;
constexpr int32_t kBlendSource = 8, kBlendAdd = 10, kBlendNormal = 6;
constexpr int32_t kSpriteFlags = 0x30, kSpriteLateFlags = 4;

// Jump.
constexpr VECTOR kJumpHigh{-443.0f, -1.36f, 1400.0f}, kJumpLow{-443.0f, -1.36f, 1000.0f};
constexpr float kYardMiddleZ = 1200.0f;
// Flight length, lift and fall belong together: 23.52 / 0.6533333 = 36, so the rise ends halfway
// through the 72 frames. Changing one of the three alone moves the top of the arc and leaves the
// boss high or low when the timer runs out.
constexpr int32_t kJumpFrames = 72;
constexpr float kJumpLift = 23.52f, kJumpFall = 0.6533333f;
constexpr float kJumpPoseStep = 0.3f, kJumpFlightStep = 0.6666667f, kJumpTakeOff = 27.0f;
// Compared with the flight timer, which counts down from 72, so the bombs fall on the 21st flight
// frame, while the boss is still rising.
constexpr int32_t kJumpBombsBefore = 53, kJumpBombs = 10;
constexpr int32_t kJumpLandFrames = 60;
constexpr float kJumpAgainReach = 80.0f;
constexpr int32_t kJumpSound = 482, kBombSound = 484, kLandSound = 469;
constexpr int32_t kBombVolume = -150;
// Mortar.
constexpr VECTOR kMortarMuzzle{-21.9f, 24.67f, 29.4f};
constexpr int32_t kSalvo = 3;
// The shell is aimed to cover the distance to the player in 120 frames; the lift is the extra
// upward speed that makes up for gravity during that time, so it depends on both this count and
// kBremmockGravity.
constexpr float kFlightFrames = 120.0f, kFlightLift = 1.6333333f;
constexpr int32_t kAimFrames = 30;
constexpr float kAimEase = 0.06f;
constexpr float kSalvoShort = 0.13f;
constexpr int32_t kMortarSound = 473, kShellBlastSound = 475, kShellBlastVolume = 100;
constexpr float kPuffChance = 0.2f;
// In units of 65536 to the turn this is 12 degrees, so a shell rolls once in about 30 frames.
constexpr float kShellRoll = 2184.5334f;
// Flame-thrower.
constexpr VECTOR kFlameMuzzle{21.9f, 40.0f, -2.0f};
constexpr int32_t kFlameFrames = 180;
constexpr int32_t kBurstEvery = 10;
constexpr int32_t kFlameSound = 476, kFlameVolume = 50;
constexpr float kFlameYawEase = 0.025f;
// About 40 degrees of yaw and 30 degrees of pitch, in units of 65536 to the turn.
constexpr int32_t kYawSwing = 7281, kPitchSwing = 5461;
constexpr float kFlameStopReach = 90.0f;
constexpr float kFireballSpeed = 5.0f;
// Bombs.
constexpr int32_t kBombsFrames = 120, kBombsCount = 5;
constexpr float kBombGap = 36.0f;
// Indexed by Bomb::bounceKind: 0 bounces on several times, 1 loses most of its speed at the first
// contact.
constexpr float kBounceFactors[2] = {0.6f, 0.2f};
constexpr float kRestSpeed = 0.5f;
constexpr int32_t kBombBlastSound = 485;
// Fireballs.
constexpr int32_t kFireballLifeBase = 72, kFireballLifeSpread = 30, kArmedLife = 30;
constexpr float kFireballDrag = 0.975f, kFireballFloor = 10.0f;
constexpr float kFireballFrameStep = 0.5f;
constexpr float kFireballLastFrame = 15.0f;
constexpr int32_t kFireballGrownLife = 12;
// Puffs.
constexpr float kPuffLastFrame = 7.0f, kPuffAlpha = 0.75f, kPuffScale = 5.0f;

// The bomb's exec reads this shape's damage bits back, both for a hit and for its own coming to
// rest. The shell and the fireball never look at theirs.
const CollisionShape kBombShape = {0,    ShapeSphere, 0x70, 0x00, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                   3.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kFireballShape = {0,    ShapeSphere, 0x01, 0xEF, ShapeDamageable, {0.0f, -3.0f, 0.0f},
                                       8.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
const CollisionShape kShellShape = {0,    ShapeSphere, 0x01, 0xEF, ShapeDamageable, {0.0f, 0.0f, 0.0f},
                                    3.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};

// Record of a bomb. bounceKind must stay 0 or 1, since it indexes kBounceFactors;
// BremmockBombCreate clamps it.
struct Bomb {
    VECTOR velocity;
    uint32_t bounceKind;
};
// Record of a fireball. life counts down and drives harm, brightness and size together; frame is
// the sprite frame with its fraction. Both are set on the first exec call, not at creation.
struct Fireball {
    VECTOR velocity;
    uint32_t armed;
    int32_t life;
    float frame;
};
struct Shell {
    VECTOR velocity;
};

// Parity decides whether the next fireball is armed, starting with an armed one. It counts across
// attacks until BremmockFireballToggleReset.
uint32_t g_armToggle = 0;

// Stays below 1 as long as host::rand returns at most 32767; the life and frame ranges below rely
// on that.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

// Converts radians to units of 65536 to the turn, cutting off the fraction: a quarter turn,
// 1.5708, gives about 16384.
int32_t ToAngle(float radians) {
    return static_cast<int32_t>(radians * 65536.0f / 6.283184f);
}

const TaskWork* Player() {
    return PlayerTaskWorks[0];
}

// Destructor of the tasks made by Projectile. Sounds tied to the work are stopped first, then the
// record is released.
void FreeRecord(Task* task) {
    if (task->work != nullptr) StopObjectSE(task->work);
    FreeTaskRecord(task);
}

// A projectile task with its record, collision and (for the bomb) enemy work; null when any part failed.
template <typename Record>
Task* Projectile(TaskFunc exec, const VECTOR& at, const CollisionShape* shape, uint32_t kind, bool enemy,
                 Record** out) {
    Task* task = CreateTask(kTaskFlagTaskWork, kProjectileLevel, exec);
    if (task == nullptr) return nullptr;
    // Done before the record is allocated: a failure here already ends the task, so there must be
    // nothing else to release.
    if (enemy && InitEnemyWork(task) == nullptr) return nullptr; // the task is gone
    auto* r = static_cast<Record*>(GameCalloc(1, sizeof(Record)));
    if (r == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    // The record and destructor are attached before the collision is made, so that the FreeTask
    // after a failed CreateCollision releases the record too.
    task->work->user0.p = r;
    task->destructor = FreeRecord;
    task->work->position = at;
    if (shape != nullptr && CreateCollision(task, shape, 1, kind) == 0) {
        FreeTask(task);
        return nullptr;
    }
    *out = r;
    return task;
}

// Draws additively, so a darker rgb looks fainter and 0 adds nothing. The material colour and the
// second blend setting are put back afterwards because later draws share them; the first stays at
// kBlendSource.
void DrawBillboard(SpriteRecord* sprite, const VECTOR& at, int32_t frame, float scale, float a, float rgb) {
    sprite->pos = at;
    sprite->sx = sprite->sy = scale;
    SetBlendMode(0, kBlendSource);
    SetBlendMode(1, kBlendAdd);
    SetMaterialARGB(a, rgb, rgb, rgb);
    LateDrawSprite3D(sprite, frame, kSpriteFlags, kSpriteLateFlags);
    ResetMaterialColor();
    SetBlendMode(1, kBlendNormal);
}

void FirePuffExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kBremmockPuffStart) {
        w->mode = kBremmockPuffPlay;
        w->user1.f = 1.0f;
    }
    // The random step averages about half a sprite frame, so a puff lasts roughly 12 calls and
    // puffs born together drift apart. The end test comes before the draw, which keeps the index
    // from 1 to 7.
    w->user1.f += RandomUnit();
    if (w->user1.f > kPuffLastFrame) {
        FreeTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    DrawBillboard(GetBremmockArt()->fireSprite, w->position, static_cast<int32_t>(w->user1.f), kPuffScale,
                  kPuffAlpha, 1.0f);
}

void BremmockFirePuffCreate(const VECTOR& at) {
    if (Task* t = CreateTask(kTaskFlagTaskWork, kProjectileLevel, FirePuffExec)) t->work->position = at;
}

void AddVelocity(TaskWork* w, const VECTOR& v) {
    w->position.x += v.x;
    w->position.y += v.y;
    w->position.z += v.z;
}

// The exit step (sub-mode kBremmockExitStep) of the attack modes, run on the frame after a mode's last
// step: back to the decision.
void ExitMode(TaskWork* w) {
    BremmockRequestMode(kBremmockModeDecide);
    w->subMode = kBremmockFirstStep;
}

// Works in two passes because the muzzle sits to the side of the turret and moves with its yaw.
// The first bearing places the muzzle, the second is taken from there. With a muzzle 21.9 units
// off centre and a distance of 200, a single pass would miss by about 6 degrees.
void AimAt(TaskWork* w, BremmockWork* r, const VECTOR& muzzle) {
    r->turretYawTarget = BremmockBearingYaw(w, *BremmockPoint(0));
    const VECTOR from = BremmockMuzzle(w, muzzle, r->turretYawTarget);
    r->turretYawTarget = BremmockBearingYaw(w, from);
}

// Turns boss and turret yaw, which run the other way round, into a launch heading where 0 is +z.
// With both at 0 the result is 0x8000, a shot towards -z.
int32_t LaunchHeading(const TaskWork* w, const BremmockWork* r) {
    return 0x8000 - w->angle.y - r->turretYaw;
}

void BremmockMortarAim(TaskWork* w, BremmockWork* r) {
    AimAt(w, r, kMortarMuzzle);
    const TaskWork* p = Player();
    // Without a player the yaw target is renewed, but pitch target and speed keep their last
    // values.
    if (p == nullptr) return;
    const VECTOR m = BremmockMuzzle(w, kMortarMuzzle, r->turretYawTarget);
    // Splits the shot into speed along the ground and upward speed per frame. For a player 120
    // units away at muzzle height, h is 1 and v is 1.633, which gives a speed of about 1.915 at
    // 58.5 degrees. The pitch is stored negated, and the fire step negates it again for the
    // launch.
    const float h = std::hypot(p->position.x - m.x, p->position.z - m.z) / kFlightFrames;
    const float v = (p->position.y - m.y) / kFlightFrames + kFlightLift;
    r->mortarPitchTarget = -ToAngle(std::atan2(v, h));
    r->mortarSpeed = std::sqrt(h * h + v * v);
}

// The velocity of a launch at heading h and pitch p: (sin h cos p, sin p, cos h cos p) x speed.
VECTOR BremmockLaunchVelocity(int32_t heading, int32_t pitch, float speed) {
    const float cp = hxCos(pitch);
    return VECTOR{hxSin(heading) * cp * speed, hxSin(pitch) * speed, hxCos(heading) * cp * speed};
}

} // namespace

// shotsLeft is counted after the current shell is taken off, so a salvo of three flies at 0.74,
// 0.87 and 1.0 of the aimed speed: the first two fall short and the last has the full range.
float BremmockSalvoFactor(int32_t shotsLeft) {
    return 1.0f - kSalvoShort * static_cast<float>(shotsLeft);
}

// A fireball stops hurting at the same life value at which it begins to fade, so a dimming ball
// does no harm.
bool BremmockFireballHurts(uint32_t armed, int32_t life) {
    return armed != 0 && life >= kArmedLife;
}

void BremmockFireballToggleReset() {
    g_armToggle = 0;
}

// Modes ---------------------------------------------------------------------------------------------------

void BremmockJumpMode(Task* boss) {
    TaskWork* w = boss->work;
    BremmockWork* r = GetBremmockWork(boss);
    if (r == nullptr) return;
    int32_t& timer = w->user1.i;
    switch (w->subMode) {
    case kBremmockJumpStart:
        // Picks the landing point at the other end of the yard: from z 1000 to z 1400 and back. A
        // repeated jump therefore returns to where it came from.
        r->target = w->position.z <= kYardMiddleZ ? kJumpHigh : kJumpLow;
        r->bombsDropped = 0;
        r->jumpVelocity = VECTOR{(r->target.x - w->position.x) / kJumpFrames,
                                 (r->target.y - w->position.y) / kJumpFrames + kJumpLift,
                                 (r->target.z - w->position.z) / kJumpFrames};
        r->walkState = BremmockWalkIdle;
        r->ctrl.requested = BremmockMotionStand;
        w->subMode = kBremmockJumpCrouch;
        break;
    case kBremmockJumpCrouch:
        // Waits until the stand motion has really taken over before asking for the jump, as the
        // request alone does not change the current motion.
        if (r->ctrl.current != BremmockMotionStand) break;
        r->ctrl.requested = BremmockMotionJump;
        timer = kJumpFrames;
        w->subMode = kBremmockJumpTakeOff;
        break;
    case kBremmockJumpTakeOff:
        // The boss stays on the ground while the pose advances; from pose frame 0 to 27 this takes
        // about 90 calls.
        r->ctrl.frame += kJumpPoseStep;
        if (r->ctrl.frame >= kJumpTakeOff) {
            PlaySEFollow(kJumpSound, nullptr, 0, kFollowVolume, kFollowFrames, w);
            w->subMode = kBremmockJumpFlight;
        }
        break;
    case kBremmockJumpFlight:
        // The step comes before the fall is subtracted. The flight frames add 72 x 23.52 -
        // 0.6533333 x 2556 = 23.52 units to the straight path, so the boss ends slightly above its
        // target.
        AddVelocity(w, r->jumpVelocity);
        r->jumpVelocity.y -= kJumpFall;
        r->ctrl.frame += kJumpFlightStep;
        // bombsDropped keeps this to one drop per jump, since the timer condition stays true for
        // the rest of the flight.
        if (r->hitPoints <= 4.0f && r->bombsDropped == 0 && timer < kJumpBombsBefore) {
            for (int32_t i = 0; i < kJumpBombs; ++i) {
                const VECTOR v{RandomUnit() - 0.5f, RandomUnit() - 0.5f, RandomUnit() - 0.5f};
                BremmockBombCreate(w->position, v, 1);
            }
            // One sound for all ten bombs; bounce kind 1 makes BremmockBombCreate silent.
            PlaySEFollow(kBombSound, nullptr, 0, kBombVolume, kFollowFrames, w);
            r->bombsDropped = 1;
        }
        if (--timer < 1) {
            PlaySE(kLandSound, nullptr, 0, 0);
            StartVibration(0, 1);
            BremmockCamShake(3);
            // Placing the boss exactly on the target removes the height left over from the flight
            // steps and any rounding, so errors do not build up over several jumps.
            w->position = r->target;
            r->jumpVelocity = VECTOR{0.0f, 0.0f, 0.0f};
            timer = kJumpLandFrames;
            w->subMode = kBremmockJumpLand;
        }
        break;
    case kBremmockJumpLand: {
        const ActionEntry& e = r->ctrl.actions[BremmockMotionJump];
        const float last = static_cast<float>(e.action->motion->frameCount) - 1.0f;
        // Holds the last pose if the motion runs out before the 60 landing frames do.
        r->ctrl.frame = std::min(last, r->ctrl.frame + kJumpPoseStep);
        if (--timer < 1) {
            r->jumpVelocity = VECTOR{0.0f, 0.0f, 0.0f};
            r->ctrl.frame = 0.0f;
            if (r->hitPoints <= 3.0f && BremmockPlayerDistance(w) < kJumpAgainReach)
                w->subMode = kBremmockJumpStart;
            else
                w->subMode = kBremmockExitStep;
        }
        break;
    }
    case kBremmockExitStep:
        ExitMode(w);
        break;
    default:
        break;
    }
}

void BremmockMortarMode(Task* boss) {
    TaskWork* w = boss->work;
    BremmockWork* r = GetBremmockWork(boss);
    if (r == nullptr) return;
    int32_t& timer = w->user1.i;
    switch (w->subMode) {
    case kBremmockMortarStart:
        // generalWord is shared between modes: shells left here, frames since the last sound in
        // the flame mode, bombs left in the bombs mode.
        r->generalWord = kSalvo;
        w->subMode = kBremmockMortarAimStart;
        [[fallthrough]];
    case kBremmockMortarAimStart:
        // Aims afresh before each shell, so the salvo follows a moving player. Once the 30 easing
        // frames begin, the targets stay fixed.
        BremmockMortarAim(w, r);
        timer = kAimFrames;
        w->subMode = kBremmockMortarAim;
        break;
    case kBremmockMortarAim:
        r->turretYaw = BremmockEase(r->turretYaw, r->turretYawTarget, kAimEase);
        r->mortarPitch = BremmockEase(r->mortarPitch, r->mortarPitchTarget, kAimEase);
        if (--timer < 1) w->subMode = kBremmockMortarFire;
        break;
    case kBremmockMortarFire: {
        --r->generalWord;
        const float speed = r->mortarSpeed * BremmockSalvoFactor(r->generalWord);
        PlaySEFollow(kMortarSound, nullptr, 0, kFollowVolume, kFollowFrames, w);
        BremmockShellCreate(BremmockMuzzle(w, kMortarMuzzle, r->turretYaw), LaunchHeading(w, r),
                            -r->mortarPitch, speed);
        if (r->generalWord > 0)
            w->subMode = kBremmockMortarAimStart;
        else
            w->subMode = kBremmockExitStep;
        break;
    }
    case kBremmockExitStep:
        ExitMode(w);
        break;
    default:
        break;
    }
}

void BremmockFlameMode(Task* boss) {
    TaskWork* w = boss->work;
    BremmockWork* r = GetBremmockWork(boss);
    if (r == nullptr) return;
    int32_t& timer = w->user1.i;
    switch (w->subMode) {
    case kBremmockFlameStart:
        timer = kFlameFrames;
        // Zero timers make both swings choose a new target on the first burning frame.
        r->swingTimerA = r->swingTimerB = 0;
        AimAt(w, r, kFlameMuzzle);
        w->subMode = kBremmockFlameBurn;
        break;
    case kBremmockFlameBurn: {
        if (++r->generalWord >= kBurstEvery) {
            r->generalWord = 0;
            PlaySEFollow(kFlameSound, nullptr, 0, kFlameVolume, kFollowFrames, w);
        }
        r->turretYaw = BremmockEase(r->turretYaw, r->turretYawTarget, kFlameYawEase);
        r->flamePitch = BremmockEase(r->flamePitch, r->flamePitchTarget, kAimEase);
        if (--r->swingTimerA < 0) {
            // Aims at the player again before adding the swing, so offsets do not pile up. The
            // parity of yawSwings alternates the side, about 40 degrees off either way, and is not
            // reset between attacks.
            AimAt(w, r, kFlameMuzzle);
            ++r->yawSwings;
            r->turretYawTarget += (r->yawSwings & 1) != 0 ? kYawSwing : -kYawSwing;
            // Gives 30 to 59 frames between yaw swings; the pitch timer below gets 6 to 35, so the
            // two drift against each other and the flame does not repeat a pattern.
            r->swingTimerA = static_cast<int32_t>((RandomUnit() * 0.5f + 0.5f) * 60.0f);
        }
        if (--r->swingTimerB < 0) {
            ++r->pitchSwings;
            r->flamePitchTarget = (r->pitchSwings & 1) != 0 ? kPitchSwing : -kPitchSwing;
            r->swingTimerB = static_cast<int32_t>((RandomUnit() * 0.5f + 0.1f) * 60.0f);
        }
        // The timer runs from 180 down to 0, so a full attack makes 91 fireballs, one every other
        // frame, and about half of them are armed.
        if (timer % 2 == 0)
            BremmockFireballCreate(BremmockMuzzle(w, kFlameMuzzle, r->turretYaw), LaunchHeading(w, r),
                                   -r->flamePitch, (RandomUnit() * 0.25f + 0.75f) * kFireballSpeed);
        if (BremmockPlayerDistance(w) < kFlameStopReach || --timer < 0) {
            StopSE(kFlameSound);
            w->subMode = kBremmockExitStep;
        }
        break;
    }
    case kBremmockExitStep:
        ExitMode(w);
        break;
    default:
        break;
    }
}

void BremmockBombsMode(Task* boss) {
    TaskWork* w = boss->work;
    BremmockWork* r = GetBremmockWork(boss);
    if (r == nullptr) return;
    int32_t& timer = w->user1.i;
    switch (w->subMode) {
    case kBremmockBombsStart:
        timer = kBombsFrames;
        r->generalWord = kBombsCount;
        w->subMode = kBremmockBombsDrop;
        break;
    case kBremmockBombsDrop:
        if (--timer < 0) {
            BremmockBombCreate(*BremmockPoint(0), VECTOR{0.0f, 0.0f, 0.0f}, 0);
            --r->generalWord;
            // Turns a distance into a time, so bombs lie about 36 units apart at any walking
            // speed: speed 0.5 gives 72. The lower limit of 0.1 prevents a division by zero and
            // caps the wait at about 360 frames.
            timer = static_cast<int32_t>(kBombGap / std::max(r->walkSpeed, 0.1f));
        }
        // Standing still ends the attack early, as further bombs would land on one spot.
        if (r->generalWord <= 0 || r->walkState == BremmockWalkIdle) w->subMode = kBremmockBombsEnd;
        break;
    case kBremmockBombsEnd:
        w->subMode = kBremmockExitStep;
        break;
    case kBremmockExitStep:
        ExitMode(w);
        break;
    default:
        break;
    }
}

// Projectiles ---------------------------------------------------------------------------------------------

Task* BremmockShellCreate(const VECTOR& at, int32_t heading, int32_t pitch, float speed) {
    Shell* s = nullptr;
    Task* task = Projectile<Shell>(BremmockShellExec, at, &kShellShape, 4, false, &s);
    if (task == nullptr) return nullptr;
    s->velocity = BremmockLaunchVelocity(heading, pitch, speed);
    return task;
}

void BremmockShellExec(Task* task) {
    Shell* s = TaskRecord<Shell>(task);
    if (s == nullptr) return;
    TaskWork* w = task->work;
    AddVelocity(w, s->velocity);
    s->velocity.y -= kBremmockGravity;
    if (RandomUnit() <= kPuffChance) BremmockFirePuffCreate(w->position);
    if (w->position.y < 0.0f) {
        BremmockSmallBlast(w->position);
        PlaySEFollow(kShellBlastSound, nullptr, 0, kShellBlastVolume, kFollowFrames, w);
        StartVibration(0, 1);
        FreeTask(task);
        return;
    }
    // The roll is kept in the work's angle and used only for drawing; yaw and pitch come from the
    // velocity, so the nose follows the arc.
    w->angle.z += static_cast<int32_t>(kShellRoll);
    RegisterCollision(w);
    if (DrawsSkipped()) return;
    const float horizontal = std::hypot(s->velocity.x, s->velocity.z);
    // These settings are global to the drawing library, so they are saved here and restored after
    // the draw. The AND mask of all ones leaves the material's own bits alone and the OR mask adds
    // only kUnlit.
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetControlFlags(flags | kCtrlBasicMaterialMasks);
    hxSetMaterialAttrMask(0xFFFFFFFFu, kUnlit);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, ToAngle(std::atan2(s->velocity.x, s->velocity.z)));
    hxRotateX(nullptr, -ToAngle(std::atan2(s->velocity.y, horizontal)));
    hxRotateZ(nullptr, w->angle.z);
    DrawObject(GetBremmockArt()->shell);
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
}

Task* BremmockFireballCreate(const VECTOR& at, int32_t heading, int32_t pitch, float speed) {
    // The counter advances even if creation then fails. An unarmed ball gets no collision at all,
    // and its exec must never register one.
    const bool armed = (g_armToggle++ & 1) == 0;
    Fireball* f = nullptr;
    Task* task =
        Projectile<Fireball>(BremmockFireballExec, at, armed ? &kFireballShape : nullptr, 3, false, &f);
    if (task == nullptr) return nullptr;
    f->velocity = BremmockLaunchVelocity(heading, pitch, speed);
    f->armed = armed ? 1 : 0;
    return task;
}

void BremmockFireballExec(Task* task) {
    Fireball* f = TaskRecord<Fireball>(task);
    if (f == nullptr) return;
    TaskWork* w = task->work;
    if (w->mode == kBremmockFireballStart) {
        w->mode = kBremmockFireballFly;
        // Life starts between 72 and 101, so a fireball hurts for 43 to 72 frames. The random
        // first sprite frame keeps neighbouring balls out of step.
        f->life = static_cast<int32_t>(RandomUnit() * kFireballLifeSpread + kFireballLifeBase);
        f->frame = RandomUnit() * static_cast<float>(kBremmockFireballFrames);
    }
    AddVelocity(w, f->velocity);
    // Drag limits the reach: the steps add up to less than 40 times the launch speed, so at speed
    // 5 a ball stays within 200 units.
    f->velocity.x *= kFireballDrag;
    f->velocity.z *= kFireballDrag;
    f->velocity.y = f->velocity.y * kFireballDrag - kBremmockGravity;
    // The ball slides along at height 10 instead of bouncing; gravity pulls it under again on each
    // frame and this lifts it back.
    if (w->position.y <= kFireballFloor) {
        w->position.y = kFireballFloor;
        f->velocity.y = 0.0f;
    }
    if (BremmockFireballHurts(f->armed, f->life)) RegisterCollision(w);
    f->frame += kFireballFrameStep;
    if (f->frame >= kFireballLastFrame) f->frame = 0.0f;
    if (--f->life < 0) {
        FreeTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    // Fades over the last 30 frames: life 15 gives half brightness.
    const float rgb = f->life >= kArmedLife ? 1.0f : static_cast<float>(f->life) / kArmedLife;
    // Grows from size 5 at life 72 to 15 at life 12, then keeps that size. Longer lives start
    // smaller: life 100 gives about 0.33, still above zero.
    const float scale =
        f->life <= kFireballGrownLife
            ? 15.0f
            : 5.0f + 10.0f * (1.0f - static_cast<float>(f->life - kFireballGrownLife) / 60.0f);
    DrawBillboard(GetBremmockArt()->fireballSprite, w->position, static_cast<int32_t>(f->frame), scale, 1.0f,
                  rgb);
}

Task* BremmockBombCreate(const VECTOR& at, const VECTOR& velocity, uint32_t bounceKind) {
    Bomb* b = nullptr;
    Task* task = Projectile<Bomb>(BremmockBombExec, at, &kBombShape, 4, true, &b);
    if (task == nullptr) return nullptr;
    b->velocity = velocity;
    b->bounceKind = bounceKind > 1 ? 1 : bounceKind;
    if (b->bounceKind == 0) PlaySEFollow(kBombSound, nullptr, 0, kBombVolume, kFollowFrames, task->work);
    return task;
}

void BremmockBombExec(Task* task) {
    Bomb* b = TaskRecord<Bomb>(task);
    if (b == nullptr) return;
    TaskWork* w = task->work;
    AddVelocity(w, b->velocity);
    b->velocity.y -= kBremmockGravity;
    CollisionShape* shape = GetCollisionShape(w, 0);
    // Each contact scales the speed and turns it upward. Reaching the ground at 2.0, kind 0 leaves
    // at 1.2, then about 0.72, then 0.43, which is below kRestSpeed; kind 1 leaves at 0.4 and is
    // at rest at once.
    if (w->position.y < 0.0f) {
        const float f = kBounceFactors[b->bounceKind];
        w->position.y = 0.0f;
        b->velocity.x *= f;
        b->velocity.z *= f;
        b->velocity.y = std::fabs(b->velocity.y * f);
        if (b->velocity.y < kRestSpeed && shape != nullptr) shape->damage |= ShapeDamagedNow; // at rest
    }
    // Coming to rest sets the same bit as a hit, so both end in this one blast. The test follows
    // the bounce so that a bomb at rest goes off in the same frame.
    if (shape != nullptr && (shape->damage & ShapeDamagedNow) != 0) {
        BremmockBombBlast(w->position);
        PlaySEFollow(kBombBlastSound, nullptr, 0, kShellBlastVolume, kFollowFrames, w);
        StartVibration(0, 1);
        FreeTask(task);
        return;
    }
    RegisterCollision(w);
    if (DrawsSkipped()) return;
    const uint32_t flags = hxGetControlFlags();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    hxSetControlFlags(flags | kCtrlBasicMaterialMasks);
    hxSetMaterialAttrMask(0xFFFFFFFFu, kUnlit);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    DrawObject(GetBremmockArt()->bomb);
    hxPopMatrix1();
    hxSetMaterialAttrMask(andMask, orMask);
    hxSetControlFlags(flags);
}
