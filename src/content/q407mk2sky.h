// The background archive of the Q-407 mk2 battle (level 25), "Q407R_BG": the sky's textures, a clear
// evening blue fading into the haze at the horizon.
#pragma once
#include <string>

inline constexpr char kQ407Mk2SkyArchive[] = "Q407R_BG";

// Writes <folder>/Q407R_BG.PVM; false when it cannot be written.
bool WriteQ407Mk2SkyArchive(const std::string& folder);
