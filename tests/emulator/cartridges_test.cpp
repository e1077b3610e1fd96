// The collection's cartridges on the machine: each one shows its title, starts on a button, plays from
// a scripted pad until its score moves, and sounds through the sound chip. The images are the ones the
// build compiled (build/cartridges/*.bin).
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/handheld.h"
#include "emulator/mem.h"
#include "emulator/tamblit.h"
#include "emulator/yjsound.h"
#include "testpaths.h"

namespace {

// The runtime's fixed places in system RAM.
constexpr uint16_t kScoreAt = 0xC000, kStateAt = 0xC002;
constexpr uint8_t kStatePlay = 1;

struct MachineDeleter {
    void operator()(Tamblit* m) const { DestroyTamblit(m); }
};
using Machine = std::unique_ptr<Tamblit, MachineDeleter>;

std::vector<uint8_t> Image(const std::string& stem) {
    std::ifstream in(std::string(TestBuildDir()) + "/cartridges/" + stem + ".bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pad of frame f of a minute's play: a direction that turns every 23 frames, button 2 tapped every
// 7 frames and button 1 every 11 (a start press at frame 30 leaves the title).
YJPadEntry ScriptedPad(int f) {
    YJPadEntry e{};
    if (f < 30) return e;
    if (f == 30) {
        e.start = 1;
        return e;
    }
    switch ((f / 23) % 4) {
    case 0:
        e.left = 1;
        break;
    case 1:
        e.up = 1;
        break;
    case 2:
        e.right = 1;
        break;
    default:
        e.down = 1;
        break;
    }
    e.button2 = f % 7 == 0;
    e.button1 = f % 11 == 0;
    return e;
}

struct PlayResult {
    bool played = false;
    uint16_t bestScore = 0;
    uint32_t loudSamples = 0;
};

PlayResult PlayAMinute(const std::string& stem) {
    PlayResult r;
    std::vector<uint8_t> img = Image(stem);
    EXPECT_FALSE(img.empty()) << stem;
    if (img.empty()) return r;
    Machine m(CreateTamblit(nullptr, img.data(), static_cast<uint32_t>(img.size()), 0, 0));
    EXPECT_TRUE(m) << stem;
    if (!m) return r;
    std::vector<uint16_t> out(256 * 256, 0);
    for (int f = 0; f < 60 * 60; ++f) {
        m->SetPad(0, ScriptedPad(f));
        RunYJUnit(m.get(), out.data(), 1);
        if (m->Memory()->ReadMem(kStateAt) == kStatePlay) r.played = true;
        const uint16_t score = m->Memory()->ReadMem16(kScoreAt);
        if (score > r.bestScore) r.bestScore = score;
        YJSoundChip* chip = m->Sound();
        const int16_t* ring = chip->RingBuffer();
        for (uint32_t i = 0; i < chip->RingBytes() / 2; ++i)
            r.loudSamples += ring[i] > 300 || ring[i] < -300;
        chip->Consume(chip->FillBytes());
    }
    return r;
}

TEST(Cartridges, EachStartsScoresWithinAMinuteOfScriptedPlayAndSounds) {
    for (int list = 0; list < 2; ++list)
        for (int title = 0; title < kHandheldTitles; ++title) {
            const std::string stem = HandheldTitleCartridge(list, title);
            if (list == 1 && stem == HandheldTitleCartridge(0, title)) continue;
            const PlayResult r = PlayAMinute(stem);
            EXPECT_TRUE(r.played) << stem << ": the title screen gave way to play";
            EXPECT_GT(r.bestScore, 0) << stem << ": the score moved";
            EXPECT_GT(r.loudSamples, 1000u) << stem << ": the sound chip was heard";
        }
}

} // namespace
