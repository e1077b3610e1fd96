// Temporary bodies for the mini-games, until they are built.
#include "minigames/shooting.h"

void ShootingPlayerMain(Task*) {}

#include "minigames/minigamecamera.h"

// No mini-game drives the camera yet: the pose stays as the camera left it.
void MiniGameCameraA(CameraParam*) {}
void MiniGameCameraB(CameraParam*) {}
