// The market's scenery tasks: the shopkeeper, the goods stand and the lamp, each drawing its model of the
// market's object data with one of its motions at a fixed place before the shop camera, the first two
// choosing their next motion at random whenever a loop ends. Game thread only.
#pragma once

struct Task;

// The three scenery tasks, children of the parent.
void al_createshopscenery(Task* parent);
