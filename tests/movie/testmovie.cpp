/*
 * Encodes a small MPEG program stream with FFmpeg: flat pictures in MPEG-1 and, if wanted, a 440
 * Hz tone in MP2. An Encoder ties a codec to its stream in the file, and Drain moves finished
 * packets from one to the other. The order is fixed: streams, header, frames, flush, trailer. Once
 * the output context exists, a failure clears ok, the later steps are skipped, and the clean-up at
 * the end runs either way.
 */
#include "testmovie.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The codec context has to be freed by the writer, while the stream belongs to the format context
// and goes with it.
struct Encoder {
    AVCodecContext* ctx = nullptr;
    AVStream* stream = nullptr;
};

bool Drain(AVFormatContext* oc, Encoder& e, AVPacket* pkt) {
    for (;;) {
        const int r = avcodec_receive_packet(e.ctx, pkt);
        // Both are normal ends: EAGAIN means the encoder wants more input, and EOF that a flush
        // has handed out its last packet.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return false;
        // The encoder stamps in its own units, one per picture or sound sample, and the muxer
        // expects the stream's. At 90 kHz, picture 1 of a 25 fps movie becomes 3600.
        av_packet_rescale_ts(pkt, e.ctx->time_base, e.stream->time_base);
        pkt->stream_index = e.stream->index;
        // This call takes over the packet's data and leaves the packet blank, so the same one can
        // be filled again without an unref.
        if (av_interleaved_write_frame(oc, pkt) < 0) return false;
    }
}

} // namespace

bool WriteTestMovie(const std::string& path, const TestMovieDesc& shape) {
    AVFormatContext* oc = nullptr;
    if (avformat_alloc_output_context2(&oc, nullptr, "mpeg", path.c_str()) < 0 || oc == nullptr) {
        ADD_FAILURE() << "no MPEG program stream muxer";
        return false;
    }
    bool ok = true;
    Encoder video, audio;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    AVFrame* sound = av_frame_alloc();

    const AVCodec* vc = avcodec_find_encoder(AV_CODEC_ID_MPEG1VIDEO);
    video.ctx = vc != nullptr ? avcodec_alloc_context3(vc) : nullptr;
    if (video.ctx == nullptr) {
        ADD_FAILURE() << "no MPEG-1 video encoder";
        ok = false;
    } else {
        video.ctx->width = shape.width;
        video.ctx->height = shape.height;
        video.ctx->time_base = AVRational{1, shape.fps};
        video.ctx->framerate = AVRational{shape.fps, 1};
        video.ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        video.ctx->gop_size = 12;
        video.ctx->bit_rate = 400000;
        video.stream = avformat_new_stream(oc, nullptr);
        ok = video.stream != nullptr && avcodec_open2(video.ctx, vc, nullptr) >= 0 &&
             avcodec_parameters_from_context(video.stream->codecpar, video.ctx) >= 0;
        // A wish only: writing the header may set another time base, which is why Drain reads the
        // stream's value afresh for each packet.
        if (ok) video.stream->time_base = video.ctx->time_base;
    }
    if (ok && shape.audio) {
        const AVCodec* ac = avcodec_find_encoder(AV_CODEC_ID_MP2);
        audio.ctx = ac != nullptr ? avcodec_alloc_context3(ac) : nullptr;
        ok = audio.ctx != nullptr;
        if (ok) {
            audio.ctx->sample_fmt = AV_SAMPLE_FMT_S16;
            audio.ctx->sample_rate = 44100;
            AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
            av_channel_layout_copy(&audio.ctx->ch_layout, &stereo);
            audio.ctx->bit_rate = 128000;
            audio.ctx->time_base = AVRational{1, 44100};
            audio.stream = avformat_new_stream(oc, nullptr);
            ok = audio.stream != nullptr && avcodec_open2(audio.ctx, ac, nullptr) >= 0 &&
                 avcodec_parameters_from_context(audio.stream->codecpar, audio.ctx) >= 0;
            if (ok) audio.stream->time_base = audio.ctx->time_base;
        }
        if (!ok) ADD_FAILURE() << "no MP2 audio encoder";
    }
    ok = ok && avio_open(&oc->pb, path.c_str(), AVIO_FLAG_WRITE) >= 0 &&
         avformat_write_header(oc, nullptr) >= 0;

    if (ok) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = shape.width;
        frame->height = shape.height;
        ok = av_frame_get_buffer(frame, 0) >= 0;
    }
    if (ok && shape.audio) {
        sound->format = AV_SAMPLE_FMT_S16;
        sound->sample_rate = 44100;
        av_channel_layout_copy(&sound->ch_layout, &audio.ctx->ch_layout);
        // The number of samples per sound frame is dictated by the encoder and known once it has
        // been opened.
        sound->nb_samples = audio.ctx->frame_size;
        ok = av_frame_get_buffer(sound, 0) >= 0;
    }
    int64_t samples = 0;
    for (int i = 0; ok && i < shape.frames; ++i) {
        // The encoder may still hold a reference to the last picture's buffer. Writing without
        // this call could change a picture that is not encoded yet.
        ok = av_frame_make_writable(frame) >= 0;
        // Filled row by row because a row in memory may be longer than the picture is wide. The
        // two colour planes below have half the width and half the height.
        for (int yy = 0; ok && yy < shape.height; ++yy)
            std::fill_n(frame->data[0] + yy * frame->linesize[0], shape.width, shape.y);
        for (int yy = 0; ok && yy < shape.height / 2; ++yy) {
            std::fill_n(frame->data[1] + yy * frame->linesize[1], shape.width / 2, shape.u);
            std::fill_n(frame->data[2] + yy * frame->linesize[2], shape.width / 2, shape.v);
        }
        frame->pts = i;
        ok = ok && avcodec_send_frame(video.ctx, frame) >= 0 && Drain(oc, video, pkt);
        // Audio up to the end of this video frame.
        while (ok && shape.audio && samples * shape.fps < static_cast<int64_t>(i + 1) * 44100) {
            // The loop condition compares products to avoid a division. At 25 fps, picture 0 needs
            // sound up to sample 1764, so two frames of 1152 are written.
            ok = av_frame_make_writable(sound) >= 0;
            auto* pcm = reinterpret_cast<int16_t*>(sound->data[0]);
            for (int s = 0; s < sound->nb_samples; ++s) {
                // The phase comes from the running sample number, so the tone goes on without a
                // jump from one sound frame to the next.
                const auto v = static_cast<int16_t>(
                    8000.0 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(samples + s) / 44100.0));
                pcm[2 * s] = v;
                pcm[2 * s + 1] = v;
            }
            sound->pts = samples;
            samples += sound->nb_samples;
            ok = ok && avcodec_send_frame(audio.ctx, sound) >= 0 && Drain(oc, audio, pkt);
        }
    }
    // A null frame tells the encoder that no more will come and makes it give up the packets it
    // held back. This has to happen before the trailer closes the stream.
    if (ok) ok = avcodec_send_frame(video.ctx, nullptr) >= 0 && Drain(oc, video, pkt);
    if (ok && shape.audio) ok = avcodec_send_frame(audio.ctx, nullptr) >= 0 && Drain(oc, audio, pkt);
    if (ok) ok = av_write_trailer(oc) >= 0;
    // Freeing the format context does not close the file, so it is closed here first. The pointer
    // is null if opening never succeeded.
    if (oc->pb != nullptr) avio_closep(&oc->pb);

    av_frame_free(&frame);
    av_frame_free(&sound);
    av_packet_free(&pkt);
    avcodec_free_context(&video.ctx);
    // Without sound this context is still null, which the call accepts.
    avcodec_free_context(&audio.ctx);
    avformat_free_context(oc);
    if (!ok) ADD_FAILURE() << "writing the test movie failed: " << path;
    return ok;
}
