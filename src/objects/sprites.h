// The sprite-task pool, the talk-point manager, the hint state and the stage's release object.
#pragma once

struct Task;

void ResetSpriteTasks();
// One run per logic step, and the draw of the current sprites.
void RunSpriteTasks();
void DrawSpriteTasks();
// The per-act sprite pools: created and released with the act.
void CreateSpritePools();
void ReleaseSpritePools();
// Creates the talk-point manager at stage start.
void CreateTalkPointManager();
// Clears the hint objects' state at stage start.
void ClearHintState();
// The stage's release object task, or null.
Task* GetReleaseObjectTask();
