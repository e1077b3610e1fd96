// The built-in look of the robot enemies of the later stages: the hovering robot with its drone and beam
// rings, the police hover robot with its lights, the snowman with its two forms and puffs, and the launch
// lift with its flying robot, pods and ground marker. Box models and sway motions made on the first
// request and kept for the process (linked data), like the first families' art.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct RoboArt {
    ACTION* body = nullptr;  // 40 frames: the lower body
    OBJECT* upper = nullptr; // the upper body, drawn turned against the lower one
    MODEL* drone = nullptr;  // the drone's model (its private copies take it); five materials or more
    OBJECT* droneObject = nullptr;
    OBJECT* ringLarge = nullptr; // the beam rings, lying in the xz plane
    OBJECT* ringSmall = nullptr;
};

struct PoliceArt {
    ACTION* body = nullptr; // 9 frames of a looping motion
    OBJECT* head = nullptr;
    OBJECT* frontLight = nullptr;
    OBJECT* cone = nullptr; // unit size, apex up
    OBJECT* lamp = nullptr;
    MATERIAL* lampMaterials[2] = {}; // the two lamp materials the alert lights up
};

struct SnowmanArt {
    OBJECT* body = nullptr;
    OBJECT* head = nullptr;                 // the head parts, stacked; the last child is the top part
    ACTION* snowball = nullptr;             // 20 frames of rolling
    OBJECT* upperBody = nullptr;            // the tipping upper body of the second form
    MODEL* const* upperPieces = nullptr;    // 4 models, null-terminated
    MODEL* const* snowballPieces = nullptr; // 3 models, null-terminated
    OBJECT* puff = nullptr;                 // the snow puff and the breath particle
};

struct AcLiftArt {
    OBJECT* door = nullptr;
    OBJECT* platform = nullptr;
    OBJECT* side = nullptr;
    MATERIAL* lamp = nullptr; // the lamp material whose texture shows the lift's state
    OBJECT* robot = nullptr;
    OBJECT* pod = nullptr;
    OBJECT* lampLight = nullptr;
    MODEL* const* robotPieces = nullptr; // null-terminated
    OBJECT* marker = nullptr;            // the ground target marker, lying flat
    OBJECT* blast = nullptr;             // unit-radius blast sphere
};

// Never null.
const RoboArt* GetRoboArt();
const PoliceArt* GetPoliceArt();
const SnowmanArt* GetSnowmanArt();
const AcLiftArt* GetAcLiftArt();
