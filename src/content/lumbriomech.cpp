/*
 * Builds the placeholder-free set of level 9's moving props from plain boxes and flat panels, with
 * their motions and texture frame tables, and hands them out through one shared structure. The
 * helpers at the top make a box model, wrap it in a tree node and collect key frames by node
 * number; the Build functions link nodes into a tree first and then pair that tree with a motion.
 * GetLumbrioMechArt runs them once, on its first call, and later calls return the same structure.
 * The motions and frame tables keep pointers to nodes, meshsets, materials and key arrays, so what
 * is allocated here has to stay alive as long as the art is in use.
 */
#include "content/lumbriomech.h"

#include "content/lumbrio.h"
#include "content/modelkit.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// The top byte is alpha: kGlow, at 0x80, is the one half-transparent colour of these two lines.
constexpr uint32_t kMarble = 0xFFD8D0C0u, kGlow = 0x80FFF0A0u, kGold = 0xFFE0B020u, kSteel = 0xFF8890A0u;
constexpr uint32_t kShutter = 0xFF606870u, kDoor = 0xFF3060A0u, kBoard = 0xFF202830u;

// A box whose points sit `offset` away from its node's origin (a hinge or a leaf's pivot at the origin).
MODEL* ShiftedBox(VECTOR half, VECTOR offset, uint32_t colour) {
    // The offset goes into the points and not into a node's position, so that a turn of the node
    // swings the box about the origin. The flap's leaf, with half depth 7.93 and offset 7.93, runs
    // from z 0 to 15.86 and so turns about its edge.
    MODEL* m = BuildBoxModel(half, colour);
    for (uint32_t i = 0; i < m->pointCount; ++i) {
        m->points[i].x += offset.x;
        m->points[i].y += offset.y;
        m->points[i].z += offset.z;
    }
    // The centre has to move with the points, or it would describe the box where it stood before
    // the shift.
    m->centre = {m->centre.x + offset.x, m->centre.y + offset.y, m->centre.z + offset.z};
    return m;
}

// A null model is allowed and gives a node that only groups others, as the pole's root does.
OBJECT* Node(MODEL* model, VECTOR pos) {
    auto* n = new OBJECT{};
    n->model = model;
    n->pos = pos;
    // The node starts zeroed, which leaves child, sibling and angles empty; the scale has to be
    // set, as zero would shrink the model to nothing.
    n->scl = {1.0f, 1.0f, 1.0f};
    return n;
}

// A motion with a position and an angle track for each node of a tree; nodes without keys keep their
// place.
class KeyMotion {
  public:
    // The nodes are counted here, so the tree must be fully linked before a KeyMotion is made from
    // it. Each node gets two neighbouring tracks: node 3 has its positions in track 6 and its
    // angles in track 7.
    KeyMotion(const OBJECT* root, int32_t frames)
        : frames_(frames), tracks_(std::size_t(CountTreeNodes(root)) * 2) {}
    // Node numbers follow the order of the tree walk and must stay below the count taken in the
    // constructor. The keys are copied to the heap because the motion still points at them after
    // this object is gone. They replace the node's position instead of adding to it, so they must
    // repeat any resting offset.
    void Positions(int32_t node, std::vector<KEY_VECTOR> keys) {
        auto* k = new KEY_VECTOR[keys.size()];
        std::copy(keys.begin(), keys.end(), k);
        tracks_[std::size_t(node) * 2] = {k, uint32_t(keys.size())};
    }
    void Angles(int32_t node, std::vector<KEY_ANGLE> keys) {
        auto* k = new KEY_ANGLE[keys.size()];
        std::copy(keys.begin(), keys.end(), k);
        tracks_[std::size_t(node) * 2 + 1] = {k, uint32_t(keys.size())};
    }
    // The track table is copied for the same reason as the keys. Its layout, position before angle
    // for each node, has to agree with the two flags and the count of 2 given to the motion.
    MOTION* Build() const {
        auto* t = new MOTION_KEYS[tracks_.size()];
        std::copy(tracks_.begin(), tracks_.end(), t);
        return new MOTION{t, uint32_t(frames_), kMotionPosition | kMotionAngles, 2};
    }

  private:
    int32_t frames_;
    std::vector<MOTION_KEYS> tracks_;
};

// Frames are numbered from 0, so each motion's last key sits at its count minus 1, for example 29
// for the doors.
constexpr int32_t kDoorFrames = 30, kFlapFrames = 20, kArmFrames = 40, kHandFrames = 130;

// Two leaves: node 0 (the root) and node 1 (its child), each sliding `slide` outward along the axis.
ACTION* SlidingDoor(VECTOR centreA, VECTOR centreB, VECTOR half, VECTOR slide) {
    OBJECT* a = Node(ShiftedBox(half, centreA, kDoor), {0.0f, 0.0f, 0.0f});
    a->child = Node(ShiftedBox(half, centreB, kDoor), {0.0f, 0.0f, 0.0f});
    KeyMotion m(a, kDoorFrames);
    const uint32_t last = kDoorFrames - 1;
    m.Positions(0, {{0, 0.0f, 0.0f, 0.0f}, {last, -slide.x, -slide.y, -slide.z}});
    // The child inherits the root's slide of -1, so it needs +2 to end at +1. In the first door,
    // with a slide of 17, leaf A goes from x -8.5 to -25.5 and leaf B from 8.5 to 8.5 - 17 + 34 =
    // 25.5.
    m.Positions(1, {{0, 0.0f, 0.0f, 0.0f}, {last, 2.0f * slide.x, 2.0f * slide.y, 2.0f * slide.z}});
    return BuildAction(a, m.Build());
}

ACTION* BuildFlap() {
    OBJECT* base = Node(BuildBoxModel({9.0f, 0.5f, 1.0f}, kSteel), {0.0f, 0.0f, 0.0f});
    base->child = Node(ShiftedBox({8.17f, 0.5f, 7.93f}, {0.0f, -0.25f, 7.93f}, kSteel), {0.0f, 0.0f, 0.0f});
    KeyMotion m(base, kFlapFrames);
    // A full turn is 0x10000, so the leaf turns by 67.5 degrees; the base is node 0 and stays
    // still.
    m.Angles(1, {{0, 0, 0, 0}, {kFlapFrames - 1, -0x3000, 0, 0}});
    return BuildAction(base, m.Build());
}

ACTION* BuildPole() {
    OBJECT* upper = Node(ShiftedBox({7.0f, 55.0f, 7.0f}, {0.0f, 50.0f, 0.0f}, kSteel), {0.0f, 0.0f, 0.0f});
    // The halves are siblings under an empty root, so neither inherits the other's movement. At
    // rest they overlap between y -5 and 2; at the middle key the upper one starts at 7 and the
    // lower one ends at -10, a gap of 17. kPoleUpper and kPoleLower must match this order of
    // linking.
    upper->sibling = Node(ShiftedBox({7.0f, 52.0f, 7.0f}, {0.0f, -50.0f, 0.0f}, kSteel), {0.0f, 0.0f, 0.0f});
    OBJECT* root = Node(nullptr, {0.0f, 0.0f, 0.0f});
    root->child = upper;
    KeyMotion m(root, kPoleFrames);
    m.Positions(kPoleUpper, {{0, 0, 0, 0}, {kPoleFrames / 2, 0, 12, 0}, {kPoleFrames - 1, 0, 0, 0}});
    m.Positions(kPoleLower, {{0, 0, 0, 0}, {kPoleFrames / 2, 0, -12, 0}, {kPoleFrames - 1, 0, 0, 0}});
    return BuildAction(root, m.Build());
}

ACTION* BuildArm() {
    // The offsets equal the half sizes in amount, which puts the pivot on a bottom corner: the box
    // spans x -10 to 0, y 0 to 35 and z -9 to 0. The arm turns 56.25 degrees by frame 20 and is
    // back at frame 39.
    OBJECT* arm = Node(ShiftedBox({5.0f, 17.5f, 4.5f}, {-5.0f, 17.5f, -4.5f}, kSteel), {0.0f, 0.0f, 0.0f});
    KeyMotion m(arm, kArmFrames);
    m.Angles(0, {{0, 0, 0, 0}, {kArmFrames / 2, 0x2800, 0, 0}, {kArmFrames - 1, 0, 0, 0}});
    return BuildAction(arm, m.Build());
}

// The palm at the root, nine finger joints and the two fingers (nodes 10 and 11) as its children, each finger
// hanging 10 below its node. The hand comes down and closes its fingers over frames 30 to 44, lifts
// what it holds, shakes it six times between frames 57 and 102, and opens them again after frame 108.
ACTION* BuildHand() {
    OBJECT* palm = Node(BuildBoxModel({16.0f, 6.0f, 10.0f}, kGold), {0.0f, 0.0f, 0.0f});
    OBJECT** link = &palm->child;
    // Linking through the address of the last sibling pointer keeps the chain in node order: joint
    // i becomes node i, and the two fingers appended after the loop take the next numbers, which
    // the finger tracks rely on. The joints run from x -12 to 12 in steps of 3.
    for (int32_t i = 1; i < kHandFingerA; ++i) {
        *link = Node(BuildBoxModel({1.2f, 1.2f, 1.2f}, kGold), {-12.0f + 3.0f * float(i - 1), 6.5f, 8.0f});
        link = &(*link)->sibling;
    }
    *link = Node(ShiftedBox({1.5f, 5.0f, 1.5f}, {0.0f, -5.0f, 0.0f}, kGold), {-14.0f, -6.0f, 0.0f});
    (*link)->sibling = Node(ShiftedBox({1.5f, 5.0f, 1.5f}, {0.0f, -5.0f, 0.0f}, kGold), {14.0f, -6.0f, 0.0f});
    KeyMotion m(palm, kHandFrames);
    // The palm stays at -12 until frame 45, one frame after the fingers have closed, so the lift
    // starts with a finished grip. It also rests at 8 from frame 106 to 118, which covers the
    // opening of the fingers from 108 to 115.
    m.Positions(0, {{0, 0, 0, 0},
                    {30, 0, -12, 0},
                    {45, 0, -12, 0},
                    {57, 0, 8, 0},
                    {64, 0, 16, 0},
                    {71, 0, 4, 0},
                    {78, 0, 16, 0},
                    {85, 0, 4, 0},
                    {92, 0, 16, 0},
                    {99, 0, 4, 0},
                    {106, 0, 8, 0},
                    {118, 0, 8, 0},
                    {kHandFrames - 1, 0, 0, 0}});
    for (int32_t f = 0; f < 2; ++f) {
        // The sign mirrors one set of keys for both fingers: the first moves from x -14 to -4, the
        // second from 14 to 4. Both y and the open x repeat the nodes' own positions, since keys
        // replace them.
        const float s = f == 0 ? -1.0f : 1.0f;
        m.Positions(kHandFingerA + f, {{0, 14.0f * s, -6, 0},
                                       {30, 14.0f * s, -6, 0},
                                       {44, 4.0f * s, -6, 0},
                                       {108, 4.0f * s, -6, 0},
                                       {115, 14.0f * s, -6, 0},
                                       {kHandFrames - 1, 14.0f * s, -6, 0}});
    }
    return BuildAction(palm, m.Build());
}

// The statue: plinth, body and head; its pieces fill the body in a 6 x 7 x 4 grid.
void BuildStatue(LumbrioMechArt& a) {
    a.statue = BuildBoxObject({0.0f, -150.0f, 0.0f}, {60.0f, 6.0f, 40.0f}, kMarble);
    a.statue->sibling = BuildBoxObject({-5.0f, -60.0f, 5.0f}, {40.0f, 84.0f, 22.0f}, kMarble);
    a.statue->sibling->sibling = BuildBoxObject({0.0f, 50.0f, 10.0f}, {45.0f, 30.0f, 30.0f}, kMarble);
    // One unit larger than the body on every side, so the glow encloses it without sharing its
    // faces.
    a.statueGlow = BuildBoxObject({-5.0f, -60.0f, 5.0f}, {41.0f, 85.0f, 23.0f}, kGlow);
    a.statueLand = BuildBoxObject({0.0f, -60.0f, 5.0f}, {45.0f, 96.0f, 30.0f}, kMarble);
    // All 168 pieces share this one model, so a change to its points or material shows on each of
    // them; only the nodes are separate. The index is y * 24 + x * 4 + z: y 2, x 3, z 1 gives
    // piece 61 at (8, -72, -5).
    MODEL* piece = BuildBoxModel({7.0f, 7.0f, 5.0f}, kMarble);
    int32_t n = 0;
    for (int32_t y = 0; y < 7; ++y)
        for (int32_t x = 0; x < 6; ++x)
            for (int32_t z = 0; z < 4; ++z)
                a.statuePieces[n++] = Node(piece, {-40.0f + 16.0f * float(x), -140.0f + 34.0f * float(y),
                                                   -15.0f + 10.0f * float(z)});
    // Centre height and half height are equal, so each lump rests on y 0 while growing with i.
    for (int32_t i = 0; i < kStatueRubble; ++i)
        a.rubble[i] = BuildBoxObject({0.0f, 4.0f + float(i), 0.0f},
                                     {12.0f + 3.0f * float(i), 4.0f + float(i), 10.0f}, kMarble);
    // Stage 0 gets no objects, and the last stage gets no second one, so those slots keep the
    // empty value from the structure's initialisation. In stage 1 h is 12: the block reaches y 24,
    // and a cap centred at 28 with half height 4 stands exactly on it.
    for (int32_t s = 1; s < kGoldStatueStages; ++s) {
        const float h = 12.0f * float(s);
        a.goldStatue[s][0] = BuildBoxObject({0.0f, h, 0.0f}, {6.0f + 3.0f * float(s), h, 6.0f}, kGold);
        if (s < kGoldStatueStages - 1)
            a.goldStatue[s][1] = BuildBoxObject({0.0f, 2.0f * h + 4.0f, 0.0f}, {4.0f, 4.0f, 4.0f}, kGold);
    }
}

void BuildBoard(LumbrioMechArt& a) {
    constexpr int32_t kMaterials = 10, kQuadsPerSet = 5;
    constexpr float kBase = 16.0f;
    OBJECT* panel = BuildLumbrioPanel(kMaterials, 100.0f, 57.0f, kBoard, kQuadsPerSet);
    MODEL* m = panel->model;
    // The lift is written into the points because a.board hands out the bare model, which carries
    // no node position.
    for (uint32_t i = 0; i < m->pointCount; ++i)
        m->points[i].y += kBase;
    m->centre.y += kBase;
    a.boardPanel = panel;
    a.board = m;
    a.boardFlash = new UvFrameEntry[1]{{&m->meshsets[0], kBoardFlashPoints, 128, 0, 0, nullptr, nullptr}};
}

// Pads of 54 x 20 x 100 in front of the body, the centre part (the head) between them, the body behind,
// and the eyes (a panel of two sets) over the head.
void BuildLion(LumbrioMechArt& a) {
    constexpr uint32_t kLion = 0xFFC09030u;
    OBJECT* padA = Node(ShiftedBox({54.0f, 20.0f, 100.0f}, {-116.08f, 0.0f, 196.6f}, kLion), {});
    OBJECT* padB = Node(ShiftedBox({54.0f, 20.0f, 100.0f}, {109.92f, 0.0f, 196.6f}, kLion), {});
    OBJECT* centre = Node(ShiftedBox({40.0f, 30.0f, 40.0f}, {0.0f, 95.0f, 150.0f}, kLion), {});
    OBJECT* body = Node(ShiftedBox({140.0f, 60.0f, 80.0f}, {0.0f, 60.0f, 40.0f}, kLion), {});
    OBJECT* eyes = BuildLumbrioPanel(kLionFlashEntries, 40.0f, 8.0f, 0xFFFFFFC0u);
    eyes->pos = {0.0f, 190.0f, 190.5f};
    // The parts form a chain of siblings headed by padA, so drawing the lion means walking the
    // siblings from that node, not drawing it alone.
    padA->sibling = padB;
    padB->sibling = centre;
    centre->sibling = body;
    body->sibling = eyes;
    a.lion = padA;
    // The frames refer to the eyes' own sets, so the panel and this table must be built with the
    // same number of entries.
    a.lionFlash = BuildLumbrioFrames(eyes, kLionFlashEntries, 1);
}

} // namespace

const LumbrioMechArt& GetLumbrioMechArt() {
    // The language runs this initialiser once, even with several threads. Nothing called from it
    // may call GetLumbrioMechArt again, as entering it during its own initialisation is undefined.
    static const LumbrioMechArt art = [] {
        LumbrioMechArt a{};
        BuildStatue(a);
        // The heap's top stands 49 above its origin, where its collision box ends.
        a.heap = BuildBoxObject({0.0f, 24.5f, 0.0f}, {69.0f, 24.5f, 81.0f}, kGold);
        OBJECT* surface = BuildLumbrioPanel(2, 138.0f, 162.0f, kGold);
        // As a child, the panel counts from the heap's centre at 24.5, so it lies at 49.1, just
        // above the top face. The quarter turn lays it flat, and starting at z 81 its length of
        // 162 covers the heap back to -81.
        surface->pos = {0.0f, 24.6f, 81.0f};
        surface->ang = {-0x4000, 0, 0};
        a.heap->child = surface;
        a.heapScroll = BuildLumbrioScroll(surface, 2);
        a.shutters[0] = BuildBoxObject({0.0f, 30.0f, -2.865f}, {24.0f, 30.0f, 2.865f}, kShutter);
        a.shutters[1] = BuildBoxObject({0.0f, 72.5f, 0.0f}, {64.0f, 72.5f, 5.0f}, kShutter);
        a.doors[0] = SlidingDoor({-8.5f, 19.25f, 0.05f}, {8.5f, 19.25f, 0.05f}, {8.5f, 19.25f, 0.75f},
                                 {17.0f, 0.0f, 0.0f});
        a.doors[1] = SlidingDoor({7.5f, 15.0f, -0.325f}, {-7.5f, 15.0f, -0.325f}, {7.5f, 15.0f, 0.675f},
                                 {-15.0f, 0.0f, 0.0f});
        a.doors[2] = SlidingDoor({0.0f, 34.0f, 15.5f}, {0.0f, 34.0f, -15.5f}, {1.5f, 34.0f, 16.0f},
                                 {0.0f, 0.0f, 32.0f});
        a.flap = BuildFlap();
        a.arm = BuildArm();
        a.reelPost = ShiftedBox({2.0f, 14.0f, 2.0f}, {0.0f, -20.0f, 0.0f}, kSteel);
        a.reel = BuildBoxObject({0.0f, -6.0f, 0.0f}, {20.0f, 14.0f, 11.0f}, 0xFFC02040u);
        OBJECT* lamps = BuildLumbrioPanel(1, 30.0f, 8.0f, 0xFFFFFF80u);
        // The heap's trick again: z 11.5 is half a unit in front of the reel's face at 11, and as
        // a child the lamps follow the reel.
        lamps->pos = {0.0f, 10.0f, 11.5f};
        a.reel->child = lamps;
        a.reelFrames = BuildLumbrioFrames(lamps, 1, kReelPictures);
        constexpr float kTubeHeights[kTubeKinds] = {172.5f, 120.0f, 80.0f};
        for (int32_t t = 0; t < kTubeKinds; ++t) {
            // Half the height serves as both centre and half size, so each tube stands on y 0 and
            // ends at its listed height.
            const float h = kTubeHeights[t];
            a.tubeBase[t] = BuildBoxModel({18.0f, 4.0f, 18.0f}, kSteel);
            a.tubeTurn[t] = BuildBoxObject({0.0f, h * 0.5f, 0.0f}, {14.0f, h * 0.5f, 14.0f}, 0xFF40A0C0u);
        }
        a.hand = BuildHand();
        BuildBoard(a);
        a.barrier = BuildBoxObject({0.0f, 30.0f, 0.0f}, {40.0f, 30.0f, 2.0f}, 0x8040C0FFu);
        a.coin = BuildBoxObject({0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 0.5f}, kGold);
        BuildLion(a);
        a.showerWater = BuildLumbrioPanel(2, 1.6f, 22.5f, 0x8080C0FFu, 3);
        auto* drop = new SpriteAnimEntry[1]{SpriteAnimEntry{2, 6, 1, 3, 0, 0, 63, 255, 0}};
        // The texture list is borrowed from GetLumbrioArt, not copied, and the animation table has
        // a single entry, so only index 0 is valid.
        a.waterDrop = new SpriteRecord{{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, GetLumbrioArt().hallTexList, drop};
        a.fan = BuildBoxObject({0.0f, 2.0f, 0.0f}, {24.0f, 2.0f, 24.0f}, kSteel);
        a.fanPiece = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.1f}, 0xFFD0C090u);
        a.buzzLights[0] = BuildBoxObject({0.0f, 40.0f, 0.0f}, {60.0f, 8.0f, 2.0f}, 0xFF60FF80u);
        a.buzzLights[1] = BuildBoxObject({0.0f, 10.0f, 0.0f}, {15.0f, 6.0f, 2.0f}, 0xFFFF6060u);
        for (int32_t i = 0; i < 2; ++i) {
            // Both swap entries point at the same material of this light's own model, so they are
            // alternatives for one surface.
            MATERIAL* m = &a.buzzLights[i]->model->materials[0];
            a.buzzLightSwaps[i] = new TexSwapEntry[2]{TexSwapEntry{m, 16u, 0u}, TexSwapEntry{m, 15u, 0u}};
        }
        a.neon = BuildLumbrioPanel(kNeonSets, 60.0f, 20.0f, 0xFFFF40C0u);
        a.neonFrames = BuildLumbrioFrames(a.neon, kNeonSets, kNeonPictures);
        for (int32_t picture = 0; picture < kNeonPictures; ++picture)
            for (int32_t set = 0; set < kNeonSets; ++set) {
                // Entries are grouped by picture, then by set: picture 2, set 1 is entry 2 *
                // kNeonSets + 1. Each set moves along one texture axis only, v where kNeonStepsV
                // is set and u otherwise, and the other step is written as zero.
                UvFrameEntry& e = a.neonFrames[picture * kNeonSets + set];
                const uint16_t step = kNeonSteps[picture];
                e.uStep = kNeonStepsV[set] ? uint16_t{0} : step;
                e.vStep = kNeonStepsV[set] ? step : uint16_t{0};
            }
        a.pole = BuildPole();
        return a;
    }();
    return art;
}
