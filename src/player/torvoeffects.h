// Torvo's effect tasks, each started with the player's TaskWork: the spin trails and flashes, the charge
// dust and sparks, the alternate form's spin effects, the homing flashes and the charged glow.
#pragma once

#include <cstdint>

struct TaskWork;
struct PlayerWork;

void StartTorvoSpinTrail(TaskWork* work);
void StartTorvoSpinFlash(TaskWork* work);
void StartTorvoChargeDust(TaskWork* work);
void StartTorvoSparks(TaskWork* work, int32_t count);
void StartTorvoAltSpinEffect(TaskWork* work);
void StartTorvoAltSpinEffect2(TaskWork* work);
void StartTorvoHomingFlash(TaskWork* work);
void StartTorvoAltHomingEffect(TaskWork* work);
// Draws the glow of a charged Torvo at the current matrix.
void DrawTorvoChargeGlow(TaskWork* work, PlayerWork* player);
