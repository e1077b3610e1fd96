#include "content/torvoflightart.h"

#include "content/kipoeventart.h"
#include "content/modelkit.h"
#include "lib3d/action.h"

#include <initializer_list>
#include <map>

const char* const kTorvoFlightArchives[kTorvoFlightArchiveCount] = {
    "EV_OV1_WITH_TORVO", "EV_OV2BEFORE_WITH_TORVO", "EV_OV2CHANGE_WITH_TORVO"};

namespace {

constexpr uint32_t kHullColour = 0xFFD03828u;
constexpr uint32_t kUpgradedHullColour = 0xFF3050C8u;
constexpr uint32_t kWingColour = 0xFFE8D070u;
constexpr uint32_t kStrutColour = 0xFF604830u;
constexpr uint32_t kRiderColour = 0xFF2860E0u;
constexpr uint32_t kSkinColour = 0xFFF0C090u;
constexpr uint32_t kPilotColour = 0xFF3060C0u;
constexpr uint32_t kBladeColour = 0xFF383838u;
constexpr uint32_t kSkyGemColour = 0xFF60C8F0u;
constexpr uint32_t kEventPartColour = 0xFFE03020u;
constexpr int32_t kOv1Variant = 9500, kOv2Variant = 9510, kOv2ChangeVariant = 9520;
constexpr int32_t kShipVariant = 9530, kSkyGemVariant = 9540;

OBJECT* Box(VECTOR at, VECTOR half, uint32_t colour) {
    return BuildBoxObject(at, half, colour);
}

// Torvo seated: his body with his head as its child.
OBJECT* SeatedRider(VECTOR at) {
    OBJECT* body = Box(at, {0.9f, 1.2f, 0.9f}, kRiderColour);
    body->child = Box({0.0f, 1.9f, 0.0f}, {0.8f, 0.8f, 0.8f}, kSkinColour);
    return body;
}

// Kipo at the controls: his body with his head as its child.
OBJECT* SeatedPilot(VECTOR at) {
    OBJECT* body = Box(at, {0.8f, 1.0f, 0.8f}, kPilotColour);
    body->child = Box({0.0f, 1.7f, 0.0f}, {0.75f, 0.75f, 0.75f}, kSkinColour);
    return body;
}

// The children of a root as one sibling chain, in order.
void Chain(OBJECT* root, std::initializer_list<OBJECT*> children) {
    OBJECT* previous = nullptr;
    for (OBJECT* c : children) {
        if (previous == nullptr)
            root->child = c;
        else
            previous->sibling = c;
        previous = c;
    }
}

OBJECT* Propeller(float z) {
    OBJECT* hub = Box({0.0f, 0.0f, z}, {0.4f, 0.4f, 0.4f}, kStrutColour);
    hub->child = Box({0.0f, 0.0f, 0.2f}, {0.3f, 3.2f, 0.15f}, kBladeColour);
    return hub;
}

ACTION* Moving(OBJECT* tree, int32_t frames, int32_t variant) {
    return BuildAction(tree, BuildSwayMotion(CountTreeNodes(tree), variant, frames));
}

} // namespace

const TorvoPlaneArt& GetTorvoPlaneArt() {
    static const TorvoPlaneArt art = [] {
        TorvoPlaneArt a{};
        // The first biplane: the rider's seat follows the third child, so cutting the pilot's sibling link
        // leaves the plane without him.
        // Its third child is the pilot in the cockpit (Kipo), the fourth the rider (Torvo); the struts hang
        // under the lower wing.
        a.ov1 = Box({0.0f, 0.0f, 0.0f}, {1.6f, 1.4f, 5.5f}, kHullColour);
        OBJECT* lowerWing = Box({0.0f, -1.2f, 0.8f}, {8.0f, 0.2f, 1.5f}, kWingColour);
        lowerWing->child = Box({0.0f, 2.1f, 0.0f}, {6.0f, 1.0f, 0.15f}, kStrutColour);
        Chain(a.ov1, {Box({0.0f, 3.0f, 0.8f}, {9.0f, 0.2f, 1.6f}, kWingColour), lowerWing,
                      SeatedPilot({0.0f, 1.6f, 1.2f}), SeatedRider({0.0f, 2.2f, -1.5f}),
                      Box({0.0f, 1.4f, -5.0f}, {3.0f, 0.15f, 1.0f}, kWingColour), Propeller(5.8f)});
        a.ov1RiderLink = a.ov1->child->sibling->sibling->sibling;
        a.ov1Roll = Moving(a.ov1, kOv1RollFrames, kOv1Variant);

        // The upgraded biplane: Torvo rides in the third child; the node standing in for him keeps the
        // tree's shape (same children, same sibling) so the motion's tracks stay on their nodes.
        a.ov2 = Box({0.0f, 0.0f, 0.0f}, {1.8f, 1.5f, 6.5f}, kUpgradedHullColour);
        Chain(a.ov2,
              {Box({0.0f, 3.2f, 1.0f}, {10.0f, 0.2f, 1.8f}, kWingColour),
               Box({0.0f, -1.3f, 1.0f}, {9.0f, 0.2f, 1.7f}, kWingColour), SeatedRider({0.0f, 2.3f, -2.0f}),
               Box({0.0f, 1.5f, -6.0f}, {3.4f, 0.15f, 1.1f}, kWingColour),
               Box({0.0f, 2.6f, -6.2f}, {0.15f, 1.3f, 1.0f}, kUpgradedHullColour), Propeller(6.8f)});
        a.ov2Rider = a.ov2->child->sibling->sibling;
        a.ov2RiderHidden = new OBJECT{};
        a.ov2RiderHidden->child = a.ov2Rider->child;
        a.ov2RiderHidden->sibling = a.ov2Rider->sibling;
        a.ov2Flutter = Moving(a.ov2, kOv2FlutterFrames, kOv2Variant);

        a.ov2Change = Box({0.0f, 0.0f, 0.0f}, {1.8f, 1.5f, 6.5f}, kUpgradedHullColour);
        Chain(a.ov2Change, {Box({0.0f, 1.0f, 1.0f}, {12.0f, 0.25f, 2.2f}, kWingColour),
                            Box({-12.0f, 1.0f, 0.0f}, {0.6f, 0.6f, 2.5f}, kStrutColour),
                            Box({12.0f, 1.0f, 0.0f}, {0.6f, 0.6f, 2.5f}, kStrutColour),
                            SeatedRider({0.0f, 2.3f, -2.0f}), Propeller(6.8f)});
        a.ov2ChangeAction = Moving(a.ov2Change, kOv2ChangeFrames, kOv2ChangeVariant);
        return a;
    }();
    return art;
}

ACTION* GetFlyingShipAction() {
    static ACTION* ship = GetKipoSceneAction(GetDistantFortressTree(), kFlyingShipFrames, kShipVariant);
    return ship;
}

ACTION* GetSkyGemAction(int32_t frames) {
    static auto* actions = new std::map<int32_t, ACTION*>();
    ACTION*& a = (*actions)[frames];
    if (a != nullptr) return a;
    static OBJECT* stone = [] {
        OBJECT* s = Box({0.0f, 2.5f, 0.0f}, {1.2f, 2.2f, 1.2f}, kSkyGemColour);
        s->child = Box({0.0f, 0.0f, 0.0f}, {1.7f, 1.0f, 0.6f}, kSkyGemColour);
        s->child->ang = ANGLE3{0, 0x2000, 0};
        return s;
    }();
    a = Moving(stone, frames, kSkyGemVariant);
    return a;
}

OBJECT* GetTorvoEventPart() {
    static OBJECT* part = Box({0.0f, 0.0f, 0.0f}, {0.9f, 0.9f, 0.9f}, kEventPartColour);
    return part;
}
