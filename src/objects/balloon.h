// The balloon ("O BALOON"), the goal of character 5's stages: it bobs and sways in place until she
// touches its basket, then dips, carries her up while the stage-clear sequence runs and leaves once the
// clear event plays. No clock; the start phase uses the game generator. Game thread only.
#pragma once

struct Task;

// Loader and exec: mode 0 set-up, 1 idle, 2 picked up, 3 rising, 4 leaving; display DrawBalloon.
void ObjectBalloon(Task* task);
void DrawBalloon(Task* task);
