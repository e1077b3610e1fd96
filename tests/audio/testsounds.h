// Sound files made by the tests themselves: ADX through libavcodec's adpcm_adx encoder with a
// header written here (so loop points can be set), and PCM WAV files written by hand.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace testsounds {

// A sine of `frames` samples per channel at `rate`, amplitude 0.5; channel c has frequency f*(c+1).
inline std::vector<int16_t> Sine(int frames, int channels, int rate, double freq) {
    // Samples are interleaved: frame i of channel c lies at i * channels + c, so in stereo the
    // second channel of frame 3 is at index 7.
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * channels);
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            pcm[static_cast<size_t>(i) * channels + c] =
                static_cast<int16_t>(16384.0 * std::sin(2.0 * M_PI * freq * (c + 1) * i / rate));
    return pcm;
}

// Loop points counted in samples, as the header stores them; start and end are written even when
// enabled is false.
struct AdxLoop {
    bool enabled = false;
    uint32_t start = 0, end = 0;
};

// Overwrites bytes in place, so the vector must already reach past at + 1. Bits of x above the low
// 16 are dropped.
inline void PutBe16(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    v[at] = static_cast<uint8_t>(x >> 8);
    v[at + 1] = static_cast<uint8_t>(x);
}
inline void PutBe32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
    PutBe16(v, at, x >> 16);
    PutBe16(v, at + 2, x & 0xffff);
}

// A version-3 ADX header with room for loop fields, data starting at `dataOffset`.
inline std::vector<uint8_t> AdxHeaderBytes(int channels, int rate, uint32_t samples, AdxLoop loop,
                                           int version = 3, size_t dataOffset = 0x40) {
    std::vector<uint8_t> h(dataOffset, 0);
    h[0] = 0x80;
    // The field holds the data's start less 4: 0x40 is stored as 0x3C. MakeAdx adds the 4 back
    // when it skips the encoder's header.
    PutBe16(h, 2, static_cast<uint32_t>(dataOffset - 4));
    // These three bytes describe the blocks and must agree with what adpcm_adx produces: 18 bytes
    // per channel, with 4 bits to a sample.
    h[4] = 3;
    h[5] = 18;
    h[6] = 4;
    h[7] = static_cast<uint8_t>(channels);
    PutBe32(h, 8, static_cast<uint32_t>(rate));
    PutBe32(h, 12, samples);
    PutBe16(h, 16, 500);
    h[18] = static_cast<uint8_t>(version);
    // Version 4 keeps its loop fields 12 bytes further on. They are written only if they end
    // before the closing marker: version 3 ends at 0x2C and version 4 at 0x38, both below 0x3A for
    // the default offset. With a smaller dataOffset the loop is left out without notice.
    size_t at = version == 4 ? 0x24 : 0x18;
    if (at + 0x14 <= dataOffset - 6) {
        PutBe32(h, at, loop.enabled ? 1 : 0);
        PutBe32(h, at + 4, loop.start);
        PutBe32(h, at + 12, loop.end);
    }
    // The marker fills the last six bytes before the data, 0x3A to 0x3F by default.
    std::memcpy(h.data() + dataOffset - 6, "(c)CRI", 6);
    return h;
}

// Encodes interleaved PCM with adpcm_adx and puts it behind our own header.
inline std::vector<uint8_t> MakeAdx(const std::vector<int16_t>& pcm, int channels, int rate,
                                    AdxLoop loop = {}) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_ADPCM_ADX);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    // Rate, layout and sample format have to be set before avcodec_open2, which in turn fixes the
    // frame_size used below.
    ctx->sample_rate = rate;
    av_channel_layout_default(&ctx->ch_layout, channels);
    ctx->sample_fmt = AV_SAMPLE_FMT_S16;
    std::vector<uint8_t> blocks;
    // An empty result tells the caller that the encoder could not be opened.
    if (avcodec_open2(ctx, codec, nullptr) < 0) return {};
    AVFrame* f = av_frame_alloc();
    AVPacket* p = av_packet_alloc();
    const int frames = static_cast<int>(pcm.size() / channels);
    bool first = true;
    // Takes packets until the encoder has no more to give for now, and appends their blocks
    // without the encoder's header.
    auto drain = [&] {
        while (avcodec_receive_packet(ctx, p) == 0) {
            size_t skip = 0;
            // Only the first packet is tested, so a later block that happens to start with the
            // same bytes is kept whole. A stored offset of 0x20 skips 0x24 bytes.
            if (first && p->size >= 4 && p->data[0] == 0x80 && p->data[1] == 0x00) // the encoder's own header
                skip = static_cast<size_t>((p->data[2] << 8 | p->data[3]) + 4);
            first = false;
            blocks.insert(blocks.end(), p->data + skip, p->data + p->size);
            av_packet_unref(p);
        }
    };
    for (int at = 0; at < frames; at += ctx->frame_size) {
        // av_frame_unref clears these fields at the end of each pass, and av_frame_get_buffer
        // needs them to size the new buffer.
        f->nb_samples = ctx->frame_size;
        f->format = ctx->sample_fmt;
        av_channel_layout_copy(&f->ch_layout, &ctx->ch_layout);
        av_frame_get_buffer(f, 0);
        auto* dst = reinterpret_cast<int16_t*>(f->data[0]);
        for (int i = 0; i < ctx->frame_size * channels; ++i) {
            size_t src = static_cast<size_t>(at) * channels + i;
            // The last frame is filled up with silence. With a frame size of 32, 100 samples take
            // four frames, the last holding 28 zeros.
            dst[i] = src < pcm.size() ? pcm[src] : 0;
        }
        avcodec_send_frame(ctx, f);
        av_frame_unref(f);
        drain();
    }
    // A null frame tells the encoder that the input has ended, so the second drain collects
    // whatever it still holds.
    avcodec_send_frame(ctx, nullptr);
    drain();
    av_packet_free(&p);
    av_frame_free(&f);
    avcodec_free_context(&ctx);
    // The header gets the count before padding, so a reader can stop at the true end.
    std::vector<uint8_t> file = AdxHeaderBytes(channels, rate, static_cast<uint32_t>(frames), loop);
    file.insert(file.end(), blocks.begin(), blocks.end());
    return file;
}

// Appends, unlike PutBe16, so the order of calls is the order of bytes in the file.
inline void PutLe16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
inline void PutLe32(std::vector<uint8_t>& v, uint32_t x) {
    PutLe16(v, x & 0xffff);
    PutLe16(v, x >> 16);
}

// A 16-bit PCM RIFF WAVE file.
inline std::vector<uint8_t> MakeWav(const std::vector<int16_t>& pcm, int channels, int rate) {
    std::vector<uint8_t> w;
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    w.insert(w.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4800 mono samples make 9600 data bytes, a
    // size of 9636 and a file of 9644.
    PutLe32(w, 36 + dataBytes);
    w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe32(w, 16);
    PutLe16(w, 1);
    PutLe16(w, static_cast<uint32_t>(channels));
    PutLe32(w, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 96000 and 2 for mono at 48000 Hz.
    PutLe32(w, static_cast<uint32_t>(rate * channels * 2));
    PutLe16(w, static_cast<uint32_t>(channels * 2));
    PutLe16(w, 16);
    w.insert(w.end(), {'d', 'a', 't', 'a'});
    PutLe32(w, dataBytes);
    for (int16_t s : pcm)
        PutLe16(w, static_cast<uint16_t>(s));
    return w;
}

inline bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close counts as failure because
    // buffered bytes may be lost there. Empty input gives an empty file and true.
    return std::fclose(f) == 0 && ok;
}

} // namespace testsounds
