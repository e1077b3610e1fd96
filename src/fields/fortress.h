// The flying-fortress hub field.
#pragma once

// Empties the list of tasks the fortress field keeps for its hooks. Its slots are kept task pointers
// (KeepTaskPointer), so TaskPoolInit empties them too.
void FKFieldHookReset();
