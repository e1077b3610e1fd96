#include "content/marketscenery.h"

#include "content/modelkit.h"
#include "content/paint.h"

namespace {

constexpr uint32_t kFirstIndex = 0x00FA0000; // the market scenery's own range of global indices
constexpr int32_t kKeeperNodes = 11;
constexpr int32_t kStandNodes = 6;
constexpr int32_t kLampNodes = 3;
constexpr uint32_t kKeeperColour = 0xFF7A4FA0u, kStandColour = 0xFFB08040u, kLampColour = 0xFFF0D060u;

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

MOTION* MarketSceneryMotion(int32_t piece, int32_t m, int32_t frames) {
    if (piece < 0 || piece >= MarketSceneryCount || m < 0 || m >= kMarketMotions) return nullptr;
    return BuildSwayMotion(Nodes(piece), piece * kMarketMotions + m, frames);
}

bool WriteMarketSceneryArt(const std::string& folder) {
    return paint::WriteArchives(
        folder, {paint::Archive{kMarketObjectArchive, {paint::Blank(32, 32, paint::kWhite)}, true}},
        kFirstIndex);
}
