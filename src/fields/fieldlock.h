// The hub fields' shared lock state: one byte that the field's lock objects may take their kind from and
// that the last story's cutscene in the jungle field writes. Game thread only.
#pragma once

#include <cstdint>

// 0 at start; the jungle field's lock kinds are 1 and 2, and 3 reads as kind 0.
extern uint8_t FieldLockState;
