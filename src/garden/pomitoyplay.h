// A bored creature at the garden's toys and play objects: the plays by toy kind, staying at a play
// object, riding a toy, playing with one, and going to answer a call signal. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The modes of the routines' machines (the behaviour mode word).
enum : uint16_t {
    PlayToyEnter = 0,
    PlayToyOn = 1,
};
enum : uint16_t {
    StayEnter = 0,
    StayOn = 1,
    StayLeave = 2,
};
enum : uint16_t {
    MountJump = 0,
    MountRise = 1,
    MountLand = 2,
    MountRide = 3,
};
enum : uint16_t {
    CallEnter = 0,
    CallWalk = 1,
};
enum : uint16_t {
    AnswerEnter = 0,
    AnswerWait = 1,
    AnswerLook = 2,
    AnswerStepBack = 3,
    AnswerHold = 4,
    AnswerEnd = 5,
};
enum : uint16_t {
    CallbackEnter = 0,
    CallbackFirst = 1,
    CallbackSecond = 2,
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
