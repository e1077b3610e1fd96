// The race camera: its modes (line-up, start, follow, overview, results), the pose that the camera
// functions copy into the game camera, and the sky.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct PomiRaceWork;

struct PomiRaceCamera {
    uint8_t mode;
    uint8_t step;
    uint8_t previousMode;
    uint16_t flags;
    int32_t elevation;
    int32_t requestedYaw;
    VECTOR targetSpeed;
    VECTOR positionSpeed;
    int32_t scratchA;
    int32_t scratchB;
    uint32_t scratchC;
};

struct PomiRaceCameraPose {
    VECTOR position;
    VECTOR target;
    ANGLE3 angle;
};

// Camera modes (the race asks for the line-up, the start and the set-up; the camera steps the rest).
enum : uint8_t {
    kRaceCameraLineUp = 3,
    kRaceCameraStart = 4,
    kRaceCameraFollow = 5,
    kRaceCameraWinner = 6,
    kRaceCameraSetUp = 9,
    kRaceCameraResults = 10,
};

void al_racesetcameramode(PomiRaceWork* work, int32_t mode);
void al_racecameracontrol(PomiRaceWork* work);
// The focus moves on or back (wrapping); nothing while a cheer burst runs.
void al_racefocusnext(PomiRaceWork* work);
void al_racefocusprev(PomiRaceWork* work);
// A yaw request for this frame's follow view.
void al_racecamsetyaw(PomiRaceCamera* camera, int32_t yaw);
void al_racecamstep(PomiRaceCamera* camera, PomiRaceWork* work);
// The camera pose (never null).
const PomiRaceCameraPose* al_racecamerapose();
