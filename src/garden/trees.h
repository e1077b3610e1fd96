// The garden's fruit trees: five per garden at fixed places, each a task that needs water, grows and
// drops fruit (a fruit object of item 24), sways when bumped and shaken, and may wither. Its state lives
// in the garden block's tree records and is written back every frame. Draws use the garden generator.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

inline constexpr int32_t kTreesPerGarden = 5;
inline constexpr int32_t kTreeFruitCount = 3;
inline constexpr int32_t kMostLiveFruit = 10;
inline constexpr int32_t kMostGardenFruit = 35;

// Tree states.
enum : uint8_t {
    kTreeSeed = 0,
    kTreeSprout = 1,
    kTreeGrowing = 2,
    kTreeGrown = 3,
    kTreeGarden = 5, // the garden's own trees: never wither
};
// Tree modes.
enum : uint16_t {
    kTreeModeSeed = 0,
    kTreeModeSprout = 1,
    kTreeModeGrowing = 4,
    kTreeModeGrown = 7,
    kTreeModeWithering = 8,
};

// What tests and the garden ask of a live tree (null: not a tree).
struct TreeView {
    uint8_t state;
    uint16_t mode;
    int32_t health;
    int32_t water;
    float fruitSize[kTreeFruitCount];
    int32_t shakeEdges; // shake edges counted since creation
};
bool al_gettreeview(const Task* task, TreeView* out);
// Sets a tree's health and water (tests and the watering can).
void al_settreehealthwater(Task* task, int32_t health, int32_t water);
// Gives a tree's move work a push (a bump) for the next frame.
void al_pushtree(Task* task, const VECTOR* v);

// Tree record i (0..4) of garden stage 4..6 in the copy in use, or null.
uint8_t* al_treerecord(int32_t stage, int32_t i);
Task* al_createtree(int32_t place, uint8_t* record);
// The current garden's five trees (nothing elsewhere).
void al_createtrees();
void al_storetree(Task* task);
// Writes every live tree's state back into its tree record (gardens 4..6).
void al_storetrees();
// The world position of fruit n of the tree.
void al_getfruitpos(const Task* task, int32_t n, VECTOR* out);
void al_treeexec(Task* task);
void al_drawtree(Task* task);
