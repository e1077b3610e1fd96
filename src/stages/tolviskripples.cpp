#include "stages/tolviskripples.h"

#include "lib3d/trig.h"
#include "stages/tolvisk.h"
#include "task.h"

#include <algorithm>
#include <cmath>

namespace {

// A ripple entry's fields.
enum : int32_t {
    RippleX = 0,
    RippleZ = 1,
    RippleAmplitude = 2,
    RippleRadius = 3,
    RippleWidth = 4,
    RippleTime = 5
};
constexpr float kRingAngleScale = 150.0f; // distance to 16-bit angle: one wavelength is a whole turn

TaskWord* Words(const Task* task) {
    return task != nullptr && task->work3 != nullptr ? task->work3->block[0].words : nullptr;
}

// The ring term of a ripple at distance d from its centre: 0 outside the ring.
float RingTerm(const float* r, float d) {
    const float inner = std::max(r[RippleRadius] - r[RippleWidth], 0.0f);
    if (d <= inner || d >= r[RippleRadius]) return 0.0f;
    return 2.0f * r[RippleAmplitude] * hxSin(static_cast<int32_t>((d - r[RippleRadius]) * kRingAngleScale));
}

} // namespace

void AddRippleEntry(Task* task, float x, float z, float radius, float width, float amplitude) {
    TaskWord* words = Words(task);
    if (words == nullptr) return;
    const int32_t n = words[RippleWordCount].i;
    if (n < 0 || n >= kTolviskRipples) return;
    float* r = TolviskWork.ripples[n];
    r[RippleX] = x;
    r[RippleZ] = z;
    r[RippleAmplitude] = amplitude;
    r[RippleRadius] = radius * kRippleWavelength;
    r[RippleWidth] = width * kRippleWavelength;
    r[RippleTime] = static_cast<float>(kRippleLife);
    words[RippleWordCount].i = n + 1;
}

float GetRippleHeightAt(const Task* task, float x, float z) {
    const TaskWord* words = Words(task);
    if (words == nullptr) return 0.0f;
    const int32_t n = std::clamp(words[RippleWordCount].i, 0, kTolviskRipples);
    float height = kSeaRestHeight;
    for (int32_t i = 0; i < n; ++i) {
        const float* r = TolviskWork.ripples[i];
        const float dx = x - r[RippleX], dz = z - r[RippleZ];
        height += RingTerm(r, std::sqrt(dx * dx + dz * dz));
    }
    return height;
}
