// The jungle field's hint actors: the characters who stand in an act and give a stage hint when player 1
// talks to them. At most three live at a time, the first entries of the act whose hints apply; the
// cutscene hooks (and the people manager at every act start and end) free and make them.
//
// Determinism: game thread only; the hints' scripts read the story flags, the motion frames count logic
// steps.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kJDMaxHintActors = 3;

// One standing place: position, rotations, the hint number (FindStageHint) and the kind (JungleActors).
struct JDHintActorEntry {
    float x, y, z;
    int16_t angleX, angleY, angleZ;
    int8_t hint;
    uint8_t kind;
};

// The entries of an act (0-3) and their number; null (0) past the field.
const JDHintActorEntry* JDHintActorEntries(int32_t act, int32_t* count);

// The live actors, in creation order (null past the count).
int32_t JDHintActorCount();
Task* JDHintActor(int32_t n);

// The actor's execs (the first one sets it up).
void JDHintActorFirstExec(Task* task);
void JDHintActorIdleExec(Task* task);
void JDHintActorTalkExec(Task* task);
