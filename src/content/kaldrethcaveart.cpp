/*
 * Builds the lamps, their glow sprite, the bat and the spider in one pass on the first call and
 * returns that same set on later calls. The lamps are plain boxes, while each creature pairs a
 * figure with a sway motion. The pointers stay valid because nothing is freed.
 */
#include "content/kaldrethcaveart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

namespace {

constexpr uint32_t kLampIron = 0xFF505058u;
constexpr uint32_t kLampBrass = 0xFFB08A40u;
constexpr uint32_t kBatBrown = 0xFF3A2E2Au;
// Goes to both the figure and its motion, so the two agree on the number of nodes.
constexpr int32_t kBatNodes = 3;
constexpr int32_t kBatFrames = 30;
constexpr float kBatHeight = 3.0f;
constexpr float kGlowSpriteScale = 1.0f;
constexpr uint32_t kSpiderBlack = 0xFF202024u;
constexpr int32_t kSpiderNodes = 9;
constexpr int32_t kSpiderFrames = 24;
constexpr float kSpiderHeight = 25.0f;

} // namespace

const KaldrethCaveArt& GetKaldrethCaveArt() {
    static const KaldrethCaveArt art = [] {
        KaldrethCaveArt a{};
        // Centre 2 with half height 2 spans 0 to 4, so the lamp's foot rests on its origin.
        a.lamp1 = BuildBoxObject({0.0f, 2.0f, 0.0f}, {1.5f, 2.0f, 1.5f}, kLampIron);
        a.lamp2 = BuildBoxObject({0.0f, 2.5f, 0.0f}, {1.2f, 2.5f, 1.2f}, kLampBrass);
        auto* frame = new SpriteAnimEntry{64, 64, 32, 32, 0, 0, 255, 255, 0};
        a.glow = new SpriteRecord{
            {0, 0, 0}, kGlowSpriteScale, kGlowSpriteScale, 0, GetLinkedTexList("OBJ_FLARE"), frame};
        a.bat = BuildAction(BuildFigure(kBatNodes, kBatBrown, kBatHeight),
                            BuildSwayMotion(kBatNodes, 1, kBatFrames));
        a.spider = BuildAction(BuildFigure(kSpiderNodes, kSpiderBlack, kSpiderHeight),
                               BuildSwayMotion(kSpiderNodes, 3, kSpiderFrames));
        return a;
    }();
    return art;
}
