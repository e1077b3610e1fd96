// Sprite sequences: flat effects (sparks, puffs, flashes) drawn as camera-facing quads whose size,
// anchor, texture and colour follow a key sequence over time. This module holds the key sequence and its
// play cursor, the particle motion with drag and gravity, and single sequence instances; particle pools
// that share one sequence are in lib3d/particles.h. Game thread only; no clock.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

struct Task;

// One key of a sequence; a sequence is an array of keys ended by a terminator key.
struct SpriteKey {
    int16_t code;  // the key's sprite number (0 or more); -1 ends the sequence, -2 ends it with a loop
    uint8_t flags; // bit 2: additive destination blend
    uint8_t unused;
    uint32_t texture; // a global texture index; in a -2 terminator the number of plays
    float width, height;
    float anchorX, anchorY; // the quad spans -anchor .. size - anchor
    float time;             // when the key starts; the last key before the terminator gives the length
    float alpha, red, green, blue;
};

constexpr int16_t kSeqEnd = -1;
constexpr int16_t kSeqLoop = -2;

// Where a sequence stands.
struct SpriteSeqCursor {
    float time;
    float speed; // time per step
    int32_t key;
    int32_t loops;
};

// The moving part of an effect: position, velocity, scale and one word of the owner's.
struct SpriteSeqMotion {
    VECTOR position;
    VECTOR velocity;
    float scale;
    float value;
};

// Drag (the share of the velocity lost per step) and gravity (added to the y velocity per step).
struct SeqForces {
    float drag;
    float gravity;
};

struct SpriteSeq;
using SpriteSeqUpdate = int32_t (*)(SpriteSeq* seq);

// How an instance starts.
struct SpriteSeqTemplate {
    SpriteSeqUpdate update; // or null
    VECTOR velocity;
    float scale;
    float value; // copied into the instance, not read here
    SeqForces forces;
    const SpriteKey* keys;
    float speed;
};

// One running sequence.
struct SpriteSeq {
    SpriteSeqUpdate update;
    VECTOR* position; // its own motion's position, or a caller's vector that it follows
    SpriteSeqMotion motion;
    SeqForces forces;
    const SpriteKey* keys;
    SpriteSeqCursor cursor;
};

// Cursor and keys ------------------------------------------------------------------------------------

// Time 0, speed 1.0, key 0, no loops.
void ResetSeqCursor(SpriteSeqCursor* cursor);

// Puts the cursor at the time, wrapping it by the sequence length at every terminator, on the key whose
// successor starts after it. A sequence of length 0 stops at key 0.
void SeekKeySequence(SpriteSeqCursor* cursor, const SpriteKey* keys, float time);

// One step: 0 while running, -2 when a looping sequence starts another play, -1 when it has ended (the
// time then stays on the end).
int32_t StepKeySequence(SpriteSeqCursor* cursor, const SpriteKey* keys);

// Motion ------------------------------------------------------------------------------------------------

// Position and velocity copied (0 for null), scale 1.0, value 0.
void InitSeqMotion(SpriteSeqMotion* motion, const VECTOR* position, const VECTOR* velocity);

// position += velocity, then the velocity loses drag times itself and y gains the gravity.
void MoveSeqMotion(SpriteSeqMotion* motion, const SeqForces* forces);

// Instances -----------------------------------------------------------------------------------------------

// Starts an instance at the position from the template; with flag bit 0 it keeps its own position, else
// it follows the caller's vector.
void InitSpriteSeq(SpriteSeq* seq, VECTOR* position, const SpriteSeqTemplate* tmpl, int32_t flags);

// One step: the instance's own update when it has one, else the motion and the keys; -1 when finished.
int32_t UpdateSpriteSeq(SpriteSeq* seq);

// Runs the instance as a task of level 4: the instance lives in the task's fourth work slot (from the
// game heap); the exec draws it, steps it and deletes the task when the sequence has ended. Null when the
// task or the instance cannot be made.
Task* CreateSpriteSeqTask(VECTOR* position, const SpriteSeqTemplate* tmpl, int32_t flags);
void ExecSpriteSeqTask(Task* task);
void ExecSpriteSeqTaskCustom(Task* task);
void DisplaySpriteSeqTask(Task* task);

// The instance of a sequence task.
SpriteSeq* GetSpriteSeq(Task* task);

// Drawing ---------------------------------------------------------------------------------------------

// Draws the cursor's key as a camera-facing quad at the position, scaled by the motion: sizes, anchors
// and colour interpolated toward the next key when both carry the same sprite, additive when the key
// asks for it. Nothing while draws are skipped.
void DrawSpriteSeqFrame(const VECTOR* position, const SpriteSeqMotion* motion, const SpriteSeqCursor* cursor,
                        const SpriteKey* keys);

// Fills the keys' textures from a texture list (loaded first with flag bit 0): each key up to the
// terminator whose sprite number names a loaded texture takes its global index, and by the key's flags
// bit 0 its size and bit 1 anchors at half the size.
void SetupSpritePartsFromTexList(TEXLIST* list, SpriteKey* keys, int32_t flags);
