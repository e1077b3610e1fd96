// The gaming hall's hanging decorations "O KAZB" to "O KAZG": solid models that carry a tilt about their
// own axis after their placed Y turn ("O KAZF" turns its two arm shapes with it). Work: user0.p = the
// root model, userByte = which decoration, subMode = tilt axis (0 about Z, else about X), the low half of
// user1 = tilt angle, userWord = frames. Game thread only; no random draws.
#pragma once
#include <cstdint>

struct Task;

// The tilt every decoration stands at.
inline constexpr int32_t kDecorTilt = 100;

void LoadDecorB(Task* task);
void LoadDecorC(Task* task);
void LoadDecorD(Task* task);
void LoadDecorE(Task* task);
void LoadDecorF(Task* task);
void LoadDecorG(Task* task);
void LumbrioDecorExec(Task* task);
void LumbrioDecorArmExec(Task* task);
void LumbrioDecorDisplay(Task* task);
