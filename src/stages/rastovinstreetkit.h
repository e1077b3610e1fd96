// Small routines the street objects of level 4 share: turning a point by an object's angles as its draw
// turns it, placing the matrix at a work, facing the camera, the glow sprite over the street's glow list,
// a touch test that clears the touch bit, and player 1's ground speed. No random draws, no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;
struct TaskWork;
struct SpriteRecord;

// `v` turned by the angles the way a draw of translate, rotate Z, X, Y turns a point of the model.
VECTOR TurnByAnglesZXY(const VECTOR& v, const ANGLE3& a);
// The current matrix translated to the work's position and turned by its Z, X and Y angles.
void PlaceAtWorkZXY(const TaskWork* w);
// The current matrix turned to face the camera (its Y, then X angle); nothing without a camera.
void FaceCamera();
// The glow sprite (one frame over the street's glow list) at scale `s`; the record is shared, its scale
// is set on every call.
const SpriteRecord* GetStreetGlowSprite(float s);
// 1 when the work's collision was touched this frame (the touch bit is cleared), else 0.
int32_t TakeTouch(TaskWork* w);
// Player n's ground speed, 0 while it is airborne or absent.
float PlayerGroundSpeed(int32_t n);
// A value in [0, 1) from the game generator.
float StreetRandom01();
// The material colour back to none.
void ResetStreetColour();
