// The result screens' pictures: the window pieces "SCORE_BACK", the action-stage labels "SCORE_ACT", the
// boss trial's "SCORE_BOSS", the mini-games' "SCORE_MOLE", "SCORE_BOARD", "SCORE_SHOOT" and "SCORE_CART", and
// the emblem award's "SCORE_RESULT" (each label list also in its "_E" form for
// every text language but Japanese), the emblem display's two halves "hyoji_emblem0" and "hyoji_emblem1", and
// the 51 mission cards "mcard00".."mcard50" with their "_e" forms. Words and colours of our own. Written by
// the build's content step.
#pragma once
#include <string>

// Writes them into `folder` (a game path such as "SYSTEM"); false when one cannot be written.
bool WriteResultArt(const std::string& folder);
