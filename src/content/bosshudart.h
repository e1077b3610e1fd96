// The boss battles' own screen pictures: the title font "b32ascii" (and its Japanese-language form
// "b32ascii_j", the same letters) of 64 cells of 32 x 32 in an 8 x 8 grid (digits, capitals, then 'a'
// to '|'), and the life gauge's "target_hpbar" (its label in the upper half, the end cap and the bar
// segment in the lower half) and "target_hp" (the fill). Looks of our own, written by the build's content
// step.
#pragma once
#include <string>

// Writes the four texture files into `folder` (a game path such as "SYSTEM"); false when one cannot be
// written.
bool WriteBossHudArt(const std::string& folder);
