// The flying-fortress hub field.
#pragma once

// Empties the list of tasks the fortress field keeps for its hooks. Called by TaskPoolInit before the
// pool is rebuilt.
void FKFieldHookReset();
