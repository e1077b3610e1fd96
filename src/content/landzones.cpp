#include "content/landzones.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "lib3d/matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

constexpr float kCell = 250.0f;
// Empty cells take the lowest ground within this many cells around them.
constexpr int32_t kNeighbourReach = 2;
// Heights are rounded down to this step, so that runs of cells share one flat.
constexpr float kHeightStep = 50.0f;
constexpr float kNoGround = std::numeric_limits<float>::max();

struct Triangle {
    float x0, z0, x1, z1, lowY;
};

struct Gather {
    std::vector<Triangle> triangles;
};

bool KeepTriangle(void* ctx, const VECTOR& a, const VECTOR& b, const VECTOR& c, uint32_t) {
    auto* g = static_cast<Gather*>(ctx);
    g->triangles.push_back({std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}), std::max({a.x, b.x, c.x}),
                            std::max({a.z, b.z, c.z}), std::min({a.y, b.y, c.y})});
    return true;
}

// Node placement as the land reads it: translate, rotate, scale.
void GatherTree(const MATRIX& parent, const OBJECT* node, Gather& g) {
    for (; node != nullptr; node = node->sibling) {
        MATRIX m = parent;
        hxTranslate(&m, node->pos.x, node->pos.y, node->pos.z);
        hxRotateXYZ(&m, node->ang.x, node->ang.y, node->ang.z);
        hxScale(&m, node->scl.x, node->scl.y, node->scl.z);
        const MODEL* model = node->model;
        if (model != nullptr && model->points != nullptr && model->pointCount > 0) {
            std::vector<VECTOR> placed(model->pointCount);
            hxTransformPointArray(&m, model->points, placed.data(), static_cast<int32_t>(model->pointCount));
            CutModelTriangles(model, placed.data(), KeepTriangle, &g);
        }
        GatherTree(m, node->child, g);
    }
}

std::vector<DeathZoneEntry> MakeZones(const LANDTABLE* land, uint32_t mask) {
    Gather g;
    MATRIX unit;
    hxUnitMatrix(&unit);
    for (int32_t i = 0; i < land->entryCount; ++i) {
        const LANDENTRY& e = land->entries[i];
        if (!(e.attributes & kLandCollidable) || e.object == nullptr) continue;
        // Only the entry's own node and its children: its siblings are entries of their own.
        OBJECT root = *e.object;
        root.sibling = nullptr;
        GatherTree(unit, &root, g);
    }
    std::vector<DeathZoneEntry> zones;
    if (g.triangles.empty()) return zones;
    float minX = kNoGround, minZ = kNoGround, maxX = -kNoGround, maxZ = -kNoGround, lowest = kNoGround;
    for (const Triangle& t : g.triangles) {
        minX = std::min(minX, t.x0), minZ = std::min(minZ, t.z0);
        maxX = std::max(maxX, t.x1), maxZ = std::max(maxZ, t.z1);
        lowest = std::min(lowest, t.lowY);
    }
    float highest = -kNoGround;
    for (const Triangle& t : g.triangles)
        highest = std::max(highest, t.lowY);
    minX -= kZoneSkirt, minZ -= kZoneSkirt, maxX += kZoneSkirt, maxZ += kZoneSkirt;
    // Under everything, one flat under the lowest ground, reaching past the grid as far as a player can
    // drift while he falls from the highest ground to it: a player who slips past the band of a cell's
    // flat (falling from over a lower cell into a higher one) still ends there.
    const float outer = kZoneSkirt + (highest - lowest);
    const float floorY = std::floor((lowest - kZoneDepthUnderLand) / kHeightStep) * kHeightStep;
    zones.push_back({mask, BuildFlatObject(minX - outer, minZ - outer, maxX + outer, maxZ + outer, floorY)});
    const auto columns = static_cast<int32_t>(std::ceil((maxX - minX) / kCell));
    const auto rows = static_cast<int32_t>(std::ceil((maxZ - minZ) / kCell));
    std::vector<float> ground(static_cast<size_t>(columns * rows), kNoGround);
    auto cellOf = [&](float v, float origin, int32_t count) {
        return std::clamp(static_cast<int32_t>(std::floor((v - origin) / kCell)), 0, count - 1);
    };
    for (const Triangle& t : g.triangles) {
        const int32_t c0 = cellOf(t.x0, minX, columns), c1 = cellOf(t.x1, minX, columns);
        const int32_t r0 = cellOf(t.z0, minZ, rows), r1 = cellOf(t.z1, minZ, rows);
        for (int32_t r = r0; r <= r1; ++r)
            for (int32_t c = c0; c <= c1; ++c) {
                float& cell = ground[static_cast<size_t>(r * columns + c)];
                cell = std::min(cell, t.lowY);
            }
    }
    // A cell's flat: under its own ground, or for a cell without ground under the ground around it (a
    // player who leaves an edge falls there), or under the lowest ground of all.
    std::vector<float> height(ground.size());
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            float low = ground[static_cast<size_t>(r * columns + c)];
            if (low == kNoGround) {
                for (int32_t dr = -kNeighbourReach; dr <= kNeighbourReach; ++dr)
                    for (int32_t dc = -kNeighbourReach; dc <= kNeighbourReach; ++dc) {
                        const int32_t rr = r + dr, cc = c + dc;
                        if (rr < 0 || cc < 0 || rr >= rows || cc >= columns) continue;
                        low = std::min(low, ground[static_cast<size_t>(rr * columns + cc)]);
                    }
                if (low == kNoGround) low = lowest;
            }
            height[static_cast<size_t>(r * columns + c)] =
                std::floor((low - kZoneDepthUnderLand) / kHeightStep) * kHeightStep;
        }
    // Runs of cells of one height along x make one flat each.
    for (int32_t r = 0; r < rows; ++r) {
        int32_t c = 0;
        while (c < columns) {
            const float y = height[static_cast<size_t>(r * columns + c)];
            int32_t end = c + 1;
            while (end < columns && height[static_cast<size_t>(r * columns + end)] == y)
                ++end;
            const float x0 = minX + kCell * static_cast<float>(c),
                        x1 = minX + kCell * static_cast<float>(end);
            const float z0 = minZ + kCell * static_cast<float>(r), z1 = z0 + kCell;
            zones.push_back({mask, BuildFlatObject(x0, z0, x1, z1, y)});
            c = end;
        }
    }
    return zones;
}

} // namespace

const DeathZoneEntry* BuildZonesUnderLand(const LANDTABLE* land, uint32_t characterMask) {
    if (land == nullptr || land->entries == nullptr || land->entryCount <= 0) return nullptr;
    static std::map<std::pair<const LANDTABLE*, uint32_t>, std::vector<DeathZoneEntry>> built;
    auto [it, fresh] = built.try_emplace({land, characterMask});
    if (fresh) {
        it->second = MakeZones(land, characterMask);
        it->second.push_back({0, nullptr});
    }
    return it->second.size() > 1 ? it->second.data() : nullptr;
}
