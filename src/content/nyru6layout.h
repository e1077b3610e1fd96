// The placements of level 18 (acts 0 and 1): smoke rising from the ship's stacks at the deck's rim and a
// few rings on the deck.
#pragma once
#include <string>

// Writes both acts' layout files into the folder (the battle reads the shared camera layout); false on a
// write error.
bool WriteNyru6Layouts(const std::string& folder);
