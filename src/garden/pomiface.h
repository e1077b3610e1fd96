// The creature's face: eyes, mouth and blinking.
#pragma once

struct Task;

void al_initface(Task* task);
void al_facestep(Task* task);
void al_reseteyes(Task* task);
void al_resetmouth(Task* task);
// Fixes the eyes (mouth) to kind k until the next reset.
void al_seteyesfix(Task* task, int32_t k);
void al_setmouthfix(Task* task, int32_t k);
