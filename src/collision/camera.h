// The camera task's settings used outside stage play.
#pragma once
#include <cstdint>

struct ViewCamera;

// The camera's view angle in 16-bit angle units.
void CameraSetViewAngle(int32_t angle);

// The camera distance factor (2.0 at run time).
void SetCameraDistanceFactor(float factor);

struct TaskWork;
struct VECTOR;
// The camera task's TaskWork, null while no camera exists; the pads turn the stick by its angle y; its
// position is the sound listener's and the spawn and range-out tests' camera position, its angle y the
// listener's yaw.
extern TaskWork* CameraTaskWork;

// Creates the camera task and binds the current act's camera layout. Called by StageStart.
void CreateCameraTask();

// Adds n to the camera's act and binds that act's layout, while the stage mode allows act changes.
void CameraChangeAct(int32_t n);

// Points the camera along the stage-clear path of the current level (the clear sequence).
void CameraStartClearPath();
// Places the camera at a fixed offset from player 1 (character 7's clear).
void CameraSetClearOffset();

// The camera's option flag (the camera option of the pause screen).
extern uint8_t CameraOptionFlag;
// The angles X and Z that point along the vector (16-bit units).
void VectorToAnglesZX(const VECTOR* v, int32_t* angleZ, int32_t* angleX);
// The game's current view camera, which the camera task fills each frame; null while no camera runs.
const ViewCamera* GetCurrentViewCamera();
