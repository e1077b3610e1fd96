// Level 6's object lists (acts 0 to 2 share one list of 137 entries in the level's order; act 3 has the
// three-entry default list) and the layouts of its acts: act 0's deck from the start to "NEXT ACT" with
// every deck part, the flaps, the wind streaks' emitters and obstacles and the deck devices beside the
// way; act 1's breakable stretch with parts and markings that sink with it, then "NEXT ACT"; act 2's
// hull floor with the tilt lever and "O RELEASE" at its far end.
#pragma once
#include <cstdint>
#include <string>

struct ObjectList;

// The list of an act (0-3); null for any other act.
const ObjectList* GetVorraspObjectList(int32_t act);

// Writes the four acts' layout and camera files ("set060<act>TO.bin", "cam060<act>TO.bin") into the data
// folder; false on a write error.
bool WriteVorraspLayouts(const std::string& folder);
