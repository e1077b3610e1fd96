/*
 * Builds one shared set of robot models and motions on the first request and returns the same
 * pointer afterwards. The figure has to come first, since the head pointer, the gun turns and the
 * motions' node count are all taken from its tree.
 */
#include "content/rivalrobotart.h"

#include "content/modelkit.h"

#include <initializer_list>

namespace {

constexpr uint32_t kBodyColour = 0xFF3858A0u;
constexpr float kRobotHeight = 22.0f;
constexpr float kBlastRadius = 63.0f;
constexpr int32_t kDomeRings = 6;
constexpr int32_t kMotionFrames[kRivalRobotMotions] = {17, 30, 30, 30, 16, 80, 80, 100, 80};

// Rings of boxes from the equator up to the pole of a sphere of radius r.
OBJECT* BuildDome(float r, uint32_t colour) {
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    // Points at the link the next ring goes into: the root's child first, then the sibling of the
    // ring before.
    OBJECT** link = &root->child;
    for (int32_t i = 0; i < kDomeRings; ++i) {
        // Runs from 0 to 5/6, so no ring sits on the pole itself. Ring 3 has s = 0.5: height 31.5
        // and radius 63 * 0.775, about 48.8.
        const float s = static_cast<float>(i) / static_cast<float>(kDomeRings);
        const float ringR = r * (1.0f - s * s * 0.9f);
        OBJECT* ring = BuildHoopObject(16, ringR, VECTOR{ringR * 0.22f, r * 0.12f, 2.0f}, colour);
        ring->pos = VECTOR{0.0f, r * s, 0.0f};
        ring->ang.x = 0x4000;
        *link = ring;
        link = &ring->sibling;
    }
    return root;
}

RivalRobotArt* Make() {
    auto* a = new RivalRobotArt();
    a->body = BuildFigure(kRivalRobotNodes, kBodyColour, kRobotHeight);
    a->head = TreeNodeAt(a->body, kRivalHeadNode);
    // The guns' barrels lie along their nodes' +x: turned to the robot's front (its -x).
    for (int32_t gun : {kRivalGun0Node, kRivalGun1Node})
        if (OBJECT* node = TreeNodeAt(a->body, gun)) node->ang.y += 0x8000;
    // Counted from the finished tree, so every motion covers all its nodes.
    const int32_t nodes = CountTreeNodes(a->body);
    for (int32_t m = 0; m < kRivalRobotMotions; ++m)
        a->motions[m] = BuildAction(a->body, BuildSwayMotion(nodes, 20 + m, kMotionFrames[m]));
    a->jet = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{3.0f, 4.0f, 5.0f}, 0xFF606060u);
    a->flame = BuildBoxObject(VECTOR{0.0f, -6.0f, 0.0f}, VECTOR{1.5f, 3.0f, 1.5f}, 0xFFFFA020u);
    a->missile = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{2.5f, 0.8f, 0.8f}, 0xFFE0E0E0u);
    a->blastHalfSphere = BuildDome(kBlastRadius, 0xFFFFD080u);
    return a;
}

} // namespace

const RivalRobotArt* GetRivalRobotArt() {
    static const RivalRobotArt* art = Make();
    return art;
}
