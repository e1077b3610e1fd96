/*
 * Builds the tank room's models and sprites once, on the first call of the getter, from a few
 * local helpers. Boxes and flat sheets have the offset baked into their points, bands are rings of
 * quads with texture coordinates meant for scrolling, and chains are sibling nodes that each carry
 * their own offset. Which of the two kinds of offset a model uses matters to whoever places it or
 * makes land from it. The point and mesh counts come from the header's constants, so code that
 * walks the meshes or nodes by those constants depends on the builder keeping to them.
 */
#include "content/cobbrithtankart.h"

#include "content/modelkit.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <cmath>

namespace {

constexpr uint32_t kWater = 0xA0306080u;
constexpr uint32_t kFoam = 0xC0E0F0FFu;
constexpr uint32_t kSteel = 0xFF808890u;
constexpr uint32_t kRust = 0xFF7A5A40u;
constexpr uint32_t kGlass = 0x6090C0D0u;
constexpr uint32_t kStone = 0xFF8A8070u;
constexpr uint32_t kPlant = 0xFF4A8040u;
constexpr uint32_t kFigure = 0xFFC0A080u;
constexpr char kWaterArchive[] = "COBBRITH_WATER";
constexpr uint32_t kWaterTextures = kTankWaterFrames;

// A box whose model lies off its node's origin (land made from it keeps the offset).
OBJECT* OffsetBox(VECTOR centre, VECTOR half, uint32_t colour) {
    // The box is made about the origin and then each point is shifted, which leaves the node's own
    // pos at zero.
    MODEL* model = BuildBoxModel(half, colour);
    for (uint32_t i = 0; i < model->pointCount; ++i) {
        model->points[i].x += centre.x;
        model->points[i].y += centre.y;
        model->points[i].z += centre.z;
    }
    // The centre has to follow the points, or it would still mark the origin while the box lies
    // elsewhere.
    model->centre = {centre.x, centre.y, centre.z};
    auto* node = new OBJECT{};
    node->model = model;
    // The scale is written out because a scale of zero would shrink the model to a point.
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

// A flat sheet whose top lies at the node's origin.
OBJECT* Sheet(float halfX, float halfZ, uint32_t colour) {
    // With centre -0.5 and half height 0.5 the slab fills y -1 to 0, so moving the node to a water
    // level puts the top face exactly there.
    return OffsetBox({0.0f, -0.5f, 0.0f}, {halfX, 0.5f, halfZ}, colour);
}

// A band of quads about the y axis: one mesh per count, each quad with its own four texture coordinates
// (so a mesh of n quads scrolls 4 n points).
OBJECT* Band(const int32_t* quads, int32_t meshes, float radius, float height, uint32_t colour) {
    int32_t total = 0;
    for (int32_t m = 0; m < meshes; ++m)
        total += quads[m];
    // Neighbouring quads share no points: four are stored per quad, in one array that serves all
    // the meshes.
    auto* points = new VECTOR[size_t(total) * 4];
    auto* sets = new MESHSET[size_t(meshes)];
    auto* material = new MATERIAL{colour, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    // This counter runs on across the meshes while i restarts in each, so the second mesh
    // continues round the circle where the first stopped. With 14 and 5 quads, the first takes
    // 14/19 of the turn and the second the rest.
    int32_t q = 0;
    for (int32_t m = 0; m < meshes; ++m) {
        auto* indices = new int16_t[size_t(quads[m]) * 4];
        auto* normals = new VECTOR[size_t(quads[m])];
        // Each mesh owns its coordinate array, so one can be scrolled without moving the other.
        auto* uvs = new MESHSET_UV[size_t(quads[m]) * 4];
        for (int32_t i = 0; i < quads[m]; ++i, ++q) {
            const float a0 = float(q) / float(total) * 6.2831853f,
                        a1 = float(q + 1) / float(total) * 6.2831853f;
            // This is the mesh's top edge; its bottom lies height / meshes lower. For two meshes
            // and height 20, the first spans y 0 to -10 and the second 10 to 0.
            const float y = height * float(m) / float(meshes);
            const VECTOR c[4] = {{radius * std::sin(a0), y, radius * std::cos(a0)},
                                 {radius * std::sin(a1), y, radius * std::cos(a1)},
                                 {radius * std::sin(a0), y - height / float(meshes), radius * std::cos(a0)},
                                 {radius * std::sin(a1), y - height / float(meshes), radius * std::cos(a1)}};
            for (int32_t k = 0; k < 4; ++k) {
                points[q * 4 + k] = c[k];
                // Indices count from the start of the shared point array, hence q and not i. They
                // are 16-bit signed, which limits a band to 8192 quads.
                indices[i * 4 + k] = int16_t(q * 4 + k);
                // Bit 0 of k picks the a0 or a1 side and bit 1 the top or bottom, matching the
                // corner order in c: k = 2 is the lower a0 corner and gets (0, 255).
                uvs[i * 4 + k] = MESHSET_UV{int16_t((k & 1) * 255), int16_t((k >> 1) * 255)};
            }
            // One normal per quad, pointing outward at the angle halfway between its sides.
            const float am = (a0 + a1) * 0.5f;
            normals[i] = {std::sin(am), 0.0f, std::cos(am)};
        }
        sets[m] = MESHSET{kMeshQuads, uint16_t(quads[m]), indices, nullptr, normals, nullptr, uvs, nullptr};
    }
    // No point is further than height from y = 0 or than radius from the axis, so the last value
    // bounds the whole band about the origin.
    auto* model = new MODEL{points, nullptr,   uint32_t(total * 4),
                            sets,   material,  uint16_t(meshes),
                            1,      {0, 0, 0}, std::sqrt(radius * radius + height * height)};
    auto* node = new OBJECT{};
    node->model = model;
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

// A chain of `count` boxes (root and siblings) spread over a rectangle of the given half sizes about the
// origin, each node's pos its offset.
OBJECT* Chain(int32_t count, VECTOR half, VECTOR piece, uint32_t colour) {
    OBJECT* root = nullptr;
    // The link points at the field the next node goes into, first root and then the last node's
    // sibling, so the first node needs no special case. A count of 0 returns null.
    OBJECT** link = &root;
    // The grid is the smallest square that holds the count: 14 pieces give 4 by 4 with the last
    // two cells empty.
    const int32_t across = static_cast<int32_t>(std::ceil(std::sqrt(float(count))));
    for (int32_t i = 0; i < count; ++i) {
        // Cell centres are mapped to -1..1. In a 4 by 4 grid, piece 5 is column 1, row 1, so u and
        // v are both -0.25.
        const float u = (float(i % across) + 0.5f) / float(across) * 2.0f - 1.0f;
        const float v = (float(i / across) + 0.5f) / float(across) * 2.0f - 1.0f;
        OBJECT* n =
            BuildBoxObject({u * half.x, (i % 2 == 0 ? 0.5f : -0.5f) * half.y, v * half.z}, piece, colour);
        *link = n;
        link = &n->sibling;
    }
    return root;
}

SpriteRecord* Sprite(TEXLIST* list, float scale, int32_t frames) {
    auto* anims = new SpriteAnimEntry[size_t(frames)];
    // Frames split the width evenly, multiplying before the integer division so the fraction is
    // not lost. With 5 frames, frame 1 runs from 51 to 102; a single frame takes the full 0 to
    // 255.
    for (int32_t i = 0; i < frames; ++i)
        anims[i] = SpriteAnimEntry{
            32, 32, 16, 16, int16_t(i * 255 / frames), 0, int16_t((i + 1) * 255 / frames), 255, 0};
    return new SpriteRecord{{0, 0, 0}, scale, scale, 0, list, anims};
}

} // namespace

const CobbrithTankArt& GetCobbrithTankArt() {
    static const CobbrithTankArt art = [] {
        CobbrithTankArt a{};
        // Comes before the sprites because the bubble below stores this pointer.
        a.waterTexList = BuildTexList(kWaterArchive, kWaterTextures);
        // Static because the texture list keeps its address after the lambda has returned.
        static TEXNAME kurage{const_cast<char*>("tm32kurage"), 0, nullptr};
        a.jellyfishTexList = new TEXLIST{&kurage, 1};
        a.jellyfish = Sprite(a.jellyfishTexList, 1.0f, kTankFallFrames);
        a.bubble = Sprite(a.waterTexList, 0.1f, 1);
        a.tankSurface = Sheet(300.0f, 300.0f, kWater);
        a.lowerPoolSurface = Sheet(60.0f, 60.0f, kWater);
        a.upperPoolSurface = Sheet(180.0f, 180.0f, kWater);
        a.sidePool = Sheet(120.0f, 120.0f, kWater);
        a.ledges[0] = OffsetBox({0.0f, -4.0f, 0.0f}, {120.0f, 4.0f, 40.0f}, kStone);
        a.ledges[1] = OffsetBox({0.0f, -4.0f, 0.0f}, {120.0f, 4.0f, 40.0f}, kStone);
        a.ledges[2] = Sheet(90.0f, 40.0f, kWater);
        a.drainedTankSurface = Sheet(135.0f, 135.0f, kWater);
        a.drain = OffsetBox({0.0f, 5.0f, 0.0f}, {40.0f, 5.0f, 40.0f}, kSteel);
        a.plug = OffsetBox({0.0f, 0.0f, 0.0f}, {8.0f, 10.5f, 8.0f}, kRust);
        a.grate = OffsetBox({0.0f, 0.0f, 0.0f}, {30.0f, 1.0f, 30.0f}, kSteel);
        a.brokenGrate = Chain(kGratePieces, {25.0f, 1.0f, 25.0f}, {6.0f, 1.0f, 6.0f}, kSteel);
        const int32_t whirl[2] = {kWhirlMeshA / 4, kWhirlMeshB / 4};
        a.whirlFalls = Band(whirl, 2, 30.0f, 20.0f, kWater);
        const int32_t upper[2] = {kUpperFallA / 4, kUpperFallB / 4};
        a.upperFall = Band(upper, 2, 12.0f, 87.0f, kWater);
        // Rounded up because 34 is no multiple of 4: 37 / 4 gives 9 quads, or 36 points, so the 34
        // counted by the constant all exist.
        const int32_t lower[1] = {(kLowerFall + 3) / 4};
        a.lowerFall = Band(lower, 1, 12.0f, 87.0f, kWater);
        a.ring = Sheet(20.0f, 20.0f, kFoam);
        a.foam = Sheet(25.0f, 25.0f, kFoam);
        a.tankFloat = OffsetBox({0.0f, 10.5f, 0.0f}, {20.0f, 15.0f, 1.0f}, kRust);
        // The island stays within the 25 of its position that keeps its land tested.
        a.island = OffsetBox({0.0f, -6.0f, 0.0f}, {17.0f, 6.0f, 17.0f}, kPlant);
        a.ladder = OffsetBox({0.0f, 52.5f, 0.0f}, {8.0f, 52.5f, 1.0f}, kSteel);
        a.glassTankBody = OffsetBox({0.0f, 3.0f, 0.0f}, {16.0f, 3.0f, 16.0f}, kSteel);
        // The glass spans y 6 to 66 and so stands on the body, whose top is at 6; the broken rim
        // starts at the same height.
        a.glassTankGlass = OffsetBox({0.0f, 36.0f, 0.0f}, {15.0f, 30.0f, 15.0f}, kGlass);
        a.glassTankBroken = OffsetBox({0.0f, 8.0f, 0.0f}, {15.0f, 2.0f, 15.0f}, kGlass);
        a.glassTankShards = Chain(kGlassTankShards, {14.0f, 30.0f, 14.0f}, {3.0f, 5.0f, 0.5f}, kGlass);
        a.glassTankFigure =
            BuildAction(BuildFigure(6, kFigure, 20.0f), BuildSwayMotion(6, 5, kTankMotionFrames));
        OBJECT* gush = OffsetBox({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, kFoam);
        gush->child = Chain(4, {12.0f, 20.0f, 12.0f}, {6.0f, 20.0f, 6.0f}, kFoam);
        a.gush = BuildAction(gush, BuildSwayMotion(1, 6, kTankMotionFrames));
        const VECTOR floorCentres[kFloorKinds] = {{73.25f, 0.0f, -7.5f}, {0.0f, 0.0f, -2.0f}};
        const VECTOR floorHalves[kFloorKinds] = {{73.25f, 5.0f, 85.5f}, {75.5f, 5.0f, 91.0f}};
        for (int32_t k = 0; k < kFloorKinds; ++k) {
            a.floors[k] = OffsetBox(floorCentres[k], floorHalves[k], kStone);
            OBJECT* root = BuildBoxObject(floorCentres[k], {1.0f, 1.0f, 1.0f}, kStone);
            root->child = Chain(kFloorPieces, floorHalves[k], {12.0f, 5.0f, 12.0f}, kStone);
            for (OBJECT* n = root->child; n != nullptr; n = n->sibling) {
                n->pos.x += floorCentres[k].x;
                n->pos.z += floorCentres[k].z;
            }
            a.brokenFloors[k] = root;
        }
        // Indexed by surface kind. A kind added without a value here would get 0 and collapse to
        // nothing.
        const float surfaceHalves[kSurfaceKinds] = {250.0f, 350.0f, 220.0f, 160.0f};
        for (int32_t k = 0; k < kSurfaceKinds; ++k)
            a.surfaces[k] = Sheet(surfaceHalves[k], surfaceHalves[k], kWater);
        a.glassPane = OffsetBox({0.0f, 0.0f, 0.0f}, {40.0f, 40.0f, 1.0f}, kGlass);
        a.glassPane->pos = {0.0f, 40.0f, 0.0f};
        a.glassPaneBroken = Chain(9, {36.0f, 36.0f, 0.5f}, {10.0f, 10.0f, 0.5f}, kGlass);
        // Chain lays its pieces out flat in x and z, so z is turned into height to stand them up.
        // The three rows at -24, 0 and 24 end at y 16, 40 and 64, within the pane's 0 to 80.
        for (OBJECT* n = a.glassPaneBroken; n != nullptr; n = n->sibling)
            n->pos = {n->pos.x, n->pos.z + 40.0f, 0.0f};
        a.wall = OffsetBox({0.0f, 0.0f, 0.0f}, {50.0f, 50.0f, 5.0f}, kStone);
        a.wall->pos = {0.0f, 50.0f, 0.0f};
        a.wallBroken = OffsetBox({0.0f, 10.0f, 0.0f}, {50.0f, 10.0f, 5.0f}, kStone);
        a.wallBroken->pos = {0.0f, 0.0f, 0.0f};
        a.wallBrokenChain = Chain(9, {45.0f, 45.0f, 4.0f}, {12.0f, 12.0f, 4.0f}, kStone);
        // Stood up in the same way, with rows at y 25, 55 and 85.
        for (OBJECT* n = a.wallBrokenChain; n != nullptr; n = n->sibling)
            n->pos = {n->pos.x, n->pos.z + 55.0f, 0.0f};
        return a;
    }();
    return art;
}
