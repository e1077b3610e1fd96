// Level 5's mine lamps "O LAMP1" and "O LAMP2": a lamp model under a flickering coloured glow that faces
// the camera and is sized by how closely the camera looks along the lamp's direction. The loaders are
// declared in stages/kaldrethobjects.h. No random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// TaskWork use: user0.p the lamp model, user1.f the glow size, userWord the flicker step (0-2), scale the
// glow colour (red, green, blue). The placed X angle is the light scale times 10 (0 means 32).
inline constexpr float kLampDefaultRed = 0.7f, kLampDefaultGreen = 0.3f, kLampDefaultBlue = 0.0f;
inline constexpr int32_t kLampDefaultLightScale = 32;

// The glow colour of placed parameters: all three 0 means the default orange, anything else stays.
VECTOR LampGlowColour(const VECTOR& placed);
// The glow size of a placed X angle: the light scale (0 means 32) times 0.1.
float LampGlowSize(int32_t placedAngleX);
// The drawn glow scale for a lamp at `lamp` seen from `camera` with the camera's Y angle: 0 at 60
// degrees or more between the horizontal lamp-to-camera direction and the camera's heading, rising to
// 1.5 x size when they coincide.
float LampGlowScale(const VECTOR& lamp, const VECTOR& camera, int32_t cameraAngleY, float size);
// The glow alpha of a flicker step (0.5, 0.45, 0.4).
float LampGlowAlpha(int32_t step);

// The installed routines and the shared set-up.
void InitLamp(Task* task);
void KaldrethLampExec(Task* task);
void DrawKaldrethLamp(Task* task);
void DrawLampGlow(const VECTOR& position, const float colour[4], float size);
