// The built-in sound content in the build's data folder: every name the game can ask for (the banks of
// the bank table, the music table, the voice clips, the movie table) resolves to a file that its reader
// takes; the files are what the generator makes from the sources (so two builds agree); effects and
// tunes are distinct; and the ADX writer's streams decode back to what was written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/adxwriter.h"
#include "content/moviecontent.h"
#include "content/musiccontent.h"
#include "content/soundbanks.h"
#include "content/soundsynth.h"
#include "content/voicecontent.h"
#include "content/voicelines.h"
#include "host/audiodecode.h"
#include "host/fileio.h"
#include "host/moviedecoder.h"
#include "music.h"
#include "orv/AppMain.h"
#include "orv/MoviePlayer.h"
#include "sebank.h"
#include "testpaths.h"

namespace {

// Tracks are numbered 0 to 124; the last one is recomposed from its sources below.
constexpr int32_t kTracks = 125;

// Game paths are relative, so each test runs with the build folder as its working directory, and
// TearDown puts the old one back for other tests in the same process.
class SoundContent : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(TestBuildDir());
    }
    void TearDown() override { std::filesystem::current_path(previous_); }

    // The limit passed is 64 MiB (64 << 20 bytes). A failed read is recorded without ending the
    // test, so the caller goes on with whatever came back.
    static std::vector<uint8_t> Bytes(const std::string& gamePath) {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(host::ReadFileBytes(gamePath, bytes, 64u << 20), host::ReadResult::kOk) << gamePath;
        return bytes;
    }
    // Swaps the last three characters, so the path must end in a three-letter extension: title.wma
    // with adx gives title.adx.
    static std::string Rewritten(const std::string& path, const char* extension) {
        return path.substr(0, path.size() - 3) + extension;
    }

    std::filesystem::path previous_;
};

TEST_F(SoundContent, EveryBankOfTheTableLoadsAndServesEverySampleItsSlotsCanSelect) {
    const std::vector<SEBankTableName> banks = SEBankTableNames();
    ASSERT_GT(banks.size(), 100u);
    for (const SEBankTableName& bank : banks) {
        SoundBank* loaded = LoadSoundBank("SoundData\\SE\\" + bank.name + ".dat", true);
        ASSERT_NE(loaded, nullptr) << bank.name;
        for (int32_t slot = 0; slot < 9; ++slot) {
            // slots is a bit mask with bit n for slot n: 0x12 would mean slots 1 and 4. A bank
            // used in several slots has to hold enough samples for each of them.
            if (!(bank.slots & (1u << slot))) continue;
            EXPECT_GE(static_cast<int32_t>(loaded->count), SoundSlotSampleCount(slot)) << bank.name;
        }
        for (const SoundBankEntry& e : loaded->entries) {
            host::WavInfo wav;
            EXPECT_TRUE(host::ParseWavFile(e.data, e.size, &wav)) << bank.name << " " << e.name;
        }
        FreeSoundBank(loaded);
    }
}

TEST_F(SoundContent, TheCommonBanksEffectsAreEachTheirOwnAndTheFileIsWhatTheSourcesMake) {
    const int32_t count = SoundSlotSampleCount(0);
    const std::vector<uint8_t> built = BuildSoundBankFile("COMMON_BANK00", 0, count);
    // Compared byte for byte, so the test fails when the generator's result changes but the data
    // folder has not been rebuilt.
    EXPECT_EQ(Bytes("SoundData\\SE\\COMMON_BANK00.dat"), built);
    SoundBank* bank = ParseSoundBank(built.data(), built.size(), "COMMON_BANK00", true);
    ASSERT_NE(bank, nullptr);
    // Equal effects collapse into one set element, so a repeated one leaves the set smaller than
    // the entry list.
    std::set<std::vector<uint8_t>> distinct;
    for (const SoundBankEntry& e : bank->entries)
        distinct.insert(std::vector<uint8_t>(e.data, e.data + e.size));
    EXPECT_EQ(distinct.size(), bank->entries.size());
    FreeSoundBank(bank);
}

TEST_F(SoundContent, EveryTrackOfTheMusicTableIsAnAdxStreamOfItsOwnWithLoopPointsWhenItLoops) {
    std::set<std::vector<uint8_t>> distinct;
    for (int32_t track = 0; track < kTracks; ++track) {
        std::string path = Rewritten(MusicTrackPath(track), "adx");
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        // The folders are in lower case too by now, not just the file name, so the read depends on
        // a lookup that ignores case.
        const std::vector<uint8_t> bytes = Bytes(path);
        host::AdxHeader header;
        ASSERT_TRUE(host::ParseAdxHeader(bytes.data(), bytes.size(), &header)) << path;
        EXPECT_EQ(header.loopEnabled, MusicTrackLoops(track)) << path;
        EXPECT_GT(header.totalSamples, kSynthRate) << path;
        distinct.insert(bytes);
        // Only track 124 is composed again. The stem runs from after the last backslash to before
        // the extension: the backslash and pomi_k_m.adx make 13 characters, and taking off 5 for
        // the backslash and .adx leaves the 8 of pomi_k_m. The tune must be composed with the same
        // name and loop flag as the built file, or the bytes differ.
        if (track == kTracks - 1) {
            // The file is what the sources make of the track.
            const std::string stem = path.substr(path.rfind('\\') + 1, path.size() - path.rfind('\\') - 5);
            const MusicTune tune = ComposeTune("pomi_k_m", MusicTrackLoops(track));
            EXPECT_EQ(stem, "pomi_k_m");
            EXPECT_EQ(bytes, EncodeAdx(tune.samples, kSynthRate, tune.loopStart, tune.loopEnd));
        }
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kTracks));
}

TEST_F(SoundContent, EveryVoiceClipIsInBothVoiceFoldersAndTheLinedOnesAreSpoken) {
    // binary_search needs this list in ascending order; out of order, a clip that is present could
    // be missed.
    const std::vector<int32_t> clips = VoiceClipNumbers();
    for (int32_t clip : {1554, 1718, 1932, 1438, 1439})
        EXPECT_TRUE(std::binary_search(clips.begin(), clips.end(), clip)) << clip;
    int32_t count = 0;
    const VoiceLine* table = VoiceLineTable(&count);
    int32_t lined = 0;
    // An empty text marks a clip without a spoken line.
    for (int32_t i = 0; i < count; ++i)
        lined += table[i].text[0] != '\0' ? 1 : 0;
    EXPECT_GT(lined, 200);
    // A clip without a line holds its cue; one with a line holds speech, not the cue.
    auto clipFile = [](int32_t clip) {
        // Clip numbers are padded to four digits, so 12 would give 0012.adx.
        char name[64];
        std::snprintf(name, sizeof name, "SoundData\\VOICE_US\\WMA\\%04d.adx", clip);
        return Bytes(name);
    };
    const int32_t quiet = 1554; // an upgrade scene's clip
    EXPECT_EQ(clipFile(quiet), EncodeAdx(VoiceCue(quiet), kSynthRate));
    const VoiceLine* spoken =
        std::find_if(table, table + count, [](const VoiceLine& v) { return v.text[0] != 0; });
    // Stops the test if no line has text, since spoken would then point one past the table and
    // must not be dereferenced.
    ASSERT_NE(spoken, table + count);
    EXPECT_NE(clipFile(spoken->clip), EncodeAdx(VoiceCue(spoken->clip), kSynthRate)) << spoken->text;
    for (int32_t clip : clips) {
        char us[64], jp[64];
        std::snprintf(us, sizeof us, "SoundData\\VOICE_US\\WMA\\%04d.adx", clip);
        std::snprintf(jp, sizeof jp, "SoundData\\VOICE_JP\\WMA\\%04d.adx", clip);
        const std::vector<uint8_t> bytes = Bytes(us);
        host::AdxHeader header;
        ASSERT_TRUE(host::ParseAdxHeader(bytes.data(), bytes.size(), &header)) << us;
        // The US file is parsed, while the JP file is only checked to exist.
        EXPECT_TRUE(host::FileExists(jp)) << jp;
    }
}

TEST_F(SoundContent, EveryMovieOfTheMovieTableIsAStreamWithPictureAndSound) {
    // A reference into the live screen settings: writing to it changes the language under which
    // the movie table is read.
    int32_t& language = GetScreenSettings().language;
    const int32_t kept = language;
    std::vector<std::string> files;
    for (int32_t textLanguage : {0, 1}) {
        language = textLanguage;
        for (int32_t movie = 0; movie <= 8; ++movie)
            files.push_back(Rewritten(GetMovieTableRow(movie)->file, "sfd"));
    }
    // Restored before the checks, because a failing ASSERT returns at once and would leave the
    // changed language to later tests.
    language = kept;
    for (const std::string& file : files) {
        const std::vector<uint8_t> bytes = Bytes(file);
        host::MovieHeaderInfo info;
        // The probe is given at most the first 20480 bytes, so the picture size has to be found
        // that early in the stream.
        ASSERT_TRUE(host::ProbeMovieHeader(bytes.data(), std::min<size_t>(bytes.size(), 20480), &info))
            << file;
        EXPECT_EQ(info.width, kMovieWidth) << file;
        EXPECT_EQ(info.height, kMovieHeight) << file;
        std::unique_ptr<host::AudioSource> sound = host::OpenAudioMemory(bytes.data(), bytes.size());
        ASSERT_NE(sound, nullptr) << file << ": no sound track";
        std::vector<float> frames(2 * 4096);
        EXPECT_GT(sound->Read(frames.data(), 4096), 0) << file;
    }
}

TEST(AdxWriter, StreamsDecodeBackToTheSamplesWithTheirLoopPoints) {
    const MusicTune tune = ComposeTune("decode", true);
    const std::vector<uint8_t> adx = EncodeAdx(tune.samples, kSynthRate, tune.loopStart, tune.loopEnd);
    std::unique_ptr<host::AudioSource> source = host::OpenAudioMemory(adx.data(), adx.size());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Rate(), kSynthRate);
    EXPECT_EQ(source->TotalFrames(), static_cast<int64_t>(tune.samples.size()));
    EXPECT_EQ(source->LoopStart(), tune.loopStart);
    EXPECT_EQ(source->LoopEnd(), tune.loopEnd);
    // The tune is mono, one sample per frame, while Read delivers stereo, hence two floats per
    // frame.
    std::vector<float> out(2 * tune.samples.size());
    size_t got = 0;
    // Read may return fewer frames than asked, so it is called until all have come or it returns 0
    // or less. Each call asks for just the frames still missing, which keeps it inside the buffer.
    for (int n; got < tune.samples.size() &&
                (n = source->Read(out.data() + 2 * got, static_cast<int>(tune.samples.size() - got))) > 0;)
        got += static_cast<size_t>(n);
    ASSERT_EQ(got, tune.samples.size());
    double signal = 0.0, noise = 0.0;
    for (size_t i = 0; i < got; ++i) {
        const double want = tune.samples[i] / 32768.0, have = out[2 * i];
        signal += want * want;
        noise += (want - have) * (want - have);
    }
    // ADX is lossy, so the result is judged by its noise: above 15 dB the noise power is under
    // about 1/32 of the signal's. The 1e-12 floor avoids a division by zero on an exact match.
    EXPECT_GT(10.0 * std::log10(signal / std::max(noise, 1e-12)), 15.0) << "signal to noise in dB";
}

} // namespace
