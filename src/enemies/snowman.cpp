/*
 * Drives one task through two forms. In the first, SnowmanExec steps a mode machine that notices
 * the player, chases, wanders, turns back and blows freezing shots; a hit squashes it, and Break
 * then swaps the task's exec and display for the snowball's. The second form drops and rolls while
 * a child task blows up the upper body left behind, and a further hit explodes it. Mode steps add
 * pushes to the acceleration, Integrate turns them into movement, and the land check comes last
 * because it may overrule the mode. Head angle, bob, puff size and tilt live in the EnemyWork and
 * are shared by steps, drawing and the child.
 */
#include "enemies/snowman.h"

#include "angleutil.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/effectsprites.h"
#include "content/robotenemyart.h"
#include "enemies/enemy.h"
#include "enemies/strider.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/objectdraw.h"
#include "lib3d/trig.h"
#include "objects/explosions.h"
#include "objects/spritepool.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "task.h"

#include <bit>
#include <cmath>
#include <initializer_list>

namespace {

constexpr uint32_t kKind = 3;
constexpr float kHomeRadius = 50.0f;
constexpr float kNoticeRange = 50.0f, kBlowRange = 40.0f, kRollNotice = 70.0f;
// Angles run 65536 to a turn: 1024 is about 5.6 degrees, 2048 is 11.25 and 8192 is 45.
constexpr int32_t kHeadAligned = 1024, kHeadingAligned = 2048;
constexpr int32_t kHeadLimit = 8192;
constexpr int32_t kViewHalfAngle = 8192;
constexpr float kSearchRange = 6400.0f, kNearRange = 400.0f;
constexpr int32_t kHopFrames = 6, kSquashFrames = 17;
constexpr float kHitSpring = 0.35f;
constexpr int32_t kWalkSound = 874, kBlowSound = 875, kRollSound = 876, kNoticeSound = 877, kBreakSound = 873;
constexpr int32_t kFreezeAction = 38;
constexpr int32_t kShotLevel = 6, kShotFrames = 10, kShotEvery = 8;
constexpr float kShotReach = 10.0f, kShotSpeed = 3.0f;
constexpr float kSecondFormRise = 5.8f;
constexpr int32_t kBurstDelay = 30;
constexpr float kVisibleRadius = 20.0f;
constexpr int32_t kLightingEnemy = 6;
constexpr int32_t kPuffPool = 11;
constexpr int16_t kPuffLastFrame = 7;
constexpr int32_t kFullTurn = 0x10000;
constexpr uint16_t kCollisionSeekable = 0x40;
// Shares the flags word with the Snowman flags, so it must not overlap them.
constexpr uint16_t kFlagFresh = 0x0800; // the mode's first frame is still to run

const CollisionShape kShapes[2] = {
    {0, ShapeSphere, 0x17, 0x21, ShapeDamageable, {0.0f, 5.06f, 0.0f}, 5.0f, 0, 0, 0, {0, 0, 0}},
    {0,
     ShapeSphere,
     0x17,
     0x21,
     ShapeDamageable | ShapeDisabled,
     {0.0f, 3.2f, 0.0f},
     3.0f,
     0,
     0,
     0,
     {0, 0, 0}},
};

// TaskWork: userByte the frame counter, userWord the mode counter, scale z the spring speed.
// EnemyWork: floats0 the home radius, bob height and puff scale; words1 below; target the upper body's
// place; motionFrame the rolling frame and familyFloat2 its previous value.
enum : int32_t {
    WSweep = 0,
    WBobSpeed = 1,
    WHead = 2,
    WBobPhase = 3,
    WTilt = 4,
    WPhase1 = 5,
    WPhase2 = 6,
    WBobAmplitude = 7,
    WSavedHeading = 8,
    WRollSpin = 9,
};

// The slots hold either an integer or a float in the same storage. WBobAmplitude is the float one
// and has to go through BobAmplitude.
int32_t& Word(EnemyWork* ew, int32_t n) {
    return ew->words1[n].i;
}
float& BobAmplitude(EnemyWork* ew) {
    return ew->words1[WBobAmplitude].f;
}
float& BobHeight(EnemyWork* ew) {
    return ew->floats0[1];
}
float& Puff(EnemyWork* ew) {
    return ew->floats0[2];
}

float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

void SetMode(TaskWork* w, EnemyWork* ew, uint8_t mode) {
    ew->previousMode = w->mode;
    w->mode = mode;
    w->subMode = kSnowSubModeStart;
    w->userWord = 0;
    // Marks the new mode as unstarted. SnowmanExec doesn't advance the counter while this is set,
    // so the frame that chose the mode isn't counted as one of its own.
    w->flags |= kFlagFresh;
}

// True once after SetMode, for a mode's one-time settings. Calling it also clears the mark,
// without which the mode counter would stand still.
bool FirstFrame(TaskWork* w) {
    if (!(w->flags & kFlagFresh)) return false;
    w->flags &= static_cast<uint16_t>(~kFlagFresh);
    w->userWord = 0;
    return true;
}

float PlayerFlatDist(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    // With no player the distance is infinite, so range tests fail. Chase and Roll rely on this:
    // they read the player's work only after such a test has passed.
    if (p == nullptr) return INFINITY;
    return std::hypot(p->position.x - w->position.x, p->position.z - w->position.z);
}

int32_t DirectionTo(const VECTOR& from, const VECTOR& to) {
    // The quarter turn matches the heading convention where forward is (cos, 0, -sin). A target
    // straight along +x gives 0x4000 - 0x4000 = 0, and one along -z gives 0x4000.
    return ToAngle16(std::atan2(to.x - from.x, to.z - from.z)) - 0x4000;
}

// A point of the snowman's frame (its position, turned by heading + 0x4000) in the world.
VECTOR FramePoint(const TaskWork* w, VECTOR local, bool direction) {
    const float f = hxCos(w->angle.y), g = -hxSin(w->angle.y); // forward is (cos, 0, -sin)
    // Local z runs forward, local x sideways, and y is left as it is. At heading 0 a local (0, 0,
    // 3) becomes (3, 0, 0) in the world.
    const VECTOR out = {local.z * f + local.x * -g, local.y, local.z * g + local.x * f};
    if (direction) return out;
    return {w->position.x + out.x, w->position.y + out.y, w->position.z + out.z};
}

// ---- puffs ----

struct PuffKind {
    float frameSpeed, growth, drag, lift;
};
constexpr PuffKind kBreathPuff = {0.25f, 0.0f, 0.06f, 0.01f};
constexpr PuffKind kSidePuff = {0.3f, 0.02f, 0.08f, 0.005f};
constexpr PuffKind kBlowPuff = {0.35f, 0.03f, 0.02f, 0.0f};
constexpr PuffKind kTrailPuff = {0.3f, 0.03f, 0.06f, 0.01f};

void SnowPuffUpdate(SpriteTask* task, SpritePool*) {
    task->frame = static_cast<int16_t>(static_cast<int32_t>(task->framePosition));
    // A puff ends when its frame position reaches 8. A breath puff starting at 0 lasts 32 updates
    // at 0.25 each, and one starting at 2 lasts 24. The return is needed because the task must not
    // be used once freed.
    if (task->frame > kPuffLastFrame) {
        task->frame = kPuffLastFrame;
        FreeSpriteTask(task);
        return;
    }
    const PuffKind& k = *static_cast<const PuffKind*>(task->owner[0].p);
    task->framePosition += k.frameSpeed;
    task->angle += task->ownerByte != 0 ? 256 : -256;
    // Growth has two parts: one drawn for this puff, kept as float bits in an integer slot, and
    // one common to its kind.
    task->scale += std::bit_cast<float>(task->owner[1].i) + k.growth;
    const float keep = 1.0f - k.drag;
    task->velocity = {task->velocity.x * keep, task->velocity.y * keep + k.lift, task->velocity.z * keep};
    task->position.x += task->velocity.x;
    task->position.y += task->velocity.y;
    task->position.z += task->velocity.z;
}

void CreateSnowPuff(const PuffKind& kind, const TaskWork* w, VECTOR point, VECTOR velocity, float growth) {
    const SpritePoolDesc* desc = GetCommonSpritePoolDesc(kPuffPool);
    SpriteTask* puff = CreateSpriteTask(desc != nullptr ? desc->handle : nullptr, SnowPuffUpdate);
    if (puff == nullptr) return;
    puff->position = FramePoint(w, point, false);
    puff->velocity = FramePoint(w, velocity, true);
    puff->scale = 0.3f;
    puff->framePosition = static_cast<float>(static_cast<int32_t>(RandomUnit() * 3.0f));
    puff->angle = static_cast<int32_t>(RandomUnit() * 65536.0f);
    puff->ownerByte = RandomUnit() < 0.5f ? 1 : 0;
    puff->alpha = 0.9f;
    puff->red = puff->green = puff->blue = 1.0f;
    // Only the address is stored, so the kind must outlive the puff; the kinds passed here are
    // namespace constants. The cast merely fits the pointer to the slot, and the update reads it
    // back as const.
    puff->owner[0].p = const_cast<PuffKind*>(&kind);
    puff->owner[1].i = std::bit_cast<int32_t>(growth);
}

void BreathPuffs(const TaskWork* w) {
    for (float side : {-1.0f, 1.0f})
        CreateSnowPuff(kBreathPuff, w, VECTOR{side * 2.0f, 2.0f, 0.0f},
                       VECTOR{side * (0.1f * RandomUnit() + 0.2f), 0.2f * RandomUnit() + 0.4f, -0.5f},
                       0.05f * RandomUnit() + 0.1f);
}

void SidePuffs(const TaskWork* w) {
    for (float side : {-1.0f, 1.0f})
        CreateSnowPuff(kSidePuff, w, VECTOR{side * 3.0f, 2.0f, (RandomUnit() - 0.5f) * 10.0f},
                       VECTOR{side * 0.1f * RandomUnit(), 0.1f * RandomUnit() + 0.1f, 0.0f}, 0.0f);
}

VECTOR MouthPoint(EnemyWork* ew) {
    // The mouth moves out as the head swells. At puff 1 it is at (0, 4.6, 4.0), at 1.55 at (0,
    // 7.13, 6.2).
    return {0.0f, Puff(ew) * 4.6f, Puff(ew) * 4.0f};
}

void BlowParticle(const TaskWork* w, EnemyWork* ew) {
    CreateSnowPuff(
        kBlowPuff, w, MouthPoint(ew),
        VECTOR{(RandomUnit() - 0.5f) * 0.5f, (RandomUnit() - 0.5f) * 0.5f + 0.3f, 2.5f * RandomUnit() + 3.0f},
        0.05f * RandomUnit() + 0.05f);
}

void CreateFreezeShot(const TaskWork* w, EnemyWork* ew) {
    // Made as a task of its own and not as a child, so a shot in flight doesn't depend on the
    // snowman running its children.
    Task* shot = CreateTask(kTaskFlagTaskWork, kShotLevel, FreezeShotExec);
    if (shot == nullptr) return;
    shot->work->position = FramePoint(w, MouthPoint(ew), false);
    const VECTOR v = FramePoint(w, VECTOR{0.0f, 0.0f, kShotSpeed}, true);
    shot->work->scale = v; // the shot's velocity
}

// ---- the first form ----

void Bob(EnemyWork* ew) {
    // A speed of 8192 gives one bob in eight frames.
    Word(ew, WBobPhase) += Word(ew, WBobSpeed);
    BobHeight(ew) = hxSin(Word(ew, WBobPhase)) * BobAmplitude(ew);
}

void Integrate(TaskWork* w, EnemyWork* ew) {
    // Drag takes a tenth of the speed each frame and gravity adds -0.1, so a steady push settles
    // at ten times its size: 0.04 in Chase leads to 0.4 units a frame, 0.028 in Wander to 0.28.
    // Falling tends to -1.
    ew->accel.x += -0.1f * ew->speed.x;
    ew->accel.z += -0.1f * ew->speed.z;
    ew->accel.y += -0.1f * ew->speed.y - 0.1f;
    ew->speed.x += ew->accel.x;
    ew->speed.y += ew->accel.y;
    ew->speed.z += ew->accel.z;
    // Drag alone would only creep towards zero, so tiny speeds are cut to a full stop.
    if (std::fabs(ew->speed.x) < 0.01f) ew->speed.x = 0.0f;
    if (std::fabs(ew->speed.y) < 0.01f) ew->speed.y = 0.0f;
    if (std::fabs(ew->speed.z) < 0.01f) ew->speed.z = 0.0f;
    w->position.x += ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z += ew->speed.z;
    // Pushes last one frame. They must be added before this call, and anything that reads the
    // acceleration has to run before it too.
    ew->accel = {0.0f, 0.0f, 0.0f};
}

void Accelerate(const TaskWork* w, EnemyWork* ew, float amount) {
    ew->accel.x += hxCos(w->angle.y) * amount;
    ew->accel.z += -hxSin(w->angle.y) * amount;
}

void AddPhases(EnemyWork* ew, int32_t first, int32_t second) {
    Word(ew, WPhase1) += first;
    Word(ew, WPhase2) += second;
}

void Common(TaskWork* w, EnemyWork* ew) {
    // Each phase is a puff timer, and a pair of puffs costs 256. Chase adds 8 to the first, so
    // breath comes every 32 frames, while 256 on the second gives side puffs every frame once it
    // is past the threshold.
    while (Word(ew, WPhase1) > 256) {
        BreathPuffs(w);
        Word(ew, WPhase1) -= 256;
    }
    while (Word(ew, WPhase2) > 256) {
        SidePuffs(w);
        Word(ew, WPhase2) -= 256;
    }
    EnemyLandCollision(w, ew);
    // Runs at the end of a mode's step, so a wall or ledge replaces whatever mode that step chose.
    // A snowman already turning back isn't restarted, only aimed at home again.
    if (ew->flags & (EnemyWall | EnemyLedgeFree)) {
        if (w->mode != kSnowmanTurnBackMode) SetMode(w, ew, kSnowmanTurnBackMode);
        EnemyTurnToHome(w, ew);
    }
    EnemySaveLastPosition(w, ew);
}

void CheckHome(TaskWork* w, EnemyWork* ew) {
    if (EnemyHomeDistance(w, ew) < ew->floats0[0]) {
        // Coming inside the home circle ends a return, which lets Wander order a new one the next
        // time the snowman strays.
        w->flags = static_cast<uint16_t>((w->flags | SnowmanAtHome) & ~SnowmanReturning);
    } else {
        w->flags &= static_cast<uint16_t>(~SnowmanAtHome);
    }
}

void HeadSearch(TaskWork* w, EnemyWork* ew) {
    // The search looks along the given work's heading, so it gets a copy turned to the head's
    // angle. The snowman sees where its head points, and its body heading stays unchanged.
    TaskWork look = *w;
    look.angle.y = Word(ew, WHead);
    if (EnemySearchPlayer(&look, ew))
        w->flags |= SnowmanSeen;
    else
        w->flags &= static_cast<uint16_t>(~SnowmanSeen);
}

int32_t LimitHead(const TaskWork* w, int32_t head) {
    const int32_t d = DiffAngle(head, w->angle.y);
    // The head stays within 45 degrees of the body. With the body at 0, a head angle of 10000 is
    // held at 8192.
    if (d > kHeadLimit) return w->angle.y + kHeadLimit;
    if (d < -kHeadLimit) return w->angle.y - kHeadLimit;
    return head;
}

void HeadToWanted(const TaskWork* w, EnemyWork* ew) {
    // The sweep value doubles as the head's turning speed. Its sign may have been flipped by
    // HeadSweep, hence the absolute value.
    Word(ew, WHead) = LimitHead(w, AdjustAngle(Word(ew, WHead), ew->wantedAngle, std::abs(Word(ew, WSweep))));
}

void HeadSweep(const TaskWork* w, EnemyWork* ew) {
    const int32_t head = Word(ew, WHead) + Word(ew, WSweep);
    const int32_t d = DiffAngle(head, w->angle.y);
    if (d >= kHeadLimit || d <= -kHeadLimit) {
        Word(ew, WHead) = w->angle.y + (d > 0 ? kHeadLimit : -kHeadLimit);
        // At the limit the head is set exactly on it and the sweep reverses. Wander's 256 a frame
        // takes 64 frames from one side to the other.
        Word(ew, WSweep) = -Word(ew, WSweep);
    } else {
        Word(ew, WHead) = head;
    }
}

void Idle(TaskWork* w, EnemyWork* ew, Task* task) {
    if (PlayerFlatDist(w) < kNoticeRange) {
        SetMode(w, ew, kSnowmanHopMode);
        PlaySE3D(kNoticeSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
    }
    Common(w, ew);
}

void Hop(TaskWork* w, EnemyWork* ew) {
    if (FirstFrame(w)) {
        BobAmplitude(ew) = 0.3f;
        Word(ew, WBobSpeed) = 8192;
    }
    AddPhases(ew, 256, 256);
    // This builds speed directly and the step doesn't call Integrate. The counter runs 0 to 6, so
    // seven pushes of 0.08 give 0.56 forward, which Chase then carries into movement.
    ew->speed.x += hxCos(w->angle.y) * 0.08f;
    ew->speed.z -= hxSin(w->angle.y) * 0.08f;
    if (w->userWord >= kHopFrames) SetMode(w, ew, kSnowmanChaseMode);
    Bob(ew);
    Common(w, ew);
}

void Chase(TaskWork* w, EnemyWork* ew) {
    if (FirstFrame(w)) {
        // A chase cancels a return under way, so if it ends far from home Wander will order a
        // fresh one.
        w->flags &= static_cast<uint16_t>(~SnowmanReturning);
        BobAmplitude(ew) = 0.3f;
        Word(ew, WSweep) = 512;
        ew->turnStep = 256;
        Word(ew, WBobSpeed) = 8192;
    }
    AddPhases(ew, 8, 256);
    CheckHome(w, ew);
    EnemyTurnToPlayer(w, ew, 0);
    HeadToWanted(w, ew);
    HeadSearch(w, ew);
    // A blow needs the player within 40, the head nearly on the wanted angle and the body roughly
    // so. The turns above must come first, as they bring both angles there.
    if (PlayerFlatDist(w) < kBlowRange && DiffAngleAbs(Word(ew, WHead), ew->wantedAngle) < kHeadAligned &&
        DiffAngleAbs(w->angle.y, ew->wantedAngle) < kHeadingAligned) {
        // The player's place is fixed at this moment. The blow turns to that point and doesn't
        // follow a player who moves on.
        ew->target = PlayerTaskWorks[0]->position;
        EnemyTurnToTarget(w, ew);
        SetMode(w, ew, kSnowmanBlowMode);
    } else if (!(w->flags & SnowmanSeen)) {
        SetMode(w, ew, kSnowmanWanderMode);
    }
    Bob(ew);
    Accelerate(w, ew, 0.04f);
    Integrate(w, ew);
    Common(w, ew);
}

void Wander(TaskWork* w, EnemyWork* ew) {
    if (FirstFrame(w)) {
        Word(ew, WSweep) = 256;
        ew->turnStep = 128;
    }
    AddPhases(ew, 4, 256);
    CheckHome(w, ew);
    HeadSweep(w, ew);
    HeadSearch(w, ew);
    if (w->flags & SnowmanSeen) {
        SetMode(w, ew, kSnowmanChaseMode);
    } else if (!(w->flags & (SnowmanAtHome | SnowmanReturning))) {
        SetMode(w, ew, kSnowmanTurnBackMode);
        // Keeps Wander from ordering another turn on every frame of the way back, when the snowman
        // is facing home but still outside the circle.
        w->flags |= SnowmanReturning;
        EnemyHomeAngleDiff(w, ew);
        ew->wantedAngle += static_cast<int32_t>((RandomUnit() - 0.5f) * 16384.0f);
        // The target is a point one unit away from home, and TurnBack turns towards it.
        ew->target = {ew->home.x + hxCos(ew->wantedAngle), ew->home.y, ew->home.z + hxSin(ew->wantedAngle)};
        EnemyTargetAngleDiff(w, ew);
    }
    Bob(ew);
    Accelerate(w, ew, 0.028f);
    Integrate(w, ew);
    Common(w, ew);
}

void TurnBack(TaskWork* w, EnemyWork* ew) {
    if (FirstFrame(w)) {
        Word(ew, WSweep) = 640;
        ew->turnStep = 384;
    }
    AddPhases(ew, 16, 256);
    CheckHome(w, ew);
    EnemyTurnToTarget(w, ew);
    HeadToWanted(w, ew);
    // Compared in 16 bits, because the angles may differ by whole turns. This step adds no push,
    // so the snowman slows by drag while it turns.
    if ((w->angle.y & 0xFFFF) == (ew->wantedAngle & 0xFFFF)) SetMode(w, ew, kSnowmanWanderMode);
    HeadSearch(w, ew);
    // Checked after the end of the turn, so seeing the player wins over going back to Wander.
    if (w->flags & SnowmanSeen) SetMode(w, ew, kSnowmanChaseMode);
    Bob(ew);
    Integrate(w, ew);
    Common(w, ew);
}

void Blow(Task* task, TaskWork* w, EnemyWork* ew) {
    // The result isn't needed, but the call clears the fresh mark.
    FirstFrame(w);
    switch (w->subMode) {
    case kSnowmanBlowStart:
        Word(ew, WSweep) = 512;
        ew->turnStep = 256;
        Puff(ew) = 1.0f;
        w->userWord = 0;
        w->subMode = kSnowmanBlowTurn;
        break;
    case kSnowmanBlowTurn:
        AddPhases(ew, 16, 256);
        if (EnemyTurnToTarget(w, ew) == 0) {
            w->subMode = kSnowmanBlowPuff;
            w->userWord = 0;
        }
        HeadToWanted(w, ew);
        break;
    case kSnowmanBlowPuff:
        AddPhases(ew, 4, 128);
        // Eleven frames of 0.05 swell the head from 1 to 1.55. Blowing then lets out 61/120, down
        // to about 1.04, and the reset to 1 hides the small remainder.
        Puff(ew) += 0.05f;
        if (++w->userWord >= 11) {
            w->subMode = kSnowmanBlowHold;
            w->userWord = 0;
        }
        break;
    case kSnowmanBlowHold:
        if (++w->userWord >= 16) {
            w->subMode = kSnowmanBlowBlowing;
            w->userWord = 0;
        }
        break;
    case kSnowmanBlowBlowing:
        Puff(ew) -= 1.0f / 120.0f;
        BlowParticle(w, ew);
        BlowParticle(w, ew);
        // The counter runs from 0 to 60 here, so shots leave at 0, 8, 16 and so on to 56: eight
        // for each full blow.
        if (w->userWord % kShotEvery == 0) CreateFreezeShot(w, ew);
        PlaySETimed(kBlowSound, task, 1, 0, 2);
        if (++w->userWord >= 61) {
            Puff(ew) = 1.0f;
            w->subMode = kSnowmanBlowRest;
            w->userWord = 0;
        }
        break;
    default:
        if (++w->userWord >= 31) SetMode(w, ew, kSnowmanWanderMode);
        break;
    }
    Integrate(w, ew);
    Common(w, ew);
}

void CheckHit(TaskWork* w, EnemyWork* ew) {
    if (EnemyCheckHit(w, ew) != 1) return;
    // A further hit during the squash starts it over, but once the break is due the mode is left
    // alone and the break goes ahead.
    if (w->mode != kSnowmanBreakMode) SetMode(w, ew, kSnowmanSquashMode);
    // SetMode doesn't reset this counter, and the squash's 17 frames are counted in it.
    w->userByte = 0;
    w->scale.z = kHitSpring;
    ew->speed.x = 0.0f;
    ew->speed.z = 0.0f;
    // A hit can cut a blow short, so the swollen head is put back to its normal size.
    Puff(ew) = 1.0f;
}

void DrawSnowman(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    const SnowmanArt* art = GetSnowmanArt();
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.y + 0x4000);
    // The x scale serves for z as well, since scale.z holds the spring's speed and not a size.
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
    hxPushCurrentMatrix();
    // The height grows with the puff so the swelling head stays on top: 9.0 at rest, 12.63 at puff
    // 1.55 without bob.
    hxTranslate(nullptr, 0.0f, Puff(ew) * (BobHeight(ew) + 6.6f) + 2.4f, 0.0f);
    // The heading is already in the matrix, so only the head's difference from it is added. The
    // puff scale follows after the first model and so affects the second alone.
    hxRotateY(nullptr, Word(ew, WHead) - w->angle.y);
    DrawObjectPolySorted(art->body, 0);
    hxScale(nullptr, Puff(ew), Puff(ew), Puff(ew));
    DrawObject(art->head);
    hxPopMatrix1();
    hxPopMatrix1();
    SetupLighting(0);
}

// ---- the second form ----

void DrawSnowball(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || DrawsSkipped() || !IsSphereVisible(&w->position, kVisibleRadius)) return;
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    // Raised by 3.2 before the spin, so the ball turns about that point and not about its position
    // on the ground.
    hxTranslate(nullptr, w->position.x, w->position.y + 3.2f, w->position.z);
    hxRotateY(nullptr, w->angle.y + 0x4000);
    hxRotateX(nullptr, Word(ew, WRollSpin));
    hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
    DrawAction(GetSnowmanArt()->snowball, ew->motionFrame);
    hxPopMatrix1();
    SetupLighting(0);
}

void DrawSnowmanTop(Task* task) {
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr || DrawsSkipped() || !IsSphereVisible(&ew->target, kVisibleRadius)) return;
    SetupLighting(kLightingEnemy);
    SetCommonTexList();
    hxPushCurrentMatrix();
    // Uses the place and heading stored by Break, not the task's own, which belong to the moving
    // ball from then on.
    hxTranslate(nullptr, ew->target.x, ew->target.y + 3.2f, ew->target.z);
    hxRotateY(nullptr, Word(ew, WSavedHeading) + 0x4000);
    hxRotateX(nullptr, Word(ew, WTilt));
    DrawObject(GetSnowmanArt()->upperBody);
    hxPopMatrix1();
    SetupLighting(0);
}

void SnowballDisplayAll(Task* task) {
    DrawSnowball(task);
    if (!(task->work->flags & SnowmanTopGone)) DrawSnowmanTop(task);
}

void Break(Task* task, TaskWork* w, EnemyWork* ew) {
    task->exec = SnowballExec;
    task->display = SnowballDisplay;
    // Heading and place are saved for the upper body before the next lines change them for the
    // ball, which starts 5.8 higher and faces where the head was looking.
    Word(ew, WSavedHeading) = w->angle.y;
    ew->target = w->position;
    w->position.y += kSecondFormRise;
    w->angle.y = Word(ew, WHead);
    ew->speed = {0.0f, 0.0f, 0.0f};
    ew->probeOffset = {0.0f, 3.2f, 0.0f};
    ew->footOffset = -3.2f;
    ew->wallRadius = 3.7f;
    ew->shadowSize = 1.0f;
    ew->shadowDepth = 1.0f;
    ew->motion = GetSnowmanArt()->snowball;
    ew->motionFrame = 0.0f;
    ew->familyFloat2 = 0.0f;
    EnemySaveLastPosition(w, ew);
    EnemyLandCollision(w, ew);
    w->mode = kSnowballStartMode;
    w->subMode = kSnowSubModeStart;
    w->userWord = 0;
    CreateChildTask(kTaskFlagTaskWork, SnowmanTopBurstExec, task);
    // SnowmanExec returns straight after this function, so the ball is drawn and its collision
    // registered here. Without that it would miss a frame.
    SnowballDisplayAll(task);
    RegisterCollision(w);
    PlaySE3D(kBreakSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
}

void SnowballCheckHit(TaskWork* w, EnemyWork* ew) {
    if (!(w->flags & CollisionWorkDamaged)) return;
    // Hits count in any mode of this form, and one during the squash starts its 17 frames again.
    w->mode = kSnowballSquashMode;
    w->userByte = 0;
    w->scale.z = kHitSpring;
    ew->speed.x = 0.0f;
    ew->speed.z = 0.0f;
    const CollisionInfo* info = w->collision;
    if (info != nullptr && info->lastPartner != nullptr && info->lastPartner->kind == 0)
        SetPlayerVelocity(0, 0.0f, 2.0f, 0.0f);
}

void SnowballLand(TaskWork* w, EnemyWork* ew) {
    EnemyLandCollision(w, ew);
    if (ew->flags & EnemyWall) {
        // A wall throws the ball back at the same horizontal speed, while a ledge stop changes
        // only the angle it turns to.
        ew->speed.x = -ew->speed.x;
        ew->speed.z = -ew->speed.z;
        EnemyTurnToPlayer(w, ew, 0);
    } else if (ew->flags & EnemyLedgeFree) {
        EnemyTurnToPlayer(w, ew, 0);
    }
    EnemySaveLastPosition(w, ew);
}

void RunRollSpin(EnemyWork* ew) {
    int32_t& spin = Word(ew, WRollSpin);
    // Zero means not started and a full turn means finished. Drop sets 2048 to begin, and 31
    // further steps of 2048 reach 65536, which draws the same as 0.
    if (spin == 0 || spin >= kFullTurn) return;
    spin = spin + 2048 > kFullTurn ? kFullTurn : spin + 2048;
}

void Drop(TaskWork* w, EnemyWork* ew) {
    switch (w->subMode) {
    case kSnowballDropStart:
        Word(ew, WHead) = 0;
        w->userWord = 0;
        w->subMode = kSnowballDropWait;
        break;
    case kSnowballDropWait:
        if (++w->userWord >= 31) {
            w->subMode = kSnowballDropTip;
            w->userWord = 0;
        }
        break;
    case kSnowballDropTip:
        Word(ew, WTilt) = AdjustAngle(Word(ew, WTilt), kSnowmanTippedBack, 1024);
        // SnowmanTopBurstExec waits for this same tilt value, so the ball's hop and the upper
        // body's fuse start from the same frame.
        if ((Word(ew, WTilt) & 0xFFFF) == kSnowmanTippedBack) w->subMode = kSnowballDropHop;
        break;
    case kSnowballDropHop:
        if (++w->userWord >= 11) {
            // The kick waits in the acceleration for the next frame's Integrate, which makes it an
            // upward speed of 2.3 from rest.
            ew->accel.y = 2.4f;
            w->subMode = kSnowballDropAir;
            w->userWord = 0;
        }
        break;
    case kSnowballDropAir:
        // Looks for the top of the jump. On the first frame the kick isn't in the speed yet and it
        // would look like the top already, so the counter has to be past 0.
        if (std::fabs(ew->speed.y) < 0.1f && w->userWord > 0) {
            Word(ew, WRollSpin) = 2048;
            w->subMode = kSnowballDropLanding;
        }
        ++w->userWord;
        Integrate(w, ew);
        break;
    default:
        // The ground flag is consulted only after the top of the jump, since at take-off it could
        // still be set from standing.
        if (ew->flags & EnemyOnGround) {
            w->mode = kSnowballRollMode;
            w->subMode = kSnowballRollStart;
            w->userWord = 0;
        }
        Integrate(w, ew);
        break;
    }
    RunRollSpin(ew);
    SnowballLand(w, ew);
}

void PuffSide(const TaskWork* w, const EnemyWork* ew, float side) {
    const float s = std::hypot(ew->speed.x, ew->speed.z);
    CreateSnowPuff(kTrailPuff, w, VECTOR{0.0f, 1.0f, 0.0f},
                   VECTOR{side * 0.2f * s, 0.2f * RandomUnit() + 0.1f, 0.8f * s},
                   0.02f * RandomUnit() + 0.02f);
}

void Trail(Task* task, TaskWork* w, EnemyWork* ew) {
    float& frame = ew->motionFrame;
    const float before = frame;
    if (ew->accel.x != 0.0f || ew->accel.z != 0.0f) {
        // Rolling speed drives the animation, with 0.4 as the least step. At the top speed of 0.8
        // this is 1.2 a frame, so a 20-frame cycle takes about 17 frames.
        frame += std::fmax(1.5f * std::hypot(ew->speed.x, ew->speed.z), 0.4f);
    } else if (frame != 0.0f && frame != 10.0f) {
        // Without a push the ball finishes its half turn and rests at frame 10 or 0. From 7.3 it
        // goes 8.3, 9.3, 10 and stops there.
        frame = before < 10.0f ? std::fmin(frame + 1.0f, 10.0f) : std::fmin(frame + 1.0f, 20.0f);
    }
    // Needs the crossing and not just the position, so a ball resting at 10 doesn't puff and sound
    // again each frame.
    if (before < 10.0f && frame >= 10.0f) {
        PuffSide(w, ew, -1.0f);
        PlaySE3D(kRollSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
    }
    if (frame >= 20.0f) {
        PuffSide(w, ew, 1.0f);
        PlaySE3D(kRollSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
        frame -= 20.0f;
    }
    ew->familyFloat2 = before;
}

void Roll(Task* task, TaskWork* w, EnemyWork* ew) {
    Word(ew, WPhase1) += 32;
    switch (w->subMode) {
    case kSnowballRollStart:
        ew->turnStep = 1024;
        w->subMode = kSnowballRollCharge;
        w->userWord = 0;
        break;
    case kSnowballRollCharge:
        Accelerate(w, ew, 0.08f);
        // A charge pushes for 121 frames and nears a speed of 0.8. The watch that follows adds no
        // push, so the ball coasts down.
        if (++w->userWord >= 121) {
            w->subMode = kSnowballRollWatch;
            w->userWord = 0;
            PlaySE3D(kNoticeSound, task, 1, 0, w->position.x, w->position.y, w->position.z);
        }
        break;
    default:
        // Twenty frames must pass before a new charge, even with the player close by.
        if (++w->userWord > 20 && PlayerFlatDist(w) < kRollNotice) {
            w->subMode = kSnowballRollCharge;
            w->userWord = 0;
            const TaskWork* p = PlayerTaskWorks[0];
            const int32_t away = DiffAngleAbs(DirectionTo(w->position, p->position), w->angle.y);
            const float dx = p->position.x - w->position.x, dz = p->position.z - w->position.z;
            // When the player is almost directly behind and within about 4.5 units, the ball veers
            // 67.5 degrees to a random side. Otherwise it turns right round, which takes 32 frames
            // at 1024 each.
            if (away > 0x7000 && dx * dx + dz * dz < 20.0f)
                ew->wantedAngle = w->angle.y + (RandomUnit() < 0.5f ? 0x3000 : -0x3000);
            else
                ew->wantedAngle = w->angle.y + 0x8000;
        }
        break;
    }
    w->angle.y = AdjustAngle(w->angle.y, ew->wantedAngle, ew->turnStep);
    // Must come before Integrate: it tells a pushed ball from a coasting one by the acceleration,
    // which Integrate clears.
    Trail(task, w, ew);
    Integrate(w, ew);
    SnowballLand(w, ew);
}

void ExplodeSnowball(Task* task) {
    TaskWork* w = task->work;
    const VECTOR& p = w->position;
    CreateExplosion(p.x, p.y + 5.0f, p.z, 1.4f);
    BreakIntoPieces(w, GetSnowmanArt()->snowballPieces, nullptr);
    SpawnRandomAnimal(1, p.x, p.y + 15.0f, p.z);
    // Comes last, because p refers to the position inside this task's own work.
    DeleteSetObject(task);
}

} // namespace

void SnowmanLoad(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    CreateCollision(task, kShapes, 2, kKind);
    w->mode = kSnowmanIdleMode;
    w->subMode = kSnowSubModeStart;
    w->userByte = 0;
    w->userWord = 0;
    const float g = GetGroundHeight(w->position.x, w->position.y, w->position.z, nullptr);
    // The height is kept as placed when no ground is found. Home and last position are saved
    // further down, so they take the corrected height.
    if (g != kNoGround) w->position.y = g;
    BobAmplitude(ew) = 0.0f;
    Word(ew, WSweep) = 512;
    ew->turnStep = 128;
    Word(ew, WBobSpeed) = 0;
    Word(ew, WHead) = w->angle.y;
    Word(ew, WBobPhase) = 0;
    Word(ew, WTilt) = 0;
    BobHeight(ew) = 0.0f;
    ew->floats0[0] = kHomeRadius;
    Puff(ew) = 1.0f;
    ew->viewHalfAngle = kViewHalfAngle;
    ew->searchRange = kSearchRange;
    ew->nearRange = kNearRange;
    ew->probeOffset = {0.0f, 5.0f, 0.0f};
    ew->headHeight = 4.0f;
    ew->footOffset = -5.0f;
    ew->stepDown = 20.0f;
    ew->shadowSize = 1.5f;
    ew->shadowDepth = 1.0f;
    // Set down on the ground it has stopped at no ledge: the record's default would read as a ledge stop
    // (the snowman stands at the ground's height, so no landing clears it) and turn it back at once.
    ew->flags = static_cast<uint16_t>((ew->flags | EnemyKeepLedge | EnemyShadow) & ~EnemyLedgeFree);
    EnemySaveLastPosition(w, ew);
    EnemySetHomePosition(w, ew);
    // Full size with the spring at rest; the third value is its speed.
    w->scale = {1.0f, 1.0f, 0.0f};
    task->exec = SnowmanExec;
    task->display = SnowmanDisplay;
    task->destructor = SnowmanDestructor;
}

void SnowmanExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (CheckRangeOut(task)) return;
    // Done before the mode step, so a hit takes effect in the same frame.
    CheckHit(w, ew);
    switch (w->mode) {
    case kSnowmanIdleMode:
        Idle(w, ew, task);
        break;
    case kSnowmanHopMode:
        Hop(w, ew);
        break;
    case kSnowmanChaseMode:
        Chase(w, ew);
        break;
    case kSnowmanWanderMode:
        Wander(w, ew);
        break;
    case kSnowmanTurnBackMode:
        TurnBack(w, ew);
        break;
    case kSnowmanSquashMode:
        if (++w->userByte >= kSquashFrames) SetMode(w, ew, kSnowmanBreakMode);
        break;
    case kSnowmanBlowMode:
        Blow(task, w, ew);
        break;
    default:
        Break(task, w, ew);
        // Break has already drawn and registered the ball, and the mode now holds a snowball mode
        // that the code below would misread.
        return;
    }
    if (w->mode == kSnowmanChaseMode || w->mode == kSnowmanWanderMode || w->mode == kSnowmanTurnBackMode)
        PlaySE3DTimed(kWalkSound, task, 1, 50, 2, w->position.x, w->position.y, w->position.z);
    // The blow counts its own sub-modes' frames.
    if (!(w->flags & kFlagFresh) && w->mode != kSnowmanBlowMode) ++w->userWord;
    UpdateScaleSpring(w);
    DrawSnowman(task);
    RegisterCollision(w);
}

void SnowballExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    if (CheckRangeOut(task)) return;
    SnowballCheckHit(w, ew);
    switch (w->mode) {
    case kSnowballStartMode:
        if (w->collision != nullptr) w->collision->flags |= kCollisionSeekable;
        w->mode = kSnowballDropMode;
        break;
    case kSnowballDropMode:
        Drop(w, ew);
        break;
    case kSnowballSquashMode:
        if (++w->userByte >= kSquashFrames) w->mode = kSnowballBreakMode;
        break;
    case kSnowballRollMode:
        Roll(task, w, ew);
        break;
    default:
        ExplodeSnowball(task);
        return;
    }
    // Between the step and the drawing on purpose: the child sees the tilt just set by Drop, and
    // once it bursts the upper body is left out of this frame's drawing.
    RunChildTasks(task);
    UpdateScaleSpring(w);
    SnowballDisplayAll(task);
    RegisterCollision(w);
}

void SnowmanDisplay(Task* task) {
    DrawSnowman(task);
    const TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew != nullptr && (ew->flags & EnemyShadow)) DrawEnemyShadow(w, ew);
}

void SnowballDisplay(Task* task) {
    SnowballDisplayAll(task);
}

void SnowmanDestructor(Task*) {}

void SnowmanTopBurstExec(Task* task) {
    TaskWork* w = task->work;
    Task* parent = task->parent;
    EnemyWork* pew = parent != nullptr ? GetEnemyWork(parent) : nullptr;
    if (pew == nullptr) return;
    if (w->mode == kTopBurstWaiting) {
        // The fuse starts when the upper body has finished tipping. It then runs 30 frames, while
        // the ball gets its kick after 11 and is on its way before the burst.
        if ((pew->words1[WTilt].i & 0xFFFF) == kSnowmanTippedBack) w->mode = kTopBurstCounting;
        return;
    }
    if (++w->userWord < kBurstDelay) return;
    const VECTOR& at = pew->target;
    CreateExplosion(at.x, at.y + 5.0f, at.z, 2.0f);
    // The pieces are to come from the upper body's place, so a copy of the parent's work is moved
    // there. The ball's own position isn't touched.
    TaskWork place = *parent->work;
    place.position = at;
    BreakIntoPieces(&place, GetSnowmanArt()->upperPieces, nullptr);
    parent->work->flags |= SnowmanTopGone;
    DestroyTask(task);
}

void FreezeShotExec(Task* task) {
    TaskWork* w = task->work;
    w->position.x += w->scale.x;
    w->position.y += w->scale.y;
    w->position.z += w->scale.z;
    // The shot moves before it tests. Ten moves of 3 units take it 30 from the mouth, and it
    // catches player 0 within 10 of its centre.
    if (IsPlayerInSphere(&w->position, kShotReach) == 1) {
        ForcePlayerAction(0, kFreezeAction);
        DestroyTask(task);
        return;
    }
    if (++w->userWord >= kShotFrames) DestroyTask(task);
}
