// The hammer game's built-in shapes: the round machine with its eight holes, the three figure kinds, the
// pieces a knocked figure breaks into, and the message backdrop.
#pragma once
#include "lib3d/types.h"

struct TEXLIST;

struct HammerArt {
    OBJECT* machine = nullptr;
    OBJECT* figures[3] = {};
    // Null-terminated piece lists per figure kind.
    MODEL* pieces[3][4] = {};
    OBJECT* backdrop = nullptr; // a unit square facing +z
    OBJECT* glyph = nullptr;    // one letter cell of the message font
    TEXLIST* texList = nullptr;
};

const HammerArt& GetHammerArt();

#include <string>

struct LANDTABLE;

// The player's start in level 0 (in front of the machine, facing it) and the machine's place.
inline constexpr VECTOR kHammerPlayerStart{0.0f, 0.0f, -90.0f};
inline constexpr VECTOR kHammerMachinePlace{0.0f, 0.0f, 0.0f};

// The texture list level 0's row loads (the moles' list of the fortress inside's module). The machine and
// the room draw with it: a list that nothing loads holds every draw made with it back.
inline constexpr char kHammerTexArchive[] = "KUV01C_TEX0";

// Level 0's room: a square floor with walls round the machine, drawn with the level's loaded list.
LANDTABLE* BuildHammerRoomLand();
// The layout files of level 0 (stems "0000" and "0001"), and the camera file "0000" the level reads.
bool WriteHammerLayouts(const std::string& folder);
