// The shared enemy record and its routines, as the other subsystems call them.
#pragma once

struct Task;

// Detaches the lock-on marker from a target task (a fading marker fades out, any other is freed);
// nothing when the target has none.
void ReleaseLockOnMarker(Task* task);
