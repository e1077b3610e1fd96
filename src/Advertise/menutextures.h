// The menu screens' texture archives, numbered 0-35: which of them are loaded (one bit each), the
// archive list of each menu screen (ids ended by kMenuArchiveEnd), loading a screen's list and
// releasing what the next screen does not share. An id's list is the one the screens draw from: a
// list of the dialog window's table (dialog.h, GetMenuTexList) or one of this module's. The archives
// the menus keep for their whole run (window, cursor, squares, dialog words; menuroot.h) have lists
// of their own here, so that a release here never takes them from the dialogs. The file select's
// header word and the two proportional fonts ("ava_vmssel", "abc_txt", "staffroll_txt") are not
// numbered: they load with their screen and go when a screen without them follows.
// Game thread only; no clock.
#pragma once
#include <cstdint>

struct TEXLIST;
struct TexListPair;

constexpr int32_t kMenuArchiveCount = 36;
constexpr uint8_t kMenuArchiveEnd = 36;     // ends an archive list
constexpr int32_t kMenuArchiveScreens = 14; // screens 0-13 have a list

// The archive table of a text language (0 Japanese, 1 English, 2 French, 3 Spanish, 4 German,
// 5 Italian; the others read as English): 36 {archive name, list} rows by id. Null outside 0-11.
const TexListPair* MenuArchiveTable(int32_t language);
// Screen n's archive list (0-13); null outside.
const uint8_t* MenuArchiveList(int32_t screen);

// Loads each id of the list (ended by kMenuArchiveEnd) from the current text language's table and
// marks it loaded; an id already loaded is released first and loaded again. A missing archive leaves
// its list empty but its bit set.
void LoadMenuArchiveList(const uint8_t* list);
// Releases each id of the list that is marked loaded and clears its bit; returns the position after
// the end marker.
const uint8_t* ReleaseMenuArchiveList(const uint8_t* list);
// The same for ids 0-35.
void ReleaseAllMenuArchives();
// With a = the menu root's current screen and b = its previous one (14-23 counting as 6): releases
// the ids of screen b's list that screen a's list does not hold (a outside 1-13 holds none) and sets
// the menu-archive flag.
void ReleaseUnsharedMenuArchives();
// Clears every loaded bit without releasing, loads the empty list and sets the menu-archive flag.
void ResetMenuArchives();

void SetMenuArchiveBit(int32_t n);
void ClearMenuArchiveBit(int32_t n);
int32_t IsMenuArchiveLoaded(int32_t n);
void ClearMenuArchiveBits();
// 1 when the list (ended by kMenuArchiveEnd) holds `id`.
int32_t MenuListContains(const uint8_t* list, int32_t id);

// This module's drawn lists: "ava_title_cmn", "ava_title_cmn_small", "ava_gtitle0_e", "ava_filesel",
// "ava_fsdlg", "ava_kivsel", "ava_title_second" (id 30's list), "AVA_GTITLE0_XQ" and the unnumbered
// "ava_vmssel", "abc_txt", "staffroll_txt" (loaded or not); null for another name.
TEXLIST* GetMenuScreenTexList(const char* base);
// 1 when that list holds its archive's textures.
int32_t IsMenuScreenTexListLoaded(const char* base);

// Releases every archive and unnumbered list loaded through LoadTips (the menus ending; the root's
// ReleaseMenuTextures).
void ReleaseMenuScreenTexLists();

// Defined here for render/LogoSequence.h: LoadTips(n) loads the archive list of menu screen n (14 to
// 23 count as 6) and its unnumbered lists, then the tip pictures, and marks the menu textures ready;
// LoadTipsForMenuChoice releases what the previous screen does not share with the current one
// (ReleaseUnsharedMenuArchives) and loads what of the current screen's list is not loaded.
