// The calls that cutscene scripts, event objects and hub-field code make into the boss code: fixed mode
// requests to the tracked boss of BossState (the water creature's events), the cutscene motion of the
// form-2 body, and a general vector blend. Game thread only; no clock, no random numbers.
#pragma once
#include "lib3d/types.h"

// A mode request to the tracked boss by the rule of BossRequestMode (mode 8, 8, 9, 9 and 13); the first
// four then write the follow-up mode (19, 18, 18, 17) whether or not a request was made. Nothing without
// a tracked boss.
void EventBossSetMode8Act19();
void EventBossSetMode8Act18();
void EventBossSetMode9Act18();
void EventBossSetMode9Act17();
void EventBossSetMode13();

// A request for mode 16; only when the request is made, v goes into the tracked boss's third work word
// (the TaskWork's value, as a float).
void EventBossSetMode16(float v);

// The water creature's body: requested motion := 13 (the cutscene landing), the hold bit of the motion
// flags cleared, and entry 13 of the form-2 motion list plays at speed v. Nothing without a body.
void EventNyruMotion13(float v);

// The water creature's body: v goes into its motion controller's owner value (the frame ratio or step
// the controller's manual modes read). Nothing without a body.
void EventNyruSetValue(float v);

// out := a x (1 - t) + b x t of the two points of the record (a first); the spare argument is not read.
void LerpVector(const VECTOR record[2], VECTOR* out, const void* spare, float t);
