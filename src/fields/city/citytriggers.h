// The city's trigger volumes and fixtures: the kart changer ("O KARTCHANGER", player 1 walking into its
// box leaves for the cart race, level 35 act 0, entrance 0), the light changer ("O LIGHTCHANGER",
// cross-fading colour ramp 0 between ramps 4 and 5 and keeping event flag 5 as the current look), the
// hidden door ("O HIDDENDOOR", two leaves sliding apart while its floor switch is on), and two solid
// fixtures ("O POWERBOX", "O CONTAINER").
//
// TaskWork: the kart changer and the light changer keep their box half sizes in scale; the light
// changer mode = watching or blending, id = kind (0 out, 1 in), user0.f = blend progress. The hidden
// door: mode = state, userWord = switch number (-1 when the placement's number is out of range),
// user0.f = opening, user1.i = hold counter, value = open time.
//
// Determinism: game thread only; reads player 1's history, the switch table and the story flags.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t { LightWatching = 0, LightBlending = 1 };
enum : uint8_t { kHiddenDoorClosed = 0, kHiddenDoorOpening = 1, HiddenDoorOpen = 2, kHiddenDoorClosing = 3 };

inline constexpr int32_t kKartLevel = 35;
inline constexpr int32_t kLightFlag = 5;
inline constexpr float kHiddenDoorOpen = 15.0f;

void KartChangerLoad(Task* task);
void KartChangerExec(Task* task);
// True when (x, y, z) lies in the kart changer's box (the point is player 1's feet).
bool IsInKartChangerBox(const Task* task, float x, float y, float z);

void LightChangerLoad(Task* task);
void LightChangerExec(Task* task);

void HiddenDoorLoad(Task* task);
void HiddenDoorExec(Task* task);
void HiddenDoorDraw(Task* task);

void PowerBoxLoad(Task* task);
void ContainerLoad(Task* task);
void FixtureExec(Task* task);
