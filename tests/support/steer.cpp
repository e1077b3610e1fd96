/*
 * Turns a world point into pad input and steps the stage with it. The stick is worked out afresh
 * before each frame from where player 0 and the camera stand, so the path bends as either moves.
 */
#include "steer.h"

#include "collision/camera.h"
#include "host/automation_pads.h"
#include "player/playertables.h"
#include "task.h"

#include <cmath>

namespace stageharness {

namespace {
constexpr float kFullTilt = 127.0f;
}

void StickToward(const VECTOR& from, const VECTOR& to, float near, int16_t* sx, int16_t* sy) {
    *sx = *sy = 0;
    const TaskWork* p = PlayerTaskWorks[0];
    if (p == nullptr || CameraTaskWork == nullptr) return;
    float fx = p->position.x - CameraTaskWork->position.x, fz = p->position.z - CameraTaskWork->position.z;
    const float fl = std::sqrt(fx * fx + fz * fz);
    float dx = to.x - from.x, dz = to.z - from.z;
    const float dl = std::sqrt(dx * dx + dz * dz);
    if (fl <= 0.001f || dl <= near) return;
    fx /= fl, fz /= fl, dx /= dl, dz /= dl;
    const float ahead = dx * fx + dz * fz;
    // (-fz, fx) is the view direction turned a quarter to the right: looking along -z it is +x.
    const float right = dx * -fz + dz * fx;
    // The larger share gets the full 127, the other follows in proportion: ahead 0.6 and right 0.8
    // give sx 127, sy -95. Both directions have unit length, so m is never zero.
    const float m = std::fmax(std::fabs(ahead), std::fabs(right));
    *sx = static_cast<int16_t>(right / m * kFullTilt);
    *sy = static_cast<int16_t>(-ahead / m * kFullTilt);
}

void SteerFrame(Stage& stage, const VECTOR& to, uint32_t buttons) {
    int16_t sx = 0, sy = 0;
    if (PlayerTaskWorks[0] != nullptr) StickToward(PlayerTaskWorks[0]->position, to, 0.001f, &sx, &sy);
    host::InstallPadScript({host::PadScriptStep{1, buttons, sx, sy}});
    stage.Step(1);
}

bool SteerUntil(Stage& stage, const VECTOR& to, int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames; ++i) {
        SteerFrame(stage, to);
        if (done()) return true;
    }
    return false;
}

} // namespace stageharness
