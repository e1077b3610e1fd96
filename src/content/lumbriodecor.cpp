/*
 * Builds the look of the gaming hall's decorations on the first request and hands out the same
 * constant record on later ones. GetLumbrioDecorArt fills a local record from boxes, panels and
 * flip-book tables, then leaves the lower area's floor to BuildTerrain and the walkers to
 * BuildFigures. Texture lists come from GetLumbrioArt and the switched land from
 * BuildLumbrioLand(0). The record holds plain pointers to objects made with new and not freed
 * here, so users share one set of models and tables and a change to one shows everywhere it is
 * used.
 */
#include "content/lumbriodecor.h"

#include "content/lumbrio.h"
#include "content/modelkit.h"
#include "content/registration.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <vector>

namespace {

constexpr uint32_t kBrass = 0xFFC8A040u, kNeonPink = 0xFFFF40C0u, kNeonBlue = 0xFF40C0FFu;
constexpr uint32_t kSteel = 0xFF8890A0u, kGlass = 0xC0A0E0FFu, kGold = 0xFFE0B020u;

// The new node starts zeroed, so its links are null and its angles zero until a caller sets them.
// The scale has to be written by hand, because a scale of zero would shrink the model to a point.
OBJECT* Node(MODEL* model, VECTOR pos) {
    auto* n = new OBJECT{};
    n->model = model;
    n->pos = pos;
    n->scl = {1.0f, 1.0f, 1.0f};
    return n;
}

// A sign: a panel of `sets` polygon sets for the base, a mid and a high part above it.
OBJECT* BuildSign(int32_t sets, float width, float height, float midY, float highY, float partHalf) {
    OBJECT* base = BuildLumbrioPanel(sets, width, height, kNeonPink);
    OBJECT* mid = Node(BuildBoxModel({partHalf, partHalf * 0.5f, 1.0f}, kNeonBlue), {0.0f, midY, 0.0f});
    OBJECT* high = Node(BuildBoxModel({partHalf * 0.6f, partHalf * 0.6f, 1.0f}, kBrass), {0.0f, highY, 0.0f});
    // The parts hang on as siblings rather than children, so midY and highY are both measured from
    // the sign's own origin and the base's transform does not carry them.
    base->sibling = mid;
    mid->sibling = high;
    return base;
}

// Entries whose flag is set step v instead of u.
void StepInV(UvFrameEntry* frames, int32_t perPicture, int32_t pictures, const bool* inV) {
    // The flags describe one picture and repeat for the others: with three entries a picture,
    // entries 0, 3 and 6 all read inV[0]. Run it once per table, after BuildLumbrioFrames; a
    // second run would copy the zeroed u step over the v step and stop the entry from moving.
    for (int32_t i = 0; i < perPicture * pictures; ++i)
        if (inV[i % perPicture]) {
            frames[i].vStep = frames[i].uStep;
            frames[i].uStep = 0;
        }
}

const CollisionShape kTenssShapes[2] = {
    {0, ShapeBox, 0x77, 0, 0, {33.38f, 21.0f, 0.0f}, 7.0f, 20.0f, 10.0f, 0.0f, {}},
    {0, ShapeBox, 0x77, 0, 0, {-33.38f, 21.0f, 0.0f}, 7.0f, 20.0f, 10.0f, 0.0f, {}},
};
const CollisionShape kTenscShapes[2] = {
    {0, ShapeBox, 0x77, 0, 0, {35.0f, 22.0f, 0.0f}, 10.0f, 20.0f, 10.0f, 0.0f, {}},
    {0, ShapeBox, 0x77, 0, 0, {-35.0f, 22.0f, 0.0f}, 10.0f, 20.0f, 10.0f, 0.0f, {}},
};

// A transfer sign: a panel of the flip-book sets between two posts, with a strip of two scrolling sets
// of `quads` quads each above it.
TransferSignArt BuildTransferSign(int32_t perPicture, float width, int32_t quads, int16_t counts[2],
                                  int16_t uSteps[2], int16_t vSteps[2], const CollisionShape* shapes) {
    TransferSignArt t{};
    OBJECT* root = BuildLumbrioPanel(perPicture, width, 30.0f, kNeonBlue);
    root->pos = {0.0f, 6.0f, 0.0f};
    OBJECT* strip = BuildLumbrioPanel(2, width, 6.0f, kNeonPink, quads);
    strip->pos = {0.0f, 36.0f, 0.0f};
    // As a child the strip adds its height to the panel's: 36 on top of 6 puts it 42 above the
    // sign's origin.
    root->child = strip;
    t.root = root;
    t.viewRadius = 140.0f;
    t.frames = BuildLumbrioFrames(root, perPicture, 3);
    t.perPicture = perPicture;
    auto* scroll = new UvScrollEntry[2];
    for (int32_t i = 0; i < 2; ++i)
        scroll[i] = UvScrollEntry{&strip->model->meshsets[i], counts[i], uSteps[i], vSteps[i], nullptr};
    t.scroll = scroll;
    t.scrollCount = 2;
    // Only the pointer is kept, so the shapes must outlive the art, which is why both arrays are
    // at namespace scope. The count of 2 has to match their length.
    t.shapes = shapes;
    t.shapeCount = 2;
    return t;
}

// A two-node lamp (housing and bulb) with a looping sway.
ACTION* BuildSignalLamp(uint32_t colour, int32_t variant) {
    OBJECT* housing = BuildBoxObject({0.0f, 4.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, kSteel);
    housing->child = Node(BuildBoxModel({2.5f, 2.5f, 2.5f}, colour), {0.0f, 9.0f, 0.0f});
    // The nodes are counted after the bulb is linked, so the motion is built for both housing and
    // bulb.
    return BuildAction(housing, BuildSwayMotion(CountTreeNodes(housing), variant, 40));
}

void BuildTerrain(LumbrioDecorArt& a) {
    // A strip of three surfaces whose textures step through 14 pictures.
    OBJECT* land = BuildLumbrioPanel(kTerrainEntries, 120.0f, 4.0f, 0xFF40A0C0u);
    land->ang = {-0x4000, 0, 0};
    a.terrainLand = land;
    // The table runs picture by picture: picture 2, entry 1 is element 2 * 3 + 1 = 7. The three
    // materials of a picture share one texture number, from 40 for picture 0 to 53 for picture 13.
    auto* swaps = new TexSwapEntry[kTerrainPictures * kTerrainEntries];
    for (int32_t p = 0; p < kTerrainPictures; ++p)
        for (int32_t e = 0; e < kTerrainEntries; ++e)
            swaps[p * kTerrainEntries + e] =
                TexSwapEntry{&land->model->materials[e], static_cast<uint32_t>(40 + p), 0u};
    a.terrainSwaps = swaps;
    auto* seq = new int8_t[kTerrainPictures + 1];
    for (int32_t p = 0; p < kTerrainPictures; ++p)
        seq[p] = static_cast<int8_t>(p);
    seq[kTerrainPictures] = -1;
    a.terrainSequence = seq;
    // The gallery's pieces of the hall's land.
    std::vector<OBJECT*> switched;
    // The list collected here points at the land's own objects, not at copies, so switching one
    // changes the land itself. The closing null is added even when no entry carries the class bit,
    // which leaves a valid empty list.
    const LANDTABLE* hall = BuildLumbrioLand(0);
    for (int32_t i = 0; i < hall->entryCount; ++i)
        if ((hall->entries[i].attributes & kLumbrioSwitchedLandClass) != 0)
            switched.push_back(hall->entries[i].object);
    switched.push_back(nullptr);
    // The vector dies with this function, so its pointers move to an array that lasts.
    auto* list = new OBJECT*[switched.size()];
    for (std::size_t i = 0; i < switched.size(); ++i)
        list[i] = switched[i];
    a.switchedLand = list;
}

void BuildFigures(LumbrioDecorArt& a) {
    constexpr uint32_t kColours[kWalkingFigures] = {0xFFE0C080u, 0xFF80C0E0u, 0xFFC080E0u, 0xFFE08080u};
    constexpr float kHeights[kWalkingFigures] = {14.0f, 14.0f, 14.5f, 9.0f};
    for (int32_t f = 0; f < kWalkingFigures; ++f) {
        WalkingFigureArt& w = a.figures[f];
        w.model = BuildFigure(7, kColours[f], kHeights[f]);
        w.walk = BuildAction(w.model, BuildSwayMotion(CountTreeNodes(w.model), 10 + f, 32));
        DebrisTemplate& t = w.debris;
        t = DebrisTemplate{};
        // The debris template uses the same model the figure walks with, so a change to the
        // model's shape or colour reaches both.
        t.root = w.model;
        t.gravity = {0.0f, -0.2f, 0.0f};
        t.reach = 150.0f;
        t.spread = 0.6f;
        t.spinDivisor = 8.0f;
        t.outward = 1.0f;
        t.drag = 0.96f;
        t.texList = GetLumbrioArt().hallTexList;
        t.smokeBase = 1.0f;
        t.sizeFactor = 0.5f;
    }
}

} // namespace

const LumbrioDecorArt& GetLumbrioDecorArt() {
    // The language runs this initialiser once, even with several threads asking. Nothing called
    // from it may ask for GetLumbrioDecorArt again, since entering it a second time before it ends
    // is undefined.
    static const LumbrioDecorArt art = [] {
        LumbrioDecorArt a{};
        // "O KAZB" to "O KAZG": lying discs and bars about their own axis.
        constexpr VECTOR kDecorHalf[kLumbrioDecorations] = {{35.6f, 35.6f, 4.0f},  {65.4f, 65.4f, 3.5f},
                                                            {52.7f, 52.7f, 4.8f},  {21.6f, 21.6f, 5.1f},
                                                            {25.6f, 25.6f, 35.0f}, {18.5f, 18.5f, 115.5f}};
        constexpr float kDecorZ[kLumbrioDecorations] = {0.0f, 0.0f, 0.0f, 5.14f, 35.0f, 0.0f};
        for (int32_t i = 0; i < kLumbrioDecorations; ++i)
            a.decorations[i] = BuildBoxObject({0.0f, 0.0f, kDecorZ[i]}, kDecorHalf[i], kBrass);
        // The bar carries on from the disc: 151.5 less its half length of 81.5 is 70, the same as
        // the disc's 35 + 35.
        a.decorations[4]->child = BuildBoxObject({0.0f, 0.0f, 151.5f}, {9.5f, 3.0f, 81.5f}, kBrass);
        a.signs[0] = BuildSign(kSignEntries[0], 220.0f, 80.0f, 80.0f, 200.0f, 40.0f);
        a.signs[1] = BuildSign(kSignEntries[1], 16.0f, 10.0f, 21.18f, 35.7f, 6.0f);
        a.signs[2] = BuildSign(kSignEntries[2], 24.0f, 20.0f, 34.75f, 42.0f, 6.0f);
        // The entry count must equal the number of polygon sets given to BuildSign, so both read
        // kSignEntries. The first sign has 13 sets and 3 pictures, hence 39 entries.
        for (int32_t s = 0; s < kLumbrioSigns; ++s)
            a.signFrames[s] = BuildLumbrioFrames(a.signs[s], kSignEntries[s], kSignPictures);
        a.kbs = BuildLumbrioPanel(kKbsEntries, 54.0f, 20.0f, kNeonBlue);
        a.kbsFrames = BuildLumbrioFrames(a.kbs, kKbsEntries, 3);
        constexpr bool kKbsInV[kKbsEntries] = {true, false, false};
        StepInV(a.kbsFrames, kKbsEntries, 3, kKbsInV);
        OBJECT* kbc = BuildLumbrioPanel(kKbcEntries, 66.0f, 31.0f, kNeonPink);
        kbc->child = Node(BuildBoxModel({3.0f, 3.0f, 1.0f}, kBrass), {0.0f, 34.0f, 0.0f});
        a.kbc = BuildAction(kbc, BuildSwayMotion(CountTreeNodes(kbc), 7, 60));
        a.kbcFrames = BuildLumbrioFrames(kbc, kKbcEntries, 3);
        {
            int16_t counts[2] = {30, 15}, u[2] = {0, 0}, v[2] = {1, 1};
            a.transfer[0] = BuildTransferSign(6, 66.76f, 8, counts, u, v, kTenssShapes);
        }
        {
            // Here the first strip moves along u and the second along v, while both strips of the
            // other sign move along v.
            int16_t counts[2] = {12, 24}, u[2] = {1, 0}, v[2] = {0, 1};
            a.transfer[1] = BuildTransferSign(4, 70.0f, 6, counts, u, v, kTenscShapes);
        }
        constexpr uint32_t kLampColours[kSignalLamps] = {0xFF4060FFu, 0xFF40FF60u, 0xFFFF4040u, 0xFFFFE040u};
        // The variants 20 to 23 stay apart from 7 for the moving sign and 10 to 13 for the
        // walkers.
        for (int32_t i = 0; i < kSignalLamps; ++i)
            a.signalLamps[i] = BuildSignalLamp(kLampColours[i], 20 + i);
        a.ball = BuildBoxObject({0.0f, 0.0f, 0.0f}, {30.0f, 30.0f, 30.0f}, 0xFFE0E0F0u);
        a.giantCoin = BuildBoxModel({5.0f, 5.0f, 0.7f}, kGold);
        a.crystal = BuildBoxModelAt({0.0f, 10.0f, 0.0f}, {5.0f, 10.0f, 5.0f}, kGlass);
        a.gear = BuildBoxObject({0.0f, 4.0f, 0.0f}, {60.0f, 4.0f, 60.0f}, kSteel);
        BuildTerrain(a);
        TEXLIST* hall = GetLumbrioArt().hallTexList;
        auto* wings = new SpriteAnimEntry[2]{SpriteAnimEntry{2, 2, 1, 1, 0, 0, 31, 31, 8},
                                             SpriteAnimEntry{2, 2, 1, 1, 32, 0, 63, 31, 8}};
        a.fly = new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, hall, wings};
        // One element more than the splash has pictures, since element 0 is the falling drop.
        // Splash picture p covers the columns from 32 * (p - 1) to 32 * p - 1: 0 to 31 for the
        // first, 224 to 255 for the eighth.
        auto* drop = new SpriteAnimEntry[kDropSplashPictures + 1];
        drop[0] = SpriteAnimEntry{2, 6, 1, 3, 0, 0, 63, 255, 0};
        for (int16_t p = 1; p <= kDropSplashPictures; ++p)
            drop[p] = SpriteAnimEntry{
                6, 6, 3, 3, static_cast<int16_t>(32 * (p - 1)), 0, static_cast<int16_t>(32 * p - 1), 31, 1};
        a.drop = new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, hall, drop};
        BuildFigures(a);
        return a;
    }();
    return art;
}
