// The jungle field's shrines and story puzzles: the hidden gate with its six lamp switches ("O HIDDEN
// GATE", a lights-out puzzle), the block wall that falls apart for Brudo ("O BLOCK ENTRY"), the statue that
// moves aside ("O BRUDO STUTUE"), the great gem over its altar ("O MASTER GLINDER", whose look is the
// altar byte of the story flags) and the seven small gems on their pedestals ("O NYRU GLINDER").
//
// Determinism: game thread only; frames count logic steps; the wall's pieces draw from the game
// generator.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kJDLamps = 6;
// The story flag byte holding the altar's look (0, 1 or 2); saved with the story flags.
inline constexpr int32_t kJDAltarFlag = 37;

// The lamp row the hidden gate writes (kJDLamps bytes, 0 off, 1 lit).
const uint8_t* JDLampRow();
// Player 1 is Brudo and (flag 290 set ? flag 294 : the locks of kinds 2 and 3 are both open).
int32_t BlockEntryCanBreak();
// The live "O NYRU GLINDER" objects.
int32_t JDSmallGemCount();

// The object-list loaders.
void JDHiddenGateLoad(Task* task);
void JDBlockEntryLoad(Task* task);
void JDStatueLoad(Task* task);
void JDMasterGemLoad(Task* task);
void JDSmallGemLoad(Task* task);
