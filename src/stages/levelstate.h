// The action stages' own state words that the level loader resets.
#pragma once

// Clear the level's own state words at level load (levels 6, 9 and 12).
void ResetLevel6State();
void ResetLevel9State();
void ResetLevel12State();

// Level 9's table state word, cleared by a restart in level 9.
void ClearLevel9TableState();
