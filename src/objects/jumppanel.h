// Jump panels: numbered plates ("O JPanel", "O JUMP PANEL") that form a route of up to ten. When player 0
// lands on a panel the next one of the chain is armed, and the character's own action code flies him
// to it with JumpPanelAimPlayer. Panel 0 is an invisible start marker that ends a route. The chain is
// indexed by panel number; the dynamic-land set-up of every stage start empties it.
// No clock, no random numbers. Game thread only.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;

// The panels' kind mark in their TaskWork id byte.
inline constexpr uint8_t kJumpPanelKindMark = 8;
inline constexpr int32_t kJumpPanelChainLength = 10;

// Empties the chain (stage set-up).
void ClearJumpPanelChain();

// For the player on a panel: -1 on panel 0 (the marks are cleared), 1 when the landing face was hit and
// the panel has been stood on for fewer than 30 frames, else 0 (the marks cleared; player 0 also gets
// them cleared when he touches none).
int32_t CheckJumpPanelHit(TaskWork* work);
// The player has landed on the panel it touches: that panel is used, the next of the chain (or panel 0
// after panel 9 or before an empty slot) is armed.
void ActivateNextJumpPanel(TaskWork* work);
// Flies the player one frame towards the armed panel: 0 when none is armed or on arrival (the player
// is then placed on it and the landing flash shows), else the distance left divided by 9.
int32_t JumpPanelAimPlayer(TaskWork* work, MotionWork* motion, PlayerWork* player);
// 1 when the player is player 0 and its last contact was a jump panel.
int32_t IsOnJumpPanel(TaskWork* work);
// The highest chain slot whose panel is used, else 0 (stages ask it).
int32_t GetLastUsedJumpPanel();

// Loader of a panel (the number in parameter 1; 10 or more, below 0 or none mean 0).
void ObjectJumpPanel(Task* task);
