// The fortress outside's hint talkers: the characters who stand on the deck in acts 0 and 2 and give a
// stage hint when player 1 talks to them. At most three live at a time, the first entries of the act whose
// hints apply. A watch task makes the act's talkers and replaces them when the act changes; the cutscene
// hooks free them when a cutscene begins and make them again when it hands control back.
//
// Determinism: game thread only; the hints' scripts read the story flags, the motion frames count logic
// steps.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kFKMaxTalkers = 3;

// One standing place: position, angles, the hint number (FindStageHint) and the kind
// (ShipOutsideActors).
struct FKTalkerEntry {
    float x, y, z;
    int16_t angleX, angleY, angleZ;
    int8_t hint;
    int8_t kind;
};

// The entries of an act (0-6) and their number; null for an act without talkers.
const FKTalkerEntry* FKTalkerEntries(int32_t act, int32_t* count);

// At the master task's start: the field's hint table for the text language as the fallback table, an
// empty talker list and the watch task (its first step run at once).
void FKFieldTalkerSetup();
// The watch task: makes the act's talkers when inactive, frees them when the act has changed.
void FKFieldTalkerWatchExec(Task* task);

// The hooks (fields/fieldentry.h): start frees any listed talkers first and makes the current act's;
// end frees the listed talkers, last first. FKFieldHookReset (fields/fortress.h) empties the list.

// The live talkers, in creation order (null past the count).
int32_t FKTalkerCount();
Task* FKTalker(int32_t n);

// The talker task's routines: the first run prepares it (texture lists, talk point, collision, weld
// backup) and installs the waiting exec, the display and the destructor.
void FKFieldTalkerInit(Task* task);
void FKFieldTalkerPrepare(Task* task);
void FKFieldTalkerExec(Task* task);
void FKFieldTalkerTalkExec(Task* task);
void FKFieldTalkerAnimate(Task* task);
void FKFieldTalkerDisplay(Task* task);
void FKFieldTalkerDestroy(Task* task);
