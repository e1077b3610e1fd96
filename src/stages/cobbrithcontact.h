// Level 12's links to the common switch and dynamite services: the invisible contact switch "C SWITCH"
// that turns its switch on at the first touch and removes itself, and the container "O CONTAINER" that
// bursts into flying pieces once the dynamite charges of its id have gone off, and is gone for the rest of
// the act after its last piece. Game thread only; the pieces' spins draw the game's generator.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t { CSwitchSetup = 0, CSwitchWaiting = 1 };
enum : uint8_t { kContainerSetup = 0, kContainerWhole = 1, kContainerBurst = 2 };
enum : uint8_t { kContainerPieceSetup = 0, kContainerPieceFlying = 1, kContainerPieceDone = 2 };

inline constexpr int16_t kContainerPieceLife = 240;

// "C SWITCH": object-list routine and exec.
void CSwitchExec(Task* task);
// "O CONTAINER": object-list routine and exec, its set-up, and its pieces' exec.
void DynamiteContainerExec(Task* task);
void DynamiteContainerInit(Task* task);
void ContainerDebrisExec(Task* task);
