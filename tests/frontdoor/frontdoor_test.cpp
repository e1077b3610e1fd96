// The front door, played headless through the pad script as a player would: press start, the file
// select writing a new save, an existing save opened through the top menu into a trial course, and the
// quit question. Each run is the whole program in a private documents folder.
#include "programrun.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The pad bits the menus read (hex in the script).
constexpr const char* kStart = "8";
constexpr const char* kDecide = "4";
constexpr const char* kDown = "20";
constexpr const char* kLeft = "40";

// The menus come up after the logo (194 frames) and the opening; press start waits for its screen.
constexpr int kUntilPressStart = 230;

class FrontDoor : public ProgramRun {
  protected:
    fs::path SaveFolder() const { return fs::path(dir_) / "Valdrin" / "Brakmoor" / "SAVEDATA"; }

    // A pad script of (idle frames, button) steps: each button is held for one frame after its wait.
    std::string Script(const std::vector<std::pair<int, const char*>>& steps, int tail) {
        std::string s = "# front door\n";
        for (const auto& [wait, button] : steps)
            s += std::to_string(wait) + " 0\n1 " + button + "\n";
        s += std::to_string(tail) + " 0\n";
        return s;
    }
    int RunScript(const std::string& script, int frames) {
        Write("pads.txt", script);
        return Run("BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", frames);
    }
    std::vector<std::string> TraceLines() {
        std::istringstream in(Read("trace.txt"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static std::string Field(const std::string& line, const std::string& name) {
        const size_t at = line.find(" " + name + "=");
        if (at == std::string::npos) return "";
        const size_t from = at + name.size() + 2;
        return line.substr(from, line.find(' ', from) - from);
    }
    static std::vector<char> Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(FrontDoor, PressStartAndCreateWriteTheFirstSaveFileWhichTheNextStartKeeps) {
    // Press start, then decide on the empty list's "new file" entry.
    ASSERT_EQ(RunScript(Script({{kUntilPressStart, kStart}, {60, kDecide}}, 40), 400), 0) << Read("err.txt");
    const fs::path save = SaveFolder() / "Brakmoor01.wuq";
    ASSERT_TRUE(fs::exists(save)) << Read("out.txt");
    const std::vector<char> written = Bytes(save);
    EXPECT_EQ(written.size(), 1408u);

    // A second start that stops at the file select leaves the save as it was.
    ASSERT_EQ(RunScript(Script({{kUntilPressStart, kStart}}, 100), 400), 0) << Read("err.txt");
    EXPECT_EQ(Bytes(save), written);
}

TEST_F(FrontDoor, AnOpenSaveLeadsThroughTheTopMenuAndTheTrialSelectsIntoTheFirstCourse) {
    fs::create_directories(SaveFolder());
    fs::copy_file(fs::path(TestFixturesDir()) / "saves" / "open.wuq", SaveFolder() / "Brakmoor01.wuq");
    // Press start; load the file and answer yes; play; the main menu's trial entry; action stages;
    // Torvo; the first course; yes.
    const std::string script = Script({{kUntilPressStart, kStart},
                                       {60, kDecide},
                                       {60, kDecide},
                                       {90, kDecide},
                                       {90, kDown},
                                       {30, kDecide},
                                       {60, kDecide},
                                       {120, kDecide},
                                       {120, kDecide},
                                       {90, kDecide},
                                       {90, kDecide}},
                                      100);
    ASSERT_EQ(RunScript(script, 1300), 0) << Read("err.txt");
    const std::vector<std::string> lines = TraceLines();
    ASSERT_FALSE(lines.empty());
    size_t first = 0;
    while (first < lines.size() && Field(lines[first], "mode") != "9")
        ++first;
    ASSERT_LT(first, lines.size()) << "no action stage was entered; last line: " << lines.back();
    EXPECT_EQ(Field(lines[first], "level"), "1");
    EXPECT_EQ(Field(lines[first], "act"), "0");
    EXPECT_EQ(Field(lines[first], "character"), "0");
    EXPECT_GT(first, 900u) << "after the menus";
    // Every menu archive on the way was in the data folder (the character models' are not all there yet).
    std::istringstream out(Read("out.txt"));
    for (std::string line; std::getline(out, line);) {
        if (line.find("texture archive not found") == std::string::npos) continue;
        EXPECT_FALSE(line.starts_with("ava_") || line.starts_with("kuv_") || line.starts_with("m_chnam"))
            << line;
    }
}

TEST_F(FrontDoor, YesToTheQuitQuestionEndsTheProgramCleanly) {
    fs::create_directories(SaveFolder());
    fs::copy_file(fs::path(TestFixturesDir()) / "saves" / "open.wuq", SaveFolder() / "Brakmoor01.wuq");
    const std::vector<char> before = Bytes(SaveFolder() / "Brakmoor01.wuq");
    // Load the file; on the top menu go down twice to quit; the question opens on "no": left, then yes.
    const std::string script = Script({{kUntilPressStart, kStart},
                                       {60, kDecide},
                                       {60, kDecide},
                                       {90, kDown},
                                       {30, kDown},
                                       {30, kDecide},
                                       {60, kLeft},
                                       {20, kDecide}},
                                      200);
    constexpr int kLimit = 1000;
    ASSERT_EQ(RunScript(script, kLimit), 0) << Read("err.txt");
    const std::vector<std::string> lines = TraceLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), size_t(kLimit) - 200) << "the quit flag ended the run, not the frame limit";
    const std::string out = Read("out.txt");
    EXPECT_TRUE(out.ends_with("return 0\n")) << out.substr(out.size() > 200 ? out.size() - 200 : 0);
    EXPECT_EQ(Bytes(SaveFolder() / "Brakmoor01.wuq").size(), before.size()) << "the save survives the quit";
}

} // namespace
