// The playable characters as the stage code creates and drives them.
#pragma once

struct Task;
struct TaskWork;
struct PlayerWork;

// The main task execs of characters 0, 2, 3, 5, 6 and 7.
void TorvoMain(Task* task);
void KipoMain(Task* task);
void BrudoMain(Task* task);
void LirraMain(Task* task);
void Q408Main(Task* task);
void DunmoMain(Task* task);

// Character-specific stage set-up at load and restart: character 3's piece hunt, character 7's fishing.
void DunmoFishingSetup();

// Character 2's clear routine (pose and camera).
void KipoStageClear();

// The lead character's attack-target search: the enemy the player would attack, or null. The look-at
// camera reads its position.
TaskWork* FindAttackTarget(TaskWork* work, PlayerWork* player);
