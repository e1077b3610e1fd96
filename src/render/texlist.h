// Texture lists filled from texture archives, and the tables that decide which archives are in memory:
// the lists of each playable character, the object sets every stage uses, the object lists of each
// level and the extra lists of a level/act key. Characters, keyed records and the texture table count
// references, so every load is matched by a release. An archive that is not found leaves its list
// unloaded and is reported on the debug log by name. Game thread only; the archive scratch list is one
// shared array, so loads do not overlap.
#pragma once
#include <cstdint>

#include "lib3d/types.h"

// A row of the texture-list tables: an archive name and its list. A null name: the list is loaded
// texture by texture (LoadTexListLocalized).
struct TexListPair {
    const char* name;
    TEXLIST* list;
};

// The largest archive LoadPvm can take.
inline constexpr uint32_t kPvmScratchEntries = 300;

// A record of the level/act table: the key (level << 8 | act), its number of pairs, its reference count
// (kept here, so the records are writable) and its pairs.
struct KeyedTexLists {
    int16_t key;
    int8_t count;
    int8_t refs;
    const TexListPair* pairs;
};

inline constexpr int32_t kTexListCharacters = 9;
inline constexpr int32_t kTexListObjectSets = 3;
inline constexpr int32_t kTexListLevels = 43;

// The four tables and the lists beside them, as the built-in content hands them over at start-up. Rows
// are arrays of pairs ended by a pair whose list is null; a level row starts with four fixed pairs whose
// null lists leave their slot empty. `keyed` ends with a null record pointer.
struct TexListTables {
    const TexListPair* const* characters; // kTexListCharacters rows (a null row: nothing to load)
    const TexListPair* const* objectSets; // kTexListObjectSets rows; a row's first pair is the common list
    const TexListPair* const* levels;     // kTexListLevels rows
    const TexListPair* level29Story;      // level 29 while the character's story flag is set
    const TexListPair* missions;          // appended to the level's further lists in mission mode
    KeyedTexLists* const* keyed;
};

// Installs the tables (start-up); null removes them, and every load then finds no row.
void InstallTexListTables(const TexListTables* tables);

// The pursuer robot's list, loaded with character 5's lists; the character code installs its loader.
void SetPursuerRobotTexListLoader(void (*load)());

// Archives --------------------------------------------------------------------------------------------

// Loads the archive into the list through the scratch list: the list keeps its own count and names; its
// entries get the archive's textures and attribute 0 (entries beyond the archive's count get null, and the
// archive's textures beyond the list's count are not kept). Returns the replacement table's count of
// entries visited (the list's count); -1 when the archive is not found, cannot be read or is incomplete
// (the list is then unchanged and nothing stays referenced), or for a null list.
int32_t LoadPvm(const char* name, TEXLIST* list);

// Looks for the archive in "SYSTEM_PS3\" then "SYSTEM\" and reads it into the list (hxLoadPvm's
// result), or -1 when it is in neither folder.
int32_t FindAndLoadPvm(const char* name, TEXLIST* list);

// Reads the archive straight into the list (no search, no scratch list): hxLoadPvm's result.
int32_t LoadPvmMEM2(const char* name, TEXLIST* list);

// Loads the list texture by texture with the text language's substitute file names (the names are put
// back afterwards).
void LoadTexListLocalized(TEXLIST* list);

// The form of the display digits' archive "CON_REGULAR" for a text language.
const char* ConRegularListName(int32_t language);

// Characters --------------------------------------------------------------------------------------------

// Loads character id's lists (0-8) when its count is 0, then counts a reference; returns id.
int32_t LoadCharacterTexLists(int32_t id);
// Drops a reference, releasing the lists on the last; returns id (the count when it is already 0).
int32_t ReleaseCharacterTexLists(int32_t id);
// Releases every loaded character's lists and sets every count to 0.
void ReleaseAllCharacterTexLists();
// The first list of character id's row (what its drawing makes current), or null without one.
TEXLIST* GetCharacterTexList(int32_t id);

// Object sets -------------------------------------------------------------------------------------------

// Loads object set n (0 normally, 2 in levels 36 and 37): its first pair is the common list.
void LoadObjectTexLists(int32_t set);
// Releases the common list and the set's lists.
void ReleaseObjectTexLists();
// Makes the common list (its texture 58 is the drop shadow) current; 1, or 0 when none is loaded.
int32_t SetCommonTexList();

// Levels ------------------------------------------------------------------------------------------------

// Loads the current level's object lists (four fixed slots, then further lists; the mission lists in
// mission mode). Archive names follow the text language where the level has language forms.
void LoadLevelTexLists();
// Releases them and blacks out the frame.
void ReleaseLevelTexLists();
// Makes the level's first slot current; 1, or 0 when none is loaded.
int32_t SetLevelTexList();
// 1 when the level's first slot holds a list.
int32_t IsLevelTexListLoaded();
// The level's further list n (those after the four slots: a boss level's own archives), or null.
TEXLIST* GetLevelFurtherTexList(int32_t n);

// Level/act keys (level << 8 | act) -----------------------------------------------------------------------

// Loads the key's lists when its count is 0, then counts a reference; 1, or 0 for a key without lists.
int32_t LoadKeyedTexLists(int32_t key);
// Drops a reference, releasing the lists at 0; 1, or 0 for a key without lists.
int32_t ReleaseKeyedTexLists(int32_t key);
