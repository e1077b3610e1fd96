// The camera as the drawing sees it: the game's camera installs two readers here, so the 3D library
// and the renderer read its live angles (billboards and sprites turn to face them) and its view record
// (the eye position of the shader constants) without knowing the camera task.
#pragma once
#include "lib3d/types.h"

struct CameraViewReaders {
    const ANGLE3* (*angle)() = nullptr;    // the camera's angles; null while no camera exists
    const ViewCamera* (*view)() = nullptr; // the view handed down each frame; null while no camera runs
};

// Installs the readers (the camera does so when it creates its task); the previous ones are replaced.
void SetCameraViewReaders(const CameraViewReaders& readers);

// The camera's angles, or null while there is no camera (or no reader installed).
const ANGLE3* CameraAngleForDrawing();

// The camera's view record, or null while no camera runs (or no reader installed).
const ViewCamera* CameraViewForDrawing();
