// The sample objects ("O SAMPLE S", "O SAMPLE M", "O SAMPLE L", "O SAMPLE SW"): loose objects of the four
// weight classes that players carry or push, drawn with one plain block and tinted while a player is
// near. No clock, no random numbers. Game thread only.
#pragma once

struct Task;

// Loaders (collision, weight class 4 to 7) and their execs (physics of the class, tint, draw).
void InitSampleS(Task* task);
void InitSampleM(Task* task);
void InitSampleL(Task* task);
void InitSampleSW(Task* task);
void SampleS(Task* task);
void SampleM(Task* task);
void SampleL(Task* task);
void SampleSW(Task* task);
