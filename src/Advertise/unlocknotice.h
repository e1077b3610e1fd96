// Unlock notices: when the emblem count or the count of cleared missions reaches a threshold, a message
// window near the bottom of the screen says what has become available. The caller checks after winning
// an emblem (or clearing a mission), starts the notice sequence when one is due and waits while one is
// showing. Only notice 0 (the Metal Torvo mode now open in the trials) has a text; any other notice
// number ends as soon as it comes up.
//
// No clock; game thread only.
#pragma once
#include <cstddef>
#include <cstdint>

// The notice number of a threshold index (emblem thresholds reached + mission thresholds reached).
int32_t GetUnlockNoticeIndex(int32_t emblems, int32_t missions);

// After an emblem was won: fills the notice list (nothing in the Metal Torvo mode). 1 when one is due.
int32_t CheckUnlockNotice();
// After a mission was cleared: the same by the mission thresholds.
int32_t CheckMissionUnlockNotice();
// The notice list as filled by the checks: up to three numbers, 255 after the last.
const uint8_t* GetUnlockNoticeList();

// Creates the notice task (list level 8) and, except on level 9 act 2 and in top-level mode 22, turns the
// camera to look at player 1. 1 when the task exists.
int32_t StartUnlockNotice();
// 1 while the notice task runs.
int32_t IsUnlockNoticeShowing();

// The text of a notice in the text language (English where the language has no text of its own); 0 for
// a notice without a text. `buffer` takes at most `size` bytes, ended by 0.
int32_t MakeUnlockNoticeText(char* buffer, size_t size, int32_t notice);
