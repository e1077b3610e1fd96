// The world round the plane in the shooting levels: the sky dome and a scrolling sea plane that travel
// with player 1 (at (0, -4000, 0) while the game is closing), and clouds that stream toward the camera.
// The act's sky variant (ShootState.skyVariant) picks the models.
//
// Determinism: the game generator only. Game thread only.
#pragma once
#include <cstdint>

struct Task;

enum ShootSkyMode : uint8_t { kShootSkyStart = 0, kShootSkyRunning = 1 };

// The sky task (task flags 2, level 2) with its sea child, and their drawing.
void ShootSkyExec(Task* task);
void ShootSkyDraw(Task* task);
void ShootSeaExec(Task* task);
void ShootSeaDraw(Task* task);
// The cloud spawner (task flags 2, level 5) and its clouds.
void ShootCloudSpawnerExec(Task* task);
void ShootCloudExec(Task* task);
void ShootCloudDraw(Task* task);
// The sea's texture offset v (8-bit; 2 less every frame).
uint8_t ShootSeaScroll();
