// Level 2's object list (one list of 80 entries for its three acts) and the layouts of its acts: act 0's
// valley with the whirlwind "O TOROUT" on the way, the huts, rocks and smoke emitters it tears at, and its
// bridges (the spur past the bend with the long breaking bridge and the target bridge); act 1's
// ledge; act 2's two courses, each ending at a goal gem "O NYRUE".
#pragma once
#include <string>

struct ObjectList;

const ObjectList* GetThimbrayObjectList();

// Writes the three acts' layout and camera files ("set020<act>TO.bin", "cam020<act>TO.bin") into the
// data folder; false on a write error.
bool WriteThimbrayLayouts(const std::string& folder);
