/*
 * Checks the ADX and WAV readers on byte arrays built in memory, both at the header parsers and
 * through the opened audio source. Headers are damaged one field at a time to separate what
 * refuses a file from what merely costs it its loop. Decoded sound is drained through ReadAll and
 * compared with the samples that were encoded. Sources deliver interleaved stereo floats even for
 * mono input, so expected sizes are twice the frame count.
 */
#include "host/audiodecode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "testsounds.h"

namespace {

using testsounds::AdxHeaderBytes;
using testsounds::AdxLoop;

// Reads until the source returns 0 or less. The chunk counts frames, so the buffer holds two
// floats for each, and a short last read adds only the n frames it delivered.
std::vector<float> ReadAll(host::AudioSource& s, int chunk = 1000) {
    std::vector<float> out, buf(static_cast<size_t>(chunk) * 2);
    for (;;) {
        int n = s.Read(buf.data(), chunk);
        if (n <= 0) break;
        out.insert(out.end(), buf.begin(), buf.begin() + n * 2);
    }
    return out;
}

// Largest difference between decoded stereo frames and the 16-bit source.
float MaxError(const std::vector<float>& decoded, const std::vector<int16_t>& pcm, int channels) {
    // The source must hold at least as many frames as were decoded, since its index is not
    // checked.
    float worst = 0;
    for (size_t i = 0; i < decoded.size() / 2; ++i)
        for (int c = 0; c < 2; ++c) {
            // Mono input is expected in both output channels. Frame 3, right channel, is compared
            // with pcm[7] of a stereo source but with pcm[3] of a mono one.
            float want = pcm[i * channels + (channels > 1 ? c : 0)] / 32768.0f;
            worst = std::max(worst, std::abs(decoded[i * 2 + c] - want));
        }
    return worst;
}

TEST(AdxHeader, ReadsFieldsAndLoopPoints) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
        bool loop;
    };
    std::vector<uint8_t> badMagic = AdxHeaderBytes(1, 22050, 1000, {});
    badMagic[0] = 0x81;
    std::vector<uint8_t> noMark = AdxHeaderBytes(1, 22050, 1000, {});
    noMark[0x40 - 6] = 'x';
    std::vector<uint8_t> offsetPastEnd = AdxHeaderBytes(1, 22050, 1000, {});
    // The header still places its data at 0x40, but only 0x30 bytes remain.
    offsetPastEnd.resize(0x30);
    std::vector<uint8_t> threeChannels = AdxHeaderBytes(1, 22050, 1000, {});
    threeChannels[7] = 3;
    std::vector<uint8_t> zeroRate = AdxHeaderBytes(1, 0, 1000, {});
    // Bad loop details do not refuse a file: a loop end of 1001 in 1000 samples, or a header too
    // short for the loop fields, still parses and merely reports no loop.
    const Case cases[] = {
        {"plain", AdxHeaderBytes(2, 44100, 1000, {}), true, false},
        {"version 3 loop", AdxHeaderBytes(1, 22050, 1000, {true, 100, 900}), true, true},
        {"version 4 loop", AdxHeaderBytes(1, 22050, 1000, {true, 100, 900}, 4, 0x40), true, true},
        {"loop end past the samples", AdxHeaderBytes(1, 22050, 1000, {true, 100, 1001}), true, false},
        {"header too short for loop fields", AdxHeaderBytes(1, 22050, 1000, {true, 100, 900}, 3, 0x24), true,
         false},
        {"bad magic", badMagic, false, false},
        {"no copyright mark", noMark, false, false},
        {"data offset past the bytes", offsetPastEnd, false, false},
        {"three channels", threeChannels, false, false},
        {"rate 0", zeroRate, false, false},
    };
    for (const Case& c : cases) {
        host::AdxHeader h;
        EXPECT_EQ(host::ParseAdxHeader(c.bytes.data(), c.bytes.size(), &h), c.ok) << c.what;
        // After a refusal the header's fields are not looked at.
        if (!c.ok) continue;
        EXPECT_EQ(h.loopEnabled, c.loop) << c.what;
        EXPECT_EQ(h.totalSamples, 1000) << c.what;
        if (c.loop) {
            EXPECT_EQ(h.loopStart, 100) << c.what;
            EXPECT_EQ(h.loopEnd, 900) << c.what;
        }
    }
}

TEST(AdxDecode, DecodesAStreamMadeByTheEncoder) {
    for (int channels : {1, 2}) {
        const int rate = 22050, frames = 3000;
        std::vector<int16_t> pcm = testsounds::Sine(frames, channels, rate, 441.0);
        std::vector<uint8_t> file = testsounds::MakeAdx(pcm, channels, rate);
        ASSERT_FALSE(file.empty());
        auto src = host::OpenAudioMemory(file.data(), file.size());
        ASSERT_TRUE(src) << channels;
        EXPECT_EQ(src->Rate(), rate);
        EXPECT_EQ(src->TotalFrames(), frames);
        std::vector<float> out = ReadAll(*src);
        // Each ADX block holds 32 samples for a channel, and 3000 is no multiple of that: 93
        // blocks give 2976 and the last one supplies 24. The padding after them must not come out.
        ASSERT_EQ(out.size(), static_cast<size_t>(frames) * 2) << channels;
        // 4-bit ADPCM of a clean sine stays within a few percent of full scale.
        EXPECT_LT(MaxError(out, pcm, channels), 0.05f) << channels;
        float peak = 0;
        for (float v : out)
            peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.45f);
    }
}

TEST(AdxDecode, LoopingEndsAtTheLoopEndAndSeeksToTheLoopStart) {
    const int rate = 22050, frames = 2000;
    std::vector<int16_t> pcm = testsounds::Sine(frames, 1, rate, 300.0);
    std::vector<uint8_t> file = testsounds::MakeAdx(pcm, 1, rate, {true, 500, 1500});
    auto src = host::OpenAudioMemory(file.data(), file.size());
    ASSERT_TRUE(src);
    ASSERT_TRUE(src->HasLoop());
    // With looping on, reading ends at the loop end, frame 1500 of 2000. The source does not jump
    // back by itself; the caller seeks to the loop start and reads on.
    src->SetLooping(true);
    std::vector<float> first = ReadAll(*src);
    EXPECT_EQ(first.size(), 1500u * 2);
    ASSERT_TRUE(src->Seek(src->LoopStart()));
    std::vector<float> again = ReadAll(*src);
    // From 500 to 1500 are 1000 frames, so looping still applies after the seek. Frame 500 lies
    // inside a block (15 * 32 = 480), so the seek must also land between block borders.
    ASSERT_EQ(again.size(), 1000u * 2);
    // The repeat continues with the samples from the loop start (one block of settling allowed).
    for (size_t i = 64; i < 1000; ++i)
        EXPECT_NEAR(again[i * 2], first[(500 + i) * 2], 0.06f) << i;
}

TEST(AdxDecode, TruncatedFileEndsEarlyWithoutError) {
    std::vector<int16_t> pcm = testsounds::Sine(3200, 1, 22050, 200.0);
    std::vector<uint8_t> file = testsounds::MakeAdx(pcm, 1, 22050);
    // The header still promises 3200 samples. The ten whole blocks give 320 frames, and the five
    // bytes of the torn block are dropped.
    file.resize(0x40 + 18 * 10 + 5); // ten whole blocks and a torn one
    auto src = host::OpenAudioMemory(file.data(), file.size());
    ASSERT_TRUE(src);
    EXPECT_EQ(ReadAll(*src).size(), 320u * 2);
}

TEST(WavFile, ParsesChunksAndRefusesBadLengths) {
    std::vector<int16_t> pcm = {1, 2, 3, 4, 5, 6};
    // Six values in two channels are three frames, or 12 bytes of data.
    std::vector<uint8_t> good = testsounds::MakeWav(pcm, 2, 11025);
    std::vector<uint8_t> withJunk = good;
    // An odd-sized chunk before "fmt " is skipped with its pad byte.
    const uint8_t junk[] = {'j', 'u', 'n', 'k', 3, 0, 0, 0, 9, 9, 9, 0};
    // Offset 12 is right after the "WAVE" tag, where the first chunk begins.
    withJunk.insert(withJunk.begin() + 12, junk, junk + sizeof junk);
    std::vector<uint8_t> dataPastEnd = good;
    // The data chunk still claims 12 bytes while 11 are left.
    dataPastEnd.resize(dataPastEnd.size() - 1);
    std::vector<uint8_t> noData = good;
    // Byte 36 is the first letter of the "data" chunk's name, so the chunk becomes an unknown one.
    noData[36] = 'x';
    std::vector<uint8_t> shortFmt = good;
    // Byte 16 is the low byte of the "fmt " chunk's length; 12 is less than the 16 bytes that the
    // PCM fields take.
    shortFmt[16] = 12;
    std::vector<uint8_t> notWave = good;
    notWave[8] = 'X';
    struct Case {
        const char* what;
        const std::vector<uint8_t>* bytes;
        bool ok;
    };
    const Case cases[] = {
        {"good", &good, true},
        {"junk chunk", &withJunk, true},
        {"data past the end", &dataPastEnd, false},
        {"no data chunk", &noData, false},
        {"short fmt", &shortFmt, false},
        {"not WAVE", &notWave, false},
    };
    for (const Case& c : cases) {
        host::WavInfo w;
        EXPECT_EQ(host::ParseWavFile(c.bytes->data(), c.bytes->size(), &w), c.ok) << c.what;
        if (!c.ok) continue;
        EXPECT_EQ(w.channels, 2) << c.what;
        EXPECT_EQ(w.sampleRate, 11025) << c.what;
        EXPECT_EQ(w.dataSize, 12u) << c.what;
    }
}

TEST(WavFile, DecodesPcmAndReportsItsLength) {
    std::vector<int16_t> pcm = {16384, -16384, 8192};
    std::vector<uint8_t> file = testsounds::MakeWav(pcm, 1, 8000);
    // The probe gets the bytes at hand and the size of the whole file separately, so it can work
    // on just the beginning of a file. Too few bytes leave the rate at 0.
    host::AudioHeaderInfo info = host::ProbeAudioHeader(file.data(), 20, file.size());
    EXPECT_EQ(info.sampleRate, 0); // the first 20 bytes do not hold the "fmt " chunk
    info = host::ProbeAudioHeader(file.data(), file.size(), file.size());
    EXPECT_EQ(info.sampleRate, 8000);
    EXPECT_EQ(info.totalSamples, 3);
    auto src = host::OpenAudioMemory(file.data(), file.size());
    ASSERT_TRUE(src);
    std::vector<float> out = ReadAll(*src);
    // These values are exact in binary, 16384 / 32768 = 0.5, so they can be compared without a
    // tolerance. Each mono sample appears twice, left and right.
    const std::vector<float> want = {0.5f, 0.5f, -0.5f, -0.5f, 0.25f, 0.25f};
    EXPECT_EQ(out, want);
}

TEST(AudioMemory, UndecodableBytesOpenNothing) {
    std::vector<uint8_t> noise(3000);
    // A fixed pattern, the same on every run. It begins 11, 48, 85, which matches neither "RIFF"
    // nor the 0x80 that opens an ADX header.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<uint8_t>(i * 37 + 11);
    EXPECT_FALSE(host::OpenAudioMemory(noise.data(), noise.size()));
}

} // namespace
