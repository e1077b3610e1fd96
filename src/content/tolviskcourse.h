// The course objects of level 1's layouts (updraft, dolphins, rocks, pier, ramp and the rest): their rows,
// added to an act's layout image after the stage's own rows. A row's type is its entry's index in the
// level's object list, found by the entry's name, so the list's order is free to change.
#pragma once
#include <cstdint>
#include <vector>

struct ObjectList;

// Appends the act's (0-2) course rows to the layout image (a 32-byte header whose first word is the row
// count, then 32-byte rows) and raises its count. Rows whose entry the list lacks are left out.
void AddTolviskCourseRows(int32_t act, const ObjectList* list, std::vector<uint8_t>* layout);
