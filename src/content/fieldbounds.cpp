/*
 * Closes off a field: takes a land table and returns a new one with ramps, filler ground and
 * surrounding walls added. The solid entries are first measured into one extent and sorted into
 * level faces and slopes. Ramps come next, since they may reach past the old edge and widen the
 * extent that the filler and the walls are then laid out from. The new pieces are turned into land
 * entries and appended behind the base entries. No state is kept between calls.
 */
#include "content/fieldbounds.h"

#include "content/modelkit.h"
#include "content/registration.h"
#include "lib3d/types.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Added pieces are few and large: the land queries gather entries and triangles by their bounding
// spheres, and the fortress tables keep their authored entry counts with the pieces in them.
constexpr float kPiece = 400.0f;
constexpr float kFlatTolerance = 0.01f; // corners this close in height make a ground face
constexpr float kLevelTolerance = 1.0f; // ground this close to the lowest counts as lying at it
constexpr float kFillDrop = 0.3f;       // the filled ground sits this far under the lowest, out of its way
// The walls start this far under the lowest solid point, so they also reach below the filled
// ground and leave no gap at its edge.
constexpr float kWallBelow = 50.0f;
constexpr float kJoinTolerance = 1.0f; // faces this close side by side are one piece of ground
constexpr float kRampSlope = 0.4f;     // rise over run of the ramps down from raised ground
constexpr float kRampHalfWidth = 30.0f;
constexpr float kRampPiece = 200.0f;
constexpr uint32_t kRampColour = 0xFFA89C84u;
constexpr int32_t kClearCost = 1000; // a ramp through an area kept clear counts as this many crossings

// A face's bounding box seen from above. For a slope, y is just the height of its first corner,
// and the ramp code does not read it.
struct Flat {
    float x0, z0, x1, z1, y;
};

// The bounds of all solid points. The numbers mean nothing until any is set, and groundLow needs
// ground, which is set by the first level face.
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

// Edges count as inside, so a point on the seam between two faces is covered.
bool Covered(const std::vector<Flat>& lowest, float x, float z) {
    for (const Flat& f : lowest)
        if (x >= f.x0 && x <= f.x1 && z >= f.z0 && z <= f.z1) return true;
    return false;
}

// Splits the wall into equal pieces no longer or higher than kPiece: a length of 900 gives 3
// pieces of 300. At least one piece is made each way, which also keeps the divisions away from
// zero. The pieces are solid but not drawn, so the wall is felt and not seen.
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

// The groups of touching ground faces at one height.
struct Island {
    float x0, z0, x1, z1, y;
};

// Compares the boxes from above and ignores height. Boxes that merely share an edge touch even at
// tolerance 0.
bool Touch(const Flat& a, float x0, float z0, float x1, float z1, float tolerance) {
    return a.x0 <= x1 + tolerance && x0 <= a.x1 + tolerance && a.z0 <= z1 + tolerance &&
           z0 <= a.z1 + tolerance;
}

// Joins faces through parent links: each face starts as its own group, and touching faces of like
// height have their roots linked. Heights are compared pair by pair, so a chain at 10, 10.8 and
// 11.6 becomes one island, which keeps the height of its first face. The island's box spans all
// its faces, including any gaps between them.
std::vector<Island> Islands(const std::vector<Flat>& flats) {
    std::vector<int32_t> group(flats.size());
    for (size_t i = 0; i < flats.size(); ++i)
        group[i] = static_cast<int32_t>(i);
    const auto root = [&](int32_t i) {
        while (group[static_cast<size_t>(i)] != i)
            i = group[static_cast<size_t>(i)];
        return i;
    };
    for (size_t i = 0; i < flats.size(); ++i)
        for (size_t j = i + 1; j < flats.size(); ++j) {
            const Flat& a = flats[i];
            const Flat& b = flats[j];
            if (std::fabs(a.y - b.y) < kLevelTolerance && Touch(a, b.x0, b.z0, b.x1, b.z1, kJoinTolerance))
                group[static_cast<size_t>(root(static_cast<int32_t>(j)))] = root(static_cast<int32_t>(i));
        }
    std::vector<Island> out;
    // Maps a group's root to its place in out; -1 means the group has no island yet.
    std::vector<int32_t> index(flats.size(), -1);
    for (size_t i = 0; i < flats.size(); ++i) {
        const size_t r = static_cast<size_t>(root(static_cast<int32_t>(i)));
        const Flat& f = flats[i];
        if (index[r] < 0) {
            index[r] = static_cast<int32_t>(out.size());
            out.push_back(Island{f.x0, f.z0, f.x1, f.z1, f.y});
            continue;
        }
        Island& g = out[static_cast<size_t>(index[r])];
        g.x0 = std::min(g.x0, f.x0);
        g.z0 = std::min(g.z0, f.z0);
        g.x1 = std::max(g.x1, f.x1);
        g.z1 = std::max(g.z1, f.z1);
    }
    return out;
}

// A ramp from every raised group of ground faces down to the lowest ground, unless a slope already
// leaves it: straight out from the middle of one of its sides, the side whose way down crosses the
// fewest other raised faces and no area kept clear, the outward one among equals.
std::vector<LandCorners> BuildRamps(const std::vector<Flat>& flats, const std::vector<Flat>& slopes,
                                    const Extent& ext, const std::vector<FieldClearArea>& clear) {
    std::vector<LandCorners> out;
    const float cx = (ext.x0 + ext.x1) * 0.5f, cz = (ext.z0 + ext.z1) * 0.5f;
    for (const Island& g : Islands(flats)) {
        const float rise = g.y - ext.groundLow;
        // This leaves out the lowest ground itself and keeps rise, and so run, above zero for the
        // divisions below.
        if (rise < kLevelTolerance) continue;
        bool served = false;
        // Contact is judged from above, so a slope whose box meets the island's box counts
        // whatever its height.
        for (const Flat& s : slopes)
            served = served || Touch(s, g.x0, g.z0, g.x1, g.z1, kJoinTolerance);
        if (served) continue;
        // A rise of 40 needs a run of 100.
        const float run = rise / kRampSlope;
        struct Way {
            float dx, dz;
        };
        constexpr Way kWays[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        int32_t best = -1, bestCrossed = 0;
        float bestOut = 0.0f;
        float rect[4][4] = {};
        for (int32_t w = 0; w < 4; ++w) {
            const Way& way = kWays[w];
            const float mx = (g.x0 + g.x1) * 0.5f, mz = (g.z0 + g.z1) * 0.5f;
            // The ramp is never wider than the side it leaves: a side of 40 gives a half width of
            // 20, a side of 200 gives 30.
            const float halfW = std::min(kRampHalfWidth, (way.dx != 0 ? g.z1 - g.z0 : g.x1 - g.x0) * 0.5f);
            float x0, z0, x1, z1;
            if (way.dx > 0)
                x0 = g.x1, x1 = g.x1 + run, z0 = mz - halfW, z1 = mz + halfW;
            else if (way.dx < 0)
                x0 = g.x0 - run, x1 = g.x0, z0 = mz - halfW, z1 = mz + halfW;
            else if (way.dz > 0)
                z0 = g.z1, z1 = g.z1 + run, x0 = mx - halfW, x1 = mx + halfW;
            else
                z0 = g.z0 - run, z1 = g.z0, x0 = mx - halfW, x1 = mx + halfW;
            rect[w][0] = x0, rect[w][1] = z0, rect[w][2] = x1, rect[w][3] = z1;
            int32_t crossed = 0;
            // Faces at the island's own height are skipped, since its own side always touches the
            // ramp, and so is the lowest ground, where the ramp ends.
            for (const Flat& f : flats)
                if (f.y > ext.groundLow + kLevelTolerance && std::fabs(f.y - g.y) >= kLevelTolerance &&
                    Touch(f, x0, z0, x1, z1, 0.0f))
                    ++crossed;
            // The cost only ranks the ways. If all four run through clear areas, the cheapest is
            // still built.
            for (const FieldClearArea& a : clear)
                if (Touch(Flat{a.x0, a.z0, a.x1, a.z1, 0.0f}, x0, z0, x1, z1, 0.0f)) crossed += kClearCost;
            // How far the way points away from the field's centre. For an island 100 to the +x
            // side and 20 to the +z side, +x scores 100, +z 20 and -x -100.
            const float outward = way.dx * (mx - cx) + way.dz * (mz - cz);
            // The first way is taken unconditionally, so best is valid after the loop. On a full
            // tie the earlier way in kWays stays.
            if (best < 0 || crossed < bestCrossed || (crossed == bestCrossed && outward > bestOut)) {
                best = w;
                bestCrossed = crossed;
                bestOut = outward;
            }
        }
        const Way& way = kWays[best];
        const float* r = rect[best];
        const int32_t pieces = std::max(1, static_cast<int32_t>(std::ceil(run / kRampPiece)));
        for (int32_t n = 0; n < pieces; ++n) {
            // Distances from the raised side, and the heights there.
            const float da = run * static_cast<float>(n) / static_cast<float>(pieces);
            // One piece's far distance is computed just like the next one's near distance, so
            // neighbours share an edge without a crack. A run of 500 gives 3 pieces.
            const float db = run * static_cast<float>(n + 1) / static_cast<float>(pieces);
            // Falls evenly from the island's height at distance 0 to groundLow at the full run.
            const float ya = g.y - rise * da / run, yb = g.y - rise * db / run;
            LandCorners q{};
            if (way.dx != 0) {
                // The raised side is the low x edge for a ramp towards +x and the high x edge for
                // one towards -x, so distances are counted from opposite ends.
                const float xa = way.dx > 0 ? r[0] + da : r[2] - da, xb = way.dx > 0 ? r[0] + db : r[2] - db;
                q.corners[0] = {xa, ya, r[1]};
                q.corners[1] = {xa, ya, r[3]};
                q.corners[2] = {xb, yb, r[1]};
                q.corners[3] = {xb, yb, r[3]};
            } else {
                const float za = way.dz > 0 ? r[1] + da : r[3] - da, zb = way.dz > 0 ? r[1] + db : r[3] - db;
                q.corners[0] = {r[0], ya, za};
                q.corners[1] = {r[2], ya, za};
                q.corners[2] = {r[0], yb, zb};
                q.corners[3] = {r[2], yb, zb};
            }
            // Wind every piece the same way round seen from above, as the land's other faces are.
            const VECTOR& c0 = q.corners[0];
            const float e1x = q.corners[1].x - c0.x, e1z = q.corners[1].z - c0.z;
            const float e2x = q.corners[2].x - c0.x, e2z = q.corners[2].z - c0.z;
            // The tested value is the upward part of the cross product of the two edges. It comes
            // out negative for ramps towards -x and +z; swapping both pairs turns those over
            // without moving the surface.
            if (e1z * e2x - e1x * e2z < 0.0f) {
                std::swap(q.corners[0], q.corners[1]);
                std::swap(q.corners[2], q.corners[3]);
            }
            q.colour = kRampColour;
            q.attributes = kLandSolid | kLandDrawn;
            out.push_back(q);
        }
    }
    return out;
}

} // namespace

// Returns null when there is no base table, when it is empty, or when its solid entries hold no
// level face. The base table is left unchanged. Its entries are copied, but the copies point to
// the same objects, so those must live as long as the result.
LANDTABLE* BuildHeldFieldLand(const LANDTABLE* base, uint32_t groundColour,
                              const std::vector<FieldClearArea>& keepClear) {
    if (base == nullptr || base->entryCount <= 0) return nullptr;
    Extent ext;
    std::vector<Flat> flats, slopes;
    for (int32_t i = 0; i < base->entryCount; ++i) {
        const LANDENTRY& e = base->entries[i];
        if ((e.attributes & kLandSolid) == 0) continue;
        Flat f{0, 0, 0, 0, 0};
        bool first = true, level = true;
        ForEachPoint(e, [&](const VECTOR& p) {
            // The extent is seeded from the first point; starting from zeros would pull the
            // world's origin into the field.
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
        // Skips entries without points and those with no width in x or z, such as walls along an
        // axis. Their points have already widened the extent.
        if (first || f.x1 - f.x0 <= 0.0f || f.z1 - f.z0 <= 0.0f) continue;
        if (!level) {
            slopes.push_back(f);
            continue;
        }
        flats.push_back(f);
        ext.groundLow = ext.ground ? std::min(ext.groundLow, f.y) : f.y;
        ext.ground = true;
    }
    if (!ext.any || !ext.ground) return nullptr;
    std::vector<LandCorners> ramps = BuildRamps(flats, slopes, ext, keepClear);
    // The walls must stand beyond the ramps' feet, or they would cut them off. Heights need no
    // update, as a ramp stays between the lowest ground and its island.
    for (const LandCorners& q : ramps)
        for (const VECTOR& c : q.corners) {
            ext.x0 = std::min(ext.x0, c.x);
            ext.x1 = std::max(ext.x1, c.x);
            ext.z0 = std::min(ext.z0, c.z);
            ext.z1 = std::max(ext.z1, c.z);
        }
    std::vector<Flat> lowest;
    for (const Flat& f : flats)
        if (std::fabs(f.y - ext.groundLow) < kLevelTolerance) lowest.push_back(f);

    std::vector<LandRect> fill;
    // Cells start at the low corner and the last one is cut at the far edge: a width of 900 gives
    // 400, 400 and 100.
    for (float x = ext.x0; x < ext.x1; x += kPiece) {
        for (float z = ext.z0; z < ext.z1; z += kPiece) {
            const float xe = std::min(x + kPiece, ext.x1), ze = std::min(z + kPiece, ext.z1);
            const float xm = (x + xe) * 0.5f, zm = (z + ze) * 0.5f;
            // A cell is left out only if its four corners and its middle all lie on lowest ground,
            // though not necessarily on the same face. A partly covered cell is filled whole and
            // runs beneath the existing ground, which is why the fill sits lower.
            const float samples[5][2] = {{x, z}, {xe, z}, {x, ze}, {xe, ze}, {xm, zm}};
            bool all = true;
            for (const auto& s : samples)
                all = all && Covered(lowest, s[0], s[1]);
            if (!all)
                fill.push_back(
                    LandRect{x, z, xe, ze, ext.groundLow - kFillDrop, groundColour, kLandSolid | kLandDrawn});
        }
    }
    std::vector<LandCorners> walls = ramps;
    const float y0 = ext.yLow - kWallBelow, y1 = ext.yHigh + kFieldWallClearance;
    // The four calls go round the field, each starting where the last ended. With this order of
    // corners, the same cross product that points up on the ramps points into the field on every
    // wall.
    AddWall(walls, ext.x0, ext.z0, ext.x1, ext.z0, y0, y1);
    AddWall(walls, ext.x1, ext.z0, ext.x1, ext.z1, y0, y1);
    AddWall(walls, ext.x1, ext.z1, ext.x0, ext.z1, y0, y1);
    AddWall(walls, ext.x0, ext.z1, ext.x0, ext.z0, y0, y1);

    const LANDTABLE* ground =
        fill.empty() ? nullptr
                     : BuildRectLand(fill.data(), static_cast<int32_t>(fill.size()), base->archiveName, 1);
    // The list holds at least one quad for each wall, so unlike the fill it is never empty.
    const LANDTABLE* rim =
        BuildQuadLand(walls.data(), static_cast<int32_t>(walls.size()), base->archiveName, 1);
    const int32_t total = base->entryCount + (ground ? ground->entryCount : 0) + rim->entryCount;
    auto* entries = new LANDENTRY[static_cast<size_t>(total)]();
    int32_t n = 0;
    // Base entries go first and keep their order, so an index into the base table finds the same
    // entry in the new one.
    for (int32_t i = 0; i < base->entryCount; ++i)
        entries[n++] = base->entries[i];
    if (ground != nullptr)
        for (int32_t i = 0; i < ground->entryCount; ++i)
            entries[n++] = ground->entries[i];
    for (int32_t i = 0; i < rim->entryCount; ++i)
        entries[n++] = rim->entries[i];
    // Copying the base table carries over its other fields; just the entry list and its count are
    // replaced.
    auto* table = new LANDTABLE(*base);
    table->entries = entries;
    // The count is 16 bits wide, so the total must not pass 32767. A smaller kPiece would raise it
    // quickly.
    table->entryCount = static_cast<int16_t>(total);
    return table;
}
