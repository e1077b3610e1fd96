// The egg stand of the city's egg shop ("O EGGSTAND") and the shop's telescoping fence ("O S2SAKU"),
// both answering to event flag 3 (an egg rests on the stand): the stand sinks 2.8 under the egg and rises
// when it is taken; the fence stays raised (no collision) while the egg rests there and folds down into a
// three-board barrier when it is taken away, reversing from the stage it is in when the flag changes.
// The fence's boards are the nodes of one shared model tree, so fences placed together move together.
//
// TaskWork: mode = state; the stand: user0.p = land node, user1.f = rest height, scale.y = its height;
// the fence: userByte = sound state.
//
// Determinism: game thread only.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kEggStandUp = 0,
    kEggStandSinking = 1,
    kEggStandDown = 3,
    kEggStandRising = 4,
    kEggStandWithEgg = 5
};
enum : uint8_t {
    kShopFenceSetUp = 0,
    kShopFenceRaised = 1,
    kShopFenceFold1 = 2,
    kShopFenceFold2 = 3,
    kShopFenceFold3 = 4,
    kShopFenceFolded = 5,
    kShopFenceUnfold1 = 6,
    kShopFenceUnfold2 = 7,
    kShopFenceUnfold3 = 8,
};

inline constexpr float kStandSink = 2.8f;
inline constexpr float kFenceBaseRaised = 30.0f, kFenceBaseLowered = 20.0f;

void EggStandLoad(Task* task);
void EggStandExec(Task* task);
void ShopFenceLoad(Task* task);
void ShopFenceExec(Task* task);
// The destructor of objects that own nothing: the plain self-delete.
void DestroySelf(Task* task);

// The heights of the fence's three boards (base, child, the child's sibling) and of its three boxes.
void GetShopFenceHeights(float parts[3], float boxes[3]);
