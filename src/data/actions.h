// Action records built at start-up: pairs of a character's (or the past field's) model tree from a data
// module with a motion of the program's own data, for the cutscene scripts, the character-select scene,
// the movie scene and the animation tables; the robots' action sets that borrow character 6's motions;
// and the links of two cutscene model trees saved before any cutscene cuts them. Filled once before the
// main sequence; nothing rebuilds them later.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

inline constexpr int kCutsceneActionCount = 351;

// Where a cutscene action's tree comes from: the objects export and its element.
struct CutsceneActionSource {
    int8_t character; // 0, 2, 3, 5, 6, 7; -1 for the past field's models
    const char* exportName;
    int32_t element;
};

// The cutscene scripts name these records directly when they queue an actor's action.
extern ACTION CutsceneActions[kCutsceneActionCount];
const CutsceneActionSource& GetCutsceneActionSource(int32_t index);

// The extra character actions of characters 2, 3, 5, 6 and 7 (in that order): element 0 of the
// character's objects with a motion of the program; named by one entry of each animation table.
extern ACTION ExtraCharacterActions[5];
// The extra action of the character, or null for a character without one.
ACTION* GetExtraCharacterAction(int32_t character);

// Character-select actions: one each for characters 0, 2, 3, 5 and 7, two for character 6.
extern ACTION CharacterSelectActions[7];
// One null-ended list per playable character (0, 2, 3, 5, 6, 7 in that order), named by the scene's
// character table.
extern ACTION* CharacterSelectActionLists[6][5];

// The movie scene's pose record of character 3 (its pose list's only record).
struct MoviePoseRecord {
    ACTION* action;
    float scale;
    TEXLIST* texList;
    const void* data;
    float height;
    int32_t angle;
    float x, y, z;
};
extern MoviePoseRecord BrudoMoviePose;

// The three robot action sets (the level-24 boss robot, the rival robots Q409 and Q410): four actions on
// one robot tree each; the first three take their motions from character 6's motions.
extern ACTION RobotActionSets[3][4];

// The saved links of the two cutscene trees: {node, child, sibling} three times for the first tree's node
// two sibling steps from its root, then {node, child, sibling} and {node} for the second tree's node three
// sibling steps from its root.
extern OBJECT* SavedCutsceneLinks[13];
// The two trees' roots (the linked words the cutscenes read).
OBJECT* GetCutsceneLinkTree(int32_t which);

// The fillers, in start-up order.
void FillCharacterSelectActions();
void FillCharacterSelectActionLists();
void FillMovieSceneRecords();
void FillCutsceneActions();
void FillExtraCharacterActions();
void PatchRobotActionSets();
void SaveCutsceneTreeLinks();
