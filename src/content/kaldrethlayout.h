// Level 5's object list (one list of 97 entries for its three acts) and the layouts of its acts: act 0's
// course over the ramps to the crater, with the erupting crater, a hammer, a lid and a lava pool beside
// the descent; act 1's course to the release box over the lava lake and its magma trigger, and character
// 6's arena with the rival robot Q-410 over the lava field; act 2's ledge with a hammer and a pool.
#pragma once
#include <string>

struct ObjectList;

const ObjectList* GetKaldrethObjectList();

// Writes the three acts' layout and camera files ("set050<act>TO.bin", "cam050<act>TO.bin", and
// character 6's "set0501QF.bin") into the data folder; false on a write error.
bool WriteKaldrethLayouts(const std::string& folder);
