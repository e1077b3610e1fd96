// The city's carried key items: the kart pass ("O KARTPASS"), the ice key ("O KEYICE") and the card
// ("O CARD"). Each is there only at one step of certain characters' stories, shows its message when
// picked up, and carried to its delivery spot sets the story flags the doors, elevators and the shutter
// read (playing the jingle, BGM 56, once). Dropped, an item vanishes after 1800 frames so that the SET
// manager may place it again; only one ice key exists at a time.
//
// TaskWork: mode = state (KeyItem* below), value = which item, userWord = frames lying since the drop,
// user0.f = animation frame, user1.f = fade (0 opaque, -1 gone), scale.y = the kart pass's height scale.
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

enum : uint8_t {
    kKeyItemLying = 0,
    kKeyItemDropped = 1,
    kKeyItemCarried = 2,
    kKeyItemInert = 3,
    kKeyItemCardWaiting = 5,
    kKeyItemPassWaiting = 6,
};
enum : int32_t { ItemKartPass = 0, ItemIceKey = 1, ItemCard = 2 };
inline constexpr int32_t kCarryKartPass = 4, kCarryIceKey = 1, kCarryCard = 3;
inline constexpr int32_t kKeyItemJingle = 56;

void KartPassLoad(Task* task);
void IceKeyLoad(Task* task);
void CardLoad(Task* task);
void KeyItemExec(Task* task);

// 1 when the item is there for the character in the area (the kart pass first sets flags 201, 263 and
// 389 when flags 169, 342 and 471 are all set).
int32_t IsKeyItemAvailable(int32_t which, int32_t character, int32_t area);
// 1 while an ice key lives.
int32_t IceKeyPresent();
