// Level 4's object list (one list of 118 entries for its three acts) and the layouts of its acts: act 0's
// rings down the road, act 1's tower run (the roof, the face and the street at its foot, with rings, signs,
// urchins and a drone), act 2's run to the release box with the helicopters, the
// police robot, the moving platforms and the lifts beside it, and character 3's hidden pieces.
#pragma once
#include <string>

struct ObjectList;

const ObjectList* GetRastovinObjectList();

// Writes the three acts' layout and camera files ("set040<act>TO.bin", "cam040<act>TO.bin") and character
// 3's act 2 layout ("set0402BR.bin") into the data folder; false on a write error.
bool WriteRastovinLayouts(const std::string& folder);
