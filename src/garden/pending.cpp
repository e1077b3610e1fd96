// Temporary bodies for garden calls whose module is not built yet.
#include "collision/hitquery.h"
#include "collision/landtable.h"
#include "content/gardenlands.h"
#include "garden/gardenanimals.h"
#include "garden/gardendata.h"
#include "garden/gardendraw.h"
#include "garden/gardenflags.h"
#include "garden/gardenmove.h"
#include "garden/gardenplaces.h"
#include "garden/gardenprompt.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/heldobjects.h"
#include "garden/places.h"
#include "garden/pomichoice.h"
#include "garden/pomireact.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "lib3d/drawstate.h"
#include "lib3d/objectdraw.h"
#include "task.h"

#include "collision/hitquery.h"
#include "garden/pomigeom.h"
#include "garden/pomiwishes.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

// Contact and stillness measures.
int32_t al_isstill(const Task* task) {
    // A task without a movement record counts as still.
    const GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr) return 1;
    // Only the level speed counts: y is left out, so a creature moving straight up or down is
    // still. Squares are compared to spare the root: x 0.03 and z 0.02 give 0.0013, under 0.0016,
    // so still.
    return m->velocity.x * m->velocity.x + m->velocity.z * m->velocity.z < 0.04f * 0.04f ? 1 : 0;
}

// Acts only while kMoveOnGround is set; otherwise the velocity is kept as it is.
void al_scalevelocity(Task* task, float f) {
    GardenMoveWork* m = al_getmovework(task);
    if (m == nullptr || (m->flags & kMoveOnGround) == 0) return;
    m->velocity.x *= f;
    m->velocity.y *= f;
    m->velocity.z *= f;
}
// Heading 0 looks along +z and a full turn is 65536. The mask folds negative angles: +x gives
// 0x4000, -x gives -0x4000 and so 0xC000.
int32_t al_headingof(float x, float z) {
    return static_cast<int32_t>(std::atan2(x, z) * 65536.0f / 6.283184f) & 0xFFFF;
}
// The race keeps no creature slots yet.
void al_clearcreatureslots() {}
