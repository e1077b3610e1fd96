// Level 1's object list (the same for its three acts) and the layouts of its acts: rings along each
// act's course, act 1's goal figure and act 2's frog at the course's end.
#pragma once
#include <cstdint>
#include <string>

struct ObjectList;

const ObjectList* GetTolviskObjectList();

// Writes the three acts' layout and camera files ("set010<act>TO.bin", "cam010<act>TO.bin") into the
// data folder; false on a write error.
bool WriteTolviskLayouts(const std::string& folder);
