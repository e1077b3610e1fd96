// The front end's pictures for the stages: the 40 stage title cards (each in its Japanese form and with
// the "_e" ending of the other text languages) as ".pvr" images, and the board stages' score label
// archive "BOARD_SCORE". Banners in colours of their own, so each card looks different; every texture has a
// global index of its own. Written by the build's content step.
#pragma once
#include <string>
#include <vector>

// The file names written ("o_stage01.pvr", "o_stage01_e.pvr", ..., "BOARD_SCORE.PVM").
std::vector<std::string> FrontEndArtFiles();

// Writes them into `folder` (a game path such as "SYSTEM"); false when one cannot be written.
bool WriteFrontEndArt(const std::string& folder);
