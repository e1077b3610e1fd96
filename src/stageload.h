// Stage loading: motions, the level-change byte and the loaded-file buffers of the stage and the garden.
#pragma once
#include <cstdint>

// Loads the motions of a character.
void LoadCharacterMotions(int32_t character);

// Clears the stage's level-change byte.
void ClearLevelChangeByte();

// Frees the stage's loaded-file buffer when present.
void FreeStageFileBuffer();

// Frees the stage's and the garden's loaded-file buffers when present and forgets them.
void FreeLoadedFileBuffers();
