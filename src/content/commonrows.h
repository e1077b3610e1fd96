// Layout rows of the common set objects a level's course offers beside its way: a block of them laid out
// in rows on the ground, each at the height and with the sizes its kind wants (boxes and balloons in the
// air, the invisible walls and shapes given their extents).
#pragma once
#include <vector>

#include "content/layoutfile.h"
#include "lib3d/types.h"

// Places `names` in rows of `perRow` from `origin`, 30 apart along `along` and `across` (unit vectors on
// the ground).
void AddCommonObjectBlock(std::vector<LayoutRow>& rows, const std::vector<const char*>& names, VECTOR origin,
                          VECTOR along, VECTOR across, int perRow);
