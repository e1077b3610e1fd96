// Level 4's static scenery: plants, lawns, fences, curbs, posts, bollards, signboards, posters, the bench,
// the newspaper and post boxes, the gate, the helipad and the mooring post.
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders (task: the placed object's task).
void StPlant01Init(Task* task);
void StPlant02Init(Task* task);
void KanbanAInit(Task* task);
void KanbanBInit(Task* task);
void TunagiInit(Task* task);
void HelipadInit(Task* task);
void GateYJInit(Task* task);
void FenceFFInit(Task* task);
void Siba01Init(Task* task);
void Siba02Init(Task* task);
void GreenInit(Task* task);
void GreenAInit(Task* task);
void GreenBInit(Task* task);
void GreenDInit(Task* task);
void GreenEInit(Task* task);
void Fence02Init(Task* task);
void CurbInit(Task* task);
void PinPinInit(Task* task);
void Sign1Init(Task* task);
void Poster0Init(Task* task);
void Poster1Init(Task* task);
void Poster2Init(Task* task);
void FenceInit(Task* task);
void BenchInit(Task* task);
// The loader shared by several entries; index picks the entry's model.
void NewsBoxInit(Task* task, int32_t index);
// The loader shared by several entries; index picks the entry's model.
void PostBoxInit(Task* task, int32_t index);
