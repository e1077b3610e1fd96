// Level-load set-up of the bosses that need work areas of their own.
#pragma once

// Allocate the work areas of levels 23 and 25 and leave their release routine pending. Called by
// LoadLevelModules before the level's layouts.
void KessikBossLoad();
void Q407Mk2BossLoad();
