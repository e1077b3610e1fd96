// The sprite-task pool (objects/spritepool.h), the talk-point manager, the hint state and the stage's
// release object (objects/releasebox.h).
#pragma once
#include "objects/releasebox.h" // the stage's release object, GetReleaseObjectTask
#include "objects/spritepool.h"

struct Task;

// Creates the talk-point manager at stage start.
void CreateTalkPointManager();
// Clears the hint objects' state at stage start.
void ClearHintState();
