// Floor switches and the switch-state table: a switch writes its state under its number, and doors,
// lifts and other machinery read the table by that number, so neither side knows the other. The mission
// mode keeps its own switches in numbers 32 to 47. The table is cleared at every stage set-up (the
// dynamic-land set-up calls ResetSwitchStates). Numbers outside 0 to 47 are ignored: a write changes
// nothing, a read answers 0. Game thread only; nothing here reads the clock.
#pragma once

#include <cstdint>

struct Task;

inline constexpr int32_t kSwitchCount = 48;

// Bit 0 of entry n := on != 0 and its changed bit := 1 (also when the value is the same); returns n.
int32_t SetSwitchState(int32_t n, int32_t on);
// Bit 0 (on) and bit 1 (changed) of entry n, as 0 or 1.
int32_t GetSwitchState(int32_t n);
int32_t GetSwitchChanged(int32_t n);
// Every entry := 0.
void ResetSwitchStates();

// Switch kinds (param x; values outside 0 to 4 become 4, which toggles).
enum : int16_t {
    SwitchToggle = 0,
    SwitchPush = 1,
    SwitchTimed = 2, // turns off param z frames (5 outside 6..29999) after the press has ended
    SwitchOnOnly = 3,
    SwitchUndefined = 4,
};

// The "O SWITCH" exec named in the object lists (task work and work3): param x the kind, param y the
// number (48 and above, and negative numbers, become 47), param z the timed kind's frames. Pressed by
// standing on it, by a hit from an object of collision kind 1 or from character 5; solid ground while it
// has a land node (none when the dynamic land pool is used up: presses still work then).
void ObjectSwitch(Task* task);

// A running switch's kind and number, the frames its press still lasts (18 after the last contact) and
// its lamp; -1 for a task that is not a running switch.
int32_t GetObjectSwitchKind(const Task* task);
int32_t GetObjectSwitchNumber(const Task* task);
int32_t GetObjectSwitchPress(const Task* task);
int32_t GetObjectSwitchLit(const Task* task);
