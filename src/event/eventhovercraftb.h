// Hovercraft B: the antagonist seated in his hover vehicle, one at a time in a slot of its own (a task
// handle). It bobs while hovering and flies to a point along a banking, easing path; its three jet pods
// are a second task that follows it, extending, hiding and changing shape on command by rewriting the
// pod models' vertices in place, which they put back when the craft ends.
//
// The operations other than the creation do nothing (with a debug line) without a craft. Game thread
// only; no clock, no random numbers.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;

// Craft modes.
enum : uint8_t {
    HovercraftBHover = 0,
    HovercraftBFly = 1,
};

// Pod modes.
enum : uint8_t {
    kPodsRetract = 0,
    kPodsExtend = 1,
    kPodsTransform = 2,
    kPodsHold = 3,
};
inline constexpr int32_t kPodModels = 5;

// The craft hovering at the point with the angles, with its pods fully out (replacing any craft in the
// slot); its task, or null when none could be made.
Task* EV_CreateHovercraftB(float x, float y, float z, int32_t ax, int32_t ay, int32_t az);
void EV_DeleteHovercraftB();
Task* EV_GetHovercraftB();
// Flies to the point from where it is; a point within 1 on every axis is reached at once.
void EV_HovercraftBFlyTo(float x, float y, float z);
void EV_HovercraftBSetPose(float x, float y, float z, int32_t ax, int32_t ay, int32_t az);
void EV_HovercraftBSetSpeed(float speed);
void EV_HovercraftBPodsRetract();
void EV_HovercraftBPodsExtend();
void EV_HovercraftBPodsTransform();
void EV_HovercraftBPodsHold();
// Deletes the task of the spare object slot, which no operation fills: it finds the slot empty and does
// nothing.
void EV_DeleteSpareObject();

// What the craft shows, for the cutscene checks: its task and pods' task (null without them), bank, pod
// size q, shape blend r, pod mode and counter.
struct HovercraftBView {
    Task* task;
    Task* pods;
    int32_t bank;
    float q;
    float r;
    uint8_t podMode;
    int32_t podCounter;
};
HovercraftBView EV_HovercraftBView();
// Pod model n (0..4, the linked data the pods rewrite), or null.
OBJECT* EV_HovercraftBPodModel(int32_t n);
