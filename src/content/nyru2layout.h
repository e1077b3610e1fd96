// Level 16's layout: rings around the hall, two tables with their candles and the chandelier.
#pragma once
#include <string>

// Writes the act's layout file ("set1600TO.bin"; the battle reads the shared camera layout) into the data
// folder; false on a write error.
bool WriteNyru2Layouts(const std::string& folder);
