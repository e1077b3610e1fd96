// The garden's message files: one file per text language ("<name>_<letter>.bin" in the data folder's
// SYSTEM), an offset table (high byte first on disk, ended by -1) in front of 0-ended byte strings, and the
// escape expansion (byte 5 and two digits insert another message of the file). A loaded file is checked
// whole before any message is handed out: the table must end inside the file and every offset must name
// a string ended inside it. Also the message system's use count and the text colour palette.
// Game thread only; no clock.
#pragma once
#include <cstddef>
#include <cstdint>

// A loaded message file: the bytes (offsets converted to machine order) and the message count.
struct PomiMessageFile {
    uint8_t* bytes;
    uint32_t size;
    int32_t count;
};

inline constexpr int32_t kMessageExpandDepth = 4;

// Checks a message file image and converts its offsets in place; the message count, or -1 (nothing
// converted) when the table has no end marker inside the file or an offset does not name a 0-ended
// string inside it.
int32_t al_parsemessagefile(uint8_t* bytes, size_t size);

// "<name>_<letter>.bin" for the language (0 Japanese, 1 English, 2 French, 3 Spanish, 4 German, 5 Italian,
// which uses the English file; others count as English).
void al_messagefilename(char* out, size_t capacity, const char* name, int32_t language);

// Loads a message file of the current text language (or of the given one); null (logged) when it cannot be
// read or fails its check. Freed with al_freemessagefile.
PomiMessageFile* al_loadmessagefile(const char* name);
PomiMessageFile* al_loadmessagefilelang(const char* name, int32_t language);
void al_freemessagefile(PomiMessageFile* file);

// Message i's bytes, or null when i is outside the file.
const char* al_getmessage(const PomiMessageFile* file, int32_t i);

// Copies message into out (capacity bytes, always 0-ended when capacity > 0), replacing each escape
// (5, d1, d2) by message (d1 - '0') x 16 + (d2 - '0') of the file, nested at most 4 deep; an escape that
// names no message, a deeper one or one without its two digits inserts nothing. Returns the bytes written
// before the final 0.
int32_t al_expandmessage(char* out, size_t capacity, const char* message, const PomiMessageFile* file);

// The message system's use count: the first open loads the font set, makes the glyph texture, empties the
// glyph cache and sets the spacings (letter 2, line 2, space 8) and the palette (entry 0 white); returns
// the new count. Close counts down (never below 0); the last close releases the texture and the fonts.
int32_t al_openmessage();
void al_closemessage();
int32_t al_getmessageusecount();

void al_settextcolor(int32_t n, int32_t colour);
int32_t al_gettextcolor(int32_t n);
