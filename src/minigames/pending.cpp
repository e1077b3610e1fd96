// Temporary bodies for the mini-games, until they are built.
#include "minigames/shooting.h"

void ShootingPlayerMain(Task*) {}
