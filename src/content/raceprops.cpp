/*
 * Makes the models and motions of the stadium's props, mostly from coloured boxes. Getters keep
 * their results in function-local statics, so asking again gives the same pointer, and a change
 * made through it shows wherever that model is used. Models of several parts are trees: further
 * parts hang on the first as child or sibling and are placed relative to their parent. Animated
 * props pair a tree with a motion made for the same number of nodes. Lamps are built dark, and a
 * lookup gives the colour for a picture number.
 */
#include "content/raceprops.h"

#include "content/modelkit.h"

#include <vector>

namespace {

constexpr int32_t kFigureNodes = 11;
constexpr float kFigureHeight = 2.2f;
constexpr uint32_t kBowColour = 0xFF80B8F0u, kCheerColour = 0xFFF0B060u;

// Lamp i's lit and dark pictures.
constexpr uint32_t kLampOn[kRaceLamps] = {19, 21, 22, 24, 26, 28, 30, 32};
// Usually the dark picture follows the lit one, as 19 and 20 for lamp 0, but lamp 1 has 21 lit and
// 18 dark. The pairs therefore have to be looked up, not worked out.
constexpr uint32_t kLampOff[kRaceLamps] = {20, 18, 23, 25, 27, 29, 31, 33};
constexpr uint32_t kLitColours[kRaceLamps] = {0xFFFF4030u, 0xFFFFA020u, 0xFFFFF040u, 0xFF60FF40u,
                                              0xFF40F0FFu, 0xFF4080FFu, 0xFFC060FFu, 0xFFFF60C0u};
constexpr uint32_t kDarkColour = 0xFF302830u;
constexpr uint32_t kNeutralColour = 0xFFA0A0A0u;

// An empty node over the given first child (and its siblings).
OBJECT* Group(OBJECT* first) {
    OBJECT* root = new OBJECT{};
    // OBJECT{} zeroes the scale too, which would shrink everything below the node to a point.
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    root->child = first;
    return root;
}

} // namespace

ACTION* RaceBowAction() {
    static ACTION* a = BuildAction(BuildFigure(kFigureNodes, kBowColour, kFigureHeight, true),
                                   BuildSwayMotion(kFigureNodes, 3, kRaceBowFrames));
    return a;
}

ACTION* RaceCheerAction() {
    static ACTION* a = BuildAction(BuildFigure(kFigureNodes, kCheerColour, kFigureHeight, true),
                                   BuildSwayMotion(kFigureNodes, 5, kRaceCheerFrames));
    return a;
}

ACTION* RaceFlagAction() {
    static ACTION* a = [] {
        OBJECT* pole = BuildBoxObject(VECTOR{0.0f, 4.0f, 0.0f}, VECTOR{0.12f, 4.0f, 0.12f}, 0xFFE0E0E0u);
        OBJECT* cloth = BuildBoxObject(VECTOR{1.4f, 3.3f, 0.0f}, VECTOR{1.3f, 0.8f, 0.04f}, 0xFFE03040u);
        pole->child = cloth;
        // The 2 counts the pole and its cloth; a further part would need a higher count.
        return BuildAction(pole, BuildSwayMotion(2, 7, kRaceFlagFrames));
    }();
    return a;
}

OBJECT* RaceStartMarkObject() {
    static OBJECT* o = BuildBoxObject(VECTOR{0.0f, 0.03f, 0.0f}, VECTOR{0.4f, 0.03f, 4.2f}, 0xFFF8F8F8u);
    return o;
}

OBJECT* RaceSmallScreenObject() {
    static OBJECT* o = [] {
        OBJECT* frame = BuildBoxObject(VECTOR{0.0f, 9.0f, 0.0f}, VECTOR{8.0f, 5.0f, 0.5f}, 0xFF404048u);
        OBJECT* screen = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.55f}, VECTOR{7.2f, 4.3f, 0.05f}, 0xFF3070C0u);
        OBJECT* post = BuildBoxObject(VECTOR{0.0f, -6.5f, 0.0f}, VECTOR{0.5f, 2.5f, 0.5f}, 0xFF606068u);
        frame->child = screen;
        // The post is the screen's sibling, so it hangs on the frame, not on the screen: its
        // centre is at 9 - 6.5 = 2.5.
        screen->sibling = post;
        return frame;
    }();
    return o;
}

OBJECT* RaceIsletObject() {
    static OBJECT* o = [] {
        OBJECT* sand = BuildBoxObject(VECTOR{0.0f, 0.5f, 0.0f}, VECTOR{9.0f, 1.0f, 7.0f}, 0xFFE8D090u);
        OBJECT* grass = BuildBoxObject(VECTOR{0.0f, 1.1f, 0.0f}, VECTOR{5.0f, 0.3f, 4.0f}, 0xFF58B048u);
        sand->child = grass;
        return sand;
    }();
    return o;
}

OBJECT* RaceFlowerObject(int32_t kind) {
    static OBJECT* flowers[2] = {};
    // The two kinds double as indexes into a table of two, so they have to be 0 and 1.
    if (kind != RaceFlowerWhite && kind != RaceFlowerPurple) return nullptr;
    if (flowers[kind] == nullptr) {
        OBJECT* stem = BuildBoxObject(VECTOR{0.0f, 0.6f, 0.0f}, VECTOR{0.06f, 0.6f, 0.06f}, 0xFF40A030u);
        const uint32_t petals = kind == RaceFlowerWhite ? 0xFFF8F8F0u : 0xFFA050D0u;
        stem->child = BuildBoxObject(VECTOR{0.0f, 0.65f, 0.0f}, VECTOR{0.35f, 0.1f, 0.35f}, petals);
        flowers[kind] = stem;
    }
    return flowers[kind];
}

OBJECT* RaceCoconutObject() {
    static OBJECT* o = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{1.2f, 1.2f, 1.2f}, 0xFF805030u);
    return o;
}

OBJECT* RacePalmObject() {
    static OBJECT* o = [] {
        OBJECT* trunk = BuildBoxObject(VECTOR{0.0f, 9.0f, 0.0f}, VECTOR{0.8f, 9.0f, 0.8f}, 0xFF906840u);
        OBJECT* leaves = BuildBoxObject(VECTOR{0.0f, 9.2f, 0.0f}, VECTOR{6.0f, 0.4f, 1.5f}, 0xFF30A040u);
        // The second leaf board crosses the first, long in z instead of x. As siblings both count
        // from the trunk's centre, 9 + 9.2 = 18.2 high.
        leaves->sibling = BuildBoxObject(VECTOR{0.0f, 9.2f, 0.0f}, VECTOR{1.5f, 0.4f, 6.0f}, 0xFF389848u);
        trunk->child = leaves;
        return trunk;
    }();
    return o;
}

OBJECT* RaceButtonTopObject() {
    static OBJECT* o = BuildBoxObject(VECTOR{0.0f, 0.35f, 0.0f}, VECTOR{6.0f, 0.35f, 6.0f}, 0xFFE04040u);
    return o;
}

OBJECT* RaceButtonStandObject() {
    static OBJECT* o = BuildBoxObject(VECTOR{0.0f, -0.4f, 0.0f}, VECTOR{7.0f, 0.4f, 7.0f}, 0xFF808890u);
    return o;
}

OBJECT* RaceWingObject() {
    static OBJECT* o = BuildBoxObject(VECTOR{0.3f, 0.0f, 0.0f}, VECTOR{0.3f, 0.01f, 0.2f}, 0xFFF8E040u);
    return o;
}

ACTION* RaceBoxAction() {
    static ACTION* a = [] {
        OBJECT* box = BuildBoxObject(VECTOR{0.0f, 1.5f, 0.0f}, VECTOR{1.5f, 1.5f, 1.5f}, 0xFFC09050u);
        OBJECT* lid = BuildBoxObject(VECTOR{0.0f, 1.6f, 0.0f}, VECTOR{1.6f, 0.15f, 1.6f}, 0xFFE0B060u);
        box->child = lid;
        // The lid lifts and settles back over the motion.
        std::vector<KEY_VECTOR> keys = {{0, 0.0f, 1.6f, 0.0f},
                                        {30, 0.0f, 2.6f, 0.0f},
                                        {60, 0.0f, 2.6f, 0.0f},
                                        {kRaceBoxFrames - 1, 0.0f, 1.6f, 0.0f}};
        // Node 0 is the box, node 1 the lid. The keys are positions, not offsets: they start and
        // end at 1.6, the lid's own height over the box, so moving the lid means changing them
        // too. The closing key sits on the last frame, which must come after 60.
        return BuildAction(box, BuildKeyedMotion(2, kRaceBoxFrames, {{1, keys}}));
    }();
    return a;
}

ACTION* RaceBoxInnerAction() {
    static ACTION* a = [] {
        OBJECT* thing = BuildBoxObject(VECTOR{0.0f, 1.5f, 0.0f}, VECTOR{0.6f, 0.6f, 0.6f}, 0xFFFF70A0u);
        std::vector<KEY_VECTOR> keys = {
            {0, 0.0f, 1.5f, 0.0f}, {30, 0.0f, 4.0f, 0.0f}, {kRaceBoxFrames - 1, 0.0f, 4.0f, 0.0f}};
        // Node 0 is the thing itself. It climbs from 1.5 to 4.0 by frame 30 and stays up; the
        // motion is as long as the box's, so the two can play side by side.
        return BuildAction(thing, BuildKeyedMotion(1, kRaceBoxFrames, {{0, keys}}));
    }();
    return a;
}

// Has the size and colour of the thing in RaceBoxInnerAction, but is centred on the origin; change
// both together to keep them alike.
OBJECT* RacePoppedObject() {
    static OBJECT* o = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.6f, 0.6f, 0.6f}, 0xFFFF70A0u);
    return o;
}

OBJECT* RaceToyObject(int32_t kind) {
    static OBJECT* toys[3] = {};
    if (kind < 3 || kind > 5) return nullptr;
    // A reference to the slot, so that assigning t below fills the table. Kinds 3 to 5 map to
    // slots 0 to 2.
    OBJECT*& t = toys[kind - 3];
    if (t == nullptr) {
        switch (kind) {
        case 3: // watering can: a pot with a spout
            t = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.35f, 0.35f, 0.3f}, 0xFF40A0E0u);
            t->child = BuildBoxObject(VECTOR{0.5f, 0.15f, 0.0f}, VECTOR{0.3f, 0.06f, 0.06f}, 0xFF3090D0u);
            break;
        case 4: // bugle: a tube with a bell
            t = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.45f, 0.07f, 0.07f}, 0xFFE8C040u);
            t->child = BuildBoxObject(VECTOR{0.5f, 0.0f, 0.0f}, VECTOR{0.08f, 0.2f, 0.2f}, 0xFFF0D050u);
            break;
        default: // scoop: a handle and a blade
            t = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.05f, 0.4f, 0.05f}, 0xFF806040u);
            t->child = BuildBoxObject(VECTOR{0.0f, -0.5f, 0.0f}, VECTOR{0.22f, 0.15f, 0.04f}, 0xFFC0C0C8u);
            break;
        }
    }
    return t;
}

OBJECT* RaceBoardObject() {
    static OBJECT* o = BuildBoxObject(VECTOR{0.0f, 12.0f, 0.0f}, VECTOR{17.0f, 3.0f, 0.6f}, 0xFF283038u);
    return o;
}

OBJECT* RaceLampObject(int32_t lamp) {
    static OBJECT* lamps[kRaceLamps] = {};
    if (lamp < 0 || lamp >= kRaceLamps) return nullptr;
    // Lamps are roots of their own, so they repeat the board's height of 12 rather than counting
    // from it. x runs in steps of 4, from -14 for lamp 0 to 14 for lamp 7.
    if (lamps[lamp] == nullptr)
        lamps[lamp] = BuildBoxObject(VECTOR{-14.0f + 4.0f * static_cast<float>(lamp), 12.0f, 0.7f},
                                     VECTOR{1.5f, 1.5f, 0.15f}, kDarkColour);
    return lamps[lamp];
}

// Picture 21 matches at i = 1 and gives lamp 1's lit colour, 18 gives the dark one; a number in
// neither table, such as 17, ends at the neutral grey.
uint32_t RaceStadiumPictureColour(uint32_t n) {
    for (int32_t i = 0; i < kRaceLamps; ++i) {
        if (n == kLampOn[i]) return kLitColours[i];
        if (n == kLampOff[i]) return kDarkColour;
    }
    return kNeutralColour;
}

OBJECT* RaceSkyObject() {
    static OBJECT* o = [] {
        // A ceiling and a ring of walls around the camera, reaching below the horizon; a deeper blue than
        // the creatures' pale one.
        OBJECT* top =
            BuildBoxObject(VECTOR{0.0f, 450.0f, 0.0f}, VECTOR{1400.0f, 10.0f, 1400.0f}, 0xFF3C6EC8u);
        OBJECT* rim = BuildHoopObject(16, 1200.0f, VECTOR{260.0f, 40.0f, 400.0f}, 0xFF5A82D2u);
        rim->ang.x = 0x4000;
        // The rim is the ceiling's sibling, so 100 counts from the group's origin, not from the
        // ceiling's 450.
        rim->pos.y = 100.0f;
        top->sibling = rim;
        return Group(top);
    }();
    return o;
}
