/*
 * Fills texture lists from archives and tracks which lists are in memory. The loaders look up a
 * row in the installed tables, choose a language form of the archive name where one exists, and
 * pass name and list to LoadPvm, which reads into a shared scratch list and moves the textures
 * across. Characters and keyed records are counted: archives are read at count 0 and released when
 * the count returns to 0. Object sets and levels have no count; they remember their lists in
 * arrays, which the matching release empties before the next load. InstallTexListTables comes
 * first, since without tables no row is found.
 */
#include "render/texlist.h"

#include <array>
#include <cstring>
#include <string>

#include "gamestate.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "lib3d/drawstate.h"
#include "lib3d/latedraw.h"
#include "modedispatch.h"
#include "orv/AppMain.h"
#include "render/Renderer.h"
#include "render/texreplace.h"
#include "render/texture.h"
#include "stageload.h"
#include "vy/vy_file.h"

namespace {

constexpr size_t kScratchNameBytes = 28;
constexpr int32_t kSetSlots = 32;
constexpr int32_t kLevelSlots = 4;
constexpr int32_t kFurtherLists = 64;
constexpr int32_t kMaxSwappedNames = 63;
constexpr int32_t kObjectLoadSkipFrames = 8;
constexpr int32_t kPursuerCharacter = 5;
constexpr int32_t kStoryLevel = 29;
constexpr int32_t kLanguageJapanese = 0;

// The scratch list every archive is read into first; its name buffers belong to the loading call.
std::array<TEXNAME, kPvmScratchEntries> g_scratch = {};
std::array<std::array<char, kScratchNameBytes>, kPvmScratchEntries> g_scratchNames = {};

const TexListTables* g_tables = nullptr;
void (*g_pursuerLoader)() = nullptr;
std::array<int8_t, kTexListCharacters> g_characterRefs = {};

TEXLIST* g_commonList = nullptr;
// One place more than the 32 lists a set can hold, so the null written after the last list fits
// even when the set is full.
std::array<TEXLIST*, kSetSlots + 1> g_setLists = {};
std::array<TEXLIST*, kLevelSlots> g_levelSlots = {};
std::array<TEXLIST*, kFurtherLists + 1> g_furtherLists = {};

// One row of file-name substitutions by text language.
struct TexListSubstitution {
    int32_t language;
    const char* file;
    const char* replacement;
};
constexpr TexListSubstitution kSubstitutions[] = {{kLanguageJapanese, "b32ascii", "b32ascii_j"}};

int32_t TextLanguage() {
    return GetScreenSettings().language;
}

// Judges a list by its first entry alone. A null texture there makes ReleaseRow and the level
// slots skip the release.
bool HasTexture(const TEXLIST* list) {
    return list != nullptr && list->textures != nullptr && list->nbTexture > 0 &&
           list->textures[0].texaddr != nullptr;
}

void LoadPair(const TexListPair& p) {
    if (p.list == nullptr) return;
    if (p.name != nullptr)
        LoadPvm(p.name, p.list);
    else
        LoadTexListLocalized(p.list);
}

// The name a set or level archive is loaded under in the text language; null: no form for it.
const char* LanguageForm(const char* name) {
    if (name == nullptr) return nullptr;
    const int32_t language = TextLanguage();
    if (std::strcmp(name, "CON_REGULAR") == 0) return ConRegularListName(language);
    if (std::strcmp(name, "OBJ_AL_RACE") == 0) return language == kLanguageJapanese ? name : "OBJ_AL_RACE_E";
    if (std::strcmp(name, "POMI_HYOUJI") == 0) {
        static constexpr const char* kForms[] = {"POMI_HYOUJI", "POMI_HYOUJI_E", "POMI_HYOUJI_F",
                                                 "POMI_HYOUJI_S", "POMI_HYOUJI_G"};
        // Languages 0 to 4 index the array. Language 5, for example, gives null, and LoadNamedForm
        // then reads no archive for the list.
        return language >= 0 && language < 5 ? kForms[language] : nullptr;
    }
    return name;
}

void LoadNamedForm(const TexListPair& p) {
    if (p.list == nullptr) return;
    if (p.name == nullptr) {
        LoadTexListLocalized(p.list);
        return;
    }
    if (const char* form = LanguageForm(p.name)) LoadPvm(form, p.list);
}

KeyedTexLists* FindKeyed(int32_t key) {
    if (g_tables == nullptr || g_tables->keyed == nullptr) return nullptr;
    // The array has no count, so the walk ends at its null pointer. If a key stood there twice,
    // the first record would win and carry the count.
    for (KeyedTexLists* const* r = g_tables->keyed; *r != nullptr; ++r)
        if ((*r)->key == key) return *r;
    return nullptr;
}

const TexListPair* CharacterRow(int32_t id) {
    if (g_tables == nullptr || g_tables->characters == nullptr || id < 0 || id >= kTexListCharacters)
        return nullptr;
    return g_tables->characters[id];
}

void ReleaseRow(const TexListPair* row) {
    for (const TexListPair* p = row; p->list != nullptr; ++p)
        if (HasTexture(p->list)) ReleaseTexList(p->list);
}

// The scratch textures of a load that did not reach the caller's list drop their references.
void ReleaseScratch(uint32_t from, uint32_t to) {
    if (to > from) {
        TEXLIST rest{g_scratch.data() + from, to - from};
        hxReleaseTexList(&rest);
    }
}

} // namespace

const char* ConRegularListName(int32_t language) {
    switch (language) {
    case 0:
        return "CON_REGULAR";
    case 2:
        return "CON_REGULAR_F";
    case 3:
        return "CON_REGULAR_S";
    case 4:
        return "CON_REGULAR_G";
    case 5:
        return "CON_REGULAR_I";
    default:
        return "CON_REGULAR_E";
    }
}

void InstallTexListTables(const TexListTables* tables) {
    // Only the pointer is kept, so the tables must outlive every load and release made through
    // them. The character counts restart at 0 without releasing anything; the keyed counts live in
    // the records and are left as they are.
    g_tables = tables;
    g_characterRefs.fill(0);
}

void SetPursuerRobotTexListLoader(void (*load)()) {
    g_pursuerLoader = load;
}

// Archives --------------------------------------------------------------------------------------------

int32_t LoadPvm(const char* name, TEXLIST* list) {
    if (name != nullptr && std::strcmp(name, "QM_MIZUGI") == 0) host::OutputDebugText("QM_MIZUGI\n");
    if (list == nullptr) {
        host::OutputDebugFormat("%s %d : ptlo == 0\n", "texture", 2908);
        return -1;
    }
    if (name == nullptr) return -1;
    // The scratch entries still hold the texture pointers of the previous load, which now belong
    // to that load's list. They are wiped first because the failure path releases all 300 entries,
    // and a leftover pointer would lose a reference the scratch list does not own.
    for (uint32_t i = 0; i < kPvmScratchEntries; ++i) {
        g_scratchNames[i].fill('\0');
        g_scratch[i] = TEXNAME{g_scratchNames[i].data(), 0, nullptr};
    }
    TEXLIST scratch{g_scratch.data(), kPvmScratchEntries};
    if (FindAndLoadPvm(name, &scratch) < 0) {
        ReleaseScratch(0, kPvmScratchEntries);
        return -1;
    }
    const uint32_t loaded = scratch.nbTexture;
    if (list->textures != nullptr) {
        for (uint32_t i = 0; i < list->nbTexture; ++i) {
            // The pointer moves over without a new reference. Whatever the entry held before is
            // overwritten, not released, so a loaded list has to be released before it is loaded
            // again.
            list->textures[i].texaddr = i < loaded ? g_scratch[i].texaddr : nullptr;
            list->textures[i].attr = 0;
        }
    }
    const uint32_t kept = list->textures != nullptr ? list->nbTexture : 0;
    // Only the surplus goes. With a list of 10 and an archive of 12, scratch entries 10 and 11 are
    // released; with an archive of 7 the range from 10 to 7 is empty. A list without an entry
    // array keeps 0, so the whole archive is released.
    ReleaseScratch(kept, loaded);
    // Comes last because it works on the textures just placed in the list. The name is the form
    // that was loaded, so the replacement keys begin with CON_REGULAR_F, not CON_REGULAR, when
    // that form was chosen.
    return ApplyTexListReplacements(list, name);
}

int32_t FindAndLoadPvm(const char* name, TEXLIST* list) {
    SetLoadStallFlag();
    if (name == nullptr) return -1;
    // The extension is recognised in either case; without it .PVM is added, so OBJ_AL_RACE is
    // looked for as OBJ_AL_RACE.PVM.
    const bool named = LowerCaseCopy(name).find(".pvm") != std::string::npos;
    const std::string file = named ? std::string(name) : std::string(name) + ".PVM";
    // Looked for, not opened: the load names an archive that is there but cannot be read.
    bool found = false;
    for (const char* folder : {"SYSTEM_PS3\\", "SYSTEM\\"})
        found = found || host::PathPresent(GameOpenPath(folder + file));
    if (!found) {
        host::OutputDebugFormat("%s : texture archive not found\n", name);
        return -1;
    }
    // The folder search only decides whether to go on: the loader gets the name as it came in, not
    // the path that was found.
    return hxLoadPvm(name, list);
}

int32_t LoadPvmMEM2(const char* name, TEXLIST* list) {
    host::OutputDebugFormat("LoadPvmMEM2 - %s\n", name != nullptr ? name : "");
    return hxLoadPvm(name, list);
}

void LoadTexListLocalized(TEXLIST* list) {
    if (list == nullptr) return;
    struct Swap {
        TEXNAME* entry;
        void* name;
    };
    // Once 63 entries are swapped the scan stops, and later entries load under their own names.
    std::array<Swap, kMaxSwappedNames> swapped = {};
    int32_t n = 0;
    const int32_t language = TextLanguage();
    for (uint32_t i = 0; list->textures != nullptr && i < list->nbTexture && n < kMaxSwappedNames; ++i) {
        TEXNAME& t = list->textures[i];
        if ((t.attr & kTexNameInMemory) != 0 || t.filename == nullptr) continue;
        for (const TexListSubstitution& s : kSubstitutions) {
            if (s.language == language && std::strcmp(static_cast<const char*>(t.filename), s.file) == 0) {
                swapped[static_cast<size_t>(n++)] = Swap{&t, t.filename};
                t.filename = const_cast<char*>(s.replacement);
                break;
            }
        }
    }
    LoadTexList(list);
    // The original pointers go back so that the next load compares the list's own names again.
    // Left as b32ascii_j, an entry would no longer match b32ascii and would keep that file after a
    // change of language.
    while (n > 0) {
        const Swap& s = swapped[static_cast<size_t>(--n)];
        s.entry->filename = s.name;
    }
    SetLoadStallFlag();
}

// Characters --------------------------------------------------------------------------------------------

TEXLIST* GetCharacterTexList(int32_t id) {
    // Answers from the table without looking at the count, so a list that is not loaded is
    // returned too.
    const TexListPair* row = CharacterRow(id);
    return row != nullptr ? row->list : nullptr;
}

int32_t LoadCharacterTexLists(int32_t id) {
    const TexListPair* row = CharacterRow(id);
    if (row == nullptr) return id;
    int8_t& refs = g_characterRefs[static_cast<size_t>(id)];
    // Two loads take the count from 0 to 2 but read the archives once. The first release then only
    // lowers it to 1, and the second frees the lists.
    if (refs == 0) {
        for (const TexListPair* p = row; p->list != nullptr; ++p)
            LoadPair(*p);
        if (id == kPursuerCharacter && g_pursuerLoader != nullptr) g_pursuerLoader();
    }
    ++refs;
    return id;
}

int32_t ReleaseCharacterTexLists(int32_t id) {
    const TexListPair* row = CharacterRow(id);
    if (row == nullptr) return id;
    int8_t& refs = g_characterRefs[static_cast<size_t>(id)];
    if (refs <= 0) return refs;
    if (refs == 1) ReleaseRow(row);
    --refs;
    return id;
}

void ReleaseAllCharacterTexLists() {
    for (int32_t id = 0; id < kTexListCharacters; ++id) {
        const TexListPair* row = CharacterRow(id);
        // A row is released once whatever its count, because its archives were read once. With the
        // counts at 0 afterwards, later single releases do nothing.
        if (row != nullptr && g_characterRefs[static_cast<size_t>(id)] > 0)
            for (const TexListPair* p = row; p->list != nullptr; ++p)
                ReleaseTexList(p->list);
    }
    g_characterRefs.fill(0);
}

// Object sets -------------------------------------------------------------------------------------------

void LoadObjectTexLists(int32_t set) {
    const TexListPair* row =
        g_tables != nullptr && g_tables->objectSets != nullptr && set >= 0 && set < kTexListObjectSets
            ? g_tables->objectSets[set]
            : nullptr;
    if (row == nullptr) {
        g_commonList = nullptr;
        return;
    }
    g_commonList = row[0].list;
    LoadNamedForm(row[0]);
    size_t n = 0;
    // A null list ends a row, so when the first pair has one there is no second pair to look at.
    if (row[0].list != nullptr) {
        for (const TexListPair* p = row + 1; p->list != nullptr && n < kSetSlots; ++p) {
            LoadNamedForm(*p);
            g_setLists[n++] = p->list;
        }
    }
    // Entries beyond this null are not touched, so ReleaseObjectTexLists, which empties the whole
    // array, has to run before another set is loaded.
    g_setLists[n] = nullptr;
    SkipPresentFrames(kObjectLoadSkipFrames);
}

void ReleaseObjectTexLists() {
    if (g_commonList != nullptr) ReleaseTexList(g_commonList);
    g_commonList = nullptr;
    for (TEXLIST*& l : g_setLists) {
        if (l != nullptr) ReleaseTexList(l);
        l = nullptr;
    }
}

int32_t SetCommonTexList() {
    if (g_commonList == nullptr) return 0;
    SetTexList(g_commonList);
    return 1;
}

// Levels ------------------------------------------------------------------------------------------------

void LoadLevelTexLists() {
    const int32_t level = GetGameState().level;
    const TexListPair* row = nullptr;
    if (g_tables != nullptr && g_tables->levels != nullptr && level >= 0 && level < kTexListLevels) {
        row = g_tables->levels[level];
        if (level == kStoryLevel && g_tables->level29Story != nullptr && CheckCharacterStoryFlag() != 0)
            row = g_tables->level29Story;
    }
    // The previous lists are forgotten here, not released; ReleaseLevelTexLists must already have
    // run for them.
    g_levelSlots.fill(nullptr);
    g_furtherLists.fill(nullptr);
    if (row == nullptr) return;
    // A null list among the first four pairs is a gap, not the end of the row, so these are read
    // by index. The part that ends at a null list starts with the fifth pair.
    for (int32_t i = 0; i < kLevelSlots; ++i) {
        const TexListPair& p = row[i];
        if (p.list == nullptr) continue;
        LoadNamedForm(p);
        // Stored whatever the load achieved, as LoadNamedForm reports no result; the release
        // therefore tests the slots with HasTexture.
        g_levelSlots[static_cast<size_t>(i)] = p.list;
    }
    size_t n = 0;
    for (const TexListPair* p = row + kLevelSlots; p->list != nullptr && n < kFurtherLists; ++p) {
        LoadNamedForm(*p);
        g_furtherLists[n++] = p->list;
    }
    // Mission lists continue with the same n, so they share the 64 places: after 3 further lists
    // of the level, the first mission list has index 3. A level without a row has already returned
    // and gets none.
    if (ModeWord == kTopModeMission && g_tables->missions != nullptr) {
        for (const TexListPair* p = g_tables->missions; p->list != nullptr && n < kFurtherLists; ++p) {
            LoadNamedForm(*p);
            g_furtherLists[n++] = p->list;
        }
    }
    g_furtherLists[n] = nullptr;
}

void ReleaseLevelTexLists() {
    for (TEXLIST*& l : g_levelSlots) {
        if (HasTexture(l)) ReleaseTexList(l);
        l = nullptr;
    }
    for (TEXLIST*& l : g_furtherLists) {
        if (l != nullptr) ReleaseTexList(l);
        l = nullptr;
    }
    BlackOutFrame();
}

int32_t SetLevelTexList() {
    if (g_levelSlots[0] == nullptr) return 0;
    SetTexList(g_levelSlots[0]);
    return 1;
}

int32_t IsLevelTexListLoaded() {
    // Tells that the level's row supplied a first list, not that its archive was found.
    return g_levelSlots[0] != nullptr ? 1 : 0;
}

TEXLIST* GetLevelFurtherTexList(int32_t n) {
    if (n < 0 || n >= kFurtherLists) return nullptr;
    return g_furtherLists[static_cast<size_t>(n)];
}

// Level/act keys ----------------------------------------------------------------------------------------

int32_t LoadKeyedTexLists(int32_t key) {
    KeyedTexLists* r = FindKeyed(key);
    if (r == nullptr) return 0;
    if (r->refs == 0) {
        for (int32_t i = 0; i < r->count; ++i) {
            const TexListPair& p = r->pairs[i];
            // These pairs are counted, not ended by a null list. Unlike in LoadPair, a pair
            // without a name is passed over.
            if (p.name != nullptr && p.list != nullptr) LoadPvm(p.name, p.list);
        }
    }
    ++r->refs;
    return 1;
}

int32_t ReleaseKeyedTexLists(int32_t key) {
    KeyedTexLists* r = FindKeyed(key);
    if (r == nullptr) return 0;
    // The left test stops the count at 0, so an extra release changes nothing and still returns 1.
    if (r->refs > 0 && --r->refs == 0) {
        for (int32_t i = 0; i < r->count; ++i)
            if (r->pairs[i].list != nullptr) ReleaseTexList(r->pairs[i].list);
    }
    return 1;
}
