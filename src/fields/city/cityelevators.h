// The city's elevators: three elevator doors that take player 1 to another level once they have stood
// 51 frames at the cabin's inside point ("O HOTEL ELE" level 39, "O TENBOU ELE" level 16, "O HIGH ELE"
// level 4, each act 0), two cabins ("O ELEBOX IN" brings player 1 back to the city's act 3, entrance 2;
// "O ELEBOX OUT" never opens) and the lift platform ("O ELEVATOR") that carries player 1 between its
// placed height and 47 below, and obeys event flag 2 (1 jump to the top, 2 jump to the bottom, 3 resume).
//
// TaskWork of a door: mode = state, id = which door, userWord = open-hold timer, user0.f = opening (0 to
// 5), user1.i = frames at the inside point. A cabin: id = kind (0 IN, 1 OUT), mode = state, userByte =
// leaving countdown, user0.p = land node, user1.f = door frame (0 to 7). The lift: mode = state,
// userWord = move counter (0 top, 96 bottom), userByte = wait countdown, user0.p = land node, user1.f =
// bottom height.
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kCityElevatorClosed = 0,
    kCityElevatorOpening = 1,
    kCityElevatorOpen = 2,
    kCityElevatorClosing = 3,
    kCityElevatorClosingInside = 5,
    kCityElevatorLeaving = 7,
};
enum : int32_t { kCityElevatorHotel = 0, kCityElevatorTenbou = 1, kCityElevatorHigh = 2 };
enum : uint8_t { kCabinClosed = 0, kCabinOpening = 1, kCabinOpen = 2, kCabinClosing = 3, kCabinLeaving = 4 };
enum : uint8_t {
    kLiftOutOfService = 0,
    kLiftIdle = 1,
    kLiftGoingDown = 2,
    kLiftGoingUp = 3,
    kLiftWaiting = 4,
};

inline constexpr int32_t kElevatorInsideFrames = 50; // the door leaves once the count passes this
inline constexpr int32_t kLiftBottomCount = 96;
inline constexpr float kLiftDrop = 47.0f;
inline constexpr int32_t kLiftCommandFlag = 2;

void HotelElevatorLoad(Task* task);
void TenbouElevatorLoad(Task* task);
void HighElevatorLoad(Task* task);
void ElevatorDoorExec(Task* task);
void ElevatorDoorWaitExec(Task* task);
// 1 when door `which` is in service for player 1's character and the story flags.
int32_t IsElevatorInService(int32_t which, int32_t character);

void CabinInLoad(Task* task);
void CabinOutLoad(Task* task);
void CabinExec(Task* task);

void LiftLoad(Task* task);
void LiftExec(Task* task);
// 1 when the lift serves the character.
int32_t IsLiftInService(int32_t character);
// The lift's height at a move counter, for a bottom height.
float LiftHeight(float bottom, int32_t counter);
