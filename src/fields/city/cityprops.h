// The city's animated props: the wall clock ("O BCLOCK"), whose hands run from 10:00, a minute every
// 3600 frames, and the kart and park signs ("O KARTKANBAN", "O WZKANBAN") of area 5, whose faces step
// through three textures, one every third frame. Placed in another area the signs only write "ACT POMPELL
// ONLY !" to the debug text and never draw.
//
// A clock's TaskWork: userWord = frame counter, id = minute, subMode = hour. A sign's: userByte =
// texture number, userWord = frame counter.
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kClockStartHour = 10;
inline constexpr int32_t kClockMinuteFrames = 3600;
inline constexpr int32_t kSignArea = 5;

void QMClockLoad(Task* task);
void QMClockExec(Task* task);
void QMClockDraw(Task* task);
void QMKartSignLoad(Task* task);
void QMParkSignLoad(Task* task);
void QMSignExec(Task* task);
void QMSignDraw(Task* task);

// The lit and moving props. Time of day (0 day, 1 evening, 2 night) is read once, at load, into the
// work's userByte. The planet mobile keeps its turn value (0 to 1) in user0; the heavy lid its mode in
// mode and its land node in user0.
inline constexpr float kPlanetTurnStep = 0.005f;
inline constexpr uint16_t kLidHeldFlag = 0x1000;
inline constexpr float kLidFloor = -2.5f;
enum : uint8_t { kLidWaiting = 0, kLidLifting = 1, kLidDone = 2 };

void QMPlanetLoad(Task* task);
void QMPlanetExec(Task* task);
void QMStreetLampLoad(Task* task);
void QMShopLampLoad(Task* task);
void QMElevatorSignLoad(Task* task);
void QMShopSignLoad(Task* task);
void QMSignalLoad(Task* task);
void QMLidLoad(Task* task);
void QMLidExec(Task* task);
