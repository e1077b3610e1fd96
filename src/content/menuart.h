// The menus' pictures of our own for the press-start screen and the file select: the archives
// "ava_title_cmn" (67 textures: frame 0-13, logo 14-26, backdrop tiles 27-66, 256 x 256 each),
// "ava_title_cmn_small" (21: picture 0-5, logo quarters 7-10, tiles 11-20), "ava_gtitle0_e" and the
// Japanese "ava_gtitle0" (title 0-7, then the prompt: 8-9 for the other languages (and their copy
// "AVA_GTITLE0_XQ"), 8-10 for Japanese), "ava_filesel" (panel rows, labels, frame pieces, story
// icons), "ava_vmssel" (the header word, 8), "ava_stnam" (35 level names), "ava_fsdlg" (the delete
// icon, 4) and "abc_txt", a proportional font: codes 32-126 of the free sans face, each glyph
// centred in the top 16 rows of a 16 x 32 cell of a 256 x 256 sheet (16 columns, 8 rows). Written by the
// build's content step.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "../../tools/texwriter/pvrwriter.h"

// The archive file names written.
std::vector<std::string> MenuArtFiles();

// Writes them into `folder` (the build's "SYSTEM"), with the debug stage select's six character pictures
// ("dsel_torvo.pvr" ...); false when one cannot be written.
bool WriteMenuArt(const std::string& folder);

// Piece `piece` of the press-start prompt cut into `pieces` 256 x 256 pictures (needs the face started).
pvrwrite::Picture PressStartPiece(uint32_t piece, uint32_t pieces);

// The width in pixels of each code 0-127 of "abc_txt" and of its copy "staffroll_txt" (the sound test's
// and the staff roll's font) (0 for codes without a glyph; the space has one),
// measured from the same face the sheet is drawn from, or a fixed width for every printable code when no
// face file is found. Built once; the file select hands it to the proportional font.
const uint8_t* AbcTxtWidths();
