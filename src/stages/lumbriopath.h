// The gaming hall's path-action paths: the routine the level's path lists name for a run the players are
// carried along. It hands the stage's parameter block to the common path-action object
// (objects/pathaction.h). Game thread only.
#pragma once

#include "objects/pathaction.h"

struct Task;

// The stage's path-action parameter block.
extern const PathActionParams kLumbrioPathActionParams;

// The routine of the level's path-action paths (the path manager leaves the path in user0 and the
// level/act key in value): the stage's parameter block into user1, then LumbrioStartPathAction.
void LumbrioPathTag(Task* task);
// The common path-action start (StartPathAction) with the block found in user1.
void LumbrioStartPathAction(Task* task);
