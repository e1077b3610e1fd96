// What a creature takes into its hands: a small animal it hugs and absorbs (it learns the animal, may take
// on its body parts and shifts its evolution axes), a fruit it then eats, and a head decoration it looks
// at and wears or throws away; and the fetching of a fruit it sees on the ground. The reaction tests
// (al_checkanimal, al_checkfruit, al_checkhat) are declared with the others (pomireact.h).
// Game thread only; draws use the garden generator.
#pragma once
#include "garden/pomitask.h"

#include <cstdint>

struct Task;

// Collision keys of what a creature can take.
inline constexpr int32_t kKeySmallAnimal = 135;
inline constexpr int32_t kKeyFruit = 131;
inline constexpr int32_t kKeyHeadItem = 147;

int32_t al_bhvgoanimal(Task* task);
int32_t al_bhvabsorb(Task* task);
int32_t al_bhvtakefruit(Task* task);
int32_t al_bhvfetchfruit(Task* task);
int32_t al_bhvpickup(Task* task);
int32_t al_bhvtakehat(Task* task);
int32_t al_bhvlookathat(Task* task);
int32_t al_bhvwearhat(Task* task);
int32_t al_bhvdiscardhat(Task* task);
// The absorb sparkle: a child task that rings the creature with flashes for 80 frames.
Task* al_createsparkle(Task* task);
// The evolution axes' move for absorbing an animal of kind k (0..14), by the creature's type.
void al_absorbaxes(Task* task, int32_t kind);
// The body parts an absorbed animal of kind k gives (each with chance 0.5) and takes away (where it has
// none, each with chance 0.2; slot 4 also clears Body).
void al_absorbparts(Task* task, int32_t kind);
// What follows looking at a new head decoration: wearing it (the creature knows ZR animal 13 or YZO
// animal 16 and wears none) or throwing it away.
PomiRoutine al_hatchoice(Task* task);
