// The collection's handheld titles played from its list as a player would, in one headless run of the
// whole program: with a save that opens all twelve, each title is chosen on the list, its controls
// screen passed, its title screen left up for 10 s, then a minute of scripted play, and the pause menu's
// quit goes back to the list for the next one. The frame trace shows each play's state and score as
// the machine's memory holds them. The duel is also played by two players, pad 1 scripted beside pad 0.
#include "Advertise/savedata.h"
#include "pngread.h"
#include "programrun.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Game-side pad bits (hex in the script).
constexpr uint32_t kStart = 0x8, kDecide = 0x4, kCancel = 0x2, kUp = 0x10, kDown = 0x20, kLeft = 0x40,
                   kRight = 0x80, kBack = 0x100;
constexpr int kTitles = 12;
constexpr int kUnitStart = 120;         // from the press that begins play to the unit's first frame
constexpr int kTitleScreenFrames = 600; // 10 s on the title's own title screen
constexpr int kPlayFrames = 3600;       // a minute of play

class HandheldTitles : public ProgramRun {
  protected:
    void TearDown() override {
        if (!program_.empty()) fs::remove_all(program_);
        ProgramRun::TearDown();
    }

    // Runs start from a program folder of this test's own (the program and its data folders linked)
    // whose settings choose a `width` x `height` screen.
    void UseSmallScreen(int width, int height) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "handheld-small" / name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::create_hard_link(fs::path(TestBuildDir()) / "brakmoor", folder / "brakmoor");
        for (const char* data : {"SYSTEM", "Shader", "Font", "SoundData", "DLC"})
            fs::create_directory_symlink(fs::path(TestBuildDir()) / data, folder / data);
        std::ofstream(folder / "system_config.xml")
            << "<graphics_adapters selected_id=\"0\"><adapter width=\"" << width << "\" height=\"" << height
            << "\" refresh=\"60\"/></graphics_adapters>\n";
        program_ = folder.string();
    }

    fs::path SaveFolder() const { return fs::path(dir_) / "Valdrin" / "Brakmoor" / "SAVEDATA"; }

    // The fixture's save with every emblem won and every mission done: the list opens all twelve titles.
    void WriteOpenSave() {
        std::ifstream in(fs::path(TestFixturesDir()) / "saves" / "open.wuq", std::ios::binary);
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_EQ(bytes.size(), size_t(kSaveDataSize));
        uint8_t image[kSaveDataSize];
        std::copy(bytes.begin(), bytes.end(), image);
        SaveData save;
        SaveDataFromBytes(image, save);
        for (int n = 0; n < 130; ++n)
            save.emblemBits[n / 8] |= static_cast<uint8_t>(1 << (n % 8));
        for (uint8_t& mission : save.missions)
            mission |= 0x80;
        StampSaveCrc(save);
        SaveDataToBytes(save, image);
        fs::create_directories(SaveFolder());
        std::ofstream(SaveFolder() / "Brakmoor01.wuq", std::ios::binary)
            .write(reinterpret_cast<const char*>(image), kSaveDataSize);
    }

    void Hold(int frames, uint32_t buttons) {
        if (frames <= 0) return;
        char line[32];
        std::snprintf(line, sizeof line, "%d %x\n", frames, buttons);
        script_ += line;
        frames_ += frames;
    }
    void Press(int wait, uint32_t button) {
        Hold(wait, 0);
        Hold(1, button);
    }
    // A minute of play: a direction that turns every 23 frames, button 2 tapped every 7 frames and
    // button 1 every 11.
    void Play() {
        static const uint32_t kTurns[4] = {kLeft, kUp, kRight, kDown};
        uint32_t held = 0;
        int run = 0;
        for (int f = 0; f < kPlayFrames; ++f) {
            uint32_t bits = kTurns[(f / 23) % 4];
            if (f % 7 == 0) bits |= kDecide;
            if (f % 11 == 0) bits |= kCancel;
            if (bits != held && run > 0) {
                Hold(run, held);
                run = 0;
            }
            held = bits;
            ++run;
        }
        Hold(run, held);
    }

    // Load the file, play, the trial submenu, down to its collection item and decide; the list comes up.
    void ToTheList() {
        for (const auto& [wait, button] : std::vector<std::pair<int, uint32_t>>{{230, kStart},
                                                                                {60, kDecide},
                                                                                {60, kDecide},
                                                                                {90, kDecide},
                                                                                {90, kDown},
                                                                                {30, kDecide},
                                                                                {60, kDown},
                                                                                {10, kDown},
                                                                                {10, kDown},
                                                                                {10, kDecide}})
            Press(wait, button);
        Hold(700, 0);
    }

    // From the list, where the last title chosen is still selected: down to the next title (none for the
    // first), its controls screen passed, play begun; the title's unit starts kUnitStart frames later.
    void StartTitle(int title) {
        if (title > 0) Press(10, kDown);
        Press(30, kDecide);
        Press(200, kDecide);
    }
    // The pause menu; its third item quits to the list.
    void QuitToTheList() {
        Press(1, kBack);
        Press(30, kDown);
        Press(10, kDown);
        Press(10, kDecide);
        Hold(150, 0);
    }

    // Both pads at once: pad 0's script as Hold writes it, pad 1's beside it (released until now).
    void HoldBoth(int frames, uint32_t pad0, uint32_t pad1) {
        if (frames <= 0) return;
        if (script1_.empty())
            script1_ = "# the second pad\n" + (frames_ > 0 ? std::to_string(frames_) + " 0\n" : "");
        Hold(frames, pad0);
        char line[32];
        std::snprintf(line, sizeof line, "%d %x\n", frames, pad1);
        script1_ += line;
    }

    std::string script_ = "# handheld titles from the collection's list\n";
    std::string script1_;
    int frames_ = 0;
};

// One play: the selected title and each trace line's (state, score).
struct TitlePlay {
    int title = -1;
    std::vector<std::pair<int, int>> lines;
};

// Each segment of trace lines with a running unit.
std::vector<TitlePlay> Plays(const std::string& trace) {
    std::vector<TitlePlay> plays;
    std::istringstream in(trace);
    bool inPlay = false;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" handheld=");
        if (at == std::string::npos) {
            inPlay = false;
            continue;
        }
        if (!inPlay) plays.emplace_back();
        inPlay = true;
        int title = -1, state = -1, score = -1;
        std::sscanf(line.c_str() + at, " handheld=%d:%d,%d", &title, &state, &score);
        plays.back().title = title;
        plays.back().lines.emplace_back(state, score);
    }
    return plays;
}

TEST_F(HandheldTitles, EveryTitleStartsFromTheListShowsItsTitleAndItsScoreMovesInAMinutesPlay) {
    WriteOpenSave();
    ToTheList();
    for (int title = 0; title < kTitles; ++title) {
        StartTitle(title);
        Press(kUnitStart + kTitleScreenFrames, kStart);
        Play();
        QuitToTheList();
    }
    Write("titles.pads", script_);
    ASSERT_EQ(
        Run("BRAKMOOR_PADS='" + dir_ + "/titles.pads' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", frames_), 0)
        << Read("err.txt");
    const auto plays = Plays(Read("trace.txt"));
    ASSERT_EQ(plays.size(), size_t(kTitles)) << "each title played once, one after the other";
    for (int title = 0; title < kTitles; ++title) {
        EXPECT_EQ(plays[title].title, title);
        const auto& play = plays[title].lines;
        ASSERT_GT(play.size(), size_t(kTitleScreenFrames + kPlayFrames)) << title;
        EXPECT_EQ(play[kTitleScreenFrames].first, 0) << title << ": its title screen after 10 s";
        int bestScore = 0;
        bool played = false;
        for (const auto& [state, score] : play) {
            played = played || state == 1;
            bestScore = std::max(bestScore, score);
        }
        EXPECT_TRUE(played) << title << ": start left the title screen";
        EXPECT_GT(bestScore, 0) << title << ": the score moved";
    }
}

// The last title, at the foot of the list, as a player sees it after 10 s: its own title screen on the
// large screen under the translucent quad this title is played with.
TEST_F(HandheldTitles, TheLastTitleShowsItsTitleScreenDimmedAfterTenSeconds) {
    WriteOpenSave();
    ToTheList();
    for (int title = 1; title < kTitles; ++title)
        Press(10, kDown);
    Press(30, kDecide);
    Press(200, kDecide);
    Hold(kUnitStart + kTitleScreenFrames, 0);
    const std::string shot = dir_ + "/last.png";
    Write("last.pads", script_);
    ASSERT_EQ(Run(std::string(getenv("HH_DUMMY") ? "" : "SDL_VIDEODRIVER=offscreen ") +
                      "BRAKMOOR_SCREENSHOT='" + shot + "' BRAKMOOR_PADS='" + dir_ +
                      "/last.pads' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'",
                  frames_),
              0)
        << Read("err.txt");
    const auto plays = Plays(Read("trace.txt"));
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].title, kTitles - 1);
    uint32_t w = 0, h = 0;
    const std::vector<uint32_t> px = testsupport::ReadStoredPngFile(shot, &w, &h);
    if (px.empty()) GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    // Pixels of the centred 4:3 picture inside the 640 x 480 rectangle [x0, x1) x [y0, y1).
    auto count = [&](float x0, float y0, float x1, float y1, auto test) {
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
    };
    // The title's lamps, red under the quad; its white letters, grey under it; the black ground filling
    // the screen, so the letters keep their contrast.
    const auto dimRed = [](int r, int g, int b) { return r > 80 && r < 160 && g < 50 && b < 50; };
    const auto letters = [](int r, int g, int b) { return r > 75 && r < 130 && g > 75 && b > 75; };
    const auto ground = [](int r, int g, int b) { return r < 16 && g < 16 && b < 16; };
    EXPECT_GT(count(22, 36, 618, 444, dimRed), 300) << "the row of lamps";
    EXPECT_GT(count(22, 36, 618, 444, letters), 2000) << "the title's text";
    EXPECT_GT(count(22, 36, 618, 444, ground), 596 * 408 / 2) << "the title screen's ground";
    EXPECT_EQ(count(0, 0, 640, 480, dimRed), count(21, 35, 619, 445, dimRed)) << "nothing of it outside";
}

// One unit's words in a trace line (unit 1's are -1 while it is not there).
struct UnitWords {
    int state = -1, score = -1, frames = -1, linkBytes = -1;
};

// The handheld field of frame `frame`'s trace line: units 0 and 1 (and the selected title in `title`).
std::pair<UnitWords, UnitWords> UnitsAtFrame(const std::string& trace, int frame, int* title = nullptr) {
    std::pair<UnitWords, UnitWords> units;
    const std::string key = "frame=" + std::to_string(frame) + " ";
    const size_t line = trace.find(key);
    if (line == std::string::npos) return units;
    const size_t at = trace.find(" handheld=", line);
    if (at == std::string::npos || at > trace.find('\n', line)) return units;
    int selected = -1;
    UnitWords& a = units.first;
    UnitWords& b = units.second;
    std::sscanf(trace.c_str() + at, " handheld=%d:%d,%d,%d,%d;%d,%d,%d,%d", &selected, &a.state, &a.score,
                &a.frames, &a.linkBytes, &b.state, &b.score, &b.frames, &b.linkBytes);
    if (title != nullptr) *title = selected;
    return units;
}

// Each title's title screen, the text the title's program writes on it: its name, then two lines.
// The list shows the second set of titles, whose third and eighth are variants of their own.
struct TitleText {
    const char* name;
    const char* line1;
    const char* line2;
};
constexpr TitleText kTitleTexts[kTitles] = {
    {"DOT MAZE", "EAT EVERY DOT", "DODGE THE CHASERS"},
    {"STAR DUEL", "SHOOT THE OTHER SHIP", "TWO CAN PLAY LINKED"},
    {"BLOCK DROP E", "FILL A ROW TO CLEAR", "BUTTON TURNS"},
    {"ROAD RACER", "STAY ON THE ROAD", "BUTTON GOES FAST"},
    {"HILL JUMPER", "JUMP THE ROCKS", "AND THE PITS"},
    {"BRICK BREAK", "KEEP THE BALL UP", "BREAK EVERY BRICK"},
    {"SNAKE PIT", "EAT THE FRUIT", "DO NOT BITE YOURSELF"},
    {"HIGH OR LOW E", "UP: NEXT IS HIGHER", "DOWN: NEXT IS LOWER"},
    {"FOUR IN A ROW", "YELLOW IS YOURS", "TWO CAN PLAY LINKED"},
    {"SKY INVADERS", "SHOOT THEM DOWN", "BEFORE THEY LAND"},
    {"FROG CROSSING", "HOP OVER THE ROAD", "MIND THE CARS"},
    {"ECHO LAMPS", "WATCH THE LAMPS", "PLAY THEM BACK"},
};
// The machine's screen: 20 x 18 character cells, shown in the 640 x 480 layout's rectangle
// [22, 618) x [36, 444); the title's name is on row 3, its lines on rows 7 and 9.
constexpr int kCellColumns = 20, kCellRows = 18, kNameRow = 3, kLine1Row = 7, kLine2Row = 9;
constexpr float kScreenLeft = 22, kScreenTop = 36, kScreenRight = 618, kScreenBottom = 444;

// The cells of `text` centred on a row of the machine's screen, as the title's program places it: '#'
// for a cell with a character, '.' for a blank one.
std::string CellsOf(const std::string& text) {
    std::string cells(kCellColumns, '.');
    const size_t start = (kCellColumns - text.size()) / 2;
    for (size_t n = 0; n < text.size(); ++n)
        if (text[n] != ' ') cells[start + n] = '#';
    return cells;
}

// The cells of row `row` as a picture shows them: a cell with more than a few pixels that stand out
// from the row's ground (its commonest colour) carries a character. The picture is the centred 4:3
// one of the layout.
std::string CellsIn(const std::vector<uint32_t>& px, uint32_t w, uint32_t h, int row) {
    const float s = static_cast<float>(h) / 480;
    const float left = (static_cast<float>(w) - 640 * s) / 2;
    const float cellWidth = (kScreenRight - kScreenLeft) / kCellColumns;
    const float cellHeight = (kScreenBottom - kScreenTop) / kCellRows;
    const auto y0 = static_cast<uint32_t>((kScreenTop + row * cellHeight) * s);
    const auto y1 = std::min(h, static_cast<uint32_t>((kScreenTop + (row + 1) * cellHeight) * s));
    auto column = [&](float c) {
        return std::min(w, static_cast<uint32_t>(left + (kScreenLeft + c * cellWidth) * s));
    };
    std::map<uint32_t, int> colours;
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = column(0); x < column(kCellColumns); ++x)
            ++colours[px[size_t(y) * w + x]];
    if (colours.empty()) return {};
    const uint32_t ground = std::max_element(colours.begin(), colours.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
    auto standsOut = [ground](uint32_t p) {
        int d = 0;
        for (int shift : {16, 8, 0})
            d += std::abs(int(p >> shift & 0xFF) - int(ground >> shift & 0xFF));
        return d > 90;
    };
    std::string cells;
    for (int c = 0; c < kCellColumns; ++c) {
        int n = 0;
        // A pixel's margin on each side: the scaled letters bleed into their neighbours' edges.
        for (uint32_t y = y0; y < y1; ++y)
            for (uint32_t x = column(c) + 1; x + 1 < column(c + 1); ++x)
                n += standsOut(px[size_t(y) * w + x]) ? 1 : 0;
        cells += n > 4 ? '#' : '.';
    }
    return cells;
}

// Every title's title screen as a player sees it 10 s after the title starts, all twelve in one run on
// a 200 x 150 screen (the software GL driver's cost grows with the pixels; the letters still read):
// each title is started from the list, its picture taken at that frame, and the pause menu's quit goes
// back to the list for the next one. Each picture shows the title's own name and lines where its
// program writes them, and a blank cell wherever they have none.
TEST_F(HandheldTitles, EveryTitlesPictureTenSecondsAfterItStartsShowsItsOwnTitleScreen) {
    UseSmallScreen(200, 150);
    WriteOpenSave();
    ToTheList();
    std::vector<int> shots;
    for (int title = 0; title < kTitles; ++title) {
        StartTitle(title);
        Hold(kUnitStart + kTitleScreenFrames, 0);
        shots.push_back(frames_);
        if (title + 1 < kTitles) QuitToTheList();
    }
    std::string frames;
    for (const int frame : shots)
        frames += (frames.empty() ? "" : ",") + std::to_string(frame);
    Write("shots.pads", script_);
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + dir_ +
                      "/title.png' BRAKMOOR_SCREENSHOT_FRAMES=" + frames + " BRAKMOOR_PADS='" + dir_ +
                      "/shots.pads' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'",
                  frames_),
              0)
        << Read("err.txt");
    if (!fs::exists(dir_ + "/title.png"))
        GTEST_SKIP() << "no OpenGL context on this machine, or no picture written";
    const std::string trace = Read("trace.txt");
    std::vector<std::string> seen;
    for (int title = 0; title < kTitles; ++title) {
        int selected = -1;
        const UnitWords unit = UnitsAtFrame(trace, shots[title], &selected).first;
        EXPECT_EQ(selected, title);
        EXPECT_EQ(unit.state, 0) << title << ": on its title screen";
        EXPECT_EQ(unit.frames, kTitleScreenFrames) << title << ": 10 s after it started";
        uint32_t w = 0, h = 0;
        const std::vector<uint32_t> px =
            testsupport::ReadStoredPngFile(dir_ + "/title-" + std::to_string(shots[title]) + ".png", &w, &h);
        ASSERT_FALSE(px.empty()) << title << ": its picture";
        const TitleText& text = kTitleTexts[title];
        EXPECT_EQ(CellsIn(px, w, h, kNameRow), CellsOf(text.name)) << title << ": " << text.name;
        EXPECT_EQ(CellsIn(px, w, h, kLine1Row), CellsOf(text.line1)) << title << ": " << text.line1;
        EXPECT_EQ(CellsIn(px, w, h, kLine2Row), CellsOf(text.line2)) << title << ": " << text.line2;
        // The name's pixels themselves: no two titles show the same.
        const float s = static_cast<float>(h) / 480;
        const auto y0 =
            static_cast<size_t>((kScreenTop + kNameRow * (kScreenBottom - kScreenTop) / kCellRows) * s);
        const auto y1 =
            static_cast<size_t>((kScreenTop + (kNameRow + 1) * (kScreenBottom - kScreenTop) / kCellRows) * s);
        seen.emplace_back();
        for (size_t at = y0 * w; at < y1 * w && at < px.size(); ++at)
            seen.back() += std::to_string(px[at]) + ",";
        for (int other = 0; other < title; ++other)
            EXPECT_NE(seen[size_t(other)], seen.back()) << title << " shows the name of " << other;
    }
}

// The duel as two players meet it from the list, each with a pad script of their own: pad 1 holds start
// and joins as a second unit linked to the first; both start their games. The ships stay put, facing
// each other, so every shot hits: pad 0's shots, sent over the cable, take unit 1's five lives (its game
// ends while unit 0 plays on and scores), then, once pad 1 has started again, pad 1's shots take unit 0's.
// In a linked duel a unit loses lives to the shots its partner sends, never to its own pad.
TEST_F(HandheldTitles, PadOneJoinsTheDuelAndEachPadsShotsEndTheOtherUnitsGame) {
    constexpr uint32_t kFire = kCancel; // the machine's button 1
    constexpr int kShots = 7, kShotGap = 50;
    WriteOpenSave();
    ToTheList();
    Press(10, kDown); // the duel, second on the list
    Press(30, kDecide);
    Press(200, kDecide);
    HoldBoth(180, 0, 0);    // the play's fade in; unit 0 runs
    HoldBoth(2, 0, kStart); // pad 1 joins
    HoldBoth(300, 0, 0);    // the two-unit fade; both title screens come up
    const int joined = frames_;
    HoldBoth(2, kStart, kStart);
    HoldBoth(30, 0, 0);
    const int playing = frames_;
    for (int n = 0; n < kShots; ++n) {
        HoldBoth(1, kFire, 0);
        HoldBoth(kShotGap, 0, 0);
    }
    const int padZeroShot = frames_;
    HoldBoth(100, 0, 0); // unit 1's game-over box, then its title screen, then its next game
    HoldBoth(1, 0, kFire);
    HoldBoth(40, 0, 0);
    HoldBoth(1, 0, kStart);
    HoldBoth(30, 0, 0);
    const int again = frames_;
    for (int n = 0; n < kShots; ++n) {
        HoldBoth(1, 0, kFire);
        HoldBoth(kShotGap, 0, 0);
    }
    Write("duel.pads", script_);
    Write("duel1.pads", script1_);
    ASSERT_EQ(Run("BRAKMOOR_PADS='" + dir_ + "/duel.pads' BRAKMOOR_PADS1='" + dir_ +
                      "/duel1.pads' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'",
                  frames_),
              0)
        << Read("err.txt");
    const std::string trace = Read("trace.txt");
    const auto [zeroJoined, oneJoined] = UnitsAtFrame(trace, joined);
    ASSERT_EQ(zeroJoined.state, 0) << "unit 0 on its title screen";
    ASSERT_EQ(oneJoined.state, 0) << "pad 1 joined: unit 1 on its title screen";
    const auto [zeroPlays, onePlays] = UnitsAtFrame(trace, playing);
    ASSERT_EQ(zeroPlays.state, 1);
    ASSERT_EQ(onePlays.state, 1);
    EXPECT_EQ(zeroPlays.frames, onePlays.frames) << "the pair runs in step";
    const auto [zeroAfter, oneAfter] = UnitsAtFrame(trace, padZeroShot);
    EXPECT_EQ(oneAfter.state, 2) << "pad 0's shots ended unit 1's game";
    EXPECT_EQ(zeroAfter.state, 1) << "unit 0 plays on";
    EXPECT_GE(zeroAfter.score, 50) << "its shots hit";
    EXPECT_NE(zeroAfter.linkBytes, zeroPlays.linkBytes) << "unit 0 received";
    EXPECT_NE(oneAfter.linkBytes, onePlays.linkBytes) << "unit 1 received";
    const auto [zeroAgain, oneAgain] = UnitsAtFrame(trace, again);
    ASSERT_EQ(zeroAgain.state, 1);
    ASSERT_EQ(oneAgain.state, 1) << "unit 1 plays again";
    const auto [zeroEnd, oneEnd] = UnitsAtFrame(trace, frames_);
    EXPECT_EQ(zeroEnd.state, 2) << "pad 1's shots ended unit 0's game";
    EXPECT_GE(oneEnd.score, 50) << "unit 1's shots hit";
}

} // namespace
