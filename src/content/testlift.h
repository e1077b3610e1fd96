// "TEST LIFT": a test-level platform of moving land that rises and sinks slowly (20 units over 240
// frames and back), so that objects resting on it (a ground-following ring) can be seen to follow it.
#pragma once

struct Task;

// The object's load routine, named "TEST LIFT" in the test level's object list.
void TestLiftLoad(Task* task);
