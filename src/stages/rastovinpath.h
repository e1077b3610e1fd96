// The elevated road's path-action paths (act 0): the routine the level's path list names for the
// stretches a player is carried along. It hands the stage's parameter block to the common path-action
// object (objects/pathaction.h). Game thread only.
#pragma once

#include "objects/pathaction.h"

struct Task;

// The stage's path-action parameter block.
extern const PathActionParams kRastovinPathActionParams;

// The routine of the road's path-action paths (the path manager leaves the path in user0 and the
// level/act key in value): the stage's parameter block into user1, then the common start.
void RastovinPathTag(Task* task);
