// The city field's hint actors: the story characters who stand in an area and give a stage hint when
// player 1 talks to them. At most three live at a time, the first entries of the area whose hints apply;
// the cutscene hooks free them when a cutscene begins and make them again when it hands control back
// (level 26 only).
//
// Determinism: game thread only; the hints' scripts read the story flags, the actors' motion frames
// count logic steps.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kQMMaxHintActors = 3;

// One standing place: position, Y angle, the hint number (FindStageHint) and the kind (CityActors).
struct QMHintActorEntry {
    float x, y, z;
    int16_t angleY;
    int8_t hint;
    int8_t kind;
};

// The entries of an area (0-5) and their number; null for areas 2 and 5 and past the field.
const QMHintActorEntry* QMHintActorEntries(int32_t area, int32_t* count);

// The hook when a cutscene begins: frees the listed actors, last first, and empties the list.
void QMFieldEventEnd();
// The hook when a cutscene hands control back (and the people set-up at entry): frees any listed actors
// first, then creates the current area's.
void QMFieldEventStart();

// The live actors, in creation order (null past the count).
int32_t QMHintActorCount();
Task* QMHintActor(int32_t n);

// The actor's execs (the first one sets it up).
void QMHintActorFirstExec(Task* task);
void QMHintActorIdleExec(Task* task);
void QMHintActorTalkExec(Task* task);
