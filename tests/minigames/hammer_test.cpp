// The hammer game's machine: who can start it, the figures' scoring (each figure once, the costly kind
// never below zero), the game's length, and the end messages against the high score.
#include "../objects/objectfixture.h"
#include "Advertise/savedata.h"
#include "collision/collision.h"
#include "collision/landtable.h"
#include "content/hammerart.h"
#include "content/texlisttables.h"
#include "gamestate.h"
#include "minigames/hammer.h"
#include "pad.h"
#include "render/texlist.h"

#include <gtest/gtest.h>

namespace {

constexpr uint16_t kAllWork = kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3 | kTaskFlagWork4;

class Hammer : public ObjectTest {
  protected:
    void SetUp() override {
        ObjectTest::SetUp();
        PlayerPads[0] = {};
        SetHammerHighScore(kHammerDefaultHighScore);
        GetSaveData().hammerGame[0] = 0;
    }
    void TearDown() override {
        PlayerPads[0] = {};
        SetHammerHighScore(kHammerDefaultHighScore);
        ObjectTest::TearDown();
    }
    // The machine at the origin with the character standing next to it; its start frame run.
    Task* Machine(int32_t character) {
        GetGameState().character = uint16_t(character);
        MakePlayer(0, character, {0.0f, 0.0f, -40.0f});
        Task* t = Spawn(HammerGameExec, {0.0f, 0.0f, 0.0f}, {}, {0, 0, 0}, kAllWork);
        Run(t);
        return t;
    }
    static void Run(Task* t, int32_t frames = 1) {
        for (int32_t i = 0; i < frames; ++i)
            t->exec(t);
    }
    static void Jump(Task* t) {
        PlayerPads[0].pressed = 0x04;
        Run(t);
        PlayerPads[0].pressed = 0;
    }
    static void Damage(HammerHole& h) {
        ASSERT_NE(h.hitChild, nullptr);
        h.hitChild->work->flags |= CollisionWorkDamaged;
    }
    // Holds every figure below the rim for a long time so that single holes can be set by hand.
    static void Quiet(HammerGame* g) {
        for (HammerHole& h : g->holes) {
            h.state = kHoleWaiting;
            h.timer = 100000;
            h.value = 0;
        }
    }
};

// The machine and the room draw with a list level 0's texture row loads: a list nothing loads holds
// every draw made with it back, and the room showed nothing but the rings and the character.
TEST(HammerArtLists, TheMachineAndTheRoomDrawWithAListLevelZeroLoads) {
    const TexListPair* row = GetTexListTables()->levels[0];
    ASSERT_NE(row, nullptr);
    const auto loaded = [row](const TEXLIST* list) {
        for (int32_t i = 0; i < 4; ++i)
            if (row[i].list != nullptr && row[i].list == list) return true;
        return false;
    };
    EXPECT_TRUE(loaded(GetHammerArt().texList));
    EXPECT_TRUE(loaded(BuildHammerRoomLand()->texList));
}

TEST_F(Hammer, OnlyLirraStartsAGame) {
    Task* other = Machine(0);
    HammerGame* g = HammerGameOf(other);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(other->work->mode, kHammerWaiting);
    EXPECT_EQ(g->holes[0].hitChild, nullptr) << "no figure collisions for another character";
    Jump(other);
    EXPECT_EQ(other->work->mode, kHammerWaiting);
    DestroyTask(other);

    Task* m = Machine(kHammerCharacter);
    g = HammerGameOf(m);
    ASSERT_NE(g->holes[7].hitChild, nullptr);
    Jump(m);
    EXPECT_EQ(m->work->mode, kHammerReady);
    EXPECT_EQ(g->timeLeft, kHammerGameTime);
    Run(m, 11);
    EXPECT_EQ(m->work->mode, kHammerPlaying);
    EXPECT_EQ(GetHammerResultRow(2).points, -200);
}

TEST_F(Hammer, AFarJumpStartsNothing) {
    Task* m = Machine(kHammerCharacter);
    PlayerTaskWorks[0]->position = {0.0f, 0.0f, -60.0f};
    Jump(m);
    EXPECT_EQ(m->work->mode, kHammerWaiting);
}

TEST_F(Hammer, TheCostlyFigureNeverTakesTheScoreBelowZeroButFlashes) {
    Task* m = Machine(kHammerCharacter);
    HammerGame* g = HammerGameOf(m);
    m->work->mode = kHammerPlaying;
    g->timeLeft = 1000;
    Quiet(g);
    g->score = 100;
    HammerHole& h = g->holes[3];
    h = HammerHole{kHoleUp, 30, -200, 2, 0, 0.0f, 10.0f, 1.0f, 30.0f, h.bodyChild, h.hitChild};
    Damage(h);
    Run(m);
    EXPECT_EQ(g->score, 0);
    EXPECT_EQ(h.state, kHoleHit);
    EXPECT_EQ(h.value, 0);
    EXPECT_EQ(GetHammerResultRow(2).hits, 1u);
    EXPECT_EQ(g->flash, 1) << "the backdrop took the flash in the same frame and returns next";
    EXPECT_EQ(g->backdrop[1], 255) << "the backdrop turned red";
}

TEST_F(Hammer, AFigureScoresOnceEvenWhenHitAgainWhileBreaking) {
    Task* m = Machine(kHammerCharacter);
    HammerGame* g = HammerGameOf(m);
    m->work->mode = kHammerPlaying;
    g->timeLeft = 1000;
    Quiet(g);
    HammerHole& h = g->holes[0];
    h = HammerHole{kHoleRising, 0, 500, 0, 0, 0.0f, 2.0f, 1.2f, 0.0f, h.bodyChild, h.hitChild};
    Damage(h);
    Run(m);
    EXPECT_EQ(g->score, 500);
    EXPECT_EQ(h.state, kHoleHit);
    Damage(h);
    Run(m);
    EXPECT_EQ(g->score, 500);
    EXPECT_EQ(GetHammerResultRow(0).hits, 1u);
}

TEST_F(Hammer, AWaitingFigureScoresWithoutBeingKnockedAndLaterOnlyBreaks) {
    Task* m = Machine(kHammerCharacter);
    HammerGame* g = HammerGameOf(m);
    m->work->mode = kHammerPlaying;
    g->timeLeft = 1000;
    Quiet(g);
    HammerHole& h = g->holes[5];
    h = HammerHole{kHoleWaiting, 3, 100, 1, 0, 0.0f, -4.0f, 0.0f, 0.0f, h.bodyChild, h.hitChild};
    Damage(h);
    Run(m);
    EXPECT_EQ(g->score, 100);
    EXPECT_EQ(h.state, kHoleWaiting) << "not knocked below the rim";
    Run(m, 3);
    ASSERT_EQ(h.state, kHoleRising);
    Damage(h);
    Run(m);
    EXPECT_EQ(h.state, kHoleHit);
    EXPECT_EQ(g->score, 100) << "the figure had scored already";
}

TEST_F(Hammer, AGameLastsTwentyOneHundredFramesLessOnePerFigureAndTheLastHundredRaiseNothing) {
    Task* m = Machine(kHammerCharacter);
    HammerGame* g = HammerGameOf(m);
    Jump(m);
    Run(m, 11);
    ASSERT_EQ(m->work->mode, kHammerPlaying);
    int32_t frames = 0, chosen = 0;
    while (m->work->mode == kHammerPlaying && frames < 5000) {
        int32_t before[kHammerHoles];
        for (int32_t i = 0; i < kHammerHoles; ++i) {
            before[i] = g->holes[i].state;
            if (before[i] == kHoleChoose && g->timeLeft >= -100) ++chosen;
        }
        const bool late = g->timeLeft <= 1;
        Run(m);
        if (m->work->mode != kHammerPlaying) break;
        ++frames;
        for (int32_t i = 0; i < kHammerHoles; ++i)
            if (late && before[i] == kHoleWaiting) {
                EXPECT_EQ(g->holes[i].state, kHoleWaiting) << i;
            }
    }
    EXPECT_EQ(m->work->mode, kHammerResults);
    EXPECT_GT(chosen, 8);
    EXPECT_GE(frames + chosen, 2101);
    EXPECT_LE(frames + chosen, 2101 + kHammerHoles);
}

TEST_F(Hammer, AScoreEqualToTheHighScoreShowsGameOverAndKeepsIt) {
    Task* m = Machine(kHammerCharacter);
    HammerGame* g = HammerGameOf(m);
    m->work->mode = kHammerResults;
    g->score = kHammerDefaultHighScore;
    g->timer = 0;
    g->resultPhase = 0;
    Run(m);
    EXPECT_EQ(g->message, 0);
    EXPECT_EQ(g->timer, 300);
    int32_t guard = 0;
    while (m->work->mode == kHammerResults && ++guard < 2000)
        Run(m);
    EXPECT_EQ(m->work->mode, kHammerEnd);
    EXPECT_EQ(GetHammerHighScore(), kHammerDefaultHighScore);
    EXPECT_STREQ(GetHammerHolderName(), "DOCTOR GRAUVIK");
}

TEST_F(Hammer, ABetterScoreTakesTheHighScoreAndTheSavedTopThree) {
    GetSaveData().hammerGame[0] = 1500;
    GetSaveData().hammerGame[1] = 1000;
    GetSaveData().hammerGame[2] = 500;
    Task* m = Machine(kHammerCharacter);
    HammerGame* g = HammerGameOf(m);
    m->work->mode = kHammerResults;
    g->score = 2600;
    int32_t guard = 0, shown = 255;
    while (m->work->mode == kHammerResults && ++guard < 2000) {
        Run(m);
        if (g->message != 255) shown = g->message;
    }
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(GetHammerHighScore(), 2600);
    EXPECT_STREQ(GetHammerHolderName(), "LIRRA");
    Run(m);
    EXPECT_EQ(GetSaveData().hammerGame[0], 2600);
    EXPECT_EQ(GetSaveData().hammerGame[1], 1500);
    EXPECT_EQ(GetSaveData().hammerGame[2], 1000);
}

TEST_F(Hammer, TheMarqueeLettersScrollThroughSevenFullSlots) {
    EXPECT_FLOAT_EQ(HammerMarqueeSlot(0, 9, 0.0f), 8.0f);
    EXPECT_FLOAT_EQ(HammerMarqueeSlot(8, 9, 100.0f), -1.0f);
    EXPECT_FLOAT_EQ(HammerMarqueeSize(3.0f), 1.0f);
    EXPECT_FLOAT_EQ(HammerMarqueeSize(7.5f), 0.5f);
    EXPECT_FLOAT_EQ(HammerMarqueeSize(-0.25f), 0.75f);
    EXPECT_FLOAT_EQ(HammerMarqueeSize(8.0f), 0.0f);
    EXPECT_EQ(HammerTypeValue(0), 500);
    EXPECT_EQ(HammerTypeSound(1), 572);
}

} // namespace
