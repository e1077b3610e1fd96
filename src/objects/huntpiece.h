// The hunt pieces' common parts.
#pragma once

struct Task;

// Exec of the pickup effect task that a find creates at the piece (TaskWork only, level 6).
void HuntPieceCollectExec(Task* task);
