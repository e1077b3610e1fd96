// Level 2's wind: "WC WIND" updraft columns with their swirl of leaves, "PU WIND" updraft boxes, "B LEAF"
// leaf spouts, "O SETIFF" leaf spirals, and the wind streams and the ride path that carry players along
// the level's paths. Random values come from the game generator, never the clock. Game thread only.
#pragma once

struct Task;

void UpdraftColumnExec(Task* task);
void UpdraftBoxExec(Task* task);
void LeafSpoutExec(Task* task);
void LeafSpiralEmitterExec(Task* task);
// The path execs named in the level's path records.
void WindStreamPathExec(Task* task);
void WindRidePathExec(Task* task);
