// Level 4's breakable and touchable objects: cones, the bucket, the glass panes, the bell, the ring "O
// RING2" and the arcade fronts.
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders (task: the placed object's task).
void ConeInit(Task* task);
void Cone2Init(Task* task);
void BucketExec(Task* task);
void GlassExec(Task* task);
void Glass2Exec(Task* task);
void RastovinBellInit(Task* task);
void Ring2Exec(Task* task);
// The loader shared by several entries; index picks the entry's model.
void ArcadeInit(Task* task, int32_t index);
