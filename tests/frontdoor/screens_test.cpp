// The menus and the ending as a player sees them, walked by pad script on a 640 x 480 screen: each run
// stops on one screen and reads its picture back, and no run may log a file (texture archive, texture,
// picture, sound) it could not load.
#include "pngread.h"
#include "programrun.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The pad bits the menus read (hex in the script).
constexpr const char* kStart = "8";
constexpr const char* kDecide = "4";
constexpr const char* kRight = "80";

// The menus come up after the logo and the opening; press start waits for its screen.
constexpr int kUntilPressStart = 230;

struct Shot {
    std::vector<uint32_t> px;
    uint32_t w = 0, h = 0;
    // Pixels inside [x0, x1) x [y0, y1) of the 640 x 480 frame (shown at the window's full height, centred)
    // whose red, green and blue pass `test`.
    template <typename Test> int Count(float x0, float y0, float x1, float y1, Test test) const {
        const float s = static_cast<float>(h) / 480.0f;
        const float left = (static_cast<float>(w) - 640.0f * s) / 2.0f;
        int n = 0;
        for (auto y = static_cast<uint32_t>(y0 * s); y < static_cast<uint32_t>(y1 * s) && y < h; ++y)
            for (auto x = static_cast<uint32_t>(left + x0 * s);
                 x < static_cast<uint32_t>(left + x1 * s) && x < w; ++x) {
                const uint32_t p = px[size_t(y) * w + x];
                n += test(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF)) ? 1 : 0;
            }
        return n;
    }
};

bool White(int r, int g, int b) {
    return r > 200 && g > 200 && b > 200;
}
bool Light(int r, int g, int b) {
    return r > 140 && g > 140 && b > 140;
}

// The bands of rows with pixels that pass `lit` in columns [x0, x1) above row `bottom` of the 640 x 480
// frame (a gap of up to four rows, as above a descender or under the dot of an i, stays inside a band),
// leaving out a band that starts at the top row and the last one (either may be cut): each is a line of
// text. A band keeps its first row and the count of lit pixels in each of its rows.
struct Band {
    int top = 0;
    std::vector<int> counts;
    int Height() const { return static_cast<int>(counts.size()); }
    // The rows lit at least half as much as the band's fullest row: the letters' bodies.
    int Body() const {
        const int most = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
        return static_cast<int>(
            std::count_if(counts.begin(), counts.end(), [&](int n) { return 2 * n >= most; }));
    }
};
std::vector<Band> TextBands(const Shot& s, float x0, float x1, int bottom, bool (*lit)(int, int, int)) {
    std::vector<Band> bands;
    Band band;
    int last = -1;
    for (int y = 0; y < bottom; ++y) {
        const int n = s.Count(x0, static_cast<float>(y), x1, static_cast<float>(y + 1), lit);
        if (n < 3) continue;
        if (last >= 0 && y - last > 5) {
            if (band.top > 0) bands.push_back(band);
            last = -1;
        }
        if (last < 0) band = Band{y, {}};
        for (int gap = last + 1; last >= 0 && gap < y; ++gap)
            band.counts.push_back(0);
        band.counts.push_back(n);
        last = y;
    }
    return bands;
}

class Screens : public ProgramRun {
  protected:
    // Starts the next walk with the test fixture's save whose every story is cleared.
    void UseOpenSave() {
        const std::filesystem::path saves = std::filesystem::path(dir_) / "Valdrin" / "Brakmoor" / "SAVEDATA";
        std::filesystem::create_directories(saves);
        std::filesystem::copy_file(std::filesystem::path(TestFixturesDir()) / "saves" / "open.wuq",
                                   saves / "Brakmoor01.wuq");
    }

    // Runs the script of (idle frames, button) steps, each button held one frame, then `tail` idle frames,
    // and returns the last picture (empty without an OpenGL context); the run's log must name no file
    // (texture archive, texture, picture, sound) that failed to load.
    Shot Walk(const std::vector<std::pair<int, const char*>>& steps, int tail, const std::string& env = "") {
        std::string script = "# screens\n";
        int frames = tail;
        for (const auto& [wait, button] : steps) {
            script += std::to_string(wait) + " 0\n1 " + button + "\n";
            frames += wait + 1;
        }
        script += std::to_string(tail) + " 0\n";
        Write("pads.txt", script);
        const std::string shot = dir_ + "/shot.png";
        EXPECT_EQ(Run(env + " SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot + "' BRAKMOOR_PADS='" +
                          dir_ + "/pads.txt'",
                      frames),
                  0)
            << Read("err.txt");
        for (const std::string& line : MissingFileLines(Read("out.txt") + Read("err.txt")))
            ADD_FAILURE() << line;
        Shot s;
        s.px = testsupport::ReadStoredPngFile(shot, &s.w, &s.h);
        return s;
    }
};

TEST_F(Screens, TheTitlePromptIsWholeAndTheLogoLeavesItClear) {
    const Shot s = Walk({}, 362);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    auto yellow = [](int r, int g, int b) { return r > 150 && g > 130 && b < 120; };
    // "PRESS START" from (278, 342) in two 128-pixel pieces: its first and its last letters are there.
    EXPECT_GT(s.Count(290, 392, 318, 414, yellow), 40) << "the P";
    EXPECT_GT(s.Count(496, 392, 524, 414, yellow), 40) << "the T";
    // Its letters stand in one row from y 392 to 414: nothing of it above or below (a prompt split into
    // more pieces than the screen draws shows the first ones stretched, taller than the row).
    EXPECT_EQ(s.Count(278, 378, 534, 391, yellow), 0) << "above the prompt";
    EXPECT_EQ(s.Count(278, 417, 534, 430, yellow), 0) << "below the prompt";
    // The logo stops short of the prompt.
    EXPECT_EQ(s.Count(278, 330, 290, 420, [](int r, int g, int b) { return r > 150 && g < 80 && b < 80; }),
              0);
}

TEST_F(Screens, TheFileSelectsCreateNewFileShowsWholeLetters) {
    const Shot s = Walk({{kUntilPressStart, kStart}}, 100);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // The row's text stands from y 160 in 16-pixel cells: the lower half of its letters is drawn too.
    EXPECT_GT(s.Count(80, 160, 200, 168, White), 30) << "upper half";
    EXPECT_GT(s.Count(80, 168, 200, 176, White), 30) << "lower half";
}

TEST_F(Screens, TheTopMenusPromptBarShowsButtonsAndWords) {
    const Shot s = Walk({{kUntilPressStart, kStart}, {60, kDecide}}, 150);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // The bar's four cells from y 426: the decide cap, its word, the cancel cap, the back word.
    struct Cell {
        float left, right;
        int least;
    };
    for (const Cell& c : {Cell{236, 256, 30}, Cell{262, 300, 6}, Cell{342, 362, 30}, Cell{368, 404, 10}})
        EXPECT_GT(s.Count(c.left, 426, c.right, 444, Light), c.least) << "the cell at x " << c.left;
}

TEST_F(Screens, ANewFilesMainMenuShowsNoWordBehindItsWindow) {
    const Shot s = Walk({{kUntilPressStart, kStart}, {60, kDecide}, {100, kDecide}}, 120);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // Between the TRIAL and MISSION rows the window shows only its own blue.
    EXPECT_LT(s.Count(250, 236, 390, 248, Light), 10);
    EXPECT_GT(s.Count(280, 212, 350, 224, Light), 20) << "the TRIAL row itself";
}

TEST_F(Screens, TheCharacterSelectsHeaderStaysClearAndItsPopupFitsHowToPlayInItsButton) {
    const Shot s =
        Walk({{kUntilPressStart, kStart}, {60, kDecide}, {100, kDecide}, {100, kDecide}, {150, kDecide}}, 60);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // "CHARACTER SELECT" across the top: the character's model, drawn behind the header, leaves its
    // letters whole (a model reaching into the band covers a good part of them).
    EXPECT_GT(s.Count(0, 40, 640, 90, White), 2500) << "the header's letters";
    // The middle button's blue inner face spans x 272 to 366 at y 182; its caption's letters stay inside,
    // so the face's own blue shows on both sides of the words.
    auto blue = [](int r, int g, int b) { return b > 200 && r < 60 && g < 60; };
    EXPECT_GT(s.Count(272, 178, 278, 186, blue), 20) << "left of the caption";
    EXPECT_GT(s.Count(360, 178, 366, 186, blue), 20) << "right of the caption";
    EXPECT_GT(s.Count(280, 176, 360, 188, White), 25) << "the caption";
}

TEST_F(Screens, TheCharacterSelectsHeaderStaysClearOfKipoLirraAndDunmo) {
    // Right turns the wheel one slot on from Torvo's: Kipo's is the first, Lirra's the third, Dunmo's the
    // fourth.
    struct Slot {
        const char* who;
        int turns;
    };
    bool first = true;
    for (const Slot& slot : {Slot{"Kipo", 1}, Slot{"Lirra", 3}, Slot{"Dunmo", 4}}) {
        SCOPED_TRACE(slot.who);
        // Every walk starts from a new player's folder (the first one saves the file it creates).
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        std::vector<std::pair<int, const char*>> steps = {
            {kUntilPressStart, kStart}, {60, kDecide}, {100, kDecide}, {100, kDecide}};
        for (int i = 0; i < slot.turns; ++i)
            steps.emplace_back(i == 0 ? 100 : 40, kRight);
        const Shot s = Walk(steps, 100);
        if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
        // The letters alone give about 2650; a model reaching into the band hides some of them.
        EXPECT_GT(s.Count(0, 40, 640, 90, White), 2600) << "the header's letters";
    }
}

TEST_F(Screens, CharacterSevenOnLevelOneActTwoShowsHimAndHisWholeDisplay) {
    // The debug stage select: three rows down to level 1 act 2, cancel three times to character 7, start.
    constexpr const char* kDown = "20";
    constexpr const char* kCancel = "2";
    const Shot s =
        Walk({{80, kDown}, {5, kDown}, {5, kDown}, {5, kCancel}, {5, kCancel}, {5, kCancel}, {5, kStart}},
             600, "BRAKMOOR_START_MODE=3");
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // His own purple.
    EXPECT_GT(s.Count(250, 215, 370, 285,
                      [](int r, int g, int b) { return r > 60 && b > 90 && b > g + 30 && r > g + 15; }),
              300)
        << "the character";
    EXPECT_GT(s.Count(52, 64, 76, 86, [](int r, int g, int b) { return r > 200 && g > 160 && b < 90; }), 20)
        << "the ring icon";
    EXPECT_GT(s.Count(36, 392, 66, 420, [](int r, int g, int b) { return r < 100 && g > 140 && b > 140; }),
              200)
        << "the lives badge";
}

TEST_F(Screens, TheInstructionScreenShowsItsPagesBelowItsHeader) {
    // Character select, its popup, HOW TO PLAY, and the three seconds before the screen comes.
    const Shot s = Walk({{kUntilPressStart, kStart},
                         {60, kDecide},
                         {100, kDecide},
                         {100, kDecide},
                         {150, kDecide},
                         {60, kRight},
                         {20, kDecide}},
                        400);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    const int white = s.Count(0, 100, 640, 480, White);
    EXPECT_LT(white, 640 * 380 / 2) << "more than half of the page area is the white backdrop";
    EXPECT_GT(s.Count(120, 44, 240, 70, [](int r, int g, int b) { return r > 200 && g > 170 && b < 120; }),
              40)
        << "the header word";
    // The picture under the page window (from (16, 176)) shows its own word whole below the window's frame.
    EXPECT_GT(s.Count(40, 360, 250, 395, White), 800) << "the picture's word";
}

TEST_F(Screens, TheStaffRollShowsEveryCreditLineWholeAndCancelLeadsBackThroughTheHelpMenu) {
    // The top menu's HELP & OPTIONS, its third item; 200 frames of the roll, cancel back to the help menu
    // (its picture at frame 740), cancel again back to the top menu.
    constexpr const char* kDown = "20";
    constexpr const char* kCancel = "2";
    constexpr int kRollFrame = 687, kHelpMenuFrame = 740;
    const Shot top = Walk({{kUntilPressStart, kStart},
                           {60, kDecide},
                           {100, kDown},
                           {10, kDecide},
                           {60, kDown},
                           {10, kDown},
                           {10, kDecide},
                           {200, kCancel},
                           {60, kCancel}},
                          100,
                          "BRAKMOOR_SCREENSHOT_FRAMES=" + std::to_string(kRollFrame) + "," +
                              std::to_string(kHelpMenuFrame));
    if (top.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    auto picture = [&](int frame) {
        Shot s;
        s.px = testsupport::ReadStoredPngFile(dir_ + "/shot-" + std::to_string(frame) + ".png", &s.w, &s.h);
        return s;
    };
    const Shot roll = picture(kRollFrame);
    ASSERT_FALSE(roll.px.empty()) << "the roll's picture";
    // Each line is 17 rows tall or more (letters cut short at the bottom leave 10 or 11).
    const std::vector<Band> bands = TextBands(roll, 0, 640, 430, White);
    ASSERT_GE(bands.size(), 5u) << "credit lines on the screen";
    for (const Band& band : bands)
        EXPECT_GE(band.Height(), 15) << "a line cut short at y " << band.top;

    // Back on the help menu, each of its four buttons (centred on y 156, 209, 262, 316) shows its word.
    const Shot help = picture(kHelpMenuFrame);
    ASSERT_FALSE(help.px.empty()) << "the help menu's picture";
    for (const float y : {156.0f, 209.0f, 262.0f, 316.0f})
        EXPECT_GT(help.Count(240, y - 8, 392, y + 8, White), 60) << "the button's word at y " << y;

    // The second cancel leaves for the top menu: its HELP & OPTIONS button with its word, and no part of
    // the help menu's window left over its background.
    EXPECT_GT(top.Count(226, 228, 406, 246, White), 300) << "the top menu's HELP & OPTIONS";
    EXPECT_EQ(top.Count(0, 0, 200, 380, [](int r, int g, int b) { return r + g + b < 30; }), 0)
        << "black where the top menu's background belongs";
}

TEST_F(Screens, TheEndingsStaffRollShowsItsCreditsWholeOverTheEndingPictures) {
    // A file whose stories are all cleared: story, Torvo, and the popup's third answer, his ending; the
    // ending comes after the character's voice, and its roll has run 290 frames at the screenshot.
    UseOpenSave();
    const Shot s = Walk({{kUntilPressStart, kStart},
                         {60, kDecide},
                         {60, kDecide},
                         {90, kDecide},
                         {90, kDecide},
                         {150, kDecide},
                         {60, kRight},
                         {20, kRight},
                         {20, kDecide}},
                        510, "BRAKMOOR_TRACE='" + dir_ + "/trace.txt'");
    const std::string trace = Read("trace.txt");
    const size_t lastLine = trace.rfind('\n', trace.size() - 2);
    ASSERT_NE(trace.find(" mode=22 ", lastLine), std::string::npos)
        << "the story-end screen: " << trace.substr(lastLine);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // The roles and the names down the left, clear of the picture in the middle, stand in whole lines
    // over the show's backdrop: the bodies of their letters (the small letters' height) are 6 or 7 rows
    // tall (letters cut at half height show only the top of each, 4 rows).
    const std::vector<Band> bands = TextBands(s, 0, 220, 480, Light);
    ASSERT_GE(bands.size(), 4u) << "credit lines on the screen";
    for (const Band& band : bands) {
        EXPECT_GE(band.Height(), 8) << "a line cut short at y " << band.top;
        EXPECT_GE(band.Body(), 6) << "the letters' bodies cut at y " << band.top;
    }
    EXPECT_GT(s.Count(0, 0, 640, 480,
                      [](int r, int g, int b) { return r > 12 && r < 40 && g > 12 && g < 40 && b < 40; }),
              50000)
        << "the show's backdrop under them";
}

} // namespace

TEST_F(Screens, TheHelpScreensControlsShowWhatEachKeyDoesAndTheBackPrompt) {
    // The top menu's HELP & OPTIONS, its first item.
    constexpr const char* kDown = "20";
    const Shot s =
        Walk({{kUntilPressStart, kStart}, {60, kDecide}, {100, kDown}, {10, kDecide}, {60, kDecide}}, 100);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // The picture's shown part fills the screen: the controls' lines stand below its title, in the middle
    // of the screen (a picture laid out for its whole square puts only its title there, lower down).
    EXPECT_GT(s.Count(60, 195, 580, 290, White), 2000) << "the list of controls";
    // Over it, left and right of x 350 above y 460: the word for back and the cancel button.
    EXPECT_GT(s.Count(286, 430, 342, 462, Light), 100) << "the back word";
    EXPECT_GT(s.Count(360, 430, 390, 462, Light), 150) << "the cancel button";
}
