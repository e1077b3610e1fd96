// Kipo's end of stage (KipoStageClear, players.h): the race is settled by who opened the release object,
// then the win camera, sound and music or the losing voice, and the race result banner. Also the voice
// played six frames later and the two tests of Kipo's action byte that the garden's creatures ask.
// Game thread only; no clock.
#pragma once
#include <cstdint>

struct Task;

// Plays the voice on the sixth frame from now (a level-1 task with the fourth work {frames left, voice});
// nothing when no task is available.
void KipoDelayedVoice(int32_t voice);
void KipoDelayedVoiceExec(Task* task);

// 1 when the mode byte (the first byte of a TaskWork) is 66, Kipo's garden call / 22, Kipo's put-down.
int32_t IsModeByte66(const uint8_t* work);
int32_t IsModeByte22(const uint8_t* work);
