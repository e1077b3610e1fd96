// The city garden (level 39) of a new garden, on its own land: both eggs hatch within the longest hatch,
// and a visit to the flying-fortress garden and back keeps the trees' states and a fruit's record.
#include "garden/garden.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/items.h"
#include "garden/population.h"
#include "garden/trees.h"
#include "modedispatch.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// The text is looked for before each step, so a line that already shows it costs no frame, and at
// most limit frames run. The search is for a plain substring of the status line.
bool StepUntil(Stage& stage, const std::string& text, int limit) {
    for (int i = 0; i < limit && stage.Last().text.find(text) == std::string::npos; ++i)
        stage.Step(1);
    return stage.Last().text.find(text) != std::string::npos;
}

// Returns "name=value". The space in the search keeps a longer name ending in the same letters
// from matching, and an absent field gives an empty string. For the last field on the line the
// inner find returns npos, and substr cuts the huge count at the line's end.
std::string Field(const std::string& line, const std::string& name) {
    const size_t at = line.find(" " + name + "=");
    return at == std::string::npos ? std::string() : line.substr(at + 1, line.find(' ', at + 1) - at - 1);
}

using TreeStates = std::array<uint8_t, 2 * kTreesPerGarden>;
// Tree i fills bytes 2i and 2i + 1. The city garden is named outright, so the result doesn't
// depend on which garden is loaded.
TreeStates States() {
    TreeStates s{};
    for (int32_t i = 0; i < kTreesPerGarden; ++i) {
        s[size_t(2 * i)] = al_treerecord(kGardenStageQM, i)[0];
        s[size_t(2 * i + 1)] = al_treerecord(kGardenStageQM, i)[1];
    }
    return s;
}

TEST(GardenObjectsStage, BothEggsHatchAndAVisitElsewhereKeepsTreesAndFruit) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(StepUntil(stage, "garden=4,8,1", 300)) << stage.Last().text;
    // rfind with position 0 is a prefix test: only the count of two matters, not what follows the
    // comma.
    EXPECT_EQ(Field(stage.Last().text, "egg").rfind("egg=2,", 0), 0u) << stage.Last().text;
    EXPECT_EQ(al_getobjectcount(5), kTreesPerGarden);
    // Settling, 11340 frames of rest at the longest, three 100-frame wobbles.
    stage.StepLogicFrames(11800);
    // The rest and the wobbles take at most 11340 + 300 = 11640 frames, which leaves 160 for
    // settling.
    EXPECT_EQ(Field(stage.Last().text, "egg"), "egg=0") << stage.Last().text;
    EXPECT_EQ(Field(stage.Last().text, "pomi").rfind("pomi=2,2,", 0), 0u) << stage.Last().text;

    ObjectRecord* r = al_findfreeitemslot(kItemFruit);
    ASSERT_NE(r, nullptr);
    const VECTOR at{20.0f, 1.0f, 90.0f};
    ASSERT_NE(al_createfruit(3, &at, 0, nullptr, r), nullptr);
    stage.StepLogicFrames(30);
    // Taken after the long wait, so that only changes made during the trip can show up as a
    // difference.
    const TreeStates before = States();
    al_requeststage(kGardenStageFK);
    ASSERT_TRUE(StepUntil(stage, "garden=5,8,1", 300)) << stage.Last().text;
    EXPECT_EQ(ObjectGet(r, kObjectGarden), kGardenStageQM);
    EXPECT_EQ(ObjectGet(r, kObjectId), 3);
    al_requeststage(kGardenStageQM);
    ASSERT_TRUE(StepUntil(stage, "garden=4,8,1", 300)) << stage.Last().text;
    stage.StepLogicFrames(2);
    EXPECT_EQ(States(), before);
    bool found = false;
    // The record's address is compared, so another fruit of the same kind would not pass.
    for (int32_t n = 0; n < al_getobjectcount(kItemFruit); ++n)
        found = found || al_getobjectdata(al_getobject(kItemFruit, n)) == r;
    EXPECT_TRUE(found) << "the fruit lies in the garden again";
    EXPECT_EQ(ObjectGet(r, kObjectAge), 1);
    EXPECT_EQ(Field(stage.Last().text, "pomi").rfind("pomi=2,", 0), 0u) << stage.Last().text;
}

} // namespace
