// Level 19's layout: the flooded city's objects along the streets between the three arena positions,
// every kind of the level's object list with its SET parameters, and acceleration panels on the street
// from player 1's start to the first live path.
#pragma once
#include <string>

// Writes act 0's layout and camera files ("set1900TO.bin", "cam1900TO.bin") into the data folder; false
// on a write error.
bool WriteNyru7Layouts(const std::string& folder);
