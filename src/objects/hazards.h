// Hazards: the spike bed that rises and sinks on a fixed 140-frame cycle ("O TOGE"), the iron balls that
// swing round a bobbing pivot on a chain ("O IRON BALL", "O IRONB") and the iron ball that jumps up and
// slams down ("O IRON BALL JG", "O FeBJG"). They hurt through the damage bytes of their shapes; the
// collision pass applies the damage. The fall-off of a bouncing ball takes its heading from the game
// generator (host::rand), never the clock. Game thread only.
#pragma once

#include <cstdint>

#include "lib3d/types.h"

struct Task;

// Spike counts along x and z that a layout may ask for.
inline constexpr int32_t kSpikesMin = 1;
inline constexpr int32_t kSpikesMax = 64;

// Spike bed: loader, exec, draw.
void InitSpikes(Task* task);
void ObjectSpikes(Task* task);
void DrawSpikes(Task* task);

// Swinging iron ball: the pivot's loader, flag parse, exec, draw and destructor; a ball's and a chain
// link's set-up, exec and draw.
void InitIronBall(Task* task);
void ParseIronBallFlags(Task* task);
void ObjectIronBall(Task* task);
void DrawIronBallPivot(Task* task);
void FreeIronBall(Task* task);
void InitSwingBall(Task* task);
void SwingBall(Task* task);
void DrawSwingBall(Task* task);
void InitChainLink(Task* task);
void ChainLink(Task* task);
void DrawChainLink(Task* task);

// Bouncing iron ball: loader, exec, draw, the exec after its ground is lost.
void InitBouncingIronBall(Task* task);
void BouncingIronBall(Task* task);
void DrawBouncingIronBall(Task* task);
void BouncingIronBallFallOff(Task* task);

// n smoke puffs round the centre on a circle of radius r, each moving outwards, of size `scale`.
void CreateSmokeRing(const VECTOR* centre, float radius, float scale, int32_t count);
