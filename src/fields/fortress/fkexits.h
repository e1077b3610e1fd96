// The fortress outside's ways out and its doors: the invisible scene-change volume, the boat to the city
// and the raft to the jungle field (both only once the fortress is down on the sea), the rooms' sliding
// doors with their conditions, the elevator panel that swaps which of two doors may open, and the door
// to the sky stage.
//
// Determinism: game thread only; reads the story flags and the players' positions.
#pragma once
#include <cstdint>

struct Task;

// Modes of the elevator panel: set-up, waiting for a press, the button going in, coming out, the lamp lit.
enum FKElevatorPanelMode : uint8_t {
    kFKPanelSetUp = 0,
    kFKPanelWaiting = 1,
    kFKPanelPressing = 2,
    kFKPanelReleasing = 3,
    kFKPanelLit = 4,
};
// The panel's state (its sub-mode): door B open and lamp two lit at a press, or door A and lamp one.
enum FKElevatorPanelState : uint8_t { kFKPanelDoorB = 0, kFKPanelDoorA = 1 };

// "SCENE CHANGE": player 1 in the placement's cylinder (param 0 radius, param 1 height difference) while
// its condition holds (rotation z bits 4-7: 0x10 only with the transformed deck, 0x20 only without)
// sets the entrance (bits 0-3) and asks for the destination of rotation x: 0-5 an act of level 29, 256
// level 6 (act 0 for characters 0 and 2, act 2 for character 3, none for the others), anything else
// level 0 act 0. The volume is spent after it fired (mode 1).
enum : uint8_t { kFKSceneChangeArmed = 0, kFKSceneChangeSpent = 1 };
void FKSceneChangeExec(Task* task);

// "O BOAT" and "O IKADA": in service (mode 0) while the fortress is down and player 1's character has
// the boat's (raft's) flag; player 1 aboard for 16 frames leaves for the city (entrance 6, level 26 act
// 3) or the jungle field (entrance 7, level 33 act 0); mode 1 absent, mode 2 departed.
enum : uint8_t { FKBoatInService = 0, FKBoatAbsent = 1, FKBoatDeparted = 2 };
void FKBoatLoader(Task* task);
void FKBoatExec(Task* task);
void FKRaftLoader(Task* task);
void FKRaftExec(Task* task);

// "O FK DOORS" and "O FK DOOR" (the framed variant, FKFramedDoorLoader): rotation z's low byte is the
// kind; the door opens while the nearest player is within 50, no story event start is pending and the
// kind's condition holds (1: not act 2 and character 0 or 2; 2: event flag 41; 3: event flag 42).
enum : uint8_t {
    FKDoorSetUp = 0,
    FKDoorClosed = 1,
    FKDoorOpenNow = 2,
    FKDoorOpeningNow = 3,
    FKDoorClosingNow = 4
};
void FKDoorExec(Task* task);
void FKFramedDoorLoader(Task* task);
// A door's opening (0 .. 15).
float FKDoorOpeningOf(const Task* door);

// "O ELEVATOR": the panel whose press closes both doors for 8 + 8 + 240 frames and then opens the other.
void FKElevatorPanelExec(Task* task);

// "O VORRASP", the door to the sky stage: opens (sound 561, its shape off) while player 1 is within 50
// and, in act 1, the current character is 0 with flag 173 clear or 174 set, or 2 with flag 229 clear or
// 227 set; in act 5, 3 with flag 294 clear or 74 set. Solid on its land while player 1 is within 40.
// Modes as the sliding doors'.
void FKSkyDoorExec(Task* task);
// The door's opening (0 .. 28.99, the frame of its action).
float FKSkyDoorOpeningOf(const Task* door);
