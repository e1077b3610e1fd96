/*
 * Supplies cutscene models, motions, actions and texture lists on request, building most of them
 * at first use and keeping them in statics. An action request runs from owner letter and label to
 * a frame count, then to the owner's tree, and ends as a sway motion joined to that tree and
 * stored in a shared map. Texture lists come from constant records, except for archives that
 * belong to the game, which are asked for by name. Requests outside the known ranges give null or
 * 0.
 */
#include "content/q408eventart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "lib3d/types.h"

#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace {

// Joins the archive name and a suffix as adjacent literals, so "FROG" yields "FROG_0" to "FROG_3".
// The four entries must agree with kQ408ListTextures, which every list gives as its count. The
// const_cast only fits the field's type: the names are literals and must not be written to.
#define Q408_NAMES(a)                                                                                        \
    {const_cast<char*>(a "_0"), 0u, nullptr}, {const_cast<char*>(a "_1"), 0u, nullptr},                      \
        {const_cast<char*>(a "_2"), 0u, nullptr}, {                                                          \
        const_cast<char*>(a "_3"), 0u, nullptr                                                               \
    }

TEXNAME g_grauvikNames[] = {Q408_NAMES("GRAUVIK")};
TEXNAME g_q407BodyNames[] = {Q408_NAMES("EV_Q407_BODY")};
TEXNAME g_q407JetNames[] = {Q408_NAMES("EV_Q407_FUN")};
TEXNAME g_q409Names[] = {Q408_NAMES("EV_Q409_BODY")};
TEXNAME g_q410Names[] = {Q408_NAMES("EV_Q410_BODY")};
TEXNAME g_q411Names[] = {Q408_NAMES("EV_Q411_BODY")};
TEXNAME g_spotlightNames[] = {Q408_NAMES("EV_SPOTLIGHT")};
TEXNAME g_frogNames[] = {Q408_NAMES("FROG")};
TEXNAME g_kaeruNames[] = {Q408_NAMES("DUNMO_KAERU")};
TEXNAME g_factoryNames[] = {Q408_NAMES("PVMQ407FACTORY")};
TEXNAME g_bird1Names[] = {Q408_NAMES("VER1_WING")};
TEXNAME g_bird2Names[] = {Q408_NAMES("VER2_WING")};
TEXNAME g_lirraNames[] = {Q408_NAMES("LIRRA")};
TEXNAME g_frog1Names[] = {Q408_NAMES("FROG1")};
TEXNAME g_frog2Names[] = {Q408_NAMES("FROG2")};
TEXNAME g_frog3Names[] = {Q408_NAMES("FROG3")};
TEXNAME g_beamNames[] = {Q408_NAMES("CAPTUREBEAM")};
TEXNAME g_rippleNames[] = {Q408_NAMES("WAVE7_WA")};
TEXNAME g_oanuNames[] = {Q408_NAMES("OANU")};

#undef Q408_NAMES

// The order must match the kQ408List enum and the rows of Q408EventLists, because one index
// selects from all three. A new archive needs an entry at the same place in each.
constexpr const char* kArchiveNames[kQ408ListCount] = {
    "GRAUVIK",      "EV_Q407_BODY", "EV_Q407_FUN", "EV_Q409_BODY", "EV_Q410_BODY",
    "EV_Q411_BODY", "EV_SPOTLIGHT", "FROG",        "DUNMO_KAERU",  "PVMQ407FACTORY",
    "VER1_WING",    "VER2_WING",    "LIRRA",       "FROG1",        "FROG2",
    "FROG3",        "CAPTUREBEAM",  "WAVE7_WA",    "OANU",
};

// Motion lengths by label (0: no such label).
// Q1-Q6 of the first scenes; 7-9 the three 30-frame ones of the return (30a, 30b, 30c), 10 its 40-frame
// one, 11 its 60-frame one, 12 its 2-frame one.
constexpr int32_t kQ408Frames[13] = {0, 60, 30, 20, 15, 30, 60, 30, 30, 30, 40, 60, 2};
constexpr int32_t kGrauvikFrames[18] = {0,  40, 60, 60, 60, 40, 40, 90, 30,
                                        30, 90, 30, 30, 40, 30, 30, 90, 31};
constexpr int32_t kQ407Frames[6] = {0, 16, 30, 16, 32, 16};
constexpr int32_t kRobotFrames[7] = {0, 16, 30, 16, 60, 32, 15};
constexpr int32_t kFrogFrames[2] = {0, 16};
constexpr int32_t kLirraFrames[7] = {0, 21, 31, 32, 5, 5, 5};
constexpr int32_t kBirdFrames[8] = {0, 40, 30, 21, 5, 5, 31, 32};
constexpr int32_t kBirdBFrames[2] = {0, 30};
constexpr int32_t kBirdNodes = 10;
constexpr int32_t kHallGrauvikFrames[12] = {0, 40, 30, 90, 40, 30, 30, 30, 90, 90, 31, 45};
constexpr int32_t kBroughtFrogFrames[3] = {0, 16, 48};
constexpr int32_t kOanuFrames[6] = {0, 32, 12, 64, 64, 80};
// Oanu's figure as her actor draws it.
constexpr int32_t kOanuNodes = 24;
constexpr int32_t kOanuFigure = 7400;

// Grauvik's figure as his character draws it.
constexpr int32_t kGrauvikNodes = 24;
constexpr int32_t kGrauvikFigure = 7100;
// The series robots' trees.
constexpr int32_t kRobotFigure = 7600;
constexpr int32_t kFrogNodes = 6;
constexpr float kFrogHeight = 3.0f;

// Variants keep each owner's motions apart from every other sway of the content.
constexpr int32_t kVariantBase = 7800;

// The labels field is the array's length with the unused entry 0 included, so the highest label is
// one less: 13 for 'Q' means labels 1 to 12. A value larger than the array would let FramesOf read
// past its end.
struct Owner {
    char letter;
    const int32_t* frames;
    int32_t labels;
};
// The three 'R', 'S' and 'T' robots share one length table but not their trees or cache keys, so a
// changed length there affects all three.
constexpr Owner kOwners[] = {
    {'Q', kQ408Frames, 13},       {'G', kGrauvikFrames, 18}, {'P', kQ407Frames, 6},
    {'R', kRobotFrames, 7},       {'S', kRobotFrames, 7},    {'T', kRobotFrames, 7},
    {'F', kFrogFrames, 2},        {'L', kLirraFrames, 7},    {'H', kHallGrauvikFrames, 12},
    {'K', kBroughtFrogFrames, 3}, {'O', kOanuFrames, 6},     {'W', kBirdFrames, 8},
    {'V', kBirdBFrames, 2},
};

const Owner* OwnerOf(char letter) {
    for (const Owner& o : kOwners)
        if (o.letter == letter) return &o;
    return nullptr;
}

// Unknown owners, label 0 and labels past the end all give 0, which callers take as no action. For
// 'K', label 2 gives 48 and label 3 gives 0.
int32_t FramesOf(char owner, int32_t label) {
    const Owner* o = OwnerOf(owner);
    return o != nullptr && label >= 1 && label < o->labels ? o->frames[label] : 0;
}

OBJECT* Q408Root() {
    void* table = GetModuleContent("chrmodels", "___Q408_OBJECTS");
    return table != nullptr ? static_cast<OBJECT**>(table)[0] : nullptr;
}

// The owner's tree and its node count.
OBJECT* TreeOf(char owner, int32_t* nodes) {
    // Every case sets the node count along with the tree. The two must belong together, since the
    // count sizes the motion that will drive that tree.
    switch (owner) {
    case 'Q':
        *nodes = ContentActionNodes(6, 0);
        return Q408Root();
    // Both letters use the same figure; they differ only in their motion lengths and in the
    // variants derived from the letter.
    case 'G':
    case 'H':
        *nodes = kGrauvikNodes;
        return GetLinkedFigure(kGrauvikNodes, kGrauvikFigure);
    case 'P':
        *nodes = kSeriesRobotNodes;
        return GetSeriesRobotModel(3);
    case 'R':
        *nodes = kSeriesRobotNodes;
        return GetSeriesRobotModel(2);
    case 'S':
        *nodes = kSeriesRobotNodes;
        return GetSeriesRobotModel(1);
    case 'T':
        *nodes = kSeriesRobotNodes;
        return GetSeriesRobotModel(0);
    case 'F':
    case 'K':
        *nodes = kFrogNodes;
        return GetShowFrogModel();
    case 'O':
        *nodes = kOanuNodes;
        return GetLinkedFigure(kOanuNodes, kOanuFigure);
    case 'L': {
        *nodes = ContentActionNodes(5, 0);
        void* table = GetModuleContent("chrmodels", "___LIRRA_OBJECTS");
        return table != nullptr ? static_cast<OBJECT**>(table)[0] : nullptr;
    }
    case 'W': {
        // Built once, when 'W' is first asked for, so all of this owner's actions move one tree.
        // The 'V' bird has the same shape in another colour and its own static.
        static OBJECT* bird = BuildFigure(kBirdNodes, 0xFF60A0E0u, 3.0f);
        *nodes = kBirdNodes;
        return bird;
    }
    case 'V': {
        static OBJECT* bird = BuildFigure(kBirdNodes, 0xFF5090D0u, 3.0f);
        *nodes = kBirdNodes;
        return bird;
    }
    default:
        *nodes = 0;
        return nullptr;
    }
}

// The map is allocated and never deleted, so the stored actions stay reachable until the process
// ends, even while other statics are being destroyed.
std::map<int32_t, ACTION*>& Cache() {
    static auto* cache = new std::map<int32_t, ACTION*>();
    return *cache;
}

} // namespace

TEXLIST Q408EventLists[kQ408ListCount] = {
    {g_grauvikNames, kQ408ListTextures},   {g_q407BodyNames, kQ408ListTextures},
    {g_q407JetNames, kQ408ListTextures},   {g_q409Names, kQ408ListTextures},
    {g_q410Names, kQ408ListTextures},      {g_q411Names, kQ408ListTextures},
    {g_spotlightNames, kQ408ListTextures}, {g_frogNames, kQ408ListTextures},
    {g_kaeruNames, kQ408ListTextures},     {g_factoryNames, kQ408ListTextures},
    {g_bird1Names, kQ408ListTextures},     {g_bird2Names, kQ408ListTextures},
    {g_lirraNames, kQ408ListTextures},     {g_frog1Names, kQ408ListTextures},
    {g_frog2Names, kQ408ListTextures},     {g_frog3Names, kQ408ListTextures},
    {g_beamNames, kQ408ListTextures},      {g_rippleNames, kQ408ListTextures},
    {g_oanuNames, kQ408ListTextures},
};

const char* Q408EventListName(int32_t n) {
    return n >= 0 && n < kQ408ListCount ? kArchiveNames[n] : nullptr;
}

namespace {

// Picks the archives whose record belongs to the game. Their rows in Q408EventLists keep the
// indexes aligned, but neither lookup below hands them out; otherwise one archive could have two
// different list records.
bool Shared(int32_t n) {
    return n == kQ408ListGrauvik || n == kQ408ListFrogKaeru || n == kQ408ListBird1 || n == kQ408ListBird2 ||
           n == kQ408ListLirra || n == kQ408ListRipple || n == kQ408ListOanu;
}

} // namespace

// The comparison is exact, including case. A shared archive such as "LIRRA" gives null just like
// an unknown name, so null doesn't mean that the archive is absent from the table.
TEXLIST* FindQ408EventList(const char* archive) {
    if (archive == nullptr) return nullptr;
    for (int32_t n = 0; n < kQ408ListCount; ++n)
        if (!Shared(n) && std::strcmp(archive, kArchiveNames[n]) == 0) return &Q408EventLists[n];
    return nullptr;
}

TEXLIST* Q408EventList(int32_t n) {
    if (n < 0 || n >= kQ408ListCount) return nullptr;
    return Shared(n) ? GetLinkedTexList(kArchiveNames[n]) : &Q408EventLists[n];
}

ACTION* GetQ408EventAction(char owner, int32_t label) {
    const int32_t frames = FramesOf(owner, label);
    if (frames <= 0) return nullptr;
    // With labels below 100 the key is unique per owner and label: 'Q' is 81, so label 12 gives
    // 8112, while 'R' label 1 gives 8201. Bad labels have already returned, so they never add a
    // slot.
    ACTION*& a = Cache()[owner * 100 + label];
    if (a == nullptr) {
        int32_t nodes = 0;
        OBJECT* tree = TreeOf(owner, &nodes);
        // Leaves the slot null when the tree isn't available, so a later request tries again
        // instead of remembering the failure.
        if (tree == nullptr || nodes <= 0) return nullptr;
        // Each letter gets a block of 20 variants: 'Q' label 12 gives 7800 + 1620 + 12 = 9432, and
        // 'R' starts at 9440. A label of 20 or more would run into the next letter's block. The
        // lowest owner, 'F', starts at 9200, above the offsets 900 to 960 used further down.
        a = BuildAction(tree, BuildSwayMotion(nodes, kVariantBase + owner * 20 + label, frames));
    }
    return a;
}

int32_t Q408EventActionFrames(char owner, int32_t label) {
    return FramesOf(owner, label);
}

// The number is added to the figure base, so 0 to 3 ask for figures 7600 to 7603. The order is the
// reverse of the robots' own numbering, as TreeOf's cases show.
OBJECT* GetSeriesRobotModel(int32_t n) {
    return n >= 0 && n < 4 ? GetLinkedFigure(kSeriesRobotNodes, kRobotFigure + n) : nullptr;
}

OBJECT* GetQ407JetModel() {
    static OBJECT* jet = BuildBoxObject({0.0f, -1.5f, 0.0f}, {1.2f, 1.5f, 1.2f}, 0xFFE08030u);
    return jet;
}

OBJECT* GetSpotlightModel() {
    // The beam hangs down from the lamp: a long pale column below a dark box.
    static OBJECT* lamp = [] {
        OBJECT* root = BuildBoxObject({0.0f, 0.0f, 0.0f}, {4.0f, 3.0f, 4.0f}, 0xFF303438u);
        // Linked inside the one-time initializer, so the beam is attached just once and hangs from
        // the lamp in the tree. Its alpha of 0x60 against the lamp's 0xFF makes it see-through.
        root->child = BuildBoxObject({0.0f, -60.0f, 0.0f}, {10.0f, 57.0f, 10.0f}, 0x60FFF4C0u);
        return root;
    }();
    return lamp;
}

OBJECT* GetShowFrogModel() {
    static OBJECT* frog = BuildFigure(kFrogNodes, 0xFF50A040u, kFrogHeight);
    return frog;
}

const ScriptMovePath* GetSparkleFlightPath() {
    // Up from the frog and away in a widening curve over 60 entries.
    static const ScriptMovePath* path = [] {
        // The path keeps a pointer into this vector's storage, so the vector is never freed and
        // must not grow once the path is made.
        auto* points = new std::vector<ScriptMovePoint>();
        for (int32_t i = 0; i < 60; ++i) {
            const float t = static_cast<float>(i);
            // Entry 0 has no offset, so the flight begins where the sparkle stands. Entry 10 is
            // about (30, 19, -15.6). The last value reaches about -40 near entry 39 and swings
            // back to about -28 by entry 59.
            points->push_back(ScriptMovePoint{0, 0, 0, 0, 3.0f * t, 1.5f * t + 4.0f * std::sin(t * 0.15f),
                                              -40.0f * std::sin(t * 0.04f)});
        }
        return new ScriptMovePath{static_cast<int32_t>(points->size()), points->data()};
    }();
    return path;
}

const EventPadRecord* GetRotaryWalkOffPadRecord() {
    // Twenty frames at rest, the stick held forward (towards the floor's edge) with a slight drift,
    // then released for the last sixteen.
    static const EventPadRecord* record = [] {
        constexpr uint32_t kRest = 20, kRelease = 16;
        auto* e = new EventPadEntry[kRotaryWalkOffEntries];
        for (uint32_t i = 0; i < kRotaryWalkOffEntries; ++i) {
            // Of the 166 entries, 0 to 19 and 150 to 165 are neutral, which leaves 130 with the
            // stick held.
            if (i < kRest || i >= kRotaryWalkOffEntries - kRelease) {
                e[i] = EventPadEntry{0, 0, 0};
                continue;
            }
            // The drift steps through 190, 191, 192 and 193, six frames each, and repeats every 24
            // frames. The next line's casts keep the low byte's bits in a signed field, so 190 is
            // stored as -66.
            const int32_t angle = 192 + static_cast<int32_t>((i - kRest) % 24) / 6 - 2;
            e[i] = EventPadEntry{0, static_cast<int8_t>(static_cast<uint8_t>(angle & 0xFF)), 220};
        }
        return new EventPadRecord{e, kRotaryWalkOffEntries};
    }();
    return record;
}

// The first call builds all eight trees, even if its index is out of range; the range is tested
// only when choosing the result.
OBJECT* GetFactoryTree(int32_t n) {
    // The hall: floor, two walls, the ceiling beams and four pillars along the assembly line.
    static OBJECT* trees[kFactoryFixedTrees] = {
        BuildBoxObject({0.0f, -2.0f, 0.0f}, {200.0f, 2.0f, 80.0f}, 0xFF404448u),
        BuildBoxObject({0.0f, 40.0f, -82.0f}, {200.0f, 40.0f, 2.0f}, 0xFF50545Cu),
        BuildBoxObject({0.0f, 40.0f, 82.0f}, {200.0f, 40.0f, 2.0f}, 0xFF50545Cu),
        BuildBoxObject({0.0f, 78.0f, 0.0f}, {200.0f, 2.0f, 6.0f}, 0xFF30343Au),
        BuildBoxObject({-120.0f, 40.0f, -40.0f}, {4.0f, 40.0f, 4.0f}, 0xFF686C74u),
        BuildBoxObject({-40.0f, 40.0f, -40.0f}, {4.0f, 40.0f, 4.0f}, 0xFF686C74u),
        BuildBoxObject({40.0f, 40.0f, -40.0f}, {4.0f, 40.0f, 4.0f}, 0xFF686C74u),
        BuildBoxObject({120.0f, 40.0f, -40.0f}, {4.0f, 40.0f, 4.0f}, 0xFF686C74u),
    };
    return n >= 0 && n < kFactoryFixedTrees ? trees[n] : nullptr;
}

OBJECT* GetFactoryPlacedTree(int32_t n) {
    // The conveyor belt and the elder robot's cradle.
    static OBJECT* trees[kFactoryPlacedTrees] = {
        BuildBoxObject({0.0f, 0.0f, 0.0f}, {150.0f, 0.5f, 6.0f}, 0xFF202226u),
        BuildBoxObject({0.0f, 0.0f, 0.0f}, {12.0f, 3.0f, 12.0f}, 0xFF806040u),
    };
    return n >= 0 && n < kFactoryPlacedTrees ? trees[n] : nullptr;
}

// Each arm has its own tree and a variant from 8700 to 8703, and is built only when first asked
// for. The range test must come before the slot is touched.
ACTION* GetFactoryArm(int32_t n) {
    constexpr int32_t kArmNodes = 6;
    constexpr int32_t kArmFrames[kFactoryArms] = {60, 45, 80, 50};
    static ACTION* arms[kFactoryArms] = {};
    if (n < 0 || n >= kFactoryArms) return nullptr;
    if (arms[n] == nullptr)
        arms[n] = BuildAction(BuildFigure(kArmNodes, 0xFFB08020u, 20.0f),
                              BuildSwayMotion(kArmNodes, kVariantBase + 900 + n, kArmFrames[n]));
    return arms[n];
}

// The motion is sized for kFrogNodes, the count GetShowFrogModel builds with, so it fits only a
// tree of that shape.
MOTION* GetRejectedFrogMotion(int32_t n) {
    constexpr int32_t kFrames[3] = {30, 40, 30};
    return n >= 0 && n < 3 ? BuildSwayMotion(kFrogNodes, kVariantBase + 950 + n, kFrames[n]) : nullptr;
}

namespace {

// Every node a motion walks: the tree and the root's own siblings.
int32_t WalkedNodes(const OBJECT* o) {
    return o == nullptr ? 0 : 1 + WalkedNodes(o->child) + WalkedNodes(o->sibling);
}

} // namespace

ACTION* GetPastCreatureAction() {
    constexpr int32_t kSingFrames = 61;
    static ACTION* action = nullptr;
    if (action == nullptr) {
        auto** table = static_cast<OBJECT**>(GetModuleContent("kuv03models", "___KUV03_OBJECTS"));
        // Object 1 is read only after the table is known to hold more than one entry. Until then
        // the action stays null and the next call looks again.
        OBJECT* creature = table != nullptr && GetModuleContentCount("kuv03models", "___KUV03_OBJECTS") > 1
                               ? table[1]
                               : nullptr;
        if (creature != nullptr)
            action = BuildAction(creature,
                                 BuildSwayMotion(WalkedNodes(creature), kVariantBase + 960, kSingFrames));
    }
    return action;
}

TEXLIST* GetPastCreatureTexList() {
    auto** table = static_cast<TEXLIST**>(GetModuleContent("kuv03models", "___KUV03_TEXLISTS"));
    return table != nullptr ? table[0] : nullptr;
}
