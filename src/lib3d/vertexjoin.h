// Vertex joins of the character drawing: before a character is drawn in a scripted action, listed
// vertices of one node are moved onto the matching vertices of another node, or both onto their
// midpoint, using the node matrices of the pose being drawn; single-node entries record a node's world
// position and one of its axes into the player's attachment slots (for effects at hands and feet).
// Uses the weld records of lib3d/action.h. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

// A player's join record: the switch (1 = joins active), the node count of the character's tree (0:
// pose every node the table holds), and the weld list (backups filled by the character code).
struct EPJoinRecord {
    int16_t active;
    int32_t nodeCount;
    VertexJoin* joins;
};

// A player's attachment slots, six positions and six directions in the player's record: slot k is
// written by join mode 4 + k.
struct EPAttachSlots {
    VECTOR* position;
    VECTOR* direction;
};

// Where EPJoinVertexes finds a player's records, handed down by the game at start-up (InitGameSystem)
// and by tests: a player's join record and attachment slots (null without such a player), and whether
// a screen transition covers the game (the join records are then being set up again, and a missing
// record is not reported). A null entry answers null or false.
struct VertexJoinSource {
    EPJoinRecord* (*joinRecord)(int32_t player);
    EPAttachSlots* (*attachSlots)(int32_t player);
    bool (*transitionRunning)();
};
void SetVertexJoinSource(const VertexJoinSource& source);

// Joins the vertices of player n's welds whose root is the object, posed by the motion at the frame:
// mode 1 both to their midpoint, 2 B onto A, 3 A onto B; single-node entries (no node B) with modes 4 to
// 9 write node A's world origin and its axis (the pair count selects 0 x, 1 y, other z) to slot mode - 4.
// Writes a debug line when the player's joins are off or an entry has an unknown mode.
void EPJoinVertexes(int32_t player, OBJECT* object, MOTION* motion, float frame);
// The weld modes of two-node entries (0: the entry is off).
enum WeldMode : int8_t { kWeldOff = 0, kWeldMidpoint = 1, kWeldBOntoA = 2, kWeldAOntoB = 3 };
