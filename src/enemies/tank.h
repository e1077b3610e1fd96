// "E SAITO": the charging tank. It rolls about near its home on two treads, turns away from what it
// bumps into, and on seeing a player revs (shaking and smoking), charges along its heading until the
// player is behind it (at most 180 frames), brakes and revs again. A hit knocks it about for a few frames
// before it explodes. Its treads scroll their own copy of the texture coordinates; its exhaust fades in
// while it charges. Random values come from the game generator.
#pragma once
#include <cstdint>

struct Task;

// The object-list exec; its first frame sets the tank up (a tank whose tread copies cannot be had from
// the game heap is deleted).
void ChargingTankExec(Task* task);
void ChargingTankDisplay(Task* task);

// Tank modes.
enum : uint8_t {
    kTankSetUp = 0,
    kTankRoll = 1,
    kTankTurn = 2,
    kTankRev = 3,
    kTankCharge = 4,
    kTankBrake = 5,
    kTankKnocked = 7,
    kTankDestroyed = 8,
};

// The exhaust level (never below 35).
int32_t GetTankExhaust(const Task* task);
