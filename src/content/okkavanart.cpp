/*
 * Builds the battle's models, motions, sprites and land mostly from plain boxes and keeps them for
 * the process. GetOkkavanArt runs MakeArt once, which builds the boss before the hatch's shape
 * motion, since that motion is made from one of the boss's nodes, and fetches the texture lists
 * before the sprites that point at them. The sprite texture names sit in one static table, read by
 * both the texture list and the name lookup, and sprites refer to textures by position in it. The
 * land is built separately, on its own first request.
 */
#include "content/okkavanart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "lib3d/shapemotion.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <cstdio>
#include <initializer_list>

namespace {

// The top byte is alpha: 0xFF is opaque, while the glow, ring, laser, flash and column colours
// have less and so are partly see-through.
constexpr uint32_t kHullColour = 0xFF6A5A78u, kPlateColour = 0xFF4A4058u, kDiscColour = 0xFF8090A0u;
constexpr uint32_t kTailColour = 0xFF5A4A68u, kSpikeColour = 0xFFA0A0B0u, kGlowColour = 0x80FF4040u;
constexpr uint32_t kCockpitColour = 0xFF4070C0u, kPilotColour = 0xFFC0A080u;
constexpr uint32_t kTileColour = 0xFF707478u, kEndColour = 0xFF606468u, kRingColour = 0xA040C0FFu;
constexpr uint32_t kLaserColour = 0xC0FF3030u, kFlashColour = 0xC0FFE0A0u, kColumnColour = 0xA0FFFFC0u;
constexpr uint32_t kSceneryColour = 0xFF201830u;
constexpr int32_t kBackOpenFrames = 60, kFrontOpenFrames = 30, kHadouFrames = 30, kCockpitFrames = 70;
constexpr int32_t kHatchNode = 49; // the rear hatch the shape motion opens
// Half sizes: a floor tile is 120 by 120 and 10 thick.
constexpr float kTileHalf = 60.0f, kTileDepth = 5.0f;
constexpr float kSceneryY = -200.0f;
constexpr char kLandArchive[] = "jvu3chikei";

// The trailing parentheses value-initialise the array, so entries nobody fills read as zero or
// null. BuildHatchShape relies on that for the nodes without keys. Nothing here frees the result.
template <class T> T* Make(size_t n = 1) {
    return new T[n]();
}

// Node k (1 to 50) of the machine is the k-th child of the root, so the depth-first numbering is the
// table order.
struct NodeRow {
    int32_t node;
    VECTOR pos;
    int32_t angleY;
};
// A row replaces the place and angle that BuildBoss computes for its node; nodes without a row
// keep the computed place and angle 0.
constexpr NodeRow kAnchors[] = {
    {10, {41.5f, 0.0f, 0.0f}, 0},       {11, {-41.5f, 0.0f, 0.0f}, 0},  {47, {0.0f, 0.0f, -80.0f}, 0},
    {48, {0.0f, 2.0f, -62.0f}, 0x8000}, {49, {0.0f, 12.0f, -60.0f}, 0}, {50, {0.0f, -6.0f, 52.0f}, 0},
};

OBJECT* BuildBoss() {
    OBJECT* root = BuildBoxObject({0.0f, 0.0f, 0.0f}, {22.0f, 14.0f, 50.0f}, kHullColour);
    OBJECT* previous = nullptr;
    // Starts at 1 because the root is node 0. Adding the children as siblings in rising k is what
    // makes k match the node number that motions and TreeNodeAt use.
    for (int32_t k = 1; k < kOkkavanArtBossNodes; ++k) {
        // Plates along the hull, ribs on its sides.
        const float along = -45.0f + 90.0f * static_cast<float>(k % 10) / 9.0f;
        // Node 25, for example: 25 % 10 gives 5, so along is 5; 25 / 10 gives 2, which is even, so
        // side is 1. Its place is (10, 12, 5).
        const float side = (k / 10) % 2 == 0 ? 1.0f : -1.0f;
        VECTOR pos{side * (k < 20 ? 20.0f : 10.0f), k < 30 ? 12.0f : -12.0f, along};
        int32_t angleY = 0;
        for (const NodeRow& a : kAnchors)
            if (a.node == k) {
                pos = a.pos;
                angleY = a.angleY;
            }
        OBJECT* node = BuildBoxObject(pos, {4.0f, 3.0f, 5.0f}, kPlateColour);
        node->ang.y = angleY;
        if (previous == nullptr)
            root->child = node;
        else
            previous->sibling = node;
        previous = node;
    }
    return root;
}

// The rear hatch swells open over the motion.
MOTION* BuildHatchShape(OBJECT* boss, int32_t frames) {
    OBJECT* hatch = TreeNodeAt(boss, kHatchNode);
    // One entry per boss node, indexed by node number. Only the hatch's entry is filled; if the
    // node or its model is not found, the motion is still returned, with no keys at all.
    auto* tracks = Make<MOTION_KEYS>(size_t(kOkkavanArtBossNodes));
    if (hatch != nullptr && hatch->model != nullptr) {
        const MODEL* model = hatch->model;
        auto* open = Make<VECTOR>(model->pointCount);
        // Only x and y grow, so a corner at x 4 ends at 6.4 while its z stays the same.
        for (uint32_t i = 0; i < model->pointCount; ++i)
            open[i] = VECTOR{model->points[i].x * 1.6f, model->points[i].y * 1.6f, model->points[i].z};
        auto* keys = Make<SHAPE_KEY>(2);
        // The first key points at the model's own corners, not at a copy, so the model has to live
        // as long as the motion.
        keys[0] = SHAPE_KEY{0, model->points};
        // Frames count from 0, so a motion of 60 frames reaches the open shape at frame 59.
        keys[1] = SHAPE_KEY{uint32_t(frames - 1), open};
        tracks[kHatchNode] = MOTION_KEYS{keys, 2};
    }
    MOTION* m = Make<MOTION>();
    *m = MOTION{tracks, uint32_t(frames), kMotionVertex, 1};
    return m;
}

// Makes a root box with nodes - 1 smaller boxes on its top, alternating left and right and
// stepping along z. The disc's five nodes give four children at z -12.6, -4.2, 4.2 and 12.6, the
// first of them at x -16.8.
OBJECT* BuildStar(int32_t nodes, VECTOR half, uint32_t colour, uint32_t childColour) {
    OBJECT* root = BuildBoxObject({0.0f, 0.0f, 0.0f}, half, colour);
    OBJECT* previous = nullptr;
    for (int32_t k = 1; k < nodes; ++k) {
        const float a = static_cast<float>(k - 1);
        OBJECT* node =
            BuildBoxObject({(k % 2 == 0 ? 1.0f : -1.0f) * half.x * 0.6f, half.y, (a - 1.5f) * half.z * 0.3f},
                           {half.x * 0.25f, half.y * 0.5f, half.z * 0.15f}, childColour);
        if (previous == nullptr)
            root->child = node;
        else
            previous->sibling = node;
        previous = node;
    }
    return root;
}

OBJECT* BuildBreakable(uint32_t colour) {
    OBJECT* root = BuildBoxObject({0.0f, -kTileDepth, 0.0f}, {1.0f, 1.0f, 1.0f}, colour);
    // Each piece is centred 30 from the middle with a half size of 30, so the four meet at the
    // centre lines and together cover the whole 120 by 120 tile.
    constexpr float kQuarter = kTileHalf / 2.0f;
    constexpr VECTOR kPieces[4] = {{kQuarter, -kTileDepth, kQuarter},
                                   {kQuarter, -kTileDepth, -kQuarter},
                                   {-kQuarter, -kTileDepth, kQuarter},
                                   {-kQuarter, -kTileDepth, -kQuarter}};
    OBJECT* previous = nullptr;
    for (const VECTOR& p : kPieces) {
        OBJECT* piece = BuildBoxObject(p, {kQuarter, kTileDepth, kQuarter}, colour);
        if (previous == nullptr)
            root->child = piece;
        else
            previous->sibling = piece;
        previous = piece;
    }
    return root;
}

// Gives the model's corners UVs taken from `uvs` in order, up to `count`.
void GiveUvs(OBJECT* object, MESHSET_UV* uvs, int32_t count) {
    constexpr int16_t kCorner[4][2] = {{0, 0}, {255, 0}, {0, 255}, {255, 255}};
    for (int32_t i = 0; i < count; ++i)
        uvs[i] = MESHSET_UV{kCorner[i % 4][0], kCorner[i % 4][1]};
    // The object must have a model. Its meshsets take four entries each and point into the
    // caller's array, so later writes to that array change the model's UVs. A meshset is skipped
    // once fewer than four entries remain: 12 entries serve at most 3 meshsets, and 58 at most 14,
    // with two left over.
    MODEL* model = object->model;
    int32_t used = 0;
    for (uint16_t f = 0; f < model->meshsetCount && used + 4 <= count; ++f, used += 4)
        model->meshsets[f].uvs = &uvs[used];
}

// Frame i shows the whole of texture firstTexture + i, with the centre of its 32 x 32 cell as
// origin. The list pointer is stored as given, so the list has to be fetched first, and the run of
// textures must stay within it.
SpriteRecord* BuildSprite(TEXLIST* list, int32_t frames, int32_t firstTexture, float size) {
    SpriteAnimEntry* anim = Make<SpriteAnimEntry>(size_t(frames));
    for (int32_t i = 0; i < frames; ++i)
        anim[i] = SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, int16_t(firstTexture + i)};
    return new SpriteRecord{{0.0f, 0.0f, 0.0f}, size, size, 0, list, anim};
}

// "jvu3_mpillar01".."08", "jvu3_laserkoge", "jvu3_energyl", "jvu3_energym", "jvu3_thunder01".."08",
// "jvu3_bast01".."08", "bthunder01".."08".
struct SpriteNames {
    // The constructor writes 8 + 3 + 24 = 35 names, exactly filling the array. Another name needs
    // a larger count, or the last write lands past the end.
    char names[kOkkavanArtSpriteTextures][24] = {};
    SpriteNames() {
        // The resulting positions are 0-7 mpillar, 8 laserkoge, 9 energyl, 10 energym, 11-18
        // thunder, 19-26 bast and 27-34 bthunder. MakeArt passes these numbers to BuildSprite, so
        // a changed order changes which pictures the sprites show.
        int32_t n = 0;
        for (int32_t i = 1; i <= 8; ++i)
            std::snprintf(names[n++], sizeof names[0], "jvu3_mpillar%02d", i);
        std::snprintf(names[n++], sizeof names[0], "jvu3_laserkoge");
        std::snprintf(names[n++], sizeof names[0], "jvu3_energyl");
        std::snprintf(names[n++], sizeof names[0], "jvu3_energym");
        for (const char* stem : {"jvu3_thunder", "jvu3_bast", "bthunder"})
            for (int32_t i = 1; i <= 8; ++i)
                std::snprintf(names[n++], sizeof names[0], "%s%02d", stem, i);
    }
};
const SpriteNames& Names() {
    static const SpriteNames names;
    return names;
}

} // namespace

TEXLIST* BuildOkkavanSpriteList() {
    static TEXLIST* built = nullptr;
    if (built != nullptr) return built;
    TEXLIST* list = Make<TEXLIST>();
    TEXNAME* textures = Make<TEXNAME>(kOkkavanArtSpriteTextures);
    // The entries point straight into the static name table, which lives as long as the list does.
    // The cast only fits the field's type.
    for (int32_t i = 0; i < kOkkavanArtSpriteTextures; ++i)
        textures[i] = TEXNAME{const_cast<char*>(Names().names[i]), 0u, nullptr};
    *list = TEXLIST{textures, uint32_t(kOkkavanArtSpriteTextures)};
    built = list;
    return list;
}

namespace {

OkkavanArt* MakeArt() {
    auto* a = new OkkavanArt();
    a->boss = BuildBoss();
    // The node count must match the model the motion plays on: 51 for the boss here, 15 for the
    // cockpit below.
    a->motions[OkkavanMotionBackOpen] = BuildSwayMotion(kOkkavanArtBossNodes, 220, kBackOpenFrames);
    a->motions[OkkavanMotionFrontOpen] = BuildSwayMotion(kOkkavanArtBossNodes, 221, kFrontOpenFrames);
    a->motions[OkkavanMotionHadou] = BuildSwayMotion(kOkkavanArtBossNodes, 222, kHadouFrames);
    a->backOpenShape = BuildHatchShape(a->boss, kBackOpenFrames);
    a->motionNames[OkkavanMotionBackOpen] = "BACKOPEN";
    a->motionNames[OkkavanMotionFrontOpen] = "FRONTOPEN";
    a->motionNames[OkkavanMotionHadou] = "HADOU";
    a->disc = BuildStar(kOkkavanArtDiscNodes, {28.0f, 5.0f, 28.0f}, kDiscColour, kDiscColour);
    a->tailPlain = BuildBoxObject({0.0f, 0.0f, 0.0f}, {8.0f, 8.0f, 10.0f}, kTailColour);
    a->tailSpike = BuildBoxObject({0.0f, 0.0f, 0.0f}, {9.0f, 9.0f, 10.0f}, kSpikeColour);
    a->tailSpike->scl = VECTOR{1.5f, 1.5f, 1.5f};
    // The shell shares the spiked segment's scale but has larger half sizes, so it encloses it: 10
    // x 1.5 = 15 against 13.5 sideways, and 16.5 against 15 along z.
    a->tailGlow = BuildBoxObject({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 11.0f}, kGlowColour);
    a->tailGlow->scl = VECTOR{1.5f, 1.5f, 1.5f};
    a->tailEnd = BuildBoxObject({0.0f, 0.0f, -6.0f}, {5.0f, 5.0f, 14.0f}, kTailColour);
    a->cockpit = BuildStar(kOkkavanArtCockpitNodes, {10.0f, 8.0f, 12.0f}, kCockpitColour, kPilotColour);
    a->cockpitMotion = BuildSwayMotion(kOkkavanArtCockpitNodes, 223, kCockpitFrames);
    for (int32_t k = 0; k < OkkavanTileKinds; ++k) {
        const uint32_t colour = k == OkkavanTilePlain ? kTileColour : kEndColour;
        // Centred one half depth below the origin, the box reaches from y -10 up to 0, level with
        // the flat collision model.
        a->tileDrawn[k] =
            BuildBoxObject({0.0f, -kTileDepth, 0.0f}, {kTileHalf, kTileDepth, kTileHalf}, colour);
        // The land model's top face lies at the tile's height: the land node takes the model alone.
        a->tileCollision[k] = BuildFlatObject(-kTileHalf, -kTileHalf, kTileHalf, kTileHalf, 0.0f);
        a->tileBreak[k] = BuildBreakable(colour);
    }
    a->ring = BuildBoxObject({0.0f, 0.0f, 0.0f}, {700.0f, 2.0f, 700.0f}, kRingColour);
    // The art keeps this pointer beside the model so that the UVs can be rewritten in place,
    // without touching the meshsets.
    a->ringUvs = Make<MESHSET_UV>(kOkkavanArtRingUvs);
    GiveUvs(a->ring, a->ringUvs, kOkkavanArtRingUvs);
    a->laser = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 18.929506f}, kLaserColour);
    a->flash = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, kFlashColour);
    // A centre at 50 with a half height of 50 makes the column stand on its origin and rise to
    // 100.
    a->column = BuildBoxObject({0.0f, 50.0f, 0.0f}, {30.0f, 50.0f, 30.0f}, kColumnColour);
    a->columnUvs = Make<MESHSET_UV>(kOkkavanArtColumnUvs);
    GiveUvs(a->column, a->columnUvs, kOkkavanArtColumnUvs);
    a->burstRing = BuildBoxObject({0.0f, 0.0f, 0.0f}, {63.0f, 1.0f, 63.0f}, kFlashColour);
    a->modelList = GetLinkedTexList(kOkkavanModelArchive);
    a->spriteList = GetLinkedTexList(kOkkavanSpriteArchive);
    // Sixteen frames from texture 19 run through all eight bast pictures and on through the eight
    // bthunder ones; ventRing below shows the latter alone, from 27.
    a->impactSprite = BuildSprite(a->spriteList, 16, 19, 1.0f);
    a->ballCore = BuildSprite(a->spriteList, 8, 11, 1.0f);
    a->ballHalo = BuildSprite(a->spriteList, 1, 9, 2.0f);
    a->ventGlow = BuildSprite(a->spriteList, 1, 10, 1.0f);
    a->ventRing = BuildSprite(a->spriteList, 8, 27, 1.0f);
    return a;
}

} // namespace

const OkkavanArt* GetOkkavanArt() {
    // A local static is initialised once, on the first call, and later calls return the same
    // object.
    static const OkkavanArt* art = MakeArt();
    return art;
}

const char* OkkavanSpriteTextureName(int32_t n) {
    // A number outside 0 to 34 gives null, so callers can count upwards until null to list the
    // names.
    if (n < 0 || n >= kOkkavanArtSpriteTextures) return nullptr;
    return Names().names[n];
}

LANDTABLE* BuildOkkavanLand() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    constexpr uint32_t kScenery = kLandDrawn;
    // Two slabs, one on each side: x from -900 to -400 and from 400 to 900. The 800 between them
    // stays empty. They carry only the drawn flag, and the count passed to BuildRectLand must
    // match the rows here.
    const LandRect rects[] = {
        {-900.0f, -1200.0f, -400.0f, 1200.0f, kSceneryY * 2.0f, kSceneryColour, kScenery},
        {400.0f, -1200.0f, 900.0f, 1200.0f, kSceneryY * 2.0f, kSceneryColour, kScenery},
    };
    land = BuildRectLand(rects, 2, kLandArchive, 1);
    return land;
}
