// The light ball: a glowing, flickering ball that follows a point of its owner and sheds drifting sparks
// (the hint orb, the spirit in cutscenes, an enemy's ball), and the burst that flashes once from it. The
// ball is a child task of its owner; sparks and bursts are level-6 tasks that end by themselves. While a
// cutscene plays, the ball and its sparks run at twice the pace.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;
struct VECTOR;

// Textures of the light-ball list: the ball's eight frames and the spark.
inline constexpr uint32_t kLightBallTextures = 9;

// A ball following `anchor` (three floats the owner keeps), as a child of `owner`; its destructor writes
// null into `slot` (the owner's word that holds it). Colour white, size 4. Null when the pool is full.
Task* CreateSparkleTask(Task* owner, Task** slot, const VECTOR* anchor);
// Size and brightness of the ball; its TaskWork, or null for a null task.
TaskWork* SetSparkleParams(Task* sparkle, float size, float alpha);
// A one-time flash from the ball's position and red; nothing for a null task.
void CreateSparkleBurst(Task* sparkle);
// While the flag is not 0 every light-ball sprite is drawn in front of the other late-drawn items.
// Returns the flag.
intptr_t SetSparkleDrawOnTop(intptr_t flag);
// The flag (1 by default).
intptr_t GetSparkleDrawOnTop();
// Moves `point` `length` toward `target` and leaves the step in `target`.
void VectorDirScaled(VECTOR* point, VECTOR* target, float length);

// The pace factor: 2 after a ball was made during a cutscene, until a ball's step finds none playing.
int32_t GetSparklePace();

void SparkleTaskExec(Task* task);
void SparkleTrailExec(Task* task);
void SparkleBurstExec(Task* task);
