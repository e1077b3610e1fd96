// The tasks that ride with the OKKAVAN machine: the two discs (hanging at its sides, detached as riding
// platforms that carry player 1 round with their spin, thrown at the player, retracted), the thirteen
// tail segments that trail it as a chain (four spiked, firing from the top of a leap), and the rear and
// front cockpit targets, the only shapes whose strike costs the boss a hit point. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Disc flag bits (their extra record).
enum : uint32_t {
    OkkavanDiscAct = 0x1,     // detach (hanging) or throw (platform)
    OkkavanDiscRetract = 0x2, // back to the machine
    OkkavanPartDefeated = 0x100000,
};
// Tail type bits of the number byte.
enum : uint8_t { OkkavanTailSpiked = 0x10, OkkavanTailEndPiece = 0x20, OkkavanTailIndexMask = 0x0F };
// Disc modes.
enum : uint8_t {
    kOkkavanDiscInit = 0,
    kOkkavanDiscReset = 1,
    kOkkavanDiscHanging = 2,
    kOkkavanDiscDetaching = 3,
    kOkkavanDiscPlatform = 4,
    kOkkavanDiscThrown = 5,
    kOkkavanDiscRetracting = 6,
    kOkkavanDiscFalling = 7,
};
// The steps of the disc modes that move (the TaskWork sub-mode byte).
enum : uint8_t {
    kOkkavanDetachStart = 0,
    kOkkavanDetachSlide = 1,
    kOkkavanDetachDrop = 2,
    kOkkavanDetachRoll = 3,
    kOkkavanDetachSettle = 4,
};
enum : uint8_t {
    kOkkavanThrowStart = 0,
    kOkkavanThrowBack = 1,
    kOkkavanThrowAim = 2,
    kOkkavanThrowFly = 3,
    kOkkavanThrowRest = 4,
    kOkkavanThrowReturn = 5,
};
enum : uint8_t {
    kOkkavanRetractStart = 0,
    kOkkavanRetractRise = 1,
    kOkkavanRetractRoll = 2,
    kOkkavanRetractSlide = 3,
};
enum : uint8_t { kOkkavanDiscFallStart = 0, kOkkavanDiscFallDrop = 1 };
// The modes of the rider on a platform disc, of a tail segment and of the two cockpit targets (their
// work's mode byte).
enum : uint8_t { kOkkavanRideStart = 0, kOkkavanRideCarry = 1 };
enum : uint8_t { kOkkavanTailStart = 0, kOkkavanTailFollow = 1, kOkkavanTailFall = 2, kOkkavanTailBreak = 3 };
enum : uint8_t {
    kOkkavanRearCockpitStart = 0,
    kOkkavanRearCockpitOut = 1,
    kOkkavanRearCockpitOpen = 2,
    kOkkavanRearCockpitSwing = 3,
    kOkkavanRearCockpitIn = 4,
};
enum : uint8_t {
    kOkkavanFrontCockpitStart = 0,
    kOkkavanFrontCockpitOpen = 1,
    kOkkavanFrontCockpitSwing = 2,
    kOkkavanFrontCockpitWait = 3,
    kOkkavanFrontCockpitClose = 4,
};

void OkkavanDiscExec(Task* task);
void OkkavanTailExec(Task* task);
// The tail type bits for segment k.
uint8_t OkkavanTailType(int32_t k);

// The cockpit targets (level 2); null when no task could be had.
Task* OkkavanCreateCockpitBack();
Task* OkkavanCreateCockpitFront();

// The defeat's tasks: discs marked defeated (disc 1 30 frames after disc 0), tail segments from 12 down
// to 0 one every 20 frames.
void OkkavanDestroyDiscs(Task* task);
void OkkavanDestroyTail(Task* task);
