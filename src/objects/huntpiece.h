// The hunt's pieces and hint markers ("O JQO P"): a placed piece takes part only while it is one of the
// current targets of character 3's hunt; it is picked up by touch, or by digging when it is buried, and
// lifts to the player in a short effect. A marker only tells the hunt its position.
#pragma once
#include <cstdint>

struct Task;
struct VECTOR;

// Loader of "O JQO P" (TaskWork and MotionWork, level 3).
void ObjectHuntPiece(Task* task);
void HuntPieceExec(Task* task);
void HuntPieceDisplay(Task* task);
// Draws a piece at the position, spinning it (unless paused) by the angle it keeps.
void DrawHuntPiece(const VECTOR* position, int32_t* spin);
// Exec of the pickup effect task that a find creates at the piece (TaskWork only, level 6).
void HuntPieceCollectExec(Task* task);
void HuntPieceSparkleExec(Task* task);
