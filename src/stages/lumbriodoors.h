// The gaming hall's shutters, motion doors, switch flap and swinging arm. A shutter ("O SHAT1",
// "O SHAT2") drops behind a player who has passed it for 12 frames, taking every open shutter of its id
// with it, bounces to rest and rises again for a player who stands in front of it for 4 frames (unless
// it stays open: SET parameter 1 odd). The doors ("O TSDOOR", "O SRDOOR", "O KKDOOR") open when the
// nearest player comes near and close when it leaves, their two leaves' shapes following the motion;
// the flap ("O MANF") opens while its switch is on; the arm ("O SARM") swings once every 251 frames.
// Shutter work: mode = state, subMode = kind, userByte = frames of the current condition, user1 = height
// above its base, SET parameter 2 = its speed along Y; the fourth record links the shutter list
// (previous, next), keeps its id and the players' side bytes. Door work: mode = state, userWord = frames
// in the state (held at 65535). Game thread only; the dust draws on the game's generator, no clock.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kLumbrioShutterOpen = 1,
    kLumbrioShutterDropping = 2,
    kLumbrioShutterRising = 3,
    kLumbrioShutterClosed = 4
};
enum : uint8_t {
    kLumbrioDoorClosed = 0,
    kLumbrioDoorOpening = 1,
    kLumbrioDoorOpen = 2,
    kLumbrioDoorClosing = 3
};

inline constexpr uint16_t kShutterStaysOpen = 0x8000;
inline constexpr int32_t kShutterDropFrames = 12;
inline constexpr int32_t kShutterRiseFrames = 4;

extern Task* LumbrioShutterList;

void InitLumbrioShutter(int32_t kind, Task* task);
void LoadShutter1(Task* task);
void LoadShutter2(Task* task);
void LumbrioShutterExec(Task* task);
void LumbrioShutterDisplay(Task* task);
void LumbrioShutterUnlink(Task* task);
// Player n against the shutter: -1 in front at its opening, 1 has passed (behind, and was in front), 0
// otherwise (also for a missing player). Updates the player's side byte.
int32_t LumbrioShutterSide(Task* task, int32_t player, uint8_t* side);
// One frame of a dropping shutter's height and speed; true when it bounced at the floor this frame, and
// the state goes to closed when it came to rest.
bool StepShutterDrop(Task* task);

void LoadTsDoor(Task* task);
void LoadSrDoor(Task* task);
void LoadKkDoor(Task* task);
void MotionDoorExec(Task* task);
void MotionDoorDisplay(Task* task);

void LoadSwitchFlap(Task* task);
void SwitchFlapExec(Task* task);
void SwitchFlapDisplay(Task* task);
void SwitchFlapDestroy(Task* task);

void LoadSwingArm(Task* task);
void SwingArmExec(Task* task);
void SwingArmDisplay(Task* task);
