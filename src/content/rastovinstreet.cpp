/*
 * Builds the box models and texture lists of the stage's street objects and hands them out as one
 * shared record. The first call to GetRastovinStreetArt runs an initialiser that fills the record
 * through the small helpers above it; later calls return the same record. A model is either a
 * single box or a small tree joined by child and sibling links, so a tree's parts must be built
 * before they are linked. Nothing here frees the models or lists, and the record holds plain
 * pointers, so a change made through one shows for every caller.
 */
#include "content/rastovinstreet.h"

#include "content/modelkit.h"

#include <initializer_list>

namespace {

OBJECT* Box(VECTOR pos, VECTOR half, uint32_t colour) {
    return BuildBoxObject(pos, half, colour);
}

// A tree of two boxes: the first the root, the second its child.
OBJECT* Pair(OBJECT* root, OBJECT* child) {
    // This replaces whatever child the root had. A second child has to go on the first one's
    // sibling link, as the gate and the fountain column do.
    root->child = child;
    return root;
}

// A list of the given texture names (none loaded), kept for the process.
NamedTexList Named(const char* name, std::initializer_list<const char*> textures) {
    // Only the pointers are stored, not the characters, so the names must outlive the list; the
    // string literals passed below do. A texture's number is its place in the braces, so inserting
    // a name shifts the numbers after it.
    auto* names = new TEXNAME[textures.size()];
    uint32_t i = 0;
    for (const char* t : textures)
        names[i++] = TEXNAME{const_cast<char*>(t), 0, nullptr};
    return NamedTexList{name, new TEXLIST{names, static_cast<uint32_t>(textures.size())}};
}

// The flame's two boxes read one array of 40 corners: the outer box's six faces the first 24, the inner
// box's faces the rest (its last two faces share the last strip's corners).
OBJECT* BuildFlame(MESHSET_UV*& uvs) {
    OBJECT* outer = Box({0.0f, -470.0f, 0.0f}, {40.0f, 25.0f, 40.0f}, 0xC0FF8020u);
    OBJECT* inner = Box({0.0f, -10.0f, 0.0f}, {20.0f, 20.0f, 20.0f}, 0xE0FFE080u);
    outer->child = inner;
    uvs = new MESHSET_UV[kMissileFlameCorners];
    // The corners form a grid of five columns, 64 apart in the first coordinate and 32 in the
    // second: corner 7 is column 2 of row 1, giving (128, 32).
    for (int32_t i = 0; i < kMissileFlameCorners; ++i)
        uvs[i] = {static_cast<int16_t>((i % 5) * 64), static_cast<int16_t>((i / 5) * 32)};
    for (int32_t f = 0; f < outer->model->meshsetCount; ++f)
        outer->model->meshsets[f].uvs = uvs + 4 * f;
    // Four corners go to each face, starting at 24. Faces 3, 4 and 5 all start at 24 + 12 = 36 and
    // end at 39, the last of the 40 corners; without the clamp face 4 would start at 40, past the
    // end of the array.
    for (int32_t f = 0; f < inner->model->meshsetCount; ++f)
        inner->model->meshsets[f].uvs = uvs + 24 + 4 * (f < 4 ? f : 3);
    return outer;
}

} // namespace

const RastovinStreetArt& GetRastovinStreetArt() {
    // A function-local static is initialised once, on first use, even if several threads call
    // together. The const covers the record's own members, not the models its pointers lead to.
    static const RastovinStreetArt art = [] {
        RastovinStreetArt a{};
        a.rocket = Box({0.0f, -220.0f, 0.0f}, {60.0f, 220.0f, 60.0f}, 0xFFD0D0D8u);
        a.flame = BuildFlame(a.flameUVs);
        a.glowList = BuildTexList("RASTOVIN_GLOW", 1);
        a.raftA = Box({0.0f, -3.0f, 0.0f}, {30.0f, 3.0f, 30.0f}, 0xFF806040u);
        a.raftC = Box({0.0f, -3.0f, 0.0f}, {45.0f, 3.0f, 20.0f}, 0xFF705838u);
        a.curb = Box({0.0f, 2.5f, 0.0f}, {6.0f, 2.5f, 2.2f}, 0xFFA0A0A0u);

        a.tunagi = Box({0.0f, 5.0f, 0.0f}, {5.0f, 5.0f, 5.0f}, 0xFF404040u);
        a.helipad = Box({0.0f, 0.5f, 0.0f}, {60.0f, 0.5f, 60.0f}, 0xFF606070u);
        a.stPlant[0] = Pair(Box({0.0f, 8.0f, 0.0f}, {1.0f, 8.0f, 1.0f}, 0xFF604020u),
                            Box({0.0f, 10.0f, 0.0f}, {8.0f, 6.0f, 8.0f}, 0xFF208030u));
        a.stPlant[1] = Box({0.0f, 10.0f, 0.0f}, {10.0f, 10.0f, 10.0f}, 0xFF309040u);
        a.gateYJ = Pair(Box({0.0f, 50.0f, 0.0f}, {35.0f, 10.0f, 2.0f}, 0xFF907050u),
                        Box({34.0f, -25.0f, 0.0f}, {2.5f, 27.0f, 2.5f}, 0xFF907050u));
        // Pair has already taken the child link for the right-hand post, so the left-hand one is
        // chained behind it as a sibling.
        a.gateYJ->child->sibling = Box({-34.0f, -25.0f, 0.0f}, {2.5f, 27.0f, 2.5f}, 0xFF907050u);
        a.fenceFF = Box({0.0f, 5.0f, 0.0f}, {10.0f, 5.0f, 2.0f}, 0xFF808890u);
        a.siba[0] = Box({0.0f, 0.0f, 0.0f}, {20.0f, 2.0f, 20.0f}, 0xFF30A030u);
        a.siba[1] = Box({0.0f, 0.0f, 0.0f}, {40.0f, 2.0f, 40.0f}, 0xFF38A838u);
        a.green = Box({0.0f, 6.0f, 0.0f}, {30.0f, 6.0f, 5.0f}, 0xFF207028u);
        a.greenA = Box({0.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, 0xFF208028u);
        a.greenB = Box({0.0f, 4.0f, 0.0f}, {4.5f, 3.5f, 4.5f}, 0xFF289030u);
        a.greenD = Box({0.0f, 4.0f, 0.0f}, {3.5f, 4.5f, 3.5f}, 0xFF307830u);
        a.greenE = Box({0.0f, 3.0f, 0.0f}, {3.0f, 3.0f, 3.0f}, 0xFF30A040u);
        a.fence02 = Box({0.0f, 4.5f, 0.0f}, {10.0f, 4.5f, 1.0f}, 0xFF707880u);
        a.pinPin = Box({0.0f, 2.0f, 0.0f}, {2.5f, 4.0f, 2.5f}, 0xFFC0C020u);
        a.kanban[0] = Box({0.0f, -5.0f, 0.0f}, {5.0f, 5.0f, 1.0f}, 0xFFD04040u);
        a.kanban[1] = Box({0.0f, -5.0f, 0.0f}, {5.0f, 5.0f, 1.0f}, 0xFF4040D0u);
        a.sign1 = Box({0.0f, 11.0f, 0.0f}, {1.0f, 10.0f, 1.0f}, 0xFFE0E0E0u);
        // The added step shifts two colour bytes without a carry into the next: the three posters
        // get 8080A0, A0A0A0 and C0C0A0 below the FF byte.
        for (int32_t i = 0; i < 3; ++i)
            a.poster[i] =
                Box({0.0f, 10.0f, 0.0f}, {10.0f, 10.0f, 0.2f}, 0xFF8080A0u + 0x202000u * uint32_t(i));
        a.fence = Box({0.0f, 4.25f, 0.0f}, {13.0f, 4.25f, 2.75f}, 0xFF909090u);
        a.bench = Pair(Box({0.0f, 0.0f, 0.0f}, {12.0f, 5.0f, 3.0f}, 0xFF805030u),
                       Box({0.0f, 0.0f, 3.0f}, {12.0f, 12.0f, 1.0f}, 0xFF805030u));
        for (int32_t i = 0; i < 4; ++i) {
            a.newsBox[i] =
                Box({0.0f, 0.0f, 0.0f}, {8.0f, 15.7f, 6.0f}, 0xFF2050A0u + 0x300000u * uint32_t(i));
            a.postBox[i] = Box({0.0f, 10.0f, 0.0f}, {5.0f, 10.0f, 5.0f}, 0xFFC02020u + 0x2000u * uint32_t(i));
        }

        a.lampPole = Box({0.0f, 22.0f, 0.0f}, {1.5f, 22.0f, 1.5f}, 0xFF303038u);
        a.lampGlow = Box({0.0f, 0.0f, 0.0f}, {2.5f, 2.5f, 0.1f}, 0x80FFF0B0u);
        a.lamp01 = Box({0.0f, 22.0f, 0.0f}, {3.0f, 22.0f, 3.0f}, 0xFF383840u);
        a.lamp02 = Box({0.0f, 22.0f, 0.0f}, {2.0f, 22.0f, 2.0f}, 0xFF404048u);
        a.lmpaPole = Box({0.0f, 0.0f, 3.5f}, {0.5f, 0.5f, 3.5f}, 0xFF303038u);
        a.lmpaGlow = Box({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.1f}, 0x80FFF0B0u);
        a.cornerLight = Box({0.0f, 5.0f, 0.0f}, {3.0f, 5.0f, 3.0f}, 0xFFB02020u);
        a.searchBase = Box({0.0f, 6.0f, 0.0f}, {7.0f, 6.0f, 7.0f}, 0xFF404040u);
        a.searchHead = Box({0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 5.0f}, 0xFF606060u);
        a.searchBeam = Box({0.0f, 300.0f, 0.0f}, {10.0f, 300.0f, 10.0f}, 0x30FFFFE0u);
        a.antenna = Box({-6.0f, 85.0f, -5.0f}, {12.0f, 85.0f, 4.0f}, 0xFF808080u);
        for (int32_t i = 0; i < 4; ++i)
            a.neon[i] = Box({0.0f, 20.0f, 0.0f}, {30.0f, 10.0f, 1.0f}, 0xFFFF40C0u - 0x300000u * uint32_t(i));
        a.neonLists[0] = Named("RASTOVIN_NEON1",
                               {"courseter02", "neon02", "neon04", "neon06", "neon05", "neon09", "neon01"});
        a.neonLists[1] = Named("RASTOVIN_NEON2", {"light2", "neon03", "neon10", "neon04", "neon06"});
        a.neonLists[2] =
            Named("RASTOVIN_NEON3", {"fentx05", "fentx07", "neon02", "neon08", "neon01", "neon07"});
        a.neonLists[3] = Named("RASTOVIN_NEON4", {"neon02", "neon05", "neon07", "s_w18", "neon04", "neon09"});
        a.clockBody = Box({0.0f, 28.0f, 0.0f}, {8.0f, 28.0f, 8.0f}, 0xFF705030u);
        a.clockPendulum = Box({0.0f, -8.0f, 0.0f}, {1.0f, 8.0f, 0.5f}, 0xFFE0C040u);

        a.cone[0] = Box({0.0f, 2.0f, 0.0f}, {2.5f, 2.5f, 2.5f}, 0xFFFF6010u);
        a.cone[1] = Box({0.0f, 2.0f, 0.0f}, {2.0f, 3.0f, 2.0f}, 0xFFFF8010u);
        a.bucket[0] = Box({0.0f, 3.0f, 0.0f}, {5.0f, 3.0f, 5.0f}, 0xFF3060C0u);
        // The lower half spans 0 to 6 and this one 6 to 12, so together they make one bucket with
        // no gap.
        a.bucket[1] = Box({0.0f, 9.0f, 0.0f}, {5.0f, 3.0f, 5.0f}, 0xFF3060C0u);
        a.glass = Box({0.0f, -3.0f, 0.0f}, {20.0f, 0.5f, 20.0f}, 0x60C0E0FFu);
        for (int32_t i = 0; i < kGlassShards; ++i) {
            // The shards fill rows of five across the pane: shard 7 is column 2 of row 1, so x =
            // -15 + 15 = 0 and z = -12 + 12 = 0. Each is 7 by 11 on a pitch of 7.5 by 12, which
            // leaves narrow gaps, and they share the whole pane's height and thickness.
            const float x = -15.0f + 7.5f * float(i % 5), z = -12.0f + 12.0f * float(i / 5);
            a.shards[i] = Box({x, -3.0f, z}, {3.5f, 0.5f, 5.5f}, 0x60C0E0FFu);
        }
        a.bellFrame = Box({0.0f, -15.0f, 0.0f}, {2.0f, 15.0f, 2.0f}, 0xFF504030u);
        // The body spans -66 to -30 and starts exactly where the frame, -30 to 0, ends.
        a.bellBody = Box({0.0f, -48.0f, 0.0f}, {17.0f, 18.0f, 17.0f}, 0xFFFFFFFFu);
        for (int32_t i = 0; i < 3; ++i)
            a.arcade[i] =
                Box({10.0f, -4.0f, 0.0f}, {10.0f, 2.0f, 28.0f}, 0xFFC04080u + 0x2000u * uint32_t(i));

        a.fountainColumn = Pair(Box({0.0f, 50.0f, 0.0f}, {5.0f, 50.0f, 5.0f}, 0x80A0C0FFu),
                                Box({0.0f, 100.0f, 0.0f}, {6.0f, 2.0f, 6.0f}, 0x80A0C0FFu));
        a.fountainColumn->child->sibling = Box({0.0f, 0.0f, 0.0f}, {8.0f, 1.0f, 8.0f}, 0x80A0C0FFu);
        a.fountainSpray = Box({8.0f, 20.0f, 0.0f}, {2.0f, 20.0f, 2.0f}, 0x80C0E0FFu);
        a.hydrant = Box({0.0f, 5.0f, 0.0f}, {2.5f, 5.0f, 2.5f}, 0xFFD02020u);
        a.hydrantBase = Box({0.0f, 0.5f, 0.0f}, {2.5f, 0.5f, 2.5f}, 0xFFA01818u);
        // Each water list holds a single name, so the texture number is 0 in all four and the
        // choice of list alone changes the picture.
        a.waterLists[0] = Named("RASTOVIN_WATER0", {"courseter02"});
        a.waterLists[1] = Named("RASTOVIN_WATER1", {"neon02"});
        a.waterLists[2] = Named("RASTOVIN_WATER2", {"neon04"});
        a.waterLists[3] = Named("RASTOVIN_WATER3", {"neon06"});
        // The material is static because the record keeps its address after the initialiser has
        // returned; an ordinary local would leave that pointer dangling.
        static MATERIAL water{0xFFFFFFFFu, 0, 0.0f, 89, 0};
        a.waterMaterial = &water;

        // These are half sizes, and they don't grow with the index: the second tank is the
        // largest.
        const VECTOR tankHalf[3] = {{5.0f, 8.12f, 5.0f}, {9.0f, 11.0f, 9.0f}, {6.0f, 9.75f, 6.0f}};
        for (int32_t t = 0; t < 3; ++t) {
            const VECTOR& h = tankHalf[t];
            a.tankBody[t] = Box({0.0f, h.y, 0.0f}, h, 0xFFC0C0C0u - 0x202000u * uint32_t(t));
            // The body reaches 2 * h.y, so a cap of half height 1 centred 1 above that rests on
            // it: for the first tank the body ends at 16.24 and the cap at 18.24.
            a.tankCap[t] = Box({0.0f, 2.0f * h.y + 1.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, 0xFF808080u);
            a.tankSide[t] = Box({0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 1.0f}, 0xFF606060u);
            a.tankDent[t] = Box({0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 0.3f}, 0xFF505050u);
            // Centre and half height are both 0.3 * h.y, so the stump keeps the body's footprint
            // and the lowest 30% of its height: 6.6 of 22 for the second tank.
            a.tankStump[t] = Box({0.0f, h.y * 0.3f, 0.0f}, {h.x, h.y * 0.3f, h.z}, 0xFF404040u);
        }
        a.tankTop = Box({0.0f, 21.0f, 0.0f}, {4.0f, 1.0f, 4.0f}, 0xFF909090u);
        a.signPanel = Box({0.0f, 0.0f, 0.0f}, {25.0f, 15.0f, 0.5f}, 0xFFE0E0E0u);
        // The size matches the intact panel, so exchanging the two leaves the board's outline
        // unchanged.
        a.signPanelDamaged = Box({0.0f, 0.0f, 0.0f}, {25.0f, 15.0f, 0.5f}, 0xFFA09090u);
        a.signBulb = Box({0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 1.5f}, 0xFFFFFF80u);
        a.signStand = Box({0.0f, -15.0f, 0.0f}, {1.0f, 15.0f, 1.0f}, 0xFF404040u);
        // The five lists differ only in their first name, so texture 0 is the poster's own and 1
        // and 2 mean the same on every board.
        a.posters[0] = Named("POSTER0", {"post01", "ref_red", "tokei3"});
        a.posters[1] = Named("POSTER1", {"post07", "ref_red", "tokei3"});
        a.posters[2] = Named("POSTER2", {"poster2", "ref_red", "tokei3"});
        a.posters[3] = Named("POSTER3", {"poster3", "ref_red", "tokei3"});
        a.posters[4] = Named("POSTER4", {"poster4", "ref_red", "tokei3"});
        return a;
    }();
    return art;
}
