// What the jungle field's modules share: its linked tables by number (the field's objects, actions,
// models, motions and texture lists, and the per-act object tables), the game generator as a fraction,
// the per-character story flags and player 1's character.
//
// Determinism: Rand01 draws from the game generator, never the clock.
#pragma once
#include <cstdint>

struct ACTION;
struct MODEL;
struct MOTION;
struct OBJECT;
struct TEXLIST;
struct TaskWork;
struct VECTOR;

// Element n of the field's tables; null for a number past the table (or before the modules are bound).
OBJECT* JDObject(int32_t n);
ACTION* JDAction(int32_t n);
MODEL* JDModel(int32_t n);
MOTION* JDMotion(int32_t n);
TEXLIST* JDTexList(int32_t n);
// The last frame of the action's motion (its frame count - 1); 0 without an action, a motion or frames.
float JDLastFrame(const ACTION* action);
// Element n of act `act`'s object table (acts 0-2); null otherwise.
OBJECT* JDActObject(int32_t act, int32_t n);
// Makes field texture list n current (nothing when it is missing).
void JDSetTexList(int32_t n);
// Draws object n's own model (not its children) at the object's position; nothing without one.
void JDDrawObjectModel(int32_t n);

// One number of the game generator divided by 32768: [0, 1).
float Rand01();

// The current act (low byte of the act word) and player 1's character (the current character without a
// player 1).
int32_t JDAct();
int32_t JDCharacter();

// Per-character story flag tables: the flag of characters 0-7 (-1 none).
struct JDCharacterFlags {
    int16_t flag[8];
};
// The flag of player 1's character, -1 when it has none.
int32_t JDFlagFor(const JDCharacterFlags& table);
// Whether player 1's character has the flag and it is set.
bool JDFlagSet(const JDCharacterFlags& table);

// Squared 3D and horizontal distances.
float JDDistanceSq(const VECTOR& a, const VECTOR& b);
float JDDistanceSqXZ(const VECTOR& a, const VECTOR& b);
// Whether player 1 or 2 is within `radius` of the point.
bool JDPlayerNear(const VECTOR& point, float radius);
// Sets `flag` in the work's flags while player 1 is within `radius` of its position, clears it otherwise.
void JDMarkPlayerNear(TaskWork* w, float radius, uint16_t flag);
