/*
 * Makes two box lamps and their glow sprite on the first call and returns that one set from then
 * on, so a change made through its pointers shows for every user.
 */
#include "content/kaldrethlampart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

namespace {

constexpr uint32_t kLampIron = 0xFF505058u;
constexpr uint32_t kLampBrass = 0xFFB08A40u;
constexpr float kGlowSpriteScale = 1.0f;

} // namespace

const KaldrethLampArt& GetKaldrethLampArt() {
    static const KaldrethLampArt art = [] {
        KaldrethLampArt a{};
        a.lamp1 = BuildBoxObject({0.0f, 2.0f, 0.0f}, {1.5f, 2.0f, 1.5f}, kLampIron);
        a.lamp2 = BuildBoxObject({0.0f, 2.5f, 0.0f}, {1.2f, 2.5f, 1.2f}, kLampBrass);
        auto* frame = new SpriteAnimEntry{64, 64, 32, 32, 0, 0, 255, 255, 0};
        // The texture list is looked up during the first call and kept in the record.
        a.glow = new SpriteRecord{
            {0, 0, 0}, kGlowSpriteScale, kGlowSpriteScale, 0, GetLinkedTexList("OBJ_FLARE"), frame};
        return a;
    }();
    return art;
}
