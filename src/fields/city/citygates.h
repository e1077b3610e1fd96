// The city's story gates, each opened or removed at certain steps of a character's story: the office
// door and the barricade before it (character 3 breaks the barricade with one hit; 121 frames later the
// locked door opens for good), the act-1 button ("O LUMBRIO BUTTON") and the door it opens, the station
// back wall, the station barricade of area 3 ("O BARRICADDE"), the shutter ("O RZBSHUTTER") and the
// fence ("O M SAKU"), whose target version falls once character 6 has shot its three targets.
//
// TaskWork: mode = state everywhere. The office door: userWord = timer, user0.f = opening (0 to 1). The
// barricade: user0.f = fade, user1.f = rest height. The button: user0.f = depth, scale.z = spin angle,
// userByte = lamp lit, userWord = blink timer, value = the shape's turn counter. The button door:
// user0.f = opening, scale.x = speed. The station barricade and the shutter: user0.p = land node. The
// fence: userByte = targets left, subMode = shake request, userWord = frame counter, user0.f = fade,
// user1.f = fall angle, scale.y = fall speed.
//
// Determinism: game thread only; reads the story flags and player 1's character.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kOfficeClosed = 0,
    kOfficeOpening = 1,
    kOfficeClosing = 2,
    kOfficeHeld = 3,
    kOfficeLocked = 4,
    kOfficeWaiting = 5,
    kOfficeOpeningForGood = 6,
    kOfficeOpenForGood = 7,
};
enum : uint8_t { kBarricadeStanding = 0, kBarricadePushed = 2, kBarricadeFading = 3, kBarricadeGone = 4 };
enum : uint8_t { kButtonWaiting = 0, kButtonGoingDown = 1, kButtonPressed = 2 };
enum : uint8_t { kButtonDoorShut = 0, kButtonDoorSwinging = 1, kButtonDoorOpen = 4 };
enum : uint8_t {
    kFenceStanding = 0,
    kFenceShaking = 3,
    kFenceFalling = 5,
    kFenceFading = 6,
    kFenceGone = 7,
};

inline constexpr int32_t kOfficeLinkFlag = 4;
inline constexpr int32_t kBarricadeFlag = 256;
inline constexpr float kBarricadeStopZ = 260.0f;
inline constexpr int32_t kGateJingle = 56;

void OfficeDoorLoad(Task* task);
void OfficeDoorExec(Task* task);
// 1 when the office door works as an automatic door for the character (only character 3, by flags).
int32_t OfficeDoorWorks(int32_t character);

void OfficeBarricadeLoad(Task* task);
void OfficeBarricadeExec(Task* task);

void ButtonLoad(Task* task);
void ButtonExec(Task* task);
// The flag that keeps the button pressed for the character, or -1.
int32_t ButtonFlag(int32_t character);

void ButtonDoorLoad(Task* task);
void ButtonDoorExec(Task* task);
// 1 while the button door is open for the character.
int32_t ButtonDoorCondition(int32_t character);

void StationBackLoad(Task* task);
void StationBackExec(Task* task);

void StationBarricadeLoad(Task* task);
void StationBarricadeExec(Task* task);
// 1 when the station barricade is open (gone) for the character.
int32_t StationBarricadeOpen(int32_t character);

void QMShutterLoad(Task* task);
void QMShutterExec(Task* task);

void FenceLoad(Task* task);
void FenceExec(Task* task);
void FenceTargetExec(Task* task);
void FencePieceExec(Task* task);
