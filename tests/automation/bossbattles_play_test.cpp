// The boss battles played headless from the debug stage select with committed pad scripts: each winning
// script takes the boss's last hit point (its defeat mode in the trace) with no life lost on the way and
// the game goes on to the next scene, the same on two runs (this one and the committed replay's, whose
// trace hash it must give); a player who stands still on the arena (or walks up to the boss, or strikes
// it once and then stands in its way) loses a life to the boss (he holds no rings; in the final battle the
// final form's rings drain away), not to a fall; and one who holds the stick forward stays on the arena.
#include "programrun.h"
#include "replays.h"
#include "stageharness.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using stageharness::TraceFrame;

constexpr int kBossbattlesPlayColumn = 28; // entries per column of the select
constexpr int kPlayMode = 4;
constexpr int kFieldMode = 5;
constexpr int kStoryEndMode = 21;

struct Battle {
    const char* name;
    int entry;         // the debug select's entry
    int turns;         // presses along the select's character list (0: Torvo)
    int character;     // the character id the battle is played with
    int level;         // the battle's level
    const char* win;   // the winning script (after the select); null: the battle is played for its loss only
    int winFrames;     // frames the winning run lasts
    int defeatMode;    // the boss's mode once its last hit point is gone (or the catch is made)
    float defeatGauge; // its gauge then (below 0: not checked, the battle is not won on hit points)
    int defeatWord;    // its battle word then (below 0: not checked; the final battle's first phase also
                       // ends on no hit points)
    int nextMode;      // where the game goes after the battle: top mode and level
    int nextLevel;
    const char* lose; // the losing script: standing still or holding the stick forward
    int loseFrames;   // frames of the losing run
    float floorY;     // the arena's floor: the standing player never drops far below it
};

const Battle kBattles[] = {
    {"Nyru0", 37, 0, 0, 15, "nyru0_win.pads", 6500, 7, 0.0f, -1, kFieldMode, 26, "boss_stand.pads", 3300,
     0.0f},
    // Character 7's battle of level 18: the frog hooked and landed (the creature stands still, 22).
    {"Nyru6Frog", 40, 3, 7, 18, "nyru6_frog_cast.pads", 2300, 22, -1.0f, -1, kFieldMode, 26,
     "boss_stand.pads", 2000, 744.0f},
    // Kipo's battle of level 17; standing on the lake's floor he is left alone, walking up he is struck.
    {"Nyru4", 39, 1, 2, 17, "nyru4_win.pads", 7800, 9, 0.0f, -1, kFieldMode, 26, "boss_forward.pads", 1200,
     0.0f},
    // Character 6's first battle with Q-407 (level 24): its defeat (mode 7) after the third hit.
    {"Q407", 47, 5, 6, 24, "q407_win.pads", 2300, 7, 0.0f, -1, kFieldMode, 26, "boss_stand.pads", 1300, 0.5f},
    // VASKOR's craft (level 20) falls after its third hit (mode 2).
    {"Vaskor", 43, 0, 0, 20, "vaskor_win.pads", 6200, 2, 0.0f, -1, kFieldMode, 26, "boss_stand.pads", 1300,
     100.0f},
    // Brudo's battle of level 16: four punches while the brain strike rests melt its last hit point (the
    // hit mode, 3). Standing still, its story scene plays through, then the ball and the arm reach him.
    {"Nyru2", 38, 2, 3, 16, "nyru2_win.pads", 8600, 3, 0.0f, -1, kFieldMode, 26, "boss_stand.pads", 3000,
     0.0f},
    // Level 18, act 1, played as Torvo: the water creature's sixth form, struck four times while frozen
    // by a bomb (defeated, mode 16).
    {"Nyru6", 41, 0, 0, 18, "nyru6_win.pads", 19860, 16, 0.0f, -1, kFieldMode, 26, "boss_stand.pads", 1150,
     744.0f},
    // Brudo's battle of level 18 (act 1, his story's and his boss trial's): four punches on the body
    // frozen by bombs (thrown into its mouth or inhaled) defeat it (mode 16). Standing still through the
    // opening, the creature reaches him where he stands.
    {"Nyru6Brudo", 41, 2, 3, 18, "nyru6_win_brudo.pads", 6350, 16, 0.0f, -1, kFieldMode, 26,
     "boss_stand.pads", 2800, 744.0f},
    // The final battle of level 19 as Torvo: six launches from the spiral paths into the head, three in
    // each phase, along the ring trails; after the second phase's last the boss lies broken (mode 9) with
    // no hit points as the director fades to white (state 16), and the story's end follows. Standing on
    // the water, the final form's rings drain away.
    {"Nyru7", 42, 0, 0, 19, "nyru7_win.pads", 13500, 9, 0.0f, 16, kStoryEndMode, 19, "nyru7_lose.pads", 4650,
     0.0f},
    // The walking machine of level 21 played as Torvo: its fifth cockpit hit, after the glowing feet of
    // its stomps are broken, defeats it (mode 9).
    {"Bremmock", 44, 0, 0, 21, "bremmock_win.pads", 6100, 9, 0.0f, -1, kFieldMode, 26, "boss_stand.pads",
     1050, -1.36f},
    // Kipo's battle of level 21 (his story's and his boss trial's): the same five cockpit hits after
    // the glowing feet are broken defeat the machine (mode 9). Standing still at the yard's gate, the
    // machine's mortar finds him.
    {"BremmockKipo", 44, 1, 2, 21, "bremmock_win_kipo.pads", 8500, 9, 0.0f, -1, kFieldMode, 26,
     "boss_stand.pads", 1050, -1.36f},
    // Torvo's battle with the final machine of level 22: four rear cockpit hits (after the first, from a
    // bounce off the tail's first spike) and three on the front cockpit from a ride on a disc bring its
    // defeat (mode 10). Standing still, after the arena's opening scene the machine's dive runs him down.
    {"Okkavan", 45, 0, 0, 22, "okkavan_win.pads", 12600, 10, 0.0f, -1, kFieldMode, 26, "boss_stand.pads",
     3000, 0.0f},
    // Lirra's battle of level 23: three hammer strikes on the exposed boss after its hops into the fence
    // (the last from behind while it shoots its hand outward) bring its defeat (mode 11). Standing
    // still, the eye beam finds her where she stands.
    {"Kessik", 46, 4, 5, 23, "kessik_win.pads", 6600, 11, 0.0f, -1, kFieldMode, 26, "boss_stand.pads", 1260,
     742.09f},
    // Character 6's second battle with Q-407 (level 25): four hits, each while a laser strike's end leaves
    // it open, bring its defeat (mode 10). Losing: one hit at the end of the first strike, then the fan's
    // homing shots reach him where he stands.
    {"Q407Mk2", 48, 5, 6, 25, "q407mk2_win.pads", 7900, 10, 0.0f, -1, kFieldMode, 26, "q407mk2_lose.pads",
     1960, 742.09f},
};

std::string BossbattlesPlayFixture(const std::string& name) {
    std::ifstream in(std::string(TestFixturesDir()) + "/" + name);
    std::stringstream script;
    script << in.rdbuf();
    return script.str();
}

class BossBattles : public ProgramRun {
  protected:
    // The whole script: the select's way to the battle's entry and character, then `play`.
    static std::string Pads(const Battle& b, const std::string& play) {
        std::string pads = "80 0\n";
        for (int i = 0; i < b.entry / kBossbattlesPlayColumn; ++i)
            pads += "1 80\n10 0\n";
        for (int i = 0; i < b.entry % kBossbattlesPlayColumn; ++i)
            pads += "1 20\n10 0\n";
        for (int i = 0; i < b.turns; ++i)
            pads += "1 2\n10 0\n";
        return pads + "1 8\n" + play;
    }
    // Plays the battle's entry with the script; answers the raw trace text.
    std::string Play(const Battle& b, const std::string& play, int frames) {
        Write("pads.txt", Pads(b, play));
        EXPECT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      frames),
                  0)
            << Read("err.txt");
        return Read("trace.txt");
    }
    static std::vector<TraceFrame> Parse(const std::string& text) {
        std::vector<TraceFrame> out;
        std::istringstream trace(text);
        for (std::string line; std::getline(trace, line);) {
            TraceFrame f;
            if (stageharness::ParseTraceLine(line, &f)) out.push_back(f);
        }
        return out;
    }
};

TEST_F(BossBattles, EachWinningScriptDefeatsTheBossAndTheGameGoesOnTheSameOnTwoRuns) {
    for (const Battle& b : kBattles) {
        if (b.win == nullptr) continue;
        SCOPED_TRACE(b.name);
        const std::string script = BossbattlesPlayFixture(b.win);
        ASSERT_FALSE(script.empty()) << b.win;
        Replay replay{"boss-", "select", Pads(b, script), b.winFrames};
        for (const char* c = b.name; *c != '\0'; ++c)
            replay.name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        if (ListReplay(replay)) continue;
        // The other run is the committed replay's: this run's trace must give its hash.
        const std::string first = Play(b, script, b.winFrames);
        ExpectReplay(replay, dir_ + "/trace.txt");
        const std::vector<TraceFrame> frames = Parse(first);
        ASSERT_FALSE(frames.empty());
        size_t defeat = 0;
        while (defeat < frames.size() &&
               !(frames[defeat].level == b.level && frames[defeat].boss &&
                 frames[defeat].bossMode == b.defeatMode &&
                 (b.defeatGauge < 0.0f || frames[defeat].bossGauge == b.defeatGauge) &&
                 (b.defeatWord < 0 || frames[defeat].bossWord == b.defeatWord)))
            ++defeat;
        ASSERT_LT(defeat, frames.size()) << "never defeated: " << frames.back().text;
        EXPECT_EQ(frames[defeat].character, b.character) << frames[defeat].text;
        size_t start = 0;
        while (start < defeat && !(frames[start].mode == kPlayMode && frames[start].player))
            ++start;
        EXPECT_GE(frames[defeat].lives, frames[start].lives) << "no life lost: " << frames[defeat].text;
        size_t next = defeat;
        while (next < frames.size() &&
               !(frames[next].mode == b.nextMode && frames[next].level == b.nextLevel))
            ++next;
        ASSERT_LT(next, frames.size()) << "the game did not go on: " << frames.back().text;
    }
}

TEST_F(BossBattles, EachLosingScriptLosesALifeToTheBoss) {
    for (const Battle& b : kBattles) {
        SCOPED_TRACE(b.name);
        const std::string script = BossbattlesPlayFixture(b.lose);
        ASSERT_FALSE(script.empty()) << b.lose;
        const std::vector<TraceFrame> frames = Parse(Play(b, script, b.loseFrames));
        size_t start = 0;
        while (start < frames.size() && !(frames[start].mode == kPlayMode && frames[start].player))
            ++start;
        ASSERT_LT(start, frames.size());
        const int lives = frames[start].lives;
        size_t lost = start;
        while (lost < frames.size() && frames[lost].lives == lives) {
            if (frames[lost].player) {
                ASSERT_GT(frames[lost].pos[1], b.floorY - 20.0f) << "no fall: " << frames[lost].text;
            }
            ++lost;
        }
        ASSERT_LT(lost, frames.size()) << "no life lost: " << frames.back().text;
        EXPECT_EQ(frames[lost].lives, lives - 1);
        EXPECT_EQ(frames[lost].level, b.level);
    }
}

// Holding the stick forward from the start of every battle but level 22's (whose strips hang open over
// the void, and whose entrance camera faces the player across his strip): the player never drops off
// the arena (a boss's attack may still cost him a life).
TEST_F(BossBattles, HoldingTheStickForwardKeepsThePlayerOnTheArena) {
    struct Arena {
        int entry, level;
        float floorY;
    };
    const Arena kArenas[] = {{37, 15, 0.0f},    {38, 16, 0.0f},   {39, 17, 0.0f},   {40, 18, 744.0f},
                             {41, 18, 744.0f},  {42, 19, 150.0f}, {43, 20, 100.0f}, {44, 21, -1.36f},
                             {46, 23, 742.09f}, {47, 24, 0.0f},   {48, 25, 742.09f}};
    const std::string forward = "1500 0 0 -128\n";
    for (const Arena& a : kArenas) {
        SCOPED_TRACE(a.entry);
        const Battle b{"", a.entry, 0, 0, a.level, "", 0, 0, 0.0f, -1, 0, 0, "", 0, a.floorY};
        const std::vector<TraceFrame> frames = Parse(Play(b, forward, 1500));
        bool played = false;
        for (const TraceFrame& f : frames) {
            if (f.mode != kPlayMode || f.level != a.level || !f.player) continue;
            played = true;
            ASSERT_GT(f.pos[1], a.floorY - 20.0f) << "off the arena: " << f.text;
        }
        EXPECT_TRUE(played);
    }
}

} // namespace
