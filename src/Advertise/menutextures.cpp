/*
 * Loads and releases the menu texture archives as the menu root moves between screens. A screen
 * number picks a list of ids, and an id picks the row that names its archive for the text language
 * and the texture list it fills; LoadId and ReleaseId do the work and keep the id's loaded bit.
 * LoadTips loads a screen's whole list afresh, while LoadTipsForMenuChoice first drops what the
 * previous screen does not share and then fills the gaps. The bits decide what is released, so
 * they have to change together with the lists.
 */
#include "Advertise/menutextures.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "render/LogoSequence.h"
#include "render/texlist.h"
#include "render/texreplace.h"
#include "render/texture.h"
#include "render/tippictures.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

constexpr uint32_t kListRoom = 72; // the largest of these archives has 67 textures
constexpr int32_t kLanguageTables = 12;
constexpr int32_t kJapanese = 0;
constexpr int32_t kMainMenuScreen = 6;
constexpr int32_t kFirstSubScreen = 14, kLastSubScreen = 23;
constexpr int32_t kFirstListedScreen = 1, kLastListedScreen = 13;

// Where an id's list lives: the dialog window's table, this module (drawn through
// GetMenuScreenTexList), or this module as a copy of one the menus keep for their whole run.
enum ListHome : uint8_t { kDialogList, kOwnList, kKeptCopy };

struct ArchiveRow {
    const char* list; // the list's name in its home
    ListHome home;
    const char* japanese;
    const char* english;
};
// A row's position is its archive id, which the screen lists and the loaded bits use, so a row
// cannot be moved or inserted without renumbering those. The list name and the archive name are
// separate things: ids 19 and 30 load the same archive but fill different lists, so both can be
// held at once.
constexpr ArchiveRow kArchiveRows[kMenuArchiveCount] = {
    {"ava_back", kDialogList, "ava_back", "ava_back"},
    {"kuv_window", kKeptCopy, "kuv_window", "kuv_window"},
    {"ava_chsel", kDialogList, "ava_chsel", "ava_chsel_e"},
    {"ava_suuji", kDialogList, "ava_suuji", "ava_suuji"},
    {"ava_csr", kKeptCopy, "ava_csr", "ava_csr"},
    {"ava_dlg", kKeptCopy, "ava_dlg", "ava_dlg_e"},
    {"ava_fsdlg", kOwnList, "ava_fsdlg", "ava_fsdlg_e"},
    {"ava_filesel", kOwnList, "ava_filesel", "ava_filesel_e"},
    {"ava_fscmn", kDialogList, "ava_fscmn", "ava_fscmn_e"},
    {"ava_sndtest", kDialogList, "ava_sndtest", "ava_sndtest_e"},
    {"ava_square", kKeptCopy, "ava_square", "ava_square"},
    {"ava_stnam", kDialogList, "ava_stnam", "ava_stnam_e"},
    {"ava_trialactsel", kDialogList, "ava_trialactsel", "ava_trialactsel_e"},
    {"ava_kivsel", kOwnList, "ava_kivsel", "ava_kivsel_e"},
    {"b_chnam", kDialogList, "b_chnam", "b_chnam_e"},
    {"m_chnam", kDialogList, "m_chnam", "m_chnam"},
    {"tx_chnam", kDialogList, "tx_chnam", "tx_chnam_e"},
    {"ava_gtitle0_e", kOwnList, "ava_gtitle0_e", "ava_gtitle0_e"},
    {"ava_title_cmn", kOwnList, "ava_title_cmn", "ava_title_cmn"},
    {"ava_title", kDialogList, "ava_title", "ava_title_e"},
    {"ava_title_back", kDialogList, "ava_title_back_e", "ava_title_back_e"},
    {"ava_option", kDialogList, "ava_option", "ava_option_e"},
    {"ava_emblem", kDialogList, "ava_emblem", "ava_emblem"},
    {"ava_new16no", kDialogList, "ava_new16no", "ava_new16no"},
    {"ava_san", kDialogList, "ava_san", "ava_san"},
    {"ava_emblemview", kDialogList, "ava_emblemview", "ava_emblemview_e"},
    {"ava_inetdemo", kDialogList, "ava_inetdemo", "ava_inetdemo"},
    {"tvsetting", kDialogList, "tvsetting", "tvsetting"},
    {"ava_metal_torvo", kDialogList, "ava_metal_torvo", "ava_metal_torvo"},
    {"ava_title_cmn_small", kOwnList, "ava_title_cmn_small", "ava_title_cmn_small"},
    {"ava_title_second", kOwnList, "ava_title", "ava_title_e"},
    {"XQ_MAIN_MENU", kDialogList, "XQ_MAIN_MENU_J", "XQ_MAIN_MENU"},
    {"XQ_HELP_OPTIONS", kDialogList, "XQ_HELP_OPTIONS_J", "ava_help_options"},
    {"XQ_HOW_PLAY", kDialogList, "XQ_HOW_PLAY_J", "ava_how2play"},
    {"XQ_LEADER_MENU", kDialogList, "XQ_LEADER_MENU_J", "ava_LB_MENU"},
    {"AVA_GTITLE0_XQ", kOwnList, "AVA_GTITLE0_XQ", "AVA_GTITLE0_XQ"},
};

constexpr uint8_t E = kMenuArchiveEnd;
constexpr uint8_t kListNone[] = {E};
constexpr uint8_t kList1[] = {0, 1, 4, 5, 14, 15, 3, 2, 8, 28, E};
constexpr uint8_t kList2[] = {0, 1, 10, 4, 5, 6, 22, 3, 15, 13, 7, 8, 11, 24, E};
constexpr uint8_t kList3[] = {0, 1, 10, 4, 5, 24, 22, 23, 14, 16, 12, 11, 28, E};
constexpr uint8_t kList4[] = {0, 1, 10, 24, 23, 9, E};
constexpr uint8_t kList5[] = {18, 17, 1, 29, 35, E};
constexpr uint8_t kList6[] = {19, 20, 1, 10, 30, 31, 32, 33, 34, E};
constexpr uint8_t kList7[] = {0, 1, 10, 4, 5, 21, E};
constexpr uint8_t kList10[] = {0, 1, 10, 4, 5, 24, 23, 22, 25, E};
constexpr uint8_t kList11[] = {26, E};
constexpr uint8_t kList12[] = {0, 1, 4, 5, 27, E};
// Indexed by screen number. Screens 0, 8 and 13 load nothing, and 9 uses the list of 3. The ids
// two lists have in common are what a change of screen keeps: from 2 to 3 these are 0, 1, 4, 5,
// 10, 11, 22 and 24.
constexpr const uint8_t* kScreenLists[kMenuArchiveScreens] = {kListNone, kList1,  kList2,  kList3,    kList4,
                                                              kList5,    kList6,  kList7,  kListNone, kList3,
                                                              kList10,   kList11, kList12, kListNone};

// The unnumbered lists and the screen that loads each.
struct ExtraRow {
    int32_t screen;
    const char* list;
};
constexpr ExtraRow kExtraRows[] = {{2, "ava_vmssel"}, {2, "abc_txt"}, {4, "staffroll_txt"}};
constexpr int32_t kExtraCount = static_cast<int32_t>(std::size(kExtraRows));

// This module's lists: one per numbered row that lives here, then one per unnumbered row.
constexpr int32_t kOwnCount = kMenuArchiveCount + kExtraCount;
TEXNAME g_names[kOwnCount][kListRoom];
template <size_t... I> constexpr std::array<TEXLIST, sizeof...(I)> MakeLists(std::index_sequence<I...>) {
    return {TEXLIST{g_names[I], kListRoom}...};
}
// An archive id is also its index here, whatever its home, and the unnumbered lists follow at 36,
// 37 and 38. Each entry points at its own row of g_names and is set at compile time.
constinit std::array<TEXLIST, kOwnCount> g_lists = MakeLists(std::make_index_sequence<kOwnCount>{});

uint32_t g_loadedBits[2] = {}; // bit n: archive n is loaded
bool g_extraLoaded[kExtraCount] = {};
std::array<TexListPair, kMenuArchiveCount> g_tables[2] = {}; // Japanese, then the other languages
bool g_tablesBuilt = false;

// Runs once, on the first request for a table. The two tables hold the same list pointer for an id
// and differ in the archive names, so a list can be released without knowing which language filled
// it.
void BuildTables() {
    if (g_tablesBuilt) return;
    for (int32_t id = 0; id < kMenuArchiveCount; ++id) {
        const ArchiveRow& row = kArchiveRows[id];
        TEXLIST* list =
            row.home == kDialogList ? GetMenuTexList(row.list) : &g_lists[static_cast<size_t>(id)];
        g_tables[0][static_cast<size_t>(id)] = TexListPair{row.japanese, list};
        g_tables[1][static_cast<size_t>(id)] = TexListPair{row.english, list};
    }
    g_tablesBuilt = true;
}

bool ValidId(int32_t n) {
    return n >= 0 && n < kMenuArchiveCount;
}

// Loads an archive into one of this module's lists, which then counts the textures it gave.
int32_t LoadOwn(TEXLIST& list, const char* archive) {
    // The loader is given the full room as the count. Afterwards the textures are counted up to
    // the first null address, so an archive that fills 9 entries leaves a count of 9; a failed
    // load puts the full room back.
    list.nbTexture = kListRoom;
    const int32_t result = LoadPvm(archive, &list);
    uint32_t count = 0;
    while (count < kListRoom && list.textures[count].texaddr != nullptr)
        ++count;
    list.nbTexture = result < 0 ? kListRoom : count;
    return result;
}

void ReleaseOwn(TEXLIST& list) {
    hxReleaseTexList(&list);
    // The addresses must be cleared for the next load: LoadOwn counts up to the first null, so
    // entries left from a larger archive would be counted in with those of a smaller one.
    for (uint32_t i = 0; i < kListRoom; ++i)
        list.textures[i].texaddr = nullptr;
    list.nbTexture = kListRoom;
}

// An id that is not marked loaded, or is out of range, is passed over. The replaced textures are
// restored while the list still holds them, before the release. The Japanese table serves for all
// languages here because only the list pointer is wanted.
void ReleaseId(int32_t id) {
    if (!IsMenuArchiveLoaded(id)) return;
    ClearMenuArchiveBit(id);
    const ArchiveRow& row = kArchiveRows[id];
    TEXLIST* list = MenuArchiveTable(kJapanese)[id].list;
    if (list != nullptr) RestoreReplacedTexList(list);
    if (row.home == kDialogList)
        ReleaseMenuTexList(row.list);
    else
        ReleaseOwn(g_lists[static_cast<size_t>(id)]);
}

void LoadId(int32_t id) {
    // Loading over a loaded list would drop its textures' references: it is released first.
    ReleaseId(id);
    // The bit is set before the load and stays set when the archive is refused. ReleaseId then
    // still clears the list later, and LoadTipsForMenuChoice does not try the archive again while
    // the bit stands.
    SetMenuArchiveBit(id);
    const TexListPair& pair = MenuArchiveTable(GetScreenSettings().language)[id];
    const ArchiveRow& row = kArchiveRows[id];
    const int32_t result = row.home == kDialogList ? LoadMenuTexList(row.list, pair.name)
                                                   : LoadOwn(g_lists[static_cast<size_t>(id)], pair.name);
    // A refused archive has been named by the texture loader; its screens draw without it.
    if (result < 0) return;
    ApplyTexListReplacements(pair.list, pair.name);
}

int32_t FindExtra(const char* base) {
    for (int32_t i = 0; i < kExtraCount; ++i)
        if (std::strcmp(kExtraRows[i].list, base) == 0) return i;
    return -1;
}

// Kept copies are passed over like the dialog lists, so asking GetMenuScreenTexList for
// "kuv_window" gives null although this module holds a list for it.
int32_t FindOwnId(const char* base) {
    for (int32_t id = 0; id < kMenuArchiveCount; ++id)
        if (kArchiveRows[id].home == kOwnList && std::strcmp(kArchiveRows[id].list, base) == 0) return id;
    return -1;
}

TEXLIST& ExtraList(int32_t i) {
    return g_lists[static_cast<size_t>(kMenuArchiveCount + i)];
}

// A list that is already loaded is left alone, unlike a numbered one, which LoadId reloads. The
// flag is set only after a good load, so a refused archive is tried again the next time its screen
// is loaded.
void LoadExtras(int32_t screen) {
    for (int32_t i = 0; i < kExtraCount; ++i) {
        if (kExtraRows[i].screen != screen || g_extraLoaded[i]) continue;
        // A refused archive has been named by the texture loader; the screen draws without it.
        if (LoadOwn(ExtraList(i), kExtraRows[i].list) < 0) continue;
        g_extraLoaded[i] = true;
    }
}

void ReleaseExtra(int32_t i) {
    if (!g_extraLoaded[i]) return;
    g_extraLoaded[i] = false;
    ReleaseOwn(ExtraList(i));
}

// Screens 14 to 23 are the main menu's submenus and use its archives.
int32_t ListedScreen(int32_t screen) {
    return screen >= kFirstSubScreen && screen <= kLastSubScreen ? kMainMenuScreen : screen;
}

} // namespace

const TexListPair* MenuArchiveTable(int32_t language) {
    if (language < 0 || language >= kLanguageTables) return nullptr;
    BuildTables();
    return g_tables[language == kJapanese ? 0 : 1].data();
}

const uint8_t* MenuArchiveList(int32_t screen) {
    return screen >= 0 && screen < kMenuArchiveScreens ? kScreenLists[screen] : nullptr;
}

void LoadMenuArchiveList(const uint8_t* list) {
    if (list == nullptr) return;
    for (; *list != kMenuArchiveEnd; ++list)
        if (ValidId(*list)) LoadId(*list);
}

const uint8_t* ReleaseMenuArchiveList(const uint8_t* list) {
    if (list == nullptr) return nullptr;
    for (; *list != kMenuArchiveEnd; ++list)
        if (ValidId(*list)) ReleaseId(*list);
    // The loop stops on the end marker, so one step further is the start of a list stored right
    // behind this one.
    return list + 1;
}

void ReleaseAllMenuArchives() {
    for (int32_t id = 0; id < kMenuArchiveCount; ++id)
        ReleaseId(id);
}

// Only the previous screen is mapped to 6 when it is a submenu. Going from 6 to 14 therefore keeps
// nothing here, and LoadTipsForMenuChoice loads those archives again. Going from 2 to 3 releases
// ids 3, 6, 7, 8, 13 and 15.
void ReleaseUnsharedMenuArchives() {
    const int32_t a = MenuCurrentScreen();
    const int32_t b = ListedScreen(MenuPreviousScreen());
    const uint8_t* kept = a >= kFirstListedScreen && a <= kLastListedScreen ? kScreenLists[a] : kListNone;
    if (const uint8_t* old = MenuArchiveList(b); old != nullptr)
        for (; *old != kMenuArchiveEnd; ++old)
            if (!MenuListContains(kept, *old)) ReleaseId(*old);
    SetMenuTexturesReady(1);
}

void ResetMenuArchives() {
    ClearMenuArchiveBits();
    LoadMenuArchiveList(kListNone);
    SetMenuTexturesReady(1);
}

// Ids 0 to 31 lie in the first word and 32 to 35 in the second: id 35 is bit 3 of g_loadedBits[1].
void SetMenuArchiveBit(int32_t n) {
    if (ValidId(n)) g_loadedBits[n >> 5] |= 1u << (n & 31);
}

void ClearMenuArchiveBit(int32_t n) {
    if (ValidId(n)) g_loadedBits[n >> 5] &= ~(1u << (n & 31));
}

int32_t IsMenuArchiveLoaded(int32_t n) {
    return ValidId(n) && (g_loadedBits[n >> 5] & (1u << (n & 31))) != 0 ? 1 : 0;
}

void ClearMenuArchiveBits() {
    g_loadedBits[0] = g_loadedBits[1] = 0;
}

int32_t MenuListContains(const uint8_t* list, int32_t id) {
    if (list == nullptr) return 0;
    for (; *list != kMenuArchiveEnd; ++list)
        if (*list == id) return 1;
    return 0;
}

TEXLIST* GetMenuScreenTexList(const char* base) {
    if (base == nullptr) return nullptr;
    if (const int32_t id = FindOwnId(base); id >= 0) return &g_lists[static_cast<size_t>(id)];
    if (const int32_t i = FindExtra(base); i >= 0) return &ExtraList(i);
    return nullptr;
}

int32_t IsMenuScreenTexListLoaded(const char* base) {
    if (base == nullptr) return 0;
    if (const int32_t id = FindOwnId(base); id >= 0) return IsMenuArchiveLoaded(id);
    const int32_t i = FindExtra(base);
    return i >= 0 && g_extraLoaded[i] ? 1 : 0;
}

void ReleaseMenuScreenTexLists() {
    ReleaseAllMenuArchives();
    for (int32_t i = 0; i < kExtraCount; ++i)
        ReleaseExtra(i);
}

// Adds to what is loaded and releases no other screen's archives. A screen number without a list
// gives a null list, which the loader passes over.
void LoadTips(int32_t n) {
    const int32_t screen = ListedScreen(n);
    LoadMenuArchiveList(MenuArchiveList(screen));
    LoadExtras(screen);
    LoadTipPictures();
    SetMenuTexturesReady(1);
}

// The release runs before the load, so archives that only the old screen used are gone before new
// ones come in. Ids still marked loaded are skipped and keep the textures of the language they
// were loaded in. Going from screen 2 to 3 loads only ids 12, 14, 16, 23 and 28.
void LoadTipsForMenuChoice() {
    const int32_t current = ListedScreen(MenuCurrentScreen());
    const int32_t previous = ListedScreen(MenuPreviousScreen());
    ReleaseUnsharedMenuArchives();
    for (int32_t i = 0; i < kExtraCount; ++i)
        if (kExtraRows[i].screen == previous && kExtraRows[i].screen != current) ReleaseExtra(i);
    // The current screen keeps what it draws whichever of the two screens runs its step first.
    if (const uint8_t* list = MenuArchiveList(current); list != nullptr)
        for (; *list != kMenuArchiveEnd; ++list)
            if (!IsMenuArchiveLoaded(*list)) LoadId(*list);
    LoadExtras(current);
    SetMenuTexturesReady(1);
}
