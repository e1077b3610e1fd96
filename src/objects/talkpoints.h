// The talk points: a stage-wide list of places where player 0 can start a conversation with the talk
// button (hub-field people, garden places, the hint objects), and the one manager task that picks the
// nearest eligible point when the button is pressed, freezes both players' control and raises that
// point's talk flag. The owner runs its conversation while its flag is 1 and ends it with EndCurrentTalk
// or by unregistering.
//
// Determinism: the choice reads only player 0's position, angles and radius and the registered points.
#pragma once
#include <cstdint>

struct Task;
struct VECTOR;

// TalkPoint flags.
enum : uint32_t {
    TalkPointLevel = 2,  // the player's height must be within 10 of the point
    TalkPointFacing = 4, // the player must face the point (within 40 degrees)
};

// Creates the talk-point manager (level 0) at stage start; the list and the current talk are emptied
// either way. Null when the pool is full.
Task* CreateTalkPointManager();
// Registers `task` (or updates its node in place): position and angle (the point's front) are the
// caller's and may be null; `talkFlag` is the byte the manager sets to 1 when the talk starts here and
// to 0 when it ends. 1, or 0 when no node memory was left (nothing registered).
int32_t RegisterTalkPoint(Task* task, const VECTOR* position, const int32_t* angle, uint8_t* talkFlag,
                          uint32_t flags, float radius);
// Removes the task's node (ending the talk first when it is the current one); 0 when it had none.
int32_t UnregisterTalkPoint(Task* task);
// Ends the running talk (its flag back to 0) and gives control back to both players.
void EndCurrentTalk();
// The manager's exec: the talk button's choice.
void TalkPointManagerExec(Task* task);

// Stage start: forgets the current talk and the follow sparkle.
void ClearHintState();
