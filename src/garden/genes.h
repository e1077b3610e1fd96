// Creature genes, growth and the slow life tick: genes for new eggs, for received creatures and from two
// parents, their expression into the record, rebirth, skill grades and gains, the growth and axis changes,
// and the life tick that ages a creature and moves its emotions and needs. Every draw is the garden's
// r = rand() / 32768 from the game generator. Game thread only.
#pragma once
#include <cstdint>

struct Task;
struct PomiRecord;

// The garden's random value in [0, 1).
float al_random();

// Fresh genes for a new egg into the 164-byte gene block.
void al_randomgenes(uint8_t* genes);
// Fresh genes with three biased personality pairs (the first starting egg).
void al_randomeggtraits(uint8_t* genes);
// Genes for a creature received whole (its skill grades kept) and for an egg received with a record.
void al_genesfromrecord(uint8_t* genes, const uint8_t* source);
void al_genesforegg(uint8_t* genes, const uint8_t* source);
// A child's genes from two parents' gene blocks, and from two creature tasks.
void al_breedgenes(const uint8_t* genesA, const uint8_t* genesB, uint8_t* child);
void al_breed(const Task* taskA, const Task* taskB, uint8_t* child);

// Writes the genes' consequences into the record (hatching); every value written lies in its range.
void al_expressgenes(uint8_t* genes, PomiRecord* record);
void al_expressreceived(uint8_t* genes, PomiRecord* record);
void al_expresstask(Task* task);
void al_startneeds(PomiRecord* record);
void al_rebirth(uint8_t* genes, PomiRecord* record);
void al_evolveskill(uint8_t* genes, PomiRecord* record);
// Applies a skill gain row: kind 2 a small animal's row, else an item's (kind 3 a quarter of it, with the
// rest when `remainder` is set).
void al_gainskills(Task* task, int32_t kind, int32_t row, int32_t remainder);

// The slow life tick of every creature, run each frame by the common task while a garden runs, and of one.
void al_lifetickround();
void al_lifetick(Task* task);
// Starts the round again (every new place).
void al_resetlifetick();

void al_addgrowth(Task* task, float d);
void al_addrunpower(Task* task, float d);
void al_addswimfly(Task* task, float d);
void al_addalignment(Task* task, float d);
