// Three small placed objects shared by several stages, and one path helper for the cart race:
// - "O BU HINT": character 3's hunt orb. It glows brighter while player 1 is within 100, plays a hint
//   when touched, circles, makes player 1 look at it and flies off toward the nearest hunt piece still to
//   be found; for any other character it is gone for the act at once.
// - "O CLROBJ": an invisible goal sphere that ends the stage when player 1 enters it, unless the
//   stage's story flag is set already; then it places the release object once instead.
// - "C SCENECHANGER": a box that, touched while the controls are enabled, moves the play to another act
//   of the level or to another level, with an entrance. A destination outside levels 0-42 or acts 0-7
//   does nothing.
// - ResampleSixFloatPath: a path of six-float records sampled along a closed B-spline.
//
// No randomness and no clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The hunt orb: its loader (the object list's entry) and exec.
void LoadHintOrb(Task* task);
void HuntHintOrbExec(Task* task);
// Hunt orb modes.
enum : uint8_t {
    kHuntOrbWait = 0,
    kHuntOrbCircle = 1,
    kHuntOrbGuide = 2,
};

// The clear object's exec (the object list's entry) and its states.
void ClearObjectExec(Task* task);
enum : uint8_t {
    kClearObjectStart = 0,
    kClearObjectArmed = 2,
    kClearObjectRelease = 3,
    kClearObjectDone = 4,
    kClearObjectCleared = 5,
};
// The clear object's goal test: 1 when player 1 lies inside its sphere of radius (scale x + 1) x 14.
int32_t CheckClearObjectGoal(Task* task);
// The release box's goal test: player 1 inside that sphere starts the stage clear and sets the object's
// mode to kReleaseGoalReached; 1 then, else 0.
inline constexpr uint8_t kReleaseGoalReached = 5;
int32_t CheckReleaseGoal(Task* task);

// The scene changer's loader (the object list's entry) and exec.
void LoadSceneChanger(Task* task);
void SceneChangerExec(Task* task);
// Moves the play to the destination code: bits 8-15 the level, 4-7 the entrance, 0-3 the act. Within
// the current level the act changes at once; another level ends the stage toward it. A level outside
// 0-42 or an act outside 0-7 is refused (0, nothing changed); else 1.
int32_t ChangeScene(int32_t code);

// The room per control record in the shared table (steps of 0.05 from t = 0 give 19 or 20 samples a
// segment, as the single-precision sum of the steps falls), and the most control records it has room for.
inline constexpr int32_t kSixFloatSamplesPerRecord = 20;
inline constexpr int32_t kSixFloatPathMaxRecords = 128;
// Samples the closed path of `count` records of six floats (3 to kSixFloatPathMaxRecords) at steps of
// 0.05 along a uniform B-spline into the shared table; returns the number of records written, 0 (table
// untouched) for a null path or a count outside that range.
int32_t ResampleSixFloatPath(const float* records, int32_t count);
// The shared table: six floats per record, as many records as the last resample wrote.
const float* GetSixFloatPathTable();
