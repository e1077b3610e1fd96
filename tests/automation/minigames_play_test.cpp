// The mini-games played as whole programs from the debug stage select by short pad scripts, each a golden
// replay: the game's own trace field shows it under way.
//   Hammer (entry 0) as Lirra: a walk to the machine and a jump onto its rim start a game (mode 3), whose
//       clock runs.
//   Cart race (entry 71) as Torvo: the thrust held through the countdown and along the first straight, the
//       race's timer running (mode 3).
//   Shooting (entry 72): a held lock-on, its release and bursts of shots score.
//   Sand board (entry 74): the stick held forward rides down through the first gate, which scores.
#include "programrun.h"
#include "replays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Presses of up from the select's first entry (up from entry 0 wraps to the last, 78).
std::string Up(int presses) {
    std::string out;
    for (int i = 0; i < presses; ++i)
        out += "1 10\n10 0\n";
    return out;
}

std::string MinigamesPlayRepeat(const std::string& lines, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += lines;
    return out;
}

struct MiniGame {
    std::string name, pads;
    int frames;
    // The trace field (" NAME=A,B,...") whose value number `index` reaches at least `atLeast`.
    std::string field;
    int index, atLeast;
};

std::vector<MiniGame> MinigamesPlayCases() {
    const std::string lirra = MinigamesPlayRepeat("1 2\n10 0\n", 4);
    return {
        {"hammer", "80 0\n" + lirra + "1 8\n300 0\n150 0 -90 90\n20 4 -90 90\n40 0 -40 40\n1 4\n", 900,
         "hammer", 0, 3},
        {"cartrace", "80 0\n" + Up(8) + "1 8\n1000 4\n", 1000, "cart", 0, 3},
        {"shooting", "80 0\n" + Up(7) + "1 8\n300 0\n200 2\n1 0\n" + MinigamesPlayRepeat("1 2\n5 0\n", 60),
         1000, "shoot", 2, 1},
        {"sandboard", "80 0\n" + Up(5) + "1 8\n300 0\n600 0 0 -127\n", 900, "sand", 1, 1},
    };
}

// The value number `index` of the field `name` on the trace line, or -1 where the line has none.
int FieldValue(const std::string& line, const std::string& name, int index) {
    const size_t at = line.find(" " + name + "=");
    if (at == std::string::npos) return -1;
    std::istringstream values(
        line.substr(at + name.size() + 2, line.find(' ', at + 1) - at - name.size() - 2));
    std::string value;
    for (int i = 0; std::getline(values, value, ','); ++i)
        if (i == index) return value == "-" ? -1 : std::stoi(value);
    return -1;
}

class MiniGames : public ProgramRun {};

TEST_F(MiniGames, EachScriptPlaysItsGame) {
    for (const MiniGame& c : MinigamesPlayCases()) {
        SCOPED_TRACE(c.name);
        const Replay replay{c.name, "select", c.pads, c.frames};
        if (ListReplay(replay)) continue;
        Write("pads.txt", c.pads);
        ASSERT_EQ(Run("BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ +
                          "/trace.txt'",
                      c.frames),
                  0)
            << Read("err.txt");
        ExpectReplay(replay, dir_ + "/trace.txt");
        std::istringstream trace(Read("trace.txt"));
        int best = -1;
        std::string last;
        for (std::string line; std::getline(trace, line); last = line)
            best = std::max(best, FieldValue(line, c.field, c.index));
        EXPECT_GE(best, c.atLeast) << last;
    }
}

} // namespace
