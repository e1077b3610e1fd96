/*
 * Turns ADX, WAV and other audio into interleaved stereo float frames that a caller pulls through
 * AudioSource. OpenAudioFile and OpenAudioMemory wrap their bytes in a ByteReader, and OpenFrom
 * probes the first bytes and moves that reader into one of three sources. ADX blocks and whatever
 * libavformat handles are decoded ahead into a pending buffer shared with DecodingSource, while
 * PCM WAV is converted directly in Read. A source owns its reader and keeps its own position, so
 * Seek must reset everything that was decoded ahead. The header parsers also serve
 * ProbeAudioHeader, which reports rate and length without opening a decoder.
 */
#include "host/audiodecode.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "host/debuglog.h"
#include "host/pathresolve.h"

namespace host {
namespace {

uint16_t Be16(const uint8_t* p) {
    // The bytes promote to int before the shift, so the high byte is not lost: 12 34 (hex) gives
    // 0x1234.
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}
uint32_t Be32(const uint8_t* p) {
    // Each byte is widened to uint32_t first, because a byte of 0x80 or more shifted left by 24 as
    // a plain int would reach the sign bit.
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}
uint16_t Le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t Le32(const uint8_t* p) {
    return p[0] | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Random access to the bytes of a file or of a memory block.
class ByteReader {
  public:
    virtual ~ByteReader() = default;
    // Returns the number of bytes copied, which may be less than n near the end and is 0 at or
    // past it or when the read fails. Callers must work from the returned count.
    virtual size_t ReadAt(uint64_t offset, uint8_t* dst, size_t n) = 0;
    virtual uint64_t Size() const = 0;
};

// Takes ownership of the FILE and closes it on destruction. The size is measured once, at
// construction; if that fails it stays 0 and every ReadAt returns 0.
class FileReader final : public ByteReader {
  public:
    explicit FileReader(std::FILE* f) : f_(f) {
        if (std::fseek(f_, 0, SEEK_END) == 0) {
            long s = std::ftell(f_);
            size_ = s > 0 ? static_cast<uint64_t>(s) : 0;
        }
    }
    ~FileReader() override { std::fclose(f_); }
    size_t ReadAt(uint64_t offset, uint8_t* dst, size_t n) override {
        if (offset >= size_) return 0;
        // Every read seeks first, so no caller depends on where the previous read, or the size
        // measurement, left the file position.
        if (std::fseek(f_, static_cast<long>(offset), SEEK_SET) != 0) return 0;
        return std::fread(dst, 1, n, f_);
    }
    uint64_t Size() const override { return size_; }

  private:
    std::FILE* f_;
    uint64_t size_ = 0;
};

// Keeps only the pointer, so the memory block must outlive the reader and the source that owns it.
class MemoryReader final : public ByteReader {
  public:
    MemoryReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t ReadAt(uint64_t offset, uint8_t* dst, size_t n) override {
        if (offset >= size_) return 0;
        // Cuts the read at the end of the block: with 100 bytes, a request for 20 at offset 90
        // copies 10. The offset test above keeps the subtraction from wrapping.
        size_t k = std::min<uint64_t>(n, size_ - offset);
        std::memcpy(dst, data_ + offset, k);
        return k;
    }
    uint64_t Size() const override { return size_; }

  private:
    const uint8_t* data_;
    size_t size_;
};

// Everything needed to recognise a format must lie within this many bytes. An ADX header that is
// longer, or a WAV whose "data" chunk header starts later, goes to libavformat instead.
constexpr size_t kHeaderProbeBytes = 20480;

// A source that decodes ahead into a buffer of interleaved stereo frames and hands them out from it.
class DecodingSource : public AudioSource {
  public:
    // Serves frames from pending_ and calls DecodeMore only when that is used up, so one call may
    // span several decoded batches. The result is a frame count, shorter than maxFrames at the end
    // of the stream, and 0 once nothing is left.
    int Read(float* out, int maxFrames) override {
        int written = 0;
        while (written < maxFrames) {
            // pending_ holds two floats per frame while pendingPos_ counts frames, hence the
            // halving here and the doubling in the copy.
            if (pendingPos_ < pending_.size() / 2) {
                size_t n = std::min<size_t>(pending_.size() / 2 - pendingPos_, maxFrames - written);
                std::memcpy(out + written * 2, pending_.data() + pendingPos_ * 2, n * 2 * sizeof(float));
                pendingPos_ += n;
                written += static_cast<int>(n);
                continue;
            }
            int r = DecodeMore();
            // Frames already copied in this call take precedence over the error; -1 is returned
            // only when there are none.
            if (r < 0) return written > 0 ? written : -1;
            if (r == 0) break;
        }
        return written;
    }

  protected:
    // Decodes the next few blocks into pending_ (after clearing it); 0 at the end of the stream, -1 on
    // error.
    virtual int DecodeMore() = 0;

    std::vector<float> pending_;
    // Index of the next frame to hand out, not of the next float. It must go back to 0 whenever
    // pending_ is refilled or cleared.
    size_t pendingPos_ = 0;
};

// ---- ADX: header parsed here, blocks decoded by libavcodec ----------------------------------

class AdxSource final : public DecodingSource {
  public:
    // Expects a header already accepted by ParseAdxHeader and the raw bytes up to dataOffset. An
    // early return destroys the half-built source, whose destructor copes with members that are
    // still null.
    static std::unique_ptr<AudioSource> Open(std::unique_ptr<ByteReader> reader, const AdxHeader& h,
                                             std::vector<uint8_t> header) {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_ADPCM_ADX);
        if (codec == nullptr) return nullptr;
        std::unique_ptr<AdxSource> s(new AdxSource());
        s->reader_ = std::move(reader);
        s->header_ = h;
        s->ctx_ = avcodec_alloc_context3(codec);
        s->frame_ = av_frame_alloc();
        s->packet_ = av_packet_alloc();
        if (s->ctx_ == nullptr || s->frame_ == nullptr || s->packet_ == nullptr) return nullptr;
        // The decoder reads channels, rate and its filter coefficients from the header.
        s->ctx_->extradata = static_cast<uint8_t*>(av_mallocz(header.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (s->ctx_->extradata == nullptr) return nullptr;
        std::memcpy(s->ctx_->extradata, header.data(), header.size());
        s->ctx_->extradata_size = static_cast<int>(header.size());
        if (avcodec_open2(s->ctx_, codec, nullptr) < 0) return nullptr;
        s->rate_ = h.sampleRate;
        s->total_ = h.totalSamples;
        // The loop points are copied only for an enabled loop, so otherwise the base class values
        // stay as they were.
        if (h.loopEnabled) {
            s->loopStart_ = h.loopStart;
            s->loopEnd_ = h.loopEnd;
        }
        return s;
    }

    ~AdxSource() override {
        av_packet_free(&packet_);
        av_frame_free(&frame_);
        avcodec_free_context(&ctx_);
    }

    bool Seek(int64_t frame) override {
        if (frame < 0 || frame >= total_) return false;
        // The decoder keeps its prediction history across the jump, as a looping player does.
        int64_t block = frame / 32;
        nextBlock_ = block;
        skip_ = static_cast<int>(frame - block * 32);
        // Set to the requested frame, not to the block start: Append drops the skipped frames
        // without advancing position_.
        position_ = frame;
        pending_.clear();
        pendingPos_ = 0;
        return true;
    }

  private:
    AdxSource() = default;

    // Reads up to 64 block groups in one go, sends them as one packet and collects every frame the
    // decoder returns for it.
    int DecodeMore() override {
        pending_.clear();
        pendingPos_ = 0;
        // Rounds up so that a partly used last block is still decoded: an end at frame 100 needs 4
        // blocks. Append cuts off the surplus frames.
        const int64_t totalBlocks = (EndFrame() + 31) / 32;
        if (position_ >= EndFrame() || nextBlock_ >= totalBlocks) return 0;
        // One group is one block per channel, stored side by side: 18 bytes for mono, 36 for
        // stereo. 64 groups therefore give at most 2048 frames.
        const size_t groupBytes = static_cast<size_t>(header_.blockSize) * header_.channels;
        int64_t groups = std::min<int64_t>(64, totalBlocks - nextBlock_);
        buffer_.resize(static_cast<size_t>(groups) * groupBytes + AV_INPUT_BUFFER_PADDING_SIZE);
        uint64_t at =
            static_cast<uint64_t>(header_.dataOffset) + static_cast<uint64_t>(nextBlock_) * groupBytes;
        size_t got = reader_->ReadAt(at, buffer_.data(), static_cast<size_t>(groups) * groupBytes);
        // Only whole groups are decoded; a partial one at the end of the file is dropped.
        groups = static_cast<int64_t>(got / groupBytes);
        if (groups == 0) return 0; // the file ends before the header's sample count
        // The padding is cleared after the read because buffer_ is reused, and after a short read
        // the bytes behind the last group may be old data.
        std::memset(buffer_.data() + groups * groupBytes, 0, AV_INPUT_BUFFER_PADDING_SIZE);
        packet_->data = buffer_.data();
        packet_->size = static_cast<int>(groups * groupBytes);
        int r = avcodec_send_packet(ctx_, packet_);
        // The packet merely points into buffer_ and holds no reference of its own, so this resets
        // its fields and frees nothing.
        av_packet_unref(packet_);
        if (r < 0) return -1;
        nextBlock_ += groups;
        bool any = false;
        // The decoder is emptied before returning, so that it accepts the packet of the next call.
        // AVERROR(EAGAIN) is the normal way out of this loop.
        while ((r = avcodec_receive_frame(ctx_, frame_)) == 0) {
            Append(frame_);
            av_frame_unref(frame_);
            any = true;
        }
        if (r != AVERROR(EAGAIN) && r != AVERROR_EOF) return -1;
        return any ? 1 : 0;
    }

    // Converts the decoder's planar 16-bit samples to interleaved floats, dropping the frames
    // before a seek target and those from EndFrame() on.
    void Append(const AVFrame* f) {
        const int ch = header_.channels;
        for (int i = 0; i < f->nb_samples; ++i) {
            if (skip_ > 0) {
                --skip_;
                continue;
            }
            if (position_ >= EndFrame()) break;
            const int16_t* l = reinterpret_cast<const int16_t*>(f->extended_data[0]);
            // Mono has a single plane, so it is read again for the right side.
            const int16_t* r = reinterpret_cast<const int16_t*>(f->extended_data[ch > 1 ? 1 : 0]);
            // Dividing by 32768 maps -32768 to -1.0 and 16384 to 0.5; the largest sample stays
            // just below 1.0.
            pending_.push_back(l[i] / 32768.0f);
            pending_.push_back(r[i] / 32768.0f);
            ++position_;
        }
    }

    std::unique_ptr<ByteReader> reader_;
    AdxHeader header_;
    AVCodecContext* ctx_ = nullptr;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    std::vector<uint8_t> buffer_;
    // Counts block groups from dataOffset, not bytes.
    int64_t nextBlock_ = 0;
    // The frame that Append stores next. It runs ahead of what Read has handed out by the frames
    // still pending.
    int64_t position_ = 0;
    int skip_ = 0;
};

// ---- RIFF WAVE PCM --------------------------------------------------------------------------

class WavSource final : public AudioSource {
  public:
    // Relies on ParseWavChunks having refused a blockAlign of 0, as it is a divisor here and in
    // Read.
    WavSource(std::unique_ptr<ByteReader> reader, const WavInfo& w) : reader_(std::move(reader)), w_(w) {
        rate_ = w.sampleRate;
        total_ = static_cast<int64_t>(w.dataSize / static_cast<size_t>(w.blockAlign));
    }

    int Read(float* out, int maxFrames) override {
        int64_t left = total_ - position_;
        int n = static_cast<int>(std::min<int64_t>(left, maxFrames));
        if (n <= 0) return 0;
        bytes_.resize(static_cast<size_t>(n) * w_.blockAlign);
        size_t got = reader_->ReadAt(w_.dataOffset + static_cast<uint64_t>(position_) * w_.blockAlign,
                                     bytes_.data(), bytes_.size());
        // Recounts from the bytes that really arrived, so a truncated file yields its last whole
        // frames before the error.
        n = static_cast<int>(got / static_cast<size_t>(w_.blockAlign));
        if (n == 0) return -1; // the header promised bytes the file does not have
        const int bps = w_.bitsPerSample / 8;
        for (int i = 0; i < n; ++i) {
            // Steps by blockAlign rather than by the sample size, so padding inside a frame is
            // passed over.
            const uint8_t* frame = bytes_.data() + static_cast<size_t>(i) * w_.blockAlign;
            float l = Sample(frame);
            float r = w_.channels > 1 ? Sample(frame + bps) : l;
            out[i * 2] = l;
            out[i * 2 + 1] = r;
        }
        position_ += n;
        return n;
    }

    bool Seek(int64_t frame) override {
        // The end itself is a valid target, after which Read returns 0. AdxSource refuses that
        // position.
        if (frame < 0 || frame > total_) return false;
        position_ = frame;
        return true;
    }

  private:
    // Reads one little-endian sample; WavReadable has limited the formats to the cases handled
    // here. Float data passes through unscaled and unclamped.
    float Sample(const uint8_t* p) const {
        if (w_.formatTag == 3) {
            uint32_t bits = Le32(p);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        switch (w_.bitsPerSample) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128, so 0 becomes -1.0 and 128
            // becomes 0.
            return (static_cast<int>(p[0]) - 128) / 128.0f;
        case 16:
            return static_cast<int16_t>(Le16(p)) / 32768.0f;
        case 24: {
            // The three bytes go into the top of the word so that their sign bit lands in bit 31.
            // FF FF FF becomes 0xFFFFFF00, which is -256, and dividing by 256 gives -1.
            int32_t v =
                static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
                                     static_cast<uint32_t>(p[2]) << 24);
            return static_cast<float>(v / 256) / 8388608.0f;
        }
        default:
            // The division is done in double and only the result is narrowed to float.
            return static_cast<float>(static_cast<int32_t>(Le32(p)) / 2147483648.0);
        }
    }

    std::unique_ptr<ByteReader> reader_;
    WavInfo w_;
    std::vector<uint8_t> bytes_;
    int64_t position_ = 0;
};

// Declared ahead because OpenFrom calls it before its definition further down.
bool ParseWavChunks(const uint8_t* data, size_t avail, uint64_t fileSize, WavInfo* out);

// True for what WavSource can decode: mono or stereo, integer PCM of 8 to 32 bits or 32-bit float.
// OpenFrom passes other WAV files to libavformat.
bool WavReadable(const WavInfo& w) {
    if (w.channels < 1 || w.channels > 2) return false;
    if (w.formatTag == 1)
        return w.bitsPerSample == 8 || w.bitsPerSample == 16 || w.bitsPerSample == 24 ||
               w.bitsPerSample == 32;
    return w.formatTag == 3 && w.bitsPerSample == 32;
}

// ---- everything else, through libavformat ---------------------------------------------------

class FfmpegSource final : public DecodingSource {
  public:
    static std::unique_ptr<AudioSource> Open(std::unique_ptr<ByteReader> reader) {
        std::unique_ptr<FfmpegSource> s(new FfmpegSource());
        s->reader_ = std::move(reader);
        return s->Init() ? std::move(s) : nullptr;
    }

    ~FfmpegSource() override {
        swr_free(&swr_);
        av_packet_free(&packet_);
        av_frame_free(&frame_);
        avcodec_free_context(&ctx_);
        avformat_close_input(&fmt_);
        if (avio_ != nullptr) {
            // Frees the buffer through avio_ because libavformat may have replaced the one
            // allocated in Init. This has to follow avformat_close_input, which leaves a custom
            // I/O context to its owner.
            av_freep(&avio_->buffer);
            avio_context_free(&avio_);
        }
    }

    bool Seek(int64_t frame) override {
        if (frame != 0) return false; // only whole-file loops are asked of these
        if (av_seek_frame(fmt_, stream_, 0, AVSEEK_FLAG_BACKWARD) < 0 &&
            avformat_seek_file(fmt_, stream_, INT64_MIN, 0, 0, 0) < 0)
            return false;
        // Drops the decoder's old data and ends its draining state; without this it would accept
        // no packets after having reached the end once.
        avcodec_flush_buffers(ctx_);
        pending_.clear();
        pendingPos_ = 0;
        eof_ = false;
        return true;
    }

  private:
    FfmpegSource() = default;

    static int ReadPacket(void* opaque, uint8_t* buf, int size) {
        auto* s = static_cast<FfmpegSource*>(opaque);
        size_t got = s->reader_->ReadAt(s->ioPos_, buf, static_cast<size_t>(size));
        s->ioPos_ += got;
        // libavformat expects AVERROR_EOF at the end of the data, not a count of 0.
        return got == 0 ? AVERROR_EOF : static_cast<int>(got);
    }
    static int64_t SeekPacket(void* opaque, int64_t offset, int whence) {
        auto* s = static_cast<FfmpegSource*>(opaque);
        int64_t size = static_cast<int64_t>(s->reader_->Size());
        // This is a query for the size and must leave ioPos_ unchanged.
        if ((whence & AVSEEK_SIZE) != 0) return size;
        int64_t base = 0;
        // AVSEEK_FORCE is only a hint that may be combined with the origin, so it is masked off
        // before the comparison.
        switch (whence & ~AVSEEK_FORCE) {
        case SEEK_SET:
            base = 0;
            break;
        case SEEK_CUR:
            base = static_cast<int64_t>(s->ioPos_);
            break;
        case SEEK_END:
            base = size;
            break;
        default:
            return -1;
        }
        int64_t to = base + offset;
        if (to < 0 || to > size) return -1;
        s->ioPos_ = static_cast<uint64_t>(to);
        return to;
    }

    // Builds the chain from I/O context to resampler. A failure at any step just returns false and
    // leaves what exists to the destructor.
    bool Init() {
        constexpr int kIoBuffer = 32768;
        auto* iobuf = static_cast<uint8_t*>(av_malloc(kIoBuffer));
        if (iobuf == nullptr) return false;
        // Passes this as the callback argument, so the object must stay at its address; Open
        // creates it on the heap for that.
        avio_ = avio_alloc_context(iobuf, kIoBuffer, 0, this, ReadPacket, nullptr, SeekPacket);
        if (avio_ == nullptr) {
            // No context has taken the buffer yet, so the destructor would not find it.
            av_free(iobuf);
            return false;
        }
        fmt_ = avformat_alloc_context();
        if (fmt_ == nullptr) return false;
        fmt_->pb = avio_;
        fmt_->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (avformat_open_input(&fmt_, nullptr, nullptr, nullptr) < 0) {
            fmt_ = nullptr; // freed by the failed open
            return false;
        }
        if (avformat_find_stream_info(fmt_, nullptr) < 0) return false;
        const AVCodec* codec = nullptr;
        stream_ = av_find_best_stream(fmt_, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
        if (stream_ < 0 || codec == nullptr) return false;
        AVStream* st = fmt_->streams[stream_];
        ctx_ = avcodec_alloc_context3(codec);
        if (ctx_ == nullptr || avcodec_parameters_to_context(ctx_, st->codecpar) < 0) return false;
        if (avcodec_open2(ctx_, codec, nullptr) < 0) return false;
        if (ctx_->sample_rate <= 0 || ctx_->ch_layout.nb_channels <= 0) return false;
        rate_ = ctx_->sample_rate;
        // The stream's own duration is preferred and the container's is the fallback. 90000 ticks
        // of 1/90000 s at 48000 Hz give 48000 frames. If neither is known, total_ is left alone.
        if (st->duration > 0 && st->time_base.den > 0)
            total_ = av_rescale_q(st->duration, st->time_base, AVRational{1, rate_});
        else if (fmt_->duration > 0)
            total_ = av_rescale(fmt_->duration, rate_, AV_TIME_BASE);
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        // Input and output rates are equal, so only the sample format and channel layout are
        // converted.
        if (swr_alloc_set_opts2(&swr_, &stereo, AV_SAMPLE_FMT_FLT, rate_, &ctx_->ch_layout, ctx_->sample_fmt,
                                rate_, 0, nullptr) < 0 ||
            swr_init(swr_) < 0)
            return false;
        inFormat_ = ctx_->sample_fmt;
        inChannels_ = ctx_->ch_layout.nb_channels;
        frame_ = av_frame_alloc();
        packet_ = av_packet_alloc();
        return frame_ != nullptr && packet_ != nullptr;
    }

    // Asks the decoder for a frame first and reads another packet only when it reports
    // AVERROR(EAGAIN). Returns as soon as one frame has produced output.
    int DecodeMore() override {
        pending_.clear();
        pendingPos_ = 0;
        for (;;) {
            int r = avcodec_receive_frame(ctx_, frame_);
            if (r == 0) {
                // A stream can change its layout part-way; the resampler would read planes it lacks.
                if (frame_->format != inFormat_ || frame_->ch_layout.nb_channels != inChannels_ ||
                    frame_->sample_rate != rate_) {
                    av_frame_unref(frame_);
                    continue;
                }
                // This is an upper bound, so pending_ is sized for it and then shrunk to the count
                // swr_convert returns.
                int outMax = swr_get_out_samples(swr_, frame_->nb_samples);
                if (outMax < 0) return -1;
                pending_.resize(static_cast<size_t>(outMax) * 2);
                uint8_t* dst = reinterpret_cast<uint8_t*>(pending_.data());
                int n = swr_convert(swr_, &dst, outMax, const_cast<const uint8_t**>(frame_->extended_data),
                                    frame_->nb_samples);
                av_frame_unref(frame_);
                if (n < 0) return -1;
                pending_.resize(static_cast<size_t>(n) * 2);
                if (n > 0) return 1;
                continue;
            }
            if (r == AVERROR_EOF) return 0;
            if (r != AVERROR(EAGAIN)) return -1;
            if (eof_) return 0;
            r = av_read_frame(fmt_, packet_);
            if (r < 0) {
                // Any failed read counts as the end of the input. The null packet then makes the
                // decoder release the frames it still holds, and eof_ keeps it from being sent
                // twice.
                eof_ = true;
                if (avcodec_send_packet(ctx_, nullptr) < 0) return 0;
                continue;
            }
            // Packets of other streams, such as cover art, are released without being decoded.
            if (packet_->stream_index == stream_) {
                r = avcodec_send_packet(ctx_, packet_);
                if (r < 0 && r != AVERROR(EAGAIN)) {
                    av_packet_unref(packet_);
                    return -1;
                }
            }
            av_packet_unref(packet_);
        }
    }

    std::unique_ptr<ByteReader> reader_;
    // Byte offset of the next ReadPacket; ByteReader itself keeps no position for its callers.
    uint64_t ioPos_ = 0;
    AVIOContext* avio_ = nullptr;
    AVFormatContext* fmt_ = nullptr;
    AVCodecContext* ctx_ = nullptr;
    SwrContext* swr_ = nullptr;
    int inFormat_ = -1; // what the resampler takes
    int inChannels_ = 0;
    AVFrame* frame_ = nullptr;
    AVPacket* packet_ = nullptr;
    int stream_ = -1;
    bool eof_ = false;
};

// Tries ADX, then WAV, then libavformat. The reader is moved into the chosen source, so if that
// source fails to open there is no second attempt with another.
std::unique_ptr<AudioSource> OpenFrom(std::unique_ptr<ByteReader> reader) {
    std::vector<uint8_t> head(static_cast<size_t>(std::min<uint64_t>(reader->Size(), kHeaderProbeBytes)));
    // Shrinks to what was really read, so the parsers never see bytes that were not filled in.
    head.resize(reader->ReadAt(0, head.data(), head.size()));
    AdxHeader adx;
    if (ParseAdxHeader(head.data(), head.size(), &adx)) {
        // Cuts off the audio data that was probed along with the header, as the decoder is to
        // receive the header alone.
        head.resize(static_cast<size_t>(adx.dataOffset));
        return AdxSource::Open(std::move(reader), adx, std::move(head));
    }
    WavInfo wav;
    if (ParseWavChunks(head.data(), head.size(), reader->Size(), &wav) && WavReadable(wav))
        return std::make_unique<WavSource>(std::move(reader), wav);
    return FfmpegSource::Open(std::move(reader));
}

} // namespace

// Fills out only on success. Fields are big-endian, and each size check comes before the reads
// that depend on it.
bool ParseAdxHeader(const uint8_t* data, size_t size, AdxHeader* out) {
    if (data == nullptr || out == nullptr || size < 0x14) return false;
    if (data[0] != 0x80 || data[1] != 0x00) return false;
    AdxHeader h;
    // The stored value is 4 less than the audio offset: 0x0020 means that the data starts at byte
    // 36 and the "(c)CRI" mark fills bytes 30 to 35.
    h.dataOffset = Be16(data + 2) + 4;
    // The lower bound keeps the mark behind the fixed fields, which end at 0x14, and keeps the
    // later subtraction of 6 from wrapping.
    if (h.dataOffset < 0x14 + 6 || static_cast<size_t>(h.dataOffset) > size) return false;
    if (std::memcmp(data + h.dataOffset - 6, "(c)CRI", 6) != 0) return false;
    h.encoding = data[4];
    h.blockSize = data[5];
    h.channels = data[7];
    uint32_t rate = Be32(data + 8);
    h.totalSamples = Be32(data + 12);
    h.version = data[0x12];
    // Only the plain 4-bit ADPCM layout with 18-byte blocks is decoded.
    if (h.encoding != 3 || h.blockSize != 18 || data[6] != 4) return false;
    if (h.channels < 1 || h.channels > 2) return false;
    if (rate == 0 || rate > 192000) return false;
    h.sampleRate = static_cast<int>(rate);
    // Loop fields: version 3 keeps them at 0x18, version 4 twelve bytes further on.
    size_t loopAt = h.version == 3 ? 0x18 : h.version == 4 ? 0x24 : 0;
    // The loop fields must end before the mark: version 3 needs a dataOffset of at least 50,
    // version 4 at least 62. Shorter headers are accepted without a loop.
    if (loopAt != 0 && loopAt + 0x14 <= static_cast<size_t>(h.dataOffset) - 6) {
        bool enabled = Be32(data + loopAt) != 0;
        int64_t start = Be32(data + loopAt + 4);
        int64_t end = Be32(data + loopAt + 12);
        // A loop that is empty, reversed or ends past the last sample is ignored, and the file
        // still plays straight through.
        if (enabled && start < end && end <= h.totalSamples) {
            h.loopEnabled = true;
            h.loopStart = start;
            h.loopEnd = end;
        }
    }
    *out = h;
    return true;
}

namespace {

// Walks the RIFF chunks of a file of fileSize bytes whose first `avail` bytes are at hand: every
// chunk must end inside the file, and the "fmt " chunk inside the bytes at hand.
bool ParseWavChunks(const uint8_t* data, size_t avail, uint64_t fileSize, WavInfo* out) {
    if (data == nullptr || out == nullptr || avail < 12 || fileSize < avail) return false;
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return false;
    // The RIFF size does not count its own 8-byte header. Taking the smaller value keeps the walk
    // inside the file when the field is too large.
    uint64_t riffEnd = std::min<uint64_t>(fileSize, static_cast<uint64_t>(Le32(data + 4)) + 8);
    WavInfo w;
    bool haveFmt = false, haveData = false;
    uint64_t at = 12;
    // Only a chunk's 8-byte header has to be at hand, so the body of "data" may extend far past
    // avail. The walk stops once both chunks are found, in either order.
    while (at + 8 <= riffEnd && at + 8 <= avail && !(haveFmt && haveData)) {
        const uint8_t* c = data + at;
        // Kept in 64 bits so that adding a length near 4 GiB to an offset cannot wrap.
        uint64_t len = Le32(c + 4);
        uint64_t body = at + 8;
        if (body + len > fileSize) return false;
        if (std::memcmp(c, "fmt ", 4) == 0) {
            if (len < 16 || body + len > avail) return false;
            const uint8_t* f = data + body;
            w.formatTag = Le16(f);
            w.channels = Le16(f + 2);
            // Clamped so that the conversion to int cannot turn negative.
            w.sampleRate = static_cast<int>(std::min<uint32_t>(Le32(f + 4), 0x7fffffff));
            w.blockAlign = Le16(f + 12);
            w.bitsPerSample = Le16(f + 14);
            if (w.formatTag == 0xFFFE) {
                if (len < 40) return false;
                w.formatTag = Le16(f + 24); // the sub-format GUID starts with the format tag
            }
            haveFmt = true;
        } else if (std::memcmp(c, "data", 4) == 0 && !haveData) {
            w.dataOffset = static_cast<size_t>(body);
            w.dataSize = static_cast<size_t>(len);
            haveData = true;
        }
        // Chunks are padded to an even length: a 5-byte body at offset 100 puts the next chunk at
        // 106.
        at = body + len + (len & 1);
    }
    if (!haveFmt || !haveData) return false;
    if (w.channels <= 0 || w.sampleRate <= 0 || w.blockAlign <= 0) return false;
    if (w.formatTag == 1 || w.formatTag == 3) {
        // A frame must have room for all its channels, or Sample would read past it: 24-bit stereo
        // needs at least 2 * 3 = 6 bytes.
        if (w.bitsPerSample <= 0 || w.blockAlign < w.channels * ((w.bitsPerSample + 7) / 8)) return false;
    }
    // Drops a trailing partial frame: 1003 bytes with 4-byte frames become 1000.
    w.dataSize -= w.dataSize % static_cast<size_t>(w.blockAlign);
    *out = w;
    return true;
}

} // namespace

// The whole file is in memory, so the bytes at hand and the file size are the same.
bool ParseWavFile(const uint8_t* data, size_t size, WavInfo* out) {
    return ParseWavChunks(data, size, size, out);
}

// Needs only the first bytes of the file; fileSize is the full length, against which the WAV chunk
// sizes are checked. When neither parser accepts the data, the result keeps its default values.
AudioHeaderInfo ProbeAudioHeader(const uint8_t* data, size_t size, uint64_t fileSize) {
    AudioHeaderInfo info;
    AdxHeader adx;
    WavInfo wav;
    if (ParseAdxHeader(data, size, &adx)) {
        info.sampleRate = adx.sampleRate;
        info.totalSamples = adx.totalSamples;
    } else if (ParseWavChunks(data, size, fileSize, &wav)) {
        info.sampleRate = wav.sampleRate;
        info.totalSamples = static_cast<int64_t>(wav.dataSize / static_cast<size_t>(wav.blockAlign));
    }
    return info;
}

std::unique_ptr<AudioSource> OpenAudioFile(const std::string& hostPath) {
    std::FILE* f = OpenResolved(hostPath, "rb");
    if (f == nullptr) return nullptr;
    // The reader owns f from here on and closes it, even when no source can be opened.
    return OpenFrom(std::make_unique<FileReader>(f));
}

// The data is not copied, so the caller must keep it alive and unchanged for as long as the
// returned source is in use.
std::unique_ptr<AudioSource> OpenAudioMemory(const uint8_t* data, size_t size) {
    if (data == nullptr || size == 0) return nullptr;
    return OpenFrom(std::make_unique<MemoryReader>(data, size));
}

} // namespace host
