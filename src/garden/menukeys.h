// The garden menus' pad buttons (bits of the menu pad's presses), the sounds they play, and the calls that
// read the one and play the other.
#pragma once

#include <cstdint>

inline constexpr uint32_t kMenuPadUp = 0x10, kMenuPadDown = 0x20, kMenuPadLeft = 0x40, kMenuPadRight = 0x80;
inline constexpr uint32_t kMenuPadConfirm = 0x4 | 0x8; // either face button
inline constexpr uint32_t kMenuPadCancel = 0x2;

inline constexpr int32_t kMenuSeMove = 1, kMenuSeConfirm = 607, kMenuSeBack = 610, kMenuSeRefuse = 29;

// A menu sound (no owner, priority 0).
void PlayMenuSound(int32_t id);
// The refusal sound, cut short and played again.
void PlayMenuRefusal();
// The buttons of the mask newly pressed on pad 0.
uint32_t MenuPressed(uint32_t mask);
