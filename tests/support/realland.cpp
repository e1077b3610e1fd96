#include "realland.h"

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

std::deque<Quad> Quads;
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

void Clear() {
    ResetLandState();
    ClearDynamicLandPool();
    InitLandPolyCache();
    LevelLandTables[0] = nullptr;
    Entries.clear();
    Quads.clear();
}

// Corners in the order (0, 1, 2, 3) of a quad: (x0, z0), (x1, z0), (x0, z1), (x1, z1), facing up.
OBJECT* AddFloor(float y, uint32_t flags, float half, float x, float z, uint32_t materialFlags) {
    const VECTOR p[4] = {
        {x - half, y, z + half}, {x + half, y, z + half}, {x - half, y, z - half}, {x + half, y, z - half}};
    return AddEntry(MakeQuad(p, materialFlags, half * 1.4143f), flags);
}

OBJECT* AddWall(float x, uint32_t flags, float half) {
    const VECTOR p[4] = {{x, -half, -half}, {x, -half, half}, {x, half, -half}, {x, half, half}};
    return AddEntry(MakeQuad(p, 0, half * 1.4143f), flags);
}

OBJECT* AddMovingFloor(Task* owner, VECTOR pos, uint32_t flags, float half, float radius) {
    const VECTOR p[4] = {{-half, 0, half}, {half, 0, half}, {-half, 0, -half}, {half, 0, -half}};
    Quad& q = MakeQuad(p, 0, radius);
    q.node.pos = pos;
    AddDynamicLand(flags, owner, &q.node);
    return &q.node;
}

void Build() {
    Table = LANDTABLE{};
    Table.entryCount = int16_t(Entries.size());
    Table.flags = kLandLinked | kLandLoadArchive;
    Table.entries = Entries.data();
    LevelLandTables[0] = Entries.empty() ? nullptr : &Table;
    SelectLandTable();
    ForceLandListRebuild();
    UpdateLandLists();
}

} // namespace realland
