// A bored creature at the garden's toys and play objects: the plays by toy kind, staying at a play
// object, riding a toy, playing with one, and going to answer a call signal. Game thread only.
#pragma once
#include <cstdint>

struct Task;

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
