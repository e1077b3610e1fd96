/*
 * Builds small box-modelled trees for the officer, the bullet and a hanging part, and turns the
 * first two into tables of actions by giving one shared tree a different generated sway motion per
 * label. Each getter keeps its result in a function-local static, so the first valid call builds
 * the whole set and later calls return the same pointers. Nothing built here is freed.
 */
#include "content/torvocityart.h"

#include "content/modelkit.h"
#include "lib3d/action.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

const char* const kTorvoCityArchives[kTorvoCityArchiveCount] = {"MP_10000_POLICE", "BULLET", "F_EGG_ZANGAI"};

namespace {

constexpr uint32_t kUniformColour = 0xFF283C78u;
constexpr uint32_t kSkinColour = 0xFFE8B890u;
constexpr uint32_t kCapColour = 0xFF1C2440u;
constexpr uint32_t kGunColour = 0xFF303030u;
constexpr uint32_t kBulletColour = 0xFFD8B040u;
constexpr uint32_t kSkyPartColour = 0xFFF0F0F8u;
// The label's zero-based index is added to these bases: the officer uses 9900 to 9910 and the
// bullet 9920 and 9921, so no two actions here share a variant.
constexpr int32_t kPoliceVariant = 9900, kBulletVariant = 9920;
constexpr int16_t kFlashPicture = 0;

OBJECT* Box(VECTOR at, VECTOR half, uint32_t colour) {
    return BuildBoxObject(at, half, colour);
}

// The officer: the body at the root; the head (with its cap), the two arms (the right one holding the
// pistol) and the legs as the body's children.
OBJECT* BuildOfficer() {
    // Offsets are relative to the parent. The legs' centre lies at 6.0 - 4.2 = 1.8 and their half
    // height is 1.8, so the feet rest at y = 0.
    OBJECT* body = Box({0.0f, 6.0f, 0.0f}, {1.6f, 2.4f, 1.0f}, kUniformColour);
    OBJECT* head = Box({0.0f, 3.4f, 0.0f}, {1.0f, 1.0f, 1.0f}, kSkinColour);
    head->child = Box({0.0f, 1.1f, 0.0f}, {1.1f, 0.3f, 1.2f}, kCapColour);
    OBJECT* left = Box({-2.1f, 0.6f, 0.0f}, {0.5f, 2.0f, 0.5f}, kUniformColour);
    OBJECT* right = Box({2.1f, 0.6f, 0.8f}, {0.5f, 0.5f, 2.0f}, kUniformColour);
    right->child = Box({0.0f, 0.2f, 2.6f}, {0.25f, 0.4f, 0.8f}, kGunColour);
    OBJECT* legs = Box({0.0f, -4.2f, 0.0f}, {1.4f, 1.8f, 0.8f}, kUniformColour);
    body->child = head;
    head->sibling = left;
    left->sibling = right;
    right->sibling = legs;
    return body;
}

// The node count is taken here, so the tree must be fully linked first; a part added later would
// have no track.
ACTION* Moving(OBJECT* tree, int32_t frames, int32_t variant) {
    return BuildAction(tree, BuildSwayMotion(CountTreeNodes(tree), variant, frames));
}

} // namespace

ACTION* GetPoliceAction(int32_t label) {
    // Checked before the table is built or indexed: label 11 reads entry 10, while 0 or 12 returns
    // null.
    if (label < 1 || label > kPoliceActions) return nullptr;
    static ACTION** actions = [] {
        OBJECT* officer = BuildOfficer();
        auto** a = new ACTION*[kPoliceActions];
        for (int32_t i = 0; i < kPoliceActions; ++i)
            a[i] = Moving(officer, kPoliceActionFrames[i], kPoliceVariant + i);
        return a;
    }();
    return actions[label - 1];
}

ACTION* GetBulletAction(int32_t label) {
    if (label < 1 || label > 2) return nullptr;
    static ACTION** actions = [] {
        OBJECT* bullet = Box({0.0f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.6f}, kBulletColour);
        auto** a = new ACTION*[2];
        for (int32_t i = 0; i < 2; ++i)
            a[i] = Moving(bullet, kBulletActionFrames, kBulletVariant + i);
        return a;
    }();
    return actions[label - 1];
}

OBJECT* GetTorvoSkyPart() {
    static OBJECT* part = [] {
        OBJECT* root = Box({0.0f, 0.0f, 0.0f}, {0.6f, 0.6f, 0.6f}, kSkyPartColour);
        root->child = Box({-1.2f, 0.0f, -0.4f}, {1.0f, 0.15f, 0.5f}, kSkyPartColour);
        root->child->sibling = Box({1.2f, 0.0f, -0.4f}, {1.0f, 0.15f, 0.5f}, kSkyPartColour);
        return root;
    }();
    return part;
}

SpriteAnimEntry* GetMuzzleFlashFrames() {
    static SpriteAnimEntry* frames = [] {
        auto* frames = new SpriteAnimEntry[kMuzzleFlashFrames];
        for (int16_t i = 0; i < kMuzzleFlashFrames; ++i) {
            // Side runs 24, 22, down to 10 at frame 7, with the centre at half of it (12 to 5). A
            // thirteenth frame would reach size 0.
            const int16_t side = static_cast<int16_t>(24 - i * 2);
            frames[i] = SpriteAnimEntry{
                side, side,         static_cast<int16_t>(side / 2), static_cast<int16_t>(side / 2), 0, 0, 255,
                255,  kFlashPicture};
        }
        return frames;
    }();
    return frames;
}
