// Level 17's layout: rings over the leaf platforms around the start.
#pragma once
#include <string>

// Writes the act's layout file ("set1700TO.bin"; the battle reads the shared camera layout) into the data
// folder; false on a write error.
bool WriteNyru4Layouts(const std::string& folder);
