// The start-up logo and warning screens, with their own frame loop and message pump.
#pragma once
#include <cstdint>

// Shows the sequence once; returns when it has ended (or was skipped).
void ShowLogoSequence();

// Loads the loading tips for the menus' current screen and sets the front end's tips-loaded flag.
void LoadTipsForMenuChoice();
// Loads the loading tips of list n.
void LoadTips(int32_t n);
