/*
 * Assembles doors, elevators, a train car and fixtures from coloured boxes, and lists where an
 * area's set objects stand. The animated doors follow one sequence: Leaf makes two hinge nodes,
 * Frame hangs them under a root, DoorMotion reads the finished tree for its keys, and BuildAction
 * joins tree and motion. DoorMotion finds the hinges by their place in the tree, so the order of
 * the nodes matters. Trees without a motion are returned bare for the caller to move. The getters
 * hand out statics, so callers share the same nodes.
 */
#include "content/citydoors.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

constexpr uint32_t kFrameColour = 0xFF6C5A48u, kLeafColour = 0xFFB89A70u, kInsideColour = 0xFFD8C8A8u;
constexpr uint32_t kMetalColour = 0xFF8890A0u, kGlassColour = 0xFFA0C8E0u;
constexpr int32_t kLastFrame = kCityDoorFrames - 1;

// A leaf node at `hinge` (no model of its own) whose child holds the box `centre` away from it.
OBJECT* Leaf(VECTOR hinge, VECTOR centre, VECTOR half, uint32_t colour) {
    // Zero-initialising leaves the scale at 0, which would collapse the node and its box, so it is
    // set to 1 below.
    auto* node = new OBJECT{};
    node->pos = hinge;
    node->scl = {1.0f, 1.0f, 1.0f};
    node->child = BuildBoxObject(centre, half, colour);
    return node;
}

// A frame root holding `model`, with the two leaves as its child and the child's sibling.
OBJECT* Frame(MODEL* model, OBJECT* left, OBJECT* right) {
    auto* root = new OBJECT{};
    root->model = model;
    root->scl = {1.0f, 1.0f, 1.0f};
    root->child = left;
    // This replaces whatever hung on the left leaf's sibling link, so further parts must be
    // chained after the right leaf, once Frame has run.
    left->sibling = right;
    return root;
}

// A door motion of the 8 frames for the five nodes of a frame-and-two-leaves tree (root, left hinge,
// left box, right hinge, right box): the hinges move from closed to the open pose given by turn (about
// y) and slide (along x), linearly over the frames.
MOTION* DoorMotion(const OBJECT* root, int32_t turn, float slide) {
    // Assumes a tree made by Frame. The position keys copy the leaves' places at this moment, so a
    // hinge moved later would jump back to its old place once the motion plays.
    const OBJECT* left = root->child;
    const OBJECT* right = left->sibling;
    // The leaves get opposite turns so that they open as mirror images; a sliding door passes turn
    // 0 and a swinging one slide 0, which leaves that track constant.
    auto* leftAngles = new KEY_ANGLE[2]{{0, 0, 0, 0}, {uint32_t(kLastFrame), 0, -turn, 0}};
    auto* rightAngles = new KEY_ANGLE[2]{{0, 0, 0, 0}, {uint32_t(kLastFrame), 0, turn, 0}};
    auto* leftSlide =
        new KEY_VECTOR[2]{{0, left->pos.x, left->pos.y, left->pos.z},
                          {uint32_t(kLastFrame), left->pos.x - slide, left->pos.y, left->pos.z}};
    auto* rightSlide =
        new KEY_VECTOR[2]{{0, right->pos.x, right->pos.y, right->pos.z},
                          {uint32_t(kLastFrame), right->pos.x + slide, right->pos.y, right->pos.z}};
    // Every node has a track (position, angles); the nodes after the right leaf's box keep their place.
    const int32_t nodes = CountTreeNodes(root);
    // Two tracks a node, position at node * 2 and angles at node * 2 + 1, with nodes numbered
    // child first, then sibling: root 0, left hinge 1, left box 2, right hinge 3, right box 4. The
    // hinges therefore own tracks 2, 3 and 6, 7, and a second node inside the left leaf would
    // shift the right one. The braces zero the rest, so those nodes have no keys.
    auto* tracks = new MOTION_KEYS[size_t(nodes) * 2]{};
    tracks[2] = {leftSlide, 2};
    tracks[3] = {leftAngles, 2};
    tracks[6] = {rightSlide, 2};
    tracks[7] = {rightAngles, 2};
    auto* m = new MOTION{tracks, uint32_t(kCityDoorFrames), kMotionPosition | kMotionAngles, 2};
    return m;
}

// Keeps both frame models beside the action, whose root starts with looks[0]. They have the same
// shape and differ in colour alone, so one can replace the other without disturbing the leaves.
struct HotelDoor {
    ACTION* action;
    MODEL* looks[2];
};

// The two pillars either side of the doorway, where the door's collision stands them (radius 8 at x =
// -30 and +30), a little taller than the leaves.
MODEL* BuildHotelPillars(uint32_t colour) {
    constexpr float kPillarX = 30.0f, kPillarHalf = 8.0f, kPillarTop = 28.0f;
    const ModelBlock pillars[2] = {{{-kPillarX, 0.0f, 0.0f},
                                    {-kPillarX, kPillarTop, 0.0f},
                                    kPillarHalf,
                                    kPillarHalf,
                                    kPillarHalf,
                                    kPillarHalf,
                                    colour},
                                   {{kPillarX, 0.0f, 0.0f},
                                    {kPillarX, kPillarTop, 0.0f},
                                    kPillarHalf,
                                    kPillarHalf,
                                    kPillarHalf,
                                    kPillarHalf,
                                    colour}};
    return BuildBlockModel(pillars, 2);
}

// 60 wide between the pillars, leaves 25 each hinged at x = -25 and +25.
HotelDoor* BuildHotelDoor() {
    auto* d = new HotelDoor{};
    d->looks[0] = BuildHotelPillars(kFrameColour);
    d->looks[1] = BuildHotelPillars(kInsideColour);
    // Each box centre lies half a leaf inward of its hinge, so the left leaf spans x -25 to 0, the
    // right 0 to 25, and they meet in the middle when closed. A new leaf width needs hinge, offset
    // and half size changed together.
    OBJECT* left = Leaf({-25.0f, 12.5f, 0.0f}, {12.5f, 0.0f, 0.0f}, {12.5f, 12.5f, 0.5f}, kLeafColour);
    OBJECT* right = Leaf({25.0f, 12.5f, 0.0f}, {-12.5f, 0.0f, 0.0f}, {12.5f, 12.5f, 0.5f}, kLeafColour);
    // The pillars are the root's own model (the outside or the inside look); the leaves swing.
    OBJECT* root = Frame(d->looks[0], left, right);
    d->action = BuildAction(root, DoorMotion(root, 12743, 0.0f));
    return d;
}

HotelDoor& Hotel() {
    static HotelDoor* door = BuildHotelDoor();
    return *door;
}

OBJECT* BuildCarBody() {
    OBJECT* floor = BuildBoxObject({0.0f, 0.25f, 0.0f}, {67.0f, 0.25f, 14.0f}, 0xFFD0D0C8u);
    OBJECT* roof = BuildBoxObject({0.0f, 26.0f, 0.0f}, {67.5f, 1.0f, 14.5f}, 0xFF2860A8u);
    OBJECT* back = BuildBoxObject({0.0f, 13.0f, -14.0f}, {67.0f, 13.0f, 0.5f}, 0xFF2860A8u);
    floor->sibling = roof;
    roof->sibling = back;
    // These panes are centred on their nodes, since they slide and do not turn. The one called
    // left goes from x 40 to 27.4 and the right from -40 to -27.4, both toward the middle of the
    // car.
    OBJECT* left = Leaf({40.0f, 11.5f, 14.0f}, {0.0f, 0.0f, 0.0f}, {8.5f, 11.5f, 0.5f}, kGlassColour);
    OBJECT* right = Leaf({-40.0f, 11.5f, 14.0f}, {0.0f, 0.0f, 0.0f}, {8.5f, 11.5f, 0.5f}, kGlassColour);
    // The leaves close the doorways and slide 12.6 aside when open.
    OBJECT* root = Frame(nullptr, left, right);
    // The fixed parts follow the right leaf, which keeps the hinges at nodes 1 and 3 where
    // DoorMotion expects them; put ahead of the leaves, they would make the wrong nodes slide.
    right->sibling = floor;
    return root;
}

OBJECT* BuildElevator(int32_t which) {
    const float half = which == 0 ? 12.0f : 10.0f, high = which == 0 ? 12.5f : 20.0f;
    const float leaf = which == 0 ? 4.5f : 5.0f;
    // The cabin floor reaches 20 either side of the doorway (the inside point is 18 behind it).
    auto* root = new OBJECT{};
    root->model = BuildBoxModel({half + 2.0f, 0.5f, 20.0f}, kMetalColour);
    root->scl = {1.0f, 1.0f, 1.0f};
    // The two leaves lie in adjoining planes, z 0 to 1 and -1 to 0, so one can pass the other
    // without cutting into it.
    OBJECT* outer = BuildBoxObject({5.0f, high, 0.5f}, {leaf, high, 0.5f}, kMetalColour);
    OBJECT* inner = BuildBoxObject({5.0f, high, -0.5f}, {leaf, high, 0.5f}, kGlassColour);
    root->child = outer;
    outer->sibling = inner;
    return root;
}

} // namespace

ACTION* GetCityHotelDoorAction() {
    return Hotel().action;
}

MODEL* GetCityHotelDoorModel(int32_t inside) {
    return Hotel().looks[inside != 0 ? 1 : 0];
}

OBJECT* GetCityHiddenDoorTree() {
    static OBJECT* tree = [] {
        // No motion comes with this tree, so whoever opens the door moves the leaf nodes. Closed,
        // the leaves span x -15 to 0 and 0 to 15.
        OBJECT* left = Leaf({-15.0f, 13.5f, 0.0f}, {7.5f, 0.0f, 0.0f}, {7.5f, 13.5f, 0.5f}, kMetalColour);
        OBJECT* right = Leaf({15.0f, 13.5f, 0.0f}, {-7.5f, 0.0f, 0.0f}, {7.5f, 13.5f, 0.5f}, kMetalColour);
        return Frame(BuildBoxModel({30.0f, 1.0f, 1.0f}, kFrameColour), left, right);
    }();
    return tree;
}

OBJECT* GetCityFixture(int32_t which) {
    // Each box's centre height equals its half height, so it stands on the origin. Both are built
    // on the first call, whatever number is asked for.
    static OBJECT* fixtures[2] = {BuildBoxObject({0.0f, 1.0f, 0.0f}, {4.0f, 1.0f, 4.0f}, 0xFF909098u),
                                  BuildBoxObject({0.0f, 15.0f, 0.0f}, {15.0f, 15.0f, 15.0f}, 0xFFB04030u)};
    return which == 0 || which == 1 ? fixtures[which] : nullptr;
}

OBJECT* GetCityLightCube() {
    static OBJECT* cube = BuildBoxObject({0.0f, 0.0f, 0.0f}, {5.0f, 5.0f, 5.0f}, 0x40FFFFC0u);
    return cube;
}

ACTION* GetCityTrainCarAction() {
    static ACTION* car = [] {
        OBJECT* root = BuildCarBody();
        return BuildAction(root, DoorMotion(root, 0, 12.6f));
    }();
    return car;
}

OBJECT* GetCityTrainCarLand() {
    // Same size as the floor in BuildCarBody; change both together, or the land no longer matches
    // the floor that is drawn.
    static OBJECT* land = BuildBoxObject({0.0f, 0.25f, 0.0f}, {67.0f, 0.25f, 14.0f}, 0xFFD0D0C8u);
    return land;
}

OBJECT* GetCityElevatorTree(int32_t which) {
    static OBJECT* trees[2] = {BuildElevator(0), BuildElevator(1)};
    return which == 0 || which == 1 ? trees[which] : nullptr;
}

ACTION* GetCityCabinAction() {
    static ACTION* cabin = [] {
        // Closed, the leaves cover x -10 to 10. Sliding by 7 takes them to -17 to -7 and 7 to 17,
        // opening a gap 14 wide.
        OBJECT* left = Leaf({-5.0f, 11.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {5.0f, 11.0f, 0.5f}, kGlassColour);
        OBJECT* right = Leaf({5.0f, 11.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {5.0f, 11.0f, 0.5f}, kGlassColour);
        OBJECT* root = Frame(BuildBoxModel({12.0f, 0.5f, 12.0f}, kMetalColour), left, right);
        return BuildAction(root, DoorMotion(root, 0, 7.0f));
    }();
    return cabin;
}

OBJECT* GetCityLiftTree() {
    static OBJECT* lift = [] {
        auto* root = new OBJECT{};
        root->model = BuildBoxModel({26.0f, 0.5f, 26.0f}, kMetalColour);
        root->scl = {1.0f, 1.0f, 1.0f};
        root->child = BuildBoxObject({-24.0f, 5.0f, 0.0f}, {1.0f, 5.0f, 24.0f}, kFrameColour);
        root->child->sibling = BuildBoxObject({24.0f, 5.0f, 0.0f}, {1.0f, 5.0f, 24.0f}, kFrameColour);
        return root;
    }();
    return lift;
}

ACTION* GetCitySlidingDoorAction() {
    static ACTION* door = [] {
        // The slide equals a leaf's full width, so the left leaf goes from x -13.75 to 0 over to
        // -27.5 to -13.75, and the whole 27.5 between the closed edges is cleared.
        OBJECT* left = Leaf({-6.875f, 15.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, {6.875f, 15.5f, 0.5f}, kGlassColour);
        OBJECT* right = Leaf({6.875f, 15.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, {6.875f, 15.5f, 0.5f}, kGlassColour);
        OBJECT* root = Frame(BuildBoxModel({21.0f, 1.0f, 1.0f}, kFrameColour), left, right);
        return BuildAction(root, DoorMotion(root, 0, 13.75f));
    }();
    return door;
}

OBJECT* GetCitySwingLeaf() {
    // The box starts at z 0, so turning the node swings the leaf about its edge and not its
    // middle.
    static OBJECT* leaf = BuildBoxObject({0.0f, 10.0f, 5.0f}, {0.5f, 10.0f, 5.0f}, kLeafColour);
    return leaf;
}

OBJECT* GetCityShopLeaf() {
    static OBJECT* leaf = BuildBoxObject({0.0f, 13.75f, -7.5f}, {1.0f, 13.75f, 7.5f}, kLeafColour);
    return leaf;
}

OBJECT* GetCityGateFrame() {
    static OBJECT* frame = [] {
        OBJECT* lintel = BuildBoxObject({0.0f, 40.5f, 0.0f}, {55.0f, 10.5f, 0.5f}, kFrameColour);
        // The side boards span x 16.5 to 54.5 and the mirror of that, leaving an opening 33 wide;
        // a gate leaf is 16 wide, so a pair fits with 1 to spare.
        lintel->child = BuildBoxObject({35.5f, 15.0f, 0.0f}, {19.0f, 15.0f, 0.5f}, kFrameColour);
        lintel->child->sibling = BuildBoxObject({-35.5f, 15.0f, 0.0f}, {19.0f, 15.0f, 0.5f}, kFrameColour);
        return lintel;
    }();
    return frame;
}

OBJECT* GetCityGateLeaf() {
    static OBJECT* leaf = BuildBoxObject({8.0f, 15.0f, 0.0f}, {8.0f, 15.0f, 0.5f}, kMetalColour);
    return leaf;
}

// A row gives a name, three integers, the position and three parameters. An area outside 0 to 5
// yields an empty list.
std::vector<LayoutRow> CityDoorRows(int32_t area) {
    std::vector<LayoutRow> out;
    switch (area) {
    case 0:
        // Beside the walk from the first entrance toward the street corner: the hidden door, its
        // switch, and the kart changer beyond the door; the fixtures by the shops.
        out.push_back({"O HIDDENDOOR", 0, 0x27E5, 0, 440.0f, 0.0f, 396.0f, 0.0f, 1200.0f, 0.0f});
        out.push_back({"O SWITCH", 0, 0, 0, 336.0f, 4.0f, 353.0f, 3.0f, 0.0f, 0.0f});
        out.push_back({"O KARTCHANGER", 0, 0x27E5, 0, 530.0f, 0.0f, 457.0f, 3.0f, 2.0f, 3.0f});
        out.push_back({"O POWERBOX", 0, 0, 0, 600.0f, 0.0f, 250.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O CONTAINER", 0, 0, 0, 650.0f, 0.0f, 900.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O CONTAINER", 0, 0, 0, 690.0f, 0.0f, 900.0f, 1.0f, 0.0f, 0.0f});
        out.push_back({"O SHOP1DOOR", 0, 0, 0, 600.0f, 0.0f, 800.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O SHOP2DOOR", 0, 0, 0, 470.0f, 0.0f, 680.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 1:
        out.push_back({"O TRAIN", 0, 0, 0, -400.0f, 0.0f, 750.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O STDOOR", 0, 0, 0, -400.0f, 0.0f, 850.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 2:
        // Area 2's rows in CityGateRows stand at the same height of -55.
        out.push_back({"O URADOOR", 0, 0, 0, 450.0f, -55.0f, 994.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 3:
        out.push_back({"O LIGHTCHANGER", 1, 0, 0, 250.0f, 0.0f, 1100.0f, 3.0f, 3.0f, 3.0f});
        out.push_back({"O LIGHTCHANGER", 0, 0, 0, 250.0f, 0.0f, 1200.0f, 3.0f, 3.0f, 3.0f});
        out.push_back({"O TENBOU ELE", 0, 0, 0, 500.0f, 0.0f, 1250.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O HIGH ELE", 0, 0, 0, 560.0f, 0.0f, 1250.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ELEBOX IN", 0, 0, 0, -50.0f, 0.0f, 1250.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ELEBOX OUT", 0, 0, 0, -100.0f, 0.0f, 1250.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ELEVATOR", 0, 0, 0, 0.0f, 47.0f, 1600.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O WZBDOOR", 0, 0, 0, 60.0f, 0.0f, 1150.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O WZADOOR", 0, 0, 0, 0.0f, 0.0f, 1100.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O WZINDOOR", 0, 0, 0, -60.0f, 0.0f, 1150.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 5:
        out.push_back({"O KARTDOOR", 0, 0, 0, 700.0f, 50.0f, 1600.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 4:
        out.push_back({"O HOTEL FRONT", 0, 0, 0, -280.0f, 0.0f, 1600.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O HOTEL BACK", 0, 0, 0, -560.0f, 0.0f, 2052.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O HOTEL POOL", 0, 0, 0, -380.0f, 0.0f, 1770.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O ROUKA", 0, 0, 0, -380.0f, 0.0f, 1900.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O HOTEL ELE", 0, 0, 0, -600.0f, 0.0f, 1800.0f, 0.0f, 0.0f, 0.0f});
        break;
    default:
        break;
    }
    return out;
}
