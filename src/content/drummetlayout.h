// Level 10's object list (one list of 104 entries for acts 0 to 2) and the layouts of its acts: act 0 has
// the colour doors and their boxes, the trigger boxes, the double gate and the seven fixed gates on their
// pads, the elevator at its landing with switch 2 and a scene changer to act 1; act 1 the elevator at its
// floor; act 2 the elevator's arrival and "C RELEASE" along the hall, with the hover drones and the
// robots beside the way. Objects whose module is not built yet leave at once.
#pragma once
#include <cstdint>
#include <string>

struct ObjectList;

const ObjectList* GetDrummetObjectList();

// Writes the three acts' layout and camera files ("set100<act>TO.bin", "cam100<act>TO.bin") into the data
// folder; false on a write error.
bool WriteDrummetLayouts(const std::string& folder);
