// Level 12's object lists (one per act: the common objects, the scene changer, the gears in all four
// acts, the cargo pieces in acts 2 and 3, the start platform in act 2) and the layouts of its four acts.
#pragma once
#include <cstdint>
#include <string>

struct ObjectList;

// The act's list (0-3), or null for another act.
const ObjectList* GetCobbrithObjectList(int32_t act);

// Writes the four acts' layout and camera files ("set120<act>TO.bin", "cam120<act>TO.bin") into the data
// folder; false on a write error.
bool WriteCobbrithLayouts(const std::string& folder);
