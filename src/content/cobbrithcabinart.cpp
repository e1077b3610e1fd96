#include "content/cobbrithcabinart.h"

#include "content/modelkit.h"

namespace {

constexpr uint32_t kDeckColour = 0xFF706050u;
constexpr uint32_t kPanelColour = 0xFF405868u;
constexpr uint32_t kWheelColour = 0xFF303030u;
constexpr int32_t kConsoleFrames = 40;
constexpr int32_t kConsoleSway = 3;

// A node whose box lies about its origin and whose pos is the offset from its owner's position.
OBJECT* Node(VECTOR offset, VECTOR half, uint32_t colour) {
    auto* node = new OBJECT{};
    node->model = BuildBoxModel(half, colour);
    node->pos = offset;
    node->scl = {1.0f, 1.0f, 1.0f};
    return node;
}

} // namespace

const CobbrithCabinArt& GetCobbrithCabinArt() {
    static const CobbrithCabinArt art = [] {
        CobbrithCabinArt a{};
        // The turntable: a disc of 80 across, its deck 4 high.
        a.turntable = Node({0.0f, 2.0f, 0.0f}, {40.0f, 2.0f, 40.0f}, kDeckColour);
        a.consoleLand = Node({0.0f, 12.0f, 0.0f}, {20.0f, 12.0f, 10.0f}, kPanelColour);
        a.console = BuildAction(BuildBoxObject({0.0f, 12.0f, 0.0f}, {20.0f, 12.0f, 10.0f}, kPanelColour),
                                BuildSwayMotion(1, kConsoleSway, kConsoleFrames));
        // The stairs: a block of 20 by 20 by 30 with an axle frame and a wheel on either side of it.
        a.stairsBody = Node({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 15.0f}, kDeckColour);
        ShiftModel(a.stairsBody->model, {-4.0f, 10.0f, 0.0f}); // drawn as a bare model
        a.stairsLand = Node({-4.0f, 10.0f, 0.0f}, {10.0f, 10.0f, 15.0f}, kDeckColour);
        a.stairsWheels = Node({-4.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 13.0f}, kWheelColour);
        a.stairsWheels->sibling = Node({-4.0f, 2.0f, 14.0f}, {2.0f, 2.0f, 0.5f}, kWheelColour);
        a.stairsWheels->sibling->sibling = Node({-4.0f, 2.0f, -14.0f}, {2.0f, 2.0f, 0.5f}, kWheelColour);
        a.cubicleDoor = BuildBoxObject({0.0f, 11.0f, 12.0f}, {0.5f, 14.0f, 12.0f}, kPanelColour);
        return a;
    }();
    return art;
}
