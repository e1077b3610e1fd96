/*
 * Makes the battle's models, motions, sprite and arena from figures, boxes and quads set out in
 * code. GetVaskorArt runs Make once and returns that one record. BuildVaskorLand fills a list of
 * quads, first the deck's tiles and then its fences, and keeps the land made from it. The two can
 * be called in either order. Callers share what they get, so a change to a model or the sprite
 * shows for every user.
 */
#include "content/vaskorart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <vector>

namespace {

constexpr uint32_t kCraftColour = 0xFF8A3030u, kPilotColour = 0xFF40406Au, kPodColour = 0xFF707078u;
constexpr uint32_t kFlameColour = 0xFFFF9030u, kGlowColour = 0x80FF4020u;
constexpr uint32_t kMissileColour = 0xFFD8D8D8u, kDebrisColour = 0xFF504840u, kSkyColour = 0xFF6090C0u;
constexpr uint32_t kDeckColour = 0xFF58606Au;
constexpr float kCraftHeight = 30.0f, kPilotHeight = 6.0f;
// The deck is 590 by 550, which makes six tiles each way: five take 492, leaving a last column 98
// wide and a last row 58 deep.
constexpr float kTile = 98.4f;
constexpr uint32_t kDeckTextures = 1;
constexpr float kFenceHeight = 200.0f;
constexpr char kDeckArchive[] = "OBJ_VASKORDECK";
// Frames of the craft's motions: the hover, turns, poses and the crash.
constexpr int32_t kMotionFrames[kVaskorArtMotions] = {40, 60, 60, 20, 20, 20, 20, 20, 20, 20, 20, 90};
// These index kMotionFrames and the pilot's slots alike, so his motions last as long as the
// craft's of the same number: 60, 60 and 90 frames.
constexpr int32_t kPilotMotionRows[] = {1, 2, 11};

// Order matters: the figures come before their motions and the sprite list before the jet sprite,
// as each is handed to the later step. Motion variants are 40 to 51 for the craft and 61, 62 and
// 71 for the pilot, so none is shared.
VaskorArt* Make() {
    auto* a = new VaskorArt();
    a->craft = BuildFigure(kVaskorArtNodes, kCraftColour, kCraftHeight);
    for (int32_t m = 0; m < kVaskorArtMotions; ++m)
        a->motions[m] = BuildAction(a->craft, BuildSwayMotion(kVaskorArtNodes, 40 + m, kMotionFrames[m]));
    a->pilot = BuildFigure(6, kPilotColour, kPilotHeight);
    for (int32_t m : kPilotMotionRows)
        a->pilotMotions[m] = BuildAction(a->pilot, BuildSwayMotion(6, 60 + m, kMotionFrames[m]));
    a->pod = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{5.0f, 4.0f, 7.0f}, kPodColour);
    // Small and large flames: boxes, so every pair has the same eight points.
    for (int32_t i = 0; i < kVaskorArtFlames; ++i) {
        // Each box's centre moves back by its half length, so the front end stays at z = 0 as the
        // flames grow. At i = 4, s is 1.8: the small flame runs back to z = -10.8, the large one
        // to -21.6.
        const float s = 1.0f + 0.2f * static_cast<float>(i);
        a->flames[i] = BuildBoxObject(VECTOR{0.0f, 0.0f, -3.0f * s}, VECTOR{s, s, 3.0f * s}, kFlameColour);
        a->largeFlames[i] =
            BuildBoxObject(VECTOR{0.0f, 0.0f, -6.0f * s}, VECTOR{1.6f * s, 1.6f * s, 6.0f * s}, kFlameColour);
    }
    a->glow = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{20.0f, 8.0f, 24.0f}, kGlowColour);
    a->missile = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.8f, 0.8f, 3.0f}, kMissileColour);
    a->debris = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{3.0f, 1.0f, 2.0f}, kDebrisColour);
    a->sky = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{6000.0f, 10.0f, 6000.0f}, kSkyColour);
    a->sky->pos.y = 2500.0f;
    a->bossList = GetLinkedTexList("BOSS_VASKOR");
    a->pilotList = GetLinkedTexList("BOSS_VASKOR_PILOT");
    a->flameList = GetLinkedTexList("BOSS_VASKOR_FLAME");
    a->spriteList = GetLinkedTexList("BOSS_VASKOR_JET");
    a->glowList = GetLinkedTexList("BOSS_VASKOR_GLOW");
    a->missileList = GetLinkedTexList("BOSS_VASKOR_MISSILE");
    a->skyList = GetLinkedTexList("BOSS_VASKOR_SKY");
    // Static because the sprite record keeps pointing at this array after Make returns.
    static SpriteAnimEntry frames[kVaskorJetSpriteTextures] = {{64, 64, 32, 32, 0, 0, 255, 255, 0},
                                                               {64, 64, 32, 32, 0, 0, 255, 255, 1},
                                                               {64, 64, 32, 32, 0, 0, 255, 255, 2}};
    a->jetSprite = new SpriteRecord{{0.0f, 0.0f, 0.0f}, 0.3f, 0.3f, 0, a->spriteList, frames};
    return a;
}

} // namespace

const VaskorArt* GetVaskorArt() {
    static const VaskorArt* art = Make();
    return art;
}

LANDTABLE* BuildVaskorLand() {
    static LANDTABLE* land = nullptr;
    if (land != nullptr) return land;
    std::vector<LandCorners> quads;
    const float y = kVaskorDeckHeight;
    for (float x = kVaskorDeckX0; x < kVaskorDeckX1 - 0.5f; x += kTile)
        for (float z = kVaskorDeckZ0; z < kVaskorDeckZ1 - 0.5f; z += kTile) {
            // Cuts the last tile at the deck's edge: the sixth would reach 560 + 590.4 = 1150.4
            // and ends at 1150.
            const float x1 = x + kTile < kVaskorDeckX1 ? x + kTile : kVaskorDeckX1;
            const float z1 = z + kTile < kVaskorDeckZ1 ? z + kTile : kVaskorDeckZ1;
            // Corners in the order that turns the face's normal up.
            quads.push_back(LandCorners{
                {{x, y, z1}, {x1, y, z1}, {x, y, z}, {x1, y, z}}, kDeckColour, kLandSolid | kLandDrawn});
        }
    // The deck's edge drops into the sea: a fence keeps the player on it.
    AppendFence(&quads, kVaskorDeckX0, kVaskorDeckZ0, kVaskorDeckX1, kVaskorDeckZ0, y, kFenceHeight);
    // Each fence starts where the one before ended, so the four close a ring. They join the tiles'
    // list and must be in it before the land is built.
    AppendFence(&quads, kVaskorDeckX1, kVaskorDeckZ0, kVaskorDeckX1, kVaskorDeckZ1, y, kFenceHeight);
    AppendFence(&quads, kVaskorDeckX1, kVaskorDeckZ1, kVaskorDeckX0, kVaskorDeckZ1, y, kFenceHeight);
    AppendFence(&quads, kVaskorDeckX0, kVaskorDeckZ1, kVaskorDeckX0, kVaskorDeckZ0, y, kFenceHeight);
    land = BuildQuadLand(quads.data(), static_cast<int32_t>(quads.size()), kDeckArchive, kDeckTextures);
    return land;
}
