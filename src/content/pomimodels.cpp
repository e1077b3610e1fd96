#include "content/pomimodels.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// The body plan: each node's parent (-1 for the root) in walk order (a node, its children's subtrees,
// then its siblings), its place relative to the parent, and its shape (radii; 0: no model).
struct NodePlan {
    int8_t parent;
    float x, y, z;
    float rx, ry, rz;
    uint8_t colour; // index into the type's four colours
};

// 0 root, 1 body, 3/10 arms with hands 4/11, 6/13 legs, 8 tail, 16 head, 18/21 eyes with lids 19/22,
// 23 cheeks, 24/26 ears (25 the left tip), 27 mouth, 28 tongue, 29 forehead, 30/31 horns, 33 the point
// above the head, 35 the medal, 37/39 wings.
constexpr NodePlan kPlan[kPomiNodeCount] = {
    {-1, 0, 0, 0, 0, 0, 0, 0},                        // 0
    {0, 0, 1.0f, 0, 0.9f, 0.85f, 0.8f, 0},            // 1 body
    {1, 0.75f, 0.2f, 0, 0, 0, 0, 0},                  // 2
    {2, 0.2f, -0.1f, 0, 0.3f, 0.22f, 0.22f, 0},       // 3 arm L
    {3, 0.3f, -0.1f, 0, 0.16f, 0.16f, 0.16f, 1},      // 4 hand L
    {1, 0.4f, -0.7f, 0, 0, 0, 0, 0},                  // 5
    {5, 0, -0.2f, 0, 0.25f, 0.3f, 0.3f, 0},           // 6 leg L
    {1, 0, -0.3f, -0.7f, 0, 0, 0, 0},                 // 7
    {7, 0, 0, -0.2f, 0.15f, 0.15f, 0.3f, 1},          // 8 tail
    {1, -0.75f, 0.2f, 0, 0, 0, 0, 0},                 // 9
    {9, -0.2f, -0.1f, 0, 0.3f, 0.22f, 0.22f, 0},      // 10 arm R
    {10, -0.3f, -0.1f, 0, 0.16f, 0.16f, 0.16f, 1},    // 11 hand R
    {1, -0.4f, -0.7f, 0, 0, 0, 0, 0},                 // 12
    {12, 0, -0.2f, 0, 0.25f, 0.3f, 0.3f, 0},          // 13 leg R
    {1, 0, 0.7f, 0, 0, 0, 0, 0},                      // 14 neck
    {14, 0, 0.1f, 0, 0, 0, 0, 0},                     // 15 head base
    {15, 0, 0.75f, 0, 0.95f, 0.85f, 0.9f, 0},         // 16 head
    {16, 0.3f, 0.1f, 0.75f, 0, 0, 0, 0},              // 17
    {17, 0, 0, 0.02f, 0.14f, 0.2f, 0.08f, 2},         // 18 eye L
    {17, 0, 0.05f, 0, 0.17f, 0.23f, 0.1f, 0},         // 19 lid L
    {16, -0.3f, 0.1f, 0.75f, 0, 0, 0, 0},             // 20
    {20, 0, 0, 0.02f, 0.14f, 0.2f, 0.08f, 2},         // 21 eye R
    {20, 0, 0.05f, 0, 0.17f, 0.23f, 0.1f, 0},         // 22 lid R
    {16, 0, -0.25f, 0.7f, 0.35f, 0.2f, 0.2f, 0},      // 23 cheeks
    {16, 0.6f, 0.5f, 0, 0.15f, 0.35f, 0.1f, 0},       // 24 ear L
    {24, 0, 0.35f, 0, 0.1f, 0.15f, 0.08f, 1},         // 25 ear L tip
    {16, -0.6f, 0.5f, 0, 0.15f, 0.35f, 0.1f, 0},      // 26 ear R
    {16, 0, -0.3f, 0.82f, 0.18f, 0.07f, 0.05f, 3},    // 27 mouth
    {27, 0, -0.02f, 0.02f, 0.08f, 0.03f, 0.05f, 3},   // 28 tongue
    {16, 0, 0.5f, 0.65f, 0.2f, 0.12f, 0.08f, 1},      // 29 forehead
    {16, 0.35f, 0.75f, 0.2f, 0.07f, 0.2f, 0.07f, 1},  // 30 horn L
    {16, -0.35f, 0.75f, 0.2f, 0.07f, 0.2f, 0.07f, 1}, // 31 horn R
    {16, 0, 0.9f, 0, 0, 0, 0, 0},                     // 32 top
    {32, 0, 0.3f, 0, 0, 0, 0, 0},                     // 33 the bobbing point
    {1, 0, 0.3f, -0.7f, 0, 0, 0, 0},                  // 34 back
    {34, 0, -0.1f, 1.45f, 0, 0, 0, 0},                // 35 medal
    {34, 0.3f, 0.2f, 0, 0, 0, 0, 0},                  // 36
    {36, 0.3f, 0, -0.1f, 0.35f, 0.25f, 0.05f, 1},     // 37 wing L
    {34, -0.3f, 0.2f, 0, 0, 0, 0, 0},                 // 38
    {38, -0.3f, 0, -0.1f, 0.35f, 0.25f, 0.05f, 1},    // 39 wing R
};

constexpr int kEyeNodeL = 18, kEyeNodeR = 21, kMouthNode = 27;

// Nodes whose models carry a texture chunk.
constexpr int8_t kTextured[] = {1, 3, 6, 8, 10, 13, 16, 19, 22, 23, 24, 25, 26, 30, 31, 37, 39};

bool IsTextured(int n) {
    for (int8_t t : kTextured)
        if (t == n) return true;
    return false;
}

// Ellipsoid mesh resolution.
constexpr int kRings = 5;
constexpr int kSegments = 8;
constexpr int kVertexCount = (kRings + 1) * (kSegments + 1);

// Chunk words.
constexpr uint32_t kVertexNormal = 41;
constexpr uint32_t kVertexEnd = 0xFF;
constexpr uint32_t kMaterialDiffuse = 17;
constexpr uint32_t kTextureChunk = 8;
constexpr uint32_t kStrip = 64;
constexpr uint32_t kStripUV = 65;       // strip entries: vertex, u, v (0..255 across the picture)
constexpr uint32_t kStripUnlit = 0x100; // strip flag: drawn in its material colour, without the lights
constexpr uint32_t kPolyEnd = 0xFF;
constexpr uint32_t kSourceAlphaBlend = 4u << 11 | 5u << 8;

int32_t Bits(float f) {
    int32_t i;
    std::memcpy(&i, &f, sizeof i);
    return i;
}

// Everything built lives here for the program's life.
struct Store {
    std::vector<std::vector<int32_t>> vlists;
    std::vector<std::vector<int16_t>> plists;
    std::vector<CNK_MODEL*> models;
    std::vector<OBJECT*> objects;
    std::vector<PomiNodeRow> rows;
    std::vector<MOTION_KEYS*> keys;
    std::vector<MOTION*> motions;
    PomiMotionEntry entries[kPomiMotionEntries];
    OBJECT* heroTrees[kPomiTreeCount];
    OBJECT* darkTrees[kPomiTreeCount];
    PomiModelTables tables;
};

Store* g_store = nullptr;

CNK_MODEL* MakeEllipsoid(float rx, float ry, float rz, uint32_t argb, bool textured, int pictureLayers = 0) {
    std::vector<int32_t> v;
    v.push_back(0);
    v.push_back(int32_t(uint32_t(kVertexCount) << 16));
    for (int r = 0; r <= kRings; ++r) {
        const float phi = 3.14159265f * float(r) / kRings;
        for (int s = 0; s <= kSegments; ++s) {
            const float th = 6.2831853f * float(s) / kSegments;
            const float nx = std::sin(phi) * std::sin(th), ny = std::cos(phi),
                        nz = std::sin(phi) * std::cos(th);
            for (float f : {nx * rx, ny * ry, nz * rz, nx, ny, nz})
                v.push_back(Bits(f));
        }
    }
    const uint32_t size = uint32_t(v.size() - 1);
    v[0] = int32_t(kVertexNormal | size << 16);
    v.push_back(int32_t(kVertexEnd));

    std::vector<int16_t> p;
    auto word = [&p](uint32_t w) { p.push_back(int16_t(uint16_t(w))); };
    word(kMaterialDiffuse | kSourceAlphaBlend);
    word(2);
    word(argb & 0xFFFF);
    word(argb >> 16);
    if (pictureLayers > 0) {
        // A face picture: each layer a texture chunk and the strips with the picture laid on from the
        // front (u across, v down).
        for (int layer = 0; layer < pictureLayers; ++layer) {
            word(kTextureChunk);
            word(0);
            std::vector<uint16_t> strips{uint16_t(kRings)};
            for (int r = 0; r < kRings; ++r) {
                strips.push_back(uint16_t(2 * (kSegments + 1)));
                for (int s = 0; s <= kSegments; ++s)
                    for (int k : {r, r + 1}) {
                        const float phi = 3.14159265f * float(k) / kRings;
                        const float th = 6.2831853f * float(s) / kSegments;
                        const float u = 0.5f + 0.5f * std::sin(phi) * std::sin(th);
                        const float v = 0.5f - 0.5f * std::cos(phi);
                        strips.push_back(uint16_t(k * (kSegments + 1) + s));
                        strips.push_back(uint16_t(std::lround(u * 255.0f)));
                        strips.push_back(uint16_t(std::lround(v * 255.0f)));
                    }
            }
            word(kStripUV | kStripUnlit);
            word(uint32_t(strips.size()));
            for (uint16_t b : strips)
                word(b);
        }
        word(kPolyEnd);
    } else {
        if (textured) {
            word(kTextureChunk);
            word(0);
        }
        std::vector<uint16_t> body{uint16_t(kRings)};
        for (int r = 0; r < kRings; ++r) {
            body.push_back(uint16_t(2 * (kSegments + 1)));
            for (int s = 0; s <= kSegments; ++s) {
                body.push_back(uint16_t(r * (kSegments + 1) + s));
                body.push_back(uint16_t((r + 1) * (kSegments + 1) + s));
            }
        }
        word(kStrip | kStripUnlit);
        word(uint32_t(body.size()));
        for (uint16_t b : body)
            word(b);
        word(kPolyEnd);
    }

    g_store->vlists.push_back(std::move(v));
    g_store->plists.push_back(std::move(p));
    auto* m = new CNK_MODEL{g_store->vlists.back().data(),
                            g_store->plists.back().data(),
                            {0, 0, 0},
                            std::fmax(rx, std::fmax(ry, rz))};
    g_store->models.push_back(m);
    return m;
}

OBJECT* NewObject(CNK_MODEL* model, float x, float y, float z) {
    auto* o = new OBJECT{};
    o->flags = model == nullptr ? kObjHidden : 0;
    o->chunkModel = model;
    o->pos = VECTOR{x, y, z};
    o->scl = VECTOR{1, 1, 1};
    g_store->objects.push_back(o);
    return o;
}

uint32_t Shade(uint32_t argb, float f) {
    auto ch = [&](int sh) {
        const float c = float((argb >> sh) & 0xFF) * f;
        return uint32_t(c > 255.0f ? 255.0f : c) << sh;
    };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

// Per tree kind: the body's size and the limbs' stretch.
struct TreeShape {
    float body, head, arms, legs, ears, wings;
};
constexpr TreeShape kTreeShapes[kPomiTreeCount] = {
    {0.8f, 1.0f, 0.8f, 0.8f, 0.8f, 0.5f},   // child / base
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.8f},   // adult
    {1.05f, 0.95f, 0.9f, 0.7f, 1.6f, 0.6f}, // swim
    {0.95f, 1.0f, 0.9f, 0.9f, 1.1f, 2.0f},  // fly
    {0.9f, 1.0f, 0.9f, 1.6f, 1.2f, 0.7f},   // run
    {1.2f, 1.0f, 1.6f, 1.1f, 0.9f, 0.7f},   // power
};

float NodeScale(int n, const TreeShape& t) {
    switch (n) {
    case 1:
        return t.body;
    case 3:
    case 4:
    case 10:
    case 11:
        return t.arms;
    case 6:
    case 13:
        return t.legs;
    case 24:
    case 25:
    case 26:
        return t.ears;
    case 37:
    case 39:
        return t.wings;
    default:
        return t.head;
    }
}

// The colours of a type: body, tips, eyes, mouth.
void TypeColours(int type, uint32_t out[4]) {
    static constexpr uint32_t kBodies[] = {0xFF9FD8FF, 0xFFFFE0A0, 0xFF8FD0FF, 0xFFC0C0C0,
                                           0xFFC0C0C0, 0xFF80C8F0, 0xFFFFF0B0, 0xFF606080};
    const uint32_t body = type >= 5 && type <= 19 ? kBodies[5 + (type - 5) % 3] : kBodies[type % 5];
    out[0] = body;
    out[1] = type >= 5 && type <= 19 ? Shade(body, 0.75f) : 0xFFFFE060u;
    out[2] = 0xFF202040u;
    out[3] = 0xFFE04060u;
}

// The rows are shared by every tree's model nodes in walk order.
void MakeRows() {
    for (int n = 0; n < kPomiNodeCount; ++n) {
        if (kPlan[n].rx == 0.0f) continue;
        PomiNodeRow r{};
        r.offsetA = 0.0f;
        r.scaleA = 1.0f;
        r.offsetB = 0.2f;
        r.scaleB = 0.5f;
        r.distanceStart = 0.2f;
        r.startWeight = 0.1f;
        r.slope = 0.5f;
        r.centre = VECTOR{0, 0, 0};
        g_store->rows.push_back(r);
    }
}

OBJECT* MakeTreeColoured(const uint32_t colours[4], int tree);

OBJECT* MakeTree(int type, int tree) {
    uint32_t colours[4];
    TypeColours(type, colours);
    return MakeTreeColoured(colours, tree);
}

OBJECT* MakeTreeColoured(const uint32_t colours[4], int tree) {
    const TreeShape& shape = kTreeShapes[tree];
    const float tint = 1.0f - 0.05f * float(tree);
    OBJECT* nodes[kPomiNodeCount] = {};
    for (int n = 0; n < kPomiNodeCount; ++n) {
        const NodePlan& p = kPlan[n];
        const float s = NodeScale(n, shape);
        CNK_MODEL* m = nullptr;
        if (p.rx != 0.0f) {
            // The eyes show one picture, the mouth two layers; both in the pictures' own colours.
            const int layers = n == kEyeNodeL || n == kEyeNodeR ? 1 : n == kMouthNode ? 2 : 0;
            const uint32_t argb = layers > 0 ? 0xFFFFFFFFu : Shade(colours[p.colour], tint);
            m = MakeEllipsoid(p.rx * s, p.ry * s, p.rz * s, argb, IsTextured(n), layers);
        }
        const float ps = n == 1 ? 1.0f : NodeScale(p.parent < 0 ? 0 : p.parent, shape);
        nodes[n] = NewObject(m, p.x * ps, p.y * ps, p.z * ps);
        if (p.parent >= 0) {
            OBJECT* parent = nodes[p.parent];
            if (parent->child == nullptr) {
                parent->child = nodes[n];
            } else {
                OBJECT* c = parent->child;
                while (c->sibling != nullptr)
                    c = c->sibling;
                c->sibling = nodes[n];
            }
        }
    }
    // The root carries no model but must show its children.
    nodes[0]->flags = 0;
    return nodes[0];
}

OBJECT* MakeBlob(float rx, float ry, float rz, uint32_t argb, float y) {
    return NewObject(MakeEllipsoid(rx, ry, rz, argb, true), 0, y, 0);
}

// A motion of one key pair per node: nodes 3 and 10 (arms) swing by `swing`, node 1 bobs by `bob`.
const MOTION* MakeMotion(uint32_t frames, int32_t swing, float bob) {
    auto* k = new MOTION_KEYS[kPomiNodeCount * 2]{};
    g_store->keys.push_back(k);
    for (int n = 0; n < kPomiNodeCount; ++n) {
        const NodePlan& p = kPlan[n];
        if (n == 1 && bob != 0.0f) {
            auto* pos = new KEY_VECTOR[2]{{0, p.x, p.y, p.z}, {frames / 2, p.x, p.y + bob, p.z}};
            k[n * 2] = MOTION_KEYS{pos, 2};
        }
        if ((n == 3 || n == 10) && swing != 0) {
            const int16_t a = int16_t(n == 3 ? swing : -swing);
            auto* ang = new KEY_ANGLE16[2]{{0, 0, 0, a}, {uint16_t(frames / 2), 0, 0, int16_t(-a)}};
            k[n * 2 + 1] = MOTION_KEYS{ang, 2};
        }
    }
    auto* m = new MOTION{k, frames, kMotionPosition | kMotionAngles, 2};
    g_store->motions.push_back(m);
    return m;
}

// The posture an entry leaves the creature in: seated after sitting down, resting, begging, eating on the
// ground and the seated idles; lying after lying down and in sleep; standing otherwise.
uint16_t PostureOfEntry(int i) {
    switch (i) {
    case 12:
    case 18:
    case 19:
    case 27:
    case 28:
    case 47:
    case 62:
    case 63:
    case 64:
    case 65:
    case 66:
    case 67:
    case 68:
    case 71:
        return 1;
    case 42:
    case 115:
        return 2;
    default:
        return 0;
    }
}

void MakeMotions() {
    const MOTION* kinds[4] = {MakeMotion(60, 0, 0.05f), MakeMotion(30, 3000, 0.1f),
                              MakeMotion(20, 6000, 0.15f), MakeMotion(40, 1500, 0.0f)};
    for (int i = 0; i < kPomiMotionEntries; ++i) {
        const MOTION* m = kinds[i % 4];
        g_store->entries[i] =
            PomiMotionEntry{m, 0, PostureOfEntry(i), -1, 15, 0.0f, float(m->frameCount - 1), 1.0f};
    }
    // The plays' one-shot motions hold their last frame (their routines go on when they hold), and so do
    // the end of waking up (30) and the two held idle moves (245 and 246, 251 and 252).
    constexpr uint16_t kEndHold = 3;
    for (int i :
         {30, 222, 245, 246, 251, 252, 287, 288, 292, 296, 306, 326, 329, 331, 332, 339, 342, 617, 618})
        g_store->entries[i].endMode = kEndHold;
    // Blowing bubbles is a long motion: the first bubbles come after its 60th frame.
    g_store->entries[329].step = 0.2f;
}

void MakeParts(OBJECT* out[kPomiPartVariants][kPomiPartColumns], float size) {
    for (int v = 0; v < kPomiPartVariants; ++v) {
        const uint32_t argb = Shade(0xFFFFC080u, 0.6f + 0.03f * float(v));
        for (int c = 0; c < kPomiPartColumns; ++c)
            out[v][c] = MakeBlob(0.18f * size, 0.3f * size, 0.18f * size, argb, 0.0f);
    }
}

// What an animal's body has: its part columns by slot (arms 0-1, ears 2-3, forehead 4, horns 5-6, legs
// 7-8, tail 9, wings 10-11, tongue 12). The seal has no ears, legs or wings; the birds no ears; the
// others no wings.
enum AnimalBody { kBodyFurred, kBodyBird, kBodySeal };
constexpr int32_t kEarColumns[] = {2, 3};
constexpr int32_t kLegColumns[] = {7, 8};
constexpr int32_t kWingColumns[] = {10, 11};
// The adult and child tables by the garden's animal kinds (the seal, the penguin, the otter, the peacock,
// the swallow, the parrot and the rest of the furred ones).
constexpr AnimalBody kZrBodies[kPomiPartVariants] = {
    kBodySeal,   kBodyBird,   kBodyFurred, kBodyBird,   kBodyBird,   kBodyBird,   kBodyFurred, kBodyFurred,
    kBodyFurred, kBodyFurred, kBodyFurred, kBodyFurred, kBodyFurred, kBodyFurred, kBodyFurred};
// The other list's order (the penguin, the seal, ..., the peacock 9, the parrot 10, the macaw 14).
constexpr AnimalBody kYzoBodies[kPomiPartVariants] = {
    kBodyBird,   kBodySeal, kBodyFurred, kBodyFurred, kBodyFurred, kBodyFurred, kBodyFurred, kBodyFurred,
    kBodyFurred, kBodyBird, kBodyBird,   kBodyFurred, kBodyFurred, kBodyFurred, kBodyBird};

void LeaveOut(OBJECT* row[kPomiPartColumns], const int32_t (&columns)[2]) {
    for (int32_t c : columns)
        row[c] = nullptr;
}

void LeaveOutMissingParts(OBJECT* out[kPomiPartVariants][kPomiPartColumns],
                          const AnimalBody (&bodies)[kPomiPartVariants]) {
    for (int v = 0; v < kPomiPartVariants; ++v) {
        if (bodies[v] != kBodyBird) LeaveOut(out[v], kWingColumns);
        if (bodies[v] != kBodyFurred) LeaveOut(out[v], kEarColumns);
        if (bodies[v] == kBodySeal) LeaveOut(out[v], kLegColumns);
    }
}

void MakeColourRows(PomiModelTables* t) {
    for (int g = 0; g < kPomiColourGroups; ++g)
        for (int k = 0; k < 6; ++k)
            for (int c = 0; c < 3; ++c)
                t->colourRows[g][k][c] = uint8_t((g * 37 + k * 29 + c * 71 + 64) & 0xFF);
}

void Build() {
    g_store = new Store{};
    Store& s = *g_store;
    MakeRows();
    PomiModelTables& t = s.tables;
    for (int type = 0; type < kPomiTypeCount; ++type) {
        const bool variants = type == 2 || (type >= 5 && type <= 19);
        OBJECT* one = variants ? nullptr : MakeTree(type, 1);
        for (int tree = 0; tree < kPomiTreeCount; ++tree)
            t.trees[type][tree] = variants ? MakeTree(type, tree) : one;
    }
    t.childReference = t.trees[2][2];
    // The hero and dark blend sets are the child's shapes in the hero and dark adults' colours.
    for (int tree = 0; tree < kPomiTreeCount; ++tree) {
        s.heroTrees[tree] = MakeTree(6, tree);
        s.darkTrees[tree] = MakeTree(7, tree);
    }
    t.heroSet = s.heroTrees[0];
    t.darkSet = s.darkTrees[0];
    t.heroTrees = s.heroTrees;
    t.darkTrees = s.darkTrees;
    t.nodeRows = s.rows.data();
    t.nodeRowCount = int32_t(s.rows.size());
    MakeParts(t.partChild, 0.8f);
    MakeParts(t.partAdult, 1.0f);
    MakeParts(t.partYzo, 1.0f);
    LeaveOutMissingParts(t.partChild, kZrBodies);
    LeaveOutMissingParts(t.partAdult, kZrBodies);
    LeaveOutMissingParts(t.partYzo, kYzoBodies);
    for (int d = 1; d < kPomiDecorations; ++d)
        t.decorations[d] = MakeBlob(0.5f, 0.25f, 0.5f, Shade(0xFFFF8040u, 0.5f + 0.03f * float(d)), 0.9f);
    t.decorations[9]->sibling = MakeBlob(0.3f, 0.2f, 0.3f, 0xFFFFFFFFu, 1.1f);
    t.decorations[9]->sibling->sibling = MakeBlob(0.15f, 0.15f, 0.15f, 0xFFFF0000u, 1.3f);
    t.shell = MakeBlob(1.0f, 0.6f, 1.0f, 0xFFFFFFFFu, 0.6f);
    t.shell->sibling = MakeBlob(0.6f, 0.2f, 0.6f, 0xFFFFFFFFu, 1.0f);
    t.shell->sibling->sibling = MakeBlob(0.3f, 0.15f, 0.3f, 0xFFFFFFFFu, 1.15f);
    for (int c = 0; c < 20; ++c)
        t.costumes[c] = MakeBlob(0.95f, 0.6f, 0.9f, Shade(0xFF4060C0u, 0.6f + 0.02f * float(c)), -0.2f);
    for (int m = 1; m < kPomiMedals; ++m)
        t.medals[m] = MakeBlob(0.15f, 0.15f, 0.04f, Shade(0xFFFFD700u, 0.6f + 0.025f * float(m)), 0.0f);
    t.blob = NewObject(MakeEllipsoid(1.0f, 0.01f, 1.0f, 0xFF000000u, false), 0, 0, 0);
    t.iconMark = NewObject(MakeEllipsoid(0.55f, 0.55f, 0.05f, 0xFFFFFFFFu, false), 0, 0, 0);
    // The body forms' figures: a stone one and a wooden one, in the adult's shape.
    constexpr uint32_t kStone[4] = {0xFFA8A49Cu, 0xFF8C8880u, 0xFF56524Cu, 0xFF747068u};
    constexpr uint32_t kWood[4] = {0xFF7A5232u, 0xFF5C3C22u, 0xFF2C1C10u, 0xFF4A3020u};
    t.formFigures[0] = MakeTreeColoured(kStone, 1);
    t.formFigures[1] = MakeTreeColoured(kWood, 1);
    MakeMotions();
    t.motions = s.entries;
    MakeColourRows(&t);
    t.jiggle[0] = PomiJiggleRow{8, 0.3f, 0.2f, 0.8f};
    t.jiggle[1] = PomiJiggleRow{24, 0.4f, 0.25f, 0.75f};
    t.jiggle[2] = PomiJiggleRow{25, 0.5f, 0.25f, 0.75f};
    t.jiggle[3] = PomiJiggleRow{26, 0.4f, 0.25f, 0.75f};
    // The soft parts: the body, the head with its cheeks and ears, the tail, and the eyes and lids (whose
    // shine follows the head's sway).
    for (int n : {1, 8, 16, 18, 19, 21, 22, 23, 24, 25, 26})
        t.vertexJiggle[n] = 1;
}

} // namespace

const PomiModelTables* GetPomiModelTables() {
    if (g_store == nullptr) Build();
    return &g_store->tables;
}

OBJECT* BuildPomiEllipsoidObject(VECTOR pos, VECTOR radii, uint32_t argb) {
    if (g_store == nullptr) Build();
    return NewObject(MakeEllipsoid(radii.x, radii.y, radii.z, argb, false), pos.x, pos.y, pos.z);
}
