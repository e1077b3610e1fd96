// Sound-effect banks.
#pragma once

// Loads the sound-effect banks of the current level.
void LoadStageSEBanks();
