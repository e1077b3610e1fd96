// Land drawing: the drawn entries of the current land table within a sphere ahead of the camera, whose
// radius shrinks while frames are late and grows back when they are on time, and the animated entries.
#pragma once
#include <cstdint>

struct Task;

// The land-table task's per-frame draw (its state 1) and its display routine (logic frozen).
void LandTableDraw(Task* task);
void LandTableDisplay(Task* task);

// Builds the draw list for this frame; returns its count (tests and the draw read it).
int32_t MakeLandDrawList();
// Empties the draw list (the land state's reset: nothing of a released table stays listed).
void ClearLandDrawList();
// The current adaptive draw radius.
float GetLandDrawRadius();
// Advances the animated entries of the current table by their frame step.
void AdvanceLandAnimEntries();

// The depth ranges the land table is drawn with: near and far (negative) for ordinary entries and for
// entries with land flag 0x20. Once set (the race sets all four) each entry is drawn with its range and the
// ordinary range stays applied after the land; kept until set again or cleared (the race clears them when
// its stage ends), and without them the land leaves the clip as the stage set it.
struct LandDrawDepthRanges {
    float nearPlain, farPlain, nearSecond, farSecond;
};
void SetLandDrawDepthRanges(float nearPlain, float farPlain, float nearSecond, float farSecond);
void ClearLandDrawDepthRanges();
// The ranges in use; false (and the out record untouched) while none is set.
bool GetLandDrawDepthRanges(LandDrawDepthRanges* out);
