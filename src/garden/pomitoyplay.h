// A bored creature at the garden's toys and play objects: the plays by toy kind, staying at a play
// object, riding a toy, playing with one, and going to answer a call signal. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The modes of the routines' machines (the behaviour mode word).
enum : uint16_t {
    kPlayToyEnter = 0,
    kPlayToyOn = 1,
};
enum : uint16_t {
    kStayEnter = 0,
    kStayOn = 1,
    kStayLeave = 2,
};
enum : uint16_t {
    kMountJump = 0,
    kMountRise = 1,
    kMountLand = 2,
    kMountRide = 3,
};
enum : uint16_t {
    kCallEnter = 0,
    kCallWalk = 1,
};
enum : uint16_t {
    kAnswerEnter = 0,
    kAnswerWait = 1,
    kAnswerLook = 2,
    kAnswerStepBack = 3,
    kAnswerHold = 4,
    kAnswerEnd = 5,
};
enum : uint16_t {
    kCallbackEnter = 0,
    kCallbackFirst = 1,
    kCallbackSecond = 2,
};

int32_t al_bhvtoykind2(Task* task);
int32_t al_bhvtoykind3(Task* task);
int32_t al_bhvtoynone(Task* task);
int32_t al_bhvtoykind7(Task* task);
int32_t al_bhvtoykind8(Task* task);
int32_t al_bhvstayatobject0(Task* task);
int32_t al_bhvstayatobject1(Task* task);
int32_t al_bhvmounttoy(Task* task);
int32_t al_bhvplaytoy(Task* task);
int32_t al_bhvanswersignal(Task* task);
int32_t al_bhvcallback173(Task* task);
