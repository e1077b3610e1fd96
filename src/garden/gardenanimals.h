// The small animals of the garden: the animals collected in the action stages are released one by one
// above player 1 when a garden starts, and every animal stored in the garden block comes back with the
// garden's objects. Each is a garden object of kind 2 that stands, walks, turns, swims and jumps on its
// own, calls out now and then, can be carried and thrown by the player and held by a creature. Draws use
// the garden generator. Game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TEXLIST;
struct ObjectRecord;

// Animal states.
enum : uint8_t {
    kAnimalFree = 0,
    kAnimalCarried = 1,
    kAnimalHeld = 2,
    kAnimalRemoved = 3,
};

// A row of an animal's motion table.
struct AnimalMotionRow {
    int32_t posture;
    int32_t next;
    int32_t blend;
    float start;
    int32_t endMode; // 0 stop at the end frame, 1 loop
    float end;
    float step;
};
inline constexpr int32_t kAnimalMotionRows = 4;

// What tests and the creatures ask of a live animal (null: not an animal).
struct AnimalView {
    uint8_t state;
    uint8_t subState;
    uint8_t kind;
    int32_t visible;
    int32_t released;
    int32_t motion;
};
bool al_getanimalview(const Task* task, AnimalView* out);
// Sets the state of a live animal (a creature takes or lets go of it).
void al_setanimalstate(Task* task, uint8_t state);
// Sets the Released word of a live animal (a creature that absorbed it lets it go).
void al_setanimalreleased(Task* task, int32_t released);

// The call of a kind (one of two by `first` where it has two); -1 for the kinds that never call.
int32_t al_animalcallsound(int32_t kind, bool first);

void al_loadanimaltextures();
void al_releaseanimaltextures();
// The loaded texture list of a kind's parts; null for another kind or while it is not ready.
TEXLIST* al_getanimaltexlist(int32_t kind);
// The release task of the collected animals (level 2); null when none can be made.
Task* al_createanimalreleasetask();
Task* al_createanimal(int32_t kind, const VECTOR* position, int32_t angle, const VECTOR* velocity,
                      ObjectRecord* record);
void al_animalmotionset(AnimalMotionRow* out, int32_t kind);
void al_animalexec(Task* task);
void al_animaldisplay(Task* task);
void al_animaldestroy(Task* task);
void al_animalfree(Task* task);
void al_animalcarried(Task* task);
void al_animalheld(Task* task);
void al_animalsparkle(Task* task);
bool al_animalmoved(const Task* task);
