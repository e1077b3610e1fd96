// Whole-program sound runs from a program folder of the test's own (the program hard-linked, the build's
// data folders linked), so that its settings and its sound folder can differ from the build's: the
// collection's first handheld title heard with the music and voices turned down, and a scripted title
// that plays the same whatever its track's length and whatever the audio device, and a level whose
// sound bank is far too large.
#include "Advertise/savedata.h"
#include "content/adxwriter.h"
#include "programrun.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class OwnFolderRun : public ProgramRun {
  protected:
    void TearDown() override {
        if (!program_.empty()) fs::remove_all(program_);
        ProgramRun::TearDown();
    }

    // The program folder with the given system settings (none: the defaults); its sound folder links the
    // build's, so a test that changes it replaces the links it touches (the build's files stay as they are).
    void MakeFolder(const std::string& settings) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path folder = fs::path(TestBuildDir()) / "testhome" / "ownfolder" / name;
        const fs::path build = TestBuildDir();
        fs::remove_all(folder);
        fs::create_directories(folder / "SoundData");
        fs::create_hard_link(build / "brakmoor", folder / "brakmoor");
        for (const char* data : {"Shader", "DLC"})
            fs::create_directory_symlink(build / data, folder / data);
        // The picture and font folders file by file, so that a test can swap one of their files.
        for (const char* data : {"SYSTEM", "Font"}) {
            fs::create_directories(folder / data);
            for (const auto& file : fs::directory_iterator(build / data))
                fs::create_symlink(file.path(), folder / data / file.path().filename());
        }
        for (const auto& entry : fs::directory_iterator(build / "SoundData"))
            if (entry.path().filename() != "BGM" && entry.path().filename() != "SE")
                fs::create_directory_symlink(entry.path(), folder / "SoundData" / entry.path().filename());
        fs::create_directories(folder / "SoundData" / "SE");
        for (const auto& file : fs::directory_iterator(build / "SoundData" / "SE"))
            fs::create_symlink(file.path(), folder / "SoundData" / "SE" / file.path().filename());
        for (const auto& entry : fs::directory_iterator(build / "SoundData" / "BGM")) {
            const fs::path own = folder / "SoundData" / "BGM" / entry.path().filename();
            fs::create_directories(own);
            for (const auto& file : fs::directory_iterator(entry.path()))
                fs::create_symlink(file.path(), own / file.path().filename());
        }
        if (!settings.empty()) std::ofstream(folder / "system_config.xml") << settings;
        program_ = folder.string();
    }
    fs::path Music(const std::string& name) const { return fs::path(program_) / "SoundData/BGM/WMA" / name; }
    fs::path Bank(const std::string& name) const { return fs::path(program_) / "SoundData/SE" / name; }
    // The folder's own copy of a data file, grown to `bytes` (its link replaced, the build's file kept).
    void Outsize(const fs::path& file, long bytes) {
        fs::remove(file);
        std::ofstream(file, std::ios::binary).close();
        fs::resize_file(file, bytes);
    }

    // The peak resident memory of a run, in KiB: the run goes through a child of its own, whose
    // children's peak is the program's.
    long PeakKiB(const std::string& env, int frames) {
        const pid_t child = ::fork();
        if (child == 0) {
            const int code = Run(env, frames);
            struct rusage use {};
            ::getrusage(RUSAGE_CHILDREN, &use);
            std::ofstream(dir_ + "/peak.txt") << (code == 0 ? use.ru_maxrss : -1) << "\n";
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return std::stol("0" + Read("peak.txt"));
    }

    // Disk output of a run into `name`, 16-bit stereo samples.
    std::vector<int16_t> Heard(const std::string& env, int frames, const std::string& name) {
        EXPECT_EQ(Run("SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=1 SDL_DISKAUDIOFILE='" + dir_ + "/" + name +
                          "' " + env,
                      frames),
                  0)
            << Read("err.txt");
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> samples(bytes.size() / 2);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | bytes[2 * i + 1] << 8);
        return samples;
    }
};

constexpr double kOwnfolderSilence = 200.0;

// The tenths of a second (stereo at 48000 Hz) whose level is above silence.
int HeardWindows(const std::vector<int16_t>& s) {
    constexpr size_t kTenth = 9600;
    int heard = 0;
    for (size_t at = 0; at + kTenth <= s.size(); at += kTenth) {
        double sum = 0.0;
        for (size_t i = at; i < at + kTenth; ++i)
            sum += static_cast<double>(s[i]) * s[i];
        heard += std::sqrt(sum / kTenth) > kOwnfolderSilence ? 1 : 0;
    }
    return heard;
}

// --- The handheld title's own sound ---

// Game-side pad bits (hex in the script).
constexpr uint32_t kStart = 0x8, kDecide = 0x4, kCancel = 0x2, kDown = 0x20, kLeft = 0x40, kBack = 0x100;

class HandheldSound : public OwnFolderRun {
  protected:
    // A save with every emblem won and every mission done, so the collection's list is open.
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
        const fs::path saves = fs::path(dir_) / "Valdrin" / "Brakmoor" / "SAVEDATA";
        fs::create_directories(saves);
        std::ofstream(saves / "Brakmoor01.wuq", std::ios::binary)
            .write(reinterpret_cast<const char*>(image), kSaveDataSize);
    }
    void Hold(int frames, uint32_t buttons) {
        char line[32];
        std::snprintf(line, sizeof line, "%d %x\n", frames, buttons);
        script_ += line;
        frames_ += frames;
    }
    void Press(int wait, uint32_t button) {
        Hold(wait, 0);
        Hold(1, button);
    }
    // From press start through the file, play and the trial submenu to the collection's list, then its
    // first title past its controls screen and its title screen.
    void IntoTheFirstTitle() {
        for (const auto& [wait, button] : std::vector<std::pair<int, uint32_t>>{{230, kStart},
                                                                                {60, kDecide},
                                                                                {60, kDecide},
                                                                                {90, kDecide},
                                                                                {90, kDown},
                                                                                {30, kDecide},
                                                                                {60, kDown},
                                                                                {10, kDown},
                                                                                {10, kDown},
                                                                                {10, kDecide},
                                                                                {700, kDecide},
                                                                                {200, kDecide},
                                                                                {120, kStart}})
            Press(wait, button);
    }
    // Play: the stick left with both buttons tapped, in steps of 8 frames.
    void Play(int steps) {
        for (int n = 0; n < steps; ++n) {
            Hold(4, kLeft | (n % 2 ? kDecide : kCancel));
            Hold(4, kLeft);
        }
    }
    static constexpr int kPlaySteps = 60;
    static constexpr int kMoreHeard = 5;
    std::string script_ = "# the collection's first title\n";
    int frames_ = 0;
};

// Music and voices at 0: what the output holds is at the sound-effect volume, where the unit's sound
// goes. The same script once plays the title and once opens the pause menu as play starts, which holds
// the unit silent: the played run is heard for longer.
TEST_F(HandheldSound, TheFirstTitleIsHeardWhileItPlaysAndNotWhilePaused) {
    MakeFolder("<audio_adapters se_volume=\"100\" voice_volume=\"0\" bgm_volume=\"0\"/>\n");
    WriteOpenSave();
    IntoTheFirstTitle();
    const std::string start = script_;
    const int startFrames = frames_;
    Play(kPlaySteps);
    Write("playing.pads", script_);
    const int frames = frames_;
    script_ = start;
    Press(1, kBack);
    Hold(frames - startFrames - 2, 0);
    Write("paused.pads", script_);
    const std::vector<int16_t> played =
        Heard("BRAKMOOR_PADS='" + dir_ + "/playing.pads' BRAKMOOR_TRACE='" + dir_ + "/trace.txt'", frames,
              "playing.raw");
    const std::string trace = Read("trace.txt");
    EXPECT_NE(trace.find(" handheld=0:1,"), std::string::npos) << "the first title plays";
    const std::vector<int16_t> paused =
        Heard("BRAKMOOR_PADS='" + dir_ + "/paused.pads'", frames, "paused.raw");
    const int playedFor = HeardWindows(played), pausedFor = HeardWindows(paused);
    EXPECT_GE(playedFor, pausedFor + kMoreHeard);
}

// --- The title whatever its track ---

class TitleTrack : public OwnFolderRun {};

// Press start a while after the screen opens, then decide on the menu that follows.
constexpr const char* kTitlePads = "205 0\n1 8\n60 0\n1 4\n150 0\n";
constexpr int kTitleFrames = 420;

// The title's tracks one second long, then gone; each on the null and the disk audio driver.
TEST_F(TitleTrack, AScriptedTitlePlaysTheSameWithAShortTrackOrNoneOnEitherDriver) {
    MakeFolder("");
    Write("pads.txt", kTitlePads);
    constexpr int32_t kRate = 44100;
    std::vector<int16_t> second(kRate);
    for (size_t i = 0; i < second.size(); ++i)
        second[i] =
            static_cast<int16_t>(8000.0 * std::sin(2.0 * 3.14159265358979 * 440.0 * double(i) / kRate));
    const std::vector<uint8_t> adx = EncodeAdx(second, kRate);
    const std::string env =
        "BRAKMOOR_START_MODE=2 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/";
    std::vector<std::string> traces;
    for (const bool shortTrack : {true, false}) {
        for (const char* track : {"title.adx", "title2.adx"}) {
            fs::remove(Music(track));
            if (shortTrack)
                std::ofstream(Music(track), std::ios::binary)
                    .write(reinterpret_cast<const char*>(adx.data()), std::streamsize(adx.size()));
        }
        ASSERT_EQ(Run(env + "dummy.txt'", kTitleFrames), 0) << Read("err.txt");
        traces.push_back(Read("dummy.txt"));
        Heard(env + "disk.txt'", kTitleFrames, "title.raw");
        traces.push_back(Read("disk.txt"));
    }
    ASSERT_FALSE(traces[0].empty());
    for (size_t n = 1; n < traces.size(); ++n)
        EXPECT_TRUE(traces[n] == traces[0]) << "run " << n << " parts from the first";
}

// --- An outsized sound bank ---

class OutsizedBank : public OwnFolderRun {};

// Level 1's first act from the debug stage select (one step down), the stick forward once play starts.
constexpr const char* kOwnfolderStagePads = "80 0\n1 20\n10 0\n1 8\n200 0\n900 0 0 -128\n";
constexpr int kStageFrames = 400;
constexpr long kBankBytes = 200l << 20;
constexpr long kMemoryMarginKiB = 50l << 10;

// The level's own bank grown to 200 MB: the stage still plays, the run takes no more memory than with
// the real bank, and the log says once that the file was refused.
TEST_F(OutsizedBank, ARefusedLevelBankCostsNoMemoryAndIsSaidOnce) {
    MakeFolder("");
    Write("pads.txt", kOwnfolderStagePads);
    const std::string env =
        "BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/";
    const long normal = PeakKiB(env + "normal.txt'", kStageFrames);
    ASSERT_GT(normal, 0) << Read("err.txt");
    const char* const kBank = "TOLVISK_BANK01.dat";
    fs::remove(Bank(kBank));
    std::ofstream(Bank(kBank), std::ios::binary).close();
    fs::resize_file(Bank(kBank), kBankBytes);
    const long outsized = PeakKiB(env + "outsized.txt'", kStageFrames);
    ASSERT_GT(outsized, 0) << Read("err.txt");
    EXPECT_LT(outsized, normal + kMemoryMarginKiB) << normal << " KiB with the real bank";
    EXPECT_TRUE(Read("outsized.txt") == Read("normal.txt")) << "the stage plays the same";
    std::istringstream log(Read("out.txt") + Read("err.txt"));
    int said = 0;
    for (std::string line; std::getline(log, line);)
        said += line.find(kBank) != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1) << Read("out.txt") << Read("err.txt");
}

// The font's glyph table and the level's land pictures grown to 200 MB: as with the bank, the stage
// plays the same, the run takes no more memory, and each refused file is named once.
TEST_F(OutsizedBank, ARefusedFontTableAndTextureArchiveCostNoMemoryAndAreSaidOnce) {
    MakeFolder("");
    Write("pads.txt", kOwnfolderStagePads);
    const std::string env =
        "BRAKMOOR_START_MODE=3 BRAKMOOR_PADS='" + dir_ + "/pads.txt' BRAKMOOR_TRACE='" + dir_ + "/";
    const long normal = PeakKiB(env + "normal.txt'", kStageFrames);
    ASSERT_GT(normal, 0) << Read("err.txt");
    Outsize(fs::path(program_) / "Font" / "ASCII.bin", kBankBytes);
    Outsize(fs::path(program_) / "SYSTEM" / "TOLVISKTEX.PVM", kBankBytes);
    const long outsized = PeakKiB(env + "outsized.txt'", kStageFrames);
    ASSERT_GT(outsized, 0) << Read("err.txt");
    EXPECT_LT(outsized, normal + kMemoryMarginKiB) << normal << " KiB with the real files";
    EXPECT_TRUE(Read("outsized.txt") == Read("normal.txt")) << "the stage plays the same";
    const std::string log = Read("out.txt") + Read("err.txt");
    for (const char* name : {"ASCII.bin", "TOLVISKTEX."}) {
        std::istringstream lines(log);
        int said = 0;
        for (std::string line; std::getline(lines, line);)
            said +=
                line.find(name) != std::string::npos && line.find("larger than") != std::string::npos ? 1 : 0;
        EXPECT_EQ(said, 1) << name << "\n" << log;
    }
}

} // namespace
