// The shooting levels' object list (one list of 20 entries for levels 36 and 37) and their layouts
// ("setSht1TO.bin", "setSht2TO.bin" with their follow-camera files): the placed flyers, turrets, mines,
// arms, rockets and furniture beside the act's flight path at the path frames where the plane passes
// them, and in act 1 the boss craft.
#pragma once
#include <cstdint>
#include <string>

struct ObjectList;

const ObjectList* GetShootObjectList();
// The number of placed targets of an act that count toward its destruction ratio (a twin flyer counts
// three times).
int32_t ShootLayoutCountedTargets(int32_t act);
// Writes both acts' layout and camera files into the data folder; false on a write error.
bool WriteShootLayouts(const std::string& folder);
