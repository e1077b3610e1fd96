/*
 * Makes the ship scenery from plain boxes and hands it out as one shared struct. The getter runs a
 * builder lambda on its first call and returns the same filled struct on later ones. The lambda
 * fills a table of models indexed by the scenery enum, wraps three more boxes in sway motions as
 * actions, and adds the land block's two parts and the spark sprite. Nothing here copies the nodes
 * for a caller, so a change made to one shows wherever that model is used.
 */
#include "content/cobbrithsceneryart.h"

#include "content/cobbrith.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

namespace {

constexpr uint32_t kBrass = 0xFFB08830u;
constexpr uint32_t kIron = 0xFF505860u;
constexpr uint32_t kGlass = 0xC0F0E8A0u;
constexpr float kSparkScale = 0.1f;
constexpr int16_t kSparkCell = 32;
constexpr int32_t kLamp4Frames = 30;
constexpr char kBlockArchive[] = "COBBRITH_BANJI";
constexpr uint32_t kBlockTextures = 2;

} // namespace

const CobbrithSceneryArt& GetCobbrithSceneryArt() {
    static const CobbrithSceneryArt art = [] {
        // The braces start the pointers at null, so an enum entry added without its own line below
        // stays a null model.
        CobbrithSceneryArt a{};
        auto box = [](VECTOR at, VECTOR half, uint32_t colour) { return BuildBoxObject(at, half, colour); };
        // The centre lies one half height below the node, so the lamp hangs from its origin, with
        // y from -6 to 0.
        a.models[SceneryLamp] = box({0.0f, -3.0f, 0.0f}, {4.0f, 3.0f, 4.0f}, kGlass);
        a.models[SceneryOrnament2] = box({0.0f, 14.5f, 0.0f}, {6.0f, 14.5f, 6.0f}, kBrass);
        a.models[SceneryOrnament1] = box({0.0f, 14.5f, 0.0f}, {7.0f, 14.5f, 7.0f}, kBrass);
        a.models[SceneryDrum] = box({0.0f, 8.0f, 0.0f}, {7.0f, 8.5f, 7.0f}, kIron);
        a.models[SceneryHatch] = box({0.0f, -3.0f, 0.0f}, {6.0f, 6.0f, 1.0f}, kIron);
        // The loop needs the four support values to stay consecutive in the enum. Half widths grow
        // by one per step: 12 for A, 15 for D.
        for (int32_t s = ScenerySupportA; s <= ScenerySupportD; ++s)
            a.models[s] = box({0.0f, 0.0f, 0.0f}, {12.0f + 1.0f * (s - ScenerySupportA), 1.5f, 12.0f}, kIron);
        a.models[ScenerySparkBody] = box({2.0f, 2.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, kBrass);
        a.models[SceneryLight3] = box({0.0f, -2.0f, 0.0f}, {3.0f, 2.0f, 3.0f}, kGlass);
        a.models[SceneryLight2] = box({0.0f, -2.0f, 0.0f}, {2.5f, 2.0f, 2.5f}, kGlass);
        a.models[SceneryLight1] = box({0.0f, 2.5f, 0.0f}, {6.0f, 2.5f, 6.0f}, kGlass);
        a.models[SceneryChimney] = box({0.0f, 85.0f, -20.0f}, {10.0f, 85.0f, 10.0f}, kIron);
        a.models[FixtureSign1] = box({0.0f, 0.0f, 0.0f}, {6.0f, 6.0f, 0.3f}, 0xFF3050C0u);
        a.models[FixtureSign2] = box({0.0f, 0.0f, 0.0f}, {6.0f, 6.0f, 0.3f}, 0xFFC03040u);
        // Centre and half depth are both 2, so the back lies on the node's z = 0 plane and the
        // body reaches z = 4.
        a.models[FixtureDryer] = box({0.0f, 0.0f, 2.0f}, {5.0f, 6.0f, 2.0f}, kIron);
        a.models[FixtureFence] = box({0.0f, 0.0f, 0.0f}, {24.0f, 20.5f, 2.2f}, kIron);
        a.models[FixtureGlow] = box({0.0f, 0.0f, 0.0f}, {8.0f, 8.0f, 8.0f}, kGlass);
        a.lamp4 = BuildAction(BuildBoxObject({0.0f, -3.0f, 0.0f}, {3.0f, 3.0f, 3.0f}, kGlass),
                              BuildSwayMotion(1, 6, kLamp4Frames));
        a.models[FixtureGatePosts] = box({12.5f, 54.0f, -42.0f}, {22.0f, 46.0f, 4.0f}, kIron);
        a.blueLamp = BuildAction(BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 0.5f}, 0xC04060FFu),
                                 BuildSwayMotion(1, 7, kLamp4Frames));
        a.propeller = BuildAction(BuildBoxObject({0.0f, 0.0f, 0.0f}, {30.0f, 2.0f, 1.0f}, kIron),
                                  BuildSwayMotion(1, 5, kPropellerFrames));
        auto* frames = new SpriteAnimEntry[kSparkFrames];
        // Frames lie four to a row in steps of 64. Frame 5 is column 1, row 1, so both its
        // coordinates run from 64 to 127; frame 15 ends at 255.
        for (int16_t f = 0; f < kSparkFrames; ++f)
            frames[f] = SpriteAnimEntry{kSparkCell,
                                        kSparkCell,
                                        kSparkCell / 2,
                                        kSparkCell / 2,
                                        static_cast<int16_t>((f % 4) * 64),
                                        static_cast<int16_t>((f / 4) * 64),
                                        static_cast<int16_t>((f % 4) * 64 + 63),
                                        static_cast<int16_t>((f / 4) * 64 + 63),
                                        0};
        // The block: a deck slab (part B, its land, 10 high and raised by its node) on a plinth (part A).
        a.blockA = box({0.0f, 10.0f, 0.0f}, {40.0f, 10.0f, 40.0f}, kIron);
        // The plinth spans y 0 to 20 and the deck 20 to 30, so a new plinth height needs a new
        // deck centre.
        a.blockB = box({0.0f, 25.0f, 0.0f}, {48.0f, 5.0f, 48.0f}, kBrass);
        a.blockTextures = BuildTexList(kBlockArchive, kBlockTextures);
        a.spark = new SpriteRecord{
            {0, 0, 0}, kSparkScale, kSparkScale, 0, GetLinkedTexList(kCobbrithObjectArchive), frames};
        return a;
    }();
    return art;
}
