// The fortress outside's static props (books, palm, parasol, deck chair, lamp, ornament, propeller) and
// the parked biplane: each draws its model at its position turned by its heading with the level's texture
// list and registers its collision, whose solid shapes stop the players; the deck chair and the biplane
// are solid through a land object.
//
// Determinism: game thread only.
#pragma once

struct Task;

void FKBookExec(Task* task);
void FKPalmExec(Task* task);
void FKParasolExec(Task* task);
void FKDeckChairExec(Task* task);
void FKLampExec(Task* task);
void FKOrnamentExec(Task* task);
void FKPropellerExec(Task* task);
// "O ORTAVEL2": nothing at all while the current character's biplane-gone flag is set or the fortress is
// down; otherwise its land object on the first frame, then drawn every frame.
void FKBiplaneExec(Task* task);
