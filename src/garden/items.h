// Garden items: the item table looked up by {category, index}, and the two kinds of item lying on the
// ground: fruit (object kind 3), eaten bite by bite, and hats (object kind 9), worn by the creatures. Both
// roll, can be carried and thrown by player 1 and keep a loose-object record in the garden block.
// Game thread only; draws use the garden generator.
#pragma once
#include "content/gardenobjects.h"
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct ObjectRecord;

// Item categories (the garden object kind the item becomes).
enum : int32_t {
    kItemEgg = 1,
    kItemAnimal = 2, // a small animal carried in from a garden (it has no item entry)
    kItemFruit = 3,
    kItemHat = 9,
};
inline constexpr int32_t kTreeFruitItem = 24;
inline constexpr int32_t kShellHatFirst = 16;
inline constexpr int32_t kFruitBites = 4;

// The row, or null for a category above 10, a negative index or one past the category's rows.
const ItemEntry* al_getitemdata(int32_t category, int32_t index);

// Item objects: position and velocity as given (velocity may be null: at rest), falling first. With a
// record: a free one gets 4 bites; the record takes the index and the fruit the record's bites.
Task* al_createfruit(int32_t index, const VECTOR* pos, int32_t heading, const VECTOR* speed,
                     ObjectRecord* record);
Task* al_createhat(int32_t index, const VECTOR* pos, int32_t heading, const VECTOR* speed,
                   ObjectRecord* record);
// The item index in an item object's work (-1 for any other task); a fruit's bites left (0 otherwise).
int32_t al_getitemindex(const Task* task);
int32_t al_getfruitbites(const Task* task);
// One bite's effect on the eating creature (last: the fruit's final bite).
void al_fruitbite(Task* creature, int32_t index, int32_t last);

// 1 when player 1 stands in its character's put-down mode (what it lets go is set down, not thrown).
int32_t al_isputdown();
// Player 1's heading, or 0 without the player.
int32_t al_playerheading();
