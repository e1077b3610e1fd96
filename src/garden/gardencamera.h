// The garden's own camera: its eye is a small physical object (the camera target task) that moves with the
// garden object movement and collision, springs after player 1, turns round the player with two buttons,
// keeps at least 15 units from the player and frames the going-out machine while it works; its look-at
// point follows the player, leaning toward the carried object or the notice board. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct CameraParam;

// The camera target's record (its task's fourth work slot points at it); the eye is the task's position.
struct GardenCameraWork {
    uint8_t mode;
    ANGLE3 angle;
    VECTOR eye;
    VECTOR goal;
    VECTOR lookAt;
    float lookHeight;
    float carriedLookHeight;
    float eyeHeight;
    float spring;
    uint32_t settled;
};

inline constexpr float kGardenCameraDistance = 25.0f;
inline constexpr float kGardenCameraSpringMax = 0.13f;
inline constexpr float kGardenCameraMaxStep = 3.0f;
inline constexpr float kGardenCameraMinDistance = 15.0f;

// Installs the garden camera at the locked setting level and clears the near-notice-board flag.
void al_initgardencamera();
// Creates the camera target task unless one exists; returns it.
Task* al_createcameratarget();
// The camera function: the target's eye, look-at point and angles.
void al_gardencamera(CameraParam* param);
// 1 while player 1 carries something in the current character's carrying mode.
int32_t al_isplayerholding();
// The garden object movement's land step against the place's water level.
void al_moveobjectstep(Task* task);
// The target's record, or null.
GardenCameraWork* al_getcamerawork(const Task* task);
