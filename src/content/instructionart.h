// The instruction screen's pictures of our own: the header list "tuto_cmn" and its language forms (the
// prompt bar, the game and controls headers), the page lists "tutomsg_<character>" in each language form
// (texture 0 the controller picture, 1 to 30 the page texts, 31 and 32 the two variants), the four-part
// picture lists "tutobg_<character>" and the mission mode's eighteen tiles "mission_tuto". Written by the
// build's content step.
#pragma once
#include <string>

// Writes them into `folder` (the build's "SYSTEM"); false when one cannot be written.
bool WriteInstructionArt(const std::string& folder);
