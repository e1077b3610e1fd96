// Level 8's object list (one list of 127 entries for acts 0 to 3) and the layouts of its four acts: act 0
// has rings along the field and its snowman, tank and serpent by the way; act 1 rings through the cave;
// act 2 the board stand on the platform, the trial rings down the slope and rings on it; act 3 rings along
// the lake cave's floor and the goal gem at its end. Objects whose module is not built yet leave at once.
#pragma once
#include <string>

struct ObjectList;

const ObjectList* GetYorrelObjectList();

// Writes the four acts' layout and camera files ("set080<act>TO.bin", "cam080<act>TO.bin") into the data
// folder; false on a write error.
bool WriteYorrelLayouts(const std::string& folder);
