// "TEST LIFT": a test-level platform of moving land that rises and sinks slowly (20 units over 240
// frames and back), so that objects resting on it (a ground-following ring) can be seen to follow it. It is
// land (work flag 0x100) only while a player is within its radius + 16, as moving land is.
#pragma once

struct Task;

// The object's load routine, named "TEST LIFT" in the test level's object list.
void TestLiftLoad(Task* task);
