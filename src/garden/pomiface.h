// The creature's face: eyes, mouth and blinking.
#pragma once

struct Task;

void al_initface(Task* task);
void al_facestep(Task* task);
void al_reseteyes(Task* task);
void al_resetmouth(Task* task);
