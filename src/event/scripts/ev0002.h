// Event 0x002's own task: the defeated water creature as a translucent blob that wobbles, slides away and
// shrinks out of sight. One blob at a time, kept in the event's blob slot. Its TaskWork holds the mode, the
// wobble phase (user0, degrees), the frame counter (value), the fade record (user1, from the game heap),
// the spare word (angle.x), the position and the scale. Game thread only; no clock.
#pragma once
#include "lib3d/types.h"

#include <cstdint>

struct Task;

// The blob's modes (its TaskWork mode byte).
enum : uint8_t {
    kBlobWobble = 0, // wobbles in place
    kBlobSlide = 1,  // moves by the velocity for the frame count, then wobbles again
    kBlobFade = 2,   // shrinks and fades for the frame count, then hides
    kBlobHidden = 3, // draws nothing
};

inline constexpr uint8_t kBlobStartAlpha = 153;

// The blob's fade record (velocity per frame, frames of the move or fade, fade scale and step, alpha and
// its step a frame).
struct BlobFadeRecord {
    VECTOR velocity;
    int32_t frames;
    float fadeScale;
    float fadeStep;
    uint8_t alpha;
    uint8_t alphaStep;
};

// Creates the blob (flags 2, level 5) in the slot at the position, mode kBlobWobble, scale 0.8, phase 0,
// alpha kBlobStartAlpha. Nothing when no task or record could be had (the slot stays as it was).
void ev0002_CreateBlob(float x, float y, float z, int32_t spare);
// The blob's first exec: installs its exec, display and the destructor that frees the fade record.
void ev0002_BlobInit(Task* task);
void ev0002_BlobExec(Task* task);
void ev0002_BlobDisplay(Task* task);
// Slide to the point over n frames (n below 1 counts as 1); nothing without a blob.
void ev0002_BlobMoveTo(float x, float y, float z, int32_t frames);
// Shrink and fade over n frames (n below 1 counts as 1); nothing without a blob.
void ev0002_BlobVanish(int32_t frames);
// Deletes the blob (deferred) and empties the slot.
void ev0002_DeleteBlob();
// The blob's task and its fade record, or null.
Task* ev0002_GetBlob();
BlobFadeRecord* ev0002_BlobRecord();
