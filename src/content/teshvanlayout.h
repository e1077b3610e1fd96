// Level 7's object list (one list of 90 entries for acts 0 to 2) and the layouts of its three acts: act 0
// has rings along the courtyard to its exit, with the switches, traps and scenery beside the way; act 1
// rings along the way to its exit and the light puzzle in the dark halls; act 2 rings along the terrace
// to the clear object that ends the stage (a release box there once the stage's story flag is set).
#pragma once
#include <string>

struct ObjectList;

const ObjectList* GetTeshvanObjectList();

// Writes the three acts' layout and camera files into the data folder; false on a write error.
bool WriteTeshvanLayouts(const std::string& folder);
