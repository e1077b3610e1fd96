// Tasks the player core starts around a player.
#pragma once

struct Task;

// First exec of the per-player support task (the underwater bubbles); the player number is the last
// scale component of its TaskWork.
void BubbleEmitterInit(Task* task);
// Exec of the drowning countdown; the player number is the first byte of its fourth work record.
void DrownCountdownExec(Task* task);
