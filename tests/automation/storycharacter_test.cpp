// A story chosen in the character select plays as the chosen character: the whole program from press
// start through the file select, the top and main menus and the character select into the story's first
// frame, read back from the frame trace, for each of the six. The save on file was last played as character
// 0.
#include "programrun.h"
#include "replays.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StoryCharacterRun : public ProgramRun {
  protected:
    static std::string Field(const std::string& line, const std::string& name) {
        const size_t at = line.find(" " + name + "=");
        if (at == std::string::npos) return "";
        const size_t from = at + name.size() + 2;
        return line.substr(from, line.find(' ', from) - from);
    }
};

TEST_F(StoryCharacterRun, TheCharacterChosenInTheSelectPlaysHisStory) {
    struct Case {
        const char* turn; // the ring's turns in the select (right 0x80), the last one held for a frame
        const char* character;
        int frames; // the run's length: a few frames into the story
    };
    // The ring holds Torvo, Kipo, Brudo, Lirra, Dunmo and Q408 in that order, a step to the right each.
    const Case kCases[] = {{"0", "0", 1035},
                           {"80", "2", 1035},
                           {"80\n30 0\n1 80", "3", 1067},
                           {"80\n30 0\n1 80\n30 0\n1 80", "5", 1099},
                           {"80\n30 0\n1 80\n30 0\n1 80\n30 0\n1 80", "7", 1131},
                           {"80\n30 0\n1 80\n30 0\n1 80\n30 0\n1 80\n30 0\n1 80", "6", 1163}};
    for (const Case& c : kCases) {
        const fs::path saves = fs::path(dir_) / "Valdrin" / "Brakmoor" / "SAVEDATA";
        fs::remove_all(saves);
        fs::create_directories(saves);
        fs::copy_file(fs::path(TestFixturesDir()) / "saves" / "open.wuq", saves / "Brakmoor01.wuq");
        // Press start; load the file and answer yes; play; story; turn; decide; start.
        std::string script = "230 0\n1 8\n60 0\n1 4\n60 0\n1 4\n90 0\n1 4\n90 0\n1 4\n90 0\n1 ";
        script += c.turn;
        script += "\n60 0\n1 4\n60 0\n1 4\n";
        const Replay replay{"frontend-" + ReplayCharacter(std::stoi(c.character)), "logos+open.wuq", script,
                            c.frames};
        if (ListReplay(replay)) continue;
        Write("pads.txt", script);
        ASSERT_EQ(
            Run("BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", c.frames), 0)
            << Read("err.txt");
        ExpectReplay(replay, dir_ + "/trace.txt");
        std::istringstream trace(Read("trace.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(trace, line);)
            lines.push_back(line);
        size_t first = 0;
        // The story's first frame of play: in a hub field (mode 5) or a stage (mode 4).
        while (first < lines.size() && Field(lines[first], "mode") != "5" &&
               Field(lines[first], "mode") != "4")
            ++first;
        ASSERT_LT(first, lines.size())
            << "no story frame; last line: " << (lines.empty() ? "" : lines.back());
        EXPECT_EQ(Field(lines[first], "character"), c.character) << c.turn;
    }
}

} // namespace
