// The textures of the boards, as single texture files: Torvo's "tvboard" and its other paint
// "tvboard_alt0" (the board task picks one by the play frame), Kipo's "kpboard". Written by the build's
// content step.
#pragma once
#include <string>

// Writes them into `folder` (the build's "SYSTEM"); false when one cannot be written.
bool WriteBoardArt(const std::string& folder);
