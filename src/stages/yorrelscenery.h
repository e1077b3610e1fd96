// Level 8's act-join pieces: the geometry that joins act 1 to act 2 ("ACT12JOIN", kind 0) and act 2 to
// act 3 ("ACT23JOIN", kind 1), each a dynamic land copy of its join model in its own place. The master
// task creates them when an act is entered; a placed "ACT23JOIN" keeps its status entry through act
// changes. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The loaders (kind 0 and kind 1): take a dynamic land node, copy the join model into it and enter it;
// without a free node the piece ends itself. The destructor frees the node.
void JoinPieceLoad(Task* task);
void JoinPieceLoad23(Task* task);
// Kind 0 lives only in level 8 acts 0 and 1, kind 1 only in acts 1 and 2; the land follows the task and
// is switched on while a player is near; then drawn.
void JoinPieceExec(Task* task);
void JoinPieceDisplay(Task* task);

// The snow mounds, rocks and stones (type 0-14 in the object list value): moving land from the type's
// template scaled by the SET parameters, switched on while a player is within its radius + 20; the
// destructor frees the land record. "O BigHone" is the same at scale 1. Without a free land record the
// object ends itself.
void SnowMoundLoad(int32_t type, Task* task);
void SnowMoundObject(Task* task);
void BigHoneLoad(Task* task);
void SnowMoundExec(Task* task);

// The plain scenery (kind 0-18 in the object list value, in the content's order): the tree with its
// collision shape where it has one; "Ki01" takes its shape only when it has none yet and draws sorted
// (flags 0x6000 with the camera within 80, else 0x4000). "O ICEJMP" is land scenery (type byte 9).
void YorrelSceneryLoad(Task* task);
void IceRampLoad(Task* task);
