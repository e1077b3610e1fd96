// The collection's cartridges on the machine: each one shows its title, starts on a button, plays from
// a scripted pad until its score moves, and sounds through the sound chip. The images are the ones the
// build compiled (build/cartridges/*.bin).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "content/handheld.h"
#include "emulator/mem.h"
#include "emulator/tamblit.h"
#include "emulator/yjaudio.h"
#include "emulator/yjsound.h"
#include "host/audiooutput.h"
#include "prs.h"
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

// The title screen is read after 10 s; then start is pressed and half a minute of play follows (the
// whole-program check plays each title of the list for a minute).
constexpr int kTitleFrames = 600;
constexpr int kPlayFrames = 1800;

// The pad of frame f of play: a direction that turns every 23 frames, button 2 tapped every
// 7 frames and button 1 every 11.
YJPadEntry ScriptedPad(int f) {
    YJPadEntry e{};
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
    std::string title; // the title screen's top line after 10 s
    bool played = false;
    uint16_t bestScore = 0;
    uint32_t loudSamples = 0;
};

PlayResult PlayHalfAMinute(const std::string& stem) {
    PlayResult r;
    std::vector<uint8_t> img = Image(stem);
    EXPECT_FALSE(img.empty()) << stem;
    if (img.empty()) return r;
    Machine m(CreateTamblit(nullptr, img.data(), static_cast<uint32_t>(img.size()), 0, 0));
    EXPECT_TRUE(m) << stem;
    if (!m) return r;
    std::vector<uint16_t> out(256 * 256, 0);
    RunYJUnit(m.get(), out.data(), kTitleFrames);
    // Window row 3 of the name table (row 6, columns 6 to 25): the font's tiles are the characters.
    for (int x = 0; x < 20; ++x) {
        const uint8_t tile = m->Memory()->Vram()[0x3800 + (6 * 32 + 6 + x) * 2];
        r.title += tile >= 32 && tile < 91 ? static_cast<char>(tile) : ' ';
    }
    m->SetPad(0, YJPadEntry{0, 0, 0, 0, 0, 0, 1});
    RunYJUnit(m.get(), out.data(), 1);
    for (int f = 0; f < kPlayFrames; ++f) {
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

TEST(Cartridges, EachShowsItsTitleStartsScoresWithinHalfAMinuteOfScriptedPlayAndSounds) {
    std::vector<std::string> titles;
    for (int list = 0; list < 2; ++list)
        for (int title = 0; title < kHandheldTitles; ++title) {
            const std::string stem = HandheldTitleCartridge(list, title);
            if (list == 1 && stem == HandheldTitleCartridge(0, title)) continue;
            const PlayResult r = PlayHalfAMinute(stem);
            EXPECT_NE(r.title.find_first_not_of(' '), std::string::npos) << stem << ": a title after 10 s";
            EXPECT_EQ(std::count(titles.begin(), titles.end(), r.title), 0)
                << stem << ": its own title " << r.title;
            titles.push_back(r.title);
            EXPECT_TRUE(r.played) << stem << ": the title screen gave way to play";
            EXPECT_GT(r.bestScore, 0) << stem << ": the score moved";
            EXPECT_GT(r.loudSamples, 1000u) << stem << ": the sound chip was heard";
        }
}

// The title files are the compiled cartridges packed: they unpack to the images, and packing them again
// gives the same bytes.
TEST(Cartridges, TheTitleFilesPackTheImagesTheSameEveryTime) {
    const std::string folder = std::string(TestBuildDir()) + "/testhome/cartridges-pack";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteHandheldTitles(folder, std::string(TestBuildDir()) + "/cartridges"));
    auto bytes = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    for (int list = 0; list < 2; ++list)
        for (int title = 0; title < kHandheldTitles; ++title) {
            const std::string name = HandheldTitleFile(list, title);
            const std::vector<uint8_t> packed = bytes(folder + "/" + name);
            EXPECT_EQ(packed, bytes(std::string(TestBuildDir()) + "/SYSTEM/" + name)) << name;
            const std::vector<uint8_t> image = Image(HandheldTitleCartridge(list, title));
            std::vector<uint8_t> unpacked(image.size() + 1);
            EXPECT_EQ(PrsDecompress(packed.data(), packed.size(), unpacked.data(), unpacked.size()),
                      static_cast<int32_t>(image.size()))
                << name;
            unpacked.resize(image.size());
            EXPECT_EQ(unpacked, image) << name;
        }
    EXPECT_FALSE(WriteHandheldTitles(folder, folder + "/none")) << "a missing image is refused";
    std::filesystem::remove_all(folder);
}

// The title files come out the same from a build of the cartridges on another machine, as near as one
// machine can stand for another: a copy of the sources at another path (with a blank in it), configured
// on their own with another build tool, by another user (nobody, when the tests run as root), with
// another umask, time zone, locale and a SOURCE_DATE_EPOCH; its images packed by the packer of this
// build, then every yjgame*.prs compared byte for byte with this build's.
TEST(Cartridges, AnotherPlaceUserAndSettingsBuildByteIdenticalTitleFiles) {
    namespace fs = std::filesystem;
    const fs::path build = fs::canonical(TestBuildDir());
    const fs::path sources = fs::canonical(fs::path(TestFixturesDir()) / ".." / ".." / "cartridges");
    char pattern[] = "/tmp/brakmoor-elsewhere-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path work = pattern;
    struct Cleanup {
        fs::path folder;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } cleanup{work};
    const std::string script = R"sh(set -e
W="$1"
mkdir -p "$W/another/checkout"
cp -r "$2" "$W/another/checkout/handheld games"
# The other user may not reach into this build's folder (a checkout below a private one): the tool goes along.
cp "$3" "$W/gencontent"
as=""
if [ "$(id -u)" = 0 ]; then
  chown -R 65534:65534 "$W"
  as="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
$as env -i PATH="$PATH" HOME="$W" TZ=Pacific/Chatham LANG=C.UTF-8 LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=86400 \
  ASAN_OPTIONS=detect_leaks=0 sh -c '
umask 077
cd "$1"
cmake -S "another/checkout/handheld games" -B "build b" -G "Unix Makefiles"
cmake --build "build b" -j 2
mkdir SYSTEM
"$2" --titles SYSTEM "build b"' sh "$W" "$W/gencontent" > "$W/log.txt" 2>&1
)sh";
    std::ofstream(work / "again.sh") << script;
    const std::string command = "bash '" + (work / "again.sh").string() + "' '" + work.string() + "' '" +
                                sources.string() + "' '" + (build / "brakmoor_gencontent").string() + "'";
    const int status = std::system(command.c_str());
    auto bytes = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };
    const std::vector<uint8_t> log = bytes(work / "log.txt");
    ASSERT_EQ(status, 0) << std::string(log.begin(), log.end());
    auto titleFiles = [](const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("yjgame", 0) == 0 && entry.path().extension() == ".prs") names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    const std::vector<std::string> names = titleFiles(build / "SYSTEM");
    EXPECT_EQ(names.size(), 14u) << "twelve titles and the second list's two variants";
    EXPECT_EQ(titleFiles(work / "SYSTEM"), names);
    for (const std::string& name : names) {
        const std::vector<uint8_t> here = bytes(build / "SYSTEM" / name);
        EXPECT_FALSE(here.empty()) << name;
        EXPECT_TRUE(bytes(work / "SYSTEM" / name) == here) << name << " differs";
    }
}

// The link title on two linked machines: each side's ship follows its own pad and appears as the other
// side's foe (sprite 1, mirrored), and each side counts the bytes it received.
TEST(Cartridges, TheDuelExchangesEachSidesPadOverTheCable) {
    constexpr uint16_t kLinkBytesAt = 0xC008;
    constexpr uint16_t kFoeSpriteX = 0x3F80 + 2; // sprite 1's X in the sprite table
    std::vector<uint8_t> img = Image(HandheldTitleCartridge(0, 1));
    ASSERT_FALSE(img.empty());
    Machine a(CreateTamblit(nullptr, img.data(), static_cast<uint32_t>(img.size()), 0, 0));
    ASSERT_TRUE(a);
    Machine b(CreateTamblit(a->Link(), img.data(), static_cast<uint32_t>(img.size()), 0, 0));
    ASSERT_TRUE(b);
    std::vector<uint16_t> outA(256 * 256), outB(256 * 256);
    auto frames = [&](int n, const YJPadEntry& padA, const YJPadEntry& padB) {
        for (int f = 0; f < n; ++f) {
            a->SetPad(0, padA);
            b->SetPad(0, padB);
            RunYJUnitPair(a.get(), b.get(), outA.data(), outB.data(), 1);
        }
    };
    const YJPadEntry idle{}, start{0, 0, 0, 0, 0, 0, 1}, right{0, 0, 0, 1, 0, 0, 0};
    frames(120, idle, idle); // start-up and the title screen
    frames(2, start, start);
    frames(10, idle, idle);
    ASSERT_EQ(a->Memory()->ReadMem(kStateAt), kStatePlay);
    ASSERT_EQ(b->Memory()->ReadMem(kStateAt), kStatePlay);
    const uint8_t foeOnB = b->Memory()->Vram()[kFoeSpriteX];
    const uint8_t foeOnA = a->Memory()->Vram()[kFoeSpriteX];
    frames(30, right, idle);
    // A's ship went 60 pixels right, so B's foe went left as far, a frame or two behind.
    EXPECT_LE(b->Memory()->Vram()[kFoeSpriteX], foeOnB - 56);
    EXPECT_GE(b->Memory()->Vram()[kFoeSpriteX], foeOnB - 60);
    EXPECT_EQ(a->Memory()->Vram()[kFoeSpriteX], foeOnA) << "B's ship stayed";
    frames(30, idle, right);
    EXPECT_LE(a->Memory()->Vram()[kFoeSpriteX], foeOnA - 56) << "and the other way";
    EXPECT_GT(a->Memory()->ReadMem(kLinkBytesAt), 60);
    EXPECT_GT(b->Memory()->ReadMem(kLinkBytesAt), 60);
}

// Four in a row on two linked machines: the machines draw lots, then take turns, each copying the
// other's drops, so once the players stop both show the same board with the colours swapped.
TEST(Cartridges, FourInARowPlaysTheSameGameOnBothLinkedMachines) {
    constexpr uint8_t kMine = 129, kTheirs = 130;
    constexpr int kCols = 7, kRows = 6, kBoardX = 3, kBoardY = 4;
    std::vector<uint8_t> img = Image(HandheldTitleCartridge(0, 8));
    ASSERT_FALSE(img.empty());
    Machine a(CreateTamblit(nullptr, img.data(), static_cast<uint32_t>(img.size()), 0, 0));
    Machine b(CreateTamblit(a->Link(), img.data(), static_cast<uint32_t>(img.size()), 0, 0));
    ASSERT_TRUE(a && b);
    std::vector<uint16_t> outA(256 * 256), outB(256 * 256);
    auto cell = [](const Machine& m, int r, int c) {
        return m->Memory()->Vram()[0x3800 + ((kBoardY + r * 2 + 3) * 32 + kBoardX + c * 2 + 6) * 2];
    };
    auto discs = [&](const Machine& m, uint8_t tile) {
        int n = 0;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                n += cell(m, r, c) == tile;
        return n;
    };
    // The players press start on different frames, then tap right every 13 frames (left every 29 on the
    // other side) and drop every 20, offset, until eight discs are in; then they stop for a second.
    int f = 0, quiet = -1;
    for (; f < 3000 && (quiet < 0 || f < quiet + 60); ++f) {
        YJPadEntry padA{}, padB{};
        padA.start = f == 120;
        padB.start = f == 127;
        if (f > 130 && quiet < 0) {
            padA.right = f % 13 == 0;
            padA.button2 = f % 20 == 0;
            padB.left = f % 29 == 0;
            padB.button2 = f % 20 == 10;
        }
        a->SetPad(0, padA);
        b->SetPad(0, padB);
        RunYJUnitPair(a.get(), b.get(), outA.data(), outB.data(), 1);
        if (quiet < 0 && discs(a, kMine) + discs(a, kTheirs) >= 8) quiet = f;
    }
    ASSERT_GE(quiet, 0) << "eight discs were dropped";
    EXPECT_GT(discs(a, kMine), 0);
    EXPECT_GT(discs(a, kTheirs), 0);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) {
            const uint8_t onA = cell(a, r, c);
            EXPECT_EQ(cell(b, r, c), onA == kMine ? kTheirs : onA == kTheirs ? kMine : onA) << r << " " << c;
        }
}

// The sound a unit's chip makes reaches the output mixer, at the volume; muted it is dropped; the queue
// never grows past its limit however far the machine runs ahead of the output.
TEST(Cartridges, TheSoundReachesTheMixerAtTheVolumeAndIsDroppedWhileMuted) {
    std::vector<uint8_t> img = Image(HandheldTitleCartridge(0, 0));
    ASSERT_FALSE(img.empty());
    host::Mixer& mixer = host::OutputMixer();
    const int rate = mixer.Rate();
    mixer.SetRate(44100);
    std::vector<uint16_t> out(256 * 256);
    // A fresh machine started from its title and played to its start jingle, fed at `volume`: the loudest
    // sample the mixer gives of what was queued.
    auto jinglePeak = [&](float volume, bool muted) {
        Machine m(CreateTamblit(nullptr, img.data(), static_cast<uint32_t>(img.size()), 0, 0));
        YJSoundChip* const chips[2] = {m->Sound(), nullptr};
        int top = 0;
        for (int f = 0; f < 160; ++f) {
            m->SetPad(0, YJPadEntry{0, 0, 0, 0, 0, 0, f >= 120 && f < 122 ? 1u : 0u});
            RunYJUnit(m.get(), out.data(), 1);
            EXPECT_EQ(FeedYJAudio(chips, volume, muted), 735) << "each frame's samples are taken";
            EXPECT_LE(mixer.State(YJAudioVoice()).queued, kYJAudioQueueLimit);
            if (muted) {
                EXPECT_EQ(mixer.State(YJAudioVoice()).queued, 0) << "muted: nothing queued";
            }
            std::vector<int16_t> pcm(735 * 2);
            mixer.Render(pcm.data(), 735);
            for (int16_t v : pcm)
                top = std::max(top, std::abs(static_cast<int>(v)));
        }
        EXPECT_NE(YJAudioVoice(), 0);
        StopYJAudio();
        EXPECT_EQ(YJAudioVoice(), 0);
        return top;
    };
    const int loud = jinglePeak(1.0f, false);
    EXPECT_GT(loud, 1000);
    const int quiet = jinglePeak(0.25f, false);
    EXPECT_GT(quiet, loud / 5);
    EXPECT_LT(quiet, loud / 3) << "a quarter of the volume";
    EXPECT_EQ(jinglePeak(1.0f, true), 0) << "muted";
    mixer.SetRate(rate);
}

} // namespace
