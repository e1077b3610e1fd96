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
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Game-side pad bits (hex in the script).
constexpr uint32_t kStart = 0x8, kDecide = 0x4, kCancel = 0x2, kUp = 0x10, kDown = 0x20, kLeft = 0x40,
                   kRight = 0x80, kBack = 0x100;
constexpr int kTitles = 12;
constexpr int kTitleScreenFrames = 600; // 10 s on the title's own title screen
constexpr int kPlayFrames = 3600;       // a minute of play

class HandheldTitles : public ProgramRun {
  protected:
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
        if (title > 0) Press(10, kDown); // the list keeps the last title chosen: the next one is below it
        Press(30, kDecide);              // the controls screen
        Press(200, kDecide);             // play, once its fade in is over: the unit starts
        Press(120 + kTitleScreenFrames, kStart);
        Play();
        Press(1, kBack); // the pause menu; its third item quits to the list
        Press(30, kDown);
        Press(10, kDown);
        Press(10, kDecide);
        Hold(150, 0);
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
    Hold(120 + kTitleScreenFrames, 0);
    const std::string shot = dir_ + "/last.png";
    Write("last.pads", script_);
    ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen BRAKMOOR_SCREENSHOT='" + shot + "' BRAKMOOR_PADS='" + dir_ +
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

// The handheld field of frame `frame`'s trace line: units 0 and 1.
std::pair<UnitWords, UnitWords> UnitsAtFrame(const std::string& trace, int frame) {
    std::pair<UnitWords, UnitWords> units;
    const std::string key = "frame=" + std::to_string(frame) + " ";
    const size_t line = trace.find(key);
    if (line == std::string::npos) return units;
    const size_t at = trace.find(" handheld=", line);
    if (at == std::string::npos || at > trace.find('\n', line)) return units;
    int title = -1;
    UnitWords& a = units.first;
    UnitWords& b = units.second;
    std::sscanf(trace.c_str() + at, " handheld=%d:%d,%d,%d,%d;%d,%d,%d,%d", &title, &a.state, &a.score,
                &a.frames, &a.linkBytes, &b.state, &b.score, &b.frames, &b.linkBytes);
    return units;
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
