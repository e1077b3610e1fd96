// The flying fortress outside (level 29): its master task with the per-act set-up and update, the story
// state of the fortress (flying or down on the sea, the deck in its first or second shape), the deck's
// transformation sequence (act 6), the ambient sound, the entrance hook of both fortress levels (29 and
// 32) and the event-flag bytes the field's objects share.
//
// Acts: 0 the deck in its first shape, 1 and 2 in its second, 3 the bridge with the transformation
// switch, 4 and 5 rooms, 6 the transformation sequence.
//
// Determinism: game thread only; reads the game state, the story flags and player 1, never the clock.
#pragma once
#include <cstdint>

struct Task;
struct TaskWork;

inline constexpr int32_t kFKLevel = 29;
inline constexpr int32_t kFKInsideLevel = 32;
inline constexpr int32_t kFKActs = 7;
inline constexpr int32_t kFKBridgeAct = 3;
inline constexpr int32_t kFKSequenceAct = 6;
// The frames the transformation sequence plays before the level change.
inline constexpr int32_t kFKSequenceFrames = 400;

// Event-flag bytes the field's objects share (values other than 0 and 1 are stored as they stand).
inline constexpr int32_t kFKFlagMonorailCalled = 39;
inline constexpr int32_t kFKFlagDoorA = 41; // the elevator panel's state 1 door
inline constexpr int32_t kFKFlagDoorB = 42; // its state 0 door
inline constexpr int32_t kFKFlagGateCommand = 43;
inline constexpr int32_t kFKFlagLiftCommand = 44;

// The per-character story flags of the fortress.
enum class FKStoryFlag : int32_t {
    kMonorailOpen,
    kEggLiftOpen,
    kTransformedDeck,
    kBiplaneGone,
    kFortressDown,
    kBoatOpen,
    kRaftOpen,
};

// The event-flag number of a story flag for a character; -1 for a character without one. The
// transformed-deck flag of character id 8 is flag 0.
int32_t FKStoryFlagNumber(FKStoryFlag flag, int32_t character);
// The current character's story flag (0 for a character without one).
int32_t FKGetStoryFlag(FKStoryFlag flag);
// Sets or clears the current character's transformed-deck flag (nothing for a character without one).
void FKSetTransformedDeck(int32_t on);

// A shared event-flag byte as stored, and its store (n must be 0-511; others read 0 and store nothing).
int32_t FKGetFlagByte(int32_t n);
void FKSetFlagByte(int32_t n, int32_t value);

// The fortress-down word read when the master task started (0 before it ran).
int32_t FKFieldIsDown();

// The level table's master task exec (level 29) and its destructor (frees the act tasks, fog off).
void FKFieldMasterExec(Task* task);
void FKFieldMasterDestructor(Task* task);
// The master task's steps: the set-up of the current act, the per-frame update and ambient sound of an
// unchanged act, the freeing of the act tasks, and the act's fog and clip entries for the detail
// setting (ClipLevel).
void FKFieldActSetup(Task* master);
void FKFieldActUpdate(Task* master);
void FKFieldActSound(Task* master);
void FKFieldFreeActTasks();
void FKFieldApplyClipEntries();
// The act task in slot n (0-3), or null.
Task* FKFieldActTask(int32_t n);
// The ambient sound of an act (-1 none) while flying or down.
int32_t FKFieldAmbientSound(int32_t act, int32_t down);

// Sets the backdrop's near/far clip, or the view's, from the act's entries.
void FKFieldBackdropClip();
void FKFieldViewClip();
// The act's backdrop scale (1 for an act outside the field).
float FKFieldBackdropScale();

// The delayed-music task the fortress starts is the jungle's FieldMusicDelayExec (jungle/jdfield.h).

// The transformation sequence's task (act 6): the deck plays forwards (first shape) or backwards (second
// shape) with its sound tables under the recorded camera. The deck frame and the camera frame as played.
void FKSequenceExec(Task* task);
float FKSequenceDeckFrame();
float FKSequenceCameraFrame();
int32_t FKSequenceTimer();

// The act 4 exit trigger: entrance 1 of act 3 once player 1 reaches the landing.
void FKExitTriggerExec(Task* task);

// A start record of the fortress levels: position and Y angle.
struct FKEntrance {
    float x, y, z;
    int32_t angleY;
};
// The start records of level 29 (or, for any other level, 32) in an act, and their number; null (count
// 0) for an act outside the level.
const FKEntrance* FKFieldEntranceTable(int32_t level, int32_t act, int32_t* count);
// The entrance hook of levels 29 and 32: writes the current act's start record of the current entrance
// into the work (X and Z angles 0). An entrance past its act's table starts at entrance 0, an act
// outside the level at act 0's entrance 0, each with a log line.
void FKFieldEntranceStart(TaskWork* work);
