// The set objects of level 16's round hall: the tables with their candle flames (the flame turned to the
// camera), and the chandelier that swings when it is touched (a cycle of 60 frames, dying out by 1.5 % a
// frame) with its six lights, the light it throws on the floor and its lens flare. Also the level's
// object list, which the layout manager binds when the act starts.
//
// Nothing here reads the clock or the random generator. Game thread only.
#pragma once
#include <cstdint>

struct ObjectList;
struct Task;

const ObjectList* GetNyru2ObjectList();

void ObjectTable(Task* task);
void ObjectChandelier(Task* task);
void ObjectChandelierExec(Task* task);
void ObjectChandelierDraw(Task* task);

// A chandelier's swing: its phase (65536 a cycle) and the swing about x and z (angle units).
struct Nyru2Swing {
    int32_t phase;
    float x, z;
};
Nyru2Swing Nyru2ChandelierSwing(const Task* chandelier);
