// The arena boundary of the character fights: a collision volume of kind 8 whose one shape's three sizes
// are its TaskWork scale + 10, keeping the fighters inside.
#pragma once

struct Task;

void ArenaBoundaryExec(Task* task);
