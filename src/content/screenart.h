// The pictures of our own for the top and main menus, the character select, the trial selects and the
// story summary: the title backdrop "ava_title_back_e" (8 tiles), the mode words "ava_title_e" and
// "ava_title" (10), the top menu's and the collection's item words "XQ_MAIN_MENU_J",
// "XQ_HELP_OPTIONS_J", "XQ_HOW_PLAY_J", "XQ_LEADER_MENU_J", the ring and frame pieces "ava_chsel" (10),
// "ava_fscmn" and "ava_metal_torvo" (4 each), the trial selects' "ava_trialactsel" (18) and digits
// "ava_new16no" (12), the menu backdrop "ava_back" (4), the window frame "kuv_window" (2), the cursor
// "ava_csr" (4) and item plates "ava_square" (3), the play-time digits "ava_suuji" (11), the emblem marks
// "ava_emblem" (3), the scroll arrows "ava_san" (2), the small character names "m_chnam" (7) and the story
// pictures "smrybg_*" (8 tiles each: four of 256 x 256, four of 128 x 128); the story-end pictures
// "endbg_<story>_<n>" (a backdrop and three pictures each), "endbg_last_<story>" (8 tiles) and the staff
// roll's logo "endbg_logo". Written by the build's content step.
#pragma once
#include <string>
#include <vector>

// The archive file names written.
std::vector<std::string> ScreenArtFiles();

// Writes them into `folder` (the build's "SYSTEM"); false when one cannot be written.
bool WriteScreenArt(const std::string& folder);
