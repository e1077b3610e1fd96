// What the hub fields' hint actors share: the list of the live actors of an area or act, made from its
// standing places and freed last first, and the talk itself (a talk request shows the actor's hint,
// turns player 1 toward it and waits for the message to close). Each field keeps its own places, kinds,
// look and set-up, and its named execs call these.
//
// Determinism: game thread only.
#pragma once
#include "lib3d/types.h"

#include <cstddef>
#include <cstdint>

struct Task;
struct TaskWork;
using TaskFunc = void (*)(Task*);

// A standing place: position, angles (16-bit values), the hint number (FindStageHint) and the kind.
struct HintActorPlace {
    VECTOR position;
    ANGLE3 angle;
    int8_t hint;
    uint8_t kind;
};

enum class HintActorEnd : uint8_t { kDestroy, kFree };

struct HintActorKit {
    Task** slots; // the field's list, slotCount long
    int32_t slotCount;
    int32_t taskLevel;
    HintActorEnd end;   // how the list's actors go when it is emptied
    TaskFunc firstExec; // a new actor starts here
    TaskFunc idleExec;  // the field's waiting exec, and its talking one
    TaskFunc talkExec;
    TaskFunc destructor;                  // owns the hint record from the start
    TaskFunc step;                        // the field's animation and draw, after each exec
    float (*lookHeight)(const TaskWork*); // where player 1 looks while talking
};

// Empties the list, last first.
void EndHintActors(const HintActorKit& kit);
// Empties the list, then makes an actor for each place whose hint applies, up to the list's length.
void MakeHintActors(const HintActorKit& kit, const HintActorPlace* places, int32_t count);

// A field's entries of one area or act (a table of them per area or act), and the list of a whole table.
template <typename Entry> struct HintEntryList {
    const Entry* entries;
    int32_t count;
};
template <typename Entry, size_t N> constexpr HintEntryList<Entry> HintEntries(const Entry (&entries)[N]) {
    return {entries, static_cast<int32_t>(N)};
}

// The entries of area or act n and their number; null (0) past the table.
template <typename Entry, size_t N>
const Entry* HintEntriesAt(const HintEntryList<Entry> (&lists)[N], int32_t n, int32_t* count) {
    if (n < 0 || n >= static_cast<int32_t>(N)) {
        *count = 0;
        return nullptr;
    }
    *count = lists[n].count;
    return lists[n].entries;
}

// MakeHintActors from a field's entry table (x, y, z, angleY, hint and kind, and angleX and angleZ where the
// table has them); Most is the field's largest act, and entries past it are left out.
template <int32_t Most, typename Entry>
void MakeHintActorsFromEntries(const HintActorKit& kit, const Entry* entries, int32_t count) {
    HintActorPlace places[Most];
    const int32_t n = count < Most ? count : Most;
    for (int32_t i = 0; i < n; ++i) {
        const Entry& e = entries[i];
        ANGLE3 angle{0, e.angleY, 0};
        if constexpr (requires { e.angleX; }) angle = {e.angleX, e.angleY, e.angleZ};
        places[i] = {{e.x, e.y, e.z}, angle, e.hint, static_cast<uint8_t>(e.kind)};
    }
    MakeHintActors(kit, places, n);
}

int32_t CountHintActors(const HintActorKit& kit);
Task* HintActorAt(const HintActorKit& kit, int32_t n);

// The waiting exec (nothing while a cutscene plays): a moving player 1 ends any talk; a talk request shows
// the hint (read again, so a story step since is seen) and turns to the talking exec.
void HintActorIdle(Task* task, const HintActorKit& kit);
// The talking exec: once the message has closed, control goes back and the actor waits again.
void HintActorTalk(Task* task, const HintActorKit& kit);
// The part of the destructor every field shares: the message flag, the hint record, the talk point and
// the list's slot.
void ReleaseHintActor(Task* task, const HintActorKit& kit);

// The act watch of a field whose actors change with the act: a task (flags kTaskFlagTaskWork, level 1) with
// a game-heap record of the act it made the actors for, run once at once; nothing when the task or its
// record cannot be had. Its exec calls HintActorWatchStep.
void StartHintActorWatch(TaskFunc watchExec);
// One frame of the watch: `start` on the first frame, `end` once the act differs from the one `start` saw
// (`start` again on the next frame).
void HintActorWatchStep(Task* task, void (*start)(), void (*end)());
