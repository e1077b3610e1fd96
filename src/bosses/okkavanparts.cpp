/*
 * Runs the machine's separate parts as tasks: the side discs, the jointed tail, and the cockpit
 * targets that come out at the rear and the front. A part's exec moves it through a small mode
 * machine, registers its collision while it may be touched, and draws it. Parts hang on node
 * positions in Okkavan.bossNodes, so those matrices have to be current before the parts run.
 * Signals travel as flags: a part reads act, retract or defeated bits in its own extra record, and
 * raises damage or riding bits in the boss's. Two further tasks at the end break up the discs and
 * the tail piece by piece.
 */
#include "bosses/okkavanparts.h"

#include "bosses/okkavanarena.h"
#include "bosses/okkavanboss.h"
#include "bosses/okkavanmotion.h"
#include "bosses/okkavanweapons.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "content/okkavanart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "objects/placedobject.h"
#include "objects/spriteeffects.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "soundqueue.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr uint32_t kDiscKind = 4, kTailKind = 4, kSpikeKind = 2, kCockpitKind = 2;
constexpr CollisionShape kDiscShape{0,     ShapeTube, 0x71, 0x2A, 0x200,    {0.0f, 0.0f, 0.0f},
                                    28.0f, 5.0f,      0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kRiderShape{0,     ShapeCylinder, 0x71, 0xE0, 0x200,    {0.0f, 0.0f, 0.0f},
                                     28.0f, 5.0f,          0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kTailShape{0,     ShapeSphere, 0x71, 0x2A, 0x200,    {0.0f, 0.0f, 0.0f},
                                    10.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kSpikeShape{0,     ShapeSphere, 0x71, 0x21, 0x600,    {0.0f, 0.0f, 0.0f},
                                     10.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
constexpr CollisionShape kCockpitShape{0,     ShapeSphere, 0x71, 0x20, 0x600,    {0.0f, 1.0f, 0.0f},
                                       15.0f, 0.0f,        0.0f, 0.0f, {0, 0, 0}};
// These index Okkavan.bossNodes and therefore go with the node order of the boss model; a
// reordered model would hang the parts in the wrong places.
constexpr int32_t kSideAnchor[2] = {10, 11};
constexpr int32_t kTailRoot = 47, kRearAnchor = 48, kFrontAnchor = 50;
// The roll ends on an exact angle, so kRollStep has to divide 0x4000: a quarter turn is 32 steps
// of 512. A step that misses the angle would leave the disc rolling.
constexpr int32_t kRestSpin = 512, kFastSpin = 1024, kSpinChange = 32, kRollStep = 512;
// Ten frames of kDetachStep make 100 and ten of kDropStep make 40, the same as kPlatformReach and
// kPlatformDrop. Change them together, or a disc jumps when it becomes a platform.
constexpr int32_t kMoveFrames = 10;
constexpr float kDetachStep = 10.0f, kDropStep = 4.0f;
constexpr float kPlatformDrop = -40.0f, kPlatformReach = 100.0f, kThrowBack = 80.0f;
constexpr float kThrowStart = 3.0f, kThrowSpeed = 10.0f, kThrowHeight = 30.0f;
constexpr int32_t kThrowRest = 60;
constexpr int32_t kDiscLoop = 500, kThrowSound = 499, kCockpitSound = 494, kSpikeSound = 504;
constexpr int32_t kCoolDown = 60;
constexpr float kChain = 20.0f;
constexpr int32_t kCurlAngle = 0xF400, kCurlTurn = 1456;
constexpr float kRiderGap = 0.1f;
constexpr int32_t kSwingFrom = 35;
constexpr int32_t kCockpitOut = 30;
constexpr int32_t kDiscSecond = 30, kTailEvery = 20;
constexpr int32_t kSortedFlags = 1, kGlowFlags = 4;
constexpr uint32_t kGlowControl = 16;

void OkkavanDiscRide(Task* task);

TaskWork* Player() {
    return PlayerTaskWorks[0];
}

const TaskWork* BossWork() {
    return Okkavan.boss != nullptr ? Okkavan.boss->work : nullptr;
}

// Without a boss this is 0, so the parts behave as if no flag were set.
uint32_t BossFlags() {
    const OkkavanExtraWork* e = OkkavanBossExtra();
    return e != nullptr ? e->flags : 0;
}

int32_t BossSide() {
    const OkkavanExtraWork* e = OkkavanBossExtra();
    return e != nullptr ? (e->side & 1) : 0;
}

// Takes only the translation of the stored matrix; the node's rotation is not used.
VECTOR NodePoint(int32_t node) {
    VECTOR v{};
    hxGetTranslation(&Okkavan.bossNodes[node], &v);
    return v;
}

// A task destroyed during its own exec still runs to the end of it; this test keeps such a task
// from registering its collision.
bool Freed(const Task* task) {
    return task->exec == FreeTask;
}

void Register(Task* task) {
    TaskWork* w = task->work;
    if (w->collision == nullptr) return;
    RegisterCollision(w);
    if (task->secondWorkKind == kSecondWorkEnemy && task->enemyWork != nullptr)
        EnemySetHomePosition(w, task->enemyWork);
}

// Changes the size of the spin by up to 32 and keeps its direction, so the two discs go on turning
// opposite ways. From 512 to 1024 takes 16 frames.
int32_t Spin(int32_t spin, int32_t target) {
    const int32_t sign = spin < 0 ? -1 : 1;
    const int32_t m = std::abs(spin);
    const int32_t next = m < target ? std::min(m + kSpinChange, target) : std::max(m - kSpinChange, target);
    return sign * next;
}

// Discs ----------------------------------------------------------------------------------------------------

VECTOR DiscAnchor(const TaskWork* w) {
    return NodePoint(kSideAnchor[w->id & 1]);
}

VECTOR PlatformPoint(const TaskWork* w) {
    VECTOR a = DiscAnchor(w);
    a.y += kPlatformDrop;
    a.z += BossSide() != 0 ? kPlatformReach : -kPlatformReach;
    return a;
}

void DiscDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const TaskWork* boss = BossWork();
    const uint32_t andMask = hxGetMaterialAndMask(), orMask = hxGetMaterialOrMask();
    SetTexList(GetOkkavanArt()->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The boss's rotation comes before the disc's own, so the disc rolls and spins within the
    // tilted frame of the machine.
    if (boss != nullptr) {
        if (boss->angle.z != 0) hxRotateZ(nullptr, boss->angle.z);
        if (boss->angle.y != 0) hxRotateY(nullptr, boss->angle.y);
        if (boss->angle.x != 0) hxRotateX(nullptr, boss->angle.x);
    }
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    DrawObjectClip(GetOkkavanArt()->disc, 1.0f);
    hxPopMatrix1();
    // Puts back the material masks read before the draw, so that later objects don't inherit a
    // change.
    hxSetMaterialAttrMask(andMask, orMask);
    SetupLighting(0);
}

void SetDiscShape(TaskWork* w, float centreY, float height) {
    if (CollisionShape* s = GetCollisionShape(w, 0)) {
        s->offset.y = centreY;
        s->b = height;
    }
}

// Turns a hanging disc into a platform: slide out 10 frames, drop 10, roll level, settle 10. The
// anchor is not read meanwhile; the disc moves by its own steps from where it hung.
void DiscDetach(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    int32_t& n = w->user0.i;
    e->spinStep = Spin(e->spinStep, kFastSpin);
    switch (w->subMode) {
    case kOkkavanDetachStart:
        // Only the even disc starts the loop, so one sound serves the pair.
        if ((w->id & 1) == 0) PlaySEFollow(kDiscLoop, task, 0, 0, 0, w);
        e->velocity = VECTOR{0.0f, 0.0f, BossSide() != 0 ? kDetachStep : -kDetachStep};
        n = 0;
        w->subMode = kOkkavanDetachSlide;
        [[fallthrough]];
    case kOkkavanDetachSlide:
        w->position.z += e->velocity.z;
        if (++n >= kMoveFrames) {
            e->velocity.y = -kDropStep;
            n = 0;
            w->subMode = kOkkavanDetachDrop;
        }
        break;
    case kOkkavanDetachDrop:
        w->position.y += e->velocity.y;
        if (++n >= kMoveFrames) {
            e->rollStep = (w->id & 1) != 0 ? kRollStep : -kRollStep;
            w->subMode = kOkkavanDetachRoll;
        }
        break;
    case kOkkavanDetachRoll:
        w->angle.z = (w->angle.z + e->rollStep) & 0xFFFF;
        // The even disc comes down from 0x4000 and the odd one up from 0xC000; the mask turns
        // 0x10000 into 0, so both meet this test after 32 frames.
        if (w->angle.z == 0) {
            n = 0;
            w->subMode = kOkkavanDetachSettle;
        }
        break;
    default:
        if (++n >= kMoveFrames) {
            // The act flag ordered the detach. Left set, it would be read by the platform mode as
            // an order to throw.
            e->flags &= ~OkkavanDiscAct;
            SetDiscShape(w, -10.0f, 10.0f);
            // The rider is a child of the disc, so it runs only where the disc calls RunChildTasks
            // and goes when the disc frees its children. It takes the disc's id.
            if (Task* rider = CreateChildTask(kTaskFlagTaskWork, OkkavanDiscRide, task)) {
                if (OkkavanAttachExtra(rider) != nullptr) rider->work->id = w->id;
            }
            w->mode = kOkkavanDiscPlatform;
        }
        break;
    }
}

// Winds up, flies at the player, rests 60 frames and returns to the platform place. The rider
// keeps running throughout, so a player standing on the disc is carried along.
void DiscThrow(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    int32_t& n = w->user0.i;
    const TaskWork* p = Player();
    switch (w->subMode) {
    case kOkkavanThrowStart:
        e->goal = VECTOR{w->position.x, w->position.y,
                         w->position.z + (BossSide() != 0 ? -kThrowBack : kThrowBack)};
        w->subMode = kOkkavanThrowBack;
        [[fallthrough]];
    case kOkkavanThrowBack:
        // 80 units at 3 a frame take 27 frames: after 26 the remaining 2 are within reach and the
        // disc lands on the goal.
        if (OkkavanMoveToward(&e->goal, &w->position, kThrowStart) != 0) w->subMode = kOkkavanThrowAim;
        break;
    case kOkkavanThrowAim:
        // The aim is taken once, at the fixed height of 30, so the disc does not home and a player
        // who moves on is missed. Without a player the goal is the disc's own place and the flight
        // ends at once.
        e->goal = p != nullptr ? VECTOR{p->position.x, kThrowHeight, p->position.z} : w->position;
        PlaySE(kThrowSound, nullptr, 0, 0);
        w->subMode = kOkkavanThrowFly;
        [[fallthrough]];
    case kOkkavanThrowFly:
        if (OkkavanMoveToward(&e->goal, &w->position, kThrowSpeed) != 0) {
            n = 0;
            w->subMode = kOkkavanThrowRest;
        }
        break;
    case kOkkavanThrowRest:
        if (++n >= kThrowRest) w->subMode = kOkkavanThrowReturn;
        break;
    default: {
        // Worked out anew each frame, so the disc finds its place even if the machine has moved
        // during the throw.
        const VECTOR back = PlatformPoint(w);
        if (OkkavanMoveToward(&back, &w->position, kThrowSpeed) != 0) {
            e->flags &= ~OkkavanDiscAct;
            w->mode = kOkkavanDiscPlatform;
        }
        break;
    }
    }
    RunChildTasks(task);
}

// Undoes the detach in a different order: rise 10 frames, roll back to the hanging angle, then
// slide in, while the spin slows to its resting rate.
void DiscRetract(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    int32_t& n = w->user0.i;
    e->spinStep = Spin(e->spinStep, kRestSpin);
    switch (w->subMode) {
    case kOkkavanRetractStart:
        e->velocity.y = kDropStep;
        StopOwnerSE(task);
        n = 0;
        w->subMode = kOkkavanRetractRise;
        [[fallthrough]];
    case kOkkavanRetractRise:
        w->position.y += e->velocity.y;
        if (++n >= kMoveFrames) {
            e->rollStep = (w->id & 1) != 0 ? -kRollStep : kRollStep;
            w->subMode = kOkkavanRetractRoll;
        }
        break;
    case kOkkavanRetractRoll: {
        // The same angles the reset mode sets, so the disc shows no jump when it hangs again.
        const int32_t rest = (w->id & 1) != 0 ? 0xC000 : 0x4000;
        w->angle.z = (w->angle.z + e->rollStep) & 0xFFFF;
        if (w->angle.z == rest) {
            e->velocity.z = BossSide() != 0 ? -kDetachStep : kDetachStep;
            n = 0;
            w->subMode = kOkkavanRetractSlide;
        }
        break;
    }
    default:
        w->position.z += e->velocity.z;
        if (++n >= kMoveFrames) {
            // Gives the shape back the values it had in kDiscShape; the detach had changed them
            // for the platform.
            SetDiscShape(w, 0.0f, 5.0f);
            FreeChildTasks(task);
            w->mode = kOkkavanDiscReset;
        }
        break;
    }
}

void DiscFall(Task* task, OkkavanExtraWork* e) {
    TaskWork* w = task->work;
    if (w->subMode == kOkkavanDiscFallStart) {
        CreateExplosionSprite(&w->position, 1.0f);
        // The upward start makes the disc hop before gravity takes over; it moves only in y until
        // it passes kOkkavanFallY.
        e->velocity.y = 3.0f;
        StopOwnerSE(task);
        w->subMode = kOkkavanDiscFallDrop;
    }
    e->velocity.y -= kOkkavanGravity;
    w->position.y += e->velocity.y;
    if (w->position.y < kOkkavanFallY) DestroyTask(task);
}

// Empties the disc's slot so that code going through Okkavan.discs does not reach a task that is
// gone.
void DiscEnd(Task* task) {
    StopOwnerSE(task);
    for (Task*& d : Okkavan.discs)
        if (d == task) d = nullptr;
}

// Tail -----------------------------------------------------------------------------------------------------

void TailDisplay(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const OkkavanArt* art = GetOkkavanArt();
    SetTexList(art->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if ((w->id & OkkavanTailSpiked) != 0) {
        // The control flags are changed twice for the body and the glow, so the caller's value is
        // kept and restored.
        const uint32_t flags = hxGetControlFlags();
        hxSetControlFlags(0);
        DrawObjectPolySortedClip(art->tailSpike, kSortedFlags, 1.0f);
        // Scales the shared pulse: 255 gives 1.0 and 0 gives 0.0 for the last three colour
        // components, so the spiked segments glow in step.
        const float v = static_cast<float>(Okkavan.pulse) / 255.0f;
        const float colour[4] = {1.0f, v, v, v};
        hxSetControlFlags(kGlowControl);
        hxSetMaterialColor(colour);
        LateDrawObjectClip(art->tailGlow, kGlowFlags, 1.0f);
        ResetMaterialColor();
        hxSetControlFlags(flags);
    } else {
        DrawObject((w->id & OkkavanTailEndPiece) != 0 ? art->tailEnd : art->tailPlain);
    }
    hxPopMatrix1();
    SetupLighting(0);
}

// Followers read their leader through these pointers. Clearing both together lets Leader test only
// the position, and a follower whose leader is gone stays where it is.
void TailEnd(Task* task) {
    for (int32_t k = 0; k < kOkkavanTailSegments; ++k)
        if (Okkavan.tail[k] == task) {
            Okkavan.tail[k] = nullptr;
            Okkavan.tailPositions[k] = nullptr;
            Okkavan.tailAngles[k] = nullptr;
        }
}

// The leader of segment k: the one before it, or the tail root for segment 0.
bool Leader(int32_t k, VECTOR* at, ANGLE3* angles) {
    const TaskWork* boss = BossWork();
    if (boss == nullptr) return false;
    if (k == 0) {
        *at = NodePoint(kTailRoot);
        *angles = boss->angle;
        return true;
    }
    if (Okkavan.tailPositions[k - 1] == nullptr) return false;
    *at = *Okkavan.tailPositions[k - 1];
    *angles = *Okkavan.tailAngles[k - 1];
    return true;
}

VECTOR Turned(int32_t angleY, int32_t angleX, const VECTOR& v) {
    MATRIX m{};
    hxUnitMatrix(&m);
    hxRotateY(&m, angleY);
    if (angleX != 0) hxRotateX(&m, angleX);
    VECTOR out{};
    hxTransformPoint(&m, &v, &out);
    return out;
}

// Drags the segment like a chain link: it faces its leader and is put 20 units from it along the
// line between them. With the leader at 0 and the segment at z -30, it ends at z -20. The result
// depends on the leader's position, so movement passes down the tail link by link.
void TailFollow(Task* task, OkkavanExtraWork* e, int32_t k) {
    TaskWork* w = task->work;
    VECTOR leader{};
    ANGLE3 leaderAngles{};
    if (!Leader(k, &leader, &leaderAngles)) return;
    const VECTOR before = w->position;
    VECTOR g{leader.x - w->position.x, leader.y - w->position.y, leader.z - w->position.z};
    // A segment sitting on its leader has no direction; this stand-by one avoids normalizing a
    // zero vector.
    if (g.x * g.x + g.y * g.y + g.z * g.z < 0.001f) g = VECTOR{0.0f, 0.0f, -1.0f};
    w->angle.x = OkkavanAngleOf(std::atan2(-g.y, std::sqrt(g.x * g.x + g.z * g.z))) & 0xFFFF;
    // Straight above or below the leader the yaw would be noise, so the leader's yaw is taken
    // instead.
    w->angle.y = (g.x * g.x <= 0.1f && g.z * g.z <= 0.1f) ? leaderAngles.y
                                                          : (OkkavanAngleOf(std::atan2(g.x, g.z)) & 0xFFFF);
    NormalizeVector(&g);
    w->position = VECTOR{leader.x - g.x * kChain, leader.y - g.y * kChain, leader.z - g.z * kChain};
    const float moved = std::sqrt((w->position.x - before.x) * (w->position.x - before.x) +
                                  (w->position.y - before.y) * (w->position.y - before.y) +
                                  (w->position.z - before.z) * (w->position.z - before.z));
    // Curls only while the link is at rest. A level segment starts at pitch 0 and goes to 0xFA50,
    // then 0xF4A0, then 0xF400, as each new position gives the pitch for the next frame.
    if ((BossFlags() & OkkavanTailCurled) != 0 && moved < 0.1f) {
        // Not null here, since Leader has already failed without a boss.
        const TaskWork* boss = BossWork();
        w->angle.x = OkkavanAdjustAngle(w->angle.x, kCurlAngle, kCurlTurn);
        const VECTOR d = Turned(boss->angle.y, w->angle.x, VECTOR{0.0f, 0.0f, -1.0f});
        w->position = VECTOR{leader.x + d.x * kChain, leader.y + d.y * kChain, leader.z + d.z * kChain};
    }
    // Kept before the overwrite, because the shot below needs the sign change between two frames.
    const float previousVy = e->velocity.y;
    e->velocity = VECTOR{w->position.x - before.x, w->position.y - before.y, w->position.z - before.z};
    if ((w->id & OkkavanTailSpiked) == 0) return;
    // Rising last frame and no longer rising now marks the top of the leap, so a spiked segment
    // fires there and not on every frame in the air.
    if ((BossFlags() & OkkavanLeaping) != 0 && w->position.y > 0.0f && previousVy > 0.0f &&
        e->velocity.y <= 0.0f)
        OkkavanCreateLaserShot(&w->position, OkkavanLaserSpike);
    int32_t& coolDown = w->user0.i;
    if (coolDown > 0) {
        if (w->collision != nullptr) w->collision->kind = kTailKind;
        // A strike flagged during the cool-down is dropped when it ends; otherwise it would count
        // as a new one on the next frame.
        if (--coolDown <= 0) w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
        return;
    }
    if (w->collision != nullptr) w->collision->kind = kSpikeKind;
    if ((w->flags & CollisionWorkDamaged) != 0) {
        w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
        // The strike throws the player upward and starts the 60-frame cool-down. It raises no
        // damage flag on the boss.
        SetPlayerVelocity(0, 0.0f, 3.5f, 0.0f);
        coolDown = kCoolDown;
        const VECTOR above{w->position.x, w->position.y + 15.0f, w->position.z};
        CreateExplosionSprite(&above, 1.0f);
        PlaySE(kSpikeSound, nullptr, 0, 0);
    }
}

// Cockpits -------------------------------------------------------------------------------------------------

void CockpitDisplay(Task* task) {
    const OkkavanExtraWork* e = OkkavanExtra(task);
    // Hidden together with the boss, so the target does not hang in the air while the machine is
    // not shown.
    if (DrawsSkipped() || Okkavan.bossVisible == 0 || e == nullptr) return;
    const TaskWork* w = task->work;
    SetTexList(GetOkkavanArt()->modelList);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    RotateAnglesYXZ(&w->angle);
    DrawMotionSorted(GetOkkavanArt()->cockpit, GetOkkavanArt()->cockpitMotion, e->frame, kSortedFlags, 0);
    hxPopMatrix1();
}

// The pilot's swing between frame 35 and the motion's end.
void Swing(OkkavanExtraWork* e) {
    const float last = static_cast<float>(e->motion->frameCount) - 1.0f;
    e->frame += e->speed;
    if (e->frame >= last) {
        e->frame = last;
        // The sign is forced, not flipped, so a speed that already points the right way stays
        // right.
        e->speed = -std::fabs(e->speed);
    } else if (e->frame <= static_cast<float>(kSwingFrom)) {
        e->frame = static_cast<float>(kSwingFrom);
        e->speed = std::fabs(e->speed);
    }
}

// Cool-down 0 means the target can be struck from the start. The motion is set here because Swing
// reads its frame count without a null test.
void CockpitStart(Task* task, OkkavanExtraWork* e) {
    CreateCollision(task, &kCockpitShape, 1, kCockpitKind);
    task->work->user0.i = 0;
    e->motion = GetOkkavanArt()->cockpitMotion;
    e->frame = 0.0f;
    e->speed = 1.0f;
    PlaySE(kCockpitSound, nullptr, 0, 0);
}

// A strike outside the cool-down; during one the struck flag is dropped and the cool-down counts down.
bool CockpitStruck(TaskWork* w) {
    int32_t& coolDown = w->user0.i;
    if (coolDown > 0) {
        w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
        --coolDown;
        return false;
    }
    if ((w->flags & CollisionWorkDamaged) == 0) return false;
    w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
    // The next 60 calls refuse a strike. The callers leave the target unregistered while this
    // count is above 0.
    coolDown = kCoolDown;
    return true;
}

Task* MakeCockpit(TaskFunc exec) {
    Task* task = CreateTask(kTaskFlagTaskWork, 2, exec);
    if (task == nullptr) return nullptr;
    if (InitEnemyWork(task) == nullptr) return nullptr;
    if (OkkavanAttachExtra(task) == nullptr) return nullptr;
    // Starts at the boss's pose, so the part is not at the origin before its first exec.
    if (const TaskWork* boss = BossWork()) {
        task->work->position = boss->position;
        task->work->angle = boss->angle;
    }
    return task;
}

} // namespace

// The bits returned share the task's id with the segment index, which the tail's exec separates by
// OkkavanTailIndexMask.
uint8_t OkkavanTailType(int32_t k) {
    if (k == 12) return OkkavanTailEndPiece;
    return k == 2 || k == 5 || k == 8 || k == 11 ? OkkavanTailSpiked : 0;
}

void OkkavanDiscExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    const uint8_t before = w->mode;
    switch (w->mode) {
    case kOkkavanDiscInit:
        task->display = DiscDisplay;
        task->destructor = DiscEnd;
        CreateCollision(task, &kDiscShape, 1, kDiscKind);
        w->mode = kOkkavanDiscReset;
        break;
    case kOkkavanDiscReset:
        w->angle.y = 0;
        w->angle.z = (w->id & 1) != 0 ? 0xC000 : 0x4000;
        e->spinStep = (w->id & 1) != 0 ? kRestSpin : -kRestSpin;
        e->flags = 0;
        w->mode = kOkkavanDiscHanging;
        break;
    case kOkkavanDiscHanging:
        w->position = DiscAnchor(w);
        if ((e->flags & OkkavanDiscAct) != 0) w->mode = kOkkavanDiscDetaching;
        break;
    case kOkkavanDiscDetaching:
        DiscDetach(task, e);
        break;
    case kOkkavanDiscPlatform:
        w->position = PlatformPoint(w);
        // Act is tested before retract. If both are set, the disc is thrown first, and the retract
        // flag waits until it is a platform again.
        if ((e->flags & OkkavanDiscAct) != 0) {
            w->mode = kOkkavanDiscThrown;
        } else if ((e->flags & OkkavanDiscRetract) != 0) {
            e->flags &= ~OkkavanDiscRetract;
            w->mode = kOkkavanDiscRetracting;
        } else {
            RunChildTasks(task);
        }
        break;
    case kOkkavanDiscThrown:
        DiscThrow(task, e);
        break;
    case kOkkavanDiscRetracting:
        DiscRetract(task, e);
        break;
    case kOkkavanDiscFalling:
        DiscFall(task, e);
        break;
    default:
        break;
    }
    w->angle.y = (w->angle.y + e->spinStep) & 0xFFFF;
    // Comes after the switch, so defeat overrides whatever mode the disc has just chosen. The flag
    // is taken, so the fall is ordered once.
    if ((e->flags & OkkavanPartDefeated) != 0) {
        e->flags &= ~OkkavanPartDefeated;
        w->mode = kOkkavanDiscFalling;
    }
    // The mode handlers rely on starting at their first step. Resetting it here spares each
    // transition from doing so.
    if (w->mode != before) w->subMode = kOkkavanFirstStep;
    // While the boss is intangible or the disc is retracting it is moved and drawn but takes no
    // part in collision.
    if (!Freed(task) && (BossFlags() & OkkavanIntangible) == 0 && w->mode != kOkkavanDiscRetracting)
        Register(task);
    // Kept for the next frame's rider: running inside this exec before this line, it still finds
    // the previous centre here while the work already has the new position.
    e->second = w->position;
    DiscDisplay(task);
}

namespace {

// Holds an invisible shape on top of the disc and carries a player who stands on it. It draws
// nothing and has to run after the disc has moved.
void OkkavanDiscRide(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    Task* disc = task->parent;
    if (e == nullptr || disc == nullptr || disc->work == nullptr) return;
    TaskWork* w = task->work;
    const OkkavanExtraWork* de = OkkavanExtra(disc);
    OkkavanExtraWork* boss = OkkavanBossExtra();
    if (w->mode == kOkkavanRideStart) {
        CreateCollision(task, &kRiderShape, 1, kDiscKind);
        const CollisionShape* ds = GetCollisionShape(disc->work, 0);
        // Stacks the rider's shape on the disc's: with the platform's -10 and 10 and the rider's
        // 5, the offset is 5.
        if (CollisionShape* s = GetCollisionShape(w, 0); s != nullptr && ds != nullptr)
            s->offset.y = ds->offset.y + ds->b + s->b;
        e->flags = 0;
        w->mode = kOkkavanRideCarry;
    }
    w->position = disc->work->position;
    TaskWork* p = Player();
    const CollisionShape* s = GetCollisionShape(w, 0);
    if ((w->flags & CollisionWorkTouchedAbove) != 0 && p != nullptr && s != nullptr && de != nullptr) {
        // The player's offset from the old centre is turned by one frame of spin and added to the
        // new centre, so the player keeps the same spot on a disc that both moves and turns.
        const VECTOR turned =
            Turned(de->spinStep, 0, VECTOR{p->position.x - de->second.x, 0.0f, p->position.z - de->second.z});
        // With offset 5 and 5 more the top is 10 above the disc; the player is put at 9.9, leaving
        // a slight overlap with the shape.
        SetPlayerPosition(0, w->position.x + turned.x, w->position.y + s->offset.y + s->b - kRiderGap,
                          w->position.z + turned.z);
        p->angle.y = (p->angle.y - de->spinStep) & 0xFFFF;
        // The wanted heading gets the same value, or it would disagree with the turned angle and
        // work against the ride.
        if (MotionWork* m = PlayerMotionWorks[0]) m->words[kMotionWordWantedHeading].i = p->angle.y;
        // Taken once used, so a player who steps off is no longer carried.
        w->flags &= static_cast<uint16_t>(~CollisionWorkTouchedAbove);
        if (boss != nullptr) boss->flags |= OkkavanRidingDisc;
    } else if (boss != nullptr) {
        boss->flags &= ~OkkavanRidingDisc;
    }
    if (!Freed(task) && w->collision != nullptr) RegisterCollision(w);
}

} // namespace

void OkkavanTailExec(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    if (e == nullptr) return;
    TaskWork* w = task->work;
    const int32_t k = w->id & OkkavanTailIndexMask;
    const bool spiked = (w->id & OkkavanTailSpiked) != 0;
    switch (w->mode) {
    case kOkkavanTailStart: {
        task->display = TailDisplay;
        task->destructor = TailEnd;
        CreateCollision(task, spiked ? &kSpikeShape : &kTailShape, 1, spiked ? kSpikeKind : kTailKind);
        VECTOR leader{};
        ANGLE3 angles{};
        if (Leader(k, &leader, &angles)) {
            if (k == 0) {
                w->position = leader;
            } else {
                // Later segments start 20 units behind their leader along the boss's yaw, which
                // lays the tail out straight instead of stacking it in one point.
                const TaskWork* boss = BossWork();
                const VECTOR back =
                    Turned(boss != nullptr ? boss->angle.y : 0, 0, VECTOR{0.0f, 0.0f, -kChain});
                w->position = VECTOR{leader.x + back.x, leader.y + back.y, leader.z + back.z};
            }
        }
        w->mode = kOkkavanTailFollow;
        break;
    }
    case kOkkavanTailFollow:
        TailFollow(task, e, k);
        if ((e->flags & OkkavanPartDefeated) != 0) w->mode = kOkkavanTailBreak;
        break;
    case kOkkavanTailBreak:
        // A short hop before the fall. From here the segment no longer follows its leader and only
        // y changes.
        e->velocity.y = 2.0f;
        CreateExplosionSprite(&w->position, 1.5f);
        w->mode = kOkkavanTailFall;
        break;
    default:
        e->velocity.y -= kOkkavanGravity;
        w->position.y += e->velocity.y;
        if (w->position.y < kOkkavanFallY) {
            DestroyTask(task);
            return;
        }
        break;
    }
    // Only spiked segments are registered, and only while following and out of their cool-down. A
    // struck spike thus leaves collision for that time.
    if (spiked && w->mode == kOkkavanTailFollow && !Freed(task) && (BossFlags() & OkkavanIntangible) == 0 &&
        w->user0.i <= 0)
        Register(task);
    TailDisplay(task);
}

namespace {

// Carries the rear target from the boss's centre to its anchor, opens it, swings until the boss
// clears OkkavanRearOut, and then draws it in. It ends itself when the boss or its record is gone.
void OkkavanCockpitBack(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    const TaskWork* boss = BossWork();
    OkkavanExtraWork* be = OkkavanBossExtra();
    if (e == nullptr || boss == nullptr || be == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    int32_t& frames = w->user1.i;
    switch (w->mode) {
    case kOkkavanRearCockpitStart: {
        task->display = CockpitDisplay;
        CockpitStart(task, e);
        w->position = boss->position;
        const VECTOR rear = NodePoint(kRearAnchor);
        // A thirtieth of the way to the anchor, so 60 units become 2 a frame. Taken once; e->goal
        // then adds up the offset from the boss, which lets the target follow a moving machine.
        e->velocity =
            VECTOR{(rear.x - boss->position.x) / kCockpitOut, (rear.y - boss->position.y) / kCockpitOut,
                   (rear.z - boss->position.z) / kCockpitOut};
        // Remembers on which side in x the target came out; the push given to the player depends
        // on it.
        e->side = e->velocity.x > 0.0f ? 1 : -1;
        e->goal = VECTOR{0.0f, 0.0f, 0.0f};
        frames = 0;
        w->mode = kOkkavanRearCockpitOut;
        [[fallthrough]];
    }
    case kOkkavanRearCockpitOut:
        e->goal = VECTOR{e->goal.x + e->velocity.x, e->goal.y + e->velocity.y, e->goal.z + e->velocity.z};
        w->position =
            VECTOR{boss->position.x + e->goal.x, boss->position.y + e->goal.y, boss->position.z + e->goal.z};
        if (++frames >= kCockpitOut) w->mode = kOkkavanRearCockpitOpen;
        break;
    case kOkkavanRearCockpitOpen:
        w->position = NodePoint(kRearAnchor);
        if (OkkavanMotionStep(e) != 0) {
            // The motion has reached its last frame, so the swing begins backward.
            e->speed = -e->speed;
            w->mode = kOkkavanRearCockpitSwing;
        }
        break;
    case kOkkavanRearCockpitSwing:
        w->position = NodePoint(kRearAnchor);
        Swing(e);
        if ((be->flags & OkkavanRearOut) == 0) {
            // The swing may have left the speed negative, and OkkavanMotionStepBack needs it
            // positive to rewind.
            e->speed = 1.0f;
            w->mode = kOkkavanRearCockpitIn;
        }
        break;
    default:
        e->goal = VECTOR{e->goal.x - e->velocity.x, e->goal.y - e->velocity.y, e->goal.z - e->velocity.z};
        w->position =
            VECTOR{boss->position.x + e->goal.x, boss->position.y + e->goal.y, boss->position.z + e->goal.z};
        // The rewound motion decides when the target goes, not the offset.
        if (OkkavanMotionStepBack(e) != 0) {
            DestroyTask(task);
            return;
        }
        break;
    }
    if (w->mode >= kOkkavanRearCockpitOut && w->mode <= kOkkavanRearCockpitSwing && CockpitStruck(w)) {
        // A strike before the swing, or with OkkavanRearExposed set, pushes gently outward (4, up
        // 2). A later one without that flag throws the player the other way and much higher (-7.5,
        // up 8).
        const bool exposed = w->mode < kOkkavanRearCockpitSwing || (be->flags & OkkavanRearExposed) != 0;
        const float push = static_cast<float>(e->side);
        if (exposed)
            SetPlayerVelocity(0, 4.0f * push, 2.0f, 0.0f);
        else
            SetPlayerVelocity(0, -7.5f * push, 8.0f, 0.0f);
        // Both cases report the damage. The intangible flag also takes the discs and the spiked
        // segments out of collision.
        be->flags |= OkkavanDamaged | OkkavanIntangible;
    } else if (w->mode > kOkkavanRearCockpitSwing && w->user0.i > 0) {
        // CockpitStruck is not called on the way in, so the cool-down runs down here; otherwise a
        // target struck just before would stay unregistered.
        --w->user0.i;
    }
    w->angle = boss->angle;
    if (w->user0.i <= 0 && !Freed(task)) Register(task);
    CockpitDisplay(task);
}

} // namespace

namespace {

// Stays on its anchor throughout and takes strikes only while swinging. Closing needs two things
// in turn: OkkavanFrontOpen cleared, then the recovery timer at 0.
void OkkavanCockpitFront(Task* task) {
    OkkavanExtraWork* e = OkkavanExtra(task);
    OkkavanExtraWork* be = OkkavanBossExtra();
    if (e == nullptr || be == nullptr) {
        DestroyTask(task);
        return;
    }
    TaskWork* w = task->work;
    w->position = NodePoint(kFrontAnchor);
    if (const TaskWork* boss = BossWork()) w->angle = boss->angle;
    switch (w->mode) {
    case kOkkavanFrontCockpitStart:
        task->display = CockpitDisplay;
        CockpitStart(task, e);
        w->mode = kOkkavanFrontCockpitOpen;
        break;
    case kOkkavanFrontCockpitOpen:
        if (OkkavanMotionStep(e) != 0) {
            e->speed = -e->speed;
            w->mode = kOkkavanFrontCockpitSwing;
        }
        break;
    case kOkkavanFrontCockpitSwing:
        Swing(e);
        // Tested before the closing below, so a strike in the last open frame still counts. Unlike
        // the rear target it leaves the boss tangible.
        if (CockpitStruck(w)) {
            SetPlayerVelocity(0, 0.0f, 3.0f, 0.0f);
            be->flags |= OkkavanDamaged;
        }
        if ((be->flags & OkkavanFrontOpen) == 0) w->mode = kOkkavanFrontCockpitWait;
        break;
    case kOkkavanFrontCockpitWait:
        if (Okkavan.recoveryTimer == 0) {
            e->speed = 1.0f;
            w->mode = kOkkavanFrontCockpitClose;
        }
        break;
    default:
        if (OkkavanMotionStepBack(e) != 0) {
            DestroyTask(task);
            return;
        }
        break;
    }
    if (w->user0.i <= 0 && !Freed(task)) Register(task);
    CockpitDisplay(task);
}

} // namespace

Task* OkkavanCreateCockpitBack() {
    return MakeCockpit(OkkavanCockpitBack);
}

Task* OkkavanCreateCockpitFront() {
    return MakeCockpit(OkkavanCockpitFront);
}

// Spaces the break-up with its own frame counter: disc 0 is flagged on frame 0 and disc 1 on frame
// 30, after which the task ends itself. The discs fall in their own exec.
void OkkavanDestroyDiscs(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = w->user0.i++;
    for (int32_t d = 0; d < kOkkavanDiscs; ++d)
        if (n == d * kDiscSecond)
            if (OkkavanExtraWork* e = OkkavanExtra(Okkavan.discs[d])) e->flags |= OkkavanPartDefeated;
    if (n >= kDiscSecond) DestroyTask(task);
}

// Breaks the tail from its end toward the machine, one segment every 20 frames: the last on frame
// 0, the one before it on frame 20. In this order no segment loses its leader while it still
// follows.
void OkkavanDestroyTail(Task* task) {
    TaskWork* w = task->work;
    const int32_t n = w->user0.i++;
    if (n % kTailEvery != 0) return;
    const int32_t k = kOkkavanTailSegments - 1 - n / kTailEvery;
    // Reached 20 frames after segment 0 was flagged; the test also keeps the index from going
    // below the array.
    if (k < 0) {
        DestroyTask(task);
        return;
    }
    if (OkkavanExtraWork* e = OkkavanExtra(Okkavan.tail[k])) e->flags |= OkkavanPartDefeated;
}
