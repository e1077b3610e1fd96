#include "content/cobbrithcabinart.h"

#include "content/modelkit.h"
#include "lib3d/shapemotion.h"

namespace {

constexpr uint32_t kDeckColour = 0xFF706050u;
constexpr uint32_t kPanelColour = 0xFF405868u;
constexpr uint32_t kWheelColour = 0xFF303030u;
constexpr uint32_t kCrateColour = 0xFF8A6A3Cu;
constexpr uint32_t kFigureColour = 0xFFC03028u;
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

// A looping shape motion of one node: the model's rest points at the ends, squashed by `squash` (flatter
// and wider) halfway. The keys keep copies of their own: the draw morphs the model's points in place.
MOTION* SquashMotion(const MODEL* model, float squash, int32_t frames) {
    auto* rest = new VECTOR[model->pointCount];
    auto* squashed = new VECTOR[model->pointCount];
    for (uint32_t i = 0; i < model->pointCount; ++i) {
        const VECTOR& p = model->points[i];
        rest[i] = p;
        squashed[i] = {p.x * (1.0f + squash * 0.5f), p.y * (1.0f - squash), p.z * (1.0f + squash * 0.5f)};
    }
    auto* keys = new SHAPE_KEY[3]{
        {0, rest}, {static_cast<uint32_t>(frames / 2), squashed}, {static_cast<uint32_t>(frames - 1), rest}};
    auto* track = new MOTION_KEYS{keys, 3};
    return new MOTION{track, static_cast<uint32_t>(frames), kMotionVertex, 1};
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
        a.box = BuildBoxObject({0.0f, 4.9f, 0.0f}, {17.0f, 4.9f, 17.0f}, kCrateColour);
        // The figure: a wide foot and a head that bob and squash about a round body.
        a.figureParts[0] = BuildBoxObject({0.0f, 4.0f, 0.0f}, {15.0f, 4.0f, 15.0f}, kFigureColour);
        a.figureParts[1] = BuildBoxObject({0.0f, 25.0f, 0.0f}, {7.0f, 4.8f, 7.0f}, kFigureColour);
        for (int i = 0; i < 2; ++i) {
            a.figureMotions[i] = BuildSwayMotion(1, i, kCabinFigureFrames);
            a.figureShapes[i] = SquashMotion(a.figureParts[i]->model, 0.2f, kCabinFigureFrames);
        }
        a.figureBody = BuildBoxObject({0.0f, 14.0f, 0.0f}, {11.0f, 6.0f, 11.0f}, kFigureColour);
        return a;
    }();
    return art;
}
