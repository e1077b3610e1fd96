/*
 * Passes camera queries on to the installed reader functions, calling them anew each time so that
 * no result is cached.
 */
#include "lib3d/cameraview.h"

namespace {

CameraViewReaders g_readers{};

} // namespace

void SetCameraViewReaders(const CameraViewReaders& readers) {
    g_readers = readers;
}

const ANGLE3* CameraAngleForDrawing() {
    return g_readers.angle != nullptr ? g_readers.angle() : nullptr;
}

const ViewCamera* CameraViewForDrawing() {
    return g_readers.view != nullptr ? g_readers.view() : nullptr;
}
