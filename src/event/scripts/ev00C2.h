// Event 0x0C2's own task: the follower that keeps the Lirra double with Kipo as he flies her off the
// deck. Its TaskWork holds the count of its first runs (userByte), the angle offset (value) and the offset
// from the leader (scale: (0, 5, 0)). Game thread only; no clock.
#pragma once

struct Task;

// Creates the follower (level 5, no display) in its slot: offset (0, 5, 0), count 0, angle offset 0.
void ev00C2_CreateFollower();
// One run: the double at Kipo's (character slot 3) x and z plus the offset; for the first two runs at his
// y, then 5 above; its Y angle his plus the offset. Nothing without Kipo, the double or the follower's
// work.
void ev00C2_FollowerExec(Task* task);
// Deletes the follower (deferred) when there is one and empties the slot.
void ev00C2_DeleteFollower();
// The follower's task and the double's, or null (for checks).
Task* ev00C2_Follower();
Task* ev00C2_Double();
