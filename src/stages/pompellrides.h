// Level 3's fairground rides. "O GO ROUND", the merry-go-round: it spawns running up (speed +1 a frame
// to 64 angle units a frame), runs for 12000 frames, slows to a stop and rests for 600; its turntable
// carries whoever stands on it round while it turns, and its horses bob and turn with it. "O PIRATES",
// the pirate ship: two boats half a turn apart on a looping arm, slow (1 a frame) through one half turn
// and fast (up to 256) through the other; the boat facing player 1 is standable land. Game thread only;
// no random draws, no clock.
#pragma once
#include <cstdint>

struct Task;

// The ride's phases.
enum : uint8_t { GoRoundStopped = 0, GoRoundSpeedingUp = 1, GoRoundRunning = 2, GoRoundSlowingDown = 3 };
inline constexpr int32_t kGoRoundTopSpeed = 64;

// Loader and exec (range-out distance squared 504100); its destructor frees the children, stops the ride's
// sound and lets go of any land node.
void MerryGoRoundExec(Task* task);
void FreeMerryGoRound(Task* task);
// The turntable (standable: a node of the dynamic land) and the horses.
void TurntableExec(Task* task);
void CarouselExec(Task* task);
void DrawCarousel(Task* task);

// The ride's phase, speed (angle units a frame) and phase timer.
int32_t GetGoRoundPhase(const Task* ride);
int32_t GetGoRoundSpeed(const Task* ride);
int32_t GetGoRoundTimer(const Task* ride);

// "O PIRATES": loader and exec (range-out distance squared 2280100) creating the two halves; a half's
// exec and display (destructor FreePlatformLand).
void PirateRideExec(Task* task);
void PirateBoatExec(Task* task);
void DrawPirateBoat(Task* task);
// A half's arm rotation (0-65535) and speed.
int32_t GetPirateRotation(const Task* half);
int32_t GetPirateSpeed(const Task* half);
