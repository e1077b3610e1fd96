// Temporary bodies for garden calls whose module is not built yet.
#include "garden/garden.h"

void PomiMainProlog() {}
void al_leavegardennow() {}
void FreeGardenFileBuffer() {}
