// Head look: the two joint-turning steps every character's look task shares (the head joint, and a pair
// of joints that take what the head cannot), and Torvo's look task, which turns his head toward the
// heading he steers to or, under a look-at command of his CharExtWork, toward angles, a point or a task.
// Game thread only; nothing reads the clock.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// The look task's record (its second work). Angles are 16-bit units in signed 32-bit fields.
struct LookWork {
    int32_t target1Y, target1Z; // wanted angles of the head joint
    int32_t cur1Y, cur1Z;
    int32_t target2Y, target2Z; // wanted angles of the joint pair
    int32_t cur2Y, cur2Z;       // the pair's first joint
    int32_t cur3Y, cur3Z;       // the pair's second joint
    int32_t head1YMax, head1YMin, head1ZMax, head1ZMin;
    int32_t pair2YMax, pair2YMin;
    int32_t pair3YMax, pair3YMin;
    int32_t pairZMax, pairZMin;
    OBJECT* node1;                 // head joint
    OBJECT* node2;                 // pair's first joint
    OBJECT* node3;                 // pair's second joint
    ANGLE3 saved1, saved2, saved3; // the nodes' rotations when the task started
};

// One frame of the head joint: each angle moves toward its target by at most 4096 within the head's
// limits, and the node's y and z rotations take the result (16 bits).
void TurnLookJoint(LookWork* look);
// One frame of the pair: each angle moves toward the pair's target by at most 2048 within its joint's
// limits; both joints share the z angle. The nodes take the signed values.
void TurnLookJoints2(LookWork* look);

// Yaw and pitch of the point seen from the player's body centre (collision shape 0, else its position),
// relative to its forward axis.
void LookAnglesToPoint(const TaskWork* player, const VECTOR& point, int32_t& yaw, int32_t& pitch);
// Moves a node kept at p to where the line from the origin through p turned by (z, y) meets the plane
// through p with the normal; the node stays put when the line misses the plane.
void PlaceLookNode(OBJECT* node, const VECTOR& p, int32_t z, int32_t y, const VECTOR& normal);

// Creates Torvo's look task (level 2) for the player on the three nodes (head, pair first, pair second).
// 1 on success, 0 when no task or record could be had (nothing is left behind). Called by Torvo's creation.
int32_t CreateTorvoLookTask(uint8_t player, OBJECT* const nodes[3]);
// The look task's exec (the task ends itself when its player is gone) and its destructor, which gives the
// three nodes back their starting rotations.
void TorvoLookExec(Task* task);
// One frame of a look task without Torvo's copy of the head for player 0 (other characters' look execs
// run it): 1 when the task ended itself because its player is gone, else 0.
int32_t LookStep(Task* task);
void RestoreSavedNodeAngles(Task* task);
