// A garden creature's eight instruments, each played while a band signal is near, and listening to the
// band. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The modes of the routines' machines (the behaviour mode word).
enum : uint16_t {
    kInstrumentEnter = 0,
    kInstrumentOn = 1,
};

int32_t al_bhvbell(Task* task);
int32_t al_bhvcastanets(Task* task);
int32_t al_bhvcymbal(Task* task);
int32_t al_bhvdrum(Task* task);
int32_t al_bhvfue(Task* task);
int32_t al_bhvmaracas(Task* task);
int32_t al_bhvrappa(Task* task);
int32_t al_bhvtambourine(Task* task);
int32_t al_bhvlistenmusic(Task* task);
