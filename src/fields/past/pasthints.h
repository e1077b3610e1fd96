// The past field's villagers who give a hint when player 1 talks to them (its hint actors): at most 12
// live at a time, the first entries of the act whose hints apply, in list order. The cutscene hooks and
// the people manager (at every act start and end) free and make them.
//
// Determinism: game thread only; the hints' scripts read the story flags, the motion frames count logic
// steps.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kPastMaxHintActors = 12;

// One standing place: position, rotations, the hint number (FindStageHint) and the kind (PastActors).
struct PastHintActorEntry {
    float x, y, z;
    int16_t angleX, angleY, angleZ;
    int8_t hint;
    int8_t kind;
};

// The entries of an act (0-2) and their number; null (0) past the field.
const PastHintActorEntry* PastHintActorEntries(int32_t act, int32_t* count);

// The live actors (null past the count).
int32_t PastHintActorCount();
Task* PastHintActor(int32_t n);

// The master task's people set-up: the fallback hints of the text language and the people manager,
// which makes the act's actors at act entry and frees them when the act changes.
// The message file is read first (pastpeople.h); the manager also makes act 0's walker group.
void PastPeopleSetup();
// The act's walker group task, or null.
Task* PastWalkerGroup();
