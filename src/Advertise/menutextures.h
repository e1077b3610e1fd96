// The texture lists of the menu screens by screen: which archives a screen draws from, loaded when the
// menu root switches to it and released when the next screen no longer uses them. Lists that the
// dialog window's table knows (dialog.h, GetMenuTexList) are loaded into it; the press-start screen's
// and the file select's own archives (title tiles and logo pieces for both back-buffer layouts, the
// game title and prompt, the file select's panel pieces, header word and dialog icon, and the
// proportional font "abc_txt") are lists of this module. Game thread only; no clock.
#pragma once
#include <cstdint>

struct TEXLIST;

// This module's own lists: "ava_title_cmn", "ava_title_cmn_small", "ava_gtitle0_e", "ava_filesel",
// "ava_vmssel", "ava_fsdlg", "abc_txt", "staffroll_txt" (loaded or not); null for another name.
TEXLIST* GetMenuScreenTexList(const char* base);
// 1 when that list holds its archive's textures.
int32_t IsMenuScreenTexListLoaded(const char* base);

// Releases every list loaded through LoadTips (the menus ending; the root's ReleaseMenuTextures).
void ReleaseMenuScreenTexLists();

// Defined here for render/LogoSequence.h: LoadTips(n) loads the lists of menu screen n (2 the file
// select, 5 the press-start screen) that are not loaded and marks the menu textures ready;
// LoadTipsForMenuChoice loads those of the root's current screen, releases those of the previous screen
// that the current one does not use (screens 14 to 23 count as 6) and marks them ready.
