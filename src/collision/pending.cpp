// Temporary bodies for collision calls whose module is not built yet.
#include "collision/camera.h"

void CameraStartClearPath() {}
void CameraSetClearOffset() {}
