/*
 * Builds fixed global arrays of action records, each pairing a model tree with a motion, for
 * cutscenes, character select, the movie scene and the robots. Constant tables say which
 * character, export and element feeds a record; the fillers walk them, fetch the tree through
 * BoundTables or from the linked figures, and store the pair. BoundTables is read while a filler
 * runs, so the module tables have to be bound before that. The select lists and
 * GetExtraCharacterAction hand out addresses inside the arrays, which are valid even before the
 * records are filled.
 */
#include "data/actions.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "data/moduletables.h"
#include "orv/DataModule.h"

#include <vector>

ACTION CutsceneActions[kCutsceneActionCount];
ACTION ExtraCharacterActions[5];
ACTION CharacterSelectActions[7];
ACTION* CharacterSelectActionLists[6][5];
MoviePoseRecord BrudoMoviePose;
ACTION RobotActionSets[3][4];
OBJECT* SavedCutsceneLinks[13];

namespace {

constexpr const char* kChr = "chrmodels";

struct CharacterObjects {
    int8_t character;
    const char* objects;
    // A pointer to member names the field and not its present value, so the constant table can
    // exist before the modules are bound.
    void* BoundTableSet::*table;
};

const CharacterObjects kCharacters[] = {
    {0, "___TORVO_OBJECTS", &BoundTableSet::TORVO_OBJECTS},
    {2, "___KIPO_OBJECTS", &BoundTableSet::KIPO_OBJECTS},
    {3, "___BRUDO_OBJECTS", &BoundTableSet::BRUDO_OBJECTS},
    {5, "___LIRRA_OBJECTS", &BoundTableSet::LIRRA_OBJECTS},
    {6, "___Q408_OBJECTS", &BoundTableSet::Q408_OBJECTS},
    {7, "___DUNMO_OBJECTS", &BoundTableSet::DUNMO_OBJECTS},
};

const CharacterObjects* ForCharacter(int32_t character) {
    for (const CharacterObjects& c : kCharacters)
        if (c.character == character) return &c;
    return nullptr;
}

// The character must be 0, 2, 3, 5, 6 or 7: ForCharacter gives null for others, and its result is
// used at once.
OBJECT* CharacterObject(int32_t character, int32_t element) {
    const CharacterObjects* c = ForCharacter(character);
    return BoundAs<OBJECT>(BoundTables.*(c->table), kChr, c->objects, element);
}

// A record on a tree, with a motion of the program made for that tree's node count.
ACTION MakeRecord(OBJECT* tree, int32_t variant, int32_t extraTracks = 0) {
    // The track count follows the tree: 60 nodes with 2 extra tracks ask for a motion of 62. The
    // record points at the tree and holds no copy.
    return ACTION{tree, GetLinkedMotion(CountTreeNodes(tree) + extraTracks, variant)};
}

// Character 7 hangs his belt and his rod's tip on his figure as he plays, so a draw of it in play walks
// two nodes more than the figure was built with: the motions played on it carry their tracks.
constexpr int8_t kHangingCharacter = 7;
constexpr int32_t kHungNodes = 2;
int32_t HungTracks(int32_t character) {
    return character == kHangingCharacter ? kHungNodes : 0;
}

// The cutscene records by model, in order.
struct SourceRun {
    int8_t character;
    const char* exportName;
    int32_t element;
    int32_t records;
};
// The counts add up to 351, the size of CutsceneActions. Position alone decides an index:
// character 0 takes 0 to 79, character 2 takes 80 to 141 and then 142 to 145. Changing a count or
// moving a row shifts the records behind it, and scripts naming those records would get other
// actions.
constexpr SourceRun kRuns[] = {
    {0, "___TORVO_OBJECTS", 0, 80}, {2, "___KIPO_OBJECTS", 0, 62},   {2, "___KIPO_OBJECTS", 1, 4},
    {3, "___BRUDO_OBJECTS", 0, 35}, {5, "___LIRRA_OBJECTS", 0, 87},  {6, "___Q408_OBJECTS", 0, 31},
    {7, "___DUNMO_OBJECTS", 0, 35}, {-1, "___KUV03_OBJECTS", 1, 10}, {-1, "___KUV03_OBJECTS", 7, 6},
    {-1, "___KUV03_OBJECTS", 6, 1},
};

const std::vector<CutsceneActionSource>& Sources() {
    // Expanded once, at the first call, and not changed afterwards, so references into the vector
    // stay valid.
    static const std::vector<CutsceneActionSource> sources = [] {
        std::vector<CutsceneActionSource> s;
        for (const SourceRun& r : kRuns)
            for (int32_t i = 0; i < r.records; ++i)
                s.push_back(CutsceneActionSource{r.character, r.exportName, r.element});
        return s;
    }();
    return sources;
}

constexpr int8_t kExtraCharacters[5] = {2, 3, 5, 6, 7};

// Character-select records: characters 0, 2, 3, 5, 7, then character 6 twice.
constexpr int8_t kSelectCharacters[7] = {0, 2, 3, 5, 7, 6, 6};

struct SelectList {
    int8_t character;
    const char* actions;
    void* BoundTableSet::*table;
    int32_t elements[3];
    int32_t elementCount;
    int32_t selectFirst; // its records in CharacterSelectActions
    int32_t selectCount;
};
// The zeros past elementCount are padding, not element 0. Character 7 has the longest list, 3 + 1
// of the five slots, so each list keeps a null at its end. Character 6 starts at 5, behind
// character 7's record at 4, as in kSelectCharacters.
const SelectList kSelectLists[6] = {
    {0, "___TORVO_ACTIONS", &BoundTableSet::TORVO_ACTIONS, {5, 100, 0}, 2, 0, 1},
    {2, "___KIPO_ACTIONS", &BoundTableSet::KIPO_ACTIONS, {17, 39, 0}, 2, 1, 1},
    {3, "___BRUDO_ACTIONS", &BoundTableSet::BRUDO_ACTIONS, {81, 40, 0}, 2, 2, 1},
    {5, "___LIRRA_ACTIONS", &BoundTableSet::LIRRA_ACTIONS, {70, 29, 0}, 2, 3, 1},
    {6, "___Q408_ACTIONS", &BoundTableSet::Q408_ACTIONS, {2, 0, 0}, 1, 5, 2},
    {7, "___DUNMO_ACTIONS", &BoundTableSet::DUNMO_ACTIONS, {16, 29, 30}, 3, 4, 1},
};

// The linked data word of the movie pose record.
constexpr float kMoviePoseData[4] = {0.0f, 0.0f, 0.0f, 1.0f};

// Which robot action takes which of character 6's motions.
constexpr int32_t kRobotMotions[3][3] = {{3, 0, 2}, {0, 3, 2}, {2, 0, 3}};
constexpr int32_t kRobotNodes = 77;

OBJECT* SiblingSteps(OBJECT* root, int steps) {
    OBJECT* n = root;
    // A chain shorter than the steps asked for gives null.
    for (int i = 0; i < steps && n != nullptr; ++i)
        n = n->sibling;
    return n;
}

} // namespace

const CutsceneActionSource& GetCutsceneActionSource(int32_t index) {
    // The index must lie between 0 and 350; this access has no range check.
    return Sources()[size_t(index)];
}

ACTION* GetExtraCharacterAction(int32_t character) {
    for (int i = 0; i < 5; ++i)
        if (kExtraCharacters[i] == character) return &ExtraCharacterActions[i];
    return nullptr;
}

void FillCharacterSelectActions() {
    for (int i = 0; i < 7; ++i)
        CharacterSelectActions[i] = MakeRecord(CharacterObject(kSelectCharacters[i], 0), 200 + i);
}

void FillCharacterSelectActionLists() {
    for (int l = 0; l < 6; ++l) {
        const SelectList& s = kSelectLists[l];
        int32_t at = 0;
        for (int32_t i = 0; i < s.elementCount; ++i)
            CharacterSelectActionLists[l][at++] =
                BoundAs<ACTION>(BoundTables.*(s.table), kChr, s.actions, s.elements[i]);
        for (int32_t i = 0; i < s.selectCount; ++i)
            CharacterSelectActionLists[l][at++] = &CharacterSelectActions[s.selectFirst + i];
        while (at < 5)
            CharacterSelectActionLists[l][at++] = nullptr;
    }
}

void FillMovieSceneRecords() {
    BrudoMoviePose = MoviePoseRecord{BoundAs<ACTION>(BoundTables.BRUDO_ACTIONS, kChr, "___BRUDO_ACTIONS", 15),
                                     1.0f,
                                     GetLinkedTexList("BRUDO"),
                                     kMoviePoseData,
                                     0.44f,
                                     180,
                                     0.0f,
                                     0.0f,
                                     0.0f};
}

void FillCutsceneActions() {
    for (int32_t i = 0; i < kCutsceneActionCount; ++i) {
        const CutsceneActionSource& s = GetCutsceneActionSource(i);
        // The source's exportName is used here only for the past field's models. Character rows
        // take theirs from kCharacters, so the two tables must agree.
        OBJECT* tree = s.character >= 0 ? CharacterObject(s.character, s.element)
                                        : BoundAs<OBJECT>(BoundTables.KUV03_OBJECTS, "kuv03models",
                                                          s.exportName, s.element);
        CutsceneActions[i] = MakeRecord(tree, i);
    }
}

void FillExtraCharacterActions() {
    for (int i = 0; i < 5; ++i)
        ExtraCharacterActions[i] =
            MakeRecord(CharacterObject(kExtraCharacters[i], 0), 300 + i, HungTracks(kExtraCharacters[i]));
}

void PatchRobotActionSets() {
    // The linked sets: every action on its robot's tree with a motion of the program's own.
    for (int s = 0; s < 3; ++s) {
        OBJECT* robot = GetLinkedFigure(kRobotNodes, 24 + s);
        for (int a = 0; a < 4; ++a)
            RobotActionSets[s][a] = ACTION{robot, GetLinkedMotion(kRobotNodes, 400 + s * 4 + a)};
        // Has to follow the loop above, which would overwrite the borrowed motions. In set 1,
        // action 0 ends with motion 0 of character 6, while action 3 keeps its linked motion,
        // variant 407.
        for (int a = 0; a < 3; ++a)
            RobotActionSets[s][a].motion =
                BoundAs<MOTION>(BoundTables.Q408_MOTIONS, kChr, "___Q408_MOTIONS", kRobotMotions[s][a]);
    }
}

OBJECT* GetCutsceneLinkTree(int32_t which) {
    return GetLinkedSceneTree(which == 0 ? 0 : 1);
}

void SaveCutsceneTreeLinks() {
    // The root needs at least two siblings after it, because the node's links are read right away.
    OBJECT* first = SiblingSteps(GetCutsceneLinkTree(0), 2);
    for (int i = 0; i < 3; ++i) {
        // The same three pointers go to 0, 3 and 6 onward. They are copies, so cutting the tree
        // later leaves them as they were.
        SavedCutsceneLinks[i * 3] = first;
        SavedCutsceneLinks[i * 3 + 1] = first->child;
        SavedCutsceneLinks[i * 3 + 2] = first->sibling;
    }
    OBJECT* second = SiblingSteps(GetCutsceneLinkTree(1), 3);
    SavedCutsceneLinks[9] = second;
    SavedCutsceneLinks[10] = second->child;
    SavedCutsceneLinks[11] = second->sibling;
    SavedCutsceneLinks[12] = second;
}
