#include "bosses/q407.h"

#include "angleutil.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t kDampStepLimit = 182; // 1 degree
constexpr float kDampRateShare = 0.2f;
constexpr int32_t kRestLimit = 91; // half a degree

constexpr float kHeightDeadZone = 0.1f;
constexpr float kHeightSettle = 0.7f;
constexpr float kRiseStep = 0.03f;
constexpr float kSinkStep = 0.02f;
constexpr float kMaxRise = 2.0f;
constexpr float kMaxSink = -1.5f;
constexpr int kUpwardSpeedWord = 1;

} // namespace

void DampAngleToRest(int32_t* angle, int32_t* rate) {
    const int32_t d = std::clamp(DiffAngle(*angle, 0), -kDampStepLimit, kDampStepLimit);
    *rate += static_cast<int32_t>(static_cast<float>(d) - kDampRateShare * static_cast<float>(*rate));
    *angle += *rate;
    if (std::abs(*rate) < kRestLimit && std::abs(*angle) < kRestLimit) {
        *rate = 0;
        *angle = 0;
    }
}

void FollowPlayerHeight(Task* task) {
    const TaskWork* player = PlayerTaskWorks[0];
    const PlayerWork* physics = PlayerWorks[0];
    if (task == nullptr || task->work == nullptr || task->work4 == nullptr || player == nullptr ||
        physics == nullptr)
        return;
    const float d = player->position.y + physics->params.centreHeight - task->work->position.y;
    float& speed = task->work4->words[kUpwardSpeedWord].f;
    if (std::fabs(d) < kHeightDeadZone)
        speed *= kHeightSettle;
    else if (d > 0.0f)
        speed += kRiseStep;
    else
        speed -= kSinkStep;
    speed = std::clamp(speed, kMaxSink, kMaxRise);
}
