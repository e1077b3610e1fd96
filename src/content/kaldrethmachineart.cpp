/*
 * Builds coloured boxes into the models, node trees and animated trees of one shared
 * KaldrethMachineArt. The first call to GetKaldrethMachineArt runs the lambda and later calls
 * return the same struct, so a change made through one of its pointers reaches every user of that
 * model. Standing lifts a box onto its base, while Rooted hangs an offset box below an unmoved
 * root.
 */
#include "content/kaldrethmachineart.h"

#include "content/modelkit.h"

namespace {

constexpr uint32_t kIron = 0xFF606068u;
constexpr uint32_t kRust = 0xFF80503Au;
constexpr uint32_t kLampRed = 0xFFE03020u;
constexpr uint32_t kStone = 0xFF6A5A50u;
constexpr uint32_t kWood = 0xFF7A5A38u;

// A one-node tree whose box stands with its base at the origin.
OBJECT* Standing(VECTOR half, uint32_t colour) {
    return BuildBoxObject({0.0f, half.y, 0.0f}, half, colour);
}

// An empty root holding the box as its child, so a land record copying the root keeps the offset.
OBJECT* Rooted(OBJECT* child) {
    OBJECT* root = new OBJECT{};
    // OBJECT{} zeroes the scale too, and a zero scale would shrink the child to a point.
    root->scl = {1.0f, 1.0f, 1.0f};
    root->child = child;
    return root;
}

} // namespace

const KaldrethMachineArt& GetKaldrethMachineArt() {
    static const KaldrethMachineArt art = [] {
        KaldrethMachineArt a{};
        OBJECT* machine = Standing({12.0f, 13.0f, 12.0f}, kIron);
        a.ogl = BuildAction(machine, BuildSwayMotion(1, 0, 60));
        a.beaconBase = BuildBoxModel({5.0f, 7.0f, 5.0f}, kIron);
        a.beaconHead = BuildBoxModel({2.0f, 1.5f, 4.0f}, kLampRed);
        a.beaconLamp = BuildBoxModel({2.0f, 1.5f, 4.0f}, kLampRed);
        a.beaconTop = BuildBoxModel({3.0f, 1.0f, 3.0f}, kIron);
        // Heights from the base's centre: the base ends at 7, a head at 9 fills 7.5 to 10.5 and
        // the cap at 11 fills 10 to 12.
        a.beaconHeadOffset = {0.0f, 9.0f, 0.0f};
        a.beaconTopOffset = {0.0f, 11.0f, 0.0f};
        a.lampB = BuildBoxObject({0.0f, 10.0f, 0.0f}, {5.0f, 7.0f, 5.0f}, 0xFFE0D080u);
        a.vent = BuildBoxModel({5.0f, 5.0f, 5.0f}, kIron);
        a.pipeI = BuildBoxObject({0.0f, 18.0f, 0.0f}, {3.0f, 21.0f, 3.0f}, kRust);
        a.pipeBox = BuildBoxObject({0.0f, 0.0f, 0.0f}, {10.0f, 21.0f, 6.0f}, kRust);
        a.pipeL = BuildBoxObject({0.0f, 10.0f, 0.0f}, {3.0f, 8.0f, 3.0f}, kRust);
        for (int32_t i = 0; i < 2; ++i) {
            a.propellerStand[i] = BuildBoxModel({23.0f, 4.0f, 23.0f}, kIron);
            a.propellerFan[i] = BuildBoxModel({118.0f, 2.0f, 12.0f}, kRust);
        }
        // The corners lie about 117.4 from the centre, just under kPropellerDeckRadius, a separate
        // constant that does not follow a new size here.
        a.propellerDeck = BuildBoxObject({0.0f, 0.0f, 0.0f}, {83.0f, 4.0f, 83.0f}, kRust);
        a.gear = BuildAction(Standing({40.0f, 127.0f, 60.0f}, kIron), BuildSwayMotion(1, 1, 50));
        a.relay = BuildAction(Standing({4.0f, 40.0f, 4.0f}, kIron), BuildSwayMotion(1, 2, 60));
        a.sign = BuildBoxObject({0.0f, 0.0f, 0.5f}, {5.8f, 5.8f, 0.6f}, 0xFFD0C040u);
        a.swatterHinge = BuildBoxModel({12.0f, 12.0f, 32.0f}, kIron);
        a.swatterArm = BuildBoxModel({6.0f, 6.0f, 90.0f}, kRust);
        for (int32_t i = 0; i < kStepBlockModels; ++i)
            a.stepBlocks[i] = BuildBoxModel({5.0f, 9.0f, 10.0f}, kStone);
        // Cubes whose corner radius matches each rock's bounding radius.
        constexpr float kRockHalf[kRockModels] = {29.9f, 14.2f, 16.1f, 6.5f, 4.3f, 3.3f};
        // A cube's corner is its half size times the square root of 3 from the centre, so 29.9
        // gives about 51.8.
        for (int32_t i = 0; i < kRockModels; ++i)
            a.rocks[i] = Standing({kRockHalf[i], kRockHalf[i], kRockHalf[i]}, kStone);
        a.poles[0] = Standing({4.0f, 20.0f, 4.0f}, kWood);
        a.poles[1] = Standing({4.0f, 25.0f, 4.0f}, kWood);
        OBJECT* span = BuildBoxObject({0.0f, 0.0f, 1000.0f}, {150.0f, 20.0f, 1000.0f}, kStone);
        a.span = BuildAction(span, BuildSwayMotion(1, 3, 120));
        // Same box as the drawn span, z 0 to 2000; change both together, or the ground parts from
        // the picture.
        a.spanLand = Rooted(BuildBoxObject({0.0f, 0.0f, 1000.0f}, {150.0f, 20.0f, 1000.0f}, kStone));
        a.plankFrame = BuildBoxModel({24.0f, 3.0f, 57.0f}, kIron);
        a.plank = BuildBoxModel({20.0f, 1.5f, 57.0f}, kWood);
        // The land runs from z 0 to 114 ahead of its root, while the plank model is centred, -57
        // to 57.
        a.plankLand = Rooted(BuildBoxObject({0.0f, 0.0f, 57.0f}, {20.0f, 1.5f, 57.0f}, kWood));
        a.bars[0] = a.bars[1] = BuildBoxModel({2.0f, 2.0f, 51.0f}, kIron);
        a.bars[2] = BuildBoxModel({2.0f, 2.0f, 6.0f}, kIron);
        a.bars[3] = BuildBoxModel({2.0f, 2.0f, 15.0f}, kIron);
        a.pulley = BuildBoxModel({3.0f, 8.0f, 3.0f}, kIron);
        a.pulleyWheel = BuildBoxModel({5.0f, 5.0f, 1.0f}, kRust);
        return a;
    }();
    return art;
}
