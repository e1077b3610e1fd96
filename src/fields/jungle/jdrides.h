// The jungle field's rides: the mine carts that carry player 1 along their rails to another act or to
// the jungle's garden ("O TOROKKO"), the swing doors on the rails that open before a riding cart ("O
// TOROKKO DOOR") and the train at the station that takes player 1 to the city ("O TRAIN", three cars
// with sliding doors and the station announcement).
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

// 1 while a cart rides (raised at the end of boarding, lowered by the cart's destructor).
int32_t JDCartRiding();
// The cart-riding flag is set and the player nearest to the door is within 30 of it.
int32_t CartDoorShouldOpen(const Task* door);
// Whether player 1's character has the train service (its flag is set; characters 1 and 4 never).
int32_t TrainServiceOpen();

// The object-list loaders.
void JDCartLoad(Task* task);
void JDCartDoorLoad(Task* task);
void JDTrainLoad(Task* task);
