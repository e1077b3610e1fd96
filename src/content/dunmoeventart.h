// Character 7's event gestures: motions of his own figure (the figure of his stance in his actions table)
// made for the cutscenes, handed out by number; built on first use and kept for the process.
#pragma once

#include <cstdint>

struct ACTION;

// The gestures the story scripts queue.
enum class DunmoGesture : int32_t {
    kPoint = 0,   // points ahead and calls
    kSniff = 1,   // leans forward and sniffs
    kWakeUp = 2,  // gets up, shaking his head
    kDespair = 3, // hands to his head
};
inline constexpr int32_t kDunmoGestures = 4;

// The gesture's action, or null when character 7's stance has no figure (the character tables are not
// filled yet).
ACTION* GetDunmoEventAction(DunmoGesture gesture);

struct EventPadRecord;

// Recorded walks (our own recordings, made in code): 0 Dunmo's walk of event 0x0D1 along the street
// calling for the frog, 1 his carry through the Jundrel hub field of event 0x0E2; for event 0x0D4, 2 the
// robot walking up, 3 the robot running off, 4 Dunmo stepping after it. Null for any other number.
const EventPadRecord* GetDunmoEventPadRecord(int32_t n);

struct OBJECT;

// The crashed plane in the Jundrel hub field (event 0x0E2): fuselage, a broken wing and the tail, drawn
// with its own texture list "OV2CRASH"; the same tree on every call.
OBJECT* GetCrashedPlaneObject();

struct ACTION;

// A Glinder gem as an event actor's action: one box that turns slowly, drawn with its colour's list
// ("M_JQ_YELLOW", "M_JQ_SKY"); the same record on every call.
ACTION* GetGlinderAction();

struct MOTION;

// A hop of the tailed frog's model tree (the tree EV_FrogModel hands out), for EV_QueueMotion; built
// for the tree's node count on first use.
MOTION* GetFrogHopMotion(const OBJECT* frog);

struct ScriptMovePath;

// The Glinders' recorded flights of event 0x0DE: 0 the yellow one out of the frog, 1 the sky-blue one
// over the water; null for any other number. The same paths on every call.
const ScriptMovePath* GetGlinderPath(int32_t n);
