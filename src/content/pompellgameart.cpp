/*
 * Builds the models, trees, motions and sprite for the park's games and small scenery, mostly from
 * offset boxes. OffsetBox and Node make the parts, GiveTexturePoints adds scrollable coordinates
 * to chosen polygon sets, and ObjectTexList supplies one texture list shared by the stopper and
 * the jelly. Results live in function-local statics, filled on first use and shared by later
 * callers. Some art structs also hold pointers into the materials of their own trees, so writing
 * through those changes the tree itself.
 */
#include "content/pompellgameart.h"

#include "content/effectsprites.h"
#include "content/modelkit.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <cmath>

namespace {

// A box model whose centre lies at `centre` in its node's space.
MODEL* OffsetBox(VECTOR centre, VECTOR half, uint32_t colour) {
    MODEL* m = BuildBoxModel(half, colour);
    // The shift goes into the points so that the node's origin can stay at the part's foot or
    // hinge; the centre follows to keep matching them.
    for (uint32_t i = 0; i < m->pointCount; ++i) {
        m->points[i].x += centre.x;
        m->points[i].y += centre.y;
        m->points[i].z += centre.z;
    }
    m->centre = centre;
    return m;
}

// Child, sibling and rotation start at zero; the scale is the one zeroed field that would make the
// model vanish, hence the explicit 1.
OBJECT* Node(VECTOR pos, MODEL* model) {
    auto* o = new OBJECT{};
    o->model = model;
    o->pos = pos;
    o->scl = {1.0f, 1.0f, 1.0f};
    return o;
}

// Gives polygon set `set` of a box model `quads` copies of its face, each with four texture points
// (u across, v 255 at the first two corners and -765 at the other two: a strip of light repeating
// four times down the face), so the objects have coordinates to scroll.
void GiveTexturePoints(MODEL* m, int32_t set, int32_t quads) {
    // The set must exist and already hold one quad with four indices and a normal, since these are
    // the source of the copies. The copies use the same four corners and so lie exactly on top of
    // each other; only their number of texture points grows.
    MESHSET& s = m->meshsets[set];
    auto* indices = new int16_t[static_cast<size_t>(quads) * 4];
    auto* normals = new VECTOR[static_cast<size_t>(quads)];
    auto* uvs = new MESHSET_UV[static_cast<size_t>(quads) * 4];
    for (int32_t q = 0; q < quads; ++q) {
        for (int32_t c = 0; c < 4; ++c) {
            indices[q * 4 + c] = s.indices[c];
            // Corners 0 to 3 get u 0, 255, 0, 255 and v 255, 255, -765, -765. The v span of 1020
            // is four times 255, which gives the four repeats.
            uvs[q * 4 + c] =
                MESHSET_UV{static_cast<int16_t>((c & 1) * 255), static_cast<int16_t>(c < 2 ? 255 : -765)};
        }
        normals[q] = s.normals[0];
    }
    // The new arrays go in only after the loop, which still reads the old indices and normal. The
    // count changes with them, because it tells how many quads the arrays hold.
    s.indices = indices;
    s.normals = normals;
    s.uvs = uvs;
    s.count = static_cast<uint16_t>(quads);
}

TEXLIST* ObjectTexList() {
    static TEXLIST* list = BuildTexList("POMPELLOBJ", 96);
    return list;
}

} // namespace

OBJECT* GetPompellPin() {
    static OBJECT* pin = Node({0, 0, 0}, OffsetBox({0.0f, 10.0f, 0.0f}, {3.0f, 10.0f, 3.0f}, 0xFFF8F8F0u));
    return pin;
}

OBJECT* GetPompellLaneShutter() {
    // The box stands on its origin, from y 0 to 85, so the node's height is that of the shutter's
    // lower edge.
    static OBJECT* shutter =
        Node({0, 0, 0}, OffsetBox({0.0f, 42.5f, 0.2f}, {80.0f, 42.5f, 3.9f}, 0xFF8C5030u));
    return shutter;
}

const PompellRewardBoardArt& GetPompellRewardBoardArt() {
    static const PompellRewardBoardArt art = [] {
        PompellRewardBoardArt a{};
        MODEL* disc = OffsetBox({0.0f, 1.25f, 0.0f}, {31.0f, 1.25f, 31.0f}, 0xFFE0C040u);
        // The sets of the disc get one quad each: the face stays as it was and merely gains
        // texture points.
        for (int32_t set = 0; set < disc->meshsetCount; ++set)
            GiveTexturePoints(disc, set, 1);
        a.tree = Node({0, 0, 0}, disc);
        a.tree->child = Node({0, 0, 0}, OffsetBox({0.0f, 30.0f, 0.0f}, {9.0f, 9.0f, 9.0f}, 0xFFFFFFFFu));
        // These point into the disc's own material array, which needs at least kRewardBoardLamps
        // entries. If that count is above 2, lamps[2] and topLamp[0] are the same material, and a
        // write through one shows in the other.
        for (int32_t i = 0; i < kRewardBoardLamps; ++i)
            a.lamps[i] = &disc->materials[i];
        a.topLamp[0] = &disc->materials[2];
        // Reads the child's model, so the child has to be attached first.
        a.topLamp[1] = &a.tree->child->model->materials[2];
        return a;
    }();
    return art;
}

OBJECT* GetPompellBall() {
    static OBJECT* ball = Node({0, 0, 0}, OffsetBox({0, 0, 0}, {6.0f, 6.0f, 6.0f}, 0xFF3050C0u));
    return ball;
}

OBJECT* GetPompellBarrel() {
    static OBJECT* barrel = Node({0, 0, 0}, OffsetBox({0.0f, 3.0f, 0.0f}, {2.5f, 3.0f, 2.5f}, 0xFF804820u));
    return barrel;
}

OBJECT* GetPompellBarrelPiece(int32_t n) {
    // A bottom and four sides, all modelled around the whole barrel's origin: placed at the
    // barrel's position without any offset, they together take its shape. The sides are centred
    // 2.3 out, close to the barrel's half width of 2.5, and share its height of 6.
    static OBJECT* pieces[kBarrelPieces] = {
        Node({0, 0, 0}, OffsetBox({0.0f, 1.0f, 0.0f}, {2.5f, 0.3f, 2.5f}, 0xFF804820u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 3.0f, 2.3f}, {1.2f, 3.0f, 0.3f}, 0xFF704018u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 3.0f, -2.3f}, {1.2f, 3.0f, 0.3f}, 0xFF704018u)),
        Node({0, 0, 0}, OffsetBox({2.3f, 3.0f, 0.0f}, {0.3f, 3.0f, 1.2f}, 0xFF603810u)),
        Node({0, 0, 0}, OffsetBox({-2.3f, 3.0f, 0.0f}, {0.3f, 3.0f, 1.2f}, 0xFF603810u)),
    };
    return n >= 0 && n < kBarrelPieces ? pieces[n] : nullptr;
}

OBJECT* GetPompellPitTree() {
    // Two flaps hinged at their outer edges. The first reaches from x 0 to -22.5, the second from
    // -45 to -22.5, so they meet in the middle when flat. The second is a child of the first and
    // inherits its transform when the tree is drawn as a whole.
    static OBJECT* tree = [] {
        OBJECT* first =
            Node({0.0f, 4.0f, 0.0f}, OffsetBox({-11.25f, 0.0f, 0.0f}, {11.25f, 1.0f, 30.0f}, 0xFF6A5038u));
        first->child =
            Node({-45.0f, 4.0f, 0.0f}, OffsetBox({11.25f, 0.0f, 0.0f}, {11.25f, 1.0f, 30.0f}, 0xFF5A4030u));
        return first;
    }();
    return tree;
}

OBJECT* GetPompellHallRing() {
    static OBJECT* ring = BuildHoopObject(8, 4.0f, {1.0f, 1.0f, 0.5f}, 0xFFFFD040u);
    return ring;
}

OBJECT* GetPompellGateShutter() {
    static OBJECT* shutter = [] {
        MODEL* m = OffsetBox({0.0f, 32.28f, 0.0f}, {68.0f, 32.28f, 1.9f}, 0xFF506080u);
        // Four texture points make a quad, hence the division: 8 points would ask for 2 quads. A
        // count that is not a multiple of 4 would lose its remainder.
        GiveTexturePoints(m, kShutterLightSet, kShutterLightPoints / 4);
        return Node({0, 0, 0}, m);
    }();
    return shutter;
}

OBJECT* GetPompellMonitor() {
    static OBJECT* monitor = [] {
        // The screen hangs below the origin, from y -36 to 0, while the child block sits above it,
        // from 4 to 12.
        MODEL* screen = OffsetBox({0.0f, -18.0f, 2.0f}, {15.0f, 18.0f, 2.0f}, 0xFF202830u);
        GiveTexturePoints(screen, kMonitorPictureSet, 1);
        OBJECT* root = Node({0, 0, 0}, screen);
        root->child =
            Node({0.0f, 4.0f, 0.0f}, OffsetBox({0.0f, 4.0f, 0.0f}, {6.0f, 4.0f, 4.0f}, 0xFF404040u));
        return root;
    }();
    return monitor;
}

const PompellStopperArt& GetPompellStopperArt() {
    static const PompellStopperArt art = [] {
        PompellStopperArt a{};
        OBJECT* base = Node({0, 0, 0}, OffsetBox({0.0f, 2.0f, 0.0f}, {20.0f, 2.0f, 20.0f}, 0xFF707070u));
        // The seat's box is centred 10 behind its node, reaching from z -22 to 2, so a turn about
        // x tips it near its front edge rather than its middle.
        base->child =
            Node({0.0f, 6.0f, 20.0f}, OffsetBox({0.0f, 0.0f, -10.0f}, {12.0f, 1.5f, 12.0f}, 0xFFA08040u));
        // The motion's 2 is the node count, base and seat; another node in this tree needs a
        // higher number.
        a.action = BuildAction(base, BuildSwayMotion(2, 5, 60));
        // Same box as the seat in the tree, but a separate node and model with no position of its
        // own, so placing it leaves the animated one alone.
        a.seatTemplate = Node({0, 0, 0}, OffsetBox({0.0f, 0.0f, -10.0f}, {12.0f, 1.5f, 12.0f}, 0xFFA08040u));
        a.frame = Node({0, 0, 0}, OffsetBox({0.0f, 25.0f, -30.0f}, {30.0f, 25.0f, 2.0f}, 0xFF505860u));
        a.texList = ObjectTexList();
        return a;
    }();
    return art;
}

const PompellJellyArt& GetPompellJellyArt() {
    static const PompellJellyArt art = [] {
        PompellJellyArt a{};
        constexpr int32_t kFrames[kJellyStates] = {40, 60, 60, 30};
        constexpr uint32_t kColours[kJellyParts] = {0xC060E060u, 0xC050D050u, 0xA080FF80u, 0xC040C040u,
                                                    0xC070F070u};
        for (int32_t p = 0; p < kJellyParts; ++p) {
            OBJECT* root = nullptr;
            if (p == kJellyDentPart) {
                // The jelly surface: a 6 x 6 grid of points over a dome 27 high, one quad set.
                MODEL* grid = OffsetBox({0.0f, 0.0f, 0.0f}, {9.0f, 1.0f, 9.0f}, kColours[p]);
                auto* points = new VECTOR[kJellyGridSide * kJellyGridSide];
                for (int32_t r = 0; r < kJellyGridSide; ++r)
                    for (int32_t c = 0; c < kJellyGridSide; ++c) {
                        // Rows are rings going down and out, columns are steps round the ring.
                        // With a side of 6, row 0 has radius 10 / 6 = 1.67 at height 27 and row 5
                        // radius 10 at height 7. Dividing by the side, not side - 1, keeps the
                        // last column from landing on the first.
                        const float angle = float(c) / float(kJellyGridSide) * 6.2831853f;
                        const float ring = 10.0f * float(r + 1) / float(kJellyGridSide);
                        points[r * kJellyGridSide + c] = {ring * std::sin(angle), 27.0f - 4.0f * float(r),
                                                          ring * std::cos(angle)};
                    }
                grid->points = points;
                // The normals were made for the box, not for the grid, so they are dropped, and
                // the point count is raised to match the new array.
                grid->normals = nullptr;
                grid->pointCount = kJellyGridSide * kJellyGridSide;
                root = Node({0, 0, 0}, grid);
            } else {
                // The boxes grow with the part number but all stand on y 0: part 0 is 6 high and
                // 10 wide, part 4 is 14 high and 18 wide.
                const float h = 3.0f + float(p);
                root = Node({0, 0, 0}, OffsetBox({0.0f, h, 0.0f}, {h + 2.0f, h, h + 2.0f}, kColours[p]));
            }
            // The states of a part share one tree and differ only in their motion, so a change to
            // the tree shows in all of them. The second argument is different for each pair: part
            // 1, state 2 gives 1 * kJellyStates + 2.
            for (int32_t s = 0; s < kJellyStates; ++s)
                a.parts[p][s] = BuildAction(root, BuildSwayMotion(1, p * kJellyStates + s, kFrames[s]));
        }
        // Borrows the first three states of part 0; these are the same pointers, not copies.
        for (int32_t m = 0; m < 3; ++m)
            a.shapeMotions[m] = a.parts[0][m];
        a.texList = ObjectTexList();
        return a;
    }();
    return art;
}

OBJECT* GetPompellFencePlant(int32_t variant) {
    // Variants 0 and 1 are a 100-long panel and a narrow piece reaching 9 to one side of its
    // origin. From 2 on they come in pairs of equal size that differ in colour.
    static OBJECT* trees[8] = {
        Node({0, 0, 0}, OffsetBox({0.0f, 23.7f, 0.0f}, {2.12f, 23.7f, 50.0f}, 0xFF907050u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 23.7f, -4.5f}, {3.62f, 23.7f, 4.5f}, 0xFF907050u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 4.0f, 0.0f}, {8.0f, 4.0f, 8.0f}, 0xFF40A040u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 4.0f, 0.0f}, {8.0f, 4.0f, 8.0f}, 0xFF309030u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 3.0f, 0.0f}, {6.0f, 3.0f, 6.0f}, 0xFF50B050u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 3.0f, 0.0f}, {6.0f, 3.0f, 6.0f}, 0xFF60B040u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 4.0f, 0.0f}, {10.0f, 4.0f, 4.0f}, 0xFF40A060u)),
        Node({0, 0, 0}, OffsetBox({0.0f, 4.0f, 0.0f}, {10.0f, 4.0f, 4.0f}, 0xFF30A070u)),
    };
    return variant >= 0 && variant < 8 ? trees[variant] : nullptr;
}

OBJECT* GetPompellBowWindow() {
    static OBJECT* window =
        Node({0, 0, 0}, OffsetBox({0.0f, 30.0f, 0.0f}, {25.0f, 20.0f, 6.0f}, 0xFF80A0C0u));
    return window;
}

OBJECT* GetPompellGirder() {
    static OBJECT* girder = Node({0, 0, 0}, OffsetBox({0.0f, 0.0f, 0.0f}, {60.0f, 3.0f, 3.0f}, 0xFF909090u));
    return girder;
}

OBJECT* GetPompellLampPost() {
    static OBJECT* lamp = [] {
        OBJECT* root = Node({0, 0, 0}, OffsetBox({0.0f, 40.0f, 0.0f}, {1.5f, 40.0f, 1.5f}, 0xFF303030u));
        root->child = Node({-8.0f, 78.0f, 0.0f}, OffsetBox({0, 0, 0}, {4.0f, 4.0f, 0.5f}, 0xFFFFF0A0u));
        root->child->sibling =
            Node({8.0f, 78.0f, 0.0f}, OffsetBox({0, 0, 0}, {4.0f, 4.0f, 0.5f}, 0xFFFFF0A0u));
        return root;
    }();
    return lamp;
}

OBJECT* GetPompellCandle(int32_t kind) {
    // Built one kind at a time, on first request, so the kind must be checked before it is used as
    // an index.
    static OBJECT* candles[2] = {nullptr, nullptr};
    if (kind != 0 && kind != 1) return nullptr;
    if (candles[kind] == nullptr) {
        const float h = kind == 0 ? 16.0f : 11.5f;
        OBJECT* root =
            Node({0, 0, 0}, OffsetBox({0.0f, h * 0.5f, 0.0f}, {1.0f, h * 0.5f, 1.0f}, 0xFFC0A060u));
        // The link starts at the root's child slot and moves to the sibling slot of the node just
        // added, which chains the flames in order without a special case for the first. They stand
        // at z -5, 0 and 5, and for kind 0 at y 14, so their tops reach the stand's height of 16.
        OBJECT** link = &root->child;
        for (int32_t i = 0; i < 3; ++i) {
            *link = Node({3.0f, h - 2.0f, float(i - 1) * 5.0f},
                         OffsetBox({0, 0, 0}, {1.0f, 2.0f, 0.2f}, 0xFFF0F0E0u));
            link = &(*link)->sibling;
        }
        candles[kind] = root;
    }
    return candles[kind];
}

OBJECT* GetPompellFlag(int32_t kind) {
    static OBJECT* flags[3] = {nullptr, nullptr, nullptr};
    if (kind < 0 || kind > 2) return nullptr;
    if (flags[kind] == nullptr) {
        OBJECT* pole = Node({0, 0, 0}, OffsetBox({0.0f, 27.0f, 0.0f}, {0.6f, 27.0f, 0.6f}, 0xFF404040u));
        // The cloth hangs from y 50 down to 44 and reaches 12 along z from the pole, so turning
        // its node about y swings it round the pole. The colour steps from 0xFFC03030 through
        // 0xFFC06030 to 0xFFC09030 without carrying into the next byte.
        pole->child = Node({0.0f, 50.0f, 0.0f}, OffsetBox({0.0f, -3.0f, 6.0f}, {0.2f, 3.0f, 6.0f},
                                                          0xFFC03030u + uint32_t(kind) * 0x3000u));
        flags[kind] = pole;
    }
    return flags[kind];
}

MOTION* GetPompellFlagMotion() {
    // One motion serves the three flags, as they share the same two-node shape of pole and cloth.
    static MOTION* motion = BuildSwayMotion(2, 7, 40);
    return motion;
}

OBJECT* GetPompellFlagLamp() {
    static OBJECT* lamp = Node({0, 0, 0}, OffsetBox({0, 0, 0}, {2.0f, 2.0f, 0.3f}, 0xFFFFF0B0u));
    return lamp;
}

SpriteRecord* GetPompellFlameSprite() {
    // Static because the sprite record keeps a pointer to this array after the initialiser has
    // returned.
    static SpriteAnimEntry frames[kFlameFrames];
    static SpriteRecord sprite = [] {
        TEXLIST* list = BuildTexList("EFF_REGULAR", kEffectTextures);
        for (int32_t i = 0; i < kFlameFrames; ++i) {
            // The flame flickers: its height swings over the 16 frames.
            const auto h = static_cast<int16_t>(24 + (i * 5) % 12);
            frames[i] = SpriteAnimEntry{16, h, 8, h, 0, 0, 255, 255, static_cast<int16_t>(i % 3)};
        }
        return SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, list, frames};
    }();
    return &sprite;
}
