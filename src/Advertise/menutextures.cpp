#include "Advertise/menutextures.h"

#include "Advertise/dialog.h"
#include "Advertise/frontend.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/sprite2d.h"
#include "host/debuglog.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "render/LogoSequence.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "render/tippictures.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

constexpr uint32_t kListRoom = 72; // the largest of these archives has 67 textures

// This module's lists.
constexpr const char* kOwnLists[] = {"ava_title_cmn", "ava_title_cmn_small", "ava_gtitle0_e",
                                     "ava_filesel",   "ava_vmssel",          "ava_fsdlg",
                                     "abc_txt",       "staffroll_txt"};
constexpr int32_t kOwnCount = static_cast<int32_t>(std::size(kOwnLists));

// What a screen draws from: the list's base name and its archive for text language 0 and the others.
struct TipsRow {
    int32_t screen;
    const char* base;
    const char* japanese;
    const char* other;
};
constexpr TipsRow kTipsRows[] = {
    {5, "ava_title_cmn", "ava_title_cmn", "ava_title_cmn"},
    {5, "ava_title_cmn_small", "ava_title_cmn_small", "ava_title_cmn_small"},
    {5, "ava_gtitle0_e", "ava_gtitle0_e", "ava_gtitle0_e"},
    {2, "ava_filesel", "ava_filesel", "ava_filesel"},
    {2, "ava_vmssel", "ava_vmssel", "ava_vmssel"},
    {2, "ava_stnam", "ava_stnam", "ava_stnam"},
    {2, "ava_fsdlg", "ava_fsdlg", "ava_fsdlg"},
    {2, "abc_txt", "abc_txt", "abc_txt"},
    {2, "ava_suuji", "ava_suuji", "ava_suuji"},
    {2, "ava_emblem", "ava_emblem", "ava_emblem"},
    {2, "ava_back", "ava_back", "ava_back"},
    {2, "ava_san", "ava_san", "ava_san"},
    {2, "m_chnam", "m_chnam", "m_chnam"},
    // Character select.
    {1, "ava_back", "ava_back", "ava_back"},
    {1, "m_chnam", "m_chnam", "m_chnam"},
    {1, "ava_suuji", "ava_suuji", "ava_suuji"},
    {1, "ava_chsel", "ava_chsel", "ava_chsel"},
    {1, "ava_fscmn", "ava_fscmn", "ava_fscmn"},
    {1, "ava_metal_torvo", "ava_metal_torvo", "ava_metal_torvo"},
    // The two trial selects (screen 9 uses screen 3's rows).
    {3, "ava_back", "ava_back", "ava_back"},
    {3, "ava_san", "ava_san", "ava_san"},
    {3, "ava_emblem", "ava_emblem", "ava_emblem"},
    {3, "ava_new16no", "ava_new16no", "ava_new16no"},
    {3, "ava_trialactsel", "ava_trialactsel", "ava_trialactsel"},
    {3, "ava_stnam", "ava_stnam", "ava_stnam"},
    {3, "ava_metal_torvo", "ava_metal_torvo", "ava_metal_torvo"},
    // The top and main menus (the top menu's screens 14-23 use these as screen 6).
    {7, "ava_option", "ava_option", "ava_option_e"},
    {10, "ava_emblemview", "ava_emblemview", "ava_emblemview"},
    {10, "ava_emblem", "ava_emblem", "ava_emblem"},
    {10, "ava_back", "ava_back", "ava_back"},
    {10, "ava_san", "ava_san", "ava_san"},
    {7, "ava_back", "ava_back", "ava_back"},
    {12, "tvsetting", "tvsetting", "tvsetting"},
    {11, "ava_inetdemo", "ava_inetdemo", "ava_inetdemo"},
    {4, "ava_sndtest", "ava_sndtest", "ava_sndtest"},
    {4, "staffroll_txt", "staffroll_txt", "staffroll_txt"},
    {4, "ava_back", "ava_back", "ava_back"},
    {4, "ava_san", "ava_san", "ava_san"},
    {4, "ava_new16no", "ava_new16no", "ava_new16no"},
    {12, "ava_back", "ava_back", "ava_back"},
    {6, "ava_title", "ava_title", "ava_title_e"},
    {6, "ava_title_back", "ava_title_back_e", "ava_title_back_e"},
    {6, "XQ_MAIN_MENU", "XQ_MAIN_MENU_J", "XQ_MAIN_MENU_J"},
    {6, "XQ_HELP_OPTIONS", "XQ_HELP_OPTIONS_J", "XQ_HELP_OPTIONS_J"},
    {6, "XQ_HOW_PLAY", "XQ_HOW_PLAY_J", "XQ_HOW_PLAY_J"},
    {6, "XQ_LEADER_MENU", "XQ_LEADER_MENU_J", "XQ_LEADER_MENU_J"},
};
constexpr int32_t kRowCount = static_cast<int32_t>(std::size(kTipsRows));

TEXNAME g_names[kOwnCount][kListRoom];
template <size_t... I> constexpr std::array<TEXLIST, sizeof...(I)> MakeLists(std::index_sequence<I...>) {
    return {TEXLIST{g_names[I], kListRoom}...};
}
constinit std::array<TEXLIST, kOwnCount> g_lists = MakeLists(std::make_index_sequence<kOwnCount>{});
bool g_rowLoaded[kRowCount] = {};

int32_t FindOwn(const char* base) {
    if (base == nullptr) return -1;
    for (int32_t i = 0; i < kOwnCount; ++i)
        if (std::strcmp(kOwnLists[i], base) == 0) return i;
    return -1;
}

// Another row of the same base already holds the list.
bool BaseLoaded(const char* base) {
    for (int32_t i = 0; i < kRowCount; ++i)
        if (g_rowLoaded[i] && std::strcmp(kTipsRows[i].base, base) == 0) return true;
    return false;
}

void LoadRow(int32_t r) {
    const TipsRow& row = kTipsRows[r];
    if (g_rowLoaded[r] || BaseLoaded(row.base)) return;
    const char* archive = GetScreenSettings().language == 0 ? row.japanese : row.other;
    const int32_t own = FindOwn(row.base);
    int32_t result = -1;
    if (own >= 0) {
        TEXLIST& list = g_lists[static_cast<size_t>(own)];
        list.nbTexture = kListRoom;
        result = LoadPvm(archive, &list);
        uint32_t count = 0;
        while (count < kListRoom && g_names[own][count].texaddr != nullptr)
            ++count;
        list.nbTexture = result < 0 ? kListRoom : count;
    } else {
        result = LoadMenuTexList(row.base, archive);
    }
    if (result < 0) {
        host::OutputDebugFormat("MenuTextures: archive %s is missing; screen %d draws without it\n", archive,
                                row.screen);
        return;
    }
    g_rowLoaded[r] = true;
}

void ReleaseRow(int32_t r) {
    if (!g_rowLoaded[r]) return;
    g_rowLoaded[r] = false;
    const int32_t own = FindOwn(kTipsRows[r].base);
    if (own < 0) {
        ReleaseMenuTexList(kTipsRows[r].base);
        return;
    }
    hxReleaseTexList(&g_lists[static_cast<size_t>(own)]);
    for (TEXNAME& t : g_names[own])
        t.texaddr = nullptr;
    g_lists[static_cast<size_t>(own)].nbTexture = kListRoom;
}

bool ScreenUses(int32_t screen, const char* base) {
    for (const TipsRow& row : kTipsRows)
        if (row.screen == screen && std::strcmp(row.base, base) == 0) return true;
    return false;
}

void LoadScreen(int32_t screen) {
    for (int32_t r = 0; r < kRowCount; ++r)
        if (kTipsRows[r].screen == screen) LoadRow(r);
}

// The screens 14 to 23 count as screen 6 (the main menu) for what they use, and the sub-game trial
// select (9) as the action-stage one (3).
int32_t ScreenOfSet(int32_t screen) {
    if (screen == 9) return 3;
    return screen >= 14 && screen <= 23 ? 6 : screen;
}

} // namespace

TEXLIST* GetMenuScreenTexList(const char* base) {
    const int32_t i = FindOwn(base);
    return i >= 0 ? &g_lists[static_cast<size_t>(i)] : nullptr;
}

int32_t IsMenuScreenTexListLoaded(const char* base) {
    return base != nullptr && FindOwn(base) >= 0 && BaseLoaded(base) ? 1 : 0;
}

void ReleaseMenuScreenTexLists() {
    for (int32_t r = 0; r < kRowCount; ++r)
        ReleaseRow(r);
}

void LoadTips(int32_t n) {
    LoadScreen(ScreenOfSet(n));
    LoadTipPictures();
    SetMenuTexturesReady(1);
}

void LoadTipsForMenuChoice() {
    const int32_t current = ScreenOfSet(MenuCurrentScreen());
    const int32_t previous = ScreenOfSet(MenuPreviousScreen());
    LoadScreen(current);
    for (int32_t r = 0; r < kRowCount; ++r)
        if (kTipsRows[r].screen == previous && !ScreenUses(current, kTipsRows[r].base)) ReleaseRow(r);
    SetMenuTexturesReady(1);
}
