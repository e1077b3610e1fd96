// Temporary bodies for garden calls whose module is not built yet.
#include "garden/garden.h"

void PomiMainProlog() {}
void al_leavegardennow() {}
void FreeGardenFileBuffer() {}
// No garden place is entered until the garden's stages exist.
int32_t al_getplace() {
    return -1;
}
