// The garden trees.
#pragma once

// Writes every live tree's state back into its tree record (gardens 4..6).
void al_storetrees();
