/*
 * Keeps a map of voices, each a queue of stereo float frames with a fractional read position, and
 * mixes them into 16-bit output. Push appends to the back of a queue and Render moves the read
 * position forward, but played frames stay in the buffer until a later Push compacts it. State
 * adds the frames already dropped to those played but still buffered, so its count runs on
 * smoothly across compaction.
 */
#include "host/audiomixer.h"

#include <algorithm>
#include <cmath>

namespace host {

Mixer::Mixer(int outputRate) : rate_(outputRate > 0 ? outputRate : 48000) {}

int Mixer::Rate() const {
    std::lock_guard<std::mutex> g(lock_);
    return rate_;
}

void Mixer::SetRate(int outputRate) {
    std::lock_guard<std::mutex> g(lock_);
    if (outputRate > 0) rate_ = outputRate;
}

int Mixer::AddVoice(int sourceRate) {
    std::lock_guard<std::mutex> g(lock_);
    int id = nextId_++;
    if (nextId_ <= 0) nextId_ = 1;
    Voice& v = voices_[id];
    v.sourceRate = sourceRate > 0 ? sourceRate : rate_;
    return id;
}

void Mixer::RemoveVoice(int id) {
    std::lock_guard<std::mutex> g(lock_);
    voices_.erase(id);
}

// Played frames are dropped once they make up the larger part of the buffer, so pushes stay cheap.
void Mixer::Compact(Voice& v) {
    // Takes no lock itself, so the caller must hold the mutex. With 1000 frames buffered (2000
    // floats), 499 played frames are kept and 500 are dropped; a readPos of 500.25 then becomes
    // 0.25 and consumedBase grows by 500. Moving whole frames only preserves the fraction that
    // Render interpolates with.
    size_t played = static_cast<size_t>(v.readPos);
    if (played == 0 || played * 2 * 2 < v.data.size()) return;
    v.data.erase(v.data.begin(), v.data.begin() + static_cast<std::ptrdiff_t>(played * 2));
    v.readPos -= static_cast<double>(played);
    v.consumedBase += static_cast<int64_t>(played);
}

void Mixer::Push(int id, const float* frames, int count) {
    if (frames == nullptr || count <= 0) return;
    std::lock_guard<std::mutex> g(lock_);
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Compact(it->second);
    it->second.data.insert(it->second.data.end(), frames, frames + static_cast<size_t>(count) * 2);
}

void Mixer::SetFinal(int id, bool final) {
    std::lock_guard<std::mutex> g(lock_);
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.final = final;
}

void Mixer::Flush(int id) {
    std::lock_guard<std::mutex> g(lock_);
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    // Rate, pitch, gain and pause are kept, so a restarted voice still sounds as it was last set.
    it->second.data.clear();
    it->second.readPos = 0;
    it->second.consumedBase = 0;
    it->second.final = false;
}

void Mixer::SetGain(int id, float left, float right) {
    std::lock_guard<std::mutex> g(lock_);
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    it->second.gainL = left;
    it->second.gainR = right;
}

void Mixer::SetPitch(int id, double ratio) {
    std::lock_guard<std::mutex> g(lock_);
    auto it = voices_.find(id);
    // Render adds a step proportional to the ratio, so zero would hold the voice on one frame
    // forever and a negative or NaN value would spoil the read position.
    if (it != voices_.end() && ratio > 0 && std::isfinite(ratio)) it->second.pitch = ratio;
}

void Mixer::SetPaused(int id, bool paused) {
    std::lock_guard<std::mutex> g(lock_);
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.paused = paused;
}

void Mixer::SetSourceRate(int id, int sourceRate) {
    std::lock_guard<std::mutex> g(lock_);
    auto it = voices_.find(id);
    if (it != voices_.end() && sourceRate > 0) it->second.sourceRate = sourceRate;
}

MixVoiceState Mixer::State(int id) const {
    std::lock_guard<std::mutex> g(lock_);
    MixVoiceState s;
    auto it = voices_.find(id);
    if (it == voices_.end()) return s;
    const Voice& v = it->second;
    int64_t total = static_cast<int64_t>(v.data.size() / 2);
    int64_t played = std::min<int64_t>(static_cast<int64_t>(v.readPos), total);
    s.consumed = v.consumedBase + played;
    s.queued = static_cast<int>(total - played);
    // An empty voice that is marked final counts as drained at once; without the mark, running dry
    // only means that more frames are awaited.
    s.drained = v.final && played >= total;
    return s;
}

void Mixer::Render(int16_t* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    std::lock_guard<std::mutex> g(lock_);
    scratch_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (auto& [id, v] : voices_) {
        (void)id;
        if (v.paused) continue;
        // Source frames to advance per output frame: a 24000 Hz voice at pitch 1 on a 48000 Hz
        // output steps by 0.5, so every second output frame lies halfway between two source
        // frames.
        const double step = static_cast<double>(v.sourceRate) * v.pitch / static_cast<double>(rate_);
        const size_t avail = v.data.size() / 2;
        const float* d = v.data.data();
        double pos = v.readPos;
        for (int i = 0; i < frames; ++i) {
            size_t idx = static_cast<size_t>(pos);
            if (idx >= avail) break;
            float frac = static_cast<float>(pos - static_cast<double>(idx));
            float l = d[idx * 2], r = d[idx * 2 + 1];
            if (idx + 1 < avail) {
                l += (d[idx * 2 + 2] - l) * frac;
                r += (d[idx * 2 + 3] - r) * frac;
            } else if (!v.final) {
                break; // the next frame has not arrived yet: wait for it rather than guess
            }
            scratch_[static_cast<size_t>(i) * 2] += l * v.gainL;
            scratch_[static_cast<size_t>(i) * 2 + 1] += r * v.gainR;
            pos += step;
        }
        // A step above 1 can carry pos beyond the last frame. The limit keeps readPos within the
        // buffer, which Compact relies on when it erases up to that point.
        v.readPos = std::min(pos, static_cast<double>(avail));
    }
    for (size_t i = 0; i < scratch_.size(); ++i) {
        float s = scratch_[i] * 32767.0f;
        // Voices are summed without scaling, so two at 0.8 give 1.6, or about 52427, which must be
        // cut to 32767 before the narrowing to 16 bits.
        s = std::clamp(s, -32768.0f, 32767.0f);
        out[i] = static_cast<int16_t>(std::lrint(s));
    }
}

} // namespace host
