#include "content/marketscenery.h"

#include "content/modelkit.h"
#include "content/paint.h"

#include <vector>

namespace {

constexpr uint32_t kFirstIndex = 0x00FA0000; // the market scenery's own range of global indices
constexpr int32_t kKeeperNodes = 11;
constexpr int32_t kStandNodes = 6;
constexpr int32_t kLampNodes = 3;
constexpr uint32_t kKeeperColour = 0xFF7A4FA0u, kStandColour = 0xFFB08040u, kLampColour = 0xFFF0D060u;

// The shell: the lower half of a hatched egg, a cup with a broken rim, in the egg's light shades.
constexpr float kShellHalf = 1.2f;    // across, both ways
constexpr float kShellWall = 0.075f;  // half the walls' thickness
constexpr float kShellBottom = -0.4f; // its underside
constexpr float kShellFloor = -0.25f; // the top of its floor
constexpr float kShellRim = 0.6f;     // the walls' top between the points of the broken rim
constexpr float kShellPoint = 1.0f;   // the rim's points
constexpr float kShellPointHalf = 0.15f;
constexpr float kShellPoints[4] = {-0.9f, -0.3f, 0.3f, 0.9f}; // along each wall
constexpr uint32_t kShellLight = 0xFFF8F0E0u, kShellShade = 0xFFE4D6BEu;

constexpr int32_t Nodes(int32_t piece) {
    return piece == MarketKeeper ? kKeeperNodes : piece == MarketStand ? kStandNodes : kLampNodes;
}

} // namespace

OBJECT* MarketSceneryModel(int32_t piece) {
    static OBJECT* keeper = BuildFigure(kKeeperNodes, kKeeperColour, 6.0f);
    static OBJECT* stand = BuildFigure(kStandNodes, kStandColour, 4.0f, true);
    static OBJECT* lamp = BuildFigure(kLampNodes, kLampColour, 1.5f);
    return piece == MarketKeeper  ? keeper
           : piece == MarketStand ? stand
           : piece == MarketLamp  ? lamp
                                  : nullptr;
}

MODEL* MarketShellModel() {
    static MODEL* shell = [] {
        constexpr VECTOR kAlongX{1.0f, 0.0f, 0.0f}, kAlongZ{0.0f, 0.0f, 1.0f};
        const float inner = kShellHalf - kShellWall;
        std::vector<ModelBlock> blocks;
        blocks.push_back(ModelBlock{{0.0f, kShellBottom, 0.0f},
                                    {0.0f, kShellFloor, 0.0f},
                                    kShellHalf,
                                    kShellHalf,
                                    kShellHalf,
                                    kShellHalf,
                                    kShellLight,
                                    kAlongX});
        // The four walls, each with its points; front and back run along x, the sides along z.
        for (int32_t w = 0; w < 4; ++w) {
            const bool acrossX = w < 2;
            const float at = (w % 2 == 0 ? 1.0f : -1.0f) * inner;
            const VECTOR side = acrossX ? kAlongX : kAlongZ;
            const auto place = [&](float along, float y) {
                return acrossX ? VECTOR{along, y, at} : VECTOR{at, y, along};
            };
            blocks.push_back(ModelBlock{place(0.0f, kShellFloor), place(0.0f, kShellRim), kShellHalf,
                                        kShellWall, kShellHalf, kShellWall, kShellLight, side});
            for (float p : kShellPoints)
                blocks.push_back(ModelBlock{place(p, kShellRim), place(p, kShellPoint), kShellPointHalf,
                                            kShellWall, 0.0f, kShellWall, kShellShade, side});
        }
        return BuildBlockModel(blocks.data(), blocks.size());
    }();
    return shell;
}

MOTION* MarketSceneryMotion(int32_t piece, int32_t m, int32_t frames) {
    if (piece < 0 || piece >= MarketSceneryCount || m < 0 || m >= kMarketMotions) return nullptr;
    return BuildSwayMotion(Nodes(piece), piece * kMarketMotions + m, frames);
}

bool WriteMarketSceneryArt(const std::string& folder) {
    return paint::WriteArchives(
        folder, {paint::Archive{kMarketObjectArchive, {paint::Blank(32, 32, paint::kWhite)}, true}},
        kFirstIndex);
}
