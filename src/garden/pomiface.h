// The creature's face: eye and mouth kinds shown as textures on the eye and mouth nodes, for a number of
// frames or until changed, the blinking and the eyelid angles. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Blink states.
enum : int32_t {
    BlinkOpening = 0,
    BlinkClosing = 1,
    BlinkWaiting = 2,
    BlinkSuspended = 3,
};

void al_initface(Task* task);
void al_facestep(Task* task);
void al_seteyes(Task* task, int32_t kind, int32_t frames);
void al_seteyesfix(Task* task, int32_t kind);
void al_reseteyes(Task* task);
void al_setmouth(Task* task, int32_t kind, int32_t frames);
void al_setmouthfix(Task* task, int32_t kind);
void al_resetmouth(Task* task);
int32_t al_geteyekind(const Task* task);
int32_t al_getmouthbase(const Task* task);
int32_t al_getlidangle(const Task* task);
int32_t al_getlidtilt(const Task* task);
