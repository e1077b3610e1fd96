// The shared chain counter of lock-on hits: one pending hit per destroyed target that carried a lock-on
// marker, shown and scored by a singleton counter task. Game thread only.
#pragma once

// Credits one pending hit to the counter task (task level 2), creating it when none runs.
void AddHitCount();
