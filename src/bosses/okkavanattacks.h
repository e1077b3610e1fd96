// The OKKAVAN boss's attack modes 2 to 9, each a sub-mode machine that brings the machine up from below
// the arena at a place chosen from player 1's position, attacks and ends below the arena again with
// OkkavanNextAttack: the dive with its leaps, the side shot, the strafe, the back beam (the rear cockpit
// out), the corner rise, the front charge (the front cockpit out, the discs thrown), the length sweep
// that destroys a strip and the burst up through the floor. Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// The sub-modes of each attack (the TaskWork sub-mode byte); most steps pass to the next number, a
// missing number is a step the attack never takes.
enum : uint8_t {
    kOkkavanDiveStart = 0,
    kOkkavanDiveAwaitCamera = 1,
    kOkkavanDivePlace = 2,
    kOkkavanDiveRunStart = 3,
    kOkkavanDiveRun = 4,
    kOkkavanDiveLeapStart = 5,
    kOkkavanDiveLeap = 6,
    kOkkavanDiveTurnBack = 9,
    kOkkavanDiveResurface = 10,
    kOkkavanDiveSinkStart = 11,
    kOkkavanDiveSink = 12,
};
enum : uint8_t {
    kOkkavanSideShotStart = 0,
    kOkkavanSideShotWait = 1,
    kOkkavanSideShotPlace = 3,
    kOkkavanSideShotRise = 4,
    kOkkavanSideShotAimStart = 5,
    kOkkavanSideShotAim = 6,
    kOkkavanSideShotTrackStart = 7,
    kOkkavanSideShotTrack = 8,
    kOkkavanSideShotGlow = 9,
    kOkkavanSideShotGlowWait = 10,
    kOkkavanSideShotFire = 11,
    kOkkavanSideShotFireWait = 12,
    kOkkavanSideShotExitStart = 13,
    kOkkavanSideShotExit = 14,
    kOkkavanSideShotDiveStart = 15,
    kOkkavanSideShotDive = 16,
};
enum : uint8_t {
    kOkkavanStrafeStart = 0,
    kOkkavanStrafeWait = 1,
    kOkkavanStrafeCorner = 3,
    kOkkavanStrafePlace = 4,
    kOkkavanStrafeRiseStart = 5,
    kOkkavanStrafeRise = 6,
    kOkkavanStrafeLevelStart = 7,
    kOkkavanStrafeLevel = 8,
    kOkkavanStrafeRunStart = 9,
    kOkkavanStrafeRun = 10,
    kOkkavanStrafeExitStart = 11,
    kOkkavanStrafeExit = 12,
    kOkkavanStrafeDiveStart = 13,
    kOkkavanStrafeDive = 14,
};
enum : uint8_t {
    kOkkavanBackBeamStart = 0,
    kOkkavanBackBeamGoal = 1,
    kOkkavanBackBeamPlace = 2,
    kOkkavanBackBeamRiseStart = 3,
    kOkkavanBackBeamRise = 4,
    kOkkavanBackBeamRoll = 5,
    kOkkavanBackBeamHatch = 7,
    kOkkavanBackBeamOpen = 8,
    kOkkavanBackBeamCockpitOut = 9,
    kOkkavanBackBeamExposed = 10,
    kOkkavanBackBeamSweepStart = 11,
    kOkkavanBackBeamSweep = 12,
    kOkkavanBackBeamWaveStart = 13,
    kOkkavanBackBeamWave = 14,
    kOkkavanBackBeamBallStart = 15,
    kOkkavanBackBeamBall = 16,
    kOkkavanBackBeamRetreat = 17,
    kOkkavanBackBeamClose = 18,
    kOkkavanBackBeamSinkStart = 19,
    kOkkavanBackBeamSink = 20,
};
enum : uint8_t {
    kOkkavanCornerStart = 0,
    kOkkavanCornerWait = 1,
    kOkkavanCornerChoose = 3,
    kOkkavanCornerPlace = 4,
    kOkkavanCornerRiseStart = 5,
    kOkkavanCornerRise = 6,
    kOkkavanCornerHoverStart = 7,
    kOkkavanCornerHover = 8,
};
enum : uint8_t {
    kOkkavanChargeStart = 0,
    kOkkavanChargeLevel = 1,
    kOkkavanChargeDetach = 3,
    kOkkavanChargeDetachWait = 4,
    kOkkavanChargeOpenStart = 5,
    kOkkavanChargeOpen = 6,
    kOkkavanChargeRunStart = 7,
    kOkkavanChargeThrow = 8,
    kOkkavanChargeRun = 9,
    kOkkavanChargePassed = 10,
    kOkkavanChargeRecover = 11,
    kOkkavanChargeCloseStart = 12,
    kOkkavanChargeClose = 13,
    kOkkavanChargeWait = 14,
    kOkkavanChargeExitStart = 16,
    kOkkavanChargeExit = 17,
    kOkkavanChargeDiveStart = 18,
    kOkkavanChargeDive = 19,
};
enum : uint8_t {
    kOkkavanSweepStart = 0,
    kOkkavanSweepWait = 1,
    kOkkavanSweepRun = 3,
};
enum : uint8_t {
    kOkkavanBurstStart = 0,
    kOkkavanBurstChoose = 1,
    kOkkavanBurstPlace = 2,
    kOkkavanBurstCamera = 3,
    kOkkavanBurstWait = 4,
    kOkkavanBurstRiseStart = 5,
    kOkkavanBurstRise = 6,
    kOkkavanBurstBreak = 9,
    kOkkavanBurstBreakBehind = 10,
    kOkkavanBurstUp = 11,
};

void OkkavanDiveAttack(Task* boss);
void OkkavanSideShot(Task* boss);
void OkkavanStrafeRun(Task* boss);
void OkkavanBackBeam(Task* boss);
void OkkavanCornerRise(Task* boss);
void OkkavanFrontCharge(Task* boss);
void OkkavanSweepPath(Task* boss);
void OkkavanFloorBurst(Task* boss);
