// Level 9's object list (one list of 206 entries for its four acts) and the layouts of its acts: act 0
// has the teleporter to the first table ahead of the level start, hall scenery, signs, decorations,
// walking figures and the terrain manager off the way and the goal gem in the far corner; act 1 has the
// ladder back to the hall ahead of its start, the fan, the lion and the lower area's drops, flies, vapour
// and smoke; act 2 the first table's pieces, act 3 the second table's.
#pragma once
#include <string>

struct ObjectList;

const ObjectList* GetLumbrioObjectList();

// Writes the four acts' layout and camera files ("set090<act>TO.bin", "cam090<act>TO.bin") into the data
// folder; false on a write error.
bool WriteLumbrioLayouts(const std::string& folder);
