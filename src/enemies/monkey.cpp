/*
 * Runs a monkey that lives on a circle about its home point, and the bombs or spike balls it
 * throws. SaruLoad turns the placement values into working fields; SaruExec then runs one mode a
 * frame. The animated modes call DrawBody before they advance the motion, because DrawBody is what
 * completes a blend and Advance refuses to move until it has. A toss creates the item as a child
 * task, which flies and then becomes a growing blast. A blast that meets a player writes back into
 * the thrower's flags and counter, so the monkey taunts instead of throwing for a while.
 */
#include "enemies/monkey.h"

#include "angleutil.h"
#include "characters/hunt.h"
#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/hitquery.h"
#include "collision/shadow.h"
#include "content/enemyart.h"
#include "enemies/enemy.h"
#include "gamedraw.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/motiondraw.h"
#include "lib3d/motionmatrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/shapemotion.h"
#include "lib3d/trig.h"
#include "mainloop.h"
#include "objects/effects.h"
#include "objects/spriteeffects.h"
#include "player/player.h"
#include "player/playertables.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "soundqueue.h"
#include "stagemode.h"
#include "task.h"

#include <cmath>

namespace {

constexpr uint32_t kSaruKind = 3;
// Squared distance, so the limit is 700 units.
constexpr float kRangeOutSq = 490000.0f;
constexpr int32_t kTurnStep = 224;
constexpr float kShadowSize = 1.6f;
constexpr float kDrawScale = 1.2f;
constexpr int32_t kLightingEnemy = 6;
constexpr float kGroundLift = 4.0f;
constexpr int32_t kSuccessFrames = 600;
constexpr int32_t kHandNode = 14;
constexpr float kReleaseFrame = 9.5f;
constexpr float kHandGrowth = 0.1f;
constexpr int32_t kPatienceFactorMilli = 3; // c = patience x 0.003
constexpr float kNearSq = 625.0f;           // 25 units
constexpr float kReactSq = 40000.0f;        // 200 units
constexpr float kThrowSq = 22500.0f;        // 150 units
constexpr float kThrowHeight = 60.0f;
constexpr float kFleeSq = 625.0f;
constexpr int32_t kFleeAfter = 120;
// A sixteenth of a turn (about 22.5 degrees): a target nearer than this on the circle counts as
// reached.
constexpr int32_t kArrived = 4095;
constexpr float kFarMargin = 140.0f, kSideMargin = 20.0f;
// In 65536ths of a turn per frame; a quarter turn (0x4000) takes 16 frames.
constexpr int32_t kTurnRate = 1024;
constexpr int32_t kSwayStep = 1536;
constexpr int32_t kSoundTaunt = 865, kSoundThrow = 866, kSoundHop = 33;
constexpr int32_t kFollowFrames = 120;
constexpr float kHopRaise = 1.5f;

// Monkey TaskWork flags.
enum : uint16_t {
    // These bits share TaskWork flags with the collision system's own bits (CollisionWorkDamaged,
    // CollisionWorkTouched), so change them with masks and never assign the whole word.
    kSaruCollide = 0x0100,
    kSaruHolding = 0x0200,
    kSaruSuccess = 0x0400,
    kSaruReact = 0x0800,
    kSaruSits = 0x2000,
};

// The monkey's fields: TaskWork mode, userWord the mode's timer, userByte the wait, subMode the item
// kind, angle.x the circle angle, angle.y the heading on it, angle.z the patience, scale.z the radius.
// EnemyWork: itemIndex the piece, words0[0] the success counter, words0[1] the hop height, words0[2] the
// item's scale in the hand, words0[3] the target circle angle, words0[4] the hop phase, words0[5] the
// sway phase.
enum : int32_t { WSuccess = 0, WHop = 1, WHand = 2, WTarget = 3, WHopPhase = 4, WSway = 5 };

// Gives 0 up to just below 1 as long as the generator stays within 0 to 32767.
float RandomUnit() {
    return static_cast<float>(host::rand()) / 32768.0f;
}

const MonkeyArt* Art() {
    return GetMonkeyArt();
}

// A missing motion counts as one frame long, so a mode waiting for the end of its motion still
// finishes.
float Frames(const ACTION* a) {
    return a != nullptr && a->motion != nullptr ? static_cast<float>(a->motion->frameCount) : 1.0f;
}

// Restarts the mode timer. SaruExec adds 1 at the end of the same frame, so a new mode's first run
// already sees 1.
void SetMode(TaskWork* w, EnemyWork* ew, uint8_t mode) {
    ew->previousMode = w->mode;
    w->mode = mode;
    w->userWord = 0;
}

// A mode change that blends into the next motion.
void Blend(EnemyWork* ew, ACTION* next, float frame, float speed) {
    ew->flags |= EnemyBlending;
    ew->nextMotion = next;
    ew->nextMotionFrame = frame;
    ew->blendSpeed = speed;
    ew->blendRatio = 0.0f;
}

bool Blending(const EnemyWork* ew) {
    return (ew->flags & EnemyBlending) != 0;
}

// Advances the frame unless a blend runs; true at the end of the motion (the frame then rests just
// below the end).
bool Advance(EnemyWork* ew, float rate) {
    if (Blending(ew)) return false;
    ew->motionFrame += rate;
    const float n = Frames(ew->motion);
    if (ew->motionFrame < n) return false;
    ew->motionFrame = n - 0.1f;
    return true;
}

// Looks at player 1 alone. Without a player the huge result fails every "is near" test, so callers
// need no null check of their own.
float DistSqToPlayer(const TaskWork* w) {
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr) return 1.0e30f;
    const float dx = p->position.x - w->position.x, dy = p->position.y - w->position.y,
                dz = p->position.z - w->position.z;
    return dx * dx + dy * dy + dz * dz;
}

int32_t Patience(const TaskWork* w) {
    return w->angle.z;
}

float Radius(const TaskWork* w) {
    return w->scale.z;
}

// Circle angle 0 is the +x side of home, and growing angles run toward -z. The height is left
// alone. Item velocities use the same cosine and minus sine, so headings and circle angles can be
// added.
void PlaceOnCircle(Task* task) {
    TaskWork* w = task->work;
    const EnemyWork* ew = GetEnemyWork(task);
    const float r = Radius(w);
    w->position.x = ew->home.x + r * hxCos(w->angle.x);
    w->position.z = ew->home.z - r * hxSin(w->angle.x);
}

void SitOnGround(TaskWork* w) {
    // The probe starts 20 above the feet, so ground slightly higher than the monkey is still
    // found. With no ground the old height stays.
    const float g = GetGroundHeight(w->position.x, w->position.y + 20.0f, w->position.z, nullptr);
    if (g != kNoGround) w->position.y = g + kGroundLift;
}

void DustRing(const TaskWork* w) {
    // Static, so the pointers handed to CreateSmokeEx outlive this call. All monkeys and items
    // share these eight entries, and the next ring overwrites them.
    static SpriteEffectParams params[8];
    for (int32_t i = 0; i < 8; ++i) {
        const int32_t a = i * 0x2000;
        SpriteEffectParams& p = params[i];
        p = SmokeDefaults;
        p.position = {w->position.x + hxCos(a), w->position.y - 2.0f, w->position.z - hxSin(a)};
        p.velocity = {0.5f * hxCos(a), 0.0f, -0.5f * hxSin(a)};
        CreateSmokeEx(&p);
    }
}

// Picks the circle angle to hop to from the player's flat distance to home, not to the monkey.
// With radius 50: beyond 190 a random point, between 70 and 190 the point nearest the player,
// within 70 the opposite side. No player counts as far away.
void ChooseDirection(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    const TaskWork* p = PlayerTaskWorks[0];
    const float r = Radius(w);
    float d = 1.0e30f;
    int32_t toPlayer = 0;
    if (p != nullptr) {
        const float dx = p->position.x - ew->home.x, dz = p->position.z - ew->home.z;
        d = dx * dx + dz * dz;
        // atan2(dx, dz) measures from +z, a quarter turn ahead of the circle angle. A player
        // straight along +x gives 0x4000; taking off 0x4000 yields circle angle 0, the point
        // facing him, and adding 0x4000 yields 0x8000, the far side.
        toPlayer = static_cast<int32_t>(std::atan2(dx, dz) * 65536.0f / 6.283184f);
    }
    if (d > (r + kFarMargin) * (r + kFarMargin))
        ew->words0[WTarget].i = static_cast<int32_t>(RandomUnit() * 65536.0f);
    else if (d > (r + kSideMargin) * (r + kSideMargin))
        ew->words0[WTarget].i = toPlayer - 0x4000;
    else
        ew->words0[WTarget].i = toPlayer + 0x4000;
}

void ToIdleOrSecondIdle(TaskWork* w, EnemyWork* ew) {
    if (RandomUnit() < 0.5f) {
        SetMode(w, ew, kSaruIdleMotion);
        Blend(ew, Art()->idle, 0.0f, 0.3f);
    } else {
        SetMode(w, ew, kSaruIdle2);
        Blend(ew, Art()->idle2, 0.0f, 0.085f);
    }
}

void StartTaunt(Task* task, TaskWork* w, EnemyWork* ew) {
    SetMode(w, ew, kSaruTaunt);
    Blend(ew, RandomUnit() < 0.5f ? Art()->taunt1 : Art()->taunt2, 0.0f, 0.085f);
    PlaySEFollowTimed(kSoundTaunt, task, 1, 0, kFollowFrames, w);
}

// Returns true when the monkey acted on the player.
bool ReactToPlayer(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    const float d = DistSqToPlayer(w);
    if (d < kNearSq) {
        ChooseDirection(task);
        SetMode(w, ew, RandomUnit() > 0.5f ? kSaruTurnForward : kSaruTurnBack);
        Blend(ew, Art()->idle, 0.0f, 0.5f);
        return true;
    }
    // The patience is a cooldown in frames: the monkey must have spent longer than that in its
    // present mode before a player within 200 units makes it aim.
    if (d < kReactSq && w->userWord > Patience(w)) {
        SetMode(w, ew, kSaruAim);
        Blend(ew, Art()->idle, 0.0f, 0.1f);
        return false;
    }
    // After a successful blast the monkey aims once at any distance. Clearing the react bit makes
    // this a single shot, while the success bit stays and turns that aim into a taunt.
    if ((w->flags & kSaruSuccess) && (w->flags & kSaruReact)) {
        SetMode(w, ew, kSaruAim);
        Blend(ew, Art()->idle, 0.0f, 0.1f);
        w->flags &= static_cast<uint16_t>(~kSaruReact);
        return true;
    }
    return false;
}

// Drawing ------------------------------------------------------------------------------------------------

void DrawBody(Task* task, float raise, bool step) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (w->flags & kSaruSits) SitOnGround(w);
    if (step) EnemySquashSpring(w, ew);
    MotionLink link{};
    ActionLink action{};
    const bool blend = Blending(ew) && ew->motion != nullptr && ew->nextMotion != nullptr;
    if (blend && step) ew->blendRatio += ew->blendSpeed;
    if (!DrawsSkipped()) {
        SetupLighting(kLightingEnemy);
        SetCommonTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, w->position.x, w->position.y + raise, w->position.z);
        // The heading in angle.y is relative to the place on the circle, so the yaw is the sum of
        // both angles plus a half turn for the model.
        hxRotateY(nullptr, w->angle.x + w->angle.y + 0x8000);
        const float s = kDrawScale * w->scale.x, t = kDrawScale * w->scale.y;
        hxScale(nullptr, s, t, s);
        if (blend && ew->blendRatio <= 1.0f) {
            link = {ew->motion->motion, ew->nextMotion->motion, ew->motionFrame, ew->nextMotionFrame};
            action = {ew->motion->object, &link};
            DrawMotionBlend(&action, ew->blendRatio);
        } else if (ew->motion != nullptr) {
            DrawAction(ew->motion, ew->motionFrame);
        }
        hxPopMatrix1();
        SetupLighting(0);
    }
    // Kept outside the skipped-draw test so that a blend also ends on frames that are not drawn;
    // otherwise Advance would hold the mode up.
    if (blend && ew->blendRatio > 1.0f) {
        ew->motion = ew->nextMotion;
        ew->motionFrame = ew->nextMotionFrame;
        ew->flags &= static_cast<uint16_t>(~EnemyBlending);
    }
}

void DrawThrowing(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    DrawBody(task, 0.0f, true);
    // Nothing is held up while the toss is still being blended in, as the motion's own frame is
    // not yet the one on show.
    if (Blending(ew) || !(w->flags & kSaruHolding)) return;
    float& hand = ew->words0[WHand].f;
    // The item swells from nothing to full size in about ten frames, well before the release.
    if (hand < 1.0f) hand += kHandGrowth;
    if (hand > 1.0f) hand = 1.0f;
    // The hand: node 14 of the toss motion at the current frame, in the world.
    VECTOR at = w->position;
    MATRIX node{};
    hxPushCurrentMatrix();
    // Starting from the unit matrix leaves the camera out, so row 3 of the node is a world
    // position. The transforms repeat DrawBody's apart from the squash scale. If the node can't be
    // computed, the item is drawn at the monkey's position.
    hxUnitMatrix(nullptr);
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, w->angle.x + w->angle.y + 0x8000);
    hxScale(nullptr, kDrawScale, kDrawScale, kDrawScale);
    if (CalcMotionMatrices(nullptr, Art()->toss, ew->motionFrame, kHandNode, &node))
        at = {node.m[3][0], node.m[3][1], node.m[3][2]};
    hxPopMatrix1();
    if (!DrawsSkipped()) {
        SetCommonTexList();
        hxPushCurrentMatrix();
        hxTranslate(nullptr, at.x, at.y + hand, at.z);
        hxScale(nullptr, hand, hand, hand);
        DrawObject(w->subMode == SaruItemSpike ? Art()->spikeBall : Art()->bomb);
        hxPopMatrix1();
    }
    // At 0.3 a frame the toss needs 32 steps to reach 9.6 and pass 9.5. Clearing the holding bit
    // keeps a toss from releasing twice, and zeroing the hand scale readies the next one.
    if (ew->motionFrame > kReleaseFrame) {
        w->flags &= static_cast<uint16_t>(~kSaruHolding);
        hand = 0.0f;
        if (Task* item = CreateChildTask(kTaskFlagTaskWork, SaruItemLoad, task)) {
            // The item's first exec, SaruItemLoad, takes its throwing direction from this angle
            // and its kind from subMode.
            item->work->angle = w->angle;
            item->work->subMode = w->subMode;
        }
    }
}

// Modes -------------------------------------------------------------------------------------------------

void IdleMode(Task* task, TaskWork* w, EnemyWork* ew) {
    DrawBody(task, 0.0f, true);
    if (ReactToPlayer(task) || w->mode != kSaruIdle) return;
    if (!Blending(ew)) {
        // Sways between motion frames 2.5 and 3.5, one swing in about 43 frames. ToIdle blends to
        // frame 3 so that the sway starts without a jump.
        ew->motionFrame = 3.0f + 0.5f * hxSin(ew->words0[WSway].i);
        ew->words0[WSway].i += kSwayStep;
    }
    // Waits until the mode timer has passed the wait set by whoever entered this mode.
    if (w->userByte >= w->userWord) return;
    const float c = static_cast<float>(Patience(w) * kPatienceFactorMilli) / 1000.0f;
    const float r = RandomUnit();
    // Patience 100 gives c = 0.3. A roll below 0.3 plays a taunt or idle motion; the rest is split
    // in half, 0.3 to 0.65 turning back and 0.65 up turning forward. The largest patience, 255,
    // gives 0.765, so some chance to walk always remains.
    if (r >= c) {
        ChooseDirection(task);
        SetMode(w, ew, r < 0.5f + c / 2.0f ? kSaruTurnBack : kSaruTurnForward);
    } else if (w->flags & kSaruSuccess) {
        StartTaunt(task, w, ew);
    } else {
        ToIdleOrSecondIdle(w, ew);
    }
}

void ToIdle(TaskWork* w, EnemyWork* ew, float blend, int32_t wait) {
    // The wait must fit a byte; the patience does, since SaruLoad masks it to 0 to 255.
    w->userByte = static_cast<uint8_t>(wait);
    SetMode(w, ew, kSaruIdle);
    Blend(ew, Art()->idle, 3.0f, blend);
}

// Turns on the spot to face along the circle: 0x4000 from the outward direction is the way of
// growing circle angles, 0xC000 the other way. The end of the motion ends the mode, not the
// heading.
void Turn(Task* task, TaskWork* w, EnemyWork* ew, int32_t toward, uint8_t hop) {
    DrawBody(task, 0.0f, true);
    w->angle.y = AdjustAngle(w->angle.y, toward, kTurnRate);
    if (!Advance(ew, 0.45f)) return;
    DustRing(w);
    w->userByte = static_cast<uint8_t>(10.0f + 30.0f * RandomUnit());
    SetMode(w, ew, hop);
    Blend(ew, Art()->hop, 0.0f, 0.3f);
}

void Hop(Task* task, TaskWork* w, EnemyWork* ew, bool forward) {
    const float height = ew->words0[WHop].f;
    DrawBody(task, height - kHopRaise, true);
    const float r = Radius(w);
    // The step covers roughly one unit of arc whatever the radius. Radius 50 gives 65536 /
    // (6.283184 x 53) = 196, about 0.94 units a frame. The added 3 shortens the step on small
    // circles.
    const int32_t step = static_cast<int32_t>(65536.0f / (6.283184f * (r + 3.0f)));
    w->angle.x += forward ? step : -step;
    PlaceOnCircle(task);
    // Two rates belong together: the phase step (1648 or 2472) and the motion rate (0.8 or 1.2)
    // are both 1.5 times higher going back. Change one without the other and the bounce drifts
    // from the animation.
    ew->words0[WHop].f = (forward ? 6.0f : 7.0f) * std::fabs(hxSin(ew->words0[WHopPhase].i));
    ew->words0[WHopPhase].i += forward ? 1648 : 2472;
    if (Blending(ew)) return;
    ew->motionFrame += forward ? 0.8f : 1.2f;
    const float n = Frames(ew->motion);
    if (ew->motionFrame < n) return;
    // What follows runs once per cycle of the hop motion, so the monkey changes its mind at a
    // landing and not in mid-air. Keeping the remainder preserves the rhythm.
    ew->motionFrame -= n;
    ew->words0[WHopPhase].i = 0;
    DustRing(w);
    if (!forward) PlaySE3D(kSoundHop, task, 1, 0, w->position.x, w->position.y, w->position.z);
    if (ReactToPlayer(task)) return;
    // Catches the aim that ReactToPlayer starts while returning false.
    if (w->mode != (forward ? kSaruHopForward : kSaruHopBack)) return;
    if (w->userWord > kFleeAfter && DistSqToPlayer(w) < kFleeSq) {
        ChooseDirection(task);
        SetMode(w, ew, forward ? kSaruTurnBack : kSaruTurnForward);
        Blend(ew, Art()->idle, 0.0f, 0.4f);
        return;
    }
    // Hops on only while both hold: the patience has not run out and the target is still more than
    // a sixteenth of a turn away.
    if (w->userWord <= Patience(w) && DiffAngleAbs(w->angle.x, ew->words0[WTarget].i) > kArrived) return;
    w->userByte = static_cast<uint8_t>(10.0f + 20.0f * RandomUnit());
    SetMode(w, ew, kSaruAim);
    Blend(ew, Art()->idle, 0.0f, 0.1f);
}

void Aim(Task* task, TaskWork* w, EnemyWork* ew) {
    EnemyPlayerAngleDiff(w, ew, 0);
    // wantedAngle is a world heading while angle.y is relative to the circle angle, so the latter
    // is taken off first.
    w->angle.y = AdjustAngle(w->angle.y, ew->wantedAngle - w->angle.x, kTurnRate);
    DrawBody(task, 0.0f, true);
    if (!Advance(ew, 0.45f)) return;
    DustRing(w);
    if (w->flags & kSaruSuccess) {
        StartTaunt(task, w, ew);
        return;
    }
    // Distance and height are tested when the aiming motion ends, so a player who has moved off by
    // then gets an idle motion instead of a throw. A monkey without items always ends here in an
    // idle motion.
    const TaskWork* p = PlayerTaskWorks[0];
    if (p != nullptr && DistSqToPlayer(w) < kThrowSq &&
        std::fabs(p->position.y - w->position.y) < kThrowHeight && w->subMode != SaruItemNone) {
        SetMode(w, ew, kSaruThrow);
        Blend(ew, Art()->toss, 0.0f, 0.085f);
        w->flags |= kSaruHolding;
        return;
    }
    ToIdleOrSecondIdle(w, ew);
}

void Throw(Task* task, TaskWork* w, EnemyWork* ew) {
    // Returns the monkey to the position saved at the end of the last exec, so it stands still
    // during the toss.
    EnemyRestoreLastPosition(w, ew);
    DrawThrowing(task);
    if (!Advance(ew, 0.3f)) return;
    ew->motionFrame = Frames(ew->motion) - 2.0f;
    // The wait equals the patience. ReactToPlayer is asked first in the idle mode, so a player
    // still near is aimed at again as soon as the timer passes it.
    ToIdle(w, ew, 0.07f, Patience(w));
    PlaySEFollowTimed(kSoundThrow, task, 1, 0, kFollowFrames, w);
}

void Taunt(Task* task, TaskWork* w, EnemyWork* ew) {
    DrawBody(task, 0.0f, true);
    if (Blending(ew)) return;
    ew->motionFrame += 0.4f;
    const float n = Frames(ew->motion);
    if (ew->motionFrame < n) return;
    DustRing(w);
    // An even chance after each run of the motion: settle down, or play the same taunt once more
    // with its sound.
    if (RandomUnit() < 0.5f) {
        ew->motionFrame = n - 0.1f;
        ToIdle(w, ew, 0.1f, static_cast<int32_t>(10.0f + 10.0f * RandomUnit()));
    } else {
        PlaySEFollowTimed(kSoundTaunt, task, 1, 0, kFollowFrames, w);
        ew->motionFrame -= n;
    }
}

void Explode(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    HuntPieceCollect(ew->itemIndex, &w->position);
    const VECTOR& p = w->position;
    CreateExplosion(p.x, p.y + 5.0f, p.z, 1.4f);
    BreakIntoPieces(w, Art()->parts, nullptr);
    ScatterDebris(w, 8);
    SpawnRandomAnimal(0, p.x, p.y + 15.0f, p.z);
    EnemyRemoveSetObject(task);
}

// A contact this frame that hurt the monkey.
int32_t CheckContactHit(TaskWork* w) {
    return IsCollisionHit(w) && (w->flags & CollisionWorkDamaged) ? 1 : 0;
}

// Thrown items ------------------------------------------------------------------------------------------

constexpr int32_t kItemLevel = 5;
constexpr float kItemGravity = 0.06f;
constexpr int32_t kArmFrames = 20;
constexpr int32_t kFlightFrames = 121;
constexpr int32_t kFuseFrames = 151;
constexpr uint8_t kBlinkStart = 15;
constexpr float kBlastTop = 25.0f;
constexpr float kThrowFactor = 0.013f, kThrowTop = 1.2f, kThrowUp = 2.0f;
constexpr float kFuseBurn = 0.003f;
constexpr float kFuseRise = 2.3f;
constexpr float kStillSpeed = 0.05f;
constexpr float kItemVisible = 20.0f;
constexpr uint16_t kItemHeld = 0x1000;    // a player holds it
// The same bit value as kSaruReact. They don't clash, because this one is set on the item's work
// and the other on the monkey's.
constexpr uint16_t kItemWasHeld = 0x0800; // a player held it
constexpr int32_t kShapeCylinder = 0, kShapeBlast = 1;

const CollisionShape kItemShapes[3] = {
    {0, ShapeCylinder, 0x70, 0x2C, 0x2010, {0, 0, 0}, 7.2f, 3.0f, 0, 0, {0, 0, 0}},
    {0, ShapeSphere, 0x70, 0xE2, ShapeDisabled, {0, 0, 0}, 5.0f, 0, 0, 0, {0, 0, 0}},
    {0,
     ShapeCylinder,
     0x07,
     0x20,
     static_cast<uint32_t>(ShapeLockUncounted) | ShapeDamageable,
     {0, 0, 0},
     3.0f,
     3.0f,
     0,
     0,
     {0, 0, 0}},
};

// The item's fields: mode, subMode the kind in flight (then the blink interval), userWord its timer,
// userByte the blink counter; EnemyWork floats0[1] the fuse length.
float& Fuse(EnemyWork* ew) {
    return ew->floats0[1];
}

void DrawItemObject(const TaskWork* w, const EnemyWork* ew, bool spike) {
    if (DrawsSkipped()) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.z & 0xFFFF) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x & 0xFFFF) hxRotateX(nullptr, w->angle.x);
    if (spike) {
        hxScale(nullptr, w->scale.x, w->scale.y, w->scale.x);
        DrawObject(Art()->spikeBall);
    } else {
        DrawObject(Art()->bomb);
        hxTranslate(nullptr, 0.0f, kFuseRise, 0.0f);
        hxScale(nullptr, 1.0f, 1.25f * Fuse(const_cast<EnemyWork*>(ew)), 1.0f);
        DrawObject(Art()->fuse);
    }
    hxPopMatrix1();
}

// The fuse length is for show and never sets the bomb off. It loses 0.003 per drawn frame, so 272
// frames take about 0.82 of its length. A held bomb keeps burning though its clock stands still,
// which is when the stop at zero matters.
void BurnFuse(const TaskWork* w, EnemyWork* ew) {
    if (GetInStageState() == kStageModePause) return;
    float& fuse = Fuse(ew);
    fuse -= kFuseBurn;
    if (fuse < 0.0f && w->mode == kSaruItemFuseEnd) fuse = 0.0f;
    const VECTOR at{w->position.x, w->position.y + kFuseRise + 2.5f * fuse, w->position.z};
    const VECTOR v{(0.5f - RandomUnit()) * 1.2f, (RandomUnit() + 0.2f) * 0.9f, (0.5f - RandomUnit()) * 1.2f};
    CreateDebrisParticle(&at, &v, 0.6f);
}

void ExplodeItem(Task* task);

void DrawSaruItem(Task* task, bool spike) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (!IsSphereVisible(&w->position, kItemVisible)) return;
    EnemySquashSpring(w, ew);
    // The landing flag comes from MoveItem, which ran just before. A spike ball becomes its blast
    // right here, without waiting for the arm frames; a bomb squashes and raises dust only if it
    // still moves faster than 0.3 vertically.
    if (ew->flags & EnemyOnGround) {
        if (spike) {
            ExplodeItem(task);
            return;
        }
        if (std::fabs(ew->speed.y) > 0.3f) {
            ew->squashSpeed = 0.4f;
            DustRing(w);
        }
    }
    DrawItemObject(w, ew, spike);
    if (!spike) BurnFuse(w, ew);
}

void DrawSaruItemBlinking(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    bool show = true;
    // Each blink hides the bomb for one frame and shortens the next gap: with interval 14 the
    // counter needs 15 frames to pass it, with 13 it needs 14. The counter rests while the bomb is
    // held.
    if (w->userByte > w->subMode) {
        w->userByte = 0;
        if (w->subMode > 0) --w->subMode;
        show = false;
        SetMaterialARGB(0.5f, 2.0f, -2.0f, -2.0f);
        ResetMaterialColor();
    }
    if (w->subMode == 0 && !(GetMainLoopBlock().frameCounter2 & 1)) show = false;
    if (show) DrawItemObject(w, ew, false);
    BurnFuse(w, ew);
}

void MoveItem(TaskWork* w, EnemyWork* ew) {
    // accel is an impulse for one frame, used here and cleared below. The land collision comes
    // last so that it can correct the new position and speed.
    ew->speed.y += ew->accel.y - kItemGravity;
    w->position.x += ew->speed.x;
    w->position.y += ew->speed.y;
    w->position.z += ew->speed.z;
    ew->accel = {0.0f, 0.0f, 0.0f};
    EnemyLandCollision(w, ew);
}

bool OnGround(const TaskWork* w) {
    return (w->flags & kTaskWorkOnGround) != 0;
}

bool ShouldExplode(const TaskWork* w) {
    if (w->subMode == 1 && (OnGround(w) || (w->flags & CollisionWorkTouched))) return true;
    if (w->flags & CollisionWorkDamaged) return true;
    // A bomb that a player has carried also goes off on touching kind 2 or 3. Kind 3 is what the
    // monkey itself is created with, so throwing a bomb back at it works.
    if ((w->flags & kItemWasHeld) && (w->flags & CollisionWorkTouched) && w->collision != nullptr &&
        w->collision->lastPartner != nullptr) {
        const uint16_t k = w->collision->lastPartner->kind;
        if (k == 2 || k == 3) return true;
    }
    return false;
}

void SpawnBlastSphere(const VECTOR* at) {
    // A task of its own rather than a child, so the shell plays on after the item is gone.
    Task* t = CreateTask(kTaskFlagTaskWork, kItemLevel, BlastSphereExec);
    if (t == nullptr) return;
    t->work->position = *at;
    t->work->scale = {2.0f, 4.0f, 1.0f}; // scale, growth, alpha
}

void ExplodeItem(Task* task) {
    TaskWork* w = task->work;
    w->mode = kSaruItemBlast;
    w->userWord = 0;
    // Starts at 5 like the blast sphere's own radius in kItemShapes; Blast raises both together,
    // so keep the two numbers equal.
    w->scale.x = 5.0f;
    w->scale.y = 0.0f;
    CreateExplosion(w->position.x, w->position.y + 3.0f, w->position.z, 4.0f);
    if (CollisionInfo* info = w->collision) {
        // Swaps the shape that can be touched for the one that hurts. SaruItemExec goes on
        // registering the collision, so the blast is live from then on.
        info->shapes[kShapeBlast].flags &= ~static_cast<uint32_t>(ShapeDisabled);
        info->shapes[kShapeCylinder].flags |= ShapeDisabled;
    }
    SpawnBlastSphere(&w->position);
}

void Blast(Task* task) {
    TaskWork* w = task->work;
    CollisionInfo* info = w->collision;
    // The radius grows from 5 to 25 in 20 frames, then scale.y counts down from 0 past -1 in 0.05
    // steps, about 20 frames more at full size before the item goes.
    if (w->scale.x < kBlastTop) {
        w->scale.x += 1.0f;
        if (info != nullptr) info->shapes[kShapeBlast].a += 1.0f;
    } else {
        w->scale.y -= 0.05f;
        if (w->scale.y < -1.0f) w->mode = kSaruItemGone;
    }
    w->angle.y += 256;
    if (GetHitPlayerWork(w) != nullptr) {
        if (Task* thrower = task->parent; thrower != nullptr && thrower->work != nullptr) {
            // The thrower reacts once and throws nothing while the success bit lasts. Resetting
            // its counter on each frame of contact makes the 600 frames run from the last hit.
            thrower->work->flags |= kSaruSuccess | kSaruReact;
            if (EnemyWork* tw = GetEnemyWork(thrower)) tw->words0[WSuccess].i = 0;
        }
    }
}

} // namespace

void SaruLoad(Task* task) {
    TaskWork* w = task->work;
    // The placement scale holds settings, not a size. They are copied out first because scale is
    // reused below for the body's size and the circle's radius.
    const float params[3] = {w->scale.x, w->scale.y, w->scale.z};
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    static const CollisionShape kBody = {0,    ShapeSphere, 0x50, 0x21, ShapeDamageable, {0, 0, 0},
                                         4.5f, 0,           0,    0,    {0, 0, 0}};
    CreateCollision(task, &kBody, 1, kSaruKind);
    // Negative means spike balls, 0 up to 1000 bombs, 1000 and above no item at all.
    w->subMode = params[1] < 0.0f ? SaruItemSpike : params[1] < 1000.0f ? SaruItemBomb : SaruItemNone;
    ew->itemIndex = static_cast<int16_t>(w->angle.z & 0xFF);
    // angle.z packs two bytes: 0x6403 is piece 3 with patience 100.
    const int32_t patience = (w->angle.z >> 8) & 0xFF;
    w->angle.z = patience;
    // The radius is at least 1. The placement's x and y are replaced by 1, as they now scale the
    // drawn body and serve the squash spring.
    w->scale = {1.0f, 1.0f, params[2] > 1.0f ? params[2] : 1.0f};
    w->userByte = static_cast<uint8_t>(RandomUnit() * 20.0f);
    // One setting governs both: a negative x keeps the monkey on the ground and has SaruExec
    // register its collision.
    if (params[0] < 0.0f) w->flags |= kSaruSits | kSaruCollide;
    ew->flags = static_cast<uint16_t>((ew->flags | EnemyKeepLedge | EnemyShadow) & ~EnemyBlending);
    ew->turnStep = kTurnStep;
    ew->wantedAngle = w->angle.y;
    ew->motionFrame = 3.0f;
    ew->nextMotionFrame = 0.0f;
    ew->motion = ew->nextMotion = Art()->idle;
    ew->shadowSize = kShadowSize;
    ew->shadowDepth = 1.0f;
    // Home must be stored before PlaceOnCircle, which moves the monkey out from that centre.
    EnemySetHomePosition(w, ew);
    PlaceOnCircle(task);
    if (w->flags & kSaruSits) SitOnGround(w);
    EnemySaveLastPosition(w, ew);
    SetMode(w, ew, kSaruIdle);
    task->exec = SaruExec;
    task->display = SaruDisplay;
    task->destructor = nullptr;
}

void SaruExec(Task* task) {
    if (CheckRangeOutDist(task, kRangeOutSq)) return;
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    switch (w->mode) {
    case kSaruIdle:
        IdleMode(task, w, ew);
        break;
    case kSaruIdleMotion:
        DrawBody(task, 0.0f, true);
        if (ReactToPlayer(task) || w->mode != kSaruIdleMotion) break;
        if (Advance(ew, 0.45f)) {
            DustRing(w);
            ToIdle(w, ew, 0.1f, static_cast<int32_t>(10.0f + 30.0f * RandomUnit()));
        }
        break;
    case kSaruIdle2:
        DrawBody(task, 0.0f, true);
        if (Advance(ew, 0.28f)) ToIdle(w, ew, 0.085f, static_cast<int32_t>(10.0f + 40.0f * RandomUnit()));
        break;
    case kSaruTurnForward:
        Turn(task, w, ew, 0x4000, kSaruHopForward);
        break;
    case kSaruTurnBack:
        Turn(task, w, ew, 0xC000, kSaruHopBack);
        break;
    case kSaruHopForward:
        Hop(task, w, ew, true);
        break;
    case kSaruHopBack:
        Hop(task, w, ew, false);
        break;
    case kSaruAim:
        Aim(task, w, ew);
        break;
    case kSaruThrow:
        Throw(task, w, ew);
        break;
    case kSaruTaunt:
        Taunt(task, w, ew);
        break;
    // kSaruDeath has no case of its own and ends up here. The return matters: Explode has removed
    // the object, so the steps after the switch must not run.
    default:
        Explode(task);
        return;
    }
    // Checked after the mode has run, so a hit overrides whatever mode was just chosen; the
    // explosion follows on the next exec.
    if (CheckContactHit(w) || EnemyCheckHit(w, ew)) SetMode(w, ew, kSaruDeath);
    EnemySaveLastPosition(w, ew);
    HuntPieceSetPos(ew->itemIndex, &w->position);
    ++w->userWord;
    // The counter runs all the time and the blast sets it back to 0; clearing a bit that is
    // already clear does nothing.
    if (++ew->words0[WSuccess].i > kSuccessFrames) w->flags &= static_cast<uint16_t>(~kSaruSuccess);
    if (w->flags & kSaruCollide) RegisterCollision(w);
    RunChildTasks(task);
}

void SaruDisplay(Task* task) {
    DrawBody(task, 0.0f, false);
}

void SaruItemLoad(Task* task) {
    TaskWork* w = task->work;
    const bool bomb = w->subMode == SaruItemBomb;
    if (CreateCollision(task, kItemShapes, 3, kSaruKind) && w->collision != nullptr) {
        if (bomb) w->collision->shapes[kShapeCylinder].flags &= ~static_cast<uint32_t>(ShapeDisabled);
        SetCollisionRadius(w->collision, 40.0f);
        w->collision->flags &= static_cast<uint16_t>(~CollisionNearTarget);
    }
    EnemyWork* ew = InitEnemyWork(task);
    if (ew == nullptr) return;
    ew->flags |= EnemyShadow;
    const float d = std::sqrt(DistSqToPlayer(w));
    // The throw is faster the farther the player is, up to 1.2 from about 92 units on: 60 units
    // give 0.78. With no player the speed is 0 and the item goes straight up.
    float f = kThrowFactor * (PlayerTaskWorks[0] != nullptr ? d : 0.0f);
    if (f > kThrowTop) f = kThrowTop;
    const int32_t a = w->angle.x + w->angle.y;
    // Must come before angle.x gets its random tumble below, since the direction is still the
    // monkey's heading. With gravity 0.06 the upward 2.0 lifts the item about 32 units in 33
    // frames.
    ew->speed = {f * hxCos(a), kThrowUp, -f * hxSin(a)};
    w->flags &= static_cast<uint16_t>(~kItemWasHeld);
    w->scale = {1.0f, 1.0f, 0.0f};
    w->angle.x = static_cast<int32_t>(RandomUnit() * 65536.0f);
    w->angle.z = static_cast<int32_t>(RandomUnit() * 65536.0f);
    ew->probeOffset = {0.0f, 0.0f, 0.0f};
    ew->headHeight = 3.0f;
    ew->wallRadius = 3.0f;
    ew->footOffset = -3.0f;
    ew->wallRestitution = 0.7f;
    ew->groundBounce = 0.68f;
    ew->landingFriction = 0.5f;
    ew->shadowSize = 0.7f;
    ew->shadowDepth = 1.0f;
    Fuse(ew) = 1.0f;
    EnemySetHomePosition(w, ew);
    EnemySaveLastPosition(w, ew);
    w->mode = kSaruItemFlight;
    w->userWord = 0;
    task->exec = SaruItemExec;
}

void SaruItemExec(Task* task) {
    TaskWork* w = task->work;
    EnemyWork* ew = GetEnemyWork(task);
    if (ew == nullptr) return;
    const bool held = (w->flags & kItemHeld) != 0;
    switch (w->mode) {
    case kSaruItemFlight:
        // Touches in the first 20 frames don't count, which gives the item time to get clear of
        // the monkey.
        if (w->userWord > kArmFrames && ShouldExplode(w)) {
            ExplodeItem(task);
            break;
        }
        MoveItem(w, ew);
        DrawSaruItem(task, w->subMode == SaruItemSpike);
        break;
    case kSaruItemFuseEnd:
        if (ShouldExplode(w)) {
            ExplodeItem(task);
            break;
        }
        if (!held) {
            const float s =
                std::sqrt(ew->speed.x * ew->speed.x + ew->speed.y * ew->speed.y + ew->speed.z * ew->speed.z);
            // Rest needs both low speed and ground contact; at the top of a bounce the speed can
            // be low too, and the bomb must still fall.
            if (s >= kStillSpeed || !(ew->flags & EnemyOnGround)) MoveItem(w, ew);
        }
        DrawSaruItemBlinking(task);
        break;
    case kSaruItemBlast:
        Blast(task);
        break;
    default:
        EnemyDestroyTask(task);
        return;
    }
    EnemySaveLastPosition(w, ew);
    // While a player holds the item it is not registered for collision and its clock and blink
    // counter stop, so it can't time out in his hands.
    if (held) {
        w->flags |= kItemWasHeld;
        return;
    }
    RegisterCollision(w);
    ++w->userWord;
    ++w->userByte;
    // The fuse's clock: 121 frames of flight, then 151 of the blinking fuse end.
    if (w->mode == kSaruItemFlight && w->userWord >= kFlightFrames) {
        w->mode = kSaruItemFuseEnd;
        w->subMode = kBlinkStart;
        w->userWord = 0;
    } else if (w->mode == kSaruItemFuseEnd && w->userWord >= kFuseFrames) {
        ExplodeItem(task);
    }
}

void BlastSphereExec(Task* task) {
    constexpr int32_t kLife = 60, kFadeFrom = 30;
    constexpr float kFade = 0.033f;
    TaskWork* w = task->work;
    if (++w->userWord > kLife) {
        DestroyTask(task);
        return;
    }
    // The growth eases from 3.28 a frame toward a steady 0.4, so the shell bursts out and then
    // creeps, ending near radius 40. It does no harm itself; the item's blast shape does, and that
    // stops at 25.
    w->scale.y = (w->scale.y + 0.1f) * 0.8f;
    w->scale.x += w->scale.y;
    // 30 steps of 0.033 take the alpha from 1 to about 0.01, so the sphere has faded out when its
    // task ends.
    if (w->userWord > kLife - kFadeFrom) w->scale.z -= kFade;
    if (DrawsSkipped()) return;
    // The blast shell: the common sphere (radius 10) scaled to the blast, faded additively.
    SetCommonTexList();
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    SetMaterialARGB(w->scale.z - 1.0f, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    const float s = w->scale.x / 10.0f;
    hxScale(nullptr, s, s, s);
    LateDrawObject(GetCommonModel(CommonModel::kSphere), kLatePlain);
    hxPopMatrix1();
    // The material colour and blend modes are shared drawing state; left as they are, they would
    // colour whatever is drawn next.
    ResetMaterialColor();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
}
