/*
 * Answers where the land lies around a point and draws a flat shadow quad on it. Each query
 * refills the shared LandCollisionList around its point, probes the entries one by one and keeps
 * the best surface, so a list does not survive the next query. Entries with a task are moving land
 * and are first tested for reach. The shadow draws take a ground height, either looked up or
 * handed in, shrink the quad with the height above it and submit it as a late draw. The character
 * probe also carries its results from one call to the next, to notice entry into water.
 */
#include "collision/shadow.h"

#include <cmath>
#include <initializer_list>

#include "collision/landcollision.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "player/player.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "task.h"

namespace {

// A flat square of 10 by 10 around the origin, so a shadow scale of 1 covers 10 units. Its corners
// lie 7.071068 from the centre, the square root of 50, which is the radius given to the model.
VECTOR g_shadowPoints[4] = {
    {-5.0f, 0.0f, -5.0f}, {-5.0f, 0.0f, 5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}};
VECTOR g_shadowNormals[4] = {{0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
int16_t g_shadowIndices[6] = {0, 1, 3, 0, 3, 2};
// There is one entry per index, not per point, in the order of g_shadowIndices; points 0 and 3 are
// used twice and so appear twice with the same values.
MESHSET_UV g_shadowUVs[6] = {{7, 247}, {7, 7}, {247, 7}, {7, 247}, {247, 7}, {247, 247}};
MATERIAL g_shadowMaterial = {0xCCB2B2B2u, 0u, 0.0f, 58u, 0x94318400u};
MESHSET g_shadowMeshset = {kMeshTriangles, 2,       g_shadowIndices, nullptr,
                           nullptr,        nullptr, g_shadowUVs,     nullptr};
MODEL g_shadowModel = {g_shadowPoints,     g_shadowNormals, 4, &g_shadowMeshset, &g_shadowMaterial, 1, 1,
                       {0.0f, 0.0f, 0.0f}, 7.071068f};

// How far the owner of a moving land entry moved it up this frame.
float VerticalStep(const LandListEntry& entry) {
    // Static land gives 0, so callers can add the step without asking what kind of entry they
    // hold.
    if (!entry.task || !entry.task->work3) return 0.0f;
    return entry.task->work3->block[0].words[5].f;
}

// Moving land is skipped when the point lies beyond the largest scale component (signed) times the
// model's radius from the land object, measured in x and z only or in all three axes.
bool OutOfReach(const LandListEntry& entry, const VECTOR& p, bool threeAxes) {
    const OBJECT* o = entry.object;
    if (!o) return true;
    const float radius = o->model ? o->model->radius : 0.0f;
    // Scales of 1, 2 and 1 with radius 10 give a reach of 20. A point 12 away in x and 16 in z is
    // exactly 20 away and is still kept. Without a model the reach is 0.
    const float reach = std::fmax(std::fmax(o->scl.x, o->scl.y), o->scl.z) * radius;
    const float dx = p.x - o->pos.x;
    const float dy = threeAxes ? p.y - o->pos.y : 0.0f;
    const float dz = p.z - o->pos.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz) > reach;
}

bool IsWater(const LandListEntry& entry) {
    return (entry.flags & kLandWaterFlags) != 0;
}

float NearestGround(float x, float y, float z, ANGLE3* out, bool solidOnly) {
    MakeLandCollisionList(x, y, z, 5.0f);
    const VECTOR p{x, y, z};
    float best = kNoGround;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        // Anything with a task counts as not solid here, so the solid variant ignores moving
        // platforms as well as water.
        if (solidOnly && (entry.task || IsWater(entry))) continue;
        if (entry.task && OutOfReach(entry, p, false)) continue;
        LandGroundQuery q{};
        q.point = p;
        if (!GetLandObjectGround(&q, entry.object) || !q.ground.hit) continue;
        const float h = q.ground.coordinate;
        // Nearest counts in both directions: from y 10, static floors at 4 and 13 give 13. At
        // equal distance the earlier entry stays. The angles are written only on a hit, so out
        // keeps the caller's values when no land is found.
        if (std::fabs(y - h) < std::fabs(y - best)) {
            best = h + VerticalStep(entry);
            if (out) {
                out->x = q.ground.angleX;
                out->z = q.ground.angleZ;
            }
        }
    }
    return best;
}

// Whether a is nearer to the point than b along the side's axis.
bool Nearer(int32_t side, float a, float b) {
    // Even sides hold surfaces on the low side of the point, odd sides those on the high side.
    // With the point at 0, a floor at -3 beats one at -8 because it is larger, and a ceiling at 3
    // beats one at 8.
    return (side & 1) ? a < b : a > b;
}

int32_t ProbeAround(LandSixQuery* probe, bool skipWater) {
    for (int32_t s = 0; s < 6; ++s) {
        probe->side[s].hit = 0;
        // Each side starts at the farthest value for its direction, so the first real hit replaces
        // it. A side that finds nothing keeps hit at 0.
        probe->side[s].coordinate = (s & 1) ? kNoCeiling : kNoGround;
    }
    MakeLandCollisionList(probe->point.x, probe->point.y, probe->point.z, 1.0f);
    int32_t any = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        if (entry.task && OutOfReach(entry, probe->point, true)) continue;
        if (skipWater && IsWater(entry)) continue;
        LandSixQuery q{};
        q.point = probe->point;
        if (!ProbeLandObject6Dir(&q, entry.object)) continue;
        any = 1;
        // Sides are merged separately, so the final result may combine surfaces of several
        // objects. A nonzero return does not mean that a given side was hit; test its own hit
        // field.
        for (int32_t s = 0; s < 6; ++s)
            if (q.side[s].hit && Nearer(s, q.side[s].coordinate, probe->side[s].coordinate))
                probe->side[s] = q.side[s];
    }
    return any;
}

} // namespace

// The shadow draws share this one object and place it through the matrix stack, leaving its
// position and scale as they are.
OBJECT DropShadowObject = {0x17,    {&g_shadowModel}, {0.0f, 0.0f, 0.0f}, {0, 0, 0}, {1.0f, 1.0f, 1.0f},
                           nullptr, nullptr};

float GetGroundHeight(float x, float y, float z, ANGLE3* out) {
    MakeLandCollisionList(x, y, z, 10.0f);
    const VECTOR p{x, y, z};
    float best = kNoGround;
    int32_t angleX = 0, angleZ = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        if (entry.task && OutOfReach(entry, p, false)) continue;
        // Water is passed over, so a shadow above a pool falls on the bed and not on the surface.
        if (IsWater(entry)) continue;
        LandVerticalQuery q{};
        q.point = p;
        ProbeLandObjectVertical(&q, entry.object);
        // The probe takes a surface exactly at the point's height as above; ground there counts as below.
        for (const LandProbeHit* found : {&q.below, &q.above}) {
            if (!found->hit) continue;
            const float h = found->coordinate + VerticalStep(entry);
            // Takes the highest surface at or below y: from y 10, surfaces at 2, 7 and 12 give 7.
            // The step is added first, so moving land at 9.8 that rises by 0.5 counts as 10.3 and
            // is left out.
            if (h <= y && h > best) {
                best = h;
                angleX = found->angleX;
                angleZ = found->angleZ;
            }
        }
    }
    // Unlike the nearest-ground queries, this writes out even when nothing was found, with both
    // angles 0.
    if (out) {
        out->x = angleX;
        out->z = angleZ;
    }
    return best;
}

float GetNearestGroundHeight(float x, float y, float z, ANGLE3* out) {
    return NearestGround(x, y, z, out, false);
}

float GetNearestSolidGroundHeight(float x, float y, float z, ANGLE3* out) {
    return NearestGround(x, y, z, out, true);
}

int32_t ProbeLandAround(LandSixQuery* probe) {
    return ProbeAround(probe, true);
}

// The second land list holds the water-like land around the point alone: the query a water walker keeps
// to the water with.
int32_t ProbeLandAroundEx(LandSixQuery* probe) {
    for (int32_t s = 0; s < 6; ++s) {
        probe->side[s].hit = 0;
        probe->side[s].coordinate = (s & 1) ? kNoCeiling : kNoGround;
    }
    MakeLandCollisionList(probe->point.x, probe->point.y, probe->point.z, 1.0f);
    int32_t any = 0;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        // The reverse of ProbeAround's water filter: only water entries that have an object get
        // through.
        if (!IsWater(entry) || entry.object == nullptr) continue;
        if (entry.task && OutOfReach(entry, probe->point, true)) continue;
        LandSixQuery q{};
        q.point = probe->point;
        if (!ProbeLandObject6Dir(&q, entry.object)) continue;
        any = 1;
        for (int32_t s = 0; s < 6; ++s)
            if (q.side[s].hit && Nearer(s, q.side[s].coordinate, probe->side[s].coordinate))
                probe->side[s] = q.side[s];
    }
    return any;
}

int32_t ProbeLandAroundAll(LandSixQuery* probe) {
    return ProbeAround(probe, false);
}

// Shadow draws -----------------------------------------------------------------------------------------

namespace {

// Lifts the quad off the floor, as two surfaces in the same plane would flicker against each other
// in the depth test.
constexpr float kShadowLift = 0.3f;

void RotateIf(MATRIX* (*rotate)(MATRIX*, int32_t), int32_t angle) {
    // Angles are taken within one turn of 0x10000, so a negated one becomes its positive equal:
    // -0x4000 turns into 0xC000. A full turn becomes 0 and is skipped.
    angle &= 0xFFFF;
    if (angle) rotate(nullptr, angle);
}

float Shrink(float height) {
    // Gives 1 at height 0 and 0.25 at height 100. The absolute value treats ground above the
    // object like ground below it, and the added 1 rules out a division by zero.
    return 1.0f / (std::fabs(height) * 0.03f + 1.0f);
}

// Lays the shadow on the ground at g under the work: tilted by the slope, turned by the y angle.
void PlaceShadow(const TaskWork* work, float g, int32_t slopeX, int32_t slopeZ, int32_t turnY, float s) {
    // The slope comes before the y turn, so the shadow turns within the plane of the ground. The
    // scale comes last and works along the quad's own axes; the 0.8 makes it 10 by 8 at scale 1.
    hxTranslate(nullptr, work->position.x, g + kShadowLift, work->position.z);
    RotateIf(hxRotateZ, slopeZ);
    RotateIf(hxRotateX, slopeX);
    RotateIf(hxRotateY, turnY);
    hxScale(nullptr, s, s, 0.8f * s);
}

float GroundShadow(const TaskWork* work, float size, float probeY, ANGLE3* slope, int32_t turnY) {
    SetCommonTexList();
    hxPushCurrentMatrix();
    // The lookup starts at probeY, but the shrink below uses the work's real height. The call also
    // fills the slope that PlaceShadow reads, so it must come first and slope must not be null.
    const float g = GetGroundHeight(work->position.x, probeY, work->position.z, slope);
    const float s = size * Shrink(work->position.y - g);
    PlaceShadow(work, g, slope->x, slope->z, turnY, s);
    LateDrawObjectClipBias(&DropShadowObject, s);
    hxPopMatrix1();
    return g;
}

} // namespace

float DrawShadow(const TaskWork* work, float size) {
    if (DrawsSkipped()) return kNoGround;
    ANGLE3 slope{};
    // Looking from 4 above the position still finds a floor that the object has sunk into by up to
    // that much.
    return GroundShadow(work, size, work->position.y + 4.0f, &slope, -work->angle.y);
}

float DrawShadowOnGround(const TaskWork* work, float size, ANGLE3* out) {
    // On skipped draws no lookup is made: the return is kNoGround and out stays unwritten, so
    // neither tells whether there is ground.
    if (DrawsSkipped()) return kNoGround;
    ANGLE3 slope{};
    ANGLE3* angles = out ? out : &slope;
    return GroundShadow(work, size, work->position.y, angles, work->angle.y);
}

void DrawCharacterShadow(const TaskWork* work, const GroundProbe* probe) {
    if (DrawsSkipped()) return;
    const float g = probe->groundHeight;
    // Ground 20000 or more below draws nothing. The negated form also rejects a height that is not
    // a number.
    if (!(g > work->position.y - 20000.0f)) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    // The added 1 matches the probe, which looks from 1 above the position. A character standing
    // on the ground therefore gets a factor of about 0.97.
    const float s = probe->shadowSize * Shrink(work->position.y - g + 1.0f);
    PlaceShadow(work, g, probe->angleX, probe->angleZ, -work->angle.y, s);
    LateDrawObjectClipBias(&DropShadowObject, s);
    hxPopMatrix1();
}

void DrawShadowBlob(const TaskWork* work, float g) {
    if (DrawsSkipped()) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, work->position.x, g + 0.2f, work->position.z);
    // The slope is taken from the work's own x and z angles, so the caller has to have set them to
    // the ground's tilt.
    RotateIf(hxRotateZ, work->angle.z);
    RotateIf(hxRotateX, work->angle.x);
    const float s = Shrink(work->position.y - g);
    hxScale(nullptr, s, s, 0.8f * s);
    LateDrawModelClipBias(DropShadowObject.model, s);
    hxPopMatrix1();
}

void DrawShadowAt(const ANGLE3* angles, const VECTOR* position, float s) {
    if (DrawsSkipped()) return;
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, position->x, position->y, position->z);
    RotateIf(hxRotateZ, angles->z);
    RotateIf(hxRotateX, angles->x);
    // Two scales follow each other, so the size grows with the square of s: at 2 the quad covers
    // 40 by 32. The clip value s * s follows from that. No lift is added, so the position must
    // already lie above the floor.
    hxScale(nullptr, s, s, s);
    hxScale(nullptr, s, s, 0.8f * s);
    LateDrawObjectClipBias(&DropShadowObject, s * s);
    hxPopMatrix1();
}

void ProbeGroundAndDrawShadow(TaskWork* work, GroundProbe* probe) {
    if (probe->aboveFlags & kLandWaterFlags) {
        // Here aboveFlags still holds the previous call's result and prevAboveFlags the one before
        // it. The splash comes only on the change from no water above to water above, the ripple
        // on each call while water is above.
        if (!(probe->prevAboveFlags & kLandWaterFlags)) SplashOnWaterEntry(work);
        const VECTOR surface{work->position.x, probe->aboveHeight, work->position.z};
        WaterSurfaceRipple(static_cast<int32_t>(work->value & 0xFF), &surface);
    }
    // The flags must move to the previous fields after the water test and before they are cleared;
    // otherwise the next call could not see the change.
    probe->prevAboveFlags = probe->aboveFlags;
    probe->prevGroundFlags = probe->groundFlags;
    probe->aboveFlags = 0;
    probe->groundFlags = 0;

    // Looking from 1 above the position makes a floor exactly at the feet count as below instead
    // of above.
    const VECTOR p{work->position.x, work->position.y + 1.0f, work->position.z};
    MakeLandCollisionList(work->position.x, work->position.y, work->position.z, 200.0f);
    probe->aboveHeight = kNoCeiling;
    probe->groundHeight = kNoGround;
    for (int32_t i = 0; i < LandCollisionList.count; ++i) {
        const LandListEntry& entry = LandCollisionList.entries[i];
        if (IsWater(entry)) {
            LandVerticalQuery q{};
            q.point = p;
            // Water gets this extra model probe without a reach test and then goes through the
            // object probe below as well; the lower of the surfaces found above the point wins.
            if (ProbeLandModelVertical(&q, entry.object) && q.above.hit &&
                q.above.coordinate < probe->aboveHeight) {
                probe->aboveHeight = q.above.coordinate;
                probe->aboveFlags = entry.flags;
            }
        } else if (entry.task && OutOfReach(entry, p, false)) {
            continue;
        }
        LandVerticalQuery q{};
        q.point = p;
        ProbeLandObjectVertical(&q, entry.object);
        const float step = VerticalStep(entry);
        if (q.above.hit && q.above.coordinate + step < probe->aboveHeight) {
            probe->aboveHeight = q.above.coordinate + step;
            probe->aboveFlags = entry.flags;
        }
        // Height, flags and angles are taken together, so they describe the same surface. With no
        // ground found, the angles keep their values from an earlier call.
        if (q.below.hit && q.below.coordinate + step > probe->groundHeight) {
            probe->groundHeight = q.below.coordinate + step;
            probe->groundFlags = entry.flags;
            probe->angleX = q.below.angleX;
            probe->angleZ = q.below.angleZ;
        }
    }
    DrawCharacterShadow(work, probe);
}
