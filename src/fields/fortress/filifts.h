// The fortress inside's lifts and moving land: the button lift "O BLIFT" (param 0 the speed, param 1 the
// move time in frames), the egg lift "O EGGLIFT" that carries player 1 up to the fortress's outside, the
// turntable "O ROTARY" driven by flag byte 37 (bit 0 the request, bit 1 the finished turn) and the hall
// bridge "O BRIDGE" that extends while flag 38 is 1. Each keeps its moving geometry as dynamic land; the
// lifts write the land's movement of the frame into block 0 of the third work record.
//
// Determinism: game thread only; reads the story flags and the players.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kFIFlagRotary = 37;
inline constexpr int32_t kFIFlagBridge = 38;

enum : uint8_t {
    FIBLiftWaiting = 0,
    FIBLiftRising = 1,
    FIBLiftLowering = 2,
    FIBLiftLeaving = 5,
    FIBLiftStopped = 6,
};
// The button lift's place (its sub-mode) and the egg lift's boarding (its sub-mode).
enum : uint8_t { kFIBLiftAtBottom = 0, kFIBLiftAtTop = 1 };
enum : uint8_t { kFIEggLiftFree = 0, kFIEggLiftBoarded = 1 };
enum : uint8_t { FIEggLiftSetup = 0, FIEggLiftBoarding = 1, FIEggLiftRising = 4, FIEggLiftDone = 255 };
enum : uint8_t { FIRotarySetUp = 0, FIRotaryIdle = 1, FIRotaryTurning = 2 };
enum : uint8_t {
    FIBridgeSetUp = 0,
    FIBridgeIn = 1,
    FIBridgeOut = 2,
    FIBridgeExtending = 3,
    FIBridgeRetracting = 4
};

void ObjectBLift(Task* task);
void BLiftExec(Task* task);
void ObjectEggLiftInside(Task* task);
void ObjectRotary(Task* task);
void ObjectBridge(Task* task);

// The button lift's height above its start and whether it is at the top.
float FIBLiftRise(const Task* task);
bool FIBLiftAtTop(const Task* task);
// The turntable's turn (16-bit units, growing) and the bridge's and the egg lift's animation frames.
int32_t FIRotaryTurn(const Task* task);
float FIAnimationFrame(const Task* task);
