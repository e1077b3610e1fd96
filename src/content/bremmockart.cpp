/*
 * Makes the battle's models and motions out of coloured boxes, and its yard out of flat quads.
 * MakeArt builds the body first, because each motion is bound to that tree, and fetches the
 * texture lists before the sprites that store them; GetBremmockArt runs it once and keeps the
 * result. The body's node order ties the tree to the motions' tracks and to the leg numbers in the
 * header, so adding or moving a node means changing all of these. The land is likewise built once,
 * and the layout is written against the same object list that the level is given.
 */
#include "content/bremmockart.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "content/objectlists.h"
#include "content/registration.h"
#include "render/draw3d.h"
#include "setmanager.h"
#include "vy/vy_primitives.h"

#include <vector>

namespace {

constexpr uint32_t kHullColour = 0xFF606870u, kLegColour = 0xFF505860u, kTurretColour = 0xFF707880u;
constexpr uint32_t kCockpitColour = 0xFF3060A0u, kSkyColour = 0xFF3B3862u, kFlashColour = 0xC0FFC060u;
constexpr uint32_t kTankColour = 0xFFB04020u, kWaveColour = 0x80FFFFFFu, kShellColour = 0xFF404040u;
constexpr uint32_t kDecorColour = 0xFF8080A0u, kLightColour = 0xFFFFE060u;
constexpr uint32_t kFloorColour = 0xFF585450u, kWallColour = 0xFF686058u;
// The yard is 187 by 590, so these give 2 tiles in x and 6 in z; the last z tile would end at
// 1500.4 and is cut back to 1500.
constexpr float kTileX = 93.5f, kTileZ = 98.4f, kWallHeight = 60.0f;
constexpr char kYardArchive[] = "OBJ_BREMMOCKYARD";
constexpr uint32_t kYardTextures = 1;
// Motion frames: stand, the two walks, two unused, the jump, and the sink and rise pairs.
constexpr int32_t kMotionFrames[kBremmockArtMotions] = {
    30, kBremmockWalkFrames, kBremmockWalkFrames, 30, 30, 80, 20, 20, 20, 20};
constexpr float kBodyHeight = 36.0f; // the hull's height above the machine's position
constexpr float kStride = 40.0f;     // how far the root moves over one walk cycle
constexpr float kSinkDrop = 24.0f;   // how far the hull sinks when knocked down

OBJECT* Node(VECTOR pos, VECTOR half, uint32_t colour) {
    return BuildBoxObject(pos, half, colour);
}

// One leg: root (at the hull's corner), hip, knee, shin cover, lower leg, foot pad and, for the first
// three, two toes (a child and its sibling) under the pad.
OBJECT* BuildLeg(int32_t leg, bool toes) {
    // Legs 0 and 1 are at positive z, 2 and 3 at negative z; the even legs take the negative x
    // side.
    const float sx = leg == 0 || leg == 2 ? -1.0f : 1.0f, sz = leg < 2 ? 1.0f : -1.0f;
    OBJECT* root = Node({20.0f * sx, 0.0f, 15.0f * sz}, {3.0f, 3.0f, 3.0f}, kLegColour);
    // The knee node sits low: the foot's body point is taken in its space, near the ground.
    OBJECT* hip = Node({4.0f * sx, 0.0f, 0.0f}, {5.0f, 5.0f, 5.0f}, kLegColour);
    // Heights add up from the hull: 36 - 30 puts the knee at 6, the lower leg at 4 and the pad at
    // 2, with its underside 1 above the machine's position.
    OBJECT* knee = Node({10.0f * sx, -30.0f, 0.0f}, {3.0f, 14.0f, 3.0f}, kLegColour);
    OBJECT* cover = Node({0.0f, -2.0f, 3.0f}, {2.0f, 3.0f, 1.0f}, kLegColour);
    OBJECT* lower = Node({0.0f, -2.0f, 0.0f}, {4.0f, 2.0f, 4.0f}, kLegColour);
    OBJECT* pad = Node({0.0f, -2.0f, 0.0f}, {6.0f, 1.0f, 6.0f}, kLegColour);
    root->child = hip;
    hip->child = knee;
    knee->child = cover;
    cover->sibling = lower;
    lower->child = pad;
    if (toes) {
        pad->child = Node({0.0f, 0.0f, 6.0f}, {2.0f, 1.0f, 2.0f}, kLegColour);
        pad->child->sibling = Node({0.0f, 0.0f, -6.0f}, {2.0f, 1.0f, 2.0f}, kLegColour);
    }
    return root;
}

// Depth first: the hull (0), its chain of four plates (1-4), then the four legs from nodes 5, 13, 21, 29.
OBJECT* BuildBody(OBJECT* (&legs)[kBremmockLegCount]) {
    OBJECT* root = Node({0.0f, kBodyHeight, 0.0f}, {22.0f, 8.0f, 18.0f}, kHullColour);
    OBJECT* plate = Node({0.0f, 8.0f, 0.0f}, {18.0f, 2.0f, 14.0f}, kHullColour);
    root->child = plate;
    OBJECT* last = plate;
    // Each plate is the child of the one before and sits 2 above it, with half-widths 14, 11 and
    // 8.
    for (int32_t i = 0; i < 3; ++i) {
        last->child =
            Node({0.0f, 2.0f, 0.0f}, {14.0f - 3.0f * static_cast<float>(i), 1.0f, 10.0f}, kHullColour);
        last = last->child;
    }
    // The legs are chained as siblings of the first plate, which makes them children of the hull,
    // so the plates' motion does not carry them.
    OBJECT* previous = plate;
    for (int32_t n = 0; n < kBremmockLegCount; ++n) {
        // Three legs of 8 nodes, one of 6 without toes, and the 5 nodes of hull and plates make up
        // the 35 of kBremmockArtNodes.
        legs[n] = BuildLeg(n, n < 3);
        previous->sibling = legs[n];
        previous = legs[n];
    }
    return root;
}

constexpr int32_t kBoxFaces = 6, kCornersPerFace = 4;
constexpr uint16_t kScrollStep = 8, kScrollInterval = 3;

// Gives every face of a box corner UVs of its own and returns the block.
MESHSET_UV* GiveBoxUvs(OBJECT* box) {
    // One block of 24 UVs serves two users: each of the first six meshsets points at its own four,
    // and the caller gives the whole block to a scroll list, so changes there reach the model.
    auto* uvs = new MESHSET_UV[kBoxFaces * kCornersPerFace];
    constexpr int16_t kCorner[kCornersPerFace][2] = {{0, 0}, {255, 0}, {0, 255}, {255, 255}};
    for (int32_t f = 0; f < kBoxFaces; ++f) {
        for (int32_t c = 0; c < kCornersPerFace; ++c)
            uvs[f * kCornersPerFace + c] = MESHSET_UV{kCorner[c][0], kCorner[c][1]};
        box->model->meshsets[f].uvs = &uvs[f * kCornersPerFace];
    }
    return uvs;
}

// The empty parentheses value-initialise the elements, so plain structs start zeroed. The result
// is an array, and nothing here frees it.
template <class T> T* Make(size_t n = 1) {
    return new T[n]();
}

// The root's track moves it along local z (walks), or down and back (sinking); every other node sways.
MOTION* BuildBodyMotion(int32_t motion, int32_t frames) {
    const MOTION* sway = BuildSwayMotion(kBremmockArtNodes, 80 + motion, frames);
    // Two lists per node, position then angle, so entry 0 is the root's position list. The sway
    // motion's lists are copied so that this entry can be replaced.
    auto* tracks = Make<MOTION_KEYS>(size_t(kBremmockArtNodes) * 2);
    for (int32_t t = 0; t < kBremmockArtNodes * 2; ++t)
        tracks[t] = sway->tracks[t];
    const float last = static_cast<float>(frames - 1);
    KEY_VECTOR* keys = nullptr;
    // Motion 1 carries the root from z 0 to 40 and motion 2 to -40, between keys at frames 0 and
    // 47.
    if (motion == 1 || motion == 2) {
        const float dz = motion == 1 ? kStride : -kStride;
        keys = Make<KEY_VECTOR>(2);
        keys[0] = KEY_VECTOR{0, 0.0f, kBodyHeight, 0.0f};
        keys[1] = KEY_VECTOR{uint32_t(last), 0.0f, kBodyHeight, dz};
    } else if (motion >= 6) {
        // Motions 6 and 8 lower the hull from 36 to 12; 7 and 9 raise it back, so each pair joins
        // at the same height.
        const bool sink = motion == 6 || motion == 8;
        keys = Make<KEY_VECTOR>(2);
        keys[0] = KEY_VECTOR{0, 0.0f, sink ? kBodyHeight : kBodyHeight - kSinkDrop, 0.0f};
        keys[1] = KEY_VECTOR{uint32_t(last), 0.0f, sink ? kBodyHeight - kSinkDrop : kBodyHeight, 0.0f};
    }
    // Motions 0, 3, 4 and 5 set no keys, so their root keeps the position list of the sway motion.
    if (keys != nullptr) tracks[0] = MOTION_KEYS{keys, 2};
    MOTION* m = Make<MOTION>();
    *m = MOTION{tracks, uint32_t(frames), kMotionPosition | kMotionAngles, 2};
    return m;
}

SpriteRecord* BuildSprite(TEXLIST* list, int32_t frames, int32_t firstTexture, float scale) {
    SpriteAnimEntry* anim = Make<SpriteAnimEntry>(size_t(frames));
    // Textures repeat every four frames: the 16 fireball frames run through 0 to 3 four times,
    // while the 3 glow frames use only 0 to 2.
    for (int32_t i = 0; i < frames; ++i)
        anim[i] = SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, int16_t(firstTexture + i % 4)};
    return new SpriteRecord{{0.0f, 0.0f, 0.0f}, scale, scale, 0, list, anim};
}

BremmockArt* MakeArt() {
    auto* a = new BremmockArt();
    a->body = BuildBody(a->legTrees);
    for (int32_t m = 0; m < kBremmockArtMotions; ++m)
        a->motions[m] = BuildAction(a->body, BuildBodyMotion(m, kMotionFrames[m]));
    a->turret = BuildBoxObject({0.0f, 10.0f, 0.0f}, {16.0f, 8.0f, 16.0f}, kTurretColour);
    a->mortar = BuildBoxObject({0.0f, 0.0f, 12.0f}, {3.0f, 3.0f, 12.0f}, kTurretColour);
    a->flamer = BuildBoxObject({0.0f, 0.0f, 12.0f}, {2.5f, 2.5f, 12.0f}, kTurretColour);
    a->cockpit = BuildBoxObject({0.0f, 0.0f, 0.0f}, {7.0f, 5.0f, 4.0f}, kCockpitColour);
    a->sky = BuildBoxObject({0.0f, 3000.0f, 0.0f}, {8000.0f, 10.0f, 8000.0f}, kSkyColour);
    a->flash = BuildBoxObject({0.0f, 0.0f, 0.0f}, {63.0f, 63.0f, 63.0f}, kFlashColour);
    a->tank = BuildBoxObject({0.0f, 10.0f, 0.0f}, {25.0f, 15.0f, 10.0f}, kTankColour);
    // Half-widths grow from 3 to 8, so no two pieces are the same size.
    for (int32_t i = 0; i < kBremmockTankPieces; ++i) {
        const float s = 3.0f + static_cast<float>(i);
        a->tankPieces[i] = BuildBoxObject({0.0f, 0.0f, 0.0f}, {s, 1.0f, s * 0.6f}, kTankColour);
    }
    a->wave = BuildBoxObject({0.0f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, kWaveColour);
    a->shell = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 3.0f}, kShellColour);
    a->bomb = BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.5f, 2.5f, 2.5f}, kShellColour);
    a->decor = BuildBoxObject({0.0f, 0.0f, 0.0f}, {60.0f, 12.0f, 2.0f}, kDecorColour);
    a->decorOffset = VECTOR{0.0f, 0.0f, 0.0f};
    for (int32_t i = 0; i < kBremmockDecorTrees; ++i)
        a->decorTrees[i] = BuildBoxObject({-40.0f + 40.0f * static_cast<float>(i), 16.0f, 0.0f},
                                          {8.0f, 3.0f, 1.0f}, kDecorColour);
    a->lights = BuildBoxObject({0.0f, -16.0f, 0.0f}, {62.0f, 2.0f, 2.0f}, kDecorColour);
    OBJECT* previous = nullptr;
    // The first light is the child of the base model and the rest follow as siblings, at x -54 to
    // 54 in steps of 12. Their angles rise by 0x400, from 0 to 0x2400.
    for (int32_t i = 0; i < kBremmockLights; ++i) {
        OBJECT* light = BuildBoxObject({-54.0f + 12.0f * static_cast<float>(i), -16.0f, -2.0f},
                                       {3.0f, 3.0f, 1.0f}, kLightColour);
        light->ang.y = 0x400 * i;
        if (previous == nullptr)
            a->lights->child = light;
        else
            previous->sibling = light;
        previous = light;
    }
    // Records 0 and 1 scroll the first two decoration trees and record 2 the main model; the third
    // tree gets none. Only record 1 runs along V, without the plus flag. These models must exist
    // by now, since their meshsets receive the UVs.
    for (int32_t i = 0; i < kBremmockScrolls; ++i) {
        OBJECT* scrolled = i < 2 ? a->decorTrees[i] : a->decor;
        auto* list = new UvScrollList{GiveBoxUvs(scrolled), kBoxFaces * kCornersPerFace};
        const uint16_t direction = i == 1 ? kUvScrollV : static_cast<uint16_t>(kUvScrollU | kUvScrollPlus);
        a->scrolls[i] = new UvScrollRecord{list, 1, direction, kScrollStep, kScrollInterval, 0, 0};
    }
    // Bottom and top corners of each ring quad; components 0..32 (the ring scales them by life x 0.031).
    a->ringColours[0] = a->ringColours[2] = 0x20201C14u;
    a->ringColours[1] = a->ringColours[3] = 0x20201008u;
    a->bossList = GetLinkedTexList("BOSS_BREMMOCK");
    a->skyList = GetLinkedTexList("BOSS_BREMMOCK_SKY");
    a->flashList = GetLinkedTexList("BOSS_BREMMOCK_FLASH");
    a->tankList = GetLinkedTexList("BOSS_BREMMOCK_TANK");
    a->pieceList = GetLinkedTexList("BOSS_BREMMOCK_PIECE");
    a->effectList = GetLinkedTexList("BOSS_BREMMOCK_EFFECT");
    a->decorList = GetLinkedTexList("OBJ_BREMMOCK_KAZARI");
    a->glowSprite = BuildSprite(a->effectList, kBremmockGlowFrames, 0, 1.0f);
    a->fireballSprite = BuildSprite(a->effectList, kBremmockFireballFrames, 0, 1.0f);
    a->fireSprite = BuildSprite(a->effectList, 8, 0, 1.0f);
    return a;
}

constexpr uint8_t kWork = 2;
// WriteBremmockLayouts uses the same name in its row, so change both together.
const ObjectListEntry kEntries[] = {{kWork, 3, 1, 1000000.0f, 0, KazariLoad, "O KAZARI"}};
const ObjectList kList = {1, kEntries};

} // namespace

const BremmockArt* GetBremmockArt() {
    static const BremmockArt* art = MakeArt();
    return art;
}

const ObjectList* GetBremmockObjectList() {
    return &kList;
}

LANDTABLE* BuildBremmockLand() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    const float y = kBremmockFloorHeight;
    constexpr uint32_t kAttr = kLandSolid | kLandDrawn;
    // Stopping 0.5 short of the far edge keeps rounding in the repeated additions from adding a
    // sliver tile.
    for (float x = kBremmockYardX0; x < kBremmockYardX1 - 0.5f; x += kTileX)
        for (float z = kBremmockYardZ0; z < kBremmockYardZ1 - 0.5f; z += kTileZ) {
            const float x1 = x + kTileX < kBremmockYardX1 ? x + kTileX : kBremmockYardX1;
            const float z1 = z + kTileZ < kBremmockYardZ1 ? z + kTileZ : kBremmockYardZ1;
            quads.push_back(
                LandCorners{{{x, y, z1}, {x1, y, z1}, {x, y, z}, {x1, y, z}}, kFloorColour, kAttr});
        }
    const float top = y + kWallHeight;
    for (float z = kBremmockYardZ0; z < kBremmockYardZ1 - 0.5f; z += kTileZ) {
        const float z1 = z + kTileZ < kBremmockYardZ1 ? z + kTileZ : kBremmockYardZ1;
        for (float x : {kBremmockYardX0, kBremmockYardX1})
            quads.push_back(
                LandCorners{{{x, y, z}, {x, y, z1}, {x, top, z}, {x, top, z1}}, kWallColour, kAttr});
    }
    for (float x = kBremmockYardX0; x < kBremmockYardX1 - 0.5f; x += kTileX) {
        const float x1 = x + kTileX < kBremmockYardX1 ? x + kTileX : kBremmockYardX1;
        for (float z : {kBremmockYardZ0, kBremmockYardZ1})
            quads.push_back(
                LandCorners{{{x, y, z}, {x1, y, z}, {x, top, z}, {x1, top, z}}, kWallColour, kAttr});
    }
    // These sizes give 12 floor quads, 12 on the two x walls and 4 on the two z walls, 28 in all.
    land = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kYardArchive, kYardTextures);
    return land;
}

bool WriteBremmockLayouts(const std::string& folder) {
    const std::vector<LayoutRow> rows = {{"O KAZARI", 0, 0, 0, kBremmockDecorPosition.x,
                                          kBremmockDecorPosition.y, kBremmockDecorPosition.z, 0.0f, 0.0f,
                                          0.0f}};
    return WriteStemSetFile(folder, "jvu2", "TO", BuildLayoutImage(&kList, rows));
}
