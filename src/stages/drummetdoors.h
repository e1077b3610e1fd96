// Level 10's colour doors and invisible boxes: "O COLOR DOOR" shows the colour of its parameter and opens
// (shakes, then both panels rise) when player 1 comes within 40; "O COLOR DOOR2" shows the colour picked
// for character 5 (DrummetDoorColour) and never opens; "C FAKE LIRRA" moves player 1 on to a fixed place
// when its id is the picked colour; "C APP KESSIK" sets a trigger flag, "C KILL KESSIK" removes the
// pursuing robot, "C RELEASE" ends the stage or releases the captive. Game thread only; random values
// come from the game's generator.
#pragma once
#include <cstdint>

#include "content/drummet.h"
#include "lib3d/types.h"

struct Task;

// "O COLOR DOOR" modes.
enum : uint8_t {
    kColorDoorSetUp = 0,
    kColorDoorClosed = 1,
    kColorDoorOpen = 2,
    kColorDoorRising = 3,
    kColorDoorShaking = 4,
};
inline constexpr float kColorDoorNear = 40.0f;
inline constexpr float kColorDoorOpenLift = 40.0f;
// Where "C FAKE LIRRA" puts player 1, and its heading there.
inline constexpr VECTOR kFakeLirraTarget = kDrummetPickedDoorPlace;
inline constexpr int32_t kFakeLirraHeading = 0x4000;
// The story flag that turns "C RELEASE" into the captive's release.
inline constexpr int32_t kReleaseEventFlag = 175;

// "C RELEASE" modes.
enum : uint8_t { kReleaseBoxSetUp = 0, kReleaseBoxArmed = 2, kReleaseBoxRelease = 3, kReleaseBoxDone = 4 };

// The door entry a parameter shows (0-5; 0 for anything else), and the entry of a picked colour (+1).
int32_t ColorDoorEntry(float parameter);

void ColorDoorExec(Task* task);
void ColorDoorDisplay(Task* task);
void ColorDoor2Exec(Task* task);
void FakeLirraExec(Task* task);
void ReleaseBoxExec(Task* task);
void AppKessikExec(Task* task);
void KillKessikExec(Task* task);
