// Torvo's effect tasks, each started with the player's TaskWork: the spin trails and flashes, the charge
// dust and sparks, the alternate form's spin effects, the homing flashes and the charged glow.
//
// Each starter creates one task (TaskWork only, the player's number in its value) and answers it, or
// null when no task was free. The effects find their player by number every frame and end (or stop
// drawing) once it is gone; they draw through the late-draw queue and touch play only through the sparks'
// collision spheres. Random numbers come from the game generator (rand), never the clock. Game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
struct PlayerWork;

// The spin trail (level 6): a copy of the trail model stretched from where the player was to where he is,
// bent toward his new place, for up to 20 frames (18 when the two frames before left no trail); a start
// 40 or more away (a warp) ends it without a draw.
Task* StartTorvoSpinTrail(TaskWork* work);
// The flashes (level 5): the spin flash follows the player, the charge dust stays by him, the homing
// flash stays where it started and shrinks from scale 3.0 by 0.4 a frame.
Task* StartTorvoSpinFlash(TaskWork* work);
Task* StartTorvoChargeDust(TaskWork* work);
Task* StartTorvoHomingFlash(TaskWork* work);
// One spark (level 2) flying in from around the player, with a ribbon (level 3) of at most `count` points
// behind it; the spark lives count + 1 frames at most. Answers the spark.
Task* StartTorvoSparks(TaskWork* work, int32_t count);
// The alternate form's effects (the level-19 boss module's tasks).
Task* StartTorvoAltSpinEffect(TaskWork* work);
Task* StartTorvoAltSpinEffect2(TaskWork* work);
Task* StartTorvoAltHomingEffect(TaskWork* work);
// Draws the glow of a charged Torvo at the current matrix (nothing while logic steps are pending).
void DrawTorvoChargeGlow(TaskWork* work, PlayerWork* player);
