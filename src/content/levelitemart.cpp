/*
 * Serves the stand's box models and its ring action from static slots. Each getter builds on its
 * first call and returns the same pointer afterwards, so callers share one tree and a change made
 * through it shows everywhere.
 */
#include "content/levelitemart.h"

#include <array>
#include <cstddef>

#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

// Taken from the last enumerator: art added after kBase must replace it here, or GetLevelItemArt
// answers null for it.
constexpr int32_t kArtCount = static_cast<int32_t>(LevelItemArt::kBase) + 1;
constexpr int32_t kRingFrames = 40;
constexpr int32_t kRingVariant = 7;
constexpr uint32_t kGlowColour = 0xC0FFF0A0u;
constexpr uint32_t kBaseColour = 0xFF708090u;
constexpr uint32_t kRingColour = 0xA0FFFFFFu;

OBJECT* Build(LevelItemArt which) {
    switch (which) {
    case LevelItemArt::kGlow:
        return BuildBoxObject(VECTOR{0, 2.2f, 0}, VECTOR{5.0f, 0.2f, 5.0f}, kGlowColour);
    case LevelItemArt::kBase:
        return BuildBoxObject(VECTOR{0, 1.0f, 0}, VECTOR{6.0f, 1.0f, 6.0f}, kBaseColour);
    }
    return nullptr;
}

} // namespace

OBJECT* GetLevelItemArt(LevelItemArt which) {
    static std::array<OBJECT*, kArtCount> art{};
    const auto i = static_cast<int32_t>(which);
    if (i < 0 || i >= kArtCount) return nullptr;
    OBJECT*& m = art[std::size_t(i)];
    if (m == nullptr) m = Build(which);
    return m;
}

ACTION* GetLevelItemRingAction() {
    static ACTION* ring = nullptr;
    if (ring == nullptr) {
        OBJECT* node = BuildBoxObject(VECTOR{0, 4.0f, 0}, VECTOR{7.0f, 0.3f, 7.0f}, kRingColour);
        // One track, for the ring's single node.
        ring = BuildAction(node, BuildSwayMotion(1, kRingVariant, kRingFrames));
    }
    return ring;
}
