// The cutscene engine: the event table, loading and playback of cutscene scripts on a cooperative
// thread, the script interface's waits, subtitles and voices, and the event sound slots. The interface
// for the scene's entities, the event camera, the movers and recorded pad input have headers of their
// own, brought in here so that a script needs this one include.
//
// An event is loaded (EV_Load: its texture lists, phase 0 of its main function) and started (EV_Start:
// a cooperative thread runs phase 1, the play, then phase 2, the end, and the end sequence hands
// control back to the game). The logic step gives the thread one turn per step, before the task exec
// pass; EV_Wait and the calls built on it are the script's only switch points.
//
// Script rules: a skip restarts the thread in the skip routine, abandoning the play phase's frames where
// they stand, so no script keeps a local with a destructor (std::string, containers, smart pointers)
// alive across a wait; plain values and pointers to static data only.
//
// Determinism: game thread only, no clock; the only random numbers are the game generator's (the lip
// movement's rest patterns).
#pragma once
#include "event/eventcamera.h"
#include "event/evententity.h"
#include "event/eventmover.h"
#include "event/eventpad.h"

#include <array>
#include <cstdint>

struct ACTION;
struct CoopThread;
struct MessageWindow;
struct TEXLIST;
struct Task;

// An event's texture list: the archive it is loaded from (null: the list names its textures itself) and
// the list. An array of them ends at the first entry with a null list.
struct EventTexlistEntry {
    const char* name;
    TEXLIST* list;
};

// The main function takes the phase: 0 load, 1 play, 2 end.
using EventMainFunc = void (*)(int32_t phase);

struct EventHeader {
    EventMainFunc main;
    const EventTexlistEntry* texlists;
};

inline constexpr int32_t kEventCount = 512;
inline constexpr int32_t kEventPhaseLoad = 0;
inline constexpr int32_t kEventPhasePlay = 1;
inline constexpr int32_t kEventPhaseEnd = 2;

// Our own test event (the test level's "TEST EVENT" starts it).
inline constexpr int32_t kTestEventNumber = 511;
// Our own event of props and screen effects (a "TEST EVENT" of the test level's act 2 names it).
inline constexpr int32_t kTestPropsEventNumber = 510;
// Our own event of the ancient girl and the cutscene actors (a "TEST EVENT" of the test level's act 2).
inline constexpr int32_t kTestOanuEventNumber = 509;
// Our own event of the water creature's cutscene forms (a "TEST EVENT" of the test level's act 2).
inline constexpr int32_t kTestNyruEventNumber = 508;

// The event table: slot n is event n's header, or null. Constant-initialised; only tests put headers of
// their own in.
extern std::array<const EventHeader*, kEventCount> EventTable;

// The loaded event's main function and its cooperative thread (null when none exists).
struct EventThreadRecord {
    EventMainFunc main;
    CoopThread* thread;
};

// Thread states (the thread's value word); EV_ThreadState answers kEventNoThread without a thread.
inline constexpr int32_t kEventThreadStarted = 0;
inline constexpr int32_t kEventThreadPlaying = 1;
inline constexpr int32_t kEventThreadEnding = 2;
inline constexpr int32_t kEventNoThread = 4;

// The cancel word after a skip has been carried out (until the next event thread starts).
inline constexpr int32_t kEventCancelDone = 60;

// Lifecycle ---------------------------------------------------------------------------------------------

// Loads event n: texture lists, control off, main(0). Refused with a debug line, changing nothing, for
// a number outside 0-511, an empty slot, or while an event thread exists; the EV_Start that follows a
// refused load does nothing. Story starters, stage tables, demos and objects call it.
void EV_Load(int32_t event);
// Starts the loaded event's thread (picture held for 16 logic steps, seen flag set, music stopped);
// when a thread already exists, only hands control back (EV_Finish).
void EV_Start();
// 1 while an event thread exists.
int32_t EV_IsActive();
// 1 from the script's EV_SetPlayThread until its thread has finished; the stage clock stops meanwhile.
int32_t EV_IsPlaying();
// The thread's state (kEventThread...), kEventNoThread for a null record or one without a thread.
int32_t EV_ThreadState(const EventThreadRecord* record);
// On the event thread: makes this thread the playing one (skippable, EV_IsPlaying 1) when none is.
void EV_SetPlayThread();
// DisableControl / EnableControl: the game's pads read neutral while control is off.
void EV_ControlOff();
void EV_ControlOn();
// 1 when no event runs or the running one is not among the listed events, else 0.
int32_t EV_CheckListedEvent();
// The hand-back to the game: music task off, post-event field hook, release-hold and music tasks,
// event-end word -1, running event number -1.
void EV_Finish();
// The skip: restarts the playing thread (in its play phase) in the skip routine. Does not return when
// it acts on the calling thread.
void EV_Cansel();
// Loads each list of the array; a null array only writes a debug line.
void EV_LoadPvm(const EventTexlistEntry* lists);
// Hands the array to the main loop for release at its next pass.
void EV_ReleasePvm(const EventTexlistEntry* lists);
// The main loop's release of the handed-over lists, once per display frame after the message windows.
void EV_ReleasePendingPvm();

// One byte per event: set once the event was started.
extern uint8_t EventSeenFlags[kEventCount];
// The event's seen flag (0 or 1; 0 outside 0-511).
int32_t EV_CheckSeen(int32_t event);
// Clears the seen flags and the engine's running state (a new story start).
void EV_ResetSeen();
// Sets the engine's running event number (-1: none).
void EV_SetCurrentEvent(int32_t event);
// The engine's running event number (-1: none).
int32_t EV_CurrentEvent();
// Not 0 while a skip is pending or was carried out: the story fade-in then ends at once.
int32_t EV_HoldsFadeIn();

// Resets the engine's play record and cancel word (the full reset between top-level modes).
void ClearCurrentSubtitle();
// The main loop's name for EV_ReleasePendingPvm.
void ReleaseQueuedEventTexLists();
// Forgets the event thread without running anything of it: CoopThreadInit drops every thread.
void EV_ForgetThread();

// Waits, subtitles and voices (on the event thread) ------------------------------------------------------

// Lets n logic steps pass, keeping the subtitle on screen and checking the skip button after each; 0
// (or less) returns at once. A skip does not return.
void EV_Wait(int32_t frames);
// Shows the line in the thread's subtitle window (creating it, fading the old text out and the new in);
// takes the frames of its fades. Null only returns the window. The window, or null when none exists.
MessageWindow* EV_ShowMsg(const char* line);
// EV_ShowMsg, then waits what is left of n frames.
void EV_ShowMsgWait(int32_t frames, const char* line);
// Fades the subtitle text out (8 frames); the window stays.
void EV_MsgTextOut();
// Fades the subtitle window out and closes it, then lets one frame pass.
void EV_MsgClose();
// Lip movement on an entity with a character extension: letters 'A'-'Z' and 'a'-'z' pick sequences,
// '0' stops, others pick at random; null entity or one without an extension: nothing.
void EV_SetMouthText(Task* entity, const char* letters);
void EV_StopMouth(Task* entity);
// An event's subtitle lines, stored beside its header: per text language (0 Japanese, 1 English, 2 French,
// 3 Spanish, 4 German, 5 Italian) an array of `count` lines indexed by line number, or null (Italian has
// none). A line may be null (no text).
inline constexpr int32_t kEventSubtitleLanguages = 6;
struct EventSubtitleTable {
    const char* const* lines[kEventSubtitleLanguages];
    int32_t count;
};
// Line k of the table for the current text language; null for a null table, language array or line, and
// for a line number outside 0..count-1 (a null line shows nothing and the beat keeps its timing).
const char* EV_SubtitleLine(const EventSubtitleTable* table, int32_t line);
// Waits while a voice plays; returns the voice status (0 idle or 5 finished).
int32_t EV_WaitVoice();
// Waits for the voice, then plays the clip.
void EV_PlayVoice(int32_t clip);
void EV_StopVoice();

// Sound slots ------------------------------------------------------------------------------------------

// Allocates n cleared slots from the game heap when no table exists; otherwise null (the table stays).
Task** EV_AllocSoundSlots(int32_t count);
// Deletes every slot's sound task and frees the table.
void EV_FreeSoundSlots();
// Starts the id for `frames` frames in an empty slot i; a busy slot stays as it is. The slot's task, or
// null for a slot outside the table.
Task* EV_PlaySoundSlot(int32_t slot, int32_t id, int32_t frames);
// Deletes the slot's sound task (its sounds stop).
void EV_StopSoundSlot(int32_t slot);
// Glide the slot's volume, pan or pitch to the value over n frames (at once for n of 0 or less).
// Slots outside the table or empty: nothing.
void EV_SoundSlotVolume(int32_t slot, int32_t value, int32_t frames);
void EV_SoundSlotPan(int32_t slot, int32_t value, int32_t frames);
void EV_SoundSlotPitch(int32_t slot, int32_t value, int32_t frames);
// Plays the id for 120 frames under the next of the event thread's 32 owner keys, then sets its volume,
// pan and pitch.
void EV_PlaySE(int32_t id, int32_t volume, int32_t pan, int32_t pitch);
// Forgets the sound-slot table (count and pointer to 0) without freeing it: the table lives in the game
// heap, which is being reset. Called by GameHeapInit.
void EV_ResetSoundSlots();

// Destructor of objects whose moving land record is kept in their TaskWork's user0: removes it from the
// dynamic land list and frees it.
void FreeTaskDynamicLand(Task* task);
