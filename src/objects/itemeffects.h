// The item effects the player control interface starts around a player (the barrier's shell of
// flickering pieces, the thunder barrier's sparks, the invincible glow with its sparkles), and the
// event-move turns that characters without the shared automatic-control handler use. The effects follow
// the player each frame and throw their pieces by the game generator, never the clock. Game thread only.
#pragma once

struct Task;
struct TaskWork;
struct MotionWork;
struct PlayerWork;
struct MODEL;

// First execs of the barrier (ItemShieldA), thunder-barrier (ItemShieldB) and invincibility effects,
// which the player core creates (level 2, a TaskWork whose value holds the player number in its low
// byte). The barriers play sound 6 and end as soon as player 0 loses their bit or the followed player
// goes; invincibility keeps player 0's ItemInvincible bit set for 1261 frames and then clears it.
void BarrierStart(Task* task);
void ThunderBarrierStart(Task* task);
void InvincibilityStart(Task* task);
// Their execs from the second frame on.
void BarrierExec(Task* task);
void ThunderBarrierExec(Task* task);
void InvincibilityExec(Task* task);
// Queues the model at the current matrix with the effects' sort bias (20048; none on level 3 act 2).
void DrawEffectModelLate(MODEL* model);

