// The built-in look of the mission objects: the mission card, the goal marker, the flag on its pole in
// seven cloth colours, the coin, the sign board with five pictures, the carryable person and the test
// marker's flag, and the mission fish (a jointed figure with its swim). Box models made on the first request
// and kept for the process (linked data, never freed).
#pragma once
#include <cstdint>

struct ACTION;
struct OBJECT;

enum class MissionArt : int32_t {
    kCard,
    kGoal,
    kFlagPole,
    kCoin,
    kBoard,
    kPerson,
};
inline constexpr int32_t kMissionFlagColours = 7;
inline constexpr int32_t kMissionBoardPictures = 5;

// The model tree, never null.
OBJECT* GetMissionArt(MissionArt which);
// The flag's cloth of colour n (0-6) and the board's picture n (0-4), taken modulo their counts.
OBJECT* GetMissionFlagCloth(int32_t n);
OBJECT* GetMissionBoardPicture(int32_t n);

// The mission fish: its figure with the swim motion (kMissionFishFrames frames), never null.
inline constexpr int32_t kMissionFishFrames = 60;
ACTION* GetMissionFishAction();
