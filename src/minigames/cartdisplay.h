// Drawing the cart: its body in one of three model variants with its colour and the two-digit ring
// counter shown through texture swaps on the shared materials, turning wheels, the body lean and a
// ground shade; the wreck (ten pieces that bounce and vanish), the drift dust and crash smoke, and the
// after-image trail that follows a launched cart. Game thread only; the wreck's spread draws from the
// game generator, nothing reads the clock.
#pragma once

#include <cstdint>

struct Task;
struct TaskWork;
struct OBJECT;

// Display of a cart in every mode but 7, and in mode 7.
void CartDisplay(Task* task);
void CartWreckDisplay(Task* task);
// Mode 7's step: the pieces fly, bounce and settle; 180 frames after they all rest the cart is done.
void CartWreckPieces(Task* task, TaskWork* work);
// The wheel node override: the wheel turns with the cart's speed.
void CartDrawWheel(OBJECT* node);
// Drift dust and crash smoke (the cart's movement calls it).
void CartDustAndSmoke(Task* task, TaskWork* work);
// Starts the after-image trail at the alpha; nothing while one runs.
void CartStartTrail(float alpha);
// Finds the digit and colour materials of the three variants (once per run).
void CartScanMaterials();
// The trail state: 0 idle, 2 in its first frame, 1 while it runs.
int32_t GetCartTrailState();
// The texture number a digit shows (0-9), the blank face for anything else.
uint16_t CartDigitTexture(int32_t digit);
