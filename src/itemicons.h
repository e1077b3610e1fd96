// The item-icon row of the in-game display.
#pragma once

// Empties the row (a character change).
void ResetItemIconRow();
