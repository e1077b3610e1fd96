// The small animals played headless: when the release box of the test level opens, its three animals
// appear and float to player 0, and each one he touches goes with its burst of sparks.
#include "content/testlevel.h"
#include "objects/releasebox.h"
#include "player/playercontrol.h"
#include "stageharness.h"
#include "task.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kReleaseAnimalsPlayWait = 220;
constexpr int kAnimalLevel = 4;

std::vector<Task*> LevelTasks() {
    std::vector<Task*> out;
    for (Task* t = FirstTaskOfLevel(kAnimalLevel); t != nullptr; t = t->next)
        if (t->exec != FreeTask) out.push_back(t);
    return out;
}

bool Alive(Task* t) {
    const std::vector<Task*> now = LevelTasks();
    return std::find(now.begin(), now.end(), t) != now.end();
}

TEST(AnimalPlay, TheReleaseBoxFreesThreeAnimalsThatPlayerZeroCollects) {
    Stage stage(
        StageSetup{.level = kTestLevel, .act = 1, .pads = std::to_string(kReleaseAnimalsPlayWait) + " 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kReleaseAnimalsPlayWait);
    Task* box = GetReleaseObjectTask();
    ASSERT_NE(box, nullptr);
    const std::vector<Task*> before = LevelTasks();
    const int tasksBefore = stage.Last().tasks;
    const VECTOR at = box->work->position;
    SetPlayerPosition(0, at.x, at.y + 50.0f, at.z);
    std::vector<Task*> animals;
    for (int i = 0; i < 60 && animals.empty(); ++i) {
        stage.Step(1);
        for (Task* t : LevelTasks())
            if (std::find(before.begin(), before.end(), t) == before.end()) animals.push_back(t);
    }
    ASSERT_EQ(animals.size(), 3u) << "three animals when the box opens";
    EXPECT_EQ(stage.Last().tasks - tasksBefore, 3) << stage.Last().text;
    for (Task* t : animals) {
        const VECTOR& p = t->work->position;
        EXPECT_LT(std::hypot(p.x - at.x, p.z - at.z), 12.0f) << "around the box";
    }
    stage.Step(31); // old enough to be taken
    // Player 0 is put on each animal still there in turn until all are taken; each one taken in its
    // bubble leaves 14 sparks and a glow, which the trace's task count shows coming and going.
    const int withAnimals = stage.Last().tasks;
    for (Task* t : animals) {
        if (!Alive(t)) continue;
        const VECTOR p = t->work->position;
        SetPlayerPosition(0, p.x, p.y - 2.0f, p.z);
        for (int i = 0; i < 3 && Alive(t); ++i)
            stage.Step(1);
        EXPECT_FALSE(Alive(t)) << stage.Last().text;
    }
    stage.Step(1);
    EXPECT_EQ(stage.Last().tasks - withAnimals, 3 * (14 + 1) - 3) << stage.Last().text;
    int gone = -1;
    for (int i = 0; i < 64 && gone < 0; ++i) {
        stage.Step(1);
        if (stage.Last().tasks == withAnimals - 3) gone = i;
    }
    EXPECT_GE(gone, 30) << "the sparks and glows go after their lives: " << stage.Last().text;
}

} // namespace
