/*
 * Builds the items' coloured box models and hands out the sprite for their on-screen icons. A
 * request for a model goes through one cache of pointers, which calls the builder when a slot is
 * still empty, so callers share a single tree per kind and a change made to it stays for the next
 * caller. The sprite works likewise: its frame table is fixed at compile time and its texture list
 * is bound on demand.
 */
#include "content/itemboxart.h"

#include <array>

#include "content/modelkit.h"
#include "content/modules.h"
#include "lib3d/types.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

namespace {

// Tied to the last enumerator (9 + 1 = 10 slots); a kind added after it must take its place here,
// or the range check turns it away.
constexpr int32_t kArtCount = static_cast<int32_t>(ItemBoxArt::kInvincibilitySparkle) + 1;
constexpr uint32_t kFrame = 0xFF3070D0u;
constexpr uint32_t kLid = 0xFF80A0E0u;
constexpr uint32_t kPane = 0x80C0E0FFu;
constexpr uint32_t kIcon = 0xFFFFFFFFu;
constexpr uint32_t kBase = 0xFF404858u;
constexpr int16_t kOverlayTexture = 95;
constexpr uint32_t kBarrier = 0x8060A0FFu;
constexpr uint32_t kSpark = 0xC0FFF080u;
constexpr uint32_t kGlow = 0x60FFFFA0u;
constexpr uint32_t kSparkle = 0xE0FFFFFFu;

OBJECT* Build(ItemBoxArt which) {
    switch (which) {
    case ItemBoxArt::kBoxPartA:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 1.0f, 0}, VECTOR{5.5f, 1.0f, 5.5f}, kFrame));
    case ItemBoxArt::kBoxPartB:
        // With half sizes as the second vector, the parts stack without a gap: frame from 0 to 2,
        // panes from 2 to 10, lid from 10 to 12.
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 11.0f, 0}, VECTOR{5.5f, 1.0f, 5.5f}, kLid));
    case ItemBoxArt::kBoxPartC:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 6.0f, 0}, VECTOR{5.0f, 4.0f, 5.0f}, kPane));
    case ItemBoxArt::kIcon:
        return JoinBoxFaces(BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{3.0f, 3.0f, 0.3f}, kIcon));
    case ItemBoxArt::kBase:
        return BuildBoxObject(VECTOR{0, 1.5f, 0}, VECTOR{6.0f, 1.5f, 6.0f}, kBase);
    case ItemBoxArt::kAirBox: {
        OBJECT* shell = BuildBoxObject(VECTOR{0, 5.0f, 0}, VECTOR{6.0f, 6.0f, 6.0f}, kPane);
        OBJECT* icon = BuildBoxObject(VECTOR{0, 5.0f, 0}, VECTOR{3.0f, 3.0f, 0.3f}, kIcon);
        // GetAirBoxIconNode relies on the icon being the shell's direct child.
        shell->child = icon;
        // The icon node sits inside the shell's frame, so its own offset is relative to the shell.
        icon->pos = VECTOR{0, 0, 0};
        return shell;
    }
    case ItemBoxArt::kBarrierPiece:
        return BuildBoxObject(VECTOR{0, 0, 5.0f}, VECTOR{2.5f, 2.5f, 0.2f}, kBarrier);
    case ItemBoxArt::kThunderSpark:
        return BuildBoxObject(VECTOR{0, 0, 6.0f}, VECTOR{0.3f, 3.0f, 0.3f}, kSpark);
    case ItemBoxArt::kInvincibilityBody:
        return BuildBoxObject(VECTOR{0, 0, 0}, VECTOR{5.0f, 6.0f, 5.0f}, kGlow);
    case ItemBoxArt::kInvincibilitySparkle:
        return BuildBoxObject(VECTOR{0, 0, 6.0f}, VECTOR{0.6f, 0.6f, 0.6f}, kSparkle);
    }
    return nullptr;
}

constexpr std::array<SpriteAnimEntry, ItemIconFrames + 4> MakeFrames() {
    std::array<SpriteAnimEntry, ItemIconFrames + 4> f{};
    for (int32_t i = 0; i < ItemIconFrames; ++i)
        f[size_t(i)] = SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, int16_t(i)};
    // The quarters don't run in reading order: frame 99 is the upper right of the texture, 100 the
    // lower left, 101 the upper left and 102 the lower right.
    f[size_t(kItemIconOverlayFirst)] = SpriteAnimEntry{16, 16, 12, 3, 128, 0, 255, 127, kOverlayTexture};
    f[size_t(kItemIconOverlayFirst + 1)] = SpriteAnimEntry{16, 16, 12, 3, 0, 128, 127, 255, kOverlayTexture};
    f[size_t(kItemIconOverlayFirst + 2)] = SpriteAnimEntry{16, 16, 12, 3, 0, 0, 127, 127, kOverlayTexture};
    f[size_t(kItemIconOverlayFirst + 3)] =
        SpriteAnimEntry{16, 16, 12, 3, 128, 128, 255, 255, kOverlayTexture};
    return f;
}
constinit std::array<SpriteAnimEntry, ItemIconFrames + 4> IconFrames = MakeFrames();

} // namespace

OBJECT* GetItemBoxArt(ItemBoxArt which) {
    static std::array<OBJECT*, kArtCount> art{};
    const auto i = static_cast<int32_t>(which);
    if (i < 0 || i >= kArtCount) return nullptr;
    // A reference to the slot, so the assignment below fills the cache itself.
    OBJECT*& m = art[size_t(i)];
    if (m == nullptr) m = Build(which);
    // The box's three parts: nothing changes their points, normals or colours while the game runs (the
    // icon's copies take materials of their own).
    if (which == ItemBoxArt::kBoxPartA || which == ItemBoxArt::kBoxPartB || which == ItemBoxArt::kBoxPartC)
        KeepBuffersPrepared(m);
    return m;
}

OBJECT* GetAirBoxIconNode() {
    return GetItemBoxArt(ItemBoxArt::kAirBox)->child;
}

SpriteRecord* GetItemIconSprite() {
    static SpriteRecord sprite = {{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, nullptr, IconFrames.data()};
    // Bound here because the list isn't known at compile time; while it is still null, each call
    // asks again.
    if (sprite.texList == nullptr) sprite.texList = GetLinkedTexList("OBJ_REGULAR");
    return &sprite;
}
