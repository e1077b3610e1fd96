// The fishing line's springs, steps and drawing.
#include "characters/fishingline.h"

#include "characters/fishing.h"
#include "collision/camera.h"
#include "collision/shadow.h"
#include "gameheap.h"
#include "lib3d/latedraw.h"
#include "render/draw3d.h"
#include "task.h"

#include <initializer_list>

namespace {

constexpr float kSlackNear = 10.0f;
constexpr float kSlackFar = 20.0f;
constexpr float kStrongPull = 0.24f;
constexpr float kWeakPull = 0.08f;
constexpr float kGravity = 0.05f;
constexpr float kDamping = 0.1f;
constexpr float kStrongDamping = 0.2f;
constexpr float kAboveGround = 2.0f;
constexpr int32_t kAlphaNear = 224;
constexpr int32_t kAlphaFar = 64;
constexpr int32_t kAlphaNoCamera = 128;
constexpr int32_t kLineAttr = 0x42;
constexpr int32_t kLineQueue = 1;

// Pulls point i toward each neighbour by a share of the gap: none up to nearD, 0.08 up to farD,
// 0.24 beyond. With the slack lengths a gap of 15 gives a force of 1.2 and a gap of 25 gives 6. It
// reads i - 1 and i + 1, so i must be an inner point.
void Spring(FishingLine* line, int32_t i, float nearD, float farD) {
    VECTOR& f = line->forces[i];
    const VECTOR& p = line->points[i];
    for (int32_t j : {i - 1, i + 1}) {
        const VECTOR& q = line->points[j];
        const VECTOR d{q.x - p.x, q.y - p.y, q.z - p.z};
        const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
        float k = 0.0f;
        if (d2 > farD * farD)
            k = kStrongPull;
        else if (d2 > nearD * nearD)
            k = kWeakPull;
        else
            continue;
        f = {f.x + d.x * k, f.y + d.y * k, f.z + d.z * k};
    }
    f.y -= kGravity;
}

// The force joins the velocity before damping, and the new velocity moves the point. Under gravity
// alone the fall levels off at 0.45 a step, since 0.9 * (0.45 + 0.05) is 0.45 again.
void Integrate(FishingLine* line, int32_t i) {
    VECTOR& v = line->velocities[i];
    VECTOR& f = line->forces[i];
    VECTOR& p = line->points[i];
    const float damping = (line->dampingMask >> i & 1) != 0 ? kStrongDamping : kDamping;
    v = {v.x + f.x, v.y + f.y, v.z + f.z};
    v = {v.x - v.x * damping, v.y - v.y * damping, v.z - v.z * damping};
    p = {p.x + v.x, p.y + v.y, p.z + v.z};
    f = {0.0f, 0.0f, 0.0f};
    ANGLE3 slope{};
    const float g = GetGroundHeight(p.x, p.y + kAboveGround, p.z, &slope);
    // Ground at 10 lifts a point at 9.5 to 12; its velocity stays as it is. kNoGround is a marker,
    // not a height, so it is tested first.
    if (g != kNoGround && p.y <= g) p.y = g + kAboveGround;
}

} // namespace

FishingLine* AllocFishingLine() {
    return static_cast<FishingLine*>(GameCalloc(1, sizeof(FishingLine)));
}

void FreeFishingLine(FishingLine* line) {
    if (line != nullptr) GameFree(line);
}

void InitFishingLine(FishingLine* line, const VECTOR* start, const VECTOR*) {
    if (line == nullptr || start == nullptr) return;
    for (int32_t i = 0; i < kFishingLinePoints; ++i) {
        line->points[i] = *start;
        line->velocities[i] = {0.0f, 0.0f, 0.0f};
        line->forces[i] = {0.0f, 0.0f, 0.0f};
    }
}

void UpdateFishingLine(FishingLine* line, const VECTOR* rodTip, const VECTOR* linePoint, int32_t taut) {
    if (line == nullptr || rodTip == nullptr || linePoint == nullptr) return;
    // Taut sets both lengths to 0, so every gap above 0 gets the strong pull and the line
    // straightens.
    const float nearD = taut ? 0.0f : kSlackNear;
    const float farD = taut ? 0.0f : kSlackFar;
    line->points[0] = *rodTip;
    line->points[kFishingLinePoints - 1] = *linePoint;
    for (int32_t i = 1; i < kFishingLinePoints - 1; ++i)
        Spring(line, i, nearD, farD);
    // A second loop, so that all forces come from the positions before the step; moving points
    // inside the first loop would let a point be pulled by a neighbour that has already moved. The
    // two ends stay where they were pinned above.
    for (int32_t i = 1; i < kFishingLinePoints - 1; ++i)
        Integrate(line, i);
}

int32_t FishingLineAlpha(const FishingLine* line, int32_t i) {
    if (CameraTaskWork == nullptr) return kAlphaNoCamera;
    const VECTOR& p = line->points[i];
    const VECTOR& c = CameraTaskWork->position;
    const float dx = p.x - c.x, dy = p.y - c.y, dz = p.z - c.z;
    // A distance of 10 gives 230, cut to 224; 20 gives 155; 30 gives 30, raised to 64.
    const float a = 255.0f - (dx * dx + dy * dy + dz * dz) * 0.25f;
    if (a > static_cast<float>(kAlphaNear)) return kAlphaNear;
    if (a < static_cast<float>(kAlphaFar)) return kAlphaFar;
    return static_cast<int32_t>(a);
}

void DrawFishingLine(const FishingLine* line) {
    if (line == nullptr) return;
    // The 11 segments as pairs of ends, so that the 12 points draw as one connected line.
    constexpr int32_t kSegments = kFishingLinePoints - 1;
    float points[kSegments * 2 * 3];
    uint32_t colours[kSegments * 2];
    for (int32_t s = 0; s < kSegments; ++s) {
        for (int32_t e = 0; e < 2; ++e) {
            // Inner points are written twice, as the end of one segment and the start of the next:
            // point 1 fills entries 1 and 2.
            const int32_t i = s + e, k = s * 2 + e;
            points[k * 3] = line->points[i].x;
            points[k * 3 + 1] = line->points[i].y;
            points[k * 3 + 2] = line->points[i].z;
            colours[k] = static_cast<uint32_t>(FishingLineAlpha(line, i)) << 24 | 0x00FFFFFFu;
        }
    }
    PolygonRecord record{points, colours, nullptr, kSegments * 2};
    LateDrawLines(&record, kSegments, kLineAttr, kLineQueue);
}
