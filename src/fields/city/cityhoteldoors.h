// The hotel's three double swing doors ("O HOTEL FRONT", "O HOTEL BACK", "O HOTEL POOL") and the
// empty "O ROUKA" entry. A door opens for a player within 20 once its rule for player 1's character
// holds (story flags), swings open 0.2 frames a frame to frame 7, holds 90 frames and swings shut; its
// collision switches between the closed doorway and the four swinging leaf halves. The pool door
// publishes its state, which the hotel zone of area 4 reads.
//
// A door's TaskWork: mode = state, id = which door, userByte = hold counter, user0.f = door frame.
//
// Determinism: game thread only; reads the story flags and the players' positions.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kHotelDoorLocked = 0,
    kHotelDoorClosed = 1,
    kHotelDoorOpening = 2,
    kHotelDoorOpen = 3,
    kHotelDoorClosing = 4,
    kHotelDoorPoolLocked = 5,
};
enum : int32_t { HotelFront = 0, HotelBack = 1, HotelPool = 2 };

// The pool door's published state.
enum : int32_t { PoolDoorShut = 0, PoolDoorOpening = 1, PoolDoorClosing = 2, PoolDoorOpen = 3 };

inline constexpr float kHotelDoorOpenFrame = 7.0f;
inline constexpr float kHotelDoorStep = 0.2f;
inline constexpr uint8_t kHotelDoorHold = 90;
inline constexpr int32_t kHotelDoorSound = 530;

void HotelFrontLoad(Task* task);
void HotelBackLoad(Task* task);
void HotelPoolLoad(Task* task);
void HotelDoorExec(Task* task);
void HotelDoorDraw(Task* task);
// "O ROUKA": deletes its placement for the rest of the act.
void RoukaLoad(Task* task);

// 1 when door `which` may open for the character.
int32_t HotelDoorRule(int32_t which, int32_t character);

// The state of the hotel's pool door (PoolDoor* above); 0 when none is loaded yet.
int32_t QMPoolDoorState();
