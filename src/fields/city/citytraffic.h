// The city's street traffic: the cars of areas 0 (four) and 3 (six) driving a closed route each, slowing
// for bends and for the car ahead, stopping at area 3's traffic light, braking hard for a player in the
// road, knocking a player aside at speed, carrying a player on the roof and showing headlights in the
// evening and at night. Story event flag 1 is the traffic switch: while it is clear the cars stand, are
// not drawn and the traffic sound is silent.
//
// A car's TaskWork: mode = status (bit 0 braking or standing after an emergency stop, bit 6 player 1
// within 200, bit 7 engine sound playing), subMode = colour, id = kind, userWord = standing counter,
// user0.p = its land object, user1.p = the car ahead's TaskWork, scale.x = path distance, scale.y =
// speed. Its MotionWork words: 0 road section, 1 brake pitch, 2 wheel frame, 3-5 previous position.
// Its third work's first block is the moving-land record a player on the roof follows.
//
// Determinism: game thread only; the game's generator for new looks.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kCarBraking = 0x01,
    kCarPlayerNear = 0x40,
    kCarEngineOn = 0x80,
};
inline constexpr int32_t kTrafficSwitchFlag = 1;
inline constexpr int32_t kTrafficSound = 1075;
inline constexpr int32_t kCarScreechSound = 541;
inline constexpr int32_t kCarKnockSound = 542;
inline constexpr int32_t kCarEngineSound = 540;
inline constexpr int32_t kCarStandFrames = 50;

// The light's states: stream 1 green, all red until stream 1's crossing is empty, stream 2 green, all red
// until stream 2's crossing is empty, in that order.
enum TrafficLightState : int32_t {
    kLightStream1Green = 0,
    kLightStream2Green = 1,
    kLightClearingStream1 = 2,
    kLightClearingStream2 = 3,
};
struct TrafficLight {
    int32_t state; // TrafficLightState
    int32_t counter;
    int32_t zoneA; // cars in stream 2's crossing zone
    int32_t zoneB; // cars in stream 1's crossing zone
};
const TrafficLight& QMTrafficLight();

// Starts the traffic of route `route & 1` (area 0: 0, area 3: 1) when the current character sees it.
void QMTrafficStart(int32_t route);
// Whether character `character` sees traffic now.
bool QMTrafficRunsFor(int32_t character);
void QMTrafficInit(Task* task);
void QMTrafficExec(Task* task);
void QMTrafficDestructor(Task* task);
void QMCarsCreate(Task* traffic);
// The live traffic task, or null.
Task* QMTrafficTask();

void QMCarInit(Task* task);
void QMCarExec(Task* task);
void QMCarMove(Task* task);
void QMCarDrive(Task* task);
void QMCarBrake(Task* task);
void QMCarContact(Task* task);
void QMCarKnockPlayer(Task* task);
void QMCarCarryPlayer(Task* task);
void QMCarEngineSound(Task* task);
void QMCarDraw(Task* task);
void QMCarLights(Task* task, bool headlights);
void QMCarNewLook(Task* task);
void QMCarDestructor(Task* task);
