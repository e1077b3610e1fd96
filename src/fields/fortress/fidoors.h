// The fortress inside's doors and switches: the floor switch "O JSWITCH" and the shutter "O JDOOR" joined
// by the event-flag byte 33 + n (n the low byte of the placement's X angle; 1 = pressed, bit 2 a remote
// press request), the switch "O HAMMERSW" that character 7 presses by weight and character 5 by a hammer
// blow (placement param 0 is its switch number), the egg door "O EGGDOOR" whose opening rule depends on
// its variant (low byte of the Z angle) and on the approaching character, and "O BATTEN".
//
// Determinism: game thread only; reads the story flags, the switch table and the players.
#pragma once
#include <cstdint>

struct Task;

// The link bytes: 33 + n must stay within the field's visit flags (0-63); a link beyond is logged and
// the object keeps no link.
inline constexpr int32_t kFILinkFirst = 33, kFILinkLast = 63;

enum : uint8_t { FISwitchSetUp = 0, FISwitchUp = 1, FISwitchDown = 2, FISwitchGoingDown = 3 };
enum : uint8_t { FIDoorSetUp = 0, FIDoorShut = 1, FIDoorOpen = 2, FIDoorShaking = 3, FIDoorRising = 4 };
enum : uint8_t {
    FIEggDoorSetUp = 0,
    FIEggDoorOpening = 1,
    FIEggDoorClosing = 2,
    FIEggDoorShut = 3,
    FIEggDoorOpen = 4
};

void ObjectJSwitch(Task* task);
void ObjectJDoor(Task* task);
void ObjectHammerSw(Task* task);
void ObjectEggDoor(Task* task);
void ObjectBatten(Task* task);

// The switch's button depth (0 up, -3 down) and the door's height (0 shut, 37 open).
float FIJSwitchDepth(const Task* task);
float FIJDoorHeight(const Task* task);
// The egg door's open rule for a variant, the nearest player's character and player 1's character.
bool FIEggDoorOpenRule(int32_t variant, int32_t nearest, int32_t player1);
