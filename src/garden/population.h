// The garden's population: the loose-object records of the garden block (small animals, fruit, hats),
// written back on leaving and recreated on entering; the object player 1 carries from one place into the
// next; the creature or egg record it carries; the race's creature slots; the per-garden creature lists;
// the making of a garden's creatures with the rule that a garden holds at most eight; and a few operations
// on a creature's collision shapes. Random draws use the game generator. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct PomiRecord;

// A loose-object record: 20 bytes inside the garden block, read and written through the accessors.
struct ObjectRecord {
    uint8_t bytes[20];
};
enum : uint32_t {
    kObjectId = 0, // s16: id within the kind (-1 free)
    kObjectGarden = 2,
    kObjectBites = 4,
    kObjectAge = 6,
    kObjectPos = 8, // f32 x 3
};
inline constexpr int32_t kGardenAnimalKind = 2;
inline constexpr int32_t kMostPomiPerGarden = 8;
inline constexpr int32_t kFruitMaxAge = 15;

int16_t ObjectGet(const ObjectRecord* r, uint32_t field);
void ObjectPut(ObjectRecord* r, uint32_t field, int16_t v);
VECTOR ObjectGetPos(const ObjectRecord* r);
void ObjectPutPos(ObjectRecord* r, const VECTOR& p);

// Record n of kind 2, 3 or 9 in the copy in use (null outside the table).
ObjectRecord* al_objectrecord(int32_t kind, int32_t n);
void al_clearobjectrecord(ObjectRecord* r);
// 40 for kind 3, 24 for kind 9 (10 for kind 2), 0 otherwise.
int32_t al_getitemtablesize(int32_t kind);
ObjectRecord* al_clearobjectrecords(int32_t kind);
ObjectRecord* al_findfreeitemslot(int32_t kind);
void al_releaseobjectrecord(Task* task);
int32_t al_countgardenitems(int32_t kind);
int32_t al_countlivefruit();
void al_recordobjects(int32_t kind);
// Records the positions of the garden's objects of kinds 2, 3 and 9 into the block.
void al_recordallobjects();
void al_createobjects(int32_t kind);
void al_placegardenobjects();

// The carried item.
void al_clearcarrieditem();
void al_setcarrieditem(int32_t kind, ObjectRecord* data);
int32_t al_getcarrieditemkind();
ObjectRecord* al_getcarrieditemdata();
int32_t al_getcarrieditemid();

// The held creature record.
PomiRecord* al_getheldpomi();
void al_clearheldpomi();
void al_holdpomitask(Task* task);
void al_holdpomirecord(Task* task);
// A held egg of that colour in a free creature record; null when a creature is already held or no slot
// is free.
uint8_t* al_newheldegg(int32_t colour);
// Hands what player 1 holds in a garden over to the next place.
void al_handoverheld();

// Creature slots of the places (0..7).
PomiRecord* al_setpomislot(int32_t n, PomiRecord* record);
PomiRecord* al_getpomislot(int32_t n);
// Per block copy (0, 1) and garden (4..6): up to eight creature records in slot order.
void al_listgardenpomi(int32_t mode);
PomiRecord* al_getgardenpomi(int32_t copy, int32_t garden, int32_t n);
int32_t al_countpomiingarden(int32_t garden);
int32_t al_countpomihere();
int32_t al_countpomi();

// Place entry: the garden's creatures, and what player 1 brought in its hands.
void al_placegardenpomi();
Task* al_placecarriedpomi();
Task* al_placecarrieditem();

// Creature collision operations.
void al_setpushbits7(Task* task);
void al_setpushbits70(Task* task);
void al_clearpushbits70(Task* task);
void al_makeliftable(Task* task);
void al_makeunliftable(Task* task);
void al_disableshape2(Task* task);
void al_disableallshapes(Task* task);
// Empties the eight creature slots of the race.
void al_clearcreatureslots();
