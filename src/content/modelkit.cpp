/*
 * Builds models, node trees, motions, texture lists and land tables in memory out of boxes,
 * tapered blocks and quads, so no model file is read. Box makers go through MakeBox, which records
 * each box by its model; joining and merging look boxes up there and pass over models they do not
 * find. Land makers gather LandQuad records, and MakeLand turns them into entries in the same
 * order, which the texturing afterwards counts on. Trees are numbered depth first from the root,
 * and motions lay out their tracks in that numbering. The structures point at each other by raw
 * pointers, so what is built is kept for the life of the process. Join or merge boxes before
 * preparing their render buffers.
 */
#include "content/modelkit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "lib3d/matrix.h"
#include "render/Renderer.h"
#include "vy/vy_basicmodel.h"
#include "vy/vy_meshcache.h"

namespace {

// Every block made here stays reachable from this list for the whole process (linked data).
std::vector<void*>& Blocks() {
    // The vector is itself made with new and left alive, so no destructor at exit can pull the
    // list away from code that still runs.
    static auto* blocks = new std::vector<void*>();
    return *blocks;
}

// The trailing () value-initialises the elements, so plain structures start with zero numbers and
// null pointers; callers rely on that for what they leave unset. That includes an OBJECT's scale,
// which therefore has to be set to 1 by hand. The caller gets a plain pointer and must not free
// it.
template <class T> T* Make(size_t n = 1) {
    T* p = new T[n]();
    Blocks().push_back(p);
    return p;
}

// A vector of length zero comes back unchanged instead of being divided by zero, so the result is
// of unit length or zero.
VECTOR Normalised(VECTOR v) {
    const float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (l == 0.0f) return v;
    return VECTOR{v.x / l, v.y / l, v.z / l};
}

// Corner i of a box: bit 0 the x sign, bit 1 the y sign, bit 2 the z sign. Faces in strip order (a, b, c,
// d draws a b c and b c d).
constexpr int16_t kBoxFaces[6][4] = {
    {1, 3, 5, 7}, {0, 4, 2, 6}, {2, 6, 3, 7}, {0, 1, 4, 5}, {4, 5, 6, 7}, {0, 2, 1, 3},
};
// Same order as kBoxFaces: +x, -x, +y, -y, +z, -z. Face 0 uses corners 1, 3, 5 and 7, whose bit 0
// is set, so its normal is +x. Changing one table means changing the other, and also the normals
// BuildBlockModel lists.
constexpr VECTOR kBoxFaceNormals[6] = {
    {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1},
};

// The whole box is one allocation whose model, sets and node point back into the same block. A
// copied BoxBlock would still point into the first one, so it is handled by pointer.
struct BoxBlock {
    VECTOR points[kBoxPoints];
    VECTOR normals[kBoxPoints];
    VECTOR faceNormals[6];
    int16_t indices[6 * 4];
    uint32_t corners[6 * 4]; // each face's corner colours, when the box carries them
    MESHSET sets[6];
    MATERIAL materials[kBoxMaterials];
    MODEL model;
    OBJECT node;
    uint32_t colour; // as asked for; the faces' shades are made from it
};

// Every box made here by its model, so that joining and merging know a box's layout and colour.
std::map<const MODEL*, BoxBlock*>& BoxesByModel() {
    // The key is the address of the model inside its block, which stays valid because blocks are
    // not freed.
    static auto* boxes = new std::map<const MODEL*, BoxBlock*>();
    return *boxes;
}

// Each face a little darker than the one before, so a flat-lit box still shows its shape.
uint32_t Shade(uint32_t argb, int face) {
    // Face 0 keeps the colour exactly (256 / 256) and face 5 gets 156 / 256 of it: a channel of
    // 255 becomes 255 * 156 >> 8 = 155. Alpha is left alone. Faces above 12 would make the
    // unsigned factor wrap.
    const uint32_t f = 256u - 20u * uint32_t(face);
    const uint32_t r = ((argb >> 16) & 0xFF) * f >> 8, g = ((argb >> 8) & 0xFF) * f >> 8,
                   b = (argb & 0xFF) * f >> 8;
    return (argb & 0xFF000000u) | r << 16 | g << 8 | b;
}

// A box whose faces carry `colour` in their materials and, with `cornerColours`, in their corners too:
// a draw under the constant-colour mode (the characters' white) keeps corner colours, not material ones.
BoxBlock* MakeBox(VECTOR half, uint32_t colour, bool cornerColours = false) {
    // Fills one block: corner points and diagonal normals first, then one polygon set and one
    // material for each face. Half extents are measured from the centre, so a half of {1, 2, 3}
    // makes a box 2 x 4 x 6 around the origin.
    BoxBlock* b = Make<BoxBlock>();
    for (uint32_t i = 0; i < kBoxPoints; ++i) {
        const float sx = (i & 1) ? 1.0f : -1.0f, sy = (i & 2) ? 1.0f : -1.0f, sz = (i & 4) ? 1.0f : -1.0f;
        b->points[i] = VECTOR{sx * half.x, sy * half.y, sz * half.z};
        b->normals[i] = Normalised(VECTOR{sx, sy, sz});
    }
    for (int f = 0; f < 6; ++f) {
        int16_t* indices = b->indices + 4 * f;
        uint32_t* corners = b->corners + 4 * f;
        // The indices of the six faces lie one after another, which lets JoinFaces later read them
        // as a single set of six quads.
        std::memcpy(indices, kBoxFaces[f], sizeof kBoxFaces[f]);
        b->faceNormals[f] = kBoxFaceNormals[f];
        b->materials[f] = MATERIAL{Shade(colour, f), 0xFFFFFFFFu, 8.0f, 0u, 0u};
        // The face number in the low bits of the type picks the material, so set f is drawn with
        // materials[f]. Each set holds one quad and so needs one face normal.
        b->sets[f] = MESHSET{uint16_t(kMeshQuads | f), 1,       indices, nullptr,
                             &b->faceNormals[f],       nullptr, nullptr, nullptr};
        if (cornerColours) {
            std::fill(corners, corners + 4, Shade(colour, f));
            b->sets[f].colors = corners;
        }
    }
    // The bounding sphere reaches the corners: half extents of 3, 4 and 12 give a radius of 13.
    const float radius = std::sqrt(half.x * half.x + half.y * half.y + half.z * half.z);
    b->model =
        MODEL{b->points, b->normals, kBoxPoints, b->sets, b->materials, 6, kBoxMaterials, {0, 0, 0}, radius};
    b->node = OBJECT{};
    b->node.model = &b->model;
    // The block starts zeroed, and a scale of zero would shrink the node and its children to a
    // point.
    b->node.scl = VECTOR{1, 1, 1};
    b->colour = colour;
    // Without this entry JoinBoxFaces would leave the box as it is and MergeBoxTree would drop it.
    BoxesByModel()[&b->model] = b;
    return b;
}

// Four angle tracks of three keys each, shared out among the nodes of one sway motion.
struct SwayKeys {
    KEY_ANGLE keys[4][3];
};

// Holds the node count each motion was built for, as a MOTION does not carry it;
// ContentMotionTracks reads it back.
std::map<const MOTION*, int32_t>& MotionTracks() {
    static auto* tracks = new std::map<const MOTION*, int32_t>();
    return *tracks;
}

// One quad of the land: four corners in strip order.
struct QuadBlock {
    VECTOR points[4];
    VECTOR normals[4];
    VECTOR faceNormal;
    int16_t indices[4];
    MESHSET_UV uvs[4];
    MESHSET set;
    MATERIAL material;
    MODEL model;
    OBJECT node;
};

// What MakeLandEntry needs to know of a quad. The corners are in strip order, so the triangles are
// 0 1 2 and 1 2 3, and the second pair of corners runs the same way as the first.
struct LandQuad {
    VECTOR corners[4];
    uint32_t colour;
    uint32_t materialFlags;
    uint32_t attributes;
    // Textured quads: the corners' texture coordinates (untextured when not set).
    bool textured = false;
    MESHSET_UV uvs[4] = {};
};

// One repeat of a texture in the meshes' texture coordinates.
constexpr float kUvRepeat = 255.0f;
// Textured land blends by the source alpha, so water keeps its see-through colour.
constexpr uint32_t kTexturedLand = kMatTextured | 4u << 29 | 5u << 26;

// Turns one quad into a land entry with a model and node of its own. The centre is the mean of the
// four corners, and the radius is the distance from there to the farthest corner.
LANDENTRY MakeLandEntry(const LandQuad& q) {
    QuadBlock* b = Make<QuadBlock>();
    VECTOR c{0, 0, 0};
    for (const VECTOR& p : q.corners) {
        c.x += p.x * 0.25f;
        c.y += p.y * 0.25f;
        c.z += p.z * 0.25f;
    }
    // The normal comes from the first three corners; the fourth is taken to lie in their plane.
    const VECTOR e1{q.corners[1].x - q.corners[0].x, q.corners[1].y - q.corners[0].y,
                    q.corners[1].z - q.corners[0].z};
    const VECTOR e2{q.corners[2].x - q.corners[0].x, q.corners[2].y - q.corners[0].y,
                    q.corners[2].z - q.corners[0].z};
    VECTOR n =
        Normalised(VECTOR{e1.y * e2.z - e1.z * e2.y, e1.z * e2.x - e1.x * e2.z, e1.x * e2.y - e1.y * e2.x});
    // Turns the normal upwards whichever way round the corners were given. A standing quad has no
    // up side, so the one with x + z not below zero is taken.
    if (n.y < 0.0f || (n.y == 0.0f && n.x + n.z < 0.0f)) n = VECTOR{-n.x, -n.y, -n.z};
    float radius = 0.0f;
    for (int i = 0; i < 4; ++i) {
        b->points[i] = q.corners[i];
        b->normals[i] = n;
        b->indices[i] = int16_t(i);
        const float dx = q.corners[i].x - c.x, dy = q.corners[i].y - c.y, dz = q.corners[i].z - c.z;
        radius = std::fmax(radius, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    b->faceNormal = n;
    b->material = MATERIAL{q.colour, 0xFF000000u, 4.0f, 0u, q.materialFlags};
    b->set = MESHSET{kMeshQuads, 1, b->indices, nullptr, &b->faceNormal, nullptr, nullptr, nullptr};
    if (q.textured) {
        std::memcpy(b->uvs, q.uvs, sizeof b->uvs);
        b->set.uvs = b->uvs;
        // Added with OR so that flags asked for by the caller, such as double-sided, stay set.
        b->material.attrFlags |= kTexturedLand;
    }
    // The points are in world space: the node sits at the origin.
    b->model = MODEL{b->points, b->normals, 4, &b->set, &b->material, 1, 1, c, radius};
    b->node = OBJECT{};
    // With turning, scaling and moving all switched off the points are used as they stand; a
    // position set on this node would have no effect.
    b->node.flags = kObjNoRotate | kObjNoScale | kObjNoTranslate;
    b->node.model = &b->model;
    b->node.scl = VECTOR{1, 1, 1};
    // Centre and radius are repeated from the model, so the entry carries its own bounds. The
    // group mask starts at zero and BuildQuadLand fills it in.
    return LANDENTRY{c, radius, 0, 0, &b->node, 0, q.attributes};
}

// Entry i is made from quads[i]; BuildRectLand and BuildQuadLand depend on that when they set
// textures by index. The entry count is an int16_t, so a land can hold at most 32767 quads.
LANDTABLE* MakeLand(const std::vector<LandQuad>& quads) {
    LANDTABLE* t = Make<LANDTABLE>();
    LANDENTRY* entries = Make<LANDENTRY>(quads.size());
    for (size_t i = 0; i < quads.size(); ++i)
        entries[i] = MakeLandEntry(quads[i]);
    t->entryCount = int16_t(quads.size());
    t->animCount = 0;
    t->flags = kLandLinked | kLandLoadArchive; // no archive named: the land is untextured
    t->loadCount = 0;
    t->drawDistance = 3000.0f;
    t->entries = entries;
    t->animEntries = nullptr;
    t->archiveName = nullptr;
    t->texList = BuildTexList("LANDTEX", 1);
    return t;
}

// Land that can be stood on or run into and is also drawn. AppendFence uses the solid bit alone,
// and the pools replace it with the water bit.
constexpr uint32_t kGround = kLandSolid | kLandDrawn;
// Ground attributes read by the digging: soft ground, and ground that refuses a dig (the land cache
// reads the same bit as "rebuild its polygon list", which a flat tile survives).
constexpr uint32_t kLandDiggable = 0x100;
constexpr uint32_t kLandUndiggable = 0x8000000;

// A horizontal rectangle at height y.
LandQuad Flat(float x0, float z0, float x1, float z1, float y, uint32_t colour, uint32_t attributes,
              uint32_t materialFlags = 0) {
    // Corners in this order make the face's normal point up.
    return LandQuad{{{x0, y, z1}, {x1, y, z1}, {x0, y, z0}, {x1, y, z0}}, colour, materialFlags, attributes};
}

// Texture coordinates for a quad from its corners' x and z, counted from its third corner (the low x and z
// of a flat rectangle), one repeat of the picture every `repeat` units: tiles of a whole number of repeats
// laid side by side continue the picture.
void SetLandUvs(LandQuad& q, float repeat) {
    // With a repeat of 100, a corner 200 away from the third one gets 510, which is two repeats.
    // The result must fit an int16_t, so a quad may span at most 128 repeats (128 * 255 = 32640).
    // Height plays no part.
    const float k = kUvRepeat / repeat;
    for (int i = 0; i < 4; ++i)
        q.uvs[i] = MESHSET_UV{int16_t(std::lround((q.corners[i].x - q.corners[2].x) * k)),
                              int16_t(std::lround((q.corners[i].z - q.corners[2].z) * k))};
    // MakeLandEntry ignores the coordinates and leaves out the texture flags unless this is set.
    q.textured = true;
}

// A vertical rectangle from (x0, z0) to (x1, z1), height h above y.
LandQuad Upright(float x0, float z0, float x1, float z1, float y, float h, uint32_t colour) {
    // Strip order again: the two lower corners, then the two upper ones above them.
    return LandQuad{{{x0, y, z0}, {x1, y, z1}, {x0, y + h, z0}, {x1, y + h, z1}}, colour, 0, kGround};
}

} // namespace

// The model lies inside a full box block, with an unused node beside it. It is centred on the
// origin; BuildBoxModelAt places it elsewhere.
MODEL* BuildBoxModel(VECTOR half, uint32_t colour, bool cornerColours) {
    return &MakeBox(half, colour, cornerColours)->model;
}

namespace {

VECTOR Add(VECTOR a, VECTOR b) {
    return VECTOR{a.x + b.x, a.y + b.y, a.z + b.z};
}
VECTOR Sub(VECTOR a, VECTOR b) {
    return VECTOR{a.x - b.x, a.y - b.y, a.z - b.z};
}
VECTOR Scale(VECTOR a, float k) {
    return VECTOR{a.x * k, a.y * k, a.z * k};
}
float Dot(VECTOR a, VECTOR b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order of the arguments sets the sign: x cross y gives z. BuildBlockModel relies on this to
// keep its faces' winding.
VECTOR Cross(VECTOR a, VECTOR b) {
    return VECTOR{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Points of a block: four for each face.
constexpr size_t kBlockPoints = 24;

// A face turned up is lit fully, one turned down at this share, one facing sideways between.
constexpr float kUnderLight = 0.62f;

// Bakes light into a colour from the direction of the face. Facing up gives a factor of 1, facing
// down 0.62, facing along x 0.81, and facing along z 0.75 through the last term. So a channel of
// 200 becomes 162 on an x side and 150 on a z side. A unit normal cannot take the factor above 1,
// so channels stay within 255.
uint32_t Lit(uint32_t argb, VECTOR normal) {
    const float k =
        kUnderLight + (1.0f - kUnderLight) * (0.5f + 0.5f * normal.y) - 0.06f * std::fabs(normal.z);
    const auto channel = [k](uint32_t c) {
        return uint32_t(std::lround(float(c) * std::fmax(k, 0.0f))) & 0xFF;
    };
    return (argb & 0xFF000000u) | channel(argb >> 16 & 0xFF) << 16 | channel(argb >> 8 & 0xFF) << 8 |
           channel(argb & 0xFF);
}

// The polygons of one colour and face direction.
struct BlockSet {
    uint32_t colour;
    int face;
    // Each quad adds four indices, four corner colours and one normal, and the three lists must
    // grow together: the quad count is later taken from the normals.
    std::vector<int16_t> indices;
    std::vector<VECTOR> normals;
    std::vector<uint32_t> corners;
};

// The model over `count` points with its polygon sets, centred on the middle of low..high (on the origin
// when it holds nothing), its radius reaching the farthest point from `first` on.
MODEL* BoundedModel(VECTOR* points, VECTOR* normals, size_t count, size_t first, MESHSET* meshsets,
                    MATERIAL* materials, size_t sets, bool empty, VECTOR low, VECTOR high) {
    // With nothing added, low and high still hold their huge starting values, so their middle
    // would mean nothing.
    const VECTOR centre = empty ? VECTOR{0, 0, 0} : Scale(Add(low, high), 0.5f);
    float radius = 0.0f;
    // Points before `first` are the zeroed seam points; counting them would stretch the radius to
    // the origin for a model that lies away from it.
    for (size_t i = first; i < count; ++i) {
        const VECTOR d = Sub(points[i], centre);
        radius = std::fmax(radius, std::sqrt(Dot(d, d)));
    }
    MODEL* model = Make<MODEL>();
    *model = MODEL{points,         normals,        uint32_t(count), meshsets, materials,
                   uint16_t(sets), uint16_t(sets), centre,          radius};
    return model;
}

} // namespace

// Each block runs from one end to the other along its own axis, with a width and depth at each
// end. The point array holds the seam points first, left at zero, then 24 points for every block.
// Faces of the same colour and face number share one polygon set. No blocks and no seam points
// gives null; seam points alone give a model without polygon sets.
MODEL* BuildBlockModel(const ModelBlock* blocks, size_t count, uint32_t seamPoints) {
    if ((blocks == nullptr || count == 0) && seamPoints == 0) return nullptr;
    if (blocks == nullptr) count = 0;
    const size_t first = seamPoints;
    const size_t pointCount = first + count * kBlockPoints;
    VECTOR* points = Make<VECTOR>(pointCount);
    VECTOR* normals = Make<VECTOR>(pointCount);
    std::vector<BlockSet> sets;
    VECTOR low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
    for (size_t b = 0; b < count; ++b) {
        const ModelBlock& k = blocks[b];
        VECTOR axis = Sub(k.to, k.from);
        const float length = std::sqrt(Dot(axis, axis));
        // Two ends at the same place give no direction, so the block is taken to stand upright.
        axis = length > 0.0f ? Scale(axis, 1.0f / length) : VECTOR{0.0f, 1.0f, 0.0f};
        VECTOR side = k.side;
        // `side` fixes how the block is turned about its axis and cannot do so when nearly
        // parallel to it. Then x is tried, and if the axis itself runs along x the next line takes
        // y. A `side` of zero length passes both tests and leaves no width, so it must not be
        // zero.
        if (std::fabs(Dot(Normalised(side), axis)) > 0.99f) side = VECTOR{1.0f, 0.0f, 0.0f};
        if (std::fabs(Dot(Normalised(side), axis)) > 0.99f) side = VECTOR{0.0f, 1.0f, 0.0f};
        // wide x deep = axis: the corners keep the box's order, so its faces keep their winding.
        const VECTOR wide = Normalised(Sub(side, Scale(axis, Dot(side, axis))));
        // Both inputs are of unit length and at right angles, so the result needs no normalising.
        const VECTOR deep = Cross(axis, wide);
        VECTOR corners[kBoxPoints];
        for (uint32_t i = 0; i < kBoxPoints; ++i) {
            // Corner numbers are read as in a box: bit 2 picks the far end, and bits 0 and 1 the
            // signs. The widths and depths reach out to both sides of the axis, so a toWide of 3
            // makes that end 6 across.
            const bool far = (i & 4) != 0;
            const float w = (far ? k.toWide : k.fromWide) * ((i & 1) ? 1.0f : -1.0f);
            const float d = (far ? k.toDeep : k.fromDeep) * ((i & 2) ? 1.0f : -1.0f);
            corners[i] = Add(far ? k.to : k.from, Add(Scale(wide, w), Scale(deep, d)));
            const VECTOR& p = corners[i];
            low = VECTOR{std::fmin(low.x, p.x), std::fmin(low.y, p.y), std::fmin(low.z, p.z)};
            high = VECTOR{std::fmax(high.x, p.x), std::fmax(high.y, p.y), std::fmax(high.z, p.z)};
        }
        // Order must match kBoxFaces, with wide, deep and axis in place of x, y and z. A tapering
        // block keeps the side normals of a straight one.
        const VECTOR faceNormals[6] = {wide, Scale(wide, -1.0f), deep, Scale(deep, -1.0f),
                                       axis, Scale(axis, -1.0f)};
        // A block without ends leaves out faces 4 and 5. Their eight points keep their places in
        // the array, so the numbering of the blocks after it does not shift.
        for (int f = 0; f < (k.ends ? 6 : 4); ++f) {
            BlockSet* set = nullptr;
            for (BlockSet& s : sets)
                if (s.colour == k.colour && s.face == f) set = &s;
            if (set == nullptr) {
                sets.push_back(BlockSet{k.colour, f, {}, {}, {}});
                // The pointer is into the vector and would dangle after another push_back; it is
                // looked up anew for every face.
                set = &sets.back();
            }
            // Each face has corners of its own, lit along its normal: the block reads flat-shaded.
            for (int c = 0; c < 4; ++c) {
                // Example without seam points: block 1, face 2, corner 3 is point 24 + 8 + 3 = 35.
                const size_t at = first + b * kBlockPoints + size_t(f) * 4 + size_t(c);
                points[at] = corners[kBoxFaces[f][c]];
                normals[at] = faceNormals[f];
                // Indices are int16_t, so the last point must be numbered 32767 or lower: without
                // seam points, 1365 blocks (32760 points) fit.
                set->indices.push_back(int16_t(at));
                set->corners.push_back(Lit(k.colour, faceNormals[f]));
            }
            set->normals.push_back(faceNormals[f]);
        }
    }
    MESHSET* meshsets = sets.empty() ? nullptr : Make<MESHSET>(sets.size());
    MATERIAL* materials = sets.empty() ? nullptr : Make<MATERIAL>(sets.size());
    for (size_t i = 0; i < sets.size(); ++i) {
        const BlockSet& s = sets[i];
        // The vectors end with this call while the model keeps raw pointers, so each list is
        // copied into a lasting block.
        int16_t* indices = Make<int16_t>(s.indices.size());
        std::copy(s.indices.begin(), s.indices.end(), indices);
        VECTOR* faceNormals = Make<VECTOR>(s.normals.size());
        std::copy(s.normals.begin(), s.normals.end(), faceNormals);
        uint32_t* corners = Make<uint32_t>(s.corners.size());
        std::copy(s.corners.begin(), s.corners.end(), corners);
        // One material serves the whole set. Blocks turned different ways are lit differently, so
        // this is the shade of the first one; the corner colours hold the exact shade of each
        // face.
        materials[i] = MATERIAL{s.corners.front(), 0xFFFFFFFFu, 8.0f, 0u, 0u};
        meshsets[i] = MESHSET{uint16_t(kMeshQuads | i),
                              uint16_t(s.normals.size()),
                              indices,
                              nullptr,
                              faceNormals,
                              corners,
                              nullptr,
                              nullptr};
    }
    return BoundedModel(points, normals, pointCount, first, meshsets, materials, sets.size(), count == 0, low,
                        high);
}

// Moves the points themselves and the centre with them. Normals and radius do not change with
// position. MergeBoxTree reads the same points, so a shifted box also merges at its shifted place.
void ShiftModel(MODEL* model, VECTOR by) {
    for (uint32_t i = 0; i < model->pointCount; ++i) {
        model->points[i].x += by.x;
        model->points[i].y += by.y;
        model->points[i].z += by.z;
    }
    model->centre = {model->centre.x + by.x, model->centre.y + by.y, model->centre.z + by.z};
}

MODEL* BuildBoxModelAt(VECTOR centre, VECTOR half, uint32_t colour) {
    MODEL* m = BuildBoxModel(half, colour);
    ShiftModel(m, centre);
    return m;
}

// Unlike BuildBoxModelAt, the place goes into the node and the points stay around the origin, so
// turning the node turns the box about its own middle.
OBJECT* BuildBoxObject(VECTOR pos, VECTOR half, uint32_t colour, bool cornerColours) {
    BoxBlock* b = MakeBox(half, colour, cornerColours);
    b->node.pos = pos;
    return &b->node;
}

// Sets the boxes round a circle in the xy plane, the first at the top and the next ones towards
// +x. half.x lies along the ring and half.y across it. The root has no model, so it moves and
// turns the hoop as a whole.
OBJECT* BuildHoopObject(int32_t segments, float r, VECTOR half, uint32_t colour) {
    OBJECT* root = Make<OBJECT>();
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    OBJECT** link = &root->child;
    for (int32_t i = 0; i < segments; ++i) {
        // The same angle in two units: 0x10000 to a full turn for the node, radians for sin and
        // cos. With 4 segments, box 1 has a = 0x4000 and sits at (r, 0, 0).
        const int32_t a = i * 0x10000 / segments;
        const float s = float(i) / float(segments) * 6.2831853f;
        OBJECT* box = BuildBoxObject(VECTOR{r * std::sin(s), r * std::cos(s), 0.0f}, half, colour);
        // The ring runs from +y towards +x, which is a negative turn about z.
        box->ang.z = -a;
        *link = box;
        // `link` is the place where the next box is to be hung: first the root's child, then the
        // sibling of the box before. No segments leaves the root without children.
        link = &box->sibling;
    }
    return root;
}

namespace {

// A box's six faces as its one polygon set, the first material (the colour itself) serving them all;
// with `shaded` each face's shade moves from its material into its corners.
void JoinFaces(BoxBlock* b, bool shaded) {
    for (int f = 0; f < 6; ++f)
        std::fill(b->corners + 4 * f, b->corners + 4 * f + 4, Shade(b->colour, f));
    b->sets[0] = MESHSET{
        kMeshQuads, 6, b->indices, nullptr, b->faceNormals, shaded ? b->corners : nullptr, nullptr, nullptr};
    // The other five sets and materials stay in the block but are no longer counted. The first set
    // was written afresh without a render buffer, so joining belongs before KeepBuffersPrepared.
    b->model.meshsetCount = 1;
    b->model.materialCount = 1;
}

// Goes along the siblings in a loop and down the children by recursion, so the siblings of the
// node passed in are joined too.
void JoinTreeFaces(OBJECT* tree, bool shaded) {
    for (OBJECT* node = tree; node != nullptr; node = node->sibling) {
        const auto found = BoxesByModel().find(node->model);
        if (found != BoxesByModel().end()) JoinFaces(found->second, shaded);
        JoinTreeFaces(node->child, shaded);
    }
}

// The node's transform on top of `parent`, as the tree walk that draws it applies it.
MATRIX NodeMatrix(const OBJECT* node, const MATRIX& parent) {
    // Each flag leaves out one step, and a node with all three set takes its parent's place
    // unchanged. The order of the steps matters: scaling comes last here, so it does not stretch
    // the node's own position.
    MATRIX m = parent;
    if ((node->flags & kObjNoTranslate) == 0) hxTranslateV(&m, &node->pos);
    if ((node->flags & kObjNoRotate) == 0) {
        const ANGLE3& a = node->ang;
        if ((node->flags & kObjRotateYXZ) != 0)
            hxRotateYXZ(&m, a.x, a.y, a.z);
        else
            hxRotateXYZ(&m, a.x, a.y, a.z);
    }
    if ((node->flags & kObjNoScale) == 0) hxScaleV(&m, &node->scl);
    return m;
}

// Borrows the box but holds its matrix by value, because the matrix of the tree walk is gone when
// the list is used.
struct PlacedBox {
    const BoxBlock* box;
    MATRIX m;
};

// The boxes of the node, its siblings and their children, in drawing order, each with its node's place.
void CollectBoxes(const OBJECT* node, const MATRIX& parent, std::vector<PlacedBox>* out) {
    for (; node != nullptr; node = node->sibling) {
        // Siblings start from the same parent matrix, while children start from this node's.
        const MATRIX m = NodeMatrix(node, parent);
        // A hidden node drops its own box, yet its children are still visited; leaving those out
        // takes kObjNoChildren.
        if ((node->flags & kObjHidden) == 0 && node->model != nullptr) {
            const auto found = BoxesByModel().find(node->model);
            if (found != BoxesByModel().end()) out->push_back(PlacedBox{found->second, m});
        }
        if ((node->flags & kObjNoChildren) == 0) CollectBoxes(node->child, m, out);
    }
}

// v times the upper 3 x 3 part of m, made unit length.
VECTOR TurnNormal(const MATRIX& m, VECTOR v) {
    // The fourth row, the translation, is left out because a direction has no place. The result is
    // right for turns and even scales.
    return Normalised(VECTOR{v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0],
                             v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1],
                             v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2]});
}

} // namespace

// A model that MakeBox did not make, or null, is returned untouched. Joining the same box twice
// gives the same result.
MODEL* JoinBoxFaces(MODEL* model) {
    const auto found = BoxesByModel().find(model);
    if (found != BoxesByModel().end()) JoinFaces(found->second, true);
    return model;
}

OBJECT* JoinBoxFaces(OBJECT* tree) {
    JoinTreeFaces(tree, true);
    return tree;
}

// Without corner colours the faces fall back on the first material, whose shade factor is 1, so
// the box shows its plain colour on every side.
OBJECT* JoinBoxFacesUnshaded(OBJECT* tree) {
    JoinTreeFaces(tree, false);
    return tree;
}

// Bakes the tree into one node with one model. The transforms of the root and of any siblings it
// has are worked into the points, so the new node stands at the origin, and the source tree is
// left as it was. Changing a node of the source later does not reach the merged model.
OBJECT* MergeBoxTree(const OBJECT* tree) {
    MATRIX identity;
    hxUnitMatrix(&identity);
    std::vector<PlacedBox> boxes;
    CollectBoxes(tree, identity, &boxes);
    const size_t pointCount = boxes.size() * kBoxPoints;
    VECTOR* points = Make<VECTOR>(pointCount == 0 ? 1 : pointCount);
    VECTOR* normals = Make<VECTOR>(pointCount == 0 ? 1 : pointCount);
    // One polygon set for each colour, in the order the colours first come.
    std::vector<uint32_t> colours;
    // members[c] lists the positions in `boxes` of the boxes whose colour is colours[c], so the
    // two lists must grow together.
    std::vector<std::vector<size_t>> members;
    VECTOR low{1e30f, 1e30f, 1e30f}, high{-1e30f, -1e30f, -1e30f};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const BoxBlock* b = boxes[i].box;
        for (uint32_t k = 0; k < kBoxPoints; ++k) {
            VECTOR& p = points[i * kBoxPoints + k];
            hxTransformPoint(&boxes[i].m, &b->points[k], &p);
            normals[i * kBoxPoints + k] = TurnNormal(boxes[i].m, b->normals[k]);
            low = VECTOR{std::fmin(low.x, p.x), std::fmin(low.y, p.y), std::fmin(low.z, p.z)};
            high = VECTOR{std::fmax(high.x, p.x), std::fmax(high.y, p.y), std::fmax(high.z, p.z)};
        }
        // Compared by the colour asked for, not by the faces' shades; otherwise each box would
        // split into six sets.
        const auto at = std::find(colours.begin(), colours.end(), b->colour);
        if (at == colours.end()) {
            colours.push_back(b->colour);
            members.push_back({i});
        } else {
            members[size_t(at - colours.begin())].push_back(i);
        }
    }
    MESHSET* sets = colours.empty() ? nullptr : Make<MESHSET>(colours.size());
    MATERIAL* materials = colours.empty() ? nullptr : Make<MATERIAL>(colours.size());
    for (size_t c = 0; c < colours.size(); ++c) {
        const size_t faces = members[c].size() * 6;
        int16_t* indices = Make<int16_t>(faces * 4);
        VECTOR* faceNormals = Make<VECTOR>(faces);
        uint32_t* corners = Make<uint32_t>(faces * 4);
        size_t face = 0;
        for (size_t i : members[c]) {
            const BoxBlock* b = boxes[i].box;
            for (int f = 0; f < 6; ++f, ++face) {
                for (int k = 0; k < 4; ++k) {
                    // Box i owns the kBoxPoints points from i * kBoxPoints on. Indices are
                    // int16_t, so with eight points to a box 4096 boxes fit, the last index being
                    // 4095 * 8 + 7 = 32767.
                    indices[face * 4 + size_t(k)] = int16_t(i * kBoxPoints + size_t(kBoxFaces[f][k]));
                    // The material now serves whole boxes, so the difference between the faces has
                    // to travel in the corners.
                    corners[face * 4 + size_t(k)] = Shade(b->colour, f);
                }
                faceNormals[face] = TurnNormal(boxes[i].m, b->faceNormals[f]);
            }
        }
        materials[c] = MATERIAL{colours[c], 0xFFFFFFFFu, 8.0f, 0u, 0u};
        sets[c] = MESHSET{uint16_t(kMeshQuads | c),
                          uint16_t(faces),
                          indices,
                          nullptr,
                          faceNormals,
                          corners,
                          nullptr,
                          nullptr};
    }
    MODEL* model = BoundedModel(points, normals, pointCount, 0, sets, materials, colours.size(),
                                boxes.empty(), low, high);
    OBJECT* node = Make<OBJECT>();
    node->model = model;
    // A zeroed scale would make the merged model vanish.
    node->scl = VECTOR{1.0f, 1.0f, 1.0f};
    return node;
}

// Does nothing without a render device, so it can also run where nothing is drawn. It can be
// called again at any time: sets that still have a live buffer are passed over.
MODEL* KeepBuffersPrepared(MODEL* model) {
    if (model == nullptr || GetRenderDeviceWrapper() == nullptr) return model;
    for (uint16_t i = 0; i < model->meshsetCount; ++i) {
        MESHSET* set = &model->meshsets[i];
        if (set->buffer != nullptr && set->buffer->buffer != nullptr) continue;
        // A set can keep a cache record whose buffer is gone; it is released before a new one is
        // prepared.
        FreeMeshsetCache(set);
        PrepareMeshsetBuffer(model, set);
    }
    return model;
}

// The type of the argument picks the overload: the model goes to the one above, the child comes
// back to this one. Null ends both.
OBJECT* KeepBuffersPrepared(OBJECT* tree) {
    for (OBJECT* node = tree; node != nullptr; node = node->sibling) {
        KeepBuffersPrepared(node->model);
        KeepBuffersPrepared(node->child);
    }
    return tree;
}

// Builds a stick figure of exactly `nodeCount` nodes: a root at half height and up to five chains
// hanging from it. Nodes are made in depth-first order, so TreeNodeAt numbers them the same way;
// `limbs` changes which numbers the arms and legs get, not the shape's directions.
OBJECT* BuildFigure(int32_t nodeCount, uint32_t colour, float height, bool cornerColours, FigureLimbs limbs) {
    if (nodeCount < 1) nodeCount = 1;
    std::vector<OBJECT*> nodes(static_cast<size_t>(nodeCount));
    constexpr VECTOR kBody{0, 1, 0}, kFrontArm{-1, 0.4f, 0}, kBackArm{1, 0.4f, 0}, kFrontLeg{-0.3f, -1, 0},
        kBackLeg{0.3f, -1, 0};
    constexpr VECTOR kArmsThenLegs[5] = {kBody, kFrontArm, kBackArm, kFrontLeg, kBackLeg};
    constexpr VECTOR kBackSideFirst[5] = {kBody, kBackArm, kBackLeg, kFrontArm, kFrontLeg};
    const VECTOR* directions = limbs == FigureLimbs::kBackSideFirst ? kBackSideFirst : kArmsThenLegs;
    // The nodes beside the root are shared over five chains, the first ones taking what is left
    // over. With 18 nodes, 17 remain and the chains get 4, 4, 3, 3 and 3.
    const int32_t rest = nodeCount - 1;
    int32_t chainLength[5];
    for (int c = 0; c < 5; ++c)
        chainLength[c] = rest / 5 + (c < rest % 5 ? 1 : 0);
    const float rootHalf = height * 0.08f;
    nodes[0] = BuildBoxObject(VECTOR{0, height * 0.5f, 0}, VECTOR{rootHalf, rootHalf, rootHalf}, colour,
                              cornerColours);
    OBJECT* previousChain = nullptr;
    int32_t index = 1;
    for (int c = 0; c < 5; ++c) {
        // Figures of fewer than six nodes have empty chains; skipping them also keeps the next
        // line from dividing by zero.
        if (chainLength[c] == 0) continue;
        const float segment = height * 0.5f / float(chainLength[c]);
        // The box size follows the link length between two limits. At height 10 with 4 links a
        // segment is 1.25, and 0.35 of that, 0.4375, lies between 0.15 and 0.6 and is kept.
        const float half = std::fmin(std::fmax(segment * 0.35f, height * 0.015f), height * 0.06f);
        OBJECT* parent = nullptr;
        for (int32_t j = 0; j < chainLength[c]; ++j) {
            const VECTOR d = directions[c];
            OBJECT* n = BuildBoxObject(VECTOR{d.x * segment, d.y * segment, d.z * segment},
                                       VECTOR{half, half, half}, colour, cornerColours);
            nodes[size_t(index++)] = n;
            // The first link of a chain becomes the root's child or the sibling of the chain
            // before. Later links nest inside each other, so their offsets add up along the limb.
            if (parent == nullptr) {
                if (previousChain == nullptr)
                    nodes[0]->child = n;
                else
                    previousChain->sibling = n;
                previousChain = n;
            } else {
                parent->child = n;
            }
            parent = n;
        }
    }
    return nodes[0];
}

namespace {
// Visits a node, then its children, then its next sibling. `index` is a reference, so the count
// runs on through the recursion. A visitor that returns true ends the whole walk, at every depth.
template <class Visit> bool WalkDepthFirst(const OBJECT* node, int32_t& index, Visit&& visit) {
    for (; node != nullptr; node = node->sibling) {
        if (visit(node, index++)) return true;
        if (WalkDepthFirst(node->child, index, visit)) return true;
    }
    return false;
}
} // namespace

// The root counts as one and only what hangs below it is walked, so siblings of the root are not
// counted.
int32_t CountTreeNodes(const OBJECT* root) {
    if (root == nullptr) return 0;
    int32_t index = 1;
    WalkDepthFirst(root->child, index, [](const OBJECT*, int32_t) { return false; });
    return index;
}

// Number 0 is the root itself. A number past the last node gives null.
OBJECT* TreeNodeAt(OBJECT* root, int32_t wanted) {
    if (root == nullptr || wanted < 0) return nullptr;
    if (wanted == 0) return root;
    const OBJECT* found = nullptr;
    int32_t index = 1;
    WalkDepthFirst(root->child, index, [&](const OBJECT* n, int32_t i) {
        if (i != wanted) return false;
        found = n;
        return true;
    });
    // The walk takes const nodes, but the tree came in as non-const, so giving back a writable
    // node is allowed.
    return const_cast<OBJECT*>(found);
}

// The reverse of TreeNodeAt; -1 when the node is not below this root.
int32_t TreeNodeIndex(const OBJECT* root, const OBJECT* node) {
    if (root == nullptr || node == nullptr) return -1;
    if (node == root) return 0;
    int32_t result = -1;
    int32_t index = 1;
    WalkDepthFirst(root->child, index, [&](const OBJECT* n, int32_t i) {
        if (n != node) return false;
        result = i;
        return true;
    });
    return result;
}

// Each node swings out to one angle and back about a single axis. `variant` shifts which of four
// patterns a node gets and how far it swings; it must not be negative, since the remainders below
// would then index before the arrays.
MOTION* BuildSwayMotion(int32_t nodeCount, int32_t variant, int32_t frames) {
    static auto* cache = new std::map<int64_t, MOTION*>();
    if (nodeCount < 1) nodeCount = 1;
    if (frames < 3) frames = 3;
    // Made after the limits are applied, so 1 and 3 frames share an entry. `frames` and `variant`
    // take part with their low 16 bits, so keep both within 65535. Callers with the same numbers
    // get the same motion and must not change it.
    const int64_t key = int64_t(nodeCount) << 32 | int64_t(frames & 0xFFFF) << 16 | (variant & 0xFFFF);
    auto it = cache->find(key);
    if (it != cache->end()) return it->second;

    SwayKeys* keys = Make<SwayKeys>();
    for (int p = 0; p < 4; ++p) {
        // Amplitudes run from 0x300 to 0x700: variant 0 gives pattern 0 a swing of 0x300 and
        // pattern 3 one of 0x600.
        const int32_t amplitude = 0x300 + 0x100 * ((variant + p) % 5);
        const int32_t ax = p == 0 || p == 3 ? amplitude : 0, ay = p == 2 ? amplitude : 0,
                      az = p == 1 ? amplitude : 0;
        keys->keys[p][0] = KEY_ANGLE{0, 0, 0, 0};
        // Keys sit on the first, middle and last frame. Three frames is the least that keeps them
        // apart: 0, 1 and 2. The first and last are equal, so the motion loops without a jump.
        keys->keys[p][1] = KEY_ANGLE{uint32_t(frames / 2), ax, ay, az};
        keys->keys[p][2] = KEY_ANGLE{uint32_t(frames - 1), 0, 0, 0};
    }
    // Every node's track holds a position list (empty: the node keeps its place) and an angle list.
    MOTION_KEYS* tracks = Make<MOTION_KEYS>(size_t(nodeCount) * 2);
    for (int32_t t = 0; t < nodeCount; ++t) {
        tracks[2 * t] = MOTION_KEYS{nullptr, 0};
        // Neighbouring nodes take different patterns: with variant 1, nodes 0 to 3 get patterns 1,
        // 2, 3 and 0.
        tracks[2 * t + 1] = MOTION_KEYS{keys->keys[(t + variant) % 4], 3};
    }
    MOTION* m = Make<MOTION>();
    *m = MOTION{tracks, uint32_t(frames), kMotionPosition | kMotionAngles, 2};
    (*cache)[key] = m;
    MotionTracks()[m] = nodeCount;
    return m;
}

// Moves the nodes named in `paths` along position keys; angles stay without keys. Unlike the sway
// motions nothing is cached, so every call makes a new motion.
MOTION* BuildKeyedMotion(int32_t nodeCount, int32_t frames, const std::vector<NodePath>& paths) {
    if (nodeCount < 1) nodeCount = 1;
    if (frames < 3) frames = 3;
    MOTION_KEYS* tracks = Make<MOTION_KEYS>(size_t(nodeCount) * 2);
    for (int32_t t = 0; t < nodeCount; ++t) {
        tracks[2 * t] = MOTION_KEYS{nullptr, 0};
        tracks[2 * t + 1] = MOTION_KEYS{nullptr, 0};
    }
    for (const NodePath& path : paths) {
        // A path for a node outside the tree, or one without keys, is passed over. If two paths
        // name the same node, the later one replaces the earlier.
        if (path.node < 0 || path.node >= nodeCount || path.keys.empty()) continue;
        // The keys are copied, so the caller's vectors may go once this returns.
        KEY_VECTOR* keys = Make<KEY_VECTOR>(path.keys.size());
        std::copy(path.keys.begin(), path.keys.end(), keys);
        tracks[2 * path.node] = MOTION_KEYS{keys, uint32_t(path.keys.size())};
    }
    MOTION* m = Make<MOTION>();
    *m = MOTION{tracks, uint32_t(frames), kMotionPosition | kMotionAngles, 2};
    MotionTracks()[m] = nodeCount;
    return m;
}

// Gives 0 for a motion that was not built here.
int32_t ContentMotionTracks(const MOTION* motion) {
    auto it = MotionTracks().find(motion);
    return it == MotionTracks().end() ? 0 : it->second;
}

ACTION* BuildAction(OBJECT* object, MOTION* motion) {
    ACTION* a = Make<ACTION>();
    *a = ACTION{object, motion};
    return a;
}

// Names are the archive's name with a number, such as "LANDTEX_0". The text is copied into blocks
// of its own; `archive` must not be null.
TEXLIST* BuildTexList(const char* archive, uint32_t count) {
    TEXLIST* list = Make<TEXLIST>();
    TEXNAME* names = Make<TEXNAME>(count);
    for (uint32_t i = 0; i < count; ++i) {
        // The eight extra bytes take the underscore, up to six digits and the closing zero.
        const size_t size = std::strlen(archive) + 8;
        char* name = Make<char>(size);
        std::snprintf(name, size, "%s_%u", archive, i);
        names[i] = TEXNAME{name, 0u, nullptr};
    }
    *list = TEXLIST{names, count};
    return list;
}

// Floor tiles are at most this wide, so that every triangle lies within the reach of the land probes.
constexpr float kFloorTile = 125.0f;

LANDTABLE* BuildArenaLand(float half, uint32_t colour) {
    const float h = 100.0f;
    std::vector<LandQuad> quads;
    // Rounded up so that tiles come out no wider than the limit: a half of 300 gives 600 / 125 =
    // 4.8, so 5 tiles of 120. `half` must be above zero.
    const int tiles = static_cast<int>(std::ceil(2.0f * half / kFloorTile));
    const float step = 2.0f * half / float(tiles);
    for (int i = 0; i < tiles; ++i)
        for (int j = 0; j < tiles; ++j) {
            const float x = -half + step * float(i), z = -half + step * float(j);
            quads.push_back(Flat(x, z, x + step, z + step, 0.0f, colour, kGround));
        }
    // The four walls go round the square, neighbours in different shades so that the corners can
    // be seen.
    quads.push_back(Upright(-half, -half, half, -half, 0.0f, h, Shade(colour, 2)));
    quads.push_back(Upright(half, -half, half, half, 0.0f, h, Shade(colour, 3)));
    quads.push_back(Upright(half, half, -half, half, 0.0f, h, Shade(colour, 2)));
    quads.push_back(Upright(-half, half, -half, -half, 0.0f, h, Shade(colour, 3)));
    return MakeLand(quads);
}

LANDTABLE* BuildTestLevelLand(int32_t act) {
    if (act < 0 || act > 3) return nullptr;
    // Acts lie 2000 apart in z, the length of one floor: act 0 covers -400 to 1600 and act 1
    // starts at 1600.
    const float z0 = 2000.0f * float(act);
    std::vector<LandQuad> quads;
    // The floor: 4 x 4 squares of 500 around the act's objects, in two shades, each made of 4 x 4 tiles
    // of 125 so that every triangle lies within the reach of the land probes.
    constexpr int kTiles = 16;
    constexpr float kTile = kFloorTile;
    constexpr int kDigPatchRow = 3;      // z from -25 to 100 around the act's start
    constexpr int kDiggableColumn = 6;   // x from -250 to -125
    constexpr int kUndiggableColumn = 5; // x from -375 to -250
    for (int i = 0; i < kTiles; ++i) {
        for (int j = 0; j < kTiles; ++j) {
            const float x = -1000.0f + kTile * float(i), z = z0 - 400.0f + kTile * float(j);
            // Four tiles to a square each way, so the shade changes every 500 units although the
            // tiles are 125 wide.
            const bool dark = (i / 4 + j / 4) % 2 != 0;
            uint32_t colour = dark ? 0xFF3C8C3Cu : 0xFF4CA04Cu;
            uint32_t flags = kGround;
            // Two tiles to the left of the start: soft ground a digger can dig into, and hard ground
            // that refuses him.
            if (j == kDigPatchRow && i == kDiggableColumn) {
                colour = 0xFF8A6A3Au;
                flags |= kLandDiggable;
            } else if (j == kDigPatchRow && i == kUndiggableColumn) {
                colour = 0xFF6E6E6Eu;
                flags |= kLandUndiggable;
            }
            quads.push_back(Flat(x, z, x + kTile, z + kTile, 0.0f, colour, flags));
        }
    }
    quads.push_back(Upright(600.0f, z0 + 200.0f, 600.0f, z0 + 600.0f, 0.0f, 100.0f, 0xFF8C8C96u)); // wall
    // Rises 60 over a run of 200. The corner order is that of Flat, with the second and fourth
    // corners lifted.
    quads.push_back(LandQuad{{{200.0f, 0.0f, z0 + 900.0f},
                              {400.0f, 60.0f, z0 + 900.0f},
                              {200.0f, 0.0f, z0 + 700.0f},
                              {400.0f, 60.0f, z0 + 700.0f}},
                             0xFFA08050u,
                             0,
                             kGround}); // slope
    // Has no solid bit; the floor tiles still lie beneath it.
    quads.push_back(Flat(-800.0f, z0 + 1000.0f, -500.0f, z0 + 1300.0f, 5.0f, 0x803060D0u,
                         kLandWater | kLandDrawn)); // pool
    quads.push_back(Flat(-300.0f, z0 + 300.0f, -100.0f, z0 + 500.0f, 80.0f, 0xFFC0A030u, kGround,
                         kLandDoubleSided)); // platform
    // Beside the start (off the straight run ahead of it): a ramp of 30 degrees up to a ledge 20 above the
    // floor, which ends in a drop.
    const float rampTop = 50.0f + 20.0f / std::tan(30.0f * 3.14159265f / 180.0f);
    // rampTop is 50 + 20 / tan 30 degrees, about 84.6, and the ledge starts at that same value, so
    // the two meet without a gap.
    quads.push_back(LandQuad{{{50.0f, 0.0f, z0 + 200.0f},
                              {rampTop, 20.0f, z0 + 200.0f},
                              {50.0f, 0.0f, z0 + 100.0f},
                              {rampTop, 20.0f, z0 + 100.0f}},
                             0xFFB09060u,
                             0,
                             kGround});                                                            // ramp
    quads.push_back(Flat(rampTop, z0 + 100.0f, 250.0f, z0 + 200.0f, 20.0f, 0xFF9C9CA8u, kGround)); // ledge
    if (act == 1) {
        // Ahead of the start, off the act's runs: a pool 18 deep where a frog has room to swim up to a
        // sinking lure.
        quads.push_back(
            Flat(30.0f, z0 - 22.0f, 180.0f, z0 + 28.0f, 18.0f, 0x803060D0u, kLandWater | kLandDrawn));
    }
    if (act == 3) {
        // The enemies' act: a block 60 high whose edges drop to the floor, and a step 40 high.
        quads.push_back(Flat(-500.0f, z0 - 100.0f, -300.0f, z0 + 100.0f, 60.0f, 0xFFA0A0B0u, kGround));
        quads.push_back(Flat(300.0f, z0 - 300.0f, 500.0f, z0 - 100.0f, 40.0f, 0xFFB0A090u, kGround));
    }
    return MakeLand(quads);
}

LANDTABLE* BuildRectLand(const LandRect* rects, int32_t count, const char* texArchive, uint32_t textures,
                         const LandTurn& turn) {
    std::vector<LandQuad> quads;
    for (int32_t i = 0; i < count; ++i) {
        const LandRect& r = rects[i];
        LandQuad q = Flat(r.x0, r.z0, r.x1, r.z1, r.y, r.colour, r.attributes);
        // The texture follows the rectangle as laid out; the corners then turn about the pivot.
        SetLandUvs(q, kRectTextureRepeat);
        // Turns about the vertical axis, leaving heights alone. A cosine of 1 and sine of 0
        // changes nothing; a cosine of 0 and sine of 1 takes a corner 10 along x from the pivot to
        // 10 along -z.
        for (VECTOR& c : q.corners) {
            const float dx = c.x - turn.pivotX, dz = c.z - turn.pivotZ;
            c.x = turn.pivotX + dx * turn.cosine + dz * turn.sine;
            c.z = turn.pivotZ - dx * turn.sine + dz * turn.cosine;
        }
        quads.push_back(q);
    }
    LANDTABLE* t = MakeLand(quads);
    for (int32_t i = 0; i < count; ++i)
        t->entries[i].object->model->materials[0].texture = rects[i].texture;
    // The pointer is kept, not the text, so the archive name must outlive the land. The names in
    // the texture list are copies.
    t->archiveName = texArchive;
    t->texList = BuildTexList(texArchive, textures);
    return t;
}

// Keeps just the node of the land entry, so the entry's attributes are dropped. The points are in
// world space.
OBJECT* BuildFlatObject(float x0, float z0, float x1, float z1, float y) {
    return MakeLandEntry(Flat(x0, z0, x1, z1, y, 0xFF808080u, 0)).object;
}

// The corners must come in strip order, with the last two running the same way as the first two.
OBJECT* BuildZoneQuadObject(const VECTOR (&c)[4]) {
    return MakeLandEntry(LandQuad{{c[0], c[1], c[2], c[3]}, 0xFF808080u, 0, 0}).object;
}

OBJECT* BuildSheetObject(float x0, float z0, float x1, float z1, float y, uint32_t colour) {
    return MakeLandEntry(Flat(x0, z0, x1, z1, y, colour, 0)).object;
}

LANDTABLE* BuildQuadLand(const LandCorners* quads, int32_t count, const char* texArchive, uint32_t textures) {
    std::vector<LandQuad> list;
    for (int32_t i = 0; i < count; ++i) {
        const LandCorners& q = quads[i];
        LandQuad l{{q.corners[0], q.corners[1], q.corners[2], q.corners[3]},
                   q.colour,
                   q.bothSides ? uint32_t(kLandDoubleSided) : 0u,
                   q.attributes};
        // Measured from the third corner, so a quad given with its corners in another order shows
        // the picture shifted.
        SetLandUvs(l, kRectTextureRepeat);
        list.push_back(l);
    }
    LANDTABLE* t = MakeLand(list);
    t->archiveName = texArchive;
    for (int32_t i = 0; i < count; ++i) {
        t->entries[i].object->model->materials[0].texture = quads[i].texture;
        // Set on the entry itself, after MakeLand has put it in place.
        t->entries[i].groupMask = quads[i].groupMask;
    }
    t->texList = BuildTexList(texArchive, textures);
    return t;
}

// Adds standing pieces to a list meant for BuildQuadLand. They are solid from both sides but lack
// the drawn bit. A length of 150 gives 3 pieces of 50; a length of zero still gives one piece.
void AppendFence(std::vector<LandCorners>* quads, float fromX, float fromZ, float toX, float toZ, float y,
                 float height) {
    constexpr float kPiece = 60.0f;
    const float length = std::hypot(toX - fromX, toZ - fromZ);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPiece)));
    for (int i = 0; i < pieces; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(pieces);
        const float b = static_cast<float>(i + 1) / static_cast<float>(pieces);
        // The end of a piece and the start of the next come from the same fraction, so they meet
        // exactly.
        const float x0 = fromX + (toX - fromX) * a, z0 = fromZ + (toZ - fromZ) * a;
        const float x1 = fromX + (toX - fromX) * b, z1 = fromZ + (toZ - fromZ) * b;
        quads->push_back(LandCorners{{{x0, y, z0}, {x1, y, z1}, {x0, y + height, z0}, {x1, y + height, z1}},
                                     0xFF808080u,
                                     kLandSolid,
                                     0,
                                     0,
                                     true});
    }
}

// Lays entries out as: new pieces, the base's entries, fillers, then the pieces again. With 100
// base entries, 3 pieces and a total of 120 there are 14 fillers. DropLeadingLandEntries with the
// same count then leaves the base starting at entry 0 and the second copies at the end. Null when
// the total has no room; the total must also fit an int16_t.
LANDTABLE* BuildLandWithLeadingCopies(const LANDTABLE* base, int32_t total, int32_t leading) {
    if (base == nullptr || leading < 0 || total < base->entryCount + 2 * leading) return nullptr;
    constexpr float kPieceHalf = 20.0f, kPieceHeight = 60.0f, kPieceStep = 50.0f;
    constexpr float kFlatHeight = -1000.0f;
    // Not listed in Blocks(). After DropLeadingLandEntries the table no longer points at the start
    // of this array, so it must not be deleted through the table.
    auto* entries = new LANDENTRY[static_cast<size_t>(total)]();
    int32_t n = 0;
    const int32_t fillers = total - base->entryCount - 2 * leading;
    std::vector<LANDENTRY> pieces;
    for (int32_t i = 0; i < leading; ++i) {
        const float x = kPieceStep * static_cast<float>(i);
        // Pieces are 40 wide and 50 apart, so 10 units stay open between them.
        LANDENTRY e = MakeLandEntry(Flat(x - kPieceHalf, -kPieceHalf, x + kPieceHalf, kPieceHalf,
                                         kPieceHeight, 0xFF909090u, kLandDrawn));
        pieces.push_back(e);
        entries[n++] = e;
    }
    for (int32_t i = 0; i < base->entryCount; ++i)
        entries[n++] = base->entries[i];
    // Pads the table up to `total`: tiny quads far below the land, with no attributes, so neither
    // solid nor drawn.
    for (int32_t i = 0; i < fillers; ++i)
        entries[n++] = MakeLandEntry(Flat(0.0f, 0.0f, 1.0f, 1.0f, kFlatHeight, 0xFF808080u, 0));
    // Taken by value, so the late bias goes to the second copy and the leading entry stays without
    // it. Both copies share one node and model.
    for (LANDENTRY e : pieces) {
        e.attributes |= kLandLateBias;
        entries[n++] = e;
    }
    // Copies the base's other fields, such as draw distance and texture list; the base table is
    // not changed, though its entries' nodes are shared.
    auto* table = new LANDTABLE(*base);
    table->entries = entries;
    table->entryCount = static_cast<int16_t>(total);
    return table;
}

void DropLeadingLandEntries(LANDTABLE* table, int32_t n) {
    if (table == nullptr || n < 0 || n > table->entryCount) return;
    // Pointer and count move together. The call works on the table as it stands, so a second call
    // drops `n` more.
    table->entries += n;
    table->entryCount = static_cast<int16_t>(table->entryCount - n);
}

namespace {

constexpr int32_t kSkyPanels = 12;
constexpr float kSkyPanelDepth = 20.0f, kSkyPanelOverlap = 1.04f;
constexpr int16_t kSkyUvFull = 255;
// Textured, unlit, with the usual alpha blend (source alpha, inverse source alpha).
constexpr uint32_t kSkyFaceFlags = kMatTextured | kMatNoLighting | 4u << 29 | 5u << 26;
constexpr uint32_t kSkyWhite = 0xFFFFFFFFu;
// Which part of the picture a box shows: its full height, or just its top or bottom row stretched
// over the lid or floor.
enum class SkyRows { kWhole, kTop, kBottom };

// Coordinates come from the signs of the untransformed points, z giving u and y giving v. A panel
// is thin along x, so its broad sides show the picture once, however the node is turned later. Set
// it up before the buffers are prepared.
void TextureSkyModel(MODEL* m, uint32_t texture, SkyRows rows) {
    for (uint16_t i = 0; i < m->materialCount; ++i) {
        m->materials[i].texture = texture;
        m->materials[i].attrFlags |= kSkyFaceFlags;
    }
    for (uint16_t i = 0; i < m->meshsetCount; ++i) {
        MESHSET& set = m->meshsets[i];
        // Four corners to a quad, one coordinate pair for each index, so corners that share a
        // point still have entries of their own.
        const size_t corners = size_t(set.count) * 4;
        auto* uvs = new MESHSET_UV[corners];
        for (size_t c = 0; c < corners; ++c) {
            const VECTOR& p = m->points[set.indices[c]];
            const int16_t u = p.z > 0.0f ? kSkyUvFull : int16_t(0);
            const int16_t v = rows == SkyRows::kTop      ? int16_t(0)
                              : rows == SkyRows::kBottom ? kSkyUvFull
                              : p.y > 0.0f               ? int16_t(0)
                                                         : kSkyUvFull;
            uvs[c] = MESHSET_UV{u, v};
        }
        set.uvs = uvs;
    }
}

} // namespace

// Makes a ring of twelve upright panels closed by a lid and a floor, as siblings under a root
// without a model. Moving the root moves the whole sky.
OBJECT* BuildSkyBoxObject(const SkyBoxShape& shape, uint32_t texture) {
    auto* root = new OBJECT{};
    root->scl = {1.0f, 1.0f, 1.0f};
    const float middle = 0.5f * (shape.top + shape.bottom), half = 0.5f * (shape.top - shape.bottom);
    // Panels standing at `radius` need a half width of tan 15 degrees, 0.268 of the radius, to
    // meet. The sine gives 0.259, and the overlap factor brings it to 0.269, just enough to close
    // the ring.
    const float halfWidth = shape.radius * std::sin(3.14159265f / kSkyPanels) * kSkyPanelOverlap;
    OBJECT* lid =
        BuildBoxObject({0.0f, shape.top, 0.0f}, {shape.radius, kSkyPanelDepth, shape.radius}, kSkyWhite);
    TextureSkyModel(lid->model, texture, SkyRows::kTop);
    OBJECT* floor =
        BuildBoxObject({0.0f, shape.bottom, 0.0f}, {shape.radius, kSkyPanelDepth, shape.radius}, kSkyWhite);
    TextureSkyModel(floor->model, texture, SkyRows::kBottom);
    root->child = lid;
    lid->sibling = floor;
    OBJECT* last = floor;
    for (int32_t i = 0; i < kSkyPanels; ++i) {
        // The division rounds down to 5461, so twelve steps fall 4 units short of a full turn,
        // which the overlap covers. The radians come from this rounded angle, so place and turn
        // agree.
        const int32_t angle = i * (0x10000 / kSkyPanels);
        const float a = static_cast<float>(angle) * 6.2831853f / 65536.0f;
        OBJECT* panel = BuildBoxObject({shape.radius * std::cos(a), middle, shape.radius * std::sin(a)},
                                       {kSkyPanelDepth, half, halfWidth}, kSkyWhite);
        TextureSkyModel(panel->model, texture, SkyRows::kWhole);
        // Turns the thin x axis to point out from the middle, so a broad side faces inwards.
        panel->ang = {0, -angle, 0};
        last->sibling = panel;
        last = panel;
    }
    return root;
}
