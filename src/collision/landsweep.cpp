/*
 * Sweeps a sphere through the gathered land and reports the contact that leaves it nearest to
 * where it began. Every listed object is tested with the same start and motion, so the order of
 * the list matters only for ties. One query structure serves all objects, and its results are
 * copied out after each hit because the next may overwrite them. The two shorter functions only
 * reduce the returned bits to 0 or 1.
 */
#include "collision/landsweep.h"

#include <algorithm>
#include <cmath>

#include "angleutil.h"
#include "collision/gravity.h"
#include "collision/landcollision.h"
#include "lib3d/matrix.h"
#include "lib3d/trig.h"
#include "task.h"

int32_t SweepSphereOnLandEx(VECTOR* position, VECTOR* displacement, ANGLE3* slope, uint32_t mask,
                            float radius) {
    LandSphereQuery q{};
    q.radius = radius;
    q.centre = *position;
    q.motion = *displacement;
    GatherLandPolygons(&q);

    struct Contact {
        VECTOR position, displacement;
        int32_t slopeX, slopeZ;
        ANGLE3 delta;
    } best{};
    bool found = false;
    float bestDistance = 0.0f;
    int32_t bits = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        if (entry.flags & mask) continue;
        if (!CollideSphereLandObject(&q, entry.object)) continue;
        Contact c{q.hitCentre, q.slideRemain, q.angX, q.angZ, {0, 0, 0}};
        const VECTOR& n = q.normal;
        // Under a downward-facing surface one axis takes its angle mirrored through a half turn,
        // whichever is nearer the current slope. For a normal straight down both mirrored angles
        // are 0x8000; from x = 0x7000 and z = 0 the x axis is nearer, giving slopeX 0x8000 and
        // slopeZ 0.
        if (slope && n.y < 0.0f) {
            const int32_t ax = hxRadiansToAngle(std::asin(std::clamp(n.z, -1.0f, 1.0f)));
            const int32_t az = -hxRadiansToAngle(std::asin(std::clamp(n.x, -1.0f, 1.0f)));
            const int32_t mx = (0x8000 - ax) & 0xFFFF;
            const int32_t mz = (0x8000 - az) & 0xFFFF;
            if (DiffAngleAbs(slope->x, mx) < DiffAngleAbs(slope->z, mz)) {
                c.slopeX = mx;
                c.slopeZ = az;
            } else {
                c.slopeX = ax;
                c.slopeZ = mz;
            }
        }
        // Moving land carries the contact along with this frame's movement and rotation (the record
        // kept for player number 0).
        if (entry.task && entry.task->work3) {
            const TaskWork3Block& motion = entry.task->work3->block[0];
            c.delta = {motion.words[1].i, motion.words[2].i, motion.words[3].i};
            const VECTOR move{motion.words[4].f, motion.words[5].f, motion.words[6].f};
            hxVectorAdd(&c.position, &move);
        }
        // Measured after the land's own movement was added, so that movement counts in choosing
        // the nearest contact.
        VECTOR off = c.position;
        hxVectorSub(&off, position);
        const float distance = hxVectorLengthSq(&off);
        if (!found || distance < bestDistance) {
            best = c;
            bestDistance = distance;
            found = true;
        }
        // Contacts that are not kept count too, so the result can be 3 although the position
        // written back belongs to a single contact.
        bits |= hxVectorDot(&n, &GravityVector) <= -0.5f ? 1 : 2;
    }
    // Without contact, position and displacement are untouched, and the caller has to apply the
    // motion itself.
    if (!found) return 0;
    *position = best.position;
    *displacement = best.displacement;
    if (slope) {
        // x and z are replaced by the contact's slope, while y keeps its heading and only turns
        // with the land.
        slope->x = best.slopeX + best.delta.x;
        slope->y += best.delta.y;
        slope->z = best.slopeZ + best.delta.z;
    }
    return bits;
}

int32_t SweepSphereOnLand(VECTOR* position, VECTOR* displacement, ANGLE3* slope, float radius) {
    return SweepSphereOnLandEx(position, displacement, slope, 0, radius) != 0 ? 1 : 0;
}

int32_t SweepSphereOnLandMasked(VECTOR* position, VECTOR* displacement, ANGLE3* slope, uint32_t mask,
                                float radius) {
    return SweepSphereOnLandEx(position, displacement, slope, mask, radius) != 0 ? 1 : 0;
}
