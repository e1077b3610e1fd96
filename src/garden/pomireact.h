// The creature's reaction tests, run before its behaviour every frame. Each starts its own reaction
// behaviour when it fires and returns 1 then, else 0.
#pragma once
#include <cstdint>

struct Task;

int32_t al_checkwater(Task* task);
int32_t al_checkcall(Task* task);
int32_t al_checkhat(Task* task);
int32_t al_checkfruit(Task* task);
int32_t al_checkanimal(Task* task);
int32_t al_checkheld(Task* task);
int32_t al_checktouched(Task* task);
int32_t al_checkhit(Task* task);
// Closes the creature's skill status panel.
void al_closestatuspanel(Task* task);
