// What the scripts of Q408's cutscenes share: their subtitle lines in the current text language, the
// cast's actions with their texture lists (event actions by owner letter and label, entries of Q408's
// action table), placing and camera shorthands, and deleting what a task word holds.
// Event thread only (the actions and lines are linked data); no clock.
#pragma once

#include "lib3d/types.h"
#include "taskhandle.h"

#include <cstdint>

struct ACTION;
struct EventTexlistEntry;
struct Task;
enum class EndAct : int32_t;

// The slot Grauvik takes in most of the scenes.
inline constexpr int32_t kGrauvikSlot = 2;

// Line k of the event's subtitles in the current text language (null: none, which shows nothing).
const char* Q408Line(int32_t event, int32_t k);

// Set (the queue cleared first) or queue an event action: owner 'Q' Q408, 'G' Grauvik, 'P' Q-407, 'R'
// Q409, 'S' Q410, 'T' Q411, 'F' the frog. Speed, mode and link as EV_QueueAction.
void SetAct(Task* entity, char owner, int32_t label, float speed, uint32_t mode, int32_t link);
void QueueAct(Task* entity, char owner, int32_t label, float speed, uint32_t mode, int32_t link);
// Entry n of Q408's action table (texture list "Q408").
void SetEntry(Task* entity, int32_t n, float speed, uint32_t mode, int32_t link);
void QueueEntry(Task* entity, int32_t n, float speed, uint32_t mode, int32_t link);
// The actions of his last scenes (content/storyendart.h), each with its owner's texture list.
void SetEndAct(Task* entity, EndAct a, float speed, uint32_t mode, int32_t link);
void QueueEndAct(Task* entity, EndAct a, float speed, uint32_t mode, int32_t link);
// Entry n of another character's action table ("___TORVO_ACTIONS", "___KIPO_ACTIONS",
// "___LIRRA_ACTIONS"), queued with that character's list (the queue cleared first for Set).
void SetCastEntry(Task* entity, const char* table, int32_t n, float speed, uint32_t mode, int32_t link);

// Places the entity with a script Y angle (x and z 0).
void Place(Task* entity, float x, float y, float z, int32_t angleY);
// The event camera to the point and angles over n frames (easing 0 linear, 1 eased); 0 frames cuts.
void CameraTo(int32_t easing, int32_t frames, float x, float y, float z, int32_t ax, int32_t ay);
void Cut(float x, float y, float z, int32_t ax, int32_t ay);
// The camera to the point over n frames, turning to look at the entity (a character plays its queued
// actions only while it is drawn, so the one a beat waits on is kept in view); 0 frames cuts.
void CameraLook(int32_t easing, int32_t frames, float x, float y, float z, Task* target);
// The camera to `eye` over n frames, turning to look at `at` with the roll (0 frames cuts).
void CameraAt(int32_t easing, int32_t frames, const VECTOR& eye, const VECTOR& at, int32_t roll = 0);
// The entity's position, or the origin for null.
VECTOR Where(const Task* entity);
// The point plus the offset.
VECTOR Offset(const VECTOR& at, float x, float y, float z);

// The header texture lists of the event (0x0B0 to 0x0C7), ended by {null, null}; an event without lists
// of its own gets the empty array.
const EventTexlistEntry* Q408Texlists(int32_t event);

// A smoke emitter's countdown and interval both set to n (0 stops its puffs); nothing for null.
void SmokeRate(Task* emitter, int32_t n);

// Deletes (deferred) the task a word holds and empties the word; nothing for an empty word.
void KillWord(TaskHandle& word);
// The task of a word, or null.
Task* WordTask(const TaskHandle& word);
