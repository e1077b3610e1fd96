/*
 * Builds the dolphin figure and its motions on the first request and hands out the same object
 * ever after. The vertex motion holds raw pointers into the block that owns its points, keys and
 * tracks, so that block lives on the heap and is not freed.
 */
#include "content/dolphinart.h"

#include "content/modelkit.h"
#include "lib3d/shapemotion.h"

#include <vector>

namespace {

constexpr int32_t kNodes = 4;
constexpr uint32_t kColour = 0xFF5A7890u;
constexpr float kHeight = 18.0f;
constexpr int32_t kFramesA = 60, kFramesB = 45;
constexpr int32_t kVariantA = 11, kVariantB = 12;
constexpr float kBend = 1.5f; // how far the body's tip bends at the middle of the leap

struct Built {
    DolphinArt art;
    std::vector<VECTOR> rest, bent;
    SHAPE_KEY keys[3] = {};
    MOTION_KEYS tracks[kNodes] = {};
    MOTION shape = {};
};

Built* Build() {
    auto* b = new Built;
    b->art.tree = BuildFigure(kNodes, kColour, kHeight);
    b->art.leapA = BuildSwayMotion(CountTreeNodes(b->art.tree), kVariantA, kFramesA);
    b->art.leapB = BuildSwayMotion(CountTreeNodes(b->art.tree), kVariantB, kFramesB);
    const MODEL* model = b->art.tree->model;
    const uint32_t n = model != nullptr ? model->pointCount : 0;
    for (uint32_t i = 0; i < n; ++i) {
        const VECTOR p = model->points[i];
        b->rest.push_back(p);
        b->bent.push_back({p.x, p.y + (p.z > 0.0f ? kBend : -kBend), p.z});
    }
    // Both vectors must be full by now, since a later push_back could move the points. The keys
    // fall on frames 0, 30 and 59, so the shape ends as it began.
    b->keys[0] = {0, b->rest.data()};
    b->keys[1] = {kFramesA / 2, b->bent.data()};
    b->keys[2] = {kFramesA - 1, b->rest.data()};
    // Only the root's track gets keys; without points it stays null with a count of 0.
    b->tracks[0] = {n > 0 ? b->keys : nullptr, n > 0 ? 3u : 0u};
    b->shape = {b->tracks, kFramesA, kMotionVertex, kNodes};
    b->art.shape = &b->shape;
    return b;
}

} // namespace

const DolphinArt& GetDolphinArt() {
    static const Built* built = Build();
    return built->art;
}
