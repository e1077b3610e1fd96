/*
 * Builds the whole entrance scene in one go and hands out its pieces. Whichever accessor is called
 * first makes everything through TheArt; later calls only read the kept record. Each scenery tree
 * is a plain root with boxes linked beneath it, and its motion is made afterwards from the
 * finished tree's node count.
 */
#include "content/entranceart.h"

#include "content/modelkit.h"

#include <vector>

namespace {

constexpr uint32_t kFloorColour = 0xFF6A5A8Au;
constexpr uint32_t kWallColour = 0xFF3C3060u;
constexpr uint32_t kPillarColour = 0xFFB8A070u;
constexpr uint32_t kLampColour = 0xFFFFE890u;
constexpr uint32_t kBannerColour = 0xFFE05838u;
constexpr uint32_t kBoardColour = 0xFF20C0E8u;
constexpr int32_t kPillars = 6;
constexpr char kFloorArchive[] = "OBJ_GARDEN"; // the gardens' ground picture, tinted
constexpr int32_t kBanners = 4;
// The header's kEntranceBoardLastFrame is this less one and has to change with it.
constexpr int32_t kBoardFrames = 60;

struct Art {
    LANDTABLE* land = nullptr;
    OBJECT* scenery[3] = {};
    MOTION* motion[3] = {};
    OBJECT* board = nullptr;
    MOTION* boardMotion = nullptr;
    // The same nodes that hang in scenery tree 0, kept here so a lamp can be found without walking
    // the tree.
    OBJECT* lamps[kEntranceLamps] = {};
};

// Links the nodes as children of the root, in order.
OBJECT* Under(OBJECT* root, const std::vector<OBJECT*>& nodes) {
    // `at` points to the link to fill next: first the root's child, then each node's sibling. Any
    // child the root already had is dropped from the tree, and an empty list changes nothing.
    OBJECT** at = &root->child;
    for (OBJECT* n : nodes) {
        *at = n;
        at = &n->sibling;
    }
    return root;
}

OBJECT* EmptyRoot() {
    OBJECT* root = new OBJECT{};
    // The root adds no transform of its own, so the boxes' positions are used as given.
    root->flags = kObjNoTranslate | kObjNoRotate | kObjNoScale;
    root->scl = {1.0f, 1.0f, 1.0f};
    return root;
}

Art& TheArt() {
    static Art* art = [] {
        Art* a = new Art;
        const LandRect floor = {
            -120.0f, -120.0f, 120.0f, 120.0f, 0.0f, kFloorColour, kLandSolid | kLandDrawn};
        a->land = BuildRectLand(&floor, 1, kFloorArchive, 1);
        // The walls behind the line-up with the eight lamps along their top.
        std::vector<OBJECT*> walls = {
            BuildBoxObject({0.0f, 12.0f, -90.0f}, {80.0f, 12.0f, 2.0f}, kWallColour)};
        for (int32_t n = 0; n < kEntranceLamps; ++n) {
            // Lamps stand 12 apart and centred on x = 0: lamp 0 at -42, lamp 7 at 42.
            a->lamps[n] = BuildBoxObject({-42.0f + 12.0f * static_cast<float>(n), 36.0f, -87.0f},
                                         {3.0f, 2.0f, 1.0f}, kLampColour);
            walls.push_back(a->lamps[n]);
        }
        a->scenery[0] = Under(EmptyRoot(), walls);
        std::vector<OBJECT*> pillars;
        for (int32_t n = 0; n < kPillars; ++n) {
            // Even numbers go left and odd ones right, and the integer division pairs them into
            // rows: pillars 2 and 3 stand at x = -38 and 38, z = -56. Each row is further back and
            // wider apart.
            const float x = (n % 2 == 0 ? -1.0f : 1.0f) * (34.0f + 4.0f * static_cast<float>(n / 2));
            pillars.push_back(BuildBoxObject({x, 16.0f, -40.0f - 16.0f * static_cast<float>(n / 2)},
                                             {2.0f, 16.0f, 2.0f}, kPillarColour));
        }
        a->scenery[1] = Under(EmptyRoot(), pillars);
        std::vector<OBJECT*> banners;
        for (int32_t n = 0; n < kBanners; ++n)
            banners.push_back(BuildBoxObject({-30.0f + 20.0f * static_cast<float>(n), 28.0f, -84.0f},
                                             {3.0f, 6.0f, 0.5f}, kBannerColour));
        a->scenery[2] = Under(EmptyRoot(), banners);
        // The trees must be complete here, as the count includes the root and every box. The
        // banners' motion gets 8 frames, the other two 30.
        for (int32_t n = 0; n < 3; ++n)
            a->motion[n] = BuildSwayMotion(CountTreeNodes(a->scenery[n]), n, n == 2 ? 8 : 30);
        OBJECT* board = BuildBoxObject({0.0f, 0.0f, 0.0f}, {14.0f, 6.0f, 0.8f}, kBoardColour);
        a->board = Under(EmptyRoot(), {board});
        // Node 1 is the board, since the root is node 0; hence the count of 2 below. Its centre
        // climbs from y = -14 to 24, and with a half height of 6 its top starts at -8, hidden
        // under the floor at 0.
        NodePath rise{1, {{0, 0.0f, -14.0f, -80.0f}, {kBoardFrames - 1, 0.0f, 24.0f, -80.0f}}};
        a->boardMotion = BuildKeyedMotion(2, kBoardFrames, {rise});
        return a;
    }();
    return *art;
}

} // namespace

LANDTABLE* EntranceLand() {
    return TheArt().land;
}

OBJECT* EntranceScenery(int32_t n) {
    return n >= 0 && n < 3 ? TheArt().scenery[n] : nullptr;
}

MOTION* EntranceSceneryMotion(int32_t n) {
    return n >= 0 && n < 3 ? TheArt().motion[n] : nullptr;
}

OBJECT* EntranceBoard() {
    return TheArt().board;
}

MOTION* EntranceBoardMotion() {
    return TheArt().boardMotion;
}

// The materials belong to the model in the scenery tree, so writing to them changes the drawn
// lamp. For a bad `n`, `count` is left untouched; it may be null if the caller doesn't need it.
MATERIAL* EntranceLampMaterials(int32_t n, int32_t* count) {
    if (n < 0 || n >= kEntranceLamps) return nullptr;
    MODEL* m = TheArt().lamps[n]->model;
    if (count != nullptr) *count = m->materialCount;
    return m->materials;
}
