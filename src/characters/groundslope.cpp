/*
 * Lays a character's forward axis and gravity into the plane of its ground normal, then gives the
 * angle between the two normalized results, wrapped into 16 bits by the mask.
 */
#include "characters/groundslope.h"

#include "angleutil.h"
#include "collision/gravity.h"
#include "lib3d/geometry.h"
#include "lib3d/matrix.h"
#include "player/playerframe.h"
#include "player/playerwork.h"

void GroundPlaneAxes(const TaskWork* work, const PlayerWork* player, VECTOR* forward, VECTOR* downhill) {
    PLANE plane{{0.0f, 0.0f, 0.0f}, player->groundNormal};
    VECTOR f{1.0f, 0.0f, 0.0f};
    LocalToWorldVector(work, &f);
    hxDistancePointPlane(&f, &plane, forward);
    hxDistancePointPlane(&GravityVector, &plane, downhill);
}

int32_t GroundSlopeFacing(const TaskWork* work, const PlayerWork* player, SlopeZeroAxis zero) {
    VECTOR fp{};
    VECTOR gp{};
    GroundPlaneAxes(work, player, &fp, &gp);
    if (zero == kSlopeZeroIsForward) {
        if (fp.x == 0.0f && fp.y == 0.0f && fp.z == 0.0f) fp = {1.0f, 0.0f, 0.0f};
        // On level ground gravity lies along the normal and projects to nothing, so downhill has
        // no direction without this fallback.
        if (gp.x == 0.0f && gp.y == 0.0f && gp.z == 0.0f) gp = {1.0f, 0.0f, 0.0f};
    }
    NormalizeVector(&fp);
    NormalizeVector(&gp);
    return GetAngleBetweenVectors(&fp, &gp, &player->groundNormal) & 0xFFFF;
}
