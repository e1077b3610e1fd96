// The character select (menu screen 1): six characters and a seventh slot (the last story, or the
// Metal Torvo mode in the trials) on a ring of markers that turns as the player steps left and right,
// the highlighted character standing in a small 3D scene. Deciding plays the character's voice, asks
// what to do in the story and mission modes, waits three or four seconds and leaves the menus with a
// choice code, or goes on to one of the trial course selects.
//
// Determinism: driven by player 1's newly pressed buttons, the dialog's answers and the frame step;
// the wait after the voice counts milliseconds of the game clock (GetGameClockMs), never a real clock.
// Game thread only.
#pragma once
#include <cstdint>

struct Task;

// Creator (args: back and next target; null reads as zeros): the task (level 3) with its record from
// the game heap, the slot taken from the remembered-slot byte; null when the pool or the heap is out.
// The freer frees the task (and the 3D scene) when there is one. Called through the menu root's table.
Task* CreateCharSelectScreen(const int32_t* args);
void FreeCharSelectScreen(const int32_t* args);

// The exec and display routines (the root's task passes run them; tests step them).
void CharSelectScreenExec(Task* task);
void CharSelectScreenDisplay(Task* task);

// Sets the record's next target (the body decides between screens 3 and 9 by the trial kind byte).
void SetCharSelectNext(int32_t next);

// The main-menu mode byte (0 story, 1 trials, 2 mission).
int32_t GetMenuMode();
// Whether a slot may be chosen in the current mode: story the open characters, trials the characters
// with a trial open, mission the characters whose story is cleared; never in another mode.
bool IsSlotAvailable(int32_t slot);
// 7 when the mode is not the mission and the seventh slot is open (trials: the Metal Torvo mode; story:
// event flag 71), else 6.
int32_t GetCharSelectSlotCount();
// The story progress of a slot in percent: the percentage of the last entry of the slot's table whose
// event flag is set or whose event has been seen; 0 when none holds.
int32_t GetStoryProgressPercent(int32_t slot);

// The 3D scene: the seven actors (the characters' own player routines held in their menu pose, and a
// spinning model for the seventh slot) in front of the menu camera, only the selected one in view.
// Created at entry, freed when the screen leaves. Null when the pool is out.
Task* CreateCharSelectScene();
void FreeCharSelectScene();
// Set by the body when a character is chosen: its chosen-animation sequence is queued.
void SetCharSelectSceneSelected(uint8_t selected);

// The remembered-slot byte (copied from the selected slot every frame; a new screen starts from it).
extern uint8_t RememberedSlotByte;

// What the screen shows (tests): state, sub-state (0 choosing, 1 and 2 turning, 3 trial wait, 4-7 the
// dialogs 7-10, 8 start or cancel, 9 wait, 10 done), the slot, the turn offset and the chosen action
// (0 start, 1 instructions, 2 story end, 3 cancel). Zero while the screen does not exist.
struct CharSelectView {
    int32_t state = 0;
    int32_t subState = 0;
    int32_t slot = 0;
    float turnOffset = 0.0f;
    int32_t chosenAction = 0;
};
CharSelectView GetCharSelectView();
// The slot whose actor stands in view in the 3D scene (-1 while none does or there is no scene).
int32_t GetCharSelectActorInView();
