/*
 * Runs the boss's eight attacks as step machines: each call reads the work's subMode, does one
 * step and picks the step for the next call. Steps share their state through the boss's work
 * (position, angles, two counters) and its extra record (side, goal, velocity, flags), so a value
 * set in one step is relied on several steps later. The Okkavan block links the attacks to the
 * camera, the discs and the floor. Each attack has to be entered at its start step, which picks a
 * side or clears what the last attack left, and it ends by calling OkkavanNextAttack.
 */
#include "bosses/okkavanattacks.h"

#include "bosses/okkavanarena.h"
#include "bosses/okkavanboss.h"
#include "bosses/okkavancamera.h"
#include "bosses/okkavanmotion.h"
#include "bosses/okkavanparts.h"
#include "bosses/okkavanweapons.h"
#include "collision/collision.h"
#include "content/okkavanart.h"
#include "leveltables.h"
#include "lib3d/trig.h"
#include "player/playertables.h"
#include "soundqueue.h"
#include "task.h"
#include "vibration.h"

#include <cmath>

namespace {

constexpr int32_t kSurfaceSound = 491, kGlowSound = 488, kHatchSound = 493, kBeamSound = 495;
constexpr float kDiveY = -150.0f, kDiveEnd = 550.0f, kDiveSpeed = 16.0f, kDeepY = -550.0f;
// Angles are 16-bit turns: 0x10000 is a full circle, 0x8000 faces the other way along z, and 182
// is about one degree. These are the largest changes per call, so 546 is about 3 degrees and 7281
// about 40.
constexpr int32_t kDiveTurn = 546, kDiveFallTurn = 1092, kDiveRiseTurn = 7281;
constexpr float kLeapReach = 200.0f;
// The leap runs over half a turn, 0x8000. 120 steps of 273 give 32760, just short of it, so the
// leap lasts 121 calls.
constexpr int32_t kLeapStep = 273;
constexpr float kLeapHeight = 240.0f;
constexpr float kDiveLane[2] = {-100.0f, 100.0f};
constexpr float kSideStart[2] = {-50.0f, 50.0f}, kSideRise[2] = {-60.0f, 60.0f};
constexpr float kSideExit[2] = {-500.0f, 500.0f};
// The strafe tables are indexed by side: bit 0 set starts at the +z end, bit 1 set uses the +x
// side. kStrafeEnd has the opposite z sign to the start, since the run crosses the arena. Index 2
// starts at (260, -680) in x and z and runs to z 360.
constexpr VECTOR kStrafeStart[4] = {
    {-260, -300, -680}, {-260, -300, 680}, {260, -300, -680}, {260, -300, 680}};
constexpr VECTOR kStrafeRise[4] = {{-260, 70, -640}, {-260, 70, 640}, {260, 70, -640}, {260, 70, 640}};
constexpr VECTOR kStrafeEnd[4] = {{-260, 70, 360}, {-260, 70, -360}, {260, 70, 360}, {260, 70, -360}};
constexpr VECTOR kStrafeExit[4] = {{-560, 200, 360}, {-560, 200, -360}, {560, 200, 360}, {560, 200, -360}};
constexpr VECTOR kStrafeDive[4] = {
    {-660, -400, 360}, {-660, -400, -360}, {660, -400, 360}, {660, -400, -360}};
// Same index layout as the strafe tables, but OkkavanCornerRise fills bit 0 by the opposite rule,
// so a side value must not be carried over from one attack to the other.
constexpr VECTOR kCornerStart[4] = {
    {-260, -300, -730}, {-260, -300, 730}, {260, -300, -730}, {260, -300, 730}};
constexpr VECTOR kCornerRise[4] = {{-260, 80, -680}, {-260, 80, 680}, {260, 80, -680}, {260, 80, 680}};
constexpr VECTOR kCornerHover[4] = {{-260, 80, -580}, {-260, 80, 580}, {260, 80, -580}, {260, 80, 580}};
constexpr VECTOR kChargeExit[4] = {{-560, 200, 480}, {-560, 200, -480}, {560, 200, 480}, {560, 200, -480}};
constexpr VECTOR kChargeDive[4] = {
    {-560, -400, 480}, {-560, -400, -480}, {560, -400, 480}, {560, -400, -480}};
// The first index is the side. Each row begins at the x where the back beam's rise ends, 100 or
// -100, and crosses to the other side, so the sweep starts without a jump.
constexpr float kBeamX[2][5] = {{-100, -80, 0, 20, 90}, {100, 80, 0, -20, -90}};
constexpr float kBeamY[5] = {40, 40, 50, 60, 90};
// The heights read the same in both directions, so only kSweepZ has to be reversed when the path
// is run from the +z end.
constexpr float kSweepY[6] = {-400, 0, 0, 0, 0, -400};
constexpr float kSweepZ[6] = {-840, -600, -480, 480, 600, 840};
constexpr int32_t kFastTurn = 0x4000, kHoverTurn = 0x888;

// Room for one path only. The back beam's sweep and OkkavanSweepPath both fill it in one step and
// read it on later calls, so the two must not overlap.
OkkavanPathStore g_path = {};

struct Ctx {
    Task* task;
    TaskWork* w;
    OkkavanExtraWork* e;
    VECTOR p;
};

// Takes a snapshot of player 1's position for this call; w and e still point at the live records.
// With no player the position is the origin, which the side tests treat as a normal place. e may
// be null, so every attack checks it before going on.
Ctx Context(Task* boss) {
    const TaskWork* player = PlayerTaskWorks[0];
    return Ctx{boss, boss->work, OkkavanExtra(boss),
               player != nullptr ? player->position : VECTOR{0.0f, 0.0f, 0.0f}};
}

// Drops the motion left by the attack before. OkkavanBackBeam is the one attack that doesn't call
// it, because its start step sets a new motion instead.
void ClearMotion(OkkavanExtraWork* e) {
    e->motion = nullptr;
    e->shapeMotion = nullptr;
}

// Clears only the collision bit in the work. Struck also reads OkkavanDamaged in the extra record,
// which this leaves alone.
void ClearStruck(TaskWork* w) {
    w->flags &= static_cast<uint16_t>(~CollisionWorkDamaged);
}

// Steps that follow one another must therefore have consecutive values. Inserting or reordering a
// step constant changes where each Next leads; jumps out of order assign subMode by name.
void Next(Ctx& c) {
    c.w->subMode = static_cast<uint8_t>(c.w->subMode + 1);
}

// Counts the frame counter up to n; true (and the counter back at 0) once it gets there.
bool Waited(TaskWork* w, int32_t n) {
    // The count goes up before the test, so n = 120 returns true on the 120th call. The counter
    // must be 0 on the first call, which is why the steps ahead of a wait clear user1.
    if (++w->user1.i < n) return false;
    w->user1.i = 0;
    return true;
}

// Works from the distance actually moved, so it must be called after the position has changed,
// with the old position as before. It overwrites all of e->velocity; a caller that steers by that
// velocity has to save it first.
void FollowVelocity(Ctx& c, const VECTOR& before, int32_t step) {
    c.e->velocity =
        VECTOR{c.w->position.x - before.x, c.w->position.y - before.y, c.w->position.z - before.z};
    OkkavanFollowVelocity(c.w, c.e->velocity, step);
}

// Zero counts as positive, so the result is never 0 and a direction multiplied by it can't be
// lost.
float Sign(float v) {
    return v < 0.0f ? -1.0f : 1.0f;
}

bool Struck(const Ctx& c) {
    return (c.w->flags & CollisionWorkDamaged) != 0 || (c.e->flags & OkkavanDamaged) != 0;
}

// Only the lowest bit of d counts, so a rising counter alternates between the two discs: 0, 1, 2,
// 3 gives disc 0, 1, 0, 1. Null when the disc has no extra record.
OkkavanExtraWork* Disc(int32_t d) {
    return OkkavanExtra(Okkavan.discs[d & 1]);
}

void DiscFlags(uint32_t bits) {
    for (int32_t d = 0; d < kOkkavanDiscs; ++d)
        if (OkkavanExtraWork* e = Disc(d)) e->flags |= bits;
}

// A disc without a record counts as clear, so a step that waits on the discs can't hang on a
// missing one.
bool DiscsClear(uint32_t bits) {
    for (int32_t d = 0; d < kOkkavanDiscs; ++d)
        if (const OkkavanExtraWork* e = Disc(d); e != nullptr && (e->flags & bits) != 0) return false;
    return true;
}

// Swaps the boss's collision between its two states. Closed, shape 1 is active and 2 to 4 are
// disabled; open, it is the reverse. Shapes that don't exist are skipped.
void RearShapes(TaskWork* w, bool open) {
    for (int32_t n = 1; n <= 4; ++n)
        if (CollisionShape* s = GetCollisionShape(w, n)) {
            const bool disabled = n == 1 ? open : !open;
            s->flags = disabled ? (s->flags | ShapeDisabled) : (s->flags & ~ShapeDisabled);
        }
}

} // namespace

// Runs below the floor along one lane, leaping past the player when close, then sinks at the far
// end, turns, and does a second pass back. The second sink ends the attack.
void OkkavanDiveAttack(Task* boss) {
    Ctx c = Context(boss);
    if (c.e == nullptr) return;
    TaskWork* w = c.w;
    OkkavanExtraWork* e = c.e;
    // Counts the sinks: 1 after the first pass, 2 after the second.
    int32_t& counter = w->user0.i;
    switch (w->subMode) {
    case kOkkavanDiveStart:
        ClearMotion(e);
        counter = 0;
        Next(c);
        break;
    case kOkkavanDiveAwaitCamera:
        // cameraArrived is a one-shot signal. It is cleared as it is used, so a later wait can't
        // be let through by this arrival.
        if (Okkavan.cameraArrived == 0) break;
        Okkavan.cameraArrived = 0;
        // The lane is on the player's side in x, and the run starts from the end on the player's
        // side in z. A player at x 30, z -200 gives lane 100 and start z -550, so the run goes
        // toward +z.
        e->side = c.p.x >= 0.0f ? 1 : 0;
        e->goal = VECTOR{kDiveLane[e->side], kDiveY, c.p.z > 0.0f ? kDiveEnd : -kDiveEnd};
        Next(c);
        break;
    case kOkkavanDivePlace:
        w->position = e->goal;
        Next(c);
        break;
    case kOkkavanDiveRunStart:
        // The direction comes from the end the boss stands at, not from the old velocity. That
        // makes this step serve the first run and the return run alike.
        e->velocity.z = w->position.z > 0.0f ? -kDiveSpeed : kDiveSpeed;
        Next(c);
        break;
    case kOkkavanDiveRun: {
        const float vz = e->velocity.z;
        w->position.z += vz;
        w->angle.x = OkkavanAdjustAngle(w->angle.x, 0, kDiveTurn);
        w->angle.y = OkkavanAdjustAngle(w->angle.y, OkkavanAngleOf(std::atan2(0.0f, vz)), kDiveTurn);
        const float z = w->position.z, pz = c.p.z;
        // The end of the lane is tested first, so no leap starts there. A leap needs the player
        // ahead and within 200: running from -550 at 16 a call toward a player at z 0, the first
        // match is z -198.
        if ((vz > 0.0f && z >= kDiveEnd) || (vz < 0.0f && z <= -kDiveEnd))
            w->subMode = kOkkavanDiveSinkStart;
        else if ((vz > 0.0f && pz > z && z >= pz - kLeapReach) ||
                 (vz < 0.0f && pz < z && z <= pz + kLeapReach))
            w->subMode = kOkkavanDiveLeapStart;
        break;
    }
    case kOkkavanDiveLeapStart:
        e->phase = 0;
        e->flags |= OkkavanLeaping;
        // 400 units over 120 calls is about 3.33 a call. A leap begun 198 short of the player
        // comes down about 205 beyond, so the boss passes right over.
        e->velocity.z = Sign(e->velocity.z) * kLeapReach * 2.0f / 120.0f;
        PlaySE(kSurfaceSound, nullptr, 0, 0);
        OkkavanPlayVoice(OkkavanVoiceLeap);
        Next(c);
        break;
    case kOkkavanDiveLeap: {
        const VECTOR before = w->position;
        e->phase += kLeapStep;
        // The sine arc lifts the boss from -150 to a peak of 90 a quarter turn in, and back down.
        w->position.y = hxSin(e->phase) * kLeapHeight + kDiveY;
        w->position.z += e->velocity.z;
        const float vz = e->velocity.z;
        FollowVelocity(c, before, kDiveTurn);
        // FollowVelocity replaced the velocity with the measured step, so the forward speed is put
        // back for the next call.
        e->velocity.z = vz;
        if (e->phase >= 0x8000) {
            e->flags &= ~OkkavanLeaping;
            e->velocity.z = Sign(vz) * kDiveSpeed;
            w->subMode = kOkkavanDiveRun;
        }
        break;
    }
    case kOkkavanDiveSinkStart:
        e->velocity.y = -kDiveSpeed;
        // Keeps a trace of z speed with the old sign. The fall is almost vertical, yet atan2 still
        // gets a definite heading of 0 or half a turn, and the turn back has a sign to flip.
        e->velocity.z = Sign(e->velocity.z) * 0.01f;
        ++counter;
        w->subMode = kOkkavanDiveSink;
        break;
    case kOkkavanDiveSink:
    case kOkkavanDiveResurface: {
        const bool falling = w->subMode == kOkkavanDiveSink;
        w->position.y += e->velocity.y;
        w->position.z += e->velocity.z;
        const int32_t turn = falling ? kDiveFallTurn : kDiveRiseTurn;
        w->angle.x =
            OkkavanAdjustAngle(w->angle.x, OkkavanAngleOf(std::atan2(-e->velocity.y, e->velocity.z)), turn);
        w->angle.y = OkkavanAdjustAngle(w->angle.y, OkkavanAngleOf(std::atan2(0.0f, e->velocity.z)), turn);
        // From -150 at 16 a call, 25 calls reach -550 exactly, which isn't yet below it; the 26th
        // ends the sink. Only the first sink goes on to the turn.
        if (falling && w->position.y < kDeepY) {
            if (counter < 2)
                w->subMode = kOkkavanDiveTurnBack;
            else
                OkkavanNextAttack(boss);
        } else if (!falling && w->position.y >= kDiveY) {
            w->subMode = kOkkavanDiveRunStart;
        }
        break;
    }
    case kOkkavanDiveTurnBack:
        e->velocity.y = -e->velocity.y;
        e->velocity.z = -e->velocity.z;
        w->subMode = kOkkavanDiveResurface;
        break;
    default:
        break;
    }
}

// Comes up beside the player's strip, aims pitch and then heading, glows, fires one laser, and
// leaves sideways and down.
void OkkavanSideShot(Task* boss) {
    Ctx c = Context(boss);
    if (c.e == nullptr) return;
    TaskWork* w = c.w;
    OkkavanExtraWork* e = c.e;
    int32_t& counter = w->user0.i;
    // Read before the switch, so in the start step it still holds the last attack's side, which
    // can be as high as 3. The two-entry tables are indexed only from later calls on, when side is
    // 0 or 1.
    const int32_t s = e->side;
    switch (w->subMode) {
    case kOkkavanSideShotStart:
        ClearMotion(e);
        e->side = c.p.x >= 0.0f ? 1 : 0;
        w->user1.i = 0;
        Next(c);
        break;
    case kOkkavanSideShotWait:
        if (Waited(w, 120)) w->subMode = kOkkavanSideShotPlace;
        break;
    case kOkkavanSideShotPlace:
        w->position = VECTOR{kSideStart[s], kDeepY, c.p.z};
        e->goal = VECTOR{kSideRise[s], 80.0f, c.p.z};
        Okkavan.cameraAdvance = 1;
        Next(c);
        break;
    case kOkkavanSideShotRise: {
        w->angle.x = 0xC000;
        w->angle.y = s != 0 ? 0x4000 : 0xC000;
        const float before = w->position.y;
        w->position.y += 10.0f;
        w->position.x += s != 0 ? 0.1f : -0.1f;
        // Tests the crossing of -100 rather than the height itself, so the sound plays once.
        // Rising 10 a call from -550, that is the 45th call; the rise ends on the 63rd at 80.
        if (before < -100.0f && w->position.y >= -100.0f) PlaySE(kSurfaceSound, nullptr, 0, 0);
        if (w->position.y >= 80.0f) Next(c);
        break;
    }
    case kOkkavanSideShotAimStart:
        e->targetAngle =
            OkkavanAngleOf(std::atan2(-(c.p.y - w->position.y), std::fabs(c.p.x - w->position.x))) & 0xFFFF;
        Next(c);
        break;
    case kOkkavanSideShotAim:
        w->angle.x = OkkavanAdjustAngle(w->angle.x, e->targetAngle, kDiveFallTurn);
        if (w->angle.x == e->targetAngle) Next(c);
        break;
    case kOkkavanSideShotTrackStart:
        counter = 90;
        Next(c);
        break;
    case kOkkavanSideShotTrack:
        w->angle.y = OkkavanAdjustAngle(
            w->angle.y, OkkavanAngleOf(std::atan2(c.p.x - w->position.x, c.p.z - w->position.z)), 728);
        if (--counter <= 0) Next(c);
        break;
    case kOkkavanSideShotGlow: {
        VECTOR front{};
        OkkavanFrontPoint(&front, w);
        OkkavanCreateMuzzleGlow(&front, &w->angle);
        PlaySE(kGlowSound, nullptr, 0, 0);
        w->user1.i = 0;
        Next(c);
        break;
    }
    case kOkkavanSideShotGlowWait:
        if (Waited(w, 30)) Next(c);
        break;
    case kOkkavanSideShotFire: {
        VECTOR front{};
        OkkavanFrontPoint(&front, w);
        OkkavanCreateLaserShot(&front, OkkavanLaserSide);
        Next(c);
        break;
    }
    case kOkkavanSideShotFireWait:
        if (Waited(w, 120)) Next(c);
        break;
    case kOkkavanSideShotExitStart:
        // Takes the player's z as it is now, and the dive start takes it again, so the way out can
        // slant toward a player who has moved.
        e->goal = VECTOR{kSideExit[s], 80.0f, c.p.z};
        Okkavan.cameraAdvance = 1;
        OkkavanPlayVoice(OkkavanVoiceSideShot);
        Next(c);
        break;
    case kOkkavanSideShotExit:
    case kOkkavanSideShotDive:
        if (OkkavanFlyToward(e, w, &e->goal, kFastTurn, 16.0f) != 0) {
            if (w->subMode == kOkkavanSideShotDive)
                OkkavanNextAttack(boss);
            else
                Next(c);
        }
        break;
    case kOkkavanSideShotDiveStart:
        e->goal = VECTOR{kSideExit[s], kDeepY, c.p.z};
        Next(c);
        break;
    default:
        break;
    }
}

// Enters at a corner on the player's own side, flies along the arena firing at a player ahead, and
// leaves once it has passed the player or reached the end of its run.
void OkkavanStrafeRun(Task* boss) {
    Ctx c = Context(boss);
    if (c.e == nullptr) return;
    TaskWork* w = c.w;
    OkkavanExtraWork* e = c.e;
    const int32_t k = e->side & 3;
    switch (w->subMode) {
    case kOkkavanStrafeStart:
        ClearMotion(e);
        w->user1.i = 0;
        Next(c);
        break;
    case kOkkavanStrafeWait:
        if (Waited(w, 120)) w->subMode = kOkkavanStrafeCorner;
        break;
    case kOkkavanStrafeCorner:
        // A player at x 50, z -100 gives 2: the +x side, starting at the -z end. The next calls
        // read this as k, which is taken before the switch.
        e->side = (c.p.z >= 0.0f ? 1 : 0) | (c.p.x >= 0.0f ? 2 : 0);
        e->goal = kStrafeStart[e->side];
        Next(c);
        break;
    case kOkkavanStrafePlace:
        w->position = e->goal;
        Okkavan.cameraAdvance = 1;
        Next(c);
        break;
    case kOkkavanStrafeRiseStart:
        e->goal = kStrafeRise[k];
        PlaySE(kSurfaceSound, nullptr, 0, 0);
        Next(c);
        break;
    case kOkkavanStrafeRise:
        if (OkkavanFlyToward(e, w, &e->goal, kFastTurn, 4.0f) != 0) Next(c);
        break;
    case kOkkavanStrafeLevelStart:
        e->targetAngle = 0;
        // The heading is set at once, toward the far end, while the pitch is eased to 0 in the
        // next step.
        w->angle.y = (k & 1) != 0 ? 0x8000 : 0;
        Next(c);
        break;
    case kOkkavanStrafeLevel:
        w->angle.x = OkkavanAdjustAngle(w->angle.x, 0, 182);
        if (w->angle.x == 0) Next(c);
        break;
    case kOkkavanStrafeRunStart:
        e->goal = kStrafeEnd[k];
        w->user0.i = 0;
        Next(c);
        break;
    case kOkkavanStrafeRun: {
        const bool arrived = OkkavanFlyToward(e, w, &e->goal, 1456, 4.0f) != 0;
        const bool toPlus = (k & 1) == 0;
        const float z = w->position.z, pz = c.p.z;
        // Shots need the player more than 60 ahead, and user0 counts only the calls where that
        // holds. A laser goes out at counts 0, 20, 40 and so on, with the voice on the first
        // alone.
        if ((toPlus && z + 60.0f < pz) || (!toPlus && pz < z - 60.0f)) {
            if (w->user0.i % 20 == 0) {
                VECTOR front{};
                OkkavanFrontPoint(&front, w);
                OkkavanCreateLaserShot(&front, OkkavanLaserStrafe);
                if (w->user0.i == 0) OkkavanPlayVoice(OkkavanVoiceCharge);
            }
            ++w->user0.i;
        }
        if (arrived || (toPlus && z > pz) || (!toPlus && z < pz)) w->subMode = kOkkavanStrafeExitStart;
        break;
    }
    case kOkkavanStrafeExitStart:
        e->goal = kStrafeExit[k];
        Next(c);
        break;
    case kOkkavanStrafeExit:
        if (OkkavanFlyToward(e, w, &e->goal, kFastTurn, 8.0f) != 0) Next(c);
        break;
    case kOkkavanStrafeDiveStart:
        e->goal = kStrafeDive[k];
        Next(c);
        break;
    case kOkkavanStrafeDive:
        if (OkkavanFlyToward(e, w, &e->goal, kFastTurn, 8.0f) != 0) OkkavanNextAttack(boss);
        break;
    default:
        break;
    }
}

namespace {

// Ends the beam and asks for the next camera step. The back beam uses it for hits from the sweep
// onward; a hit while it waits exposed skips it.
void HitEnding() {
    Okkavan.beamActive = 0;
    Okkavan.cameraAdvance = 1;
}

} // namespace

// Rises beside the player, opens its back and waits as a target, then sweeps across and holds a
// wave beam, ending with a wave ball. A hit in any of these stages jumps to the retreat, which
// every route passes through.
void OkkavanBackBeam(Task* boss) {
    Ctx c = Context(boss);
    if (c.e == nullptr) return;
    TaskWork* w = c.w;
    OkkavanExtraWork* e = c.e;
    int32_t& counter = w->user0.i;
    const int32_t s = e->side;
    const bool hit = Struck(c);
    switch (w->subMode) {
    case kOkkavanBackBeamStart:
        OkkavanSetMotion(e, OkkavanMotionBackOpen, 1.0f);
        e->side = c.p.x >= 0.0f ? 1 : 0;
        // Goes up on every run and back to 0 on a hit, so it counts the runs in a row in which the
        // player failed to land one.
        ++Okkavan.rearBeamCount;
        Next(c);
        break;
    case kOkkavanBackBeamGoal:
        e->goal = VECTOR{s != 0 ? 110.0f : -110.0f, -200.0f, c.p.z};
        Next(c);
        break;
    case kOkkavanBackBeamPlace:
        w->position = e->goal;
        Next(c);
        break;
    case kOkkavanBackBeamRiseStart:
        e->goal.x = s != 0 ? 100.0f : -100.0f;
        e->goal.y = 40.0f;
        w->angle.y = s != 0 ? 0xC000 : 0x4000;
        // The roll step adds 1024 a call and waits for exactly 0. From 0xC000 that takes 16 calls;
        // a start that isn't a multiple of 1024 would never match.
        w->angle.x = 0xC000;
        PlaySE(kSurfaceSound, nullptr, 0, 0);
        Next(c);
        break;
    case kOkkavanBackBeamRise:
        if (OkkavanMoveToward(&e->goal, &w->position, 4.0f) != 0) Next(c);
        break;
    case kOkkavanBackBeamRoll:
        w->angle.x = (w->angle.x + 1024) & 0xFFFF;
        if (w->angle.x == 0) w->subMode = kOkkavanBackBeamHatch;
        break;
    case kOkkavanBackBeamHatch:
        PlaySE(kHatchSound, nullptr, 0, 0);
        Next(c);
        break;
    case kOkkavanBackBeamOpen:
        if (OkkavanMotionStep(e) != 0) Next(c);
        break;
    case kOkkavanBackBeamCockpitOut:
        OkkavanCreateCockpitBack();
        e->flags |= OkkavanRearOut | OkkavanRearExposed;
        RearShapes(w, true);
        counter = 0;
        OkkavanPlayVoice(OkkavanVoiceRearOut);
        Next(c);
        break;
    case kOkkavanBackBeamExposed:
        if (hit) {
            OkkavanControlLock(60);
            Okkavan.rearBeamCount = 0;
            w->subMode = kOkkavanBackBeamRetreat;
        } else if (++counter >= Okkavan.backExposure) {
            Next(c);
        }
        break;
    case kOkkavanBackBeamSweepStart: {
        const float z = w->position.z;
        VECTOR points[5];
        for (int32_t i = 0; i < 5; ++i)
            points[i] = VECTOR{kBeamX[s][i], kBeamY[i], z};
        OkkavanPathSet(&g_path, points, 5);
        e->t = 0.0f;
        PlaySE(kSurfaceSound, nullptr, 0, 0);
        Next(c);
        break;
    }
    case kOkkavanBackBeamSweep: {
        if (hit) {
            Okkavan.rearBeamCount = 0;
            w->subMode = kOkkavanBackBeamRetreat;
            HitEnding();
            break;
        }
        // One ninetieth a call, so the sweep lasts about 90 calls. OkkavanRearExposed is dropped
        // from 0.7 on, around call 63.
        e->t += 0.011111111f;
        const VECTOR before = w->position;
        OkkavanPathEval(&g_path.path, e->t, &w->position);
        FollowVelocity(c, before, 910);
        if (e->t >= 1.0f)
            Next(c);
        else if (e->t >= 0.7f)
            e->flags &= ~OkkavanRearExposed;
        break;
    }
    case kOkkavanBackBeamWaveStart:
        OkkavanCreateWaveBeam(&w->position, &w->angle);
        e->flags |= OkkavanTailCurled | OkkavanBeamHeld;
        counter = 0;
        // The sound is started with the boss as its owner, and the retreat stops it through
        // StopOwnerSE.
        PlaySEHeld(kBeamSound, boss, 3, 0);
        Next(c);
        break;
    case kOkkavanBackBeamWave:
    case kOkkavanBackBeamBall:
        if (hit) {
            Okkavan.rearBeamCount = 0;
            OkkavanControlLock(150);
            w->subMode = kOkkavanBackBeamRetreat;
            HitEnding();
            break;
        }
        if (w->subMode == kOkkavanBackBeamWave) {
            ++counter;
            // After a retry, and from the third run in a row without a hit, the hint at count 10
            // takes the place of the voice at 210. The beam itself lasts 420 calls either way.
            if (GetRetryCount() > 0 && Okkavan.rearBeamCount >= 3) {
                if (counter == 10) OkkavanShowHint(1);
            } else if (counter == 210) {
                OkkavanPlayVoice(OkkavanVoiceBeam);
            }
            if (counter >= 420) Next(c);
        } else if (OkkavanMotionStep(e) != 0) {
            VECTOR rear{};
            OkkavanRearPoint(&rear, w);
            OkkavanCreateWaveBall(&rear);
            w->subMode = kOkkavanBackBeamRetreat;
        }
        break;
    case kOkkavanBackBeamBallStart:
        OkkavanSetMotion(e, OkkavanMotionHadou, 1.0f);
        counter = 0;
        e->flags &= ~OkkavanBeamHeld;
        Next(c);
        break;
    case kOkkavanBackBeamRetreat:
        // Undoes whatever stage the attack had reached, so it has to clear all four flags even if
        // some were never set. OkkavanIntangible goes on here and comes off only when the sink is
        // done.
        e->flags = (e->flags & ~(OkkavanRearOut | OkkavanBeamHeld | OkkavanRearExposed | OkkavanTailCurled)) |
                   OkkavanIntangible;
        RearShapes(w, false);
        e->targetAngle = 0xC000;
        StopOwnerSE(boss);
        Next(c);
        break;
    case kOkkavanBackBeamClose:
    case kOkkavanBackBeamSink:
        if (hit) {
            OkkavanControlLock(150);
            Okkavan.rearBeamCount = 0;
            HitEnding();
        }
        if (w->subMode == kOkkavanBackBeamClose) {
            OkkavanMotionStepBack(e);
            w->angle.x = OkkavanAdjustAngle(w->angle.x, e->targetAngle, 728);
            w->position.y += 4.0f;
            if (w->angle.x == e->targetAngle) Next(c);
        } else if (OkkavanFlyToward(e, w, &e->goal, 546, 4.0f) != 0) {
            e->flags &= ~OkkavanIntangible;
            OkkavanNextAttack(boss);
        }
        break;
    case kOkkavanBackBeamSinkStart:
        e->goal = VECTOR{0.0f, -400.0f, w->position.z};
        Next(c);
        break;
    default:
        break;
    }
}

// Rises at the corner on the player's side in x but at the opposite end in z, then moves in and
// hovers there.
void OkkavanCornerRise(Task* boss) {
    Ctx c = Context(boss);
    if (c.e == nullptr) return;
    TaskWork* w = c.w;
    OkkavanExtraWork* e = c.e;
    switch (w->subMode) {
    case kOkkavanCornerStart:
        ClearMotion(e);
        ClearStruck(w);
        w->user1.i = 0;
        Next(c);
        break;
    case kOkkavanCornerWait:
        if (Waited(w, 30)) w->subMode = kOkkavanCornerChoose;
        break;
    case kOkkavanCornerChoose:
        // A player at x 50, z -100 gives 3, the +x corner at the +z end.
        e->side = (c.p.x >= 0.0f ? 2 : 0) | (c.p.z <= 0.0f ? 1 : 0);
        e->goal = kCornerStart[e->side];
        Next(c);
        break;
    case kOkkavanCornerPlace:
        w->position = e->goal;
        Okkavan.cameraAdvance = 1;
        Next(c);
        break;
    case kOkkavanCornerRiseStart:
        e->goal = kCornerRise[e->side & 3];
        PlaySE(kSurfaceSound, nullptr, 0, 0);
        Next(c);
        break;
    case kOkkavanCornerRise:
        if (OkkavanFlyToward(e, w, &e->goal, kFastTurn, 4.0f) != 0) Next(c);
        break;
    case kOkkavanCornerHoverStart:
        e->goal = kCornerHover[e->side & 3];
        Next(c);
        break;
    case kOkkavanCornerHover:
        if (OkkavanFlyToward(e, w, &e->goal, kHoverTurn, 4.0f) != 0) OkkavanNextAttack(boss);
        break;
    default:
        break;
    }
}

// Levels out, sends off both discs, opens its front and advances along z, throwing the discs in
// turn. It closes and leaves when it is struck, runs out of floor or has passed the player.
void OkkavanFrontCharge(Task* boss) {
    Ctx c = Context(boss);
    if (c.e == nullptr) return;
    TaskWork* w = c.w;
    OkkavanExtraWork* e = c.e;
    // Counts the throws; Disc uses its lowest bit, so the discs alternate.
    int32_t& turn = e->phase;
    const int32_t k = e->side & 3;
    switch (w->subMode) {
    case kOkkavanChargeStart:
        ClearMotion(e);
        ClearStruck(w);
        // Bit 0 records which side of the player the boss is on, so the exit tables take it out at
        // its own end: at z 580 with the player at -100 it is 0, and the exit z is 480.
        e->side = (c.p.x >= 0.0f ? 2 : 0) | (w->position.z <= c.p.z ? 1 : 0);
        if (Okkavan.hitPoints == 1) OkkavanPlayVoiceOnce(OkkavanVoiceLastPoint);
        Next(c);
        break;
    case kOkkavanChargeLevel:
        w->angle.x = OkkavanAdjustAngle(w->angle.x, 0, 364);
        if (w->angle.x == 0) w->subMode = kOkkavanChargeDetach;
        break;
    case kOkkavanChargeDetach:
        DiscFlags(OkkavanDiscAct);
        Next(c);
        break;
    case kOkkavanChargeDetachWait:
        // OkkavanDiscAct is a request. The boss sets it and waits for it to drop, and never clears
        // it itself.
        if (DiscsClear(OkkavanDiscAct)) Next(c);
        break;
    case kOkkavanChargeOpenStart:
        OkkavanSetMotion(e, OkkavanMotionFrontOpen, 0.5f);
        OkkavanCreateCockpitFront();
        e->flags |= OkkavanFrontOpen;
        PlaySE(kHatchSound, nullptr, 0, 0);
        Next(c);
        break;
    case kOkkavanChargeOpen:
        if (OkkavanMotionStep(e) != 0) Next(c);
        break;
    case kOkkavanChargeRunStart:
        turn = 0;
        e->velocity.z = w->position.z > c.p.z ? -1.0f : 1.0f;
        OkkavanPlayVoice(OkkavanVoiceCharge);
        Next(c);
        break;
    case kOkkavanChargeThrow: {
        const float dz = e->velocity.z, z = w->position.z, pz = c.p.z;
        // The disc is thrown only at a player more than 150 ahead. When it isn't, its flag stays
        // clear and the run step moves straight on to the next throw, so turn counts skipped
        // throws too.
        if ((dz > 0.0f && pz > z + 150.0f) || (dz < 0.0f && pz < z - 150.0f))
            if (OkkavanExtraWork* d = Disc(turn)) d->flags |= OkkavanDiscAct;
        if (GetRetryCount() > 0 && turn == 3 && e->programPhase == 4 &&
            (Okkavan.voicesPlayed & (1u << OkkavanVoiceRideDisc)) == 0)
            OkkavanShowHint(3);
        Next(c);
        break;
    }
    case kOkkavanChargeRun: {
        const OkkavanExtraWork* d = Disc(turn);
        if (d == nullptr || (d->flags & OkkavanDiscAct) == 0) {
            ++turn;
            w->subMode = kOkkavanChargeThrow;
        }
        const float dz = e->velocity.z;
        w->position.z += dz;
        const float z = w->position.z, pz = c.p.z;
        const float ahead = dz > 0.0f ? z + 120.0f : z - 120.0f;
        // These tests come after the disc check, so an ending replaces a throw chosen in the same
        // call. The floor is probed 120 ahead, which stops the boss before the gap.
        if (OkkavanFloorTileAt(w->position.x, ahead) == 0 || Struck(c))
            w->subMode = kOkkavanChargeCloseStart;
        else if ((dz > 0.0f && z > pz) || (dz < 0.0f && z < pz))
            w->subMode = kOkkavanChargePassed;
        if ((e->flags & OkkavanRidingDisc) != 0) OkkavanPlayVoiceOnce(OkkavanVoiceRideDisc);
        break;
    }
    case kOkkavanChargePassed:
        Next(c);
        break;
    case kOkkavanChargeRecover:
        // Waits for the hit-recovery timer to run out before closing.
        if (Okkavan.recoveryTimer == 0) Next(c);
        break;
    case kOkkavanChargeCloseStart:
        e->speed = 1.0f;
        DiscFlags(OkkavanDiscRetract);
        e->flags &= ~OkkavanFrontOpen;
        PlaySE(kHatchSound, nullptr, 0, 0);
        w->user1.i = 0;
        Next(c);
        break;
    case kOkkavanChargeClose:
        if (OkkavanMotionStepBack(e) != 0) Next(c);
        break;
    case kOkkavanChargeWait:
        if (Waited(w, 120)) w->subMode = kOkkavanChargeExitStart;
        break;
    case kOkkavanChargeExitStart:
        e->goal = kChargeExit[k];
        Okkavan.cameraAdvance = 1;
        PlaySE(kSurfaceSound, nullptr, 0, 0);
        Next(c);
        break;
    case kOkkavanChargeExit:
        if (OkkavanFlyToward(e, w, &e->goal, kHoverTurn, 4.0f) != 0) Next(c);
        break;
    case kOkkavanChargeDiveStart:
        e->goal = kChargeDive[k];
        Next(c);
        break;
    case kOkkavanChargeDive:
        // Set straight to the goal instead of flown, since this is the last step.
        w->position = e->goal;
        OkkavanNextAttack(boss);
        break;
    default:
        break;
    }
}

// Flies the whole length of the strip away from the player, breaking each tile it passes over.
void OkkavanSweepPath(Task* boss) {
    Ctx c = Context(boss);
    if (c.e == nullptr) return;
    TaskWork* w = c.w;
    OkkavanExtraWork* e = c.e;
    switch (w->subMode) {
    case kOkkavanSweepStart: {
        ClearMotion(e);
        VECTOR points[6];
        const float x = c.p.x <= 0.0f ? 260.0f : -260.0f;
        const bool low = w->position.z < 0.0f;
        for (int32_t i = 0; i < 6; ++i)
            points[i] = VECTOR{x, kSweepY[i], low ? kSweepZ[i] : kSweepZ[5 - i]};
        OkkavanPathSet(&g_path, points, 6);
        e->t = 0.0f;
        w->user1.i = 0;
        Next(c);
        break;
    }
    case kOkkavanSweepWait:
        if (Waited(w, 60)) {
            Okkavan.cameraAdvance = 1;
            OkkavanPlayVoice(OkkavanVoiceSweep);
            w->subMode = kOkkavanSweepRun;
        }
        break;
    case kOkkavanSweepRun: {
        // One three-hundredth a call, so about 300 calls from end to end.
        e->t += 0.0033333334f;
        const VECTOR before = w->position;
        OkkavanPathEval(&g_path.path, e->t, &w->position);
        FollowVelocity(c, before, 728);
        OkkavanBreakFloorTile(w->position.x, w->position.z);
        if (e->t >= 1.0f) {
            // Set before OkkavanNextAttack, so the request is already in place when the next
            // attack is chosen.
            Okkavan.phaseAdvance = 1;
            OkkavanNextAttack(boss);
        }
        break;
    }
    default:
        break;
    }
}

// Comes up through the player's strip from the end farther from the player, breaking two
// neighbouring tiles. If no tile is left there, the attack is skipped.
void OkkavanFloorBurst(Task* boss) {
    Ctx c = Context(boss);
    if (c.e == nullptr) return;
    TaskWork* w = c.w;
    OkkavanExtraWork* e = c.e;
    switch (w->subMode) {
    case kOkkavanBurstStart:
        ClearMotion(e);
        ClearStruck(w);
        Next(c);
        break;
    case kOkkavanBurstChoose: {
        const float m = OkkavanFindFloorMiddle(c.p.x >= 0.0f ? 260.0f : -260.0f);
        if (m == kOkkavanNoFloor) {
            OkkavanNextAttack(boss);
            break;
        }
        // The dividing line is the middle of the tiles still standing, not z 0. A player at or
        // above it makes the search begin at the low end.
        e->side = (c.p.x >= 0.0f ? 2 : 0) | (c.p.z >= m ? 1 : 0);
        const bool fromLow = (e->side & 1) != 0;
        e->goal = VECTOR{(e->side & 2) != 0 ? 260.0f : -260.0f, -200.0f, fromLow ? -420.0f : 420.0f};
        // Tries the eight tile positions from -420 to 420, 120 apart, and stops at the first one
        // standing. With -420 gone and -300 there, goal.z is -300. Passing either end means none
        // was found, which the test after the loop catches.
        while (OkkavanFloorTileAt(e->goal.x, e->goal.z) == 0) {
            e->goal.z += fromLow ? 120.0f : -120.0f;
            if (e->goal.z > 420.0f || e->goal.z < -420.0f) break;
        }
        if (e->goal.z > 420.0f || e->goal.z < -420.0f) {
            OkkavanNextAttack(boss);
            break;
        }
        Next(c);
        break;
    }
    case kOkkavanBurstPlace:
        w->position = e->goal;
        Next(c);
        break;
    case kOkkavanBurstCamera:
        w->user1.i = 0;
        Okkavan.cameraAdvance = 1;
        Next(c);
        break;
    case kOkkavanBurstWait:
        if (Waited(w, 90)) Next(c);
        break;
    case kOkkavanBurstRiseStart: {
        const bool fromLow = (e->side & 1) != 0;
        // Half a tile inward puts the boss on the seam between two tiles. A find at -300 gives
        // -240, and the two break steps then hit -180 and -300.
        e->goal = VECTOR{w->position.x, -100.0f, w->position.z + (fromLow ? 60.0f : -60.0f)};
        w->angle.x = 0xC000;
        w->angle.y = fromLow ? 0 : 0x8000;
        PlaySE(kSurfaceSound, nullptr, 0, 0);
        Next(c);
        break;
    }
    case kOkkavanBurstRise:
        if (OkkavanMoveToward(&e->goal, &w->position, 4.0f) != 0) w->subMode = kOkkavanBurstBreak;
        break;
    case kOkkavanBurstBreak:
        // The tiles are broken while the boss waits at -100, so the floor is open before it moves
        // up to 80.
        e->goal = VECTOR{w->position.x, 80.0f, w->position.z};
        OkkavanBreakFloorTile(w->position.x, w->position.z + 60.0f);
        OkkavanRequestShake();
        StartVibration(0, 1);
        Next(c);
        break;
    case kOkkavanBurstBreakBehind:
        OkkavanBreakFloorTile(w->position.x, w->position.z - 60.0f);
        Next(c);
        break;
    case kOkkavanBurstUp:
        if (OkkavanMoveToward(&e->goal, &w->position, 4.0f) != 0) OkkavanNextAttack(boss);
        break;
    default:
        break;
    }
}
