// Level 2's scenery: flowers, cubes, the floating islet, the big land pieces and the stone bridge, upright
// panels, grass tufts, stones and fences, one loader per object-list name. Each draws its model at its
// place and angles every frame (and registers its collision of kind 4 where it has one); the land pieces
// are dynamic land while they live. Every object leaves by the range test. Game thread only.
#pragma once

struct Task;

void InitFlowerA(Task* task);
void InitFlowerB(Task* task);
void InitCubeSmall(Task* task);
void InitCubeMiddle(Task* task);
void InitCubeLarge(Task* task);
void InitFloatingIslet(Task* task);
void InitBigLandScenery(Task* task);
void InitStoneBridge(Task* task);
void InitUprightPanelLarge(Task* task);
void InitUprightPanelSmall(Task* task);
// "O GRASS": its own exec (range test, then the tuft drawn node by node) and its draw.
void ThimbrayGrassExec(Task* task);
void DrawThimbrayGrass(Task* task);
void InitStoneA(Task* task);
void InitStoneB(Task* task);
void InitFenceA(Task* task);
void InitFenceB(Task* task);
