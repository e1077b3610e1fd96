// The players' animation controller and pose step.
#pragma once
#include <cstdint>

struct AnimCtrl;
struct MOTION;
struct OBJECT;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// One update of the controller: accepts the requested animation, blends and advances the frame; in the
// ended mode frees the link action.
void PlayerMotionUpdate(AnimCtrl* anim);
// Poses the player's model and applies its vertex-join list; with the restore state gives the models back.
void PlayerCalcNodeMatrices(TaskWork* work, MotionWork* motion, PlayerWork* player);
// Poses `object` by the blend of motion `from` at frame `fromFrame` into the first keys of motion `to`,
// `ratio` of the way (0 the first, 1 the second), from the unit matrix (the model's own frame, as the
// pose step keeps them), and keeps the node matrices up to node n as CalcMotionMatrices does. The
// controller's own link is built for it and freed again. 0 when a motion is missing or the heap has no room
// for the link.
int32_t CalcBlendedMotionMatrices(OBJECT* object, MOTION* from, float fromFrame, MOTION* to, float ratio,
                                  int32_t n);
