// The city's animated props: the wall clock ("O BCLOCK"), whose hands run from 10:00, a minute every
// 3600 frames, and the kart and park signs ("O KARTKANBAN", "O WZKANBAN") of area 5, whose faces step
// through three textures, one every third frame. Placed in another area the signs only write "ACT POMPELL
// ONLY !" to the debug text and never draw.
//
// A clock's TaskWork: userWord = frame counter, id = minute, subMode = hour. A sign's: userByte =
// texture number, userWord = frame counter.
//
// Determinism: game thread only; frames count logic steps.
#pragma once
#include <cstdint>

struct Task;

inline constexpr int32_t kClockStartHour = 10;
inline constexpr int32_t kClockMinuteFrames = 3600;
inline constexpr int32_t kSignArea = 5;

void QMClockLoad(Task* task);
void QMClockExec(Task* task);
void QMClockDraw(Task* task);
void QMKartSignLoad(Task* task);
void QMParkSignLoad(Task* task);
void QMSignExec(Task* task);
void QMSignDraw(Task* task);
