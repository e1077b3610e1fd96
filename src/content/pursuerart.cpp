#include "content/pursuerart.h"

#include "content/modelkit.h"

namespace {

constexpr float kHeight = 24.0f;
constexpr int32_t kChainNodes = 6;
constexpr int32_t kSecondArmFirst = 13;    // the figure's second arm, turned into a leg
constexpr int32_t kRocketArmFirst = 25;    // the figure's last leg, turned into the rocket arm
constexpr int32_t kMotionVariantBase = 40; // clear of the other families' sways
constexpr uint32_t kBodyColour = 0xFF7080A0u;

// Frame counts of the 21 motions.
constexpr int32_t kFrames[kPursuerMotionCount] = {30, 42, 33, 82, 75, 16, 72, 60, 16, 40, 15,
                                                  17, 20, 15, 29, 25, 29, 31, 28, 17, 16};

// Lays the chain of six nodes from `first` along the direction.
void LayChain(OBJECT* body, int32_t first, VECTOR d) {
    const float segment = kHeight * 0.5f / static_cast<float>(kChainNodes);
    for (int32_t i = 0; i < kChainNodes; ++i)
        if (OBJECT* n = TreeNodeAt(body, first + i)) n->pos = {d.x * segment, d.y * segment, d.z * segment};
}

PursuerArt* Make() {
    auto* a = new PursuerArt();
    a->body = BuildFigure(kPursuerNodeCount, kBodyColour, kHeight);
    LayChain(a->body, kSecondArmFirst, {0.3f, -1.0f, 0.0f});
    LayChain(a->body, kRocketArmFirst, {1.0f, 0.3f, 0.0f});
    if (OBJECT* hand = TreeNodeAt(a->body, kRocketArmFirst + kChainNodes - 1))
        hand->child = BuildBoxObject({1.5f, 0.0f, 0.0f}, {1.5f, 1.2f, 1.2f}, 0xFFC04030u);
    const int32_t nodes = CountTreeNodes(a->body);
    for (int32_t i = 0; i < kPursuerMotionCount; ++i)
        a->motions[i] = BuildAction(a->body, BuildSwayMotion(nodes, kMotionVariantBase + i, kFrames[i]));
    a->link = BuildBoxObject({5.0f, 0.0f, 0.0f}, {5.0f, 0.4f, 0.4f}, 0xFF909090u);
    a->ring = BuildHoopObject(16, 5.0f, {1.0f, 0.3f, 0.3f}, 0xFFFFC040u);
    a->ring->ang.x = 0x4000;
    a->alertIcon = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.8f, 2.0f, 0.3f}, 0xFFFF2020u);
    a->searchIcon = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.5f, 1.5f, 0.3f}, 0xFF20A0FFu);
    return a;
}

} // namespace

const PursuerArt* GetPursuerArt() {
    static const PursuerArt* art = Make();
    return art;
}
