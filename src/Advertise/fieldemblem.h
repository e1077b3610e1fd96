// The hub fields' hidden emblems: the "O EMBLEM" object, which spins in place until a player touches it,
// then sets its emblem in the live save record and starts the pick-up effect (the emblem turning to the
// camera under the emblem count, then growing and fading, player control cut off meanwhile, followed by
// an unlock notice when one is due). An emblem already won removes itself. Game thread only.
#pragma once

struct Task;

// The object's routine (object lists: task flags 2, list level 3, default spawn distance). Its placement
// gives the spin rate (x rotation) and the ID (first parameter, 0-3; larger values count as 3).
void ObjectFieldEmblem(Task* task);
