// The players' animation controller and pose step.
#pragma once

struct AnimCtrl;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// One update of the controller: accepts the requested animation, blends and advances the frame; in the
// ended mode frees the link action.
void PlayerMotionUpdate(AnimCtrl* anim);
// Poses the player's model and applies its vertex-join list; with the restore state gives the models back.
void PlayerCalcNodeMatrices(TaskWork* work, MotionWork* motion, PlayerWork* player);
