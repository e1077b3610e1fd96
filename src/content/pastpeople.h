// The built-in content of the past field's townspeople: the message files ("past_mes_" + character
// letter + "_" + language letter + ".bin"), the closed street of act 0's walkers ("past_path.bin", 72
// points round the village green) and where the placed people stand.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "content/citypeople.h"

struct LayoutRow;

// The past's messages: the placed people's (numbers 0 to count - 1) followed by the 20 walkers'.
int32_t PastPlacedPeopleCount();
std::vector<FieldMessageSource> PastMessages();

// The closed street: point 71 lies on point 0, its distance the length of the loop.
std::vector<CityPathPoint> PastStreetPath();

// The placed people of an act as layout rows of "O PEOPLE".
std::vector<LayoutRow> PastPeopleRows(int32_t act);

// Writes the message files and the path file into the folder; false on a write error.
bool WritePastPeopleFiles(const std::string& folder);
