// The playable characters' start-up tables: for characters 0 (Torvo), 2 (Kipo), 3 (Brudo), 5 (Lirra),
// 6 (Q408) and 7 (Dunmo) an animation table that the player's animation controller indexes by animation
// number, the weld tables that close the seams of the jointed model and track chosen nodes, and the small
// node, model and action sets of the support tasks. Every word that names linked model data is filled by
// FillCharacterTables from the character data module before the main sequence; the tables then keep
// their shape, and only the character code changes single fields (weld modes, a chained animation).
//
// Placeholder animations: an entry whose action is null (Torvo 75 and 76, Brudo 39 and 40, Dunmo 50 to 54,
// 77, 79 and 81 to 85) has no model until a stage binds one. The controller must not play it: a request for
// such an entry keeps the current animation (and is logged once).
#pragma once
#include <cstdint>

#include "lib3d/action.h"
#include "lib3d/types.h"

// One animation of a character.
struct CharAnimEntry {
    ACTION* action;    // null in placeholder entries
    uint8_t nodeCount; // nodes of the action's tree (a blend keeps one key per node)
    int8_t mode;       // the play mode entered once the change to this entry is complete
    uint16_t next;     // the entry that follows in the ending modes; inside the same table
    float blendStep;   // share of the blend done per frame; 1.0 changes at once
    float speed;       // motion frames per game frame
};

// Play modes of the animation tables.
enum : int8_t {
    kAnimLoop = 3,
    kAnimOnce = 4,
    kAnimOnceHold = 5,
    kAnimBackwards = 6,
    kAnimLoopSpeedA = 9,
    kAnimLoopSpeedB = 10,
    kAnimManual = 12,
};

// One seam or tracker of a character's model; a null root ends a table. The record is the 3D library's
// weld record: root (used only while the current animation's tree is this one), nodes A and B (B null for
// a tracker), the pair count (trackers: the axis tracked, 0 x, 1 y, else z), the kind in `mode` (0 off,
// 1 meet halfway, 2 B follows A, 3 A follows B, 4-9 tracker into slot 0-5), the node indices filled by
// the player code at set-up (255: not found, skipped), the rest vertices while the welds are on (null in
// the tables) and the vertex pairs {vertex of node A's model, vertex of node B's model}.
using JoinVertexEntry = VertexJoin;

enum : int8_t {
    kJoinOff = 0,
    kJoinMidpoint = 1,
    kJoinBFollowsA = 2,
    kJoinAFollowsB = 3,
    kJoinTrackFirst = 4,
    kJoinTrackLast = 9,
};

// Three nodes handed to a head-look task.
struct NodeTriple {
    OBJECT* nodes[3];
};

inline constexpr int kTorvoAnimCount = 147;
inline constexpr int kKipoAnimCount = 136;
inline constexpr int kBrudoAnimCount = 115;
inline constexpr int kLirraAnimCount = 102;
inline constexpr int kQ408AnimCount = 91;
inline constexpr int kDunmoAnimCount = 105;

extern CharAnimEntry TorvoAnimTable[kTorvoAnimCount];
extern CharAnimEntry KipoAnimTable[kKipoAnimCount];
extern CharAnimEntry BrudoAnimTable[kBrudoAnimCount];
extern CharAnimEntry LirraAnimTable[kLirraAnimCount];
extern CharAnimEntry Q408AnimTable[kQ408AnimCount];
extern CharAnimEntry DunmoAnimTable[kDunmoAnimCount];

// Weld tables, each ended by a null root (sizes include the end).
extern JoinVertexEntry TorvoWeldTable[37];      // 29 welds, 7 trackers
extern JoinVertexEntry TorvoAltWeldTable[8];    // 7 trackers: while the alternative-mode flag is set
extern JoinVertexEntry TorvoActorWeldTable[16]; // 15 welds
extern JoinVertexEntry KipoWeldTable[30];       // 24 welds, 5 trackers
extern JoinVertexEntry KipoActorWeldTable[25];
extern JoinVertexEntry BrudoWeldTable[30];
extern JoinVertexEntry BrudoActorWeldTable[25];
extern JoinVertexEntry LirraWeldTable[18]; // 12 welds, 5 trackers
extern JoinVertexEntry LirraActorWeldTable[13];
extern JoinVertexEntry Q408WeldTable[5];       // 4 trackers
extern JoinVertexEntry DunmoWeldTable[17];     // 4 meeting halfway, 6 following, 6 trackers
extern JoinVertexEntry DunmoActorWeldTable[9]; // 4 meeting halfway, 4 following

// Support-task sets.
extern NodeTriple TorvoHeadNodes;
extern NodeTriple KipoHeadNodes[2];
extern NodeTriple BrudoHeadNodes;
extern NodeTriple LirraHeadNodes;
extern NodeTriple DunmoHeadNodes;
extern MODEL* TorvoSwapModelsA[4]; // blended during animation 13
extern MODEL* TorvoSwapModelsB[4];
extern MODEL* TorvoModelSet[4];
extern MODEL* BrudoSwapModels[3];
extern MODEL* DunmoSwapModels[2];
extern ACTION* TorvoSupportActions[22]; // null slots are empty
extern ACTION* KipoSupportActions[20];
extern OBJECT* Q408HandNodes[10]; // null-ended
extern ACTION* Q408TargetActions[6];

// The character's animation table (ids 0, 2, 3, 5, 6, 7) and its entry count; null and 0 otherwise.
CharAnimEntry* GetCharacterAnimTable(int32_t character, int32_t* count);

// The character's player weld table (character 0: the alternative one when `alternative`); null for a
// character without one.
JoinVertexEntry* GetCharacterWeldTable(int32_t character, bool alternative);

// Fills every table above from the bound character tables, except Dunmo's actor weld table, which
// FillLateCharacterTables fills with the hub-field tables. Start-up only, after the modules are loaded; a
// table element outside its export stops start-up.
void FillCharacterTables();
void FillLateCharacterTables();

// The action-pointer field of row `row` of the character's animation table, or null when the table or
// the row does not exist. LoadCharacterMotions re-points rows of characters 0, 3 and 7.
ACTION** CharacterAnimationActionSlot(int32_t character, int32_t row);

// Entry `index` of the character's actions table ("___TORVO_ACTIONS" for 0 ...), or null.
ACTION* CharacterActionListEntry(int32_t character, int32_t index);
