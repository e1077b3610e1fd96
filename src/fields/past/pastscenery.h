// The past field's scenery props: the fires, flame rings and smoke of the burning village ("O FIRE", "O
// BURNING", "O FIRESMOKE", "O SMOKE" with its sparks), the plants that shake when touched ("O SHIDA",
// "O SOTETSU"), the trees and palms that burn at night ("O TREE", "O PALM"), the stairs ("O PYSTAIRS",
// "O BIGSTAIRS") and the great tree ("O JWOTREE") drawn by distance.
//
// Determinism: game thread only; frames count logic steps; the particles draw from the game generator.
#pragma once
#include <cstdint>

struct Task;

// TaskWork flags of the touch plants: shaking this frame, touched last frame, a touch began or ended.
inline constexpr uint16_t kPastPlantShaking = 0x200;
inline constexpr uint16_t kPastPlantTouched = 0x400;
inline constexpr uint16_t kPastPlantEdge = 0x800;

// The object-list loaders.
void PastFireLoad(Task* task);
void PastBurningLoad(Task* task);
void PastFireSmokeLoad(Task* task);
void PastSmokeLoad(Task* task);
void PastShidaLoad(Task* task);
void PastSotetsuLoad(Task* task);
void PastTreeLoad(Task* task);
void PastPalmLoad(Task* task);
void PastPyStairsLoad(Task* task);
void PastBigStairsLoad(Task* task);
void PastGreatTreeLoad(Task* task);
