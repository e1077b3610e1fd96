// The jungle hub field (level 33, four acts: 0 by the sea, 1 behind the cave, 2 the jungle, 3 inside the
// base): its master task (the carried-item check at entry, the per-act scenery, texture tasks and the
// delayed music), its background task (lights, light angles, fog and clips by act, detail setting and
// time of day, the sky, the waterfall scroll, the sea strip, the steam and act 2's late models) and the
// entrance hook that places player 1. The act word of the game state is the act.
//
// Determinism: game thread only; reads the game state, the camera and the time of day, never the clock.
// The steam and the sea follow the frame counters of the main loop block.
#pragma once
#include <cstdint>

struct LevelFogRecord;
struct Task;
struct TaskWork;

inline constexpr int32_t kJDLevel = 33;
inline constexpr int32_t kJDActs = 4;
inline constexpr int32_t kJDActTaskSlots = 8;
inline constexpr int32_t kJDMusic = 67, kJDBaseMusic = 42;
// The workshop's two flags, bytes of the story event flags that act 0's workshop structure reads every
// frame: A extends it (two motions forward, collision on), B lifts it (its third motion).
inline constexpr int32_t kJDWorkshopFlagA = 33, kJDWorkshopFlagB = 34;

// A start record: position and Y angle.
struct JDEntrance {
    float x, y, z;
    int32_t angleY;
};

// The entrance records of an act (0-3) and their number; null (count 0) for another act.
const JDEntrance* JDFieldEntranceTable(int32_t act, int32_t* count);
// The record that entrance `entrance` of act `act` starts at: an entrance past its act's list reads the
// lists that follow (act 0 entrance 8 is act 1 entrance 0) while it stays inside the whole table; past
// the table (or for an act outside the field) it is entrance 0 of the act (act 0 outside), logged.
const JDEntrance& JDFieldEntranceFor(int32_t act, int32_t entrance);

// The level table's master and background task execs of level 33.
void JDFieldMasterExec(Task* task);
void JDFieldBgExec(Task* task);

// The entrance hook (SetPlayerStartPosition through RunFieldEntrance): writes the entrance's record of
// the current act into the work (X and Z angles 0).
void JDFieldEntranceStart(TaskWork* work);

// The per-act set-up (master task modes 1 and 3): player 1 stopped in action 24, the act's scenery and
// texture tasks in the per-act table, the act's delayed music, and in act 0 the sea strip.
void JDFieldSetupAct(Task* task);
// Frees every task of the per-act table and clears its slots (also the master task's destructor).
void JDFieldFreeActTasks();
// Slot n of the per-act table (null when empty or past it).
Task* JDFieldActTask(int32_t n);

// Row n (the detail setting 0-2, clamped) of the current act's fog and clip table into the stage fog,
// view clip, sky clip (far made 3000 farther) and sky scale, then the evening or night fog of the time of
// day. RestoreFog takes the current detail setting as the row.
void SetFieldFogEntry(int32_t n);
// SetFieldFogEntry with the entry the display settings' fog-entry word (ClipLevel) names; the cutscenes
// that change the word call it.
void ApplyFieldFogEntry();
void JDFieldRestoreFog();
// The time-of-day fog of an act (1 evening, 2 night); null for day and outside.
const LevelFogRecord* JDTimeOfDayFog(int32_t act, int32_t timeOfDay);

// The light-block angles (about Y, then Z) of an act (0-2) and time of day; false for act 3 or outside.
bool JDLightAngles(int32_t act, int32_t timeOfDay, int32_t* y, int32_t* z);

// The sky tree of an act and time of day (field object 119 + act x 3 + time); null in act 3.
int32_t JDSkyObjectIndex(int32_t act, int32_t timeOfDay);

// The background task's display: the sky, then per act the sea strip, the waterfall scroll (not in
// in-stage state 16) and the steam (in-stage state 15) of act 0, the late models and the cave mouth of
// act 2.
void JDFieldBgDisplay(Task* task);

// The waterfall scroll of act 0: one frame's change of the waterfall meshsets' V coordinates in the act
// 0 object table (kept in the linked data, never undone).
void JDScrollWaterfalls();
// The steam puffs of one display frame (frame counter modulo 4 picks the row): the puffs made.
int32_t JDEmitSteam(uint32_t frame);

// The music task: waits while a story event is pending, then counts its 10 frames down and switches to
// the music (unless EV_CheckListedEvent says a listed event is in charge) and ends.
void FieldMusicDelayExec(Task* task);

// The texture-animation task (acts 0 and 1) and the UV scroll task (act 2); the tasks the set-up makes.
void JDTextureAnimExec(Task* task);
void JDUvScrollExec(Task* task);

// The carried item at entry: carry type 1 makes a task that hands player 1 a new kind-0 key 5 frames
// later; 2, 7, 8 and 9 stay; every other type is cleared.
void JDFieldCheckCarriedItem();
