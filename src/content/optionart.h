// The options grid's pictures of our own, "ava_option" and its other-language form "ava_option_e" (50
// sprites: the panel labels, the dialogs' words and titles, the six icons' frames). Written by the
// build's content step.
#pragma once
#include <string>

// Writes them into `folder` (the build's "SYSTEM"); false when one cannot be written.
bool WriteOptionArt(const std::string& folder);
