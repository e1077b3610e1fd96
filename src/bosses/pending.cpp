// Temporary bodies for boss calls whose module is not built yet.
#include "bosses/bossload.h"

void KessikBossLoad() {}

#include "bosses/bosscamera.h"

// No boss drives the camera yet: the pose stays as the camera left it.
