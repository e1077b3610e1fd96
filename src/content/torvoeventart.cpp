/*
 * Pairs node trees with generated sway motions of a requested length and remembers each resulting
 * action by the arguments that produced it. Trees come from three places: the character module's
 * standing actions, a model passed in by the caller, or boxes and figures built here. Cache
 * entries are never erased, so a returned action stays usable for the rest of the process. The
 * plane and the station frame take no arguments and are built together once.
 */
#include "content/torvoeventart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "gamestate.h"
#include "lib3d/action.h"
#include "vy/vy_primitives.h"

#include <array>
#include <map>
#include <tuple>

// The array size is fixed by the header's count: a surplus name fails to compile, but a missing
// one leaves a null pointer at the end, so change both together.
const char* const kTorvoEventArchives[kTorvoEventArchiveCount] = {
    "ICM0001_3",       "QMPATCAR_BODY", "EV_HELI",      "EV_NYRU0_MANJU", "EV_S_T2C_BODY", "M_JQ_PURPLE",
    "EV_HOVRIK0",      "CAPTUREBEAM",   "M_JQ_WHITE",   "MGHAND",         "M_JQ_BLUE",     "M_JQ_GREEN",
    "NYRU2",           "NYRU4_COMMON",  "NYRU_SURFACE", "jvu1jet",        "jvu1jetb",      "EV_HOVRIK1",
    "EV_GRAUVIK_BODY", "VER1_WING",     "VER2_WING",    "LIRRA"};

namespace {

constexpr uint32_t kHullColour = 0xFFD03828u;
constexpr uint32_t kWingColour = 0xFFE8D070u;
constexpr uint32_t kStrutColour = 0xFF604830u;
constexpr uint32_t kBladeColour = 0xFF383838u;
// The plane's body takes 7800 and its propeller 7801; gems add their index to 7810, giving 7810 to
// 7813, below the bird's 7820.
constexpr int32_t kPlaneVariant = 7800;
constexpr int32_t kGemVariant = 7810;
constexpr int16_t kScreenWidth = 640, kScreenHeight = 480;

OBJECT* Box(VECTOR at, VECTOR half, uint32_t colour) {
    return BuildBoxObject(at, half, colour);
}

// The hull along +z with its nose at the front; the wings, struts and tail hang off it as siblings of
// its first child, so the body's sway flutters each part on its own.
OBJECT* BuildPlaneBody() {
    OBJECT* hull = Box({0, 0, 0}, {1.6f, 1.4f, 5.5f}, kHullColour);
    OBJECT* upper = Box({0, 3.0f, 0.8f}, {9.0f, 0.2f, 1.6f}, kWingColour);
    OBJECT* lower = Box({0, -1.2f, 0.8f}, {8.0f, 0.2f, 1.5f}, kWingColour);
    OBJECT* struts = Box({0, 0.9f, 0.8f}, {6.0f, 1.0f, 0.15f}, kStrutColour);
    OBJECT* tail = Box({0, 1.4f, -5.0f}, {3.0f, 0.15f, 1.0f}, kWingColour);
    OBJECT* fin = Box({0, 2.4f, -5.2f}, {0.15f, 1.2f, 0.9f}, kHullColour);
    OBJECT* wheels = Box({0, -2.4f, 2.0f}, {2.0f, 0.6f, 0.6f}, kStrutColour);
    hull->child = upper;
    upper->sibling = lower;
    lower->sibling = struts;
    struts->sibling = tail;
    tail->sibling = fin;
    fin->sibling = wheels;
    return hull;
}

// Kept as a tree of its own, apart from the hull, so it can run a 5-frame motion while the body
// runs one of 45: nine propeller cycles to one of the body.
OBJECT* BuildPropeller() {
    OBJECT* hub = Box({0, 0, 0}, {0.4f, 0.4f, 0.4f}, kStrutColour);
    hub->child = Box({0, 0, 0}, {0.3f, 3.2f, 0.15f}, kBladeColour);
    return hub;
}

} // namespace

// Frames come before variant here but after it in BuildSwayMotion. Both are int32_t, so swapping
// them would compile without complaint and give a motion of the wrong length.
MOTION* GetEventMotion(int32_t nodes, int32_t frames, int32_t variant) {
    return BuildSwayMotion(nodes, variant, frames);
}

ACTION* GetCharacterEventAction(int32_t character, int32_t frames, int32_t variant) {
    // The figure of each cast member's standing action, so that blends between his own actions and
    // these walk the same tree.
    struct Cast {
        int32_t character;
        const char* actions;
        // Index of the standing action in the member's table: entry 1 for Torvo, entry 0 for the
        // other two.
        int32_t stand;
    };
    static constexpr Cast kCast[] = {
        {0, "___TORVO_ACTIONS", 1}, {2, "___KIPO_ACTIONS", 0}, {3, "___BRUDO_ACTIONS", 0}};
    const Cast* cast = nullptr;
    for (const Cast& c : kCast)
        if (c.character == character) cast = &c;
    // Rejecting unknown characters before the map is touched keeps them from adding entries.
    if (cast == nullptr) return nullptr;
    static auto* actions = new std::map<std::array<int32_t, 3>, ACTION*>();
    // A reference to the map's slot, which operator[] creates as null on first use; assigning to
    // it below is what fills the cache.
    ACTION*& a = (*actions)[{character, frames, variant}];
    if (a != nullptr) return a;
    auto** table = static_cast<ACTION**>(GetModuleContent("chrmodels", cast->actions));
    const ACTION* stand = table != nullptr ? table[cast->stand] : nullptr;
    OBJECT* figure = stand != nullptr ? stand->object : nullptr;
    // The slot stays null on this path, so a later call with the same arguments looks the figure
    // up again instead of remembering the failure.
    if (figure == nullptr) return nullptr;
    const int32_t tracks = ContentMotionTracks(stand->motion);
    // The standing motion's own track count is preferred, so the new motion matches it track for
    // track; the tree's node count serves only when that count is not positive.
    a = BuildAction(figure, GetEventMotion(tracks > 0 ? tracks : CountTreeNodes(figure), frames, variant));
    return a;
}

ACTION* GetEventActionOn(const ACTION* model, int32_t frames, int32_t variant) {
    if (model == nullptr || model->object == nullptr) return nullptr;
    static auto* actions = new std::map<std::tuple<const ACTION*, int32_t, int32_t>, ACTION*>();
    // Keyed by the model's address, not its contents: two models sharing one tree get separate
    // actions, and changing a model after the first call does not rebuild its entry.
    ACTION*& a = (*actions)[{model, frames, variant}];
    if (a != nullptr) return a;
    const int32_t tracks = ContentMotionTracks(model->motion);
    a = BuildAction(model->object,
                    GetEventMotion(tracks > 0 ? tracks : CountTreeNodes(model->object), frames, variant));
    return a;
}

ACTION* GetBirdAction(int32_t frames) {
    static constexpr uint32_t kBirdColour = 0xFFF0D040u;
    static constexpr int32_t kBirdNodes = 3;
    static constexpr int32_t kBirdVariant = 7820;
    static auto* actions = new std::map<int32_t, ACTION*>();
    ACTION*& a = (*actions)[frames];
    if (a != nullptr) return a;
    // One figure serves every length; only the motion differs between entries. Its node count is
    // passed to the motion as well, so the two must stay equal.
    static OBJECT* figure = BuildFigure(kBirdNodes, kBirdColour, 3.0f);
    a = BuildAction(figure, GetEventMotion(kBirdNodes, frames, kBirdVariant));
    return a;
}

ACTION* GetTorvoEventAction(int32_t frames, int32_t variant) {
    return GetCharacterEventAction(kCharacterTorvo, frames, variant);
}

ACTION* GetGemAction(int32_t gem, int32_t frames) {
    static constexpr uint32_t kGemColours[kGemKinds] = {0xFFB040E0u, 0xFFF0F0F0u, 0xFF3060F0u, 0xFF30D060u};
    // Must precede both the cache and the stones array, since gem indexes the latter directly.
    if (gem < 0 || gem >= kGemKinds) return nullptr;
    static auto* actions = new std::map<std::array<int32_t, 3>, ACTION*>();
    ACTION*& a = (*actions)[{gem, frames, 0}];
    if (a != nullptr) return a;
    static OBJECT* stones[kGemKinds] = {};
    // One stone per colour, built on first need and reused for every length: asking for gem 2 at
    // 30 and then 60 frames makes two actions over one tree.
    if (stones[gem] == nullptr) {
        // A cut stone: a tall box with a smaller one turned across it.
        stones[gem] = Box({0, 2.5f, 0}, {1.2f, 2.2f, 1.2f}, kGemColours[gem]);
        stones[gem]->child = Box({0, 0, 0}, {1.7f, 1.0f, 0.6f}, kGemColours[gem]);
        stones[gem]->child->ang = ANGLE3{0, 0x2000, 0};
    }
    a = BuildAction(stones[gem], GetEventMotion(CountTreeNodes(stones[gem]), frames, kGemVariant + gem));
    return a;
}

const TorvoEventArt& GetTorvoEventArt() {
    static const TorvoEventArt art = [] {
        TorvoEventArt a{};
        OBJECT* body = BuildPlaneBody();
        a.planeBody =
            BuildAction(body, GetEventMotion(CountTreeNodes(body), kPlaneBodyFrames, kPlaneVariant));
        OBJECT* propeller = BuildPropeller();
        a.planePropeller = BuildAction(
            propeller, GetEventMotion(CountTreeNodes(propeller), kPlanePropellerFrames, kPlaneVariant + 1));
        // The centre is half the size, (320, 240), so the picture is placed by its middle.
        a.stationFrame = new SpriteAnimEntry{
            kScreenWidth, kScreenHeight, kScreenWidth / 2, kScreenHeight / 2, 0, 0, 255, 255, 0};
        return a;
    }();
    return art;
}
