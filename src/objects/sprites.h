// The sprite-task pool (objects/spritepool.h), the talk-point manager, the hint state and the stage's
// release object (objects/releasebox.h).
#pragma once
#include "objects/releasebox.h" // the stage's release object, GetReleaseObjectTask
#include "objects/spritepool.h"
#include "objects/talkpoints.h" // CreateTalkPointManager, ClearHintState
