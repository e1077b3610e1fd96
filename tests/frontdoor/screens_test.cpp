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
#include <sstream>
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
bool Yellow(int r, int g, int b) {
    return r > 200 && g > 170 && b < 120;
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
        return RunScript(script, frames, env);
    }

    // Runs the pad script for `frames` frames and returns the last picture, as Walk does.
    Shot RunScript(const std::string& script, int frames, const std::string& env = "") {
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

TEST_F(Screens, TheFileSelectsSavedFileShowsItsLabelAndItsPlayTimeInItsPlateAndItsDeleteQuestionItsBin) {
    UseOpenSave();
    // The panel is pictured 164 frames after press start; the walk goes on to the file's dialog, its third
    // answer (delete) and the question that follows, pictured once its window has opened.
    constexpr int kPanelFrame = kUntilPressStart + 1 + 164;
    const Shot question =
        Walk({{kUntilPressStart, kStart}, {164, kDecide}, {40, kRight}, {10, kRight}, {10, kDecide}}, 40,
             "BRAKMOOR_SCREENSHOT_FRAMES=" + std::to_string(kPanelFrame));
    if (question.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // The delete question (its window centred at 244, 143) shows its bin in the gap between its two answers:
    // the bin's red body right of the first answer and left of the second.
    auto red = [](int r, int g, int b) { return r > 160 && g < 100 && b < 100; };
    EXPECT_GT(question.Count(246, 148, 274, 182, red), 120) << "the delete question's bin";
    // The cursor rests on the second answer, whose plate spans x 276 to 380 and y 127 to 177: its glow
    // lights the plate's rim on both sides and leaves the middle, where the answer's word stands, clear.
    EXPECT_GT(question.Count(276, 130, 292, 175, Yellow), 60) << "the cursor's glow, left";
    EXPECT_GT(question.Count(364, 130, 380, 175, Yellow), 60) << "the cursor's glow, right";
    EXPECT_EQ(question.Count(300, 140, 356, 165, Yellow), 0) << "the middle of the answer";
    Shot s;
    s.px = testsupport::ReadStoredPngFile(dir_ + "/shot-" + std::to_string(kPanelFrame) + ".png", &s.w, &s.h);
    ASSERT_EQ(s.px.size(), size_t(s.w) * s.h);
    ASSERT_FALSE(s.px.empty());
    // The second row holds the saved file: its name from y 210 and its time stamp from y 230, in front of
    // the row's plate.
    EXPECT_GT(s.Count(62, 210, 230, 226, White), 60) << "the file's name";
    EXPECT_GT(s.Count(62, 230, 230, 246, White), 60) << "the file's time stamp";
    // The cursor rests on the saved file: its play time's four hour digits, one cell apart, left of the
    // clock at x 428, and its minutes right of it; no digit beyond the plate's right end at x 555.
    EXPECT_GT(s.Count(352, 334, 416, 352, White), 80) << "the hours";
    EXPECT_GT(s.Count(438, 334, 470, 352, White), 30) << "the minutes";
    EXPECT_EQ(s.Count(560, 320, 640, 366, White), 0) << "right of the plate";
    // The emblems row: the times sign between the emblem and the count stands in the count's row, clear
    // of the plate's bottom edge.
    EXPECT_GT(s.Count(436, 396, 456, 410, White), 8) << "the times sign";
    EXPECT_EQ(s.Count(436, 410, 470, 440, White), 0) << "below the emblem count's row";
    // The saved character's small name over the panel, drawn at 0.7 of its picture's size, stands about
    // ten rows tall.
    int nameRows = 0;
    for (int y = 108; y < 136; ++y)
        nameRows += s.Count(380, static_cast<float>(y), 480, static_cast<float>(y + 1), Light) > 0 ? 1 : 0;
    EXPECT_GE(nameRows, 9) << "the character's name";
}

// The menus' button-prompt bar: its four cells from y 426, the decide cap, its word, the cancel cap and
// the back word.
void ExpectPromptBar(const Shot& s, const char* screen) {
    struct Cell {
        float left, right;
        int least;
    };
    for (const Cell& c : {Cell{236, 256, 30}, Cell{262, 300, 6}, Cell{342, 362, 30}, Cell{368, 404, 10}})
        EXPECT_GT(s.Count(c.left, 426, c.right, 444, Light), c.least)
            << screen << ": the cell at x " << c.left;
    // The two words stand at one size: the decide word's letters are as tall as the back word's.
    auto litRows = [&s](float left, float right) {
        int rows = 0;
        for (int y = 424; y < 446; ++y)
            rows += s.Count(left, static_cast<float>(y), right, static_cast<float>(y + 1), Light) > 0 ? 1 : 0;
        return rows;
    };
    EXPECT_GE(litRows(262, 300), litRows(368, 404) - 1) << screen << ": the decide word's height";
}

TEST_F(Screens, TheTopMenusPromptBarShowsButtonsAndWords) {
    const Shot s = Walk({{kUntilPressStart, kStart}, {60, kDecide}}, 150);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    ExpectPromptBar(s, "the top menu");
}

TEST_F(Screens, TheQuitConfirmationShowsItsQuestionInItsBand) {
    // The top menu's third item; the band from y 218 to 282 holds the question (an empty band is dark).
    constexpr const char* kDown = "20";
    const Shot s =
        Walk({{kUntilPressStart, kStart}, {60, kDecide}, {100, kDown}, {10, kDown}, {10, kDecide}}, 60);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    EXPECT_GT(s.Count(150, 226, 490, 274, White), 800) << "the question's letters";
    EXPECT_EQ(s.Count(0, 226, 140, 274, White), 0) << "left of the question";
}

TEST_F(Screens, TheOptionsMessageIconTypesItsLettersInsideItsFrame) {
    // The top menu's HELP & OPTIONS, then OPTIONS: the message icon's frame spans x 266 to 330 from
    // y 96; its letters, typed one by one, stand inside it and none beside it.
    constexpr const char* kDown = "20";
    const Shot s = Walk(
        {{kUntilPressStart, kStart}, {60, kDecide}, {100, kDown}, {10, kDecide}, {60, kDown}, {10, kDecide}},
        200);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    auto ink = [](int r, int g, int b) { return r < 90 && g < 110 && b > 50 && b < 150; };
    EXPECT_GT(s.Count(280, 114, 332, 136, ink), 30) << "the letters on the frame";
    // All six letters typed so far stand apart: six runs of inked columns, none touching the next.
    int letters = 0;
    bool inLetter = false;
    for (int x = 276; x < 360; ++x) {
        const bool inked = s.Count(static_cast<float>(x), 114, static_cast<float>(x + 1), 136, ink) > 0;
        letters += inked && !inLetter ? 1 : 0;
        inLetter = inked;
    }
    EXPECT_EQ(letters, 6) << "the typed letters";
    EXPECT_EQ(s.Count(380, 110, 425, 140, White), 0) << "beside the frame";
    // The other icons are pictures of what their items do, each above its own panel: the sound test's
    // wooden speaker cabinet and the languages' globe with its green land.
    auto wood = [](int r, int g, int b) { return r > 110 && r < 160 && g > 70 && g < 110 && b < 70; };
    auto land = [](int r, int g, int b) { return g > 140 && r < 100 && b < 100; };
    EXPECT_GT(s.Count(116, 100, 196, 192, wood), 3000) << "the speaker cabinet";
    EXPECT_GT(s.Count(430, 100, 540, 192, land), 500) << "the globe's land";
}

TEST_F(Screens, ANewFilesMainMenuShowsNoWordBehindItsWindow) {
    const Shot s = Walk({{kUntilPressStart, kStart}, {60, kDecide}, {100, kDecide}}, 120);
    if (s.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // Between the TRIAL and MISSION rows the window shows only its own blue: no light pixel, and none of
    // the pale blue a word behind the window shows through it in (212 such pixels with COLLECTION there).
    EXPECT_LT(s.Count(250, 236, 390, 248, Light), 10);
    EXPECT_LT(s.Count(250, 238, 390, 248, [](int, int g, int) { return g > 180; }), 10) << "a word behind";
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

TEST_F(Screens, TheCharacterSelectsHeaderStaysClearOfEveryOtherCharacter) {
    // Right turns the wheel one slot on from Torvo's: Kipo's is the first, Brudo's the second, Lirra's the
    // third, Dunmo's the fourth and Q408's the fifth. One walk turns it five times, each turn 100 frames
    // after the last, and each slot is pictured at the end of the 100th frame after its turn.
    constexpr int kTurnFrames = 101;
    const char* const who[] = {"Kipo", "Brudo", "Lirra", "Dunmo", "Q408"};
    std::vector<std::pair<int, const char*>> steps = {
        {kUntilPressStart, kStart}, {60, kDecide}, {100, kDecide}, {100, kDecide}};
    int frame = 0;
    for (const auto& [wait, button] : steps)
        frame += wait + 1;
    std::string frames;
    for (size_t turn = 1; turn <= std::size(who); ++turn) {
        steps.emplace_back(kTurnFrames - 1, kRight);
        frames += (frames.empty() ? "" : ",") +
                  std::to_string(frame + static_cast<int>(turn) * kTurnFrames + kTurnFrames - 1);
    }
    const Shot last = Walk(steps, kTurnFrames - 1, "BRAKMOOR_SCREENSHOT_FRAMES=" + frames);
    if (last.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    std::istringstream listed(frames);
    for (const char* slot : who) {
        std::string number;
        std::getline(listed, number, ',');
        SCOPED_TRACE(std::string(slot) + " at frame " + number);
        Shot s;
        s.px = testsupport::ReadStoredPngFile(dir_ + "/shot-" + number + ".png", &s.w, &s.h);
        ASSERT_EQ(s.px.size(), size_t(s.w) * s.h);
        ASSERT_FALSE(s.px.empty());
        // The letters alone give about 2650; a model reaching into the band hides some of them.
        EXPECT_GT(s.Count(0, 40, 640, 90, White), 2600) << "the header's letters";
        // The ring's rims are two halves meeting at its sides: the upper one arcs over the markers (its
        // top about 100 down), below the header; the story progress's label ends inside the screen.
        auto orange = [](int r, int g, int b) { return r > 200 && g > 90 && g < 230 && b < 80; };
        EXPECT_LT(s.Count(0, 0, 640, 95, orange), 50) << "the ring above its rim";
        EXPECT_GT(s.Count(200, 96, 430, 116, orange), 300) << "the upper rim's arc";
        EXPECT_LT(s.Count(630, 380, 640, 430, White), 10) << "the progress label at the screen's edge";
        // The top marker's box reaches up to y 94; the name above it ends higher, so the row above the
        // box's rim shows the background (a name resting on the rim lights it).
        EXPECT_LT(s.Count(296, 93, 336, 94, [](int r, int, int b) { return r > 56 && b < 180; }), 3)
            << "the top marker's name against its box";
        // On a new file only Torvo is open: the highlighted slot's name plate shows its name greyed (half
        // alpha over the plate's blue), not white and not left out; the story progress reads "0%".
        auto greyed = [](int r, int g, int b) { return r > 60 && r < 160 && g > r && b > g && b < 230; };
        EXPECT_GT(s.Count(200, 397, 340, 414, greyed), 40) << "the greyed name";
        EXPECT_EQ(s.Count(200, 397, 340, 414, White), 0) << "a white name on a closed slot";
        EXPECT_GT(s.Count(508, 410, 536, 428, White), 12) << "the progress digit and its sign";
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
    // Round the dialog its background panel (no black), under it the line that explains the highlighted
    // STAFF ROLL, and the prompt bar.
    auto black = [](int r, int g, int b) { return r + g + b < 30; };
    EXPECT_EQ(help.Count(0, 0, 640, 110, black) + help.Count(0, 110, 190, 370, black), 0)
        << "black where the help menu's background belongs";
    EXPECT_GT(help.Count(20, 378, 400, 402, White), 300) << "the explanation of STAFF ROLL";
    ExpectPromptBar(help, "the help menu");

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

// The trials of a file whose stories are all cleared, Brudo's second course (level 9 act 0): start pauses
// the stage a second after it begins and start again plays on; the stick turns him toward the goal gem
// by the hall's far corner and runs him onto it, and its clear brings the result screen.
std::string PauseAndClearScript() {
    constexpr const char* kDown = "20";
    // Press start; load the file and answer yes; play; the main menu's trial entry; action stages; two
    // slots right to Brudo; his second course; yes.
    const std::vector<std::pair<int, const char*>> menus = {{kUntilPressStart, kStart},
                                                            {60, kDecide},
                                                            {60, kDecide},
                                                            {90, kDecide},
                                                            {90, kDown},
                                                            {30, kDecide},
                                                            {60, kDecide},
                                                            {120, kRight},
                                                            {40, kRight},
                                                            {60, kDecide},
                                                            {320, kDown},
                                                            {20, kDecide},
                                                            {90, kDecide},
                                                            {90, kDecide}};
    std::string script = "# a stage from the menus\n";
    for (const auto& [wait, button] : menus)
        script += std::to_string(wait) + " 0\n1 " + button + "\n";
    // The stage's play begins 127 frames after the last yes.
    return script + "187 0\n1 " + kStart + "\n100 0\n1 " + kStart +
           "\n117 0\n187 0 127 0\n600 0 0 -128\n1500 0\n";
}

// The last line of a run's frame trace.
std::string LastLine(const std::string& trace) {
    const size_t end = trace.find_last_not_of('\n');
    if (end == std::string::npos) return "";
    const size_t start = trace.rfind('\n', end);
    const size_t from = start == std::string::npos ? 0 : start + 1;
    return trace.substr(from, end + 1 - from);
}

// The frames of the run at its screenshots: a second into the pause; some 20 frames into the tally's count
// (it counts for about 60).
constexpr int kPausedAt = 1620;
constexpr int kResultsAt = 2360;

TEST_F(Screens, AStageFromTheMenusShowsItsPauseListAndItsResultsWhole) {
    UseOpenSave();
    // One run: its picture of the paused frame beside the one at its end, the results.
    const Shot results = RunScript(PauseAndClearScript(), kResultsAt,
                                   "BRAKMOOR_TRACE='" + dir_ +
                                       "/trace.txt' BRAKMOOR_SCREENSHOT_FRAMES=" + std::to_string(kPausedAt));
    const std::string trace = Read("trace.txt");
    Shot paused;
    paused.px = testsupport::ReadStoredPngFile(dir_ + "/shot-" + std::to_string(kPausedAt) + ".png",
                                               &paused.w, &paused.h);
    // A second into the stage, paused: the trial's stage (mode 9), level 9 act 0, Brudo, the pause state.
    const std::string frameKey = "frame=" + std::to_string(kPausedAt) + " ";
    const size_t at = trace.find("\n" + frameKey);
    ASSERT_NE(at, std::string::npos) << "the trace reaches frame " << kPausedAt;
    const std::string pausedLine = trace.substr(at + 1, trace.find('\n', at + 1) - at - 1);
    ASSERT_NE(pausedLine.find(" mode=9 state=16 level=9 act=0 character=3 "), std::string::npos)
        << pausedLine;
    if (!results.px.empty()) {
        EXPECT_FALSE(paused.px.empty()) << "the paused frame's picture";
    }
    if (!paused.px.empty()) {
        // The header's yellow letters, their upper and lower halves.
        EXPECT_GT(paused.Count(280, 80, 365, 90, Yellow), 60) << "the header's upper half";
        EXPECT_GT(paused.Count(280, 90, 365, 100, Yellow), 60) << "the header's lower half";
        // The four items down the list (options, continue, restart, quit) stand in lines of whole height
        // (a label cut at half height leaves 4 or 5 rows); the help line below them is the last band.
        std::vector<Band> items;
        for (const Band& band : TextBands(paused, 200, 390, 400, White))
            if (band.top > 120 && band.top < 300) items.push_back(band);
        ASSERT_EQ(items.size(), 4u) << "the list's items";
        for (const Band& item : items)
            EXPECT_GE(item.Height(), 8) << "an item cut short at y " << item.top;
        EXPECT_GE(items[1].Height(), 13) << "the highlighted item stands larger";
        // The help line on its bar, both halves of its letters.
        EXPECT_GT(paused.Count(20, 354, 300, 365, White), 100) << "the help line's upper half";
        EXPECT_GT(paused.Count(20, 365, 300, 378, White), 100) << "the help line's lower half";
        // The prompt bar: the decide key and its (small) word, the cancel key and its word.
        struct Cell {
            float left, right;
            int least;
        };
        for (const Cell& c : {Cell{228, 255, 100}, Cell{256, 300, 6}, Cell{336, 362, 90}, Cell{364, 408, 30}})
            EXPECT_GT(paused.Count(c.left, 428, c.right, 452, Light), c.least)
                << "the prompt cell at x " << c.left;
    }

    const std::string resultsLine = LastLine(trace);
    // Still on the stage with no life lost and the clock stopped at the clear.
    ASSERT_NE(resultsLine.find(" mode=9 state=15 level=9 act=0 character=3 "), std::string::npos)
        << resultsLine;
    EXPECT_NE(resultsLine.find(" lives=4 time=0:06 "), std::string::npos) << resultsLine;
    if (results.px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // The tally's three windows, well into the count: each line's yellow label and its white value show
    // both halves of their letters and digits (a line not yet drawn, or cut at half height, has none in
    // one of them). The labels stand on the left, the values' digits on the right.
    struct Line {
        const char* name;
        float labelTop, labelBottom, valueTop, valueBottom;
        int digits; // the least of the value's pixels in each half
    };
    auto pureWhite = [](int r, int g, int b) { return r > 235 && g > 235 && b > 235; };
    auto label = [](int r, int g, int b) { return r > 200 && g > 200 && b < 170; };
    for (const Line& l :
         {Line{"time", 97, 111, 83, 109, 200}, Line{"rings", 145, 159, 144, 169, 25},
          Line{"enemy bonus", 218, 231, 216, 241, 40}, Line{"time bonus", 268, 281, 262, 287, 150},
          Line{"ring bonus", 314, 328, 308, 333, 80}, Line{"total", 378, 392, 372, 398, 150}}) {
        SCOPED_TRACE(l.name);
        const float labelMiddle = (l.labelTop + l.labelBottom) / 2;
        EXPECT_GT(results.Count(115, l.labelTop, 310, labelMiddle, label), 60) << "the label's upper half";
        EXPECT_GT(results.Count(115, labelMiddle, 310, l.labelBottom, label), 60) << "the label's lower half";
        const float valueMiddle = (l.valueTop + l.valueBottom) / 2;
        EXPECT_GT(results.Count(320, l.valueTop, 550, valueMiddle, pureWhite), l.digits)
            << "the value's upper half";
        EXPECT_GT(results.Count(320, valueMiddle, 550, l.valueBottom, pureWhite), l.digits)
            << "the value's lower half";
    }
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
