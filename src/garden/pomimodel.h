// The creature's model tree and its part slots.
#pragma once

struct Task;

// Builds the model tree of the record's type.
void al_buildmodel(Task* task);
// Fits the record's part slots to the model.
void al_applyparts(Task* task);
// Clears the parts' active flags and sets both overlay targets to 0.
void al_clearpartanims(Task* task);
// Draws the creature's body by its record's body form (nothing when it is not in view).
void al_drawpomi(Task* task);
