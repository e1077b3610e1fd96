// The cocoon moments of a creature's life: a grown child evolves into an adult type, and a creature whose
// life has run out is reborn as a new egg or dies. Each is a behaviour routine (al_bhvevolve and
// al_bhvendoflife, declared with the choice list's routines in pomiwishes.h) with a child task that draws
// the cocoon around the creature. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Cocoon kinds (the cocoon's model).
enum : uint8_t {
    kCocoonEvolve = 0,
    kCocoonRebirth = 1,
    kCocoonDeath = 2,
};
// Cocoon states.
enum : uint8_t {
    kCocoonStart = 0,
    kCocoonGrowing = 1,
    kCocoonFilling = 2,
    kCocoonClosed = 3,
    kCocoonOpening = 4,
    kCocoonShrinking = 5,
};

// Decides the adult type from the record's axes, animals, happiness, rebirths and alignment, writes it
// with the evolution's resets and skill bonus, and returns it.
uint8_t al_decideevolution(Task* task);
// Happiness above 30 and STRESS below 700.
bool al_canreborn(Task* task);
// The creature becomes a rebirth egg with the same record.
void al_reborn(Task* task);
// The cocoon child task (null when the creature already has one or none can be made).
Task* al_createcocoon(Task* task, int32_t kind);
void al_opencocoon(Task* task);
void al_cocoonexec(Task* task);
void al_cocoondisplay(Task* task);
void al_cocoondestroy(Task* task);
void al_cocoondraw(void* cocoon);

// The cocoon's state, size and fill (for checks); false for a task that is no cocoon.
struct CocoonView {
    uint8_t state;
    uint8_t kind;
    float size;
    float fill;
};
bool al_getcocoonview(const Task* cocoon, CocoonView* out);
