// Garden creatures deciding in the running city garden (level 39) on the flat test land: a sleepy child
// dozes off at its first decision, a very sleepy one looks for a bed and sleeps, and eight creatures make
// choice after choice.
#include "collision/landtable.h"
#include "content/pomitestland.h"
#include "garden/gardenfile.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomichoice.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomiwalk.h"
#include "garden/trees.h"
#include "host/pathresolve.h"
#include "modedispatch.h"
#include "player/playercontrol.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

bool EnterTestGarden(Stage& stage) {
    for (int i = 0; i < 300 && stage.Last().text.find("garden=4,8,1") == std::string::npos; ++i)
        stage.Step(1);
    if (stage.Last().text.find("garden=4,8,1") == std::string::npos) return false;
    SetCurrentLandTable(PomiTestLand());
    stage.StepLogicFrames(2);
    return true;
}

// The routine name of the trace's creature field.
std::string Routine(const std::string& line) {
    const size_t at = line.find(" pomi=");
    if (at == std::string::npos) return {};
    std::string f = line.substr(at + 1, line.find(' ', at + 1) - at - 1);
    for (int i = 0; i < 2; ++i) {
        const size_t comma = f.find(',');
        if (comma == std::string::npos) return {};
        f = f.substr(comma + 1);
    }
    return f.substr(0, f.find(','));
}

// A child with low needs and the given sleepiness.
Task* SleepyChild(int32_t sleepy) {
    const VECTOR at{5.0f, 2.0f, 5.0f};
    Task* child = CreatePomi(nullptr, 0, &at, 0);
    if (child == nullptr) return nullptr;
    for (int32_t p = kParamSleepy; p <= kParamThirsty; ++p)
        al_setparam(child, p, 0);
    al_setparam(child, kParamSleepy, sleepy);
    return child;
}

// The routines the trace shows in order, each once.
std::vector<std::string> Routines(const Stage& stage, size_t first) {
    std::vector<std::string> seen;
    for (size_t i = first; i < stage.Trace().size(); ++i) {
        const std::string r = Routine(stage.Trace()[i].text);
        if (!r.empty() && (seen.empty() || seen.back() != r)) seen.push_back(r);
    }
    return seen;
}

TEST(PomiChooseStage, SleepinessMakesADrowsyChildAndAVerySleepyOneSleeps) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* child = SleepyChild(7000);
    ASSERT_NE(child, nullptr);
    size_t first = stage.Trace().size();
    stage.StepLogicFrames(200);
    std::vector<std::string> seen = Routines(stage, first);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "al_bhvidle");
    EXPECT_EQ(seen[1], "al_bhvdrowsy");

    al_killpomi(child);
    stage.StepLogicFrames(2);
    child = SleepyChild(9999);
    ASSERT_NE(child, nullptr);
    first = stage.Trace().size();
    stage.StepLogicFrames(200);
    seen = Routines(stage, first);
    ASSERT_GE(seen.size(), 3u) << stage.Last().text;
    EXPECT_EQ(seen[0], "al_bhvidle");
    EXPECT_EQ(seen[1], "al_bhvfindbed");
    EXPECT_EQ(seen[2], "al_bhvsleep") << "no tree is in sight";
}

// One of the garden's own trees straight ahead within its reach makes a very sleepy child's bed: it walks
// there before it sleeps. The tree is a bed only by its state (grown or the garden's own); the choice of
// bed is a draw, so a few children try in turn.
TEST(PomiChooseStage, AVerySleepyChildWalksToTheGardensOwnTreeBeforeItSleeps) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* tree = nullptr;
    for (int32_t n = 0; n < al_getobjectcount(5) && tree == nullptr; ++n) {
        TreeView v{};
        if (al_gettreeview(al_getobject(5, n), &v) && v.state == kTreeGarden) tree = al_getobject(5, n);
    }
    ASSERT_NE(tree, nullptr) << "a new city garden has trees of its own";
    tree->work->position = VECTOR{0.0f, 0.0f, 12.0f}; // onto the test land
    bool walked = false;
    for (int attempt = 0; attempt < 8 && !walked; ++attempt) {
        Task* child = SleepyChild(9999);
        ASSERT_NE(child, nullptr);
        al_setparam(child, kParamAgressive, -100);
        // 12 in front of the tree's foot, facing it (heading 0 looks along +z).
        child->work->position = VECTOR{tree->work->position.x, 2.0f, tree->work->position.z - 12.0f};
        child->work->angle.y = 0;
        const size_t first = stage.Trace().size();
        stage.StepLogicFrames(200);
        const std::vector<std::string> seen = Routines(stage, first);
        ASSERT_GE(seen.size(), 3u) << stage.Last().text;
        EXPECT_EQ(seen[1], "al_bhvfindbed");
        walked = seen[2] == "al_bhvgotolinked";
        if (!walked) {
            EXPECT_EQ(seen[2], "al_bhvsleep");
        }
        al_killpomi(child);
        stage.StepLogicFrames(2);
    }
    EXPECT_TRUE(walked) << "one of eight children chose the tree";
}

// Eight creatures for 3600 frames in a new garden: every frame's trace line from their creation on.
std::vector<std::string> EightCreatures() {
    std::vector<std::string> lines;
    std::string disk;
    if (!host::ResolvePath(GardenFilePath(), disk)) return lines;
    std::filesystem::remove(disk);
    std::filesystem::remove(disk + ".bak");
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    if (!stage.Ready() || !EnterTestGarden(stage)) return lines;
    const size_t first = stage.Trace().size();
    for (int i = 0; i < 8; ++i) {
        const VECTOR at{-13.0f + 4.0f * static_cast<float>(i), 4.0f, 10.5f};
        CreatePomi(nullptr, 0, &at, i * 0x2000);
    }
    stage.StepLogicFrames(3600);
    for (size_t i = first; i < stage.Trace().size(); ++i) {
        const std::string& t = stage.Trace()[i].text;
        lines.push_back(t.substr(t.find(" pos=")));
    }
    return lines;
}

TEST(PomiChooseStage, EightCreaturesKeepChoosingAndPlayTheSameTwice) {
    const std::vector<std::string> a = EightCreatures();
    ASSERT_EQ(a.size(), 3600u);
    EXPECT_NE(a.back().find(" pomi=8,"), std::string::npos) << a.back();
    std::vector<std::string> routines;
    for (const std::string& line : a) {
        const std::string r = Routine(line);
        if (routines.empty() || routines.back() != r) routines.push_back(r);
    }
    EXPECT_GT(routines.size(), 4u) << "the first creature chose more than twice";
    for (const std::string& r : routines)
        EXPECT_NE(r, "?") << "every routine has its name";
    const std::vector<std::string> b = EightCreatures();
    ASSERT_EQ(b.size(), a.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_EQ(a[i], b[i]) << "frame " << i;
}

} // namespace

namespace {

// A creature 5 units from player 1, with the given like of the current character.
Task* CreatureByThePlayer(int32_t like) {
    Task* player = GetPlayerTask(0);
    if (player == nullptr) return nullptr;
    const VECTOR at{player->work->position.x, player->work->position.y, player->work->position.z + 5.0f};
    Task* t = SleepyChild(0);
    if (t == nullptr) return nullptr;
    t->work->position = at;
    PomiPutU8(al_getrecord(t), kPomiPeerRows, static_cast<uint8_t>(static_cast<int8_t>(like)));
    return t;
}

TEST(PomiChooseStage, ACallIsHeardByAllAndAnsweredByTheFondAndAFollowerStopsNearThePlayer) {
    Stage stage(StageSetup{.level = 39, .mode = kTopModeField});
    ASSERT_TRUE(stage.Ready());
    ASSERT_TRUE(EnterTestGarden(stage)) << stage.Last().text;
    Task* player = GetPlayerTask(0);
    ASSERT_NE(player, nullptr);
    const uint8_t mode = player->work->mode;
    player->work->mode = 74; // the first character's call
    Task* cool = CreatureByThePlayer(40);
    Task* fond = CreatureByThePlayer(60);
    ASSERT_NE(cool, nullptr);
    ASSERT_NE(fond, nullptr);
    EXPECT_EQ(al_checkcall(cool), 1);
    EXPECT_EQ(al_getbehavior(cool), al_bhvidle);
    EXPECT_EQ(al_checkcall(fond), 1);
    EXPECT_EQ(al_getbehavior(fond), al_bhvanswercall);
    player->work->mode = mode;
    EXPECT_EQ(al_checkcall(fond), 0);

    al_setbehavior(fond, al_bhvfollowplayer);
    fond->work->position.z = player->work->position.z + 7.9f;
    EXPECT_EQ(al_bhvfollowplayer(fond), kBhvNext);
    fond->work->position.z = player->work->position.z + 8.1f;
    EXPECT_EQ(al_bhvfollowplayer(fond), kBhvContinue);
}

} // namespace
