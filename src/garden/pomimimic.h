// A garden creature imitating the small animals it has absorbed: sliding, waddling, hopping, digging,
// charging, breathing fire, a stink cloud and the animals' poses. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The modes of the routines' machines (the behaviour mode word).
enum : uint16_t {
    kMimicEnter = 0,
    kMimicOn = 1,
    kMimicSecond = 2,
};

int32_t al_bhvmimic283(Task* task);
int32_t al_bhvmimic306(Task* task);
int32_t al_bhvmimic618(Task* task);
int32_t al_bhvmimic617(Task* task);
int32_t al_bhvmimicbeat(Task* task);
int32_t al_bhvmimic304(Task* task);
int32_t al_bhvmimiccharge(Task* task);
int32_t al_bhvmimicdisplay(Task* task);
int32_t al_bhvmimic394(Task* task);
int32_t al_bhvmimic390(Task* task);
int32_t al_bhvmimic578(Task* task);
int32_t al_bhvmimichop(Task* task);
int32_t al_bhvmimicsit(Task* task);
int32_t al_bhvmimicsat(Task* task);
int32_t al_bhvmimicdig(Task* task);
int32_t al_bhvmimicslide(Task* task);
int32_t al_bhvmimicwaddle(Task* task);
int32_t al_bhvmimicstink(Task* task);
int32_t al_bhvmimicfire(Task* task);

// Moves the creature d along its heading.
void al_moveheading(Task* task, float d);
