// Mouth animation: the mouth task that blends a character's mouth tree between the shapes of its shape
// motion, the table of mouth patterns the character code plays, and the lip movement that scripts drive
// through the CharExtWork with letter strings (one letter, one pattern).
//
// Random rest patterns use the game generator (host::rand), never the clock. Game thread only.
#pragma once

#include "lib3d/types.h"

#include <cstdint>

struct Task;
struct TaskWork;

// The mouth task's record (its second work).
struct MouthWork {
    uint8_t fromShape;
    uint8_t toShape;
    int8_t pairIndex;       // next (hold, shape) pair of pattern
    float ratio;            // blend 0..1
    float step;             // ratio added per frame
    const uint8_t* pattern; // (hold, shape) pairs ended by a hold of 0; null = none
    OBJECT* attach;         // its sibling link holds the mouth tree shown
    OBJECT* mouthTree;      // as modelled: linked while the mouth rests
    OBJECT* morphTree;      // its vertices take the blend: linked while the mouth moves
    MOTION* shapes;         // track k's vertex keys are node k's shapes
};

inline constexpr int32_t kMouthPatternCount = 31;

// Pattern n (0..30) as (hold, shape) pairs ended by a hold of 0; null outside the table.
const uint8_t* MouthPattern(int32_t n);

// The mouth task's exec and destructor. The task's TaskWork value holds the player number in its low
// byte and its second work the MouthWork; the task ends itself when the player is gone. The destructor
// links the modelled mouth back.
void CharMouthExec(Task* task);
void CharMouthDestruct(Task* task);
// Gives a character's mouth task (before it runs as CharMouthExec) a zero-filled MouthWork on the attach
// node, the modelled and morphed mouth trees and the shape motion, in start state. 1 on success (also
// when it has one already), 0 when the heap cannot supply it (the caller tries again next frame).
int32_t SetupCharMouthWork(Task* task, OBJECT* attach, OBJECT* mouthTree, OBJECT* morphTree, MOTION* shapes);

// Blends the node, its children and its siblings (numbered depth-first from *counter) between the work's
// two shapes at its ratio.
void MorphMouthTree(OBJECT* node, MouthWork* mouth, int16_t* counter);

// Plays pattern n (from its first pair) on the player's mouth; ClearPlayerMouth stops it. Nothing for a
// missing player, a player without a mouth task or a pattern outside the table.
void SetPlayerMouth(uint8_t player, int32_t n);
void ClearPlayerMouth(uint8_t player);

// Lip movement of a CharExtWork. The work must have one.
// Speaks the text (starting the movement when it is off; a running one simply goes on with the new text).
void CharExtSetMouthText(TaskWork* work, const char* text);
// One frame: when the current shape's hold is over, the next pair of the current pattern, or the pattern
// of the next letter.
void CharExtStepMouth(TaskWork* work);
void CharExtStopMouth(TaskWork* work);
// Pattern n becomes the current one: n < 0 stops; 0, or a pattern outside the table, a random rest pattern.
void SelectMouthPattern(TaskWork* work, int32_t n);
// The next letter's pattern number: 'A'..'Z' 0..25, 'a'..'z' 26..51, '0' -1 (stop), the end of the text
// or any other character 0.
int32_t NextMouthLetter(TaskWork* work);
