/*
 * Builds the models, motions, texture lists and land of one battle in code and keeps them for the
 * life of the process. GetNyru2Art is the entry point: its first call runs Make for everything but
 * the land, then takes the land from BuildNyru2Land and picks the wall objects out of it.
 * BuildNyru2Land can also be called alone, before or after, and hands out the same table each
 * time. The wall objects are therefore shared between the art and the land, not copied.
 */
#include "content/nyru2art.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/nyruart.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kWaterColour = 0x9960C0E0u, kBrainColour = 0xCCE08080u, kBarrierColour = 0x8080C0FFu;
constexpr uint32_t kFloorColour = 0xFF5A4A3Au, kWallColour = 0xFF8A7A6Au;
constexpr uint32_t kTableColour = 0xFF6A4020u, kFlameColour = 0xFFFFC040u, kChandelierColour = 0xFFC0A040u;
constexpr uint32_t kFloorLightColour = 0x80FFFFC0u;
constexpr float kTwoPi = 6.2831853f;
constexpr float kFloorHalf = 100.0f, kFloorTile = 50.0f;
// The wall's corners lie at 92, but its flat pieces come as near as 92 x cos(11.25 degrees), about
// 90.2, at their middles. That still leaves the arena radius of 86 inside the wall.
constexpr float kWallRadius = 92.0f, kWallHeight = 60.0f;
constexpr float kBallRadius = 17.590952f;
// Frames of the 14 actions: stand, walk, hit, the brain shot's three, two strikes, barrier and its end,
// leap, landing, the wind-up and the cutscene landing.
constexpr int32_t kMotionFrames[kNyru2Motions] = {40, 40, 60, 30, 20, 30, 40, 40, 30, 30, 60, 30, 30, 30};
// Indices into the body tree, so each must stay below kNyru2BodyNodes.
constexpr int16_t kDripNodes[12] = {0, 1, 2, 3, 17, 18, 33, 34, 49, 50, 64, 65};
constexpr float kPath3[3][3] = {{0.0f, 2.0f, 1.0f}, {0.3f, 0.5f, 1.2f}, {0.0f, -1.5f, 1.0f}};
constexpr float kPath4[4][3] = {
    {0.0f, 2.5f, 1.0f}, {0.4f, 1.0f, 1.3f}, {0.2f, -0.5f, 1.2f}, {0.0f, -2.0f, 1.0f}};

// A dome only 0.01 high serves as the disc: a centre point and two rings of 16.
OBJECT* FlatDisc(float radius, uint32_t colour) {
    OBJECT* o = BuildNyruDome(2, 16, radius, 0.01f, colour);
    return o;
}

const NyruDripDesc* BuildDrips() {
    constexpr int16_t n = int16_t(sizeof kDripNodes / sizeof kDripNodes[0]);
    auto* parts = new NyruDripPart[n];
    auto* paths = new NyruDripPath[n];
    for (int16_t i = 0; i < n; ++i) {
        parts[i] = NyruDripPart{kDripNodes[i], 0, {0, 0, 0}, {0, 0, 0}};
        // Even entries take the four-point path and odd ones the three-point path. The count must
        // match the array it goes with, and the description keeps pointers to these arrays, so
        // they need static storage.
        paths[i] = i % 2 == 0 ? NyruDripPath{i, 4, kPath4} : NyruDripPath{i, 3, kPath3};
    }
    return new NyruDripDesc{uint8_t(n), uint8_t(n), {0, 0}, paths, parts, 0.0f};
}

const int16_t* NodeList(int16_t first, int16_t count) {
    // One extra slot holds the -1 that ends the list: (2, 15) gives 2 to 16, then -1.
    auto* list = new int16_t[size_t(count) + 1];
    for (int16_t i = 0; i < count; ++i)
        list[i] = int16_t(first + i);
    list[count] = -1;
    return list;
}

// The chandelier: a ring of six arms under a short stem, hanging from its origin.
OBJECT* BuildChandelier() {
    OBJECT* stem = BuildBoxObject(VECTOR{0, -3.0f, 0}, VECTOR{0.6f, 3.0f, 0.6f}, kChandelierColour);
    OBJECT* ring = BuildHoopObject(6, 12.0f, VECTOR{1.0f, 0.5f, 0.5f}, kChandelierColour);
    ring->pos = VECTOR{0, -9.0f, 0};
    ring->ang.x = 0x4000;
    // As a sibling of the stem, the ring hangs from the root too, so its position of -9 is
    // measured from the chandelier's origin and not from the stem.
    stem->sibling = ring;
    auto* root = new OBJECT{};
    // A value-initialised OBJECT has a scale of zero, which would shrink the stem and ring to
    // nothing.
    root->scl = VECTOR{1, 1, 1};
    root->child = stem;
    return root;
}

Nyru2Art* Make() {
    auto* a = new Nyru2Art();
    a->tree = BuildFigure(kNyru2BodyNodes, kWaterColour, 20.0f);
    a->tree->pos.y = -5.0f;
    // All the actions share the one body tree, so it has to exist first, and each motion is built
    // for the same node count as the tree.
    for (int32_t m = 0; m < kNyru2Motions; ++m)
        a->motions[m] = BuildAction(a->tree, BuildSwayMotion(kNyru2BodyNodes, 140 + m, kMotionFrames[m]));
    a->brain = BuildFigure(kNyru2BrainNodes, kBrainColour, 6.0f);
    // The point count has to agree with kNyru2MorphPoints, which is a separate constant: change
    // the 22 or the 30 and it must change too.
    a->morph = BuildNyruDome(22, 30, 8.0f, 14.0f, kWaterColour); // 1 + 22 x 30 = 661 points
    a->ball = BuildNyruDome(12, 24, kBallRadius, kBallRadius, kWaterColour);
    a->ball->pos.y = -kBallRadius * 0.5f;
    a->blob = BuildNyruDome(6, 12, 2.5f, 4.0f, kWaterColour);
    a->ring = FlatDisc(8.0f, kWaterColour);
    a->flash = FlatDisc(10.0f, 0xC0FFFFFFu);
    a->barrier = BuildNyruDome(8, 16, 12.0f, 18.0f, kBarrierColour);
    a->headNodes = NodeList(2, kNyru2HeadNodes);
    a->outerNodes = NodeList(0, kNyru2HeadNodes + 2);
    a->drips = BuildDrips();
    std::vector<std::string> body = {"n2_hone0", "n2tx_brain", "n2tx_jqo_b", "n2tx_jqo_p", "n2tx_eye1"};
    // The four repeats bring the list to kNyru2BodyImages, 9 entries, with the water image at 5 to
    // 8.
    for (int32_t i = 0; i < 4; ++i)
        body.push_back("n2tx_mizu0");
    a->bodyList = BuildNyruNamedList(body);
    // The count leaves out the two names added around the numbered ones: 13 + 2 = 15 images.
    // Inserting at the front moves the numbered images to entries 1 to 13.
    std::vector<std::string> hall = NyruNumberedNames("nyru2_bg", 1, kNyru2HallImages - 2, "%s%02d");
    hall.insert(hall.begin(), "nyru2_bgb");
    hall.push_back("nyrubgb");
    a->hallList = BuildNyruNamedList(hall);
    std::vector<std::string> objects = {"nyru2_yukalight", "kazari10"};
    // Sixteen numbered names follow the first two, and one more closes the list at 19.
    for (const std::string& s : NyruNumberedNames("ten_table", 1, kNyru2ObjectImages - 3, "%s%02d"))
        objects.push_back(s);
    objects.push_back("nyru_clight");
    a->objectList = BuildNyruNamedList(objects);
    // The order fixes the image indices: n2_flash 0 to 7, n2_ball 8 to 15, n2_kiseki 16, n2_shade
    // 17 to 24, n2_light 25 to 32, n2_blight 33 to 40 and n2_bb 41 to 48. That makes
    // kNyru2EffectImages, 49; a name added in the middle shifts all those after it.
    std::vector<std::string> effects = NyruNumberedNames("n2_flash", 1, 8, "%s%02d");
    for (const std::string& s : NyruNumberedNames("n2_ball", 1, 8, "%s%02d"))
        effects.push_back(s);
    effects.push_back("n2_kiseki");
    for (const std::string& s : NyruNumberedNames("n2_shade", 1, 8, "%s%02d"))
        effects.push_back(s);
    for (const char* stem : {"n2_light", "n2_blight", "n2_bb"})
        for (const std::string& s : NyruNumberedNames(stem, 1, 8, "%s%02d"))
            effects.push_back(s);
    a->effectList = BuildNyruNamedList(effects);
    a->barrierList = BuildNyruNamedList(NyruNumberedNames("n_defens", 1, kNyru2BarrierImages, "%s%02d"));
    for (int32_t i = 0; i < kNyru2LevelTexLists; ++i)
        a->levelLists[i] = GetLinkedTexList(kNyru2LevelArchives[i]);
    a->table = BuildBoxObject(VECTOR{0, 3.5f, 0}, VECTOR{8.0f, 3.5f, 5.0f}, kTableColour);
    a->flame = BuildBoxObject(VECTOR{0, 0.8f, 0}, VECTOR{0.4f, 0.8f, 0.01f}, kFlameColour);
    a->chandelier = BuildChandelier();
    a->floorLight = FlatDisc(14.0f, kFloorLightColour);
    return a;
}

} // namespace

const Nyru2Art* GetNyru2Art() {
    static Nyru2Art* art = nullptr;
    if (art == nullptr) {
        art = Make();
        art->land = BuildNyru2Land();
        // The wall pieces follow the floor tiles in the table.
        const int32_t first = art->land->entryCount - kNyru2HallPieces;
        // This relies on the land having one entry per quad, in the order BuildNyru2Land adds
        // them: 16 floor tiles, then 16 wall pieces, so the first wall piece is entry 16.
        for (int32_t i = 0; i < kNyru2HallPieces; ++i)
            art->hallPieces[i] = art->land->entries[first + i].object;
    }
    return art;
}

LANDTABLE* BuildNyru2Land() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    // Tiles start at -100, -50, 0 and 50 on each axis. The 0.5 margin keeps rounding in the
    // running sum from adding a fifth row at the far edge.
    for (float x = -kFloorHalf; x < kFloorHalf - 0.5f; x += kFloorTile)
        for (float z = -kFloorHalf; z < kFloorHalf - 0.5f; z += kFloorTile) {
            const float x1 = x + kFloorTile, z1 = z + kFloorTile;
            quads.push_back(LandCorners{
                {{x, 0, z1}, {x1, 0, z1}, {x, 0, z}, {x1, 0, z}}, kFloorColour, kLandSolid | kLandDrawn});
        }
    // The wall pieces are solid; the hall fader draws them (fading those in front of the player).
    for (int32_t i = 0; i < kNyru2HallPieces; ++i) {
        // Piece i spans one sixteenth of a turn, and its end angle comes from the same expression
        // as the next piece's start, so neighbours meet without a gap. Piece 4, for example,
        // starts at about x 0, z 92.
        const float a0 = kTwoPi * float(i) / float(kNyru2HallPieces);
        const float a1 = kTwoPi * float(i + 1) / float(kNyru2HallPieces);
        const float x0 = std::cos(a0) * kWallRadius, z0 = std::sin(a0) * kWallRadius;
        const float x1 = std::cos(a1) * kWallRadius, z1 = std::sin(a1) * kWallRadius;
        // Corners go in as two parallel edges, the upper and then the lower, both in the same
        // direction; they do not run around the outline.
        quads.push_back(LandCorners{{{x0, kWallHeight, z0}, {x1, kWallHeight, z1}, {x0, 0, z0}, {x1, 0, z1}},
                                    kWallColour,
                                    kLandSolid});
    }
    // The archive named here is also the one behind levelLists[2].
    land = BuildQuadLand(quads.data(), int32_t(quads.size()), kNyru2LevelArchives[2], 1);
    return land;
}
