// The hint orb ("O OANU"): a light ball at a spot where a spoken hint is due. It rises when player 1
// comes near while the stage's hint of its number is available, plays the hint when touched (player 1
// stops and looks at it), circles player 1 until the message ends, spirals away and comes back 300
// frames later. The follow sparkle is the same orb without a spot: boss battles make one at player 1
// with a hint of their own, and can send it away early.
#pragma once
#include <cstdint>

struct Task;
struct VECTOR;

// Loader and first exec of the orb (the object list's "O OANU"); the hidden orb runs it again to return.
void ObjectHintOrb(Task* task);
void HintOrbExec(Task* task);

// A follow sparkle showing the hint of `texts` and `voice` at once; null when no task can be made.
Task* CreateFollowSparkle(const void* texts, int32_t voice);
// Sends the follow sparkle away: while it still appears it fades, while its message runs the message
// stops (it then leaves as after a normal end); otherwise nothing.
void EndFollowSparkle();
// The follow sparkle, or null.
Task* GetFollowSparkle();
// Forgets the follow sparkle without touching it (stage start: the pool it lived in is gone).
void ClearFollowSparkle();
void FollowSparkleExec(Task* task);

// Player 1's position plus (15 sin, 5 (0.5 sin + 1), 15 cos) of the phase.
void GetOrbitPoint(VECTOR* out, int32_t phase);
