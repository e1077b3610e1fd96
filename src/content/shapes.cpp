#include "content/shapes.h"

#include <cstring>
#include <vector>

#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "render/draw3d.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "setmanager.h"
#include "task.h"
#include "vy/vy_basicmodel.h"

namespace {

// Side of each square the shapes are made of.
constexpr float kSide = 8.0f;
// Strip flags: drawn from both sides; lighting ignored.
constexpr uint32_t kDoubleSided = 0x1000;
constexpr uint32_t kUnlit = 0x100;
// The lit strip's own square: its vertex-cache entry, its place (above and right of the basic model, where
// the test level's camera sees it clear of the rest), a normal tilted towards the light from above, and its
// material's diffuse and ambient colours.
constexpr uint16_t kLitSquare = 16;
constexpr float kLitSquareX = 2.0f * kSide, kLitSquareY = 3.0f * kSide;
constexpr float kLitSquareSide = 0.75f * kSide;
constexpr float kLitSquareNormalY = 0.6f, kLitSquareNormalZ = 0.8f;
constexpr uint32_t kLitStripDiffuse = 0xFFFF00FFu;
constexpr uint32_t kLitStripAmbient = 0xFFC000C0u;

int32_t Bits(float f) {
    int32_t i;
    std::memcpy(&i, &f, sizeof i);
    return i;
}

// Vertex chunk lists ---------------------------------------------------------------------------------

struct VertexWriter {
    std::vector<int32_t> w;
    size_t header = 0;
    void Begin(uint32_t type, uint32_t flags, uint16_t offset, uint16_t count) {
        header = w.size();
        w.push_back(int32_t(type | flags << 8));
        w.push_back(int32_t(offset | uint32_t(count) << 16));
    }
    void End() {
        const uint32_t size = uint32_t(w.size() - header - 1);
        w[header] = int32_t(uint32_t(w[header]) | size << 16);
    }
    void Put(std::initializer_list<float> fs) {
        for (float f : fs)
            w.push_back(Bits(f));
    }
    void Word(uint32_t v) { w.push_back(int32_t(v)); }
    void Finish() { w.push_back(0xFF); }
};

// The square's corners in strip order.
constexpr float kCorners[4][2] = {{0, 0}, {kSide, 0}, {0, kSide}, {kSide, kSide}};

// Polygon chunk lists -------------------------------------------------------------------------------

struct PolyWriter {
    std::vector<int16_t> w;
    void Word(uint32_t v) { w.push_back(int16_t(uint16_t(v))); }
    void Material(uint32_t type, std::initializer_list<uint32_t> colours) {
        Word(type | (4u << 11 | 5u << 8)); // source alpha, inverse source alpha
        Word(uint32_t(colours.size() * 2));
        for (uint32_t c : colours) {
            Word(c & 0xFFFF);
            Word(c >> 16);
        }
    }
    // One strip of the square's four cache entries from `base`; types 65 and 66 carry u, v.
    void Strip(uint32_t type, uint32_t flags, uint16_t base) {
        const bool uv = type != 64;
        const int16_t scale = type == 66 ? 1024 : 255;
        std::vector<uint16_t> body{1, 4};
        for (uint16_t i = 0; i < 4; ++i) {
            body.push_back(uint16_t(base + i));
            if (uv) {
                body.push_back(uint16_t(int16_t(i & 1 ? scale : 0)));
                body.push_back(uint16_t(int16_t(i & 2 ? scale : 0)));
            }
        }
        Word(type | flags);
        Word(uint32_t(body.size()));
        for (uint16_t b : body)
            Word(b);
    }
    void Finish() { Word(0xFF); }
};

struct ChunkShapes {
    VertexWriter v[4];
    PolyWriter p[4];
    CNK_MODEL models[4];
    OBJECT nodes[4];
};

ChunkShapes* BuildChunkShapes() {
    static ChunkShapes s;
    // Node 0: lit vertices without colours (type 41) at 0-3, and a second square of them at 16-19; a lit
    // strip on the second square (its own place on the screen, in a bright magenta that no blend of the
    // other surfaces' colours gives), an unlit textured strip, and a finely textured strip kept in slot 1
    // by a cache chunk.
    s.v[0].Begin(41, 0, 0, 4);
    for (const auto& c : kCorners)
        s.v[0].Put({c[0], c[1], 0, 0, 0, 1});
    s.v[0].End();
    s.v[0].Begin(41, 0, kLitSquare, 4);
    for (const auto& c : kCorners)
        s.v[0].Put({c[0] / kSide * kLitSquareSide + kLitSquareX, c[1] / kSide * kLitSquareSide + kLitSquareY,
                    0, 0, kLitSquareNormalY, kLitSquareNormalZ});
    s.v[0].End();
    s.v[0].Finish();
    s.p[0].Material(19, {kLitStripDiffuse, kLitStripAmbient});
    s.p[0].Strip(64, kDoubleSided, kLitSquare);
    s.p[0].Word(8 | 0x20u << 8); // texture 0, clamped in u
    s.p[0].Word(0);
    s.p[0].Material(17, {0xFFFFFFFFu});
    s.p[0].Strip(65, kDoubleSided | kUnlit, 0);
    s.p[0].Word(4 | 1u << 8);
    s.p[0].Strip(66, kDoubleSided, 0);
    s.p[0].Finish();

    // Node 1: lit coloured vertices (type 42) at 4-7; every material with a specular colour, a lit
    // coloured strip and a textured one, then the replay of slot 1.
    s.v[1].Begin(42, 0, 4, 4);
    const uint32_t colours[4] = {0xFFFF4040u, 0xFF40FF40u, 0xFF4040FFu, 0xFFFFFF40u};
    for (int i = 0; i < 4; ++i) {
        s.v[1].Put({kCorners[i][0], kCorners[i][1], 0, 0, 0, 1});
        s.v[1].Word(colours[i]);
    }
    s.v[1].End();
    s.v[1].Finish();
    s.p[1].Material(23, {0xFFFFFFFFu, 0xFF808080u, 0xFF202020u});
    s.p[1].Strip(64, kDoubleSided, 4);
    s.p[1].Material(21, {0xFFC0C0C0u, 0xFF101010u});
    s.p[1].Material(22, {0xFF606060u, 0});
    s.p[1].Strip(65, kDoubleSided, 4);
    s.p[1].Word(5 | 1u << 8);
    s.p[1].Finish();

    // Node 2: coloured vertices without normals (type 35) at 8-11: drawn unlit with their colours.
    s.v[2].Begin(35, 0, 8, 4);
    for (int i = 0; i < 4; ++i) {
        s.v[2].Put({kCorners[i][0], kCorners[i][1], 0});
        s.v[2].Word(colours[3 - i]);
    }
    s.v[2].End();
    s.v[2].Finish();
    s.p[2].Material(18, {0xFFFFFFFFu});
    s.p[2].Material(20, {0});
    s.p[2].Strip(64, kDoubleSided, 8);
    s.p[2].Finish();

    // Node 3: weighted vertices (type 44) at 12-15: a first pass of weight 1 and a last pass of weight 0.
    for (uint32_t pass : {0u, 2u}) {
        s.v[3].Begin(44, pass | (pass ? 0x80u : 0u), 12, 4);
        for (uint32_t i = 0; i < 4; ++i) {
            s.v[3].Put({kCorners[i][0], kCorners[i][1], 0, 0, 0, 1});
            s.v[3].Word(i | (pass == 0 ? 255u : 0u) << 16);
        }
        s.v[3].End();
    }
    s.v[3].Finish();
    s.p[3].Material(17, {0xFFE08020u});
    s.p[3].Strip(64, kDoubleSided, 12);
    s.p[3].Finish();

    for (int i = 0; i < 4; ++i) {
        s.models[i] = CNK_MODEL{s.v[i].w.data(), s.p[i].w.data(), {kSide / 2, kSide / 2, 0}, kSide};
        s.nodes[i] = OBJECT{};
        s.nodes[i].flags = kObjNoRotate | kObjNoScale;
        s.nodes[i].chunkModel = &s.models[i];
        s.nodes[i].pos = VECTOR{float(i) * (kSide + 2.0f), 0.0f, 0.0f};
        s.nodes[i].scl = VECTOR{1, 1, 1};
        s.nodes[i].sibling = i < 3 ? &s.nodes[i + 1] : nullptr;
    }
    return &s;
}

// The basic model: a 4 x 2 grid of points; triangles, coloured quads, an n-sided set and strips with
// texture coordinates, on three materials (the last textured).
struct BasicShapes {
    VECTOR points[8];
    VECTOR normals[8];
    MATERIAL materials[3];
    int16_t triangles[3] = {0, 1, 4};
    int16_t quads[4] = {1, 2, 5, 6};
    uint32_t quadColours[4] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
    int16_t polygon[5] = {3, 0, 1, 4, 0};
    int16_t strips[5] = {4, 2, 3, 6, 7};
    MESHSET_UV stripUvs[4] = {{0, 0}, {255, 0}, {0, 255}, {255, 255}};
    MESHSET sets[4];
    MODEL model;
    OBJECT node;
};

BasicShapes* BuildBasicShapes() {
    static BasicShapes b;
    for (int i = 0; i < 8; ++i) {
        b.points[i] = VECTOR{float(i % 4) * kSide, float(i / 4) * kSide, 0.0f};
        b.normals[i] = VECTOR{0.0f, 0.0f, 1.0f};
    }
    b.materials[0] = MATERIAL{0xFF2060E0u, 0xFF000000u, 4.0f, 0, 0};
    b.materials[1] = MATERIAL{0xFFFFFFFFu, 0xFF000000u, 4.0f, 0, kMatNoLighting};
    b.materials[2] = MATERIAL{0xFFFFFFFFu, 0xFF000000u, 4.0f, 0,
                              kMatTextured | kMatClampU | kMatClampV | 4u << 29 | 5u << 26};
    b.sets[0] =
        MESHSET{uint16_t(kMeshTriangles | 0), 1, b.triangles, nullptr, nullptr, nullptr, nullptr, nullptr};
    b.sets[1] =
        MESHSET{uint16_t(kMeshQuads | 1), 1, b.quads, nullptr, nullptr, b.quadColours, nullptr, nullptr};
    b.sets[2] =
        MESHSET{uint16_t(kMeshPolygons | 0), 1, b.polygon, nullptr, nullptr, nullptr, nullptr, nullptr};
    b.sets[3] =
        MESHSET{uint16_t(kMeshStrips | 2), 1, b.strips, nullptr, nullptr, nullptr, b.stripUvs, nullptr};
    b.model = MODEL{b.points, b.normals, 8, b.sets, b.materials, 4, 3, {2 * kSide, kSide / 2, 0}, 3 * kSide};
    b.node = OBJECT{};
    b.node.flags = kObjNoRotate | kObjNoScale;
    b.node.model = &b.model;
    b.node.pos = VECTOR{0.0f, kSide + 4.0f, 0.0f};
    b.node.scl = VECTOR{1, 1, 1};
    return &b;
}

ChunkShapes* g_chunk = nullptr;
BasicShapes* g_basic = nullptr;

void ShapesDraw(Task* task) {
    const TaskWork* w = task->work;
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    if (w->angle.y) hxRotateY(nullptr, w->angle.y);
    SetLevelTexList();
    SetupLighting(2);
    hxDrawObjectTree(&g_chunk->nodes[0]);
    hxDrawObjectDirect(&g_basic->node);
    hxPopMatrix1();
}

void ShapesExec(Task* task) {
    if (CheckRangeOut(task)) return;
    ShapesDraw(task);
}

} // namespace

OBJECT* GetTestShapesChunkTree() {
    if (g_chunk == nullptr) g_chunk = BuildChunkShapes();
    return &g_chunk->nodes[0];
}

OBJECT* GetTestShapesBasicTree() {
    if (g_basic == nullptr) g_basic = BuildBasicShapes();
    return &g_basic->node;
}

void TestShapesLoad(Task* task) {
    GetTestShapesChunkTree();
    GetTestShapesBasicTree();
    task->exec = ShapesExec;
    task->display = ShapesDraw;
}
