// The creatures' colour palettes.
#pragma once

// Loads the creature core's palette files (at garden start).
void al_loadpalettes();
