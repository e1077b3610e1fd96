/*
 * Assembles level 5's scenery from coloured boxes, once, into a struct that later calls share.
 * Parts of one prop are chained with WithSibling and hung under a Group root, so that moving the
 * root moves the whole prop. The scaffold has a second, simpler shape to stand on, and the grass
 * and figure pair a node tree with a sway motion.
 */
#include "content/kaldrethsceneryart.h"

#include "content/modelkit.h"

namespace {

constexpr uint32_t kWood = 0xFF6A4A30u;
constexpr uint32_t kIron = 0xFF404048u;
constexpr uint32_t kBark = 0xFF3C2C20u;
constexpr uint32_t kLeaves = 0xFF2E4A26u;
constexpr uint32_t kGrass = 0xFF4A6A30u;
constexpr uint32_t kCloth = 0xFF8A6A50u;
constexpr int32_t kGrassNodes = 3;
constexpr int32_t kGrassFrames = 15;
constexpr int32_t kFigureNodes = 9;
constexpr int32_t kFigureFrames = 30;
constexpr float kFigureHeight = 16.0f;

// b becomes a's last sibling; a is returned.
OBJECT* WithSibling(OBJECT* a, OBJECT* b) {
    // Stops at the first null link, so b goes last together with any chain behind it. b must not
    // already be in a's chain, or the list would close into a loop.
    OBJECT** link = &a->sibling;
    while (*link != nullptr)
        link = &(*link)->sibling;
    *link = b;
    return a;
}

// An empty root over the given parts.
OBJECT* Group(OBJECT* first) {
    auto* root = new OBJECT{};
    root->scl = {1.0f, 1.0f, 1.0f};
    root->child = first;
    return root;
}

} // namespace

const KaldrethSceneryArt& GetKaldrethSceneryArt() {
    static const KaldrethSceneryArt art = [] {
        KaldrethSceneryArt a{};
        a.fence = BuildBoxObject({10.0f, 5.0f, 0.0f}, {50.0f, 5.0f, 1.0f}, kWood);
        a.postFence =
            Group(WithSibling(BuildBoxObject({-10.0f, 7.0f, 0.0f}, {1.0f, 8.0f, 1.0f}, kWood),
                              WithSibling(BuildBoxObject({0.0f, 8.0f, 0.0f}, {10.0f, 3.0f, 0.8f}, kWood),
                                          BuildBoxObject({10.0f, 7.0f, 0.0f}, {1.0f, 9.0f, 1.0f}, kWood))));
        a.cage = BuildBoxObject({0.0f, 0.0f, 0.0f}, {30.0f, 30.0f, 5.0f}, kIron);
        a.box = BuildBoxObject({0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 5.0f}, kWood);
        a.longFence = BuildBoxObject({0.0f, 6.5f, 0.0f}, {48.0f, 6.5f, 1.0f}, kWood);
        a.tree1 = Group(WithSibling(BuildBoxObject({-0.18f, 8.75f, -0.03f}, {1.4f, 8.75f, 1.4f}, kBark),
                                    BuildBoxObject({0.0f, 19.0f, 0.0f}, {6.0f, 4.0f, 6.0f}, kLeaves)));
        a.tree2 = Group(WithSibling(BuildBoxObject({11.0f, 2.0f, 0.0f}, {1.0f, 10.0f, 1.0f}, kBark),
                                    BuildBoxObject({11.0f, 14.0f, 0.0f}, {5.0f, 3.0f, 5.0f}, kLeaves)));
        // The child is the trunk, the first part given to Group, so the lean is set on the trunk's
        // node and not on the crown's.
        a.tree2->child->ang = {0, 0, 0x471C};
        a.scaffold = Group(WithSibling(
            BuildBoxObject({0.0f, 20.0f, 0.0f}, {18.0f, 1.0f, 18.0f}, kWood),
            WithSibling(
                BuildBoxObject({-16.0f, 10.0f, -16.0f}, {1.0f, 10.0f, 1.0f}, kWood),
                WithSibling(
                    BuildBoxObject({16.0f, 10.0f, -16.0f}, {1.0f, 10.0f, 1.0f}, kWood),
                    WithSibling(BuildBoxObject({-16.0f, 10.0f, 16.0f}, {1.0f, 10.0f, 1.0f}, kWood),
                                BuildBoxObject({16.0f, 10.0f, 16.0f}, {1.0f, 10.0f, 1.0f}, kWood))))));
        a.scaffoldLand = BuildBoxModel({18.0f, 10.5f, 18.0f}, kWood);
        // BuildBoxModel takes no centre, so the block spans -10.5 to 10.5 until its points are
        // raised. It then runs from 0 to 21, level with the top of the drawn deck (centre 20, half
        // height 1).
        for (uint32_t i = 0; i < a.scaffoldLand->pointCount; ++i)
            a.scaffoldLand->points[i].y += 10.5f;
        // The model's centre must follow its points, or whatever relies on it would use the
        // block's old place.
        a.scaffoldLand->centre.y += 10.5f;
        // Tree and motion take the same node count, so that the motion has a track for each node.
        a.grass = BuildAction(BuildFigure(kGrassNodes, kGrass, 4.0f),
                              BuildSwayMotion(kGrassNodes, 4, kGrassFrames));
        a.stillGrass = BuildBoxModel({2.0f, 2.0f, 2.0f}, kGrass);
        a.figure = BuildAction(BuildFigure(kFigureNodes, kCloth, kFigureHeight),
                               BuildSwayMotion(kFigureNodes, 5, kFigureFrames));
        return a;
    }();
    return art;
}
