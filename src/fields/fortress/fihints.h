// The fortress inside's hint actor: one character stands in act 3 and gives a stage hint when player 1
// talks to it. A watch task makes the act's hint actors and replaces them when the act changes; the
// cutscene hooks (FKInsideEventEnd, FKInsideEventStart of fields/fieldentry.h) free them when a cutscene
// begins and make them again when it hands control back. At most three live at a time.
//
// Determinism: game thread only; the hint scripts read the story flags, the motion frame counts logic
// steps.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kFIMaxHintActors = 3;

// One standing place: position, angles, the hint number (FindStageHint) and the kind (0 only).
struct FIHintEntry {
    float x, y, z;
    int16_t angleX, angleY, angleZ;
    int8_t hint;
    int8_t kind;
};
// The entries of an act and their number; null (count 0) for an act without hint actors.
const FIHintEntry* FKInsideHintEntries(int32_t act, int32_t* count);

// At the master task's start: the field's hint table as the fallback table, an empty list and the watch
// task (its first step run at once).
void FKInsideHintSetup();
// The watch task: makes the act's hint actors when inactive, frees them when the act has changed.
void FKInsideHintWatchExec(Task* task);

// The live hint actors (null past the count).
int32_t FKInsideHintCount();
Task* FKInsideHintActor(int32_t n);

// The hint actor's first run (texture lists, talk point, collision) installing the waiting exec, the
// display and the destructor.
void FKInsideHintActorInit(Task* task);
