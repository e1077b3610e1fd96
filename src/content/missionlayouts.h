// The mission layouts of the built-in stages: for each level, act and character that has missions, the
// mission SET file "SetMi<level><act><suffix>.bin" and its parameter file "PrmMi<level><act><suffix>.bin"
// (the formats the mission layout loader reads), placed on the act's land along its run. Level 1, act 0,
// Torvo: missions 1 (ten balloons to pop), 2 (ten flags in order) and 3 (the switch, 40 seconds on the
// clock, and the goal at the end of the beach).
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
