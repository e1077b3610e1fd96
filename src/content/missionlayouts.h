// The mission layouts of the built-in stages: for each level, act and character that has missions, the
// mission SET file "SetMi<level><act><suffix>.bin" and its parameter file "PrmMi<level><act><suffix>.bin"
// (the formats the mission layout loader reads), each mission's card and objects placed on the act's land
// along the run the stick held forward takes from the start: balloons, flags and coins to take, target
// drones, lost ones to bring to their goal, the floor switch that starts the clock, the level's own rings
// laid out for a mission, the fish of the fishing missions, and the goals. Every mission is laid out for the
// character its card shows, on levels 1 to 10 and 12.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One act's mission layout as written: where it plays and its two file images.
struct MissionActLayout {
    int32_t level;
    int32_t act;
    int32_t character; // the character number whose set-file suffix the names take
    std::vector<uint8_t> set;
    std::vector<uint8_t> params;
};

// Every built-in act's mission layout (the test level's is its own, in testmissions).
std::vector<MissionActLayout> BuildMissionLayouts();

// The set-file suffix of a character number ("TO" for any number without one of its own).
const char* MissionLayoutSuffix(int32_t character);

// Writes every layout's two files into `folder` (a game path such as "SYSTEM"); false when one fails.
// Run by the build's content step.
bool WriteMissionLayouts(const std::string& folder);
