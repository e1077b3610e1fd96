// The common objects' stage support: the table of stage objects and the support task that the land-scenery
// chain's set-up resets at every stage start.
#pragma once

// Clears the 10-entry table of stage objects.
void ClearStageObjectTable();
// Creates the stage's support task (task level 3, with its display routine) and resets its block.
void StartStageSupportTask();
