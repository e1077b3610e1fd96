// The test level's mission layout (level 11, act 0, character 0): mission 1's card on the start point,
// three balloons counted to three along the run the stick held forward takes and the goal past them
// (no rings needed); mission 2's card and three flags to take in order; mission 3's card, the timer on
// switch 32 (ten seconds), the switch beside it and its goal. Files "SetMi1100TO.bin", "PrmMi1100TO.bin".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The file images of act 0's layout (the placements and their parameters); empty for other acts.
std::vector<uint8_t> BuildTestMissionSetFile(int32_t act);
std::vector<uint8_t> BuildTestMissionParamFile(int32_t act);

// Writes act 0's two files into `folder` (a game path such as "SYSTEM"); false when one fails. Run by
// the build's content step.
bool WriteTestMissionFiles(const std::string& folder);
