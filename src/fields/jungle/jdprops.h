// The jungle field's props: boards and leaves hovering over the whirlwind's hollow ("O W BOARD", "O W
// LEAF1"), drifting leaves ("O W LEAF2", also released by the closed whirlwind), the leaf and debris
// particles and faint sprites of the updrafts, grass that sways when player 1 walks through it ("O GRASS",
// "O DUNMO GRASS"), trees and palms ("O TREE", "O PALM"), sound emitters ("O SE"), a long ladder ("O LONG
// LADDER"), a model standing only in act 2 ("O ORTAVEL2"), a large object that can be pushed and carried
// ("O DUNMO BED") and the raft that carries player 1 off to the flying fortress ("O IKADA").
//
// Determinism: game thread only; randomness from the game's generator, drawn in the order written.
#pragma once
#include <cstdint>

struct Task;

// Modes of the bed: set-up, held, resting.
// Modes of a drifting leaf (rising, sinking), of the grass (waiting for the player, swaying), of a
// particle and of the raft.
enum LeafMode : uint8_t { kLeafSetUp = 0, kLeafRising = 1, kLeafSinking = 2 };
enum GrassMode : uint8_t { kGrassSetUp = 0, kGrassWaiting = 1, kGrassSwaying = 2 };
enum ParticleMode : uint8_t { kParticleSetUp = 0, kParticleFloating = 1 };
enum RaftMode : uint8_t { kRaftSetUp = 0, kRaftRunning = 1 };
enum BedMode : uint8_t { kBedSetUp = 0, kBedHeld = 1, kBedResting = 2 };
// The bed's sub-mode: not yet picked up, or picked up once.
enum : uint8_t { kBedNeverHeld = 0, kBedWasHeld = 1 };
struct TaskWork;

// The updraft effects: a rising leaf (field object 3) or debris particle (field objects 0-2) within
// `radius` of (x, z) at y, and a faint additive sprite about the work's position; nothing when no task
// or sprite is free.
void JDSpawnLeafParticle(float x, float y, float z, float radius);
void JDSpawnDebrisParticle(float x, float y, float z, float radius);
void JDSpawnUpdraftSprite(const TaskWork* work, float radius);

// The sound of an "O SE" kind (negative kinds count as 0, 8 or more as 7) at the time of day, and
// whether it plays in level `level` act `act`: -1 for a silent emitter.
int32_t JDEmitterSound(int32_t kind, int32_t timeOfDay, int32_t level, int32_t act);

// The raft flag of a character (-1 none: the raft is never there).
int32_t JDRaftFlag(int32_t character);

// The object-list loaders (and the exec the closed whirlwind starts for its leaves).
void JDWindBoardLoad(Task* task);
void JDWindLeaf1Load(Task* task);
void JDWindLeafLoad(Task* task);
void JDGrassLoad(Task* task);
void JDDunmoGrassLoad(Task* task);
void JDTreeLoad(Task* task);
void JDPalmLoad(Task* task);
void JDSoundLoad(Task* task);
void JDLongLadderLoad(Task* task);
void JDOrtavel2Load(Task* task);
void JDDunmoBedLoad(Task* task);
void JDIkadaLoad(Task* task);
