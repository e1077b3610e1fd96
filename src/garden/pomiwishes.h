// The wishes and routines of the creature's feelings, hunger, play, courtship and life's end that the
// choice list names. A wish scores the creature's wish against the running best and sets its behaviour
// when it wins.
#pragma once
#include <cstdint>

struct Task;

void al_wantfood(Task* task, float* best);
void al_wantjoinmusic(Task* task, float* best);
void al_wantjoindance(Task* task, float* best);
void al_wantjoinsong(Task* task, float* best);
void al_wantdarksong(Task* task, float* best);
void al_wantplayobject0(Task* task, float* best);
void al_wantplayobject1(Task* task, float* best);
void al_wanttoy(Task* task, float* best);
void al_wantplay(Task* task, float* best);
void al_wantfear(Task* task, float* best);
void al_wantsorrow(Task* task, float* best);
void al_wantpain(Task* task, float* best);
void al_wantjoy(Task* task, float* best);
void al_wantanger(Task* task, float* best);
void al_wantplayer(Task* task, float* best);

int32_t al_bhvevolve(Task* task);
int32_t al_bhvendoflife(Task* task);
int32_t al_bhvcourted(Task* task);
int32_t al_bhvcourt(Task* task);
int32_t al_bhvgotocall(Task* task);
