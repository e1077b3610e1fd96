// Level 3's object list (one list of 93 entries for its three acts) and the layouts of its acts: rings
// along each act's way, the release box at the end of character 0's course, the park's rides and doors,
// and the pond's strider, bubbles, fishing spots and frog.
#pragma once
#include <cstdint>
#include <string>

#include "lib3d/types.h"

struct ObjectList;

inline constexpr int32_t kPompellListEntries = 93;

const ObjectList* GetPompellObjectList();

// The centre of the pursuing robot's volume n on character 5's way through act 1 (0 the appear volume,
// 1 the remove volume further on).
VECTOR GetPompellRobotVolume(int32_t n);

// The bowling lane's place on the plaza (its head pin, beside character 0's way) and its y angle.
VECTOR GetPompellLanePosition();
int32_t GetPompellLaneAngle();
// The jelly blob's home on the plaza, beyond reach of character 0's way.
VECTOR GetPompellBlobPosition();

// Writes the three acts' layout and camera files ("set030<act>TO.bin", "cam030<act>TO.bin") and character
// 5's act 1 ("set0301LI.bin", "cam0301LI.bin") into the data folder; false on a write error.
bool WritePompellLayouts(const std::string& folder);
