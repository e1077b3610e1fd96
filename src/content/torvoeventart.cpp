#include "content/torvoeventart.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "lib3d/action.h"
#include "vy/vy_primitives.h"

#include <map>

const char* const kTorvoEventArchives[kTorvoEventArchiveCount] = {"ICM0001_3", "QMPATCAR_BODY", "EV_HELI",
                                                                  "EV_NYRU0_MANJU", "EV_S_T2C_BODY"};

namespace {

constexpr uint32_t kHullColour = 0xFFD03828u;
constexpr uint32_t kWingColour = 0xFFE8D070u;
constexpr uint32_t kStrutColour = 0xFF604830u;
constexpr uint32_t kBladeColour = 0xFF383838u;
constexpr int32_t kPlaneVariant = 7800;
constexpr int32_t kTorvoStandAction = 1;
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

OBJECT* BuildPropeller() {
    OBJECT* hub = Box({0, 0, 0}, {0.4f, 0.4f, 0.4f}, kStrutColour);
    hub->child = Box({0, 0, 0}, {0.3f, 3.2f, 0.15f}, kBladeColour);
    return hub;
}

} // namespace

MOTION* GetEventMotion(int32_t nodes, int32_t frames, int32_t variant) {
    return BuildSwayMotion(nodes, variant, frames);
}

ACTION* GetTorvoEventAction(int32_t frames, int32_t variant) {
    static auto* actions = new std::map<int64_t, ACTION*>();
    ACTION*& a = (*actions)[int64_t(frames) << 32 | uint32_t(variant)];
    if (a != nullptr) return a;
    // The figure his own standing action (entry 1 of his actions) poses, so that blends between the two
    // walk the same tree.
    auto** table = static_cast<ACTION**>(GetModuleContent("chrmodels", "___TORVO_ACTIONS"));
    const ACTION* stand = table != nullptr ? table[kTorvoStandAction] : nullptr;
    OBJECT* figure = stand != nullptr ? stand->object : nullptr;
    if (figure == nullptr) return nullptr;
    const int32_t tracks = ContentMotionTracks(stand->motion);
    a = BuildAction(figure, GetEventMotion(tracks > 0 ? tracks : CountTreeNodes(figure), frames, variant));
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
        a.stationFrame = new SpriteAnimEntry{
            kScreenWidth, kScreenHeight, kScreenWidth / 2, kScreenHeight / 2, 0, 0, 255, 255, 0};
        return a;
    }();
    return art;
}
