// Steering player 0 in stage-harness tests the way a player does: the stick pointed toward a point as seen
// through the camera (up on the stick is the camera's look direction along the ground).
#pragma once
#include "lib3d/types.h"
#include "stageharness.h"

#include <cstdint>
#include <functional>

namespace stageharness {

// The full-tilt stick that moves something at `from` toward `to` as seen through the camera; centred
// within `near` of it, or while there is no player 0 or camera.
void StickToward(const VECTOR& from, const VECTOR& to, float near, int16_t* sx, int16_t* sy);

// Steps one frame with the stick pointed from player 0 toward `to` at full tilt and `buttons` held; the
// stick stays centred while there is no player 0 or camera, or player 0 stands on the point.
void SteerFrame(Stage& stage, const VECTOR& to, uint32_t buttons = 0);

// Steers toward `to` for at most `frames` frames; true as soon as `done` answers true after a frame.
bool SteerUntil(Stage& stage, const VECTOR& to, int frames, const std::function<bool()>& done);

} // namespace stageharness
