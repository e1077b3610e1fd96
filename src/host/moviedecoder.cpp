#include "host/moviedecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

#include "host/audiooutput.h"
#include "host/automation_pads.h"
#include "host/clock.h"
#include "host/debuglog.h"

namespace host {

namespace {

// A movie held in memory, read through a custom I/O context.
struct MemoryReader {
    const uint8_t* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
};

int ReadMemory(void* opaque, uint8_t* buf, int bufSize) {
    auto* r = static_cast<MemoryReader*>(opaque);
    if (bufSize <= 0) return 0;
    if (r->pos >= r->size) return AVERROR_EOF;
    const size_t n = std::min(static_cast<size_t>(bufSize), r->size - r->pos);
    std::memcpy(buf, r->data + r->pos, n);
    r->pos += n;
    return static_cast<int>(n);
}

int64_t SeekMemory(void* opaque, int64_t offset, int whence) {
    auto* r = static_cast<MemoryReader*>(opaque);
    if ((whence & AVSEEK_SIZE) != 0) return static_cast<int64_t>(r->size);
    int64_t base;
    switch (whence & ~AVSEEK_FORCE) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = static_cast<int64_t>(r->pos);
        break;
    case SEEK_END:
        base = static_cast<int64_t>(r->size);
        break;
    default:
        return -1;
    }
    if (offset < -base || offset > static_cast<int64_t>(r->size) - base) return -1;
    r->pos = static_cast<size_t>(base + offset);
    return static_cast<int64_t>(r->pos);
}

// Movies are MPEG program streams (or bare MPEG video). Only those demuxers and the plain file
// protocol may be used: a playlist-style container in a movie file could otherwise make the
// library open other files or network addresses.
AVDictionary* OpenOptions() {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "format_whitelist", "mpeg,mpegvideo", 0);
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    return options;
}

bool OpenInput(AVFormatContext** format, const char* url) {
    AVDictionary* options = OpenOptions();
    const int r = avformat_open_input(format, url, nullptr, &options);
    av_dict_free(&options);
    return r >= 0;
}

// An opened container, from a file or from memory.
struct Container {
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr;
    MemoryReader reader;

    ~Container() { Close(); }
    void Close() {
        if (format != nullptr) avformat_close_input(&format);
        if (io != nullptr) {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }
    bool OpenMemory(const uint8_t* data, size_t size) {
        reader = MemoryReader{data, size, 0};
        constexpr int kBuffer = 4096;
        auto* buffer = static_cast<uint8_t*>(av_malloc(kBuffer));
        if (buffer == nullptr) return false;
        io = avio_alloc_context(buffer, kBuffer, 0, &reader, ReadMemory, nullptr, SeekMemory);
        if (io == nullptr) {
            av_free(buffer);
            return false;
        }
        format = avformat_alloc_context();
        if (format == nullptr) return false;
        format->pb = io;
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        if (!OpenInput(&format, nullptr)) {
            format = nullptr; // freed by the failed open
            return false;
        }
        return avformat_find_stream_info(format, nullptr) >= 0;
    }
    bool OpenFile(const std::string& path) {
        if (!OpenInput(&format, path.c_str())) {
            format = nullptr;
            return false;
        }
        return avformat_find_stream_info(format, nullptr) >= 0;
    }
};

int64_t RateMilli(AVRational rate) {
    if (rate.num <= 0 || rate.den <= 0) return 0;
    return av_rescale(rate.num, 1000, rate.den);
}

double MillisOf(int64_t ts, AVRational base) {
    return static_cast<double>(ts) * av_q2d(base) * 1000.0;
}

struct QueuedFrame {
    AVFrame* frame = nullptr;
    double ptsMs = 0;
};

// Sound queued beyond the movie clock, so that the output stays fed between two pumps.
constexpr double kAudioLeadMs = 200.0;
// Pictures the pool may hold while the reading runs ahead to feed the sound (about two seconds).
constexpr size_t kReadAheadFrames = 48;
// The frame rate a scripted run's movie clock counts in.
constexpr uint64_t kScriptedFramesPerSecond = 60;

} // namespace

bool ProbeMovieHeader(const uint8_t* data, size_t size, MovieHeaderInfo* out) {
    if (data == nullptr || size == 0 || out == nullptr) return false;
    Container c;
    if (!c.OpenMemory(data, size)) return false;
    const int index = av_find_best_stream(c.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (index < 0) return false;
    const AVStream* stream = c.format->streams[index];
    MovieHeaderInfo info;
    info.frameRateMilli = RateMilli(av_guess_frame_rate(c.format, const_cast<AVStream*>(stream), nullptr));
    info.width = stream->codecpar->width;
    info.height = stream->codecpar->height;
    // Only a count the container states counts; an estimate from the first bytes would be wrong.
    if (stream->nb_frames > 0) {
        info.frameCount = stream->nb_frames;
    } else if (c.format->duration_estimation_method == AVFMT_DURATION_FROM_STREAM &&
               stream->duration != AV_NOPTS_VALUE && stream->duration > 0 && info.frameRateMilli > 0) {
        info.frameCount = static_cast<int64_t>(MillisOf(stream->duration, stream->time_base) *
                                               static_cast<double>(info.frameRateMilli) / 1000000.0);
    }
    *out = info;
    return true;
}

struct MovieDecoder::Impl {
    MovieLimits limits;
    int status = kMovieIdle;
    Container container;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    AVPacket* packet = nullptr;
    AVFrame* scratch = nullptr;
    SwrContext* resampler = nullptr;
    // What the resampler was set up to take: a frame of another shape is skipped, never handed to it.
    int resamplerFormat = -1;
    int resamplerChannels = 0;
    SwsContext* scaler = nullptr;
    std::deque<QueuedFrame> queue;
    AVFrame* current = nullptr;
    bool currentFresh = false;
    bool demuxDone = false;
    bool videoDrained = false;
    bool audioDrained = true;
    double frameMs = 40.0;
    double lastVideoEndMs = 0;
    double startOffsetMs = 0;
    // Audio in the mixer.
    int voice = 0;
    int audioRate = 0;
    int64_t audioFramesPushed = 0;
    std::vector<float> audioBuffer;
    float gain = 1.0f;
    // The movie clock in host counts: start reading, the total held while paused, the pause start.
    uint64_t clockStart = 0;
    uint64_t pausedTotal = 0;
    uint64_t pauseStart = 0;
    bool paused = false;

    // Pumps since the decoder was made: in a scripted run each stands for one frame of 60 a second, so
    // a script meets the same movie frames, and the same end, on any machine.
    uint64_t pumps = 0;

    ~Impl() { Close(); }

    uint64_t Now() const {
        if (host::PadScriptInstalled()) return pumps * CounterFrequency() / kScriptedFramesPerSecond;
        return CounterNow();
    }

    double ClockMs() const {
        const uint64_t now = paused ? pauseStart : Now();
        const uint64_t ticks = now - clockStart - pausedTotal;
        const uint64_t freq = CounterFrequency();
        return freq == 0 ? 0.0 : static_cast<double>(ticks) * 1000.0 / static_cast<double>(freq);
    }

    void Close() {
        for (QueuedFrame& q : queue)
            av_frame_free(&q.frame);
        queue.clear();
        av_frame_free(&current);
        av_frame_free(&scratch);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        swr_free(&resampler);
        sws_freeContext(scaler);
        scaler = nullptr;
        container.Close();
        if (voice != 0) OutputMixer().RemoveVoice(voice);
        voice = 0;
        videoIndex = audioIndex = -1;
        currentFresh = false;
        demuxDone = videoDrained = false;
        audioDrained = true;
        lastVideoEndMs = 0;
        audioFramesPushed = 0;
        paused = false;
        pausedTotal = 0;
    }

    // `maxPixels` bounds every frame the decoder makes (0: the library's own bound).
    static constexpr int64_t kDecoderPixelSlack = 1 << 20;

    static AVCodecContext* OpenCodec(const AVStream* stream, int64_t maxPixels = 0) {
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (codec == nullptr) return nullptr;
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        if (ctx == nullptr) return nullptr;
        ctx->thread_count = 1;
        if (maxPixels > 0) ctx->max_pixels = maxPixels;
        if (avcodec_parameters_to_context(ctx, stream->codecpar) < 0 ||
            avcodec_open2(ctx, codec, nullptr) < 0) {
            avcodec_free_context(&ctx);
            return nullptr;
        }
        return ctx;
    }

    bool Begin() {
        AVFormatContext* f = container.format;
        videoIndex = av_find_best_stream(f, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (videoIndex < 0) return Fail("no video stream");
        const AVStream* vs = f->streams[videoIndex];
        if (vs->codecpar->width <= 0 || vs->codecpar->height <= 0 || vs->codecpar->width > limits.maxWidth ||
            vs->codecpar->height > limits.maxHeight)
            return Fail("frame size outside the limits");
        // A stream may change its frame size later on: frames past the limits are refused as they come,
        // and the decoder never makes one far larger (its own work buffers run a little past the frame, a
        // lot for tiny frames, hence the slack).
        video =
            OpenCodec(vs, static_cast<int64_t>(limits.maxWidth) * limits.maxHeight * 4 + kDecoderPixelSlack);
        if (video == nullptr) return Fail("no video decoder");
        const int64_t rate = RateMilli(av_guess_frame_rate(f, const_cast<AVStream*>(vs), nullptr));
        frameMs = rate > 0 ? 1000000.0 / static_cast<double>(rate) : 40.0;
        startOffsetMs = vs->start_time != AV_NOPTS_VALUE ? MillisOf(vs->start_time, vs->time_base) : 0.0;

        audioIndex = av_find_best_stream(f, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
        if (audioIndex >= 0) {
            audio = OpenCodec(f->streams[audioIndex]);
            if (audio != nullptr && audio->sample_rate > 0) {
                AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
                if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, audio->sample_rate,
                                        &audio->ch_layout, audio->sample_fmt, audio->sample_rate, 0,
                                        nullptr) < 0 ||
                    swr_init(resampler) < 0) {
                    swr_free(&resampler);
                    avcodec_free_context(&audio);
                } else {
                    resamplerFormat = audio->sample_fmt;
                    resamplerChannels = audio->ch_layout.nb_channels;
                }
            } else {
                avcodec_free_context(&audio);
            }
            if (audio == nullptr) audioIndex = -1; // the movie plays silent
        }
        if (audio != nullptr) {
            audioRate = audio->sample_rate;
            voice = OutputMixer().AddVoice(audioRate);
            OutputMixer().SetGain(voice, gain, gain);
            audioDrained = false;
        }
        packet = av_packet_alloc();
        scratch = av_frame_alloc();
        if (packet == nullptr || scratch == nullptr) return Fail("out of memory");
        clockStart = Now();
        status = kMoviePlaying;
        return true;
    }

    bool Fail(const char* why) {
        OutputDebugFormat("MovieDecoder::Start::%s\n", why);
        Close();
        status = kMovieError;
        return false;
    }

    void PushAudio(AVFrame* frame) {
        if (resampler == nullptr || voice == 0) return;
        // A stream can change its sound's layout part-way; the resampler would read planes it lacks.
        if (frame->format != resamplerFormat || frame->ch_layout.nb_channels != resamplerChannels ||
            frame->sample_rate != audioRate)
            return;
        const int outMax = swr_get_out_samples(resampler, frame->nb_samples);
        if (outMax <= 0) return;
        audioBuffer.resize(static_cast<size_t>(outMax) * 2);
        uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(audioBuffer.data())};
        const int got = swr_convert(resampler, outPlanes, outMax,
                                    const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples);
        if (got <= 0) return;
        // Output that nobody plays must not pile up without end: beyond four seconds it is dropped.
        if (OutputMixer().State(voice).queued > audioRate * 4) return;
        OutputMixer().Push(voice, audioBuffer.data(), got);
        audioFramesPushed += got;
    }

    // Takes every frame the decoder has ready.
    void Receive(AVCodecContext* ctx, bool isVideo) {
        for (;;) {
            const int r = avcodec_receive_frame(ctx, scratch);
            if (r == AVERROR_EOF) {
                (isVideo ? videoDrained : audioDrained) = true;
                if (!isVideo && voice != 0) OutputMixer().SetFinal(voice, true);
                return;
            }
            if (r < 0) return; // EAGAIN, or a frame the decoder could not make
            if (isVideo && (scratch->width <= 0 || scratch->height <= 0 || scratch->width > limits.maxWidth ||
                            scratch->height > limits.maxHeight)) {
                OutputDebugText("MovieDecoder::Pump::frame size outside the limits\n");
                status = kMovieError;
                av_frame_unref(scratch);
                return;
            }
            if (isVideo) {
                const AVStream* vs = container.format->streams[videoIndex];
                const int64_t ts = scratch->best_effort_timestamp;
                double pts =
                    ts != AV_NOPTS_VALUE ? MillisOf(ts, vs->time_base) - startOffsetMs : lastVideoEndMs;
                pts = std::max(pts, 0.0);
                lastVideoEndMs = std::max(lastVideoEndMs, pts + frameMs);
                QueuedFrame q;
                q.frame = av_frame_alloc();
                if (q.frame != nullptr) {
                    av_frame_move_ref(q.frame, scratch);
                    q.ptsMs = pts;
                    queue.push_back(q);
                }
            } else {
                PushAudio(scratch);
            }
            av_frame_unref(scratch);
        }
    }

    // Reads one packet and hands it to its decoder; at the end of the file both decoders are flushed.
    bool ReadOne() {
        const int r = av_read_frame(container.format, packet);
        if (r < 0) {
            if (r != AVERROR_EOF && !avio_feof(container.format->pb)) {
                OutputDebugText("MovieDecoder::Pump::read error\n");
                status = kMovieError;
                return false;
            }
            demuxDone = true;
            avcodec_send_packet(video, nullptr);
            Receive(video, true);
            if (audio != nullptr) {
                avcodec_send_packet(audio, nullptr);
                Receive(audio, false);
            }
            return false;
        }
        // A packet the decoder refuses is skipped; the frames it already has are still taken.
        if (packet->stream_index == videoIndex) {
            (void)avcodec_send_packet(video, packet);
            Receive(video, true);
        } else if (audio != nullptr && packet->stream_index == audioIndex) {
            (void)avcodec_send_packet(audio, packet);
            Receive(audio, false);
        }
        av_packet_unref(packet);
        return true;
    }

    double AudioEndMs() const {
        return audioRate > 0
                   ? static_cast<double>(audioFramesPushed) * 1000.0 / static_cast<double>(audioRate)
                   : 0.0;
    }

    // True while the sound in the mixer runs out before the clock plus the lead.
    bool AudioHungry(double now) const {
        return audio != nullptr && voice != 0 && !audioDrained && AudioEndMs() < now + kAudioLeadMs;
    }

    void Pump() {
        ++pumps;
        if (status != kMoviePlaying || paused) return;
        const double now = ClockMs();
        // Decode until both streams are fed: a frame beyond the clock waits in the pool (or the pool is
        // full) and the sound reaches past the clock. Muxers put the sound well behind the pictures, so
        // feeding the sound may hold more pictures, up to a bound; a bounded number of packets per frame.
        const auto pool = static_cast<size_t>(std::max(1, limits.framePool));
        for (int reads = 0; reads < 512 && !demuxDone && status == kMoviePlaying; ++reads) {
            const bool videoFed = (!queue.empty() && queue.back().ptsMs > now) ||
                                  (queue.size() >= pool && queue.front().ptsMs > now);
            if (videoFed && !AudioHungry(now)) break;
            if (queue.size() >= std::max(pool, kReadAheadFrames) && queue.front().ptsMs > now) break;
            if (!ReadOne()) break;
            // Frames already late are shown no more: keep only the newest of them.
            while (queue.size() > 1 && queue[1].ptsMs <= now) {
                av_frame_free(&queue.front().frame);
                queue.pop_front();
            }
        }
        if (status != kMoviePlaying) return;
        while (!queue.empty() && queue.front().ptsMs <= now) {
            av_frame_free(&current);
            current = queue.front().frame;
            queue.pop_front();
            currentFresh = true;
        }
        const double audioEndMs = AudioEndMs();
        if (demuxDone && videoDrained && queue.empty() && !currentFresh && now >= lastVideoEndMs &&
            now >= audioEndMs)
            status = kMovieEnded;
    }
};

MovieDecoder::MovieDecoder(const MovieLimits& limits) : impl_(std::make_unique<Impl>()) {
    impl_->limits = limits;
}

MovieDecoder::~MovieDecoder() = default;

bool MovieDecoder::StartFile(const std::string& hostPath) {
    impl_->Close();
    if (!impl_->container.OpenFile(hostPath)) return impl_->Fail("the file does not open as a movie");
    return impl_->Begin();
}

bool MovieDecoder::StartMemory(const uint8_t* data, size_t size) {
    impl_->Close();
    if (data == nullptr || size == 0 || !impl_->container.OpenMemory(data, size))
        return impl_->Fail("the data does not open as a movie");
    return impl_->Begin();
}

void MovieDecoder::Stop() {
    impl_->Close();
    impl_->status = kMovieIdle;
}

void MovieDecoder::SetPause(bool on) {
    Impl& m = *impl_;
    if (m.status != kMoviePlaying || on == m.paused) return;
    if (on) {
        m.pauseStart = m.Now();
    } else {
        m.pausedTotal += m.Now() - m.pauseStart;
    }
    m.paused = on;
    if (m.voice != 0) OutputMixer().SetPaused(m.voice, on);
}

bool MovieDecoder::Paused() const {
    return impl_->paused;
}

void MovieDecoder::Pump() {
    impl_->Pump();
}

int MovieDecoder::Status() const {
    return impl_->status;
}

int64_t MovieDecoder::TimeMs() const {
    if (impl_->status != kMoviePlaying && impl_->status != kMovieEnded) return 0;
    return static_cast<int64_t>(impl_->ClockMs());
}

bool MovieDecoder::CurrentFrame(int* width, int* height) const {
    if (!impl_->currentFresh || impl_->current == nullptr) return false;
    *width = impl_->current->width;
    *height = impl_->current->height;
    return true;
}

bool MovieDecoder::ConvertFrame(uint8_t* bits, int pitch, int rows) {
    Impl& m = *impl_;
    AVFrame* f = m.current;
    if (f == nullptr || bits == nullptr || f->width <= 0 || f->height <= 0) return false;
    if (pitch < f->width * 4 || rows < f->height) return false;
    m.scaler =
        sws_getCachedContext(m.scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), f->width,
                             f->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (m.scaler == nullptr) return false;
    uint8_t* dst[4] = {bits, nullptr, nullptr, nullptr};
    int dstStride[4] = {pitch, 0, 0, 0};
    return sws_scale(m.scaler, f->data, f->linesize, 0, f->height, dst, dstStride) == f->height;
}

void MovieDecoder::ReleaseFrame() {
    impl_->currentFresh = false;
}

void MovieDecoder::SetOutVol(int tenthsDb) {
    const int v = std::clamp(tenthsDb, -960, 0);
    impl_->gain = static_cast<float>(std::pow(10.0, static_cast<double>(v) / 200.0));
    if (impl_->voice != 0) OutputMixer().SetGain(impl_->voice, impl_->gain, impl_->gain);
}

} // namespace host
