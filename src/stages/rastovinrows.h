// Level 4's object rows and their members ("O GFENCE" and the other row entries spawn a line of members),
// the rafts "HIGH RAFT A"/"C" and the "MISSILE". Built by the street objects' module; the loaders below are
// what the object list names.
#pragma once
#include <cstdint>

struct Task;

// The object-list loaders (task: the placed object's task).
void MissileExec(Task* task);
void GroupFenceInit(Task* task);
void GroupCurbInit(Task* task);
void GroupFence02Init(Task* task);
void GroupPinPinInit(Task* task);
void GroupFFInit(Task* task);
void GroupRaftAInit(Task* task);
void GroupRaftCInit(Task* task);
void GroupGreenAInit(Task* task);
void GroupGreenBInit(Task* task);
void GroupGreenDInit(Task* task);
void GroupCLightInit(Task* task);
void HighRaftAInit(Task* task);
void HighRaftCInit(Task* task);
