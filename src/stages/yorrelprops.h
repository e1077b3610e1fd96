// Level 8's water-side props: the post ("O HasiHasi"), the water rocks that players stand on ("O MIZUIWAA"
// to "O MIZUIWAC"), the windmill ("O FUUSYA1"), the planks ("O ITA01", "O ITA02"), the water weeds ("O
// MizukusaA", "O MizukusaB") and the bushes ("O MOKU A" to "O DRY B"). The list value picks the model.
// No random numbers, no clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// "O HasiHasi": its shape scaled by 1 + the SET parameters; drawn scaled the same, turned about y; its
// collision registered every frame.
void HasiHasiLoad(Task* task);
void HasiHasiExec(Task* task);

// The water rocks: a private copy of the rock's model, its radius grown by s = 1 + the largest SET
// parameter, stands as dynamic land scaled by 1 + the SET parameters, its size class by the reach
// s x (radius + centre offset). Without memory or a free land node the rock is drawn but cannot be stood
// on. Switched on while a player is within the radius + 16.
void WaterRockLoad(Task* task);
void WaterRockExec(Task* task);
void WaterRockDisplay(Task* task);
// The reach the rock's land and view test use (0 when it has no copy).
float WaterRockReach(const Task* task);
// Destructor of an object standing as dynamic land through a private model copy: the land record in
// user0 leaves the land list and the copy in user1 (game heap) is freed.
void FreeLandAndModelCopy(Task* task);

// The windmill: the blades turn by trunc((|sin(t x 180 / 130 degrees)| x 0.5 + 2.2) x 65536 / 360) a
// frame, t the frame count: 400 to 491, gusting every 130 frames. Ranges out at 1000.05.
void WindmillLoad(Task* task);
void WindmillExec(Task* task);
// The blade turn of frame t.
int32_t WindmillBladeStep(int32_t t);

// The planks: drawn turned about x and y; range out at 1000.05.
void PlankLoad(Task* task);
void PlankExec(Task* task);

// The water weeds (list value 0: "O MizukusaA", which sways only on the frames it draws; 1: "O
// MizukusaB", every frame): frames 0 to 28, scaled by the SET parameters.
void WaterWeedLoad(Task* task);
void WaterWeedExec(Task* task);

// The bushes: drawn with sorted translucency, turned about x and y.
void BushLoad(Task* task);
void BushExec(Task* task);
