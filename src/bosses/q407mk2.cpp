#include "bosses/q407mk2.h"

#include "angleutil.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kSnapAngle = 91;
constexpr int32_t kSnapRate = 18;

} // namespace

void EaseAngleToTarget(int32_t* angle, int32_t* rate, int32_t target, int32_t max, float gain,
                       float damping) {
    const int32_t pull = static_cast<int32_t>(static_cast<float>(DiffAngle(*angle, target)) * gain);
    *rate = std::clamp(static_cast<int32_t>(static_cast<float>(pull + *rate) * damping), -max, max);
    *angle += *rate;
    if (std::abs(*angle - target) < kSnapAngle && std::abs(*rate) < kSnapRate) {
        *rate = 0;
        *angle = target;
    }
}
