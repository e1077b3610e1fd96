// Level 4's lights and animated signs: the street lamps, the corner light, the searchlight, the mast, the
// neon signs and the street clock.
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders (task: the placed object's task).
void RastovinLampExec(Task* task);
void Lamp01Init(Task* task);
void Lamp02Init(Task* task);
void LmpaInit(Task* task);
void CornerLightExec(Task* task);
void SearchLightInit(Task* task);
void AntennaInit(Task* task);
void Neon1Init(Task* task);
void Neon2Init(Task* task);
void Neon3Init(Task* task);
void Neon4Init(Task* task);
void ClockInit(Task* task);
