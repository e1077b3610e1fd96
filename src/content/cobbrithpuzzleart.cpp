/*
 * Builds the models, texture lists and tables for the box puzzle, the screens, the key, the meter,
 * the gate, the lift, the bridge and the container out of plain boxes and quads.
 * GetCobbrithPuzzleArt fills one structure on its first call and then returns that same structure,
 * so its callers share the nodes and the texture coordinates they reach through it. Box and
 * ScreenQuad make the single nodes, and Siblings chains them into trees. GetBoxSlot is separate
 * and reads a constant table.
 */
#include "content/cobbrithpuzzleart.h"

#include "content/modelkit.h"
#include <initializer_list>

#include <vector>

namespace {

constexpr char kBoxArchive[] = "COBBRITH2";
constexpr char kPictureArchive[] = "COBBRITH_ROBOTV";
constexpr uint32_t kPictureTextures = 16;
constexpr uint32_t kBoxColoursArgb[kBoxKinds] = {0xFFC03030u, 0xFF3050C0u, 0xFF30A040u, 0xFFD0C030u};
constexpr uint32_t kSteel = 0xFF808890u, kDark = 0xFF303438u, kScreen = 0xFFB0C0B0u, kCrate = 0xFF9A6A34u;
constexpr int32_t kHoleFrames = 30;

// Rows 0-3 lie around hole 0 and rows 4-7 around hole 1, in the order of kPlateAt. Hole 0's centre
// works out as (540.2, 150, -2605): adding plate 0's (-15, 0, 41) gives row 0. Move a slot and its
// plate together.
constexpr BoxSlotRow kSlots[kBoxColours] = {{{525.2f, 150.0f, -2564.0f}},  {{555.2f, 150.0f, -2564.0f}},
                                            {{525.2f, 150.0f, -2646.0f}},  {{555.2f, 150.0f, -2646.0f}},
                                            {{843.84f, 370.0f, -3626.5f}}, {{843.84f, 370.0f, -3596.5f}},
                                            {{925.84f, 370.0f, -3626.5f}}, {{925.84f, 370.0f, -3596.5f}}};
// The plates' places under hole 0 (hole 1 is the same tree turned by 0xC000).
constexpr VECTOR kPlateAt[kBoxKinds] = {
    {-15.0f, 0.0f, 41.0f}, {15.0f, 0.0f, 41.0f}, {-15.0f, 0.0f, -41.0f}, {15.0f, 0.0f, -41.0f}};

constexpr float kBars[kMeterBars] = {0.0f, 9.0f, 18.0f, 27.0f, 36.0f, 45.0f};
constexpr MESHSET_UV kSubTvCorners[4] = {{0, 0}, {255, 0}, {0, 255}, {255, 255}};

// A box about `centre` under a node at `pos`.
OBJECT* Box(VECTOR pos, VECTOR centre, VECTOR half, uint32_t colour) {
    OBJECT* node = BuildBoxObject(pos, half, colour);
    // The shift goes into the model and leaves the node at pos, so the node's origin stays the
    // pivot. A centre of y 5 with a half height of 5 puts the base at the origin.
    ShiftModel(node->model, centre);
    return node;
}

// A quad in the node's X-Y plane facing +z, half sizes w by h, centred at `centre`, textured with
// texture 0 of the list in use; uv receives its four corners.
OBJECT* ScreenQuad(VECTOR centre, float w, float h, MESHSET_UV** uv) {
    // Node, model and vertex data share one allocation because they point at each other. The
    // returned node is a member of the block, not its start, so it must not be deleted by itself.
    struct Block {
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
    auto* b = new Block{};
    // Corners run bottom left, bottom right, top left, top right.
    const float xs[4] = {-w, w, -w, w}, ys[4] = {-h, -h, h, h};
    for (int i = 0; i < 4; ++i) {
        b->points[i] = {centre.x + xs[i], centre.y + ys[i], centre.z};
        b->normals[i] = {0.0f, 0.0f, 1.0f};
        b->indices[i] = static_cast<int16_t>(i);
        // Bit 0 of i picks the right side and bit 1 the top. v grows downwards, so corner 0,
        // bottom left, gets (0, 255).
        b->uvs[i] = {static_cast<int16_t>(i & 1 ? 255 : 0), static_cast<int16_t>(i & 2 ? 0 : 255)};
    }
    b->faceNormal = {0.0f, 0.0f, 1.0f};
    b->material = MATERIAL{kScreen, 0xFFFFFFFFu, 8.0f, 0u, 0u};
    b->set = MESHSET{static_cast<uint16_t>(kMeshQuads | 0),
                     1,
                     b->indices,
                     nullptr,
                     &b->faceNormal,
                     nullptr,
                     b->uvs,
                     nullptr};
    // The radius must reach the corners: a square's half diagonal is about 1.42 times its half
    // side, so 1.5 times the longer side covers every shape.
    const float r = w > h ? w : h;
    b->model = MODEL{b->points, b->normals, 4, &b->set, &b->material, 1, 1, centre, r * 1.5f};
    b->node.model = &b->model;
    // The block starts zeroed, and a zero scale would collapse the quad to a point.
    b->node.scl = {1.0f, 1.0f, 1.0f};
    // The caller gets the live array, so writing through it changes what the quad shows.
    if (uv != nullptr) *uv = b->uvs;
    return &b->node;
}

// Links the nodes as siblings of the first and returns it.
OBJECT* Siblings(std::initializer_list<OBJECT*> nodes) {
    // Each node has one sibling link, so it can stand in only one chain; a second call would
    // relink it. An empty list gives null.
    OBJECT* first = nullptr;
    OBJECT** link = &first;
    for (OBJECT* n : nodes) {
        *link = n;
        link = &n->sibling;
    }
    return first;
}

// The 138 pictures: 0-7 twice, 8-15, then down to 10 and up to 15 four times, ending down on 10; each
// shown for two frames.
const int16_t* const* PictureLists() {
    static const std::vector<int16_t> list = [] {
        std::vector<int16_t> l;
        auto two = [&l](int p) { l.insert(l.end(), 2, static_cast<int16_t>(p)); };
        for (int round = 0; round < 2; ++round)
            for (int p = 0; p <= 7; ++p)
                two(p);
        for (int p = 8; p <= 15; ++p)
            two(p);
        // Each sweep leaves out the picture just shown, so the turning points 10 and 15 also last
        // two frames, not four. The sum is 32 + 16 + 80 + 10 = 138 entries.
        for (int round = 0; round < 4; ++round) {
            for (int p = 14; p >= 10; --p)
                two(p);
            for (int p = 11; p <= 15; ++p)
                two(p);
        }
        for (int p = 14; p >= 10; --p)
            two(p);
        // The end mark, which is not a picture.
        l.push_back(-1);
        return l;
    }();
    // Points into the static vector, which must not grow or change after this.
    static const int16_t* const lists[2] = {list.data(), nullptr};
    return lists;
}

} // namespace

const BoxSlotRow& GetBoxSlot(int32_t colour) {
    // The mask needs kBoxColours to be a power of two. It wraps instead of failing: with eight
    // rows, 9 gives row 1 and -1 gives row 7.
    return kSlots[colour & (kBoxColours - 1)];
}

const CobbrithPuzzleArt& GetCobbrithPuzzleArt() {
    static const CobbrithPuzzleArt art = [] {
        CobbrithPuzzleArt a{};
        a.boxTexList = BuildTexList(kBoxArchive, kBoxKinds);
        for (int32_t k = 0; k < kBoxKinds; ++k)
            a.boxes[k] = Box({}, {0.0f, 5.0f, 0.0f}, {9.5f, 5.0f, 9.5f}, kBoxColoursArgb[k]);
        // The hole: a rim under the slots' floor, the plates level with it while no box has sunk.
        OBJECT* rim = Box({}, {0.0f, -6.0f, 0.0f}, {32.0f, 1.0f, 60.0f}, kDark);
        for (int32_t k = 0; k < kBoxKinds; ++k)
            a.boxPlates[k] = Box(kPlateAt[k], {0.0f, -0.5f, 0.0f}, {10.0f, 0.5f, 10.0f}, kBoxColoursArgb[k]);
        // The tree holds the same nodes as boxPlates, so moving a plate there moves it under the
        // rim.
        rim->child = Siblings({a.boxPlates[0], a.boxPlates[1], a.boxPlates[2], a.boxPlates[3]});
        // The motion's node count is the rim plus one plate per kind; keep it in step with the
        // tree.
        a.boxHole = BuildAction(rim, BuildSwayMotion(1 + kBoxKinds, 7, kHoleFrames));
        // The screen: a frame with the screen in front of it.
        a.roboTvNoiseSet = Box({}, {0.0f, 0.0f, -1.0f}, {17.0f, 12.0f, 1.0f}, kDark);
        // The frame's front face is at z 0, so the 0.1 keeps the screen from lying in the same
        // plane.
        a.roboTvNoiseSet->child = ScreenQuad({0.0f, 0.0f, 0.1f}, 15.0f, 10.0f, &a.roboTvNoiseUv);
        a.roboTvPictureSet = Box({}, {0.0f, 0.0f, -1.0f}, {17.0f, 12.0f, 1.0f}, kDark);
        // Kept apart from its frame, not linked as a child, unlike the noise screen.
        a.roboTvPicture = ScreenQuad({0.0f, 0.0f, 0.1f}, 15.0f, 10.0f, nullptr);
        a.pictureTexList = BuildTexList(kPictureArchive, kPictureTextures);
        a.pictureLists = PictureLists();
        // The bursting screen: the panel, its top and two posts.
        a.crashTvIntact = Siblings({Box({0.0f, 40.0f, 0.0f}, {}, {3.0f, 30.0f, 40.0f}, kScreen),
                                    Box({0.0f, 74.0f, 0.0f}, {}, {4.0f, 4.0f, 46.0f}, kSteel),
                                    Box({0.0f, 35.0f, 43.0f}, {}, {4.0f, 35.0f, 3.0f}, kSteel),
                                    Box({0.0f, 35.0f, -43.0f}, {}, {4.0f, 35.0f, 3.0f}, kSteel)});
        // The top and posts are built again because the intact chain already uses its nodes'
        // sibling links.
        a.crashTvBroken = Siblings({Box({0.0f, 74.0f, 0.0f}, {}, {4.0f, 4.0f, 46.0f}, kSteel),
                                    Box({0.0f, 35.0f, 43.0f}, {}, {4.0f, 35.0f, 3.0f}, kSteel),
                                    Box({0.0f, 35.0f, -43.0f}, {}, {4.0f, 35.0f, 3.0f}, kSteel)});
        a.subTv = Box({}, {}, {12.0f, 8.0f, 8.0f}, kDark);
        // The two halves span x -10.5 to -0.5 and 0.5 to 10.5, just in front of the body's face at
        // z 8.
        a.subTv->child = Siblings({ScreenQuad({-5.5f, 0.0f, 8.1f}, 5.0f, 6.0f, &a.subTvUv[0]),
                                   ScreenQuad({5.5f, 0.0f, 8.1f}, 5.0f, 6.0f, &a.subTvUv[1])});
        a.subTvCorners = kSubTvCorners;
        a.keyBase = Box({}, {0.0f, 5.0f, 0.0f}, {3.0f, 5.0f, 3.0f}, kSteel);
        // The node sits at the handle's foot, so turning it swings the handle about that end.
        a.keyHandle = Box({0.0f, 8.0f, 3.5f}, {0.0f, 3.0f, 0.0f}, {0.8f, 3.0f, 0.8f}, kCrate);
        a.meterBody = Box({}, {0.0f, 10.0f, 0.0f}, {17.0f, 10.0f, 1.0f}, kDark);
        // Each bar is one unit wide in x, so an x scale equals its length.
        a.meterBars[0] = Box({0.0f, 14.0f, 1.2f}, {}, {0.5f, 1.5f, 0.3f}, 0xFF40C040u);
        a.meterBars[1] = Box({0.0f, 6.0f, 1.2f}, {}, {0.5f, 1.5f, 0.3f}, 0xFFC04040u);
        a.barLengths = kBars;
        a.gateShutter = Box({}, {0.0f, 31.0f, 0.0f}, {41.0f, 31.0f, 1.2f}, kSteel);
        a.liftModel = Box({}, {0.0f, -2.5f, 0.0f}, {30.0f, 2.5f, 30.0f}, kSteel);
        a.liftLand = Box({}, {0.0f, -2.5f, 0.0f}, {30.0f, 2.5f, 30.0f}, kSteel);
        // The deck runs from z 55 to 325 and the end piece reaches z 56, so they overlap by one
        // unit when placed at the same origin.
        a.bridgeDeck = Box({}, {0.0f, -2.0f, 190.0f}, {50.0f, 2.0f, 135.0f}, kSteel);
        a.bridgeEnd = Box({}, {0.0f, -2.0f, 0.0f}, {50.0f, 2.0f, 56.0f}, kSteel);
        a.bridgeBase = Box({}, {0.0f, -38.0f, 0.0f}, {30.0f, 34.0f, 30.0f}, kDark);
        // Floor to y 2, walls to 38, lid to 40. The z walls are 18 in half width to fit between
        // the x walls.
        a.container = Siblings({Box({0.0f, 1.0f, 0.0f}, {}, {20.0f, 1.0f, 20.0f}, kCrate),
                                Box({19.0f, 20.0f, 0.0f}, {}, {1.0f, 18.0f, 20.0f}, kCrate),
                                Box({-19.0f, 20.0f, 0.0f}, {}, {1.0f, 18.0f, 20.0f}, kCrate),
                                Box({0.0f, 20.0f, 19.0f}, {}, {18.0f, 18.0f, 1.0f}, kCrate),
                                Box({0.0f, 20.0f, -19.0f}, {}, {18.0f, 18.0f, 1.0f}, kCrate),
                                Box({0.0f, 39.0f, 0.0f}, {}, {20.0f, 1.0f, 20.0f}, kCrate)});
        return a;
    }();
    return art;
}
