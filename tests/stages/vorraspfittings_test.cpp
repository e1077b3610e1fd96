// Level 6's scaffolding and rails in play on act 0's deck: the numbered ledges wake the scripted cannon
// and the hanging gun when a player stands on one; a ledge breaks once, loses its land at once and
// reports itself gone when its last piece is 300 away; the containers keep to their tracks; the fences
// turn from walls into paths as the ship tips; the swinging rail answers only the lead character; and
// the level's fixed path catches a player on its points.
#include "collision/gravity.h"
#include "content/vorrasp.h"
#include "content/vorraspfittings.h"
#include "gamestate.h"
#include "objects/pathsample.h"
#include "player/player.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "stages/vorrasp.h"
#include "stages/vorraspcannon.h"
#include "stages/vorraspguns.h"
#include "stages/vorraspledges.h"
#include "stages/vorrasplinks.h"
#include "stages/vorrasppoles.h"
#include "task.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

constexpr int kVorraspfittingsWait = 220; // the title card and the fade

std::vector<Task*> TasksWithExecVorraspfittings(TaskFunc exec) {
    std::vector<Task*> out;
    for (int level = 0; level <= 8; ++level)
        for (Task* t = FirstTaskOfLevel(level); t != nullptr; t = t->next)
            if (t->exec == exec) out.push_back(t);
    return out;
}

Task* LedgeWithId(uint8_t id) {
    for (Task* t : TasksWithExecVorraspfittings(BreakableExec)) {
        const LedgeState* s = GetLedgeState(t);
        if (s != nullptr && s->link != nullptr && s->link->id == id) return t;
    }
    return nullptr;
}

// Player 0 set down just over a ledge's top (its land is a box standing on the ledge's origin) and left
// to land on it.
void StandOn(Stage& stage, const Task* ledge, int frames) {
    const VECTOR& p = ledge->work->position;
    PlayerTaskWorks[0]->position = {p.x, p.y + 44.0f, p.z};
    stage.StepLogicFrames(frames);
}

TEST(VorraspFittings, StandingOnANumberedLedgeWakesTheCannons) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspfittingsWait);
    for (uint8_t id = 2; id <= 22; ++id) {
        if (id == 12) continue; // the climbing ledge is no target
        EXPECT_NE(FindLinkEntryById(kLinkTarget, 0, 0xFE, id), nullptr) << "target " << int(id);
    }
    Task* ledge = LedgeWithId(3);
    ASSERT_NE(ledge, nullptr);
    StandOn(stage, ledge, 20);
    const std::vector<Task*> cannons = TasksWithExecVorraspfittings(CannonBExec);
    ASSERT_FALSE(cannons.empty());
    EXPECT_NE(GetLedgeState(ledge)->link->flags & kLedgeStoodOn, 0) << "standing on it flags it";
    bool woke = false;
    for (int i = 0; i < 120 && !woke; ++i) {
        stage.StepLogicFrames(1);
        for (const Task* c : cannons)
            woke = woke || (c->work->id == 1 && c->work->mode != kCannonBHidden);
    }
    EXPECT_TRUE(woke) << "the scripted cannon rises";
    // The ledge under the hanging gun's reach opens the gun.
    Task* under = LedgeWithId(13);
    ASSERT_NE(under, nullptr);
    StandOn(stage, under, 20);
    const std::vector<Task*> guns = TasksWithExecVorraspfittings(CannonH2Exec);
    ASSERT_EQ(guns.size(), 1u);
    bool opened = false;
    for (int i = 0; i < 60 && !opened; ++i) {
        stage.StepLogicFrames(1);
        opened = guns[0]->work->mode != kH2Closed;
    }
    EXPECT_TRUE(opened) << "the hanging gun opens";
}

TEST(VorraspFittings, ALedgeBreaksOnceLosesItsLandAndReportsGone) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspfittingsWait);
    Task* ledge = LedgeWithId(5);
    ASSERT_NE(ledge, nullptr);
    TaskWork* w = ledge->work;
    const LedgeState* s = GetLedgeState(ledge);
    ASSERT_NE(w->user0.p, nullptr) << "whole, it is land";
    const VECTOR hit{w->position.x, w->position.y + 20.0f, w->position.z};
    const VECTOR v{2.0f, -3.0f, 0.0f};
    BreakLedge(&hit, &v, w);
    ASSERT_NE(s->fragments, nullptr);
    const LedgeFragment* first = s->fragments;
    const VECTOR p0 = first[0].position;
    BreakLedge(&hit, &v, w); // a second shell does nothing
    EXPECT_EQ(s->fragments, first);
    EXPECT_FLOAT_EQ(s->fragments[0].position.x, p0.x);
    EXPECT_NE(s->link->flags & kLedgeHit, 0);
    EXPECT_EQ(FindLinkEntryById(kLinkTarget, 0, 0xFE, 5), nullptr) << "a hit ledge is no target any more";
    stage.StepLogicFrames(1);
    EXPECT_EQ(w->user0.p, nullptr) << "the land goes at once";
    int frames = 0;
    while (s->fragments != nullptr && frames < 2000) {
        for (int i = 0; i < s->fragmentCount; ++i)
            if (s->fragments[i].state == 0) {
                const VECTOR& q = s->fragments[i].position;
                EXPECT_LE(std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z), 300.0f + 20.0f);
            }
        EXPECT_EQ(s->link->flags & kLedgeGone, 0) << "not gone while a piece flies";
        stage.StepLogicFrames(1);
        ++frames;
    }
    EXPECT_EQ(w->mode, LedgeGone);
    EXPECT_NE(s->link->flags & kLedgeGone, 0);
}

TEST(VorraspFittings, ContainersKeepToTheirTracks) {
    struct Case {
        float parameter, gravityZ, low, high, factor;
    };
    const Case cases[] = {
        {0.0f, -1.0f, 0.0f, 210.0f, 15.0f},
        {15.0f, 1.0f, -210.0f, 0.0f, 5.0f},
        {30.0f, -1.0f, -245.0f, 245.0f, 10.0f},
    };
    for (const Case& c : cases) {
        const ContainerTrack t = GetContainerTrack(c.parameter);
        EXPECT_FLOAT_EQ(t.low, c.low);
        EXPECT_FLOAT_EQ(t.high, c.high);
        EXPECT_FLOAT_EQ(t.factor, c.factor);
    }
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 2, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspfittingsWait);
    for (Task* bg : TasksWithExecVorraspfittings(VorraspBgTask))
        bg->exec = EmptyFunction; // the ship held still: the test sets the gravity
    std::vector<Task*> boxes = TasksWithExecVorraspfittings(ConExec);
    ASSERT_EQ(boxes.size(), 3u);
    std::vector<float> start;
    for (Task* b : boxes)
        start.push_back(b->work->scale.y);
    // Gravity toward -z, then +z: each ends held at its track's ends.
    for (const float gz : {-1.0f, 1.0f}) {
        for (int i = 0; i < 120; ++i) {
            GravityVector = {0.0f, -0.6f, gz * 0.8f};
            stage.StepLogicFrames(1);
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            const ContainerTrack t = GetContainerTrack(boxes[i]->work->scale.x);
            EXPECT_FLOAT_EQ(boxes[i]->work->position.z - start[i], gz < 0.0f ? t.low : t.high)
                << "container " << i;
        }
    }
}

TEST(VorraspFittings, AFenceIsAWallOnlyWhileTheShipLiesLevel) {
    struct Case {
        int32_t tilt;
        bool solid;
    };
    const Case cases[] = {{0, true},        {0x2FFF, true},  {-0x2FFF, true}, {0x3000, false},
                          {-0x3000, false}, {0xD000, false}, {0xE000, true},  {0x8000, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsFenceSolid(c.tilt), c.solid) << std::hex << c.tilt;
}

// Player 0 on the rail's path at a point behind the rail's middle while the current character is the
// one given (the deck is Torvo's stage: the others are stood in by changing the current character);
// the rail's state after `frames`.
uint8_t RideHangA(int32_t character, int frames) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    if (!stage.Ready()) return 0xFF;
    stage.Step(kVorraspfittingsWait);
    const std::vector<Task*> rails = TasksWithExecVorraspfittings(HangAExec);
    if (rails.size() != 1u || PlayerTaskWorks[0] == nullptr) return 0xFE;
    Task* rail = rails[0];
    const PathRecord* path = GetPathObjectPath(rail);
    if (path == nullptr || path->count != kHangAPoints) return 0xFD;
    TaskWork* p = PlayerTaskWorks[0];
    for (int i = 0; i < frames; ++i) {
        p->position = path->points[20].position;
        p->flags |= kTaskWorkAttached;
        p->user1.p = const_cast<PathRecord*>(path);
        GetGameState().character = static_cast<uint8_t>(character);
        stage.StepLogicFrames(1);
        GetGameState().character = 0;
        if (rail->work->mode != 0) break;
    }
    return rail->work->mode;
}

TEST(VorraspFittings, TheSwingingRailAnswersOnlyTheLeadCharacter) {
    EXPECT_EQ(RideHangA(0, 30), 1) << "Torvo swings it";
    EXPECT_EQ(RideHangA(1, 30), 0) << "another character does not";
}

TEST(VorraspFittings, TheLevelPathCatchesAPlayerOnItsPoints) {
    Stage stage(StageSetup{.level = kVorraspLevel, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(kVorraspfittingsWait);
    const std::vector<Task*> tags = TasksWithExecVorraspfittings(LevelPathTagExec);
    ASSERT_EQ(tags.size(), 1u);
    const auto* path = static_cast<const PathRecord*>(tags[0]->work->user0.p);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->count, kVorraspPathPoints);
    float total = 0.0f;
    for (int i = 0; i + 1 < path->count; ++i)
        total += path->points[i].length;
    EXPECT_NEAR(total, kVorraspPathLength, 0.01f);
    bool caught = false;
    for (int i = 0; i < 70 && !caught; ++i) {
        // Running faster than a jog over a point (the path action takes a running player only).
        if ((PlayerTaskWorks[0]->flags & kTaskWorkAttached) == 0) {
            PlayerTaskWorks[0]->position = path->points[40].position;
            PlayerWork* pw = GetPlayerWork(0);
            pw->localSpeed.x = pw->params.jogSpeed + 1.0f;
        }
        stage.StepLogicFrames(1);
        caught = (PlayerTaskWorks[0]->flags & kTaskWorkAttached) != 0 && PlayerTaskWorks[0]->user1.p == path;
    }
    EXPECT_TRUE(caught);
}

} // namespace
