/*
 * Builds quad models in static storage and makes them the game's land. A test calls Clear, adds
 * its squares and then calls Build, which publishes the collected entries as a table. Moving
 * floors go straight to the dynamic land pool instead.
 */
#include "realland.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "collision/dynamicland.h"
#include "collision/landcache.h"
#include "collision/landcollision.h"
#include "collision/landtable.h"

namespace realland {
namespace {

struct Quad {
    VECTOR points[4];
    int16_t indices[4];
    MESHSET set;
    MATERIAL material;
    MODEL model;
    OBJECT node;
};

// A deque, because each Quad's set, model and node point into the Quad itself, and a vector would
// move the elements as it grows.
std::deque<Quad> Quads;

struct Mesh {
    std::vector<VECTOR> points;
    std::vector<int16_t> indices;
    MESHSET set;
    MATERIAL material;
    MODEL model;
    OBJECT node;
};
std::deque<Mesh> g_meshes;
std::vector<LANDENTRY> Entries;
LANDTABLE Table;

Quad& MakeQuad(const VECTOR (&p)[4], uint32_t materialFlags, float radius) {
    Quad& q = Quads.emplace_back();
    VECTOR c{0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        q.points[i] = p[i];
        q.indices[i] = int16_t(i);
        c = {c.x + p[i].x * 0.25f, c.y + p[i].y * 0.25f, c.z + p[i].z * 0.25f};
    }
    q.material = MATERIAL{0xFFFFFFFFu, 0, 0.0f, 0, materialFlags};
    q.set = MESHSET{kMeshQuads, 1, q.indices, nullptr, nullptr, nullptr, nullptr, nullptr};
    q.model = MODEL{q.points, nullptr, 4, &q.set, &q.material, 1, 1, c, radius};
    q.node = OBJECT{};
    q.node.model = &q.model;
    q.node.scl = {1.0f, 1.0f, 1.0f};
    return q;
}

OBJECT* AddEntry(Quad& q, uint32_t flags) {
    Entries.push_back(LANDENTRY{q.model.centre, q.model.radius, 0, 0, &q.node, 0, flags});
    return &q.node;
}

} // namespace

// The table slot is emptied before the entries and models it leads to are freed.
void Clear() {
    ResetLandState();
    ClearDynamicLandPool();
    InitLandPolyCache();
    LevelLandTables[0] = nullptr;
    Entries.clear();
    Quads.clear();
    g_meshes.clear();
}

// Corners in the order (0, 1, 2, 3) of a quad: (x0, z0), (x1, z0), (x0, z1), (x1, z1), facing up.
OBJECT* AddFloor(float y, uint32_t flags, float half, float x, float z, uint32_t materialFlags) {
    const VECTOR p[4] = {
        {x - half, y, z + half}, {x + half, y, z + half}, {x - half, y, z - half}, {x + half, y, z - half}};
    // The factor is just above the square root of 2, so the bounding sphere takes in the corners:
    // a half of 100 gives 141.43 against a corner distance of 141.42.
    return AddEntry(MakeQuad(p, materialFlags, half * 1.4143f), flags);
}

OBJECT* AddWall(float x, uint32_t flags, float half) {
    // By the winding that turns AddFloor's square upward, this one faces towards negative x.
    const VECTOR p[4] = {{x, -half, -half}, {x, -half, half}, {x, half, -half}, {x, half, half}};
    return AddEntry(MakeQuad(p, 0, half * 1.4143f), flags);
}

OBJECT* AddMovingFloor(Task* owner, VECTOR pos, uint32_t flags, float half, float radius) {
    const VECTOR p[4] = {{-half, 0, half}, {half, 0, half}, {-half, 0, -half}, {half, 0, -half}};
    Quad& q = MakeQuad(p, 0, radius);
    // The corners are local to the node, so a test can move the floor through the returned node's
    // pos.
    q.node.pos = pos;
    AddDynamicLand(flags, owner, &q.node);
    return &q.node;
}

OBJECT* AddQuads(const VECTOR* corners, int quadCount, uint32_t flags) {
    Mesh& m = g_meshes.emplace_back();
    const int n = quadCount * 4;
    m.points.assign(corners, corners + n);
    VECTOR c{0, 0, 0};
    for (int i = 0; i < n; ++i) {
        // Indices are signed 16-bit, so one mesh holds at most 8192 quads, whose last corner is
        // 32767.
        m.indices.push_back(int16_t(i));
        c = {c.x + corners[i].x / float(n), c.y + corners[i].y / float(n), c.z + corners[i].z / float(n)};
    }
    // The sphere reaches from the mean of the corners to the farthest one.
    float radius = 0.0f;
    for (const VECTOR& p : m.points) {
        const float dx = p.x - c.x, dy = p.y - c.y, dz = p.z - c.z;
        radius = std::max(radius, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    m.material = MATERIAL{0xFFFFFFFFu, 0, 0.0f, 0, 0};
    m.set = MESHSET{kMeshQuads, uint16_t(quadCount), m.indices.data(), nullptr, nullptr, nullptr, nullptr,
                    nullptr};
    m.model = MODEL{m.points.data(), nullptr, uint32_t(n), &m.set, &m.material, 1, 1, c, radius};
    m.node = OBJECT{};
    m.node.model = &m.model;
    m.node.scl = {1.0f, 1.0f, 1.0f};
    Entries.push_back(LANDENTRY{c, radius, 0, 0, &m.node, 0, flags});
    return &m.node;
}

void Build() {
    Table = LANDTABLE{};
    Table.entryCount = int16_t(Entries.size());
    Table.flags = kLandLinked | kLandLoadArchive;
    // This pointer goes stale when a later add makes the vector grow, so Build has to run again
    // after adding.
    Table.entries = Entries.data();
    LevelLandTables[0] = Entries.empty() ? nullptr : &Table;
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
}

} // namespace realland
