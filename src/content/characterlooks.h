// The playable characters' looks: the shapes their jointed figures draw. A figure's nodes keep their
// places; only what each node draws changes, so the characters play the same with any look.
#pragma once
#include <cstdint>

#include "content/modelkit.h"
#include "lib3d/types.h"

// Gives the figure under `root` (a BuildFigure tree with the limb order `limbs`, facing -x) the look of
// character `character` (0 Torvo, 2 Kipo, 3 Brudo, 5 Lirra, 6 Q408, 7 Dunmo): a body, a head with its
// face and marks, limbs whose pieces reach from each node to the next, hands and feet, in the character's
// colours. Every node keeps a model whose first kBoxPoints points no face uses (code that moves a box's
// corners moves nothing drawn). Nothing for another character or a tree of fewer than 11 nodes.
void DressCharacterFigure(OBJECT* root, int32_t character, FigureLimbs limbs);

// Gives the figure under `root` (a BuildFigure tree) the look of character `character` curled into a
// ball: the root draws a ball in the character's colour with its marks, centred `centre` from the root's
// place (in the root's frame, at the figure's scale); the other nodes keep models that draw nothing, their
// first kBoxPoints points unused. Nothing for another character.
void DressCharacterBall(OBJECT* root, int32_t character, VECTOR centre);

// The ball of character `character` curled up, of radius `radius` round `centre`, its first kBoxPoints
// points unused; null for another character.
MODEL* BuildCharacterBallModel(int32_t character, float radius, VECTOR centre);

// Q408's weapon as a one-node model for a figure `height` high: a housing with a barrel ahead (-x) and
// its muzzle.
MODEL* BuildQ408WeaponModel(float height);
