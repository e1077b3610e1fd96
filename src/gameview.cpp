/*
 * Defines the shared view variables, starting with no camera, players, partner or demo.
 */
#include "gameview.h"

TaskWork* CameraTaskWork = nullptr;
TaskWork* PlayerTaskWorks[8] = {};
int32_t PartnerCharacter = -1;
int8_t HudVisibility = 0;
int32_t DemoPlaybackActive = 0;
