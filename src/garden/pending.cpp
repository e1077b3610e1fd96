// Temporary bodies for garden calls whose module is not built yet.
#include "garden/garden.h"

void PomiMainProlog() {}
void al_leavegardennow() {}
void FreeGardenFileBuffer() {}

#include <cmath>

#include "lib3d/types.h"

float NormalizeVector(VECTOR* v) {
    const float length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    if (length > 0.0f) {
        v->x /= length;
        v->y /= length;
        v->z /= length;
    }
    return length;
}
