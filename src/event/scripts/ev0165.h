// The upgrade-item scenes' own slot: the glitter point that comes down round the character.
#pragma once

struct Task;

// The glitter of the running upgrade scene (its first one in 0x166), or null when there is none.
Task* UpgradeGlitter();
