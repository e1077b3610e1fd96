// The mirror hall of level 3 act 2: objects that should show in its mirrors ask for a
// reflection when they are set up.
#pragma once

struct Task;

// Gives the object a child task that, on level 3 act 2 only, draws the object again mirrored in each
// mirror plane of the room (elsewhere the child does nothing). Returns the child, or null when no task is
// free.
Task* CreateMirrorReflection(Task* task);
