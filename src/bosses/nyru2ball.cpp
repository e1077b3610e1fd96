/*
 * Steps the boss through gathering, morphing, bouncing and flooding, one step per call, and runs
 * the small effect tasks these throw off. A handler switches on the TaskWork's subMode; once that
 * reaches kEnd, the code below the switch settles the flags, and the next mode is asked for
 * through Nyru2Request. After a hit the path is gather, bounce, morph back, walk. Progress lives
 * in Nyru2BattleBlock and in motion.manual, and fields such as holdTimer are shared between
 * states, so a state has to set them itself before it counts on them.
 */
#include "bosses/nyru2ball.h"

#include "bosses/bossstate.h"
#include "bosses/nyru2.h"
#include "bosses/nyrubody.h"
#include "bosses/nyrueffects.h"
#include "bosses/nyrumelt.h"
#include "bosses/nyruservices.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "content/nyruart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "lib3d/sortdraw.h"
#include "lib3d/trig.h"
#include "render/draw3d.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr uint8_t kEnd = kNyru2SubEnding;
constexpr float kBall = kNyru2BallHeight;
constexpr float kSphere = 17.590952f, kSphereGrow = 0.02f;
// The steps are one sixtieth and one ninetieth. kMorphStep times kMorphFrames must stay 1, because
// the morph ends on its frame count and not on its ratio.
constexpr float kGatherStep = 1.0f / 60.0f, kMorphStep = 0.011111111f;
constexpr int16_t kMorphFrames = 90;
constexpr float kShapeBase = 10.0f, kMorphShape = 15.0f;
constexpr float kFadeFrom = 0.7f, kFadeRate = 3.3333333f;
constexpr float kMorphShift = 6.0f;
constexpr int32_t kBodyTexture = 4;
constexpr uint32_t kCtrlAddColour = 0x20;
constexpr int32_t kMeshSorted = 2;
// The bounce.
constexpr float kJumpSpeedSquared = 1.0888889f, kFlightFrames = 73.46939f, kHopLength = 50.0f;
constexpr int32_t kHitSpread = 40 * 65536 / 360;
constexpr float kStruckRise = 0.81666666f, kStruckSpeed = 1.6666667f;
constexpr float kEdgeSquared = 6465.615f, kDropStart = -0.27222222f, kRebound = -0.6f;
constexpr int32_t kHopFrames = 600;
constexpr float kSquashStart = 0.22f, kSquashDecay = 0.99f;
// About 36 steps of 1820 make a full turn of 65536, so the ball wobbles once in 36 frames, and by
// then kSquashDecay has cut the amplitude to about 70 percent.
constexpr int32_t kSquashStep = 1820;
// The flood.
constexpr float kFloodMelt = 166.0f, kMeltEnd = 10000.0f, kFloodStep = 0.011111111f, kFloodReach = 100.0f;
constexpr float kFloodWide = 20.0f;
constexpr int16_t kFloodHold = 60, kFlashEvery = 30;
constexpr VECTOR kFloodFlashScale{1.5f, 1.0f, 1.5f};
constexpr float kFloodFlashBias = -200.0f;
// Sounds.
constexpr int32_t kMorphSound = 343, kBounceSound = 344, kHitSecond = 340, kFloodSound = 349,
                  kSinkSound = 350;
// Effects.
constexpr float kDropReach = 13.713666f, kBallSquared = 383.8054f;
constexpr float kDropFade = 0.05f;
constexpr float kRingLife = 0.11666667f, kRingEnd = 7.0f, kRingRise = 1.0f;
constexpr float kFloodRingFade = 0.033333335f, kFloodRingShrink = 0.011111111f, kFloodRingSize = 17.0f;
constexpr int32_t kFloodRingIn = 30;
constexpr float kFlashLife = 0.33333334f, kFlashEnd = 15.0f, kFlashBiasShift = 25.0f;
constexpr uint32_t kFlashControl = 32;
constexpr int32_t kDegree = 65536 / 360;

// Rising drop words (its MotionWork).
enum : int32_t {
    kDropSize = 0,
    kDropRise = 1,
    kDropAngle = 2,
    kDropTurn = 3,
    kDropRadius = 4,
    kDropEnd = 5,
    kDropAlpha = 6
};

// Full alpha for the first 70 percent of a life, then a straight fall to 0. A life of 12 out of 15
// is r = 0.8, which gives about 0.67.
float LateFade(float life, float end) {
    const float r = life / end;
    return r > kFadeFrom ? (r - kFadeFrom) * -kFadeRate + 1.0f : 1.0f;
}

bool Busy(NyruBody* body, bool on) {
    body->bodyFlags =
        on ? uint16_t(body->bodyFlags | NyruBodyBusy) : uint16_t(body->bodyFlags & ~NyruBodyBusy);
    return on;
}

float FullSize() {
    return BossState.form->fullSize;
}

void GemsOut() {
    NyruStartOrb(NyruBodyPoints[10].position, 0);
    NyruStartOrb(NyruBodyPoints[11].position, 1);
}

// Phase 0 gives a sine of 0, so the wobble sets out from the undeformed scale.
void RestartSquash() {
    Nyru2BattleBlock.squashAmplitude = kSquashStart;
    Nyru2BattleBlock.squashPhase = 0;
}

// The offset x, y is applied after the turn and before the scale, so it follows the boss's heading
// but does not shrink with s. Control flags, mesh sorting, matrix and material colour are global
// draw state and are reset before the return. The caller sets the texture list first.
void DrawPosed(const TaskWork* w, const OBJECT* model, float x, float y, float s, const float* colour) {
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(control | kCtrlAddColour);
    SetMaterialColor(colour);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateY(nullptr, 0x8000 - w->angle.y);
    hxTranslate(nullptr, x, y, 0.0f);
    hxScale(nullptr, s, s, s);
    SetMeshSortDraw(kMeshSorted);
    DrawObjectMeshSortedPreset(model);
    SetMeshSortDraw(0);
    hxPopMatrix1();
    hxSetControlFlags(control);
    ResetMaterialColor();
}

void Landing(Task* task, TaskWork* w) {
    Nyru2SpawnRisingDrops(task, 10, 0.2f);
    NyruCreateTaskAt(2, Nyru2LandingRingExec, task);
    NyruSound(kBounceSound, w);
}

// A landing ring, flood ring or flash: a flat model with alpha.
void DrawFlat(const TaskWork* w, const OBJECT* model, const VECTOR& scale, float alpha, bool late) {
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxScale(nullptr, scale.x, scale.y, scale.z);
    if (late)
        LateDrawObject(model, 0);
    else
        DrawObjectClip(model, 1.0f);
    hxPopMatrix1();
    ResetMaterialColor();
}

} // namespace

// motion.manual serves as the gathering ratio from 0 to 1: the puddle shrinks with 1 - ratio while
// the ball grows and rises with ratio. Busy is still set when this ends; Nyru2WalkState clears it
// on entry.
void Nyru2GatherState(TaskWork* w, NyruBody* body) {
    float& ratio = body->motion.manual;
    switch (w->subMode) {
    case kNyru2GatherStart:
        Busy(body, true);
        w->angle.y = NyruAngleToPlayer(w, 0);
        ratio = 0.0f;
        body->displayFlags |= Nyru2DisplayPuddle;
        Nyru2SetCollisionSet(w, Nyru2SetPuddleAndBall);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, kShapeBase, kShapeBase);
        NyruSound(kSinkSound, w);
        w->subMode = kNyru2GatherGrowing;
        break;
    case kNyru2GatherGrowing: {
        ratio += kGatherStep;
        if (ratio >= 1.0f) {
            Nyru2Request(w, kNyru2ModeBounce);
            w->subMode = kEnd;
            break;
        }
        const float s = (1.0f - ratio) * FullSize();
        NyruSetScale(body, s, s, s);
        // The last size falls twice as fast as the puddle: 10 at the start, 5 at a ratio of 0.25,
        // 0 at 0.5, and on to nearly -10.
        Nyru2SetShapeSize(w, Nyru2ShapeBall, -1.0f, (1.0f - 2.0f * ratio) * kShapeBase);
        Nyru2SetShapeSize(w, Nyru2ShapePuddle, s * 5.0f, -1.0f);
        break;
    }
    default:
        break;
    }
    // Also true on the start call, where the ratio is 0 and the ball is drawn with a scale of 0.
    if (w->subMode != kEnd) {
        if (!DrawsSkipped()) {
            SetTexList(body->texList);
            DrawPosed(w, GetNyru2Art()->ball, 0.0f, ratio * kBall, ratio, body->colour);
        }
        return;
    }
    body->displayFlags = uint16_t((body->displayFlags & ~Nyru2DisplayPuddle) | Nyru2DisplayBall);
}

// Serves two modes with the same steps. Into the ball the ratio climbs from 0 to 1; on the way
// back it falls from 1 to 0, and the body, glow and drips hidden by the first are shown again at
// the end.
void Nyru2BallMorphState(TaskWork* w, NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    const bool into = w->mode == kNyru2ModeIntoBall;
    OBJECT* morph = GetNyru2Art()->morph;
    switch (w->subMode) {
    case kNyru2MorphStart:
        body->motion.requested = 0;
        w->subMode = kNyru2MorphBlend;
        [[fallthrough]];
    case kNyru2MorphBlend:
        // Leaves subMode unchanged, so the test repeats on each call until motion 0 is the current
        // one. Only then does the morph model take over.
        if (body->motion.current != 0) break;
        if (into) {
            b.ballRatio = 0.0f;
            b.ballStep = kMorphStep;
            body->displayFlags = uint16_t((body->displayFlags & ~Nyru2DisplayBody) | Nyru2DisplayBall);
            NyruGlowVisible = 0;
            GemsOut();
            body->bodyFlags |= NyruBodyHideDrips;
        } else {
            b.ballRatio = 1.0f;
            b.ballStep = -kMorphStep;
        }
        b.holdTimer = kMorphFrames;
        // State 0 has to be set before the call below: it makes Nyru2MorphToSphere work out its
        // targets and move on to state 1, without which the later calls would change nothing.
        b.morphState = 0;
        Nyru2MorphToSphere(morph, b.ballRatio, 1.0f);
        Nyru2SetCollisionSet(w, Nyru2SetBall);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, kMorphShape, kBall);
        NyruSound(kMorphSound, w);
        NyruSetScale(body, b.ballRatio, b.ballRatio, b.ballRatio);
        w->subMode = kNyru2MorphHold;
        break;
    case kNyru2MorphHold:
        b.ballRatio += b.ballStep;
        Nyru2MorphToSphere(morph, b.ballRatio, 1.0f);
        NyruSetScale(body, b.ballRatio, b.ballRatio, b.ballRatio);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, body->scale[0] * kBall, -1.0f);
        // Tested before it is lowered, so a timer of 90 ends on the 90th call, when the ratio has
        // made its 90 steps. That call no longer draws the model, because subMode is already kEnd.
        if (b.holdTimer-- == 1) w->subMode = kEnd;
        break;
    default:
        break;
    }
    if (w->subMode == kNyru2MorphHold && !DrawsSkipped()) {
        const float height = BossState.form->bodyHeight;
        float colour[4] = {body->colour[0], body->colour[1], body->colour[2], body->colour[3]};
        // Past 0.7 the first component is replaced by a value from 0 down to -1, for example -0.5
        // at a ratio of 0.85. This works on a copy, so body->colour is untouched.
        if (b.ballRatio > kFadeFrom) colour[0] = (b.ballRatio - kFadeFrom) * -kFadeRate;
        SetTexList(body->texList);
        SetTexture(kBodyTexture);
        DrawPosed(w, morph, b.ballRatio * kMorphShift, (kBall - height) * b.ballRatio + height, 1.0f, colour);
    }
    if (w->subMode != kEnd) return;
    if (!into) {
        body->displayFlags = uint16_t((body->displayFlags | Nyru2DisplayBody) & ~Nyru2DisplayBall);
        NyruGlowVisible = 1;
        NyruReleaseOrbs();
        body->bodyFlags = uint16_t(body->bodyFlags & ~NyruBodyHideDrips);
    }
    // With a state other than 0 or 1 Nyru2MorphToSphere returns early; the records are kept for
    // the next morph.
    b.morphState = 2;
    Nyru2Request(w, into ? BossState.followUpMode : uint8_t(kNyru2ModeWalk));
}

// Blends from the saved starting points, not from the points now in the model, so rounding does
// not build up and the ratio may move either way.
void Nyru2MorphToSphere(OBJECT* morph, float ratio, float weight) {
    Nyru2Block& b = Nyru2BattleBlock;
    if (morph == nullptr || morph->model == nullptr || morph->model->points == nullptr) return;
    MODEL* m = morph->model;
    const uint32_t n = m->pointCount;
    if (b.morphState == 0) {
        if (b.morphStart == nullptr) b.morphStart = static_cast<VECTOR*>(GameCalloc(n, sizeof(VECTOR)));
        if (b.morphTarget == nullptr) b.morphTarget = static_cast<VECTOR*>(GameCalloc(n, sizeof(VECTOR)));
        if (b.morphStart == nullptr || b.morphTarget == nullptr) return; // the ball simply does not morph
        // Captured only once, because the blend below overwrites m->points. A second capture could
        // take a half-round shape as the starting one.
        if (b.morphCaptured == 0) {
            std::memcpy(b.morphStart, m->points, sizeof(VECTOR) * n);
            b.morphCaptured = 1;
        }
        for (uint32_t i = 0; i < n; ++i) {
            const VECTOR& v = b.morphStart[i];
            const float l2 = v.x * v.x + v.y * v.y + v.z * v.z;
            const float l = std::sqrt(l2);
            // The target radius grows with the squared distance and is capped at kSphere once that
            // reaches 50. A point 5 from the centre goes to 0.02 * 25 * 17.59, about 8.8; one 10
            // away goes to 17.59.
            const float r = std::min(kSphereGrow * l2 * kSphere, kSphere);
            // A point at the centre has no direction, and dividing by its length of 0 would give
            // NaN.
            b.morphTarget[i] = l > 0.0f ? VECTOR{v.x / l * r, v.y / l * r, v.z / l * r} : VECTOR{0, 0, 0};
        }
        b.morphState = 1;
    }
    if (b.morphState != 1 || b.morphStart == nullptr || b.morphTarget == nullptr) return;
    const float t = std::clamp(ratio * weight, 0.0f, 1.0f);
    for (uint32_t i = 0; i < n; ++i) {
        const VECTOR& s = b.morphStart[i];
        const VECTOR& e = b.morphTarget[i];
        m->points[i] =
            VECTOR{t * e.x + (1.0f - t) * s.x, t * e.y + (1.0f - t) * s.y, t * e.z + (1.0f - t) * s.z};
    }
}

// The restore has to come before the frees, since it reads morphStart. With the pointers and the
// flag cleared, a second call frees nothing and a later morph allocates and captures afresh.
void Nyru2ReleaseMorph() {
    Nyru2Block& b = Nyru2BattleBlock;
    OBJECT* morph = GetNyru2Art()->morph;
    if (b.morphStart != nullptr && b.morphCaptured != 0 && morph->model != nullptr)
        std::memcpy(morph->model->points, b.morphStart, sizeof(VECTOR) * morph->model->pointCount);
    if (b.morphStart != nullptr) GameFree(b.morphStart);
    if (b.morphTarget != nullptr) GameFree(b.morphTarget);
    b.morphStart = b.morphTarget = nullptr;
    b.morphCaptured = 0;
    b.morphState = 2;
}

// Aim sets a speed, flight applies it, and a landing leads to another hop or to the final drop.
// holdTimer counts up through the whole attack: the first landing at 600 or more ends the hopping,
// as does reaching the edge radius.
void Nyru2BounceState(Task* task, TaskWork* w, NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    Nyru2Body* r = Nyru2Record();
    MotionWork* m = task->motionWork;
    if (r == nullptr || m == nullptr) return;
    const float floor = r->ballFloor;
    VECTOR& v = m->speed;
    switch (w->subMode) {
    case kNyru2BounceStart:
        body->displayFlags |= Nyru2DisplayBall;
        b.holdTimer = 0;
        Nyru2SetCollisionSet(w, Nyru2SetBall);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, kBall, kBall);
        Nyru2SetShapeDefence(w, Nyru2ShapeBall, false);
        body->bodyFlags |= NyruBodyHideDrips;
        w->subMode = kNyru2BounceAim;
        [[fallthrough]];
    case kNyru2BounceAim: {
        const float vy = std::sqrt(kJumpSpeedSquared);
        const float k = vy * kFlightFrames;
        const TaskWork* p = Nyru2Player1();
        const float dx = p != nullptr ? p->position.x - w->position.x : 0.0f;
        const float dz = p != nullptr ? p->position.z - w->position.z : 0.0f;
        const float d = std::sqrt(dx * dx + dz * dz);
        // After a hit the hop has the full length of 50 whatever the distance, and its direction
        // strays from the player by up to 40 degrees; a random value of 0.25 gives 20.
        if ((body->bodyFlags & Nyru2BodyWasHit) != 0) {
            const int32_t a =
                NyruAngleToPlayer(w, 0) + int32_t((1.0f - 2.0f * Nyru2Random()) * float(kHitSpread));
            v = VECTOR{hxCos(a) * kHopLength / k, vy, hxSin(a) * kHopLength / k};
        } else if (d > 0.0f) {
            // Dividing by d leaves a direction, and the cap limits a hop to 50. With k at about
            // 76.7, a player 20 away gives a speed of 0.26 per frame and one 100 away gives 0.65.
            const float f = std::min(d, kHopLength) / (k * d);
            v = VECTOR{dx * f, vy, dz * f};
        } else {
            v = VECTOR{0.0f, vy, 0.0f}; // straight up over a player right underneath
        }
        NyruFollowSound(kBounceSound, w);
        RestartSquash();
        w->subMode = kNyru2BounceFlight;
        break;
    }
    case kNyru2BounceFlight:
        v.y -= kNyru2Gravity;
        w->position.x += v.x, w->position.y += v.y, w->position.z += v.z;
        // Only a falling ball can land, so one that starts at or below the floor height is free to
        // rise first.
        if (v.y < 0.0f && w->position.y <= floor) {
            w->position.y = floor;
            w->subMode = kNyru2BounceLanded;
            NyruSpawnSplash(w, 48, 1.0f, 0.0f);
            RestartSquash();
            Landing(task, w);
            StartVibration(0, 0);
        }
        if ((w->flags & CollisionWorkDamaged) != 0) {
            w->flags = uint16_t(w->flags & ~CollisionWorkDamaged);
            // Half a turn added to the bearing throws the ball away from the player. The timer is
            // then set to its limit, so the next landing leads to the final drop instead of
            // another aim.
            const int32_t t = NyruAngleToPlayer(w, 0) + 0x8000;
            v = VECTOR{hxCos(t) * kStruckSpeed, kStruckRise, hxSin(t) * kStruckSpeed};
            Nyru2SetShapeDefence(w, Nyru2ShapeBall, true);
            RestartSquash();
            b.holdTimer = kHopFrames;
            NyruSound(kBounceSound, w);
            StartVibration(0, 2);
        }
        // Comes last so that it overrides a landing or a hit from the same call. The limit is a
        // radius of about 80.4 around the origin; horizontal speed is dropped there, so the ball
        // falls straight down.
        if (w->position.x * w->position.x + w->position.z * w->position.z >= kEdgeSquared) {
            v = VECTOR{0.0f, kDropStart, 0.0f};
            w->subMode = kNyru2BounceDrop;
            NyruSound(kBounceSound, w);
        }
        break;
    case kNyru2BounceDrop:
        v.y -= kNyru2Gravity;
        w->position.y += v.y;
        if (v.y < 0.0f && w->position.y <= floor) {
            NyruSound(kBounceSound, w);
            w->position.y = floor;
            Nyru2SpawnRisingDrops(task, 10, 0.2f);
            NyruCreateTaskAt(2, Nyru2LandingRingExec, task);
            v.y *= kRebound;
            // After the flip v.y is the rebound speed. A landing at -2 gives 1.2 and bounces
            // again; one at -1.5 gives 0.9 and ends the state.
            if (v.y < 1.0f)
                w->subMode = kEnd;
            else
                RestartSquash();
        }
        break;
    case kNyru2BounceLanded:
        Nyru2SetShapeDefence(w, Nyru2ShapeBall, false);
        w->subMode = b.holdTimer >= kHopFrames ? kNyru2BounceDrop : kNyru2BounceAim;
        break;
    default:
        break;
    }
    if (w->subMode != kEnd) {
        ++b.holdTimer;
        b.squashAmplitude *= kSquashDecay;
        b.squashPhase += kSquashStep;
        const float s = hxSin(b.squashPhase) * b.squashAmplitude;
        // x and z move against y, so the ball widens as it flattens. Nine updates after a restart,
        // a quarter cycle, the offset is about 0.2 and the scales are 1.2, 0.8, 1.2.
        NyruSetScale(body, 1.0f + s, 1.0f - s, 1.0f + s);
        Nyru2SpawnRisingDrops(task, 2, 0.08f);
        return;
    }
    FreeChildTasks(task);
    w->position.y = 0.0f;
    w->angle.y = NyruAngleToPlayer(w, 0);
    Nyru2RequestWithFollowUp(w, kNyru2ModeOutOfBall, kNyru2ModeWalk);
    // Cleared only at the end, because the aim step reads the flag for each hop of the attack.
    body->bodyFlags = uint16_t(body->bodyFlags & ~Nyru2BodyWasHit);
}

// Melts the body, spreads and draws back the flood once or twice, then rises. floodRamp drives the
// melt and the rise, floodRatio the waves, and the code after the switch turns the active one into
// scales and shape sizes.
void Nyru2FloodState(Task* task, TaskWork* w, NyruBody* body) {
    Nyru2Block& b = Nyru2BattleBlock;
    switch (w->subMode) {
    case kNyru2FloodStart:
        body->bodyFlags |= NyruBodyBusy | NyruBodyHideDrips;
        b.floodRamp = 0.0f;
        body->displayFlags |= Nyru2DisplayPuddle | Nyru2DisplayMelt;
        body->motion.requested = 0;
        BossState.repeatCounter = Nyru2Random() <= 0.3f ? 2 : 1;
        Nyru2SetCollisionSet(w, Nyru2SetPuddleAndBall);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, kShapeBase, kShapeBase);
        GemsOut();
        NyruSound(kHitSecond, w);
        Nyru2StartMelt();
        NyruGlowVisible = 0;
        w->subMode = kNyru2FloodMelt;
        [[fallthrough]];
    case kNyru2FloodMelt:
        // Steps of 166 pass 10000 on the 61st call. That call already leaves the melt, so the last
        // ramp turned into a scale is 9960, a ratio of about 0.998.
        b.floodRamp += kFloodMelt;
        if (b.floodRamp >= kMeltEnd) {
            body->displayFlags = uint16_t(body->displayFlags & ~Nyru2DisplayBody);
            w->subMode = kNyru2FloodWave;
        }
        break;
    case kNyru2FloodWave:
        b.floodRatio = 0.0f;
        b.floodFlashes = 0;
        NyruSound(kFloodSound, w);
        w->subMode = kNyru2FloodSpread;
        [[fallthrough]];
    case kNyru2FloodSpread:
        b.floodRatio += kFloodStep;
        if (b.floodRatio >= 1.0f) {
            b.floodRatio = 1.0f;
            b.holdTimer = kFloodHold;
            w->subMode = kNyru2FloodHold;
        }
        break;
    case kNyru2FloodHold:
        if (--b.holdTimer <= 0) {
            w->subMode = kNyru2FloodRecede;
            CreateTask(kTaskFlagTaskWork, 2, Nyru2FloodRingExec);
            NyruSound(kFloodSound, w);
        }
        break;
    case kNyru2FloodRecede:
        b.floodRatio -= kFloodStep;
        if (b.floodRatio <= 0.0f) {
            b.floodRatio = 0.0f;
            w->subMode = kNyru2FloodRepeat;
        }
        break;
    case kNyru2FloodRepeat:
        // Lowered before the test, so a counter of 1 goes on to the rise and a counter of 2 gives
        // one more wave.
        if (--BossState.repeatCounter > 0) {
            w->subMode = kNyru2FloodWave;
        } else {
            body->displayFlags |= Nyru2DisplayBody;
            b.floodRamp = kMeltEnd;
            NyruSound(kSinkSound, w);
            w->subMode = kNyru2FloodRise;
        }
        break;
    case kNyru2FloodRise:
        NyruBossTurnToPlayer(w, body);
        b.floodRamp -= kFloodMelt;
        if (b.floodRamp < 0.0f) {
            b.floodRamp = 0.0f;
            Nyru2Request(w, BossState.followUpMode);
            w->subMode = kEnd;
        }
        break;
    default:
        break;
    }
    const float full = FullSize();
    if (w->subMode == kNyru2FloodMelt || w->subMode == kNyru2FloodRise) {
        // The square root makes the change quick at first: a ramp of 2490, reached after 15 calls,
        // already gives about 0.5.
        const float a = std::sqrt(std::max(b.floodRamp, 0.0f)) * 0.01f;
        body->motion.manual = a;
        Nyru2SetMelt(a);
        const float s = (0.5f * a + 0.5f) * full;
        NyruSetScale(body, s, s, s);
        Nyru2SetShapeSize(w, Nyru2ShapeBall, -1.0f, (1.0f - 2.0f * a) * kShapeBase);
        Nyru2SetShapeSize(w, Nyru2ShapePuddle, full * a * 5.0f, -1.0f);
    } else if (w->subMode == kNyru2FloodSpread || w->subMode == kNyru2FloodRecede) {
        const float g = b.floodRatio;
        const float wide = (1.0f - g) * full + g * kFloodWide;
        // At full spread the width is 20 whatever the form's size, and the height is half the full
        // size. Halfway, a full size of 4 would give a width of 12 and a height of 3.
        NyruSetScale(body, wide, (1.0f - 0.5f * g) * full, wide);
        Nyru2SetShapeSize(w, Nyru2ShapePuddle, g * kFloodReach, -1.0f);
    }
    // Keeps the shared body model's radius in step with the width; a scale of 20 gives 100, the
    // same as kFloodReach.
    if (MODEL* shared = GetNyruArt()->body->model) shared->radius = body->scale[0] * 5.0f;
    if (w->subMode == kNyru2FloodSpread || w->subMode == kNyru2FloodHold) {
        // A flash starts at once with a wave and then after every 30 calls of spreading and
        // standing. It lives for about 45, so flashes overlap.
        if (b.floodFlashes <= 0) {
            Nyru2StartFlash(task, kFloodFlashScale, kFloodFlashBias);
            b.floodFlashes = kFlashEvery;
        }
        --b.floodFlashes;
    }
    if (w->subMode != kEnd) return;
    NyruGlowVisible = 1;
    NyruReleaseOrbs();
    body->colour[0] = 0.0f;
    body->displayFlags = uint16_t(body->displayFlags & ~(Nyru2DisplayPuddle | Nyru2DisplayMelt));
    Nyru2RestoreMelt();
}

// Effects ------------------------------------------------------------------------------------------------

void Nyru2SpawnRisingDrops(Task* parent, int32_t n, float size) {
    // The added 0.1 keeps a product just under a whole number from being cut down by the cast. For
    // n = 10 the count runs from 5 to 10.
    const int32_t count = int32_t((Nyru2Random() * 0.5f + 0.5f) * float(n) + 0.1f);
    for (int32_t i = 0; i < count; ++i) {
        Task* t = CreateChildTask(kTaskFlagTaskWork | kTaskFlagMotionWork, Nyru2RisingDropExec, parent);
        if (t == nullptr) return;
        TaskWord* d = t->motionWork->words;
        d[kDropSize].f = (Nyru2Random() * 0.5f + 1.0f) * size;
    }
}

void Nyru2RisingDropExec(Task* task) {
    TaskWork* w = task->work;
    TaskWord* d = task->motionWork->words;
    const TaskWork* boss = task->parent != nullptr ? task->parent->work : nullptr;
    if (boss == nullptr) {
        FreeTask(task);
        return;
    }
    if (w->mode == kNyru2DropSetUp) {
        const float x = (Nyru2Random() * 2.0f - 1.0f) * kDropReach,
                    z = (Nyru2Random() * 2.0f - 1.0f) * kDropReach;
        // Depth of the ball's surface under the chosen x and z, so the drop starts on the
        // underside. At a corner of the square, 383.8 - 376.1 still leaves a depth of about 2.8.
        const float below = std::sqrt(std::max(kBallSquared - x * x - z * z, 0.0f));
        w->position = VECTOR{boss->position.x + x, boss->position.y + kBall - below, boss->position.z + z};
        d[kDropRise].f = Nyru2Random() * 0.5f + 0.3f;
        d[kDropAngle].i = int32_t(Nyru2Random() * 65536.0f);
        d[kDropTurn].i = int32_t((Nyru2Random() * 8.0f + 2.0f) * float(kDegree));
        d[kDropRadius].f = Nyru2Random() + 1.0f;
        // The fade takes 20 calls, so it begins 20 steps early and the drop vanishes near 1.4
        // times below over the ball's centre. A rise of 0.5 starts it 10 units lower.
        d[kDropEnd].f = boss->position.y + kBall + 1.4f * below - d[kDropRise].f * 20.0f;
        d[kDropAlpha].f = 0.0f;
        w->mode = kNyru2DropRising;
    }
    w->position.y += d[kDropRise].f;
    d[kDropAngle].i += d[kDropTurn].i;
    w->position.x += hxCos(d[kDropAngle].i) * d[kDropRadius].f * 0.1f;
    w->position.z += hxSin(d[kDropAngle].i) * d[kDropRadius].f * 0.1f;
    float& alpha = d[kDropAlpha].f;
    if (w->mode == kNyru2DropRising) {
        alpha = std::min(alpha + kDropFade, 1.0f);
        if (w->position.y > d[kDropEnd].f) w->mode = kNyru2DropFading;
    } else {
        alpha -= kDropFade;
        if (alpha <= 0.0f) {
            FreeTask(task);
            return;
        }
    }
    if (DrawsSkipped()) return;
    const float size = d[kDropSize].f;
    SetMaterialARGB(0.8f, 1.0f, 1.0f, 1.0f);
    SetTexList(GetNyruArt()->effects);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (const TaskWork* cam = CameraTaskWork; cam != nullptr && cam->angle.y != 0)
        hxRotateY(nullptr, cam->angle.y);
    // alpha scales the size while the material's alpha stays at 0.8, so drops swell in and shrink
    // away. Sine and cosine make width and height wobble by 30 percent out of step.
    hxScale(nullptr, (hxSin(d[kDropAngle].i) * 0.3f + 1.0f) * size * alpha,
            (hxCos(d[kDropAngle].i) * 0.3f + 1.0f) * size * alpha, 1.0f);
    DrawSprite3D(NyruMarkSprite(), 0, 0x20);
    hxPopMatrix1();
    ResetMaterialColor();
}

void Nyru2LandingRingExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru2RingSetUp) {
        w->position.y += kRingRise;
        w->mode = kNyru2RingShown;
    }
    // Steps of 0.1167 up to 7 give a life of about 60 calls, with the fade starting after about
    // 42.
    w->user0.f += kRingLife;
    if (w->user0.f >= kRingEnd) {
        FreeTask(task);
        return;
    }
    if (DrawsSkipped()) return;
    SetTexList(GetNyru2Art()->effectList);
    DrawFlat(w, GetNyru2Art()->ring, VECTOR{1.0f, 1.0f, 1.0f}, LateFade(w->user0.f, kRingEnd), true);
}

void Nyru2FloodRingExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNyru2RingSetUp) {
        // Read once, so the ring stays where the flood was even if the boss moves on. It then
        // takes 30 calls to fade in and 90 to shrink to nothing.
        if (const TaskWork* boss = BossState.trackedBoss)
            w->position = VECTOR{boss->position.x, 2.0f, boss->position.z};
        w->user0.f = 0.0f; // alpha
        w->user1.f = 1.0f; // size
        w->mode = kNyru2RingShown;
    }
    if (w->userWord < kFloodRingIn) {
        ++w->userWord;
        w->user0.f += kFloodRingFade;
    } else {
        w->user1.f -= kFloodRingShrink;
        if (w->user1.f <= 0.0f) {
            FreeTask(task);
            return;
        }
    }
    if (DrawsSkipped()) return;
    const float a = w->user0.f;
    SetMaterialARGB(a, a, a, a);
    SetTexList(GetNyruArt()->effects);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    hxRotateX(nullptr, 0x4000);
    const float s = w->user1.f * kFloodRingSize;
    hxScale(nullptr, s, s, s);
    DrawSprite3D(NyruMarkSprite(), 0, 0x20);
    hxPopMatrix1();
    ResetMaterialColor();
}

Task* Nyru2StartFlash(Task* parent, const VECTOR& scale, float bias) {
    Task* t = NyruCreateChildTaskAt(kTaskFlagTaskWork | kTaskFlagMotionWork, Nyru2FlashExec, parent);
    if (t == nullptr) return nullptr;
    t->work->scale = scale;
    t->work->user1.f = bias;
    t->display = Nyru2FlashDraw;
    return t;
}

void Nyru2FlashExec(Task* task) {
    TaskWork* w = task->work;
    w->user0.f += kFlashLife;
    if (w->user0.f >= kFlashEnd) {
        FreeTask(task);
        return;
    }
    Nyru2FlashDraw(task);
}

// Also set as the task's display function, so it must not age the flash; Nyru2FlashExec does that
// before it calls here.
void Nyru2FlashDraw(Task* task) {
    if (DrawsSkipped()) return;
    const TaskWork* w = task->work;
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(control | kFlashControl);
    SetTexList(GetNyru2Art()->effectList);
    SetSpriteDepthOffset(w->user1.f - kFlashBiasShift);
    DrawFlat(w, GetNyru2Art()->flash, w->scale, LateFade(w->user0.f, kFlashEnd), true);
    SetSpriteDepthOffset(0.0f);
    hxSetControlFlags(control);
}
