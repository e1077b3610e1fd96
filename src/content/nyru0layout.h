// Level 15's layout: the square's rings, its four grass patches, the helicopter over the buildings, the
// police car, the pole and the street clock.
#pragma once
#include <string>

// Writes the act's layout file ("set1500TO.bin"; the battle reads the shared camera layout) into the data
// folder; false on a write error.
bool WriteNyru0Layouts(const std::string& folder);
