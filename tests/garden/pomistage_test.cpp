// Garden creatures in the running city garden (level 39) on the flat test land: falling and resting,
// water under a creature, and eight creatures playing the same twice.
#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/pomipath.h"
#include "garden/pomitask.h"
#include "modedispatch.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Enters the city garden and lays the test land; false when the place never became ready.
bool EnterTestGarden(Stage& stage) {
    for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
        stage.Step(1);
    if (stage.Last().text.find("garden=4,8,1") == std::string::npos) return false;
    SetCurrentLandTable(PomiTestLand());
    stage.StepLogicFrames(2);
    return true;
}

// The creature field of a trace line.
std::string PomiField(const std::string& line) {
    const size_t at = line.find(" pomi=");
    return at == std::string::npos ? std::string() : line.substr(at + 1, line.find(' ', at + 1) - at - 1);
}

// The creature's height as the trace prints it (the field's sixth value).
float TraceY(const std::string& line) {
    std::string f = PomiField(line);
    for (int i = 0; i < 5; ++i)
        f = f.substr(f.find(',') + 1);
    return std::stof(f.substr(0, f.find(',')));
}

TEST(PomiStage, AChildFallsLandsAndRestsAndWaterIsFound) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    const VECTOR start{5.0f, 10.0f, 5.0f};
    Task* child = CreatePomi(nullptr, 0, &start, 0);
    ASSERT_NE(child, nullptr);
    stage.StepLogicFrames(90);
    EXPECT_EQ(PomiField(stage.Last().text).rfind("pomi=1,2,", 0), 0u) << stage.Last().text;
    const float y = TraceY(stage.Last().text);
    EXPECT_NEAR(y, 0.0f, 0.01f);
    stage.StepLogicFrames(30);
    EXPECT_EQ(TraceY(stage.Last().text), y) << "the creature rests";
    const GardenMoveWork* m = al_getmovework(child);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->flags & kMoveOnGround, 0);
    EXPECT_NE(child->work->flags & kTaskWorkOnGround, 0);

    const VECTOR overWater{kPomiTestWaterX, 6.0f, 0.0f};
    Task* swimmer = CreatePomi(nullptr, 0, &overWater, 0);
    ASSERT_NE(swimmer, nullptr);
    stage.StepLogicFrames(60);
    // The probe found the water entry; the garden's own level then stands for it.
    EXPECT_NE(al_getmovework(swimmer)->flags & kMoveInWater, 0);
    EXPECT_FLOAT_EQ(al_getmovework(swimmer)->waterLevel, al_waterlevel());
}

// Eight creatures for 600 frames; the trace lines from their creation on. Each run enters a new garden:
// a garden file left by an earlier run (or an earlier test of the process) would give its eggs other
// places than a new garden's.
std::vector<std::string> EightCreatures() {
    std::vector<std::string> lines;
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    if (!stage.Ready()) return lines;
    if (const char* home = std::getenv("BRAKMOOR_HOME")) {
        const std::filesystem::path garden =
            std::filesystem::path(home) / "Valdrin" / "Brakmoor" / "SAVEDATA" / "BrakmoorPomiGarden.wuq";
        std::error_code ec;
        std::filesystem::remove(garden, ec);
        std::filesystem::remove(garden.string() + ".bak", ec);
    }
    if (!EnterTestGarden(stage)) return lines;
    const size_t first = stage.Trace().size();
    for (int i = 0; i < 8; ++i) {
        const VECTOR at{-13.0f + 4.0f * static_cast<float>(i), 4.0f, 10.5f};
        CreatePomi(nullptr, 0, &at, i * 0x2000);
    }
    stage.StepLogicFrames(600);
    for (size_t i = first; i < stage.Trace().size(); ++i) {
        const std::string& t = stage.Trace()[i].text;
        lines.push_back(t.substr(t.find(" pos=")));
    }
    return lines;
}

TEST(PomiStage, EightCreaturesPlayTheSameTwice) {
    const std::vector<std::string> a = EightCreatures();
    ASSERT_EQ(a.size(), 600u);
    EXPECT_NE(a.back().find("pomi=8,2,"), std::string::npos) << a.back();
    const std::vector<std::string> b = EightCreatures();
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "frame " << i;
}

} // namespace
