// The options grid's pictures of our own, "ava_option" and its other-language form "ava_option_e" (50
// sprites: the panel labels, the dialogs' words and titles, the six icons' frames), and those of the
// screens beside it: the emblem view, the display-frequency test, the sound test and the presentation
// ("ava_inetdemo", 52 sprites). Written by the build's content step.
#pragma once
#include <string>

// Writes them into `folder` (the build's "SYSTEM"); false when one cannot be written.
bool WriteOptionArt(const std::string& folder);
