// A frame of the garden's market with its goods list open (the list with its 3D icons, the item window
// with the chosen good's preview turning, the ring counter slid in), played through the stage harness's
// main-loop pass on the null device, as a share of the 16.7 ms frame ("share_of_frame").
#include <benchmark/benchmark.h>

#include "frametimer.h"

#include "Advertise/savedata.h"
#include "garden/garden.h"
#include "garden/gardenshop.h"
#include "garden/gardenstage.h"
#include "host/automation_pads.h"
#include "modedispatch.h"
#include "stageharness.h"

#include <cstdint>
#include <string>

namespace {

constexpr int32_t kCityGardenLevel = 39;
constexpr int32_t kGardenShownFrames = 400;
constexpr int32_t kShopOpenFrames = 300;
constexpr int32_t kCounterSlideFrames = 40;
constexpr int32_t kRingTotal = 1234;
constexpr uint32_t kDecide = 0x4;
constexpr uint32_t kWindowNext = 0x400;

bool Has(const stageharness::Stage& stage, const char* field) {
    return stage.Last().text.find(field) != std::string::npos;
}

void Press(stageharness::Stage& stage, uint32_t buttons) {
    host::InstallPadScript({{1, buttons, 0, 0}});
    stage.Step(3);
}

void BM_MarketGoodsListFrame(benchmark::State& state) {
    stageharness::Stage stage(stageharness::StageSetup{.level = kCityGardenLevel, .mode = kTopModeField});
    if (!stage.Ready()) {
        state.SkipWithError("the garden did not start");
        return;
    }
    for (int32_t i = 0; i < kGardenShownFrames && !Has(stage, "garden=4,8,1"); ++i)
        stage.Step(1);
    if (!Has(stage, "garden=4,8,1")) {
        state.SkipWithError("the garden did not show");
        return;
    }
    SetTotalRings(kRingTotal);
    al_requeststage(kGardenStageMarket);
    for (int32_t i = 0; i < kShopOpenFrames && al_shopstate() != kShopMenuInput; ++i) {
        if (al_shopwindowbusy() != 0)
            Press(stage, kWindowNext);
        else
            stage.Step(1);
    }
    if (al_shopstate() != kShopMenuInput) {
        state.SkipWithError("the shop's menu did not come up");
        return;
    }
    Press(stage, kDecide);
    stage.Step(kCounterSlideFrames);
    if (al_shopstate() != kShopListRun) {
        state.SkipWithError("the goods list did not open");
        return;
    }
    TimeFrames(state, 10, [&] { stage.Step(1); });
    state.counters["shop_state"] = al_shopstate();
}

} // namespace

BENCHMARK(BM_MarketGoodsListFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(300);
