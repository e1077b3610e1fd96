// Thimbray's hanging bridges and breakable objects. "O TURI1" is a plain hanging bridge on the stage's
// first plank table (enemies/hangingbridge.h).
#pragma once
#include <cstdint>

struct Task;

// "O TURI1": the first plank table, then the hanging bridge's set-up with its default exec.
void InitHangingBridge(Task* task);
