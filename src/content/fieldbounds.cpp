#include "content/fieldbounds.h"

#include "collision/landtable.h"
#include "content/modelkit.h"
#include "lib3d/types.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Added pieces are few and large: the land queries gather entries and triangles by their bounding
// spheres, and the fortress tables keep their authored entry counts with the pieces in them.
constexpr float kPiece = 400.0f;
constexpr float kFlatTolerance = 0.01f; // corners this close in height make a ground face
constexpr float kLevelTolerance = 1.0f; // ground this close to the lowest counts as lying at it
constexpr float kFillDrop = 0.3f;       // the filled ground sits this far under the lowest, out of its way
constexpr float kWallBelow = 50.0f;

struct Flat {
    float x0, z0, x1, z1, y;
};

struct Extent {
    float x0 = 0.0f, z0 = 0.0f, x1 = 0.0f, z1 = 0.0f, yLow = 0.0f, yHigh = 0.0f, groundLow = 0.0f;
    bool any = false, ground = false;
};

// The entry's corners in the world (land entries here are placed by position only).
void ForEachPoint(const LANDENTRY& e, auto&& visit) {
    if (e.object == nullptr || e.object->model == nullptr) return;
    const MODEL* m = e.object->model;
    for (uint32_t i = 0; i < m->pointCount; ++i)
        visit(VECTOR{m->points[i].x + e.object->pos.x, m->points[i].y + e.object->pos.y,
                     m->points[i].z + e.object->pos.z});
}

bool Covered(const std::vector<Flat>& lowest, float x, float z) {
    for (const Flat& f : lowest)
        if (x >= f.x0 && x <= f.x1 && z >= f.z0 && z <= f.z1) return true;
    return false;
}

void AddWall(std::vector<LandCorners>& out, float x0, float z0, float x1, float z1, float y0, float y1) {
    const int32_t along = std::max(1, static_cast<int32_t>(std::ceil(std::hypot(x1 - x0, z1 - z0) / kPiece)));
    const int32_t up = std::max(1, static_cast<int32_t>(std::ceil((y1 - y0) / kPiece)));
    for (int32_t i = 0; i < along; ++i) {
        const float ta = static_cast<float>(i) / static_cast<float>(along);
        const float tb = static_cast<float>(i + 1) / static_cast<float>(along);
        const float xa = x0 + (x1 - x0) * ta, za = z0 + (z1 - z0) * ta;
        const float xb = x0 + (x1 - x0) * tb, zb = z0 + (z1 - z0) * tb;
        for (int32_t j = 0; j < up; ++j) {
            const float ya = y0 + (y1 - y0) * static_cast<float>(j) / static_cast<float>(up);
            const float yb = y0 + (y1 - y0) * static_cast<float>(j + 1) / static_cast<float>(up);
            out.push_back(LandCorners{
                {{xa, ya, za}, {xb, ya, zb}, {xa, yb, za}, {xb, yb, zb}}, 0xFF000000u, kLandSolid});
        }
    }
}

} // namespace

LANDTABLE* BuildHeldFieldLand(const LANDTABLE* base, uint32_t groundColour) {
    if (base == nullptr || base->entryCount <= 0) return nullptr;
    Extent ext;
    std::vector<Flat> flats;
    for (int32_t i = 0; i < base->entryCount; ++i) {
        const LANDENTRY& e = base->entries[i];
        if ((e.attributes & kLandSolid) == 0) continue;
        Flat f{0, 0, 0, 0, 0};
        bool first = true, level = true;
        ForEachPoint(e, [&](const VECTOR& p) {
            if (!ext.any) {
                ext = Extent{p.x, p.z, p.x, p.z, p.y, p.y, 0.0f, true, false};
            }
            ext.x0 = std::min(ext.x0, p.x);
            ext.x1 = std::max(ext.x1, p.x);
            ext.z0 = std::min(ext.z0, p.z);
            ext.z1 = std::max(ext.z1, p.z);
            ext.yLow = std::min(ext.yLow, p.y);
            ext.yHigh = std::max(ext.yHigh, p.y);
            if (first) {
                f = Flat{p.x, p.z, p.x, p.z, p.y};
                first = false;
            }
            level = level && std::fabs(p.y - f.y) < kFlatTolerance;
            f.x0 = std::min(f.x0, p.x);
            f.x1 = std::max(f.x1, p.x);
            f.z0 = std::min(f.z0, p.z);
            f.z1 = std::max(f.z1, p.z);
        });
        if (first || !level || f.x1 - f.x0 <= 0.0f || f.z1 - f.z0 <= 0.0f) continue;
        flats.push_back(f);
        ext.groundLow = ext.ground ? std::min(ext.groundLow, f.y) : f.y;
        ext.ground = true;
    }
    if (!ext.any || !ext.ground) return nullptr;
    std::vector<Flat> lowest;
    for (const Flat& f : flats)
        if (std::fabs(f.y - ext.groundLow) < kLevelTolerance) lowest.push_back(f);

    std::vector<LandRect> fill;
    for (float x = ext.x0; x < ext.x1; x += kPiece) {
        for (float z = ext.z0; z < ext.z1; z += kPiece) {
            const float xe = std::min(x + kPiece, ext.x1), ze = std::min(z + kPiece, ext.z1);
            const float xm = (x + xe) * 0.5f, zm = (z + ze) * 0.5f;
            const float samples[5][2] = {{x, z}, {xe, z}, {x, ze}, {xe, ze}, {xm, zm}};
            bool all = true;
            for (const auto& s : samples)
                all = all && Covered(lowest, s[0], s[1]);
            if (!all)
                fill.push_back(
                    LandRect{x, z, xe, ze, ext.groundLow - kFillDrop, groundColour, kLandSolid | kLandDrawn});
        }
    }
    std::vector<LandCorners> walls;
    const float y0 = ext.yLow - kWallBelow, y1 = ext.yHigh + kFieldWallClearance;
    AddWall(walls, ext.x0, ext.z0, ext.x1, ext.z0, y0, y1);
    AddWall(walls, ext.x1, ext.z0, ext.x1, ext.z1, y0, y1);
    AddWall(walls, ext.x1, ext.z1, ext.x0, ext.z1, y0, y1);
    AddWall(walls, ext.x0, ext.z1, ext.x0, ext.z0, y0, y1);

    const LANDTABLE* ground =
        fill.empty() ? nullptr
                     : BuildRectLand(fill.data(), static_cast<int32_t>(fill.size()), base->archiveName, 1);
    const LANDTABLE* rim =
        BuildQuadLand(walls.data(), static_cast<int32_t>(walls.size()), base->archiveName, 1);
    const int32_t total = base->entryCount + (ground ? ground->entryCount : 0) + rim->entryCount;
    auto* entries = new LANDENTRY[static_cast<size_t>(total)]();
    int32_t n = 0;
    for (int32_t i = 0; i < base->entryCount; ++i)
        entries[n++] = base->entries[i];
    if (ground != nullptr)
        for (int32_t i = 0; i < ground->entryCount; ++i)
            entries[n++] = ground->entries[i];
    for (int32_t i = 0; i < rim->entryCount; ++i)
        entries[n++] = rim->entries[i];
    auto* table = new LANDTABLE(*base);
    table->entries = entries;
    table->entryCount = static_cast<int16_t>(total);
    return table;
}
