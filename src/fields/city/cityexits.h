// The city field's two simplest exits, both set objects of its object list: the invisible scene-change
// volume ("SCENE CHANGE", "SCENE CHANGE QM"), which stores the entrance its placement names and sends
// the game to the placement's level and act, and the boat at the pier of area 3 ("O BOAT"), which takes
// player 1 to the flying fortress field.
//
// Determinism: game thread only; reads player 1's position, the character and the story flags.
#pragma once
#include <cstdint>

struct Task;

// The volume's destination code (the placement's rotation z): bits 0-3 act, 4-7 entrance, 8-15 level.
inline constexpr int32_t kSceneChangeLastLevel = 42;

// The volume's loader and exec.
void SceneChangeLoad(Task* task);
void SceneChangeExec(Task* task);

// The act a volume's level `level` with placement act `act` lands in for the character.
int32_t SceneChangeAct(int32_t level, int32_t act, int32_t character);

// True when player 1's position lies in the volume of the task (its half extents in its work).
bool IsInSceneChangeVolume(const Task* task, float x, float y, float z);

// The boat's loader (outside area 3 it only writes "ACT STATION ONLY !" and stays a loader) and modes.
enum : uint8_t { kBoatAfloat = 0, kBoatBoarding = 1, kBoatAbsent = 4, kBoatLeaving = 5 };
void BoatLoad(Task* task);
void BoatExec(Task* task);
// 1 when the boat serves the character (its story flag is set), else 0.
int32_t IsBoatInService(int32_t character);
