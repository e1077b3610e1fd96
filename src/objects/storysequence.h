// The story sequence: the steps of the current story (its scenario table from the story modules), the
// story scenes the hub fields run, the cutscenes and questions they start, the indexed story fights, and
// the fade tasks of story events. It works on the game state's story records (gamestate.h).
// Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// A new story start: flags, counts and arrays cleared, no record or scenario, character 0's notice flag,
// the cutscene engine's seen flags reset, no pending story event.
void ResetStoryProgress();

// Story position: the record and scenario table of the character's story (story mode only), the level
// and act the story starts or resumes at, the saved position, and the scene and step counters.
void StartStory(int32_t character);
void GetStoryEntryPosition();
void StorySavePosition();
void AdvanceStoryStep();

// Story scenes in the fields.
void PrepareStoryScene();
void FieldStoryStep();
void StartStoryEvent(int32_t event);
// Indexed story events: 0 to 3 ask their question (yes sets the event's flag), 4 to 7 start their
// character fight (a win sets the event's flag); either stays pending, and comes back when a field
// starts, until it is answered or won.
void StartEventByIndex(int32_t index);
// The field's event hook around a cutscene: start (not during a demo) and end; called by the cutscene
// engine.
void FieldEventStartHook();
void FieldEventEndHook();

// Story completion: the story's end flags set, and the all-stories flag once every character's is.
void CompleteCharacterStory();
