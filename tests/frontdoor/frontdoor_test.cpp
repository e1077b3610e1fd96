// The front door, played headless through the pad script as a player would: press start, the file
// select writing a new save, an existing save opened through the top menu into a trial course, the
// collection's first handheld title with its pause menu, and the quit question. Each run is the whole program
// in a private documents folder.
#include "Advertise/savedata.h"
#include "pngread.h"
#include "programrun.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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
constexpr const char* kCancel = "2";
constexpr const char* kBack = "100";

// The menus come up after the logo (194 frames) and the opening; press start waits for its screen.
constexpr int kUntilPressStart = 230;

class FrontDoor : public ProgramRun {
  protected:
    void TearDown() override {
        if (!program_.empty()) fs::remove_all(program_);
        ProgramRun::TearDown();
    }

    // Later runs start from a program folder of this test's own (the program linked, its data folders
    // linked) whose system settings choose a 960 x 540 screen: a quarter of the default 1920 x 1080's
    // pixels for the software GL driver to fill, the same 16:9 shape and so the same centred 4:3 picture.
    // Every test that reads a screenshot calls it first.
    void UseSmallScreen() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "frontdoor-small" / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_hard_link(fs::path(TestBuildDir()) / "brakmoor", folder / "brakmoor");
        for (const char* data : {"SYSTEM", "Shader", "Font"})
            fs::create_directory_symlink(fs::path(TestBuildDir()) / data, folder / data);
        std::ofstream(folder / "system_config.xml")
            << "<graphics_adapters selected_id=\"0\"><adapter width=\"960\" height=\"540\" refresh=\"60\"/>"
               "</graphics_adapters>\n";
        program_ = folder.string();
    }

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
    // Pixels of the stored screenshot inside the 640 x 480 rectangle [x0, x1) x [y0, y1) of the centred
    // 4:3 picture that pass `test` (red, green, blue).
    template <typename Test>
    static int CountIn(const std::vector<uint32_t>& px, uint32_t w, uint32_t h, float x0, float y0, float x1,
                       float y1, Test test) {
        const float s = static_cast<float>(h) / 480;
        const float left = (static_cast<float>(w) - 640 * s) / 2;
        int n = 0;
        for (auto y = static_cast<uint32_t>(y0 * s); y < static_cast<uint32_t>(y1 * s) && y < h; ++y)
            for (auto x = static_cast<uint32_t>(left + x0 * s);
                 x < static_cast<uint32_t>(left + x1 * s) && x < w; ++x) {
                const uint32_t p = px[size_t(y) * w + x];
                n += test(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)) ? 1 : 0;
            }
        return n;
    }
    // The last run's log names no file it looked for and could not load.
    void ExpectNoMissingFile() {
        for (const std::string& line : MissingFileLines(Read("out.txt") + Read("err.txt")))
            ADD_FAILURE() << line;
    }
    static std::vector<char> Bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(FrontDoor, PressStartAndCreateWriteTheFirstSaveFileWhichTheNextStartKeeps) {
    UseSmallScreen();
    // Press start, then decide on the empty list's "new file" entry.
    ASSERT_EQ(RunScript(Script({{kUntilPressStart, kStart}, {60, kDecide}}, 40), 400), 0) << Read("err.txt");
    const fs::path save = SaveFolder() / "Brakmoor01.wuq";
    ASSERT_TRUE(fs::exists(save)) << Read("out.txt");
    const std::vector<char> written = Bytes(save);
    ASSERT_EQ(written.size(), 1408u);
    uint8_t image[kSaveDataSize];
    std::copy(written.begin(), written.end(), image);
    EXPECT_TRUE(SaveBytesCheckOut(image)) << "the check word is good";

    // A second start that stops at the file select leaves the save as it was.
    const std::string shot = dir_ + "/filesel.png";
    Write("pads.txt", Script({{kUntilPressStart, kStart}}, 100));
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot + "' BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt'",
                  kUntilPressStart + 101),
              0)
        << Read("err.txt");
    EXPECT_EQ(Bytes(save), written);
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // "Create New File" in the top row (the file row below it is read too, so both show text): white
    // letters at (80, 160) of the 640 x 480 screen, with the row's blue between them.
    const float sx = static_cast<float>(h) * 4 / 3 / 640, sy = static_cast<float>(h) / 480;
    const uint32_t left = (w - static_cast<uint32_t>(640 * sx)) / 2;
    int white = 0, blue = 0;
    for (uint32_t y = static_cast<uint32_t>(160 * sy); y < static_cast<uint32_t>(176 * sy); ++y)
        for (uint32_t x = left + static_cast<uint32_t>(80 * sx); x < left + static_cast<uint32_t>(200 * sx);
             ++x) {
            const uint32_t p = px[size_t(y) * w + x];
            const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
            white += r > 220 && g > 220 && b > 220;
            blue += b > 150 && r < 100;
        }
    EXPECT_GT(white, 40) << "letters";
    EXPECT_GT(blue, white / 2) << "the row shows between the letters";
}

TEST_F(FrontDoor, AnOpenSaveLeadsThroughTheTopMenuAndTheTrialSelectsIntoTheFirstCourse) {
    UseSmallScreen();
    fs::create_directories(SaveFolder());
    fs::copy_file(fs::path(TestFixturesDir()) / "saves" / "open.wuq", SaveFolder() / "Brakmoor01.wuq");
    // Press start; load the file and answer yes; play; the main menu's trial entry; action stages;
    // Torvo; the first course; yes.
    std::vector<std::pair<int, const char*>> steps = {{kUntilPressStart, kStart},
                                                      {60, kDecide},
                                                      {60, kDecide},
                                                      {90, kDecide},
                                                      {90, kDown},
                                                      {30, kDecide},
                                                      {60, kDecide},
                                                      {120, kDecide}};
    // The trial select with the first course's confirmation open: the course names on their blue rows
    // below the window, the record's digits (yellow on their dark plates), and in the window the
    // character's and the course's names on their panels. The character select waits three seconds of
    // game time (180 frames) after the voice before the list fades in.
    constexpr int kListUp = 240;
    constexpr int kWindowOpen = 40;
    int toTheCourse = 0;
    for (const auto& step : steps)
        toTheCourse += step.first + 1;
    toTheCourse += kListUp;
    const std::string shot = dir_ + "/trial.png";
    std::vector<std::pair<int, const char*>> toTheWindow = steps;
    toTheWindow.push_back({kListUp, kDecide});
    Write("pads.txt", Script(toTheWindow, 400));
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot + "' BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt'",
                  toTheCourse + kWindowOpen),
              0)
        << Read("err.txt");
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (!px.empty()) {
        const auto white = [](int r, int g, int b) { return r > 210 && g > 210 && b > 210; };
        const auto rowBlue = [](int r, int g, int b) { return b > 180 && g > 120 && r < 90; };
        const auto yellow = [](int r, int g, int b) { return r > 200 && g > 180 && b < 120; };
        const auto plate = [](int r, int g, int b) { return r > 80 && g < 40 && b < 40; };
        // The second row's name and plate, the score's digits.
        EXPECT_GT(CountIn(px, w, h, 80, 235, 200, 250, white), 30) << "the course name's letters";
        EXPECT_GT(CountIn(px, w, h, 80, 235, 200, 250, rowBlue), 300) << "the course row";
        EXPECT_GT(CountIn(px, w, h, 455, 253, 560, 266, yellow), 30) << "the score's digits";
        EXPECT_GT(CountIn(px, w, h, 455, 253, 560, 266, plate), 30) << "the digits' plates";
        // The two panels left of OK, each with its name, and the labels left of them.
        for (const float top : {152.0f, 190.0f}) {
            EXPECT_GT(CountIn(px, w, h, 170, top, 330, top + 20, rowBlue), 800) << "the panel at " << top;
            EXPECT_GT(CountIn(px, w, h, 200, top, 300, top + 20, white), 30) << "the name at " << top;
            EXPECT_GT(CountIn(px, w, h, 50, top, 150, top + 20, white), 20) << "the label at " << top;
        }
    }

    for (const auto& step :
         std::vector<std::pair<int, const char*>>{{kListUp, kDecide}, {90, kDecide}, {90, kDecide}})
        steps.push_back(step);
    ASSERT_EQ(RunScript(Script(steps, 100), 1420), 0) << Read("err.txt");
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
    // Every file the menus and the course looked for was in the data folder.
    ExpectNoMissingFile();
}

TEST_F(FrontDoor, TheTrialSubmenusThirdItemShowsTheEmblemView) {
    UseSmallScreen();
    fs::create_directories(SaveFolder());
    fs::copy_file(fs::path(TestFixturesDir()) / "saves" / "open.wuq", SaveFolder() / "Brakmoor01.wuq");
    // Load the file, play, the trial submenu, down to its third item and decide.
    const std::vector<std::pair<int, const char*>> toTheView = {{kUntilPressStart, kStart},
                                                                {60, kDecide},
                                                                {60, kDecide},
                                                                {90, kDecide},
                                                                {90, kDown},
                                                                {30, kDecide},
                                                                {60, kDown},
                                                                {10, kDown},
                                                                {10, kDecide}};
    constexpr int kViewShown = 661 + 240;
    const std::string shot = dir_ + "/emblems.png";
    Write("pads.txt", Script(toTheView, 400));
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot + "' BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt'",
                  kViewShown),
              0)
        << Read("err.txt");
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    const auto yellow = [](int r, int g, int b) { return r > 200 && g > 160 && b < 110; };
    const auto lightBlue = [](int r, int g, int b) { return b > 200 && g > 140 && r < 100; };
    // The ten emblem frames with their emblems on the right, the category buttons on the left.
    EXPECT_GT(CountIn(px, w, h, 280, 160, 400, 240, yellow), 500) << "the first column's frames and emblems";
    EXPECT_GT(CountIn(px, w, h, 80, 240, 250, 460, lightBlue), 2000) << "the category buttons";
    // Below the fifth button the down arrow, which leaves the button's label clear.
    EXPECT_GT(CountIn(px, w, h, 120, 398, 152, 410, yellow), 20) << "the down arrow";
    EXPECT_EQ(CountIn(px, w, h, 60, 378, 215, 397, yellow), 0) << "the fifth button's label";
    // The menu background reaches the bottom corners of the screen, the right one too.
    const auto lit = [](int r, int g, int b) { return r + g + b > 40; };
    const auto any = [](int, int, int) { return true; };
    for (const float x0 : {5.0f, 605.0f})
        EXPECT_GT(CountIn(px, w, h, x0, 435, x0 + 30, 475, lit),
                  CountIn(px, w, h, x0, 435, x0 + 30, 475, any) * 9 / 10)
            << "the corner at x " << x0;
}

TEST_F(FrontDoor, TheTrialSubmenusCollectionItemShowsTheTitleListAndCancelComesBack) {
    UseSmallScreen();
    fs::create_directories(SaveFolder());
    fs::copy_file(fs::path(TestFixturesDir()) / "saves" / "open.wuq", SaveFolder() / "Brakmoor01.wuq");
    // Load the file, play, the trial submenu, down to its fourth item and decide.
    const std::vector<std::pair<int, const char*>> toTheList = {{kUntilPressStart, kStart},
                                                                {60, kDecide},
                                                                {60, kDecide},
                                                                {90, kDecide},
                                                                {90, kDown},
                                                                {30, kDecide},
                                                                {60, kDown},
                                                                {10, kDown},
                                                                {10, kDown},
                                                                {10, kDecide}};
    // The switch, the hook's 120 settling frames, then 200 frames of the title list.
    constexpr int kListShown = 661 + 10 + 121 + 200;
    const std::string shot = dir_ + "/list.png";
    Write("pads.txt", Script(toTheList, 400));
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot + "' BRAKMOOR_PADS='" + dir_ +
                      "/pads.txt'",
                  kListShown),
              0)
        << Read("err.txt");
    ExpectNoMissingFile();
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (!px.empty()) {
        // The item plates are tinted pure blue; nothing of the menus is.
        int plate = 0;
        for (uint32_t p : px)
            plate += (p & 0xFF) > 200 && (p >> 8 & 0xFF) < 40 && (p >> 16 & 0xFF) < 40;
        EXPECT_GT(plate, int(px.size() / 200)) << "row 0's plate";
        // Row 0's plate (34..240 x 136..183 of the layout) carries its white label: the only unlocked title.
        const int label = CountIn(px, w, h, 40, 140, 234, 180,
                                  [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
        EXPECT_GT(label, 100) << "row 0's label";
        const int row1 = CountIn(px, w, h, 40, 187, 234, 227,
                                 [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; });
        EXPECT_EQ(row1, 0) << "a locked title's plate is empty";
    }

    // Cancel on the list: its fade and the way back to the main menu, which leads on into the first
    // course as before.
    std::vector<std::pair<int, const char*>> back = toTheList;
    back.push_back({kListShown - 661 - 10, kCancel});
    for (const auto& step : std::vector<std::pair<int, const char*>>{{300, kDown},
                                                                     {30, kDecide},
                                                                     {60, kDecide},
                                                                     {120, kDecide},
                                                                     {120, kDecide},
                                                                     {90, kDecide},
                                                                     {90, kDecide}})
        back.push_back(step);
    ASSERT_EQ(RunScript(Script(back, 100), kListShown + 1100), 0) << Read("err.txt");
    const std::vector<std::string> lines = TraceLines();
    size_t first = 0;
    while (first < lines.size() && Field(lines[first], "mode") != "9")
        ++first;
    ASSERT_LT(first, lines.size()) << "no stage after the collection; last line: " << lines.back();
    EXPECT_GT(first, size_t(kListShown)) << "after the title list";
    EXPECT_EQ(Field(lines[first], "level"), "1");
}

TEST_F(FrontDoor, TitleZeroShowsItsTitleScreenAndBackOpensThePauseMenuWhoseQuitReturnsToTheList) {
    UseSmallScreen();
    fs::create_directories(SaveFolder());
    fs::copy_file(fs::path(TestFixturesDir()) / "saves" / "open.wuq", SaveFolder() / "Brakmoor01.wuq");
    // The way to the title list as above, decide on its first row (the only unlocked title), then
    // decide on the title's instructions to play it.
    const std::vector<std::pair<int, const char*>> toPlay = {{kUntilPressStart, kStart},
                                                             {60, kDecide},
                                                             {60, kDecide},
                                                             {90, kDecide},
                                                             {90, kDown},
                                                             {30, kDecide},
                                                             {60, kDown},
                                                             {10, kDown},
                                                             {10, kDown},
                                                             {10, kDecide},
                                                             {321, kDecide},
                                                             {300, kDecide}};
    auto frames = [](const std::vector<std::pair<int, const char*>>& steps, int tail) {
        int n = tail;
        for (const auto& step : steps)
            n += step.first + 1;
        return n;
    };
    // Back opens the pause menu over the stopped screen; down twice to its third item, quit: the title
    // list again. One run plays the whole way and keeps the picture at the end of each part.
    std::vector<std::pair<int, const char*>> toPause = toPlay;
    toPause.push_back({300, kBack});
    std::vector<std::pair<int, const char*>> toList = toPause;
    for (const auto& step : std::vector<std::pair<int, const char*>>{{60, kDown}, {10, kDown}, {10, kDecide}})
        toList.push_back(step);
    const int playShown = frames(toPlay, 300);
    const int pauseShown = frames(toPause, 60);
    const std::string shot = dir_ + "/list.png";
    Write("pads.txt", Script(toList, 300));
    EXPECT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot +
                      "' BRAKMOOR_SCREENSHOT_FRAMES=" + std::to_string(playShown) + "," +
                      std::to_string(pauseShown) + " BRAKMOOR_PADS='" + dir_ + "/pads.txt'",
                  frames(toList, 300)),
              0)
        << Read("err.txt");
    auto yellow = [](int r, int g, int b) { return r > 200 && g > 200 && b < 60; };
    auto red = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };

    uint32_t w = 0, h = 0;
    if (!fs::exists(shot)) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    const std::vector<uint32_t> play =
        testsupport::ReadStoredPngFile(dir_ + "/list-" + std::to_string(playShown) + ".png", &w, &h);
    ASSERT_FALSE(play.empty()) << Read("out.txt");
    // The maze's title screen: its yellow lines of text on the large screen, nothing of them outside
    // (at most the filtered edge: within one layout unit of the screen's rectangle).
    EXPECT_GT(CountIn(play, w, h, 22, 36, 618, 444, yellow), 2000) << "the title's text on the large screen";
    EXPECT_EQ(CountIn(play, w, h, 0, 0, 640, 480, yellow), CountIn(play, w, h, 21, 35, 619, 445, yellow))
        << "nothing of it outside the screen";
    EXPECT_EQ(CountIn(play, w, h, 216, 160, 400, 192, red), 0) << "no menu yet over the title";

    // The pause menu over the stopped screen, its first item lit.
    const std::vector<uint32_t> paused =
        testsupport::ReadStoredPngFile(dir_ + "/list-" + std::to_string(pauseShown) + ".png", &w, &h);
    ASSERT_FALSE(paused.empty());
    EXPECT_GT(CountIn(paused, w, h, 216, 160, 400, 192, red), 1000) << "the lit item of the pause menu";
    EXPECT_GT(CountIn(paused, w, h, 22, 36, 618, 444, yellow), 500) << "the screen stays under the menu";

    // After the quit: the title list again, without the title screen.
    const std::vector<uint32_t> list = testsupport::ReadStoredPngFile(shot, &w, &h);
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(CountIn(list, w, h, 0, 0, 640, 480, yellow), 0) << "the title's screen is gone";
    int plate = 0;
    for (uint32_t p : list)
        plate += (p & 0xFF) > 200 && (p >> 8 & 0xFF) < 40 && (p >> 16 & 0xFF) < 40;
    EXPECT_GT(plate, int(list.size() / 200)) << "the list's plates";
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
