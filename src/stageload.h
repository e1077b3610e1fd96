// Stage loading: the per-level object layouts ("set" files) and camera layouts ("cam" files) of the data
// folder, their binding to the acts of the level, the character's motion set, and the whole-file loaders
// of "SYSTEM\".
//
// Layout files are parsed field by field into native records when they are loaded; the entry count of a
// file is clamped to what the file really holds, so nothing ever reads past a file's end. The records are
// read in place by the object layout manager and the camera and never modified.
// Game thread only; no clock.
#pragma once
#include "host/fileio.h"
#include "lib3d/types.h"

#include <cstddef>
#include <cstdint>

// One placement of an object layout.
struct SetEntry {
    uint16_t typeAndClip; // bits 0-11 object-list index, bits 12-14 clip level, bit 15 unused
    int16_t rotX, rotY, rotZ;
    VECTOR position;
    VECTOR params; // copied into the spawned object's scale
};

// A parsed object layout: the entries in file order.
struct SetFile {
    uint32_t count; // entries held (the header's count, clamped to the file's size)
    SetEntry* entries;
};

// One camera setting or camera area of a camera layout.
struct CamEntry {
    int8_t mode;     // row of the camera mode table
    int8_t priority; // an area takes over only from one of lower priority
    uint8_t adjust;  // row of the camera adjust table
    uint8_t shape;   // 0 sphere, 1 gate, 2 box
    int16_t rotX, rotY;
    VECTOR centre;
    float halfX, halfY;
    float halfZ;          // box; the squared radius for a sphere
    uint8_t modeData[32]; // the camera mode's own words, decoded by the camera
};

// A parsed camera layout: entry 0 is the act's default setting, the others are areas. The header's bytes
// 32 to 63 hold the parameters of a setting made without an area, in the layout of an entry's modeData.
struct CamFile {
    uint32_t count;
    CamEntry* entries;
    uint8_t header[32];
};

inline constexpr int kLayoutSlots = 6;
inline constexpr size_t kHubFieldBufferSize = 0xC000;

// The loaded layouts of the current level by load slot, and the layout serving each act (copies of slot
// pointers, never freed through these). Null where nothing is loaded.
extern SetFile* SetFileSlots[kLayoutSlots];
extern CamFile* CamFileSlots[kLayoutSlots];
extern SetFile* ActSetLayouts[6];
extern CamFile* ActCamLayouts[7];

// The hub fields' 48 KiB work buffer (levels 26-29 and 32-34), or null. StageLoad frees it.
extern uint8_t* HubFieldBuffer;

// Raises the frame end's load-resync byte: the next frame end reports interval - 1 logic frames due
// instead of the elapsed time, so the game does not catch up on the load. Every file and texture load of
// the game core calls it.
void SetLoadStallFlag();

// The detail level compared with each placement's clip level; 0 from start-up, nothing changes it.
extern int32_t ClipLevel;

// Parses an object layout image: u32 count at 0, entries of 32 bytes from offset 32. The count is
// clamped to (size - 32) / 32. Null (and a debug line) for an image shorter than its header or when
// memory runs out. Free with FreeSetFile. Used by the loader, the mission mode and the fuzz target.
SetFile* ParseSetFile(const uint8_t* data, size_t size);
void FreeSetFile(SetFile* file);

// Parses a camera layout image: u32 count at 0, entries of 64 bytes from offset 64, count clamped to
// (size - 64) / 64; header bytes 32 to 63 are kept. Null for an image shorter than its header. Free with
// FreeCamFile.
CamFile* ParseCamFile(const uint8_t* data, size_t size);
void FreeCamFile(CamFile* file);

// Reads "SYSTEM\<name>" whole into a new zeroed buffer of the file's size (MemAlloc) and stores it and
// its size. 0 on success; -1 when the file cannot be opened (nothing allocated, *out null) or read
// (*out null). Raises the load stall in every case. The caller frees the buffer with SysFree.
int32_t LoadSystemFile(const char* name, uint8_t** out, uint32_t* size);

// Opens "SYSTEM\<name>" for reads of ranges as they are needed, with LoadSystemFile's size limit and
// refusals (the reader names every one but a missing file). Raises the load stall in every case.
host::ReadResult OpenSystemFile(const char* name, host::ReadOnlyFile& file);

// True when anything is at "SYSTEM\<name>", readable or not: a LoadSystemFile of it that failed has been
// named on the debug log by the reader, which leaves only a missing file to the caller.
bool SystemFilePresent(const char* name);

// After GetSystemFileSize gave 0 or a read of "SYSTEM\<name>" failed: true when the file layer has named
// the cause (something is there that is not an empty file: it cannot be opened, is no regular file or is
// larger than the reader takes). A missing or empty file is left to the caller to name.
bool SystemFileRefusalSaid(const char* name);

// The size of "SYSTEM\<name>", or 0 when it cannot be opened.
uint32_t GetSystemFileSize(const char* name);

// LoadSystemFile into a buffer the caller frees with SysFree; null when the file cannot be read.
uint8_t* LoadSystemFileAlloc(const char* name, uint32_t* size);

struct TEXLIST;
// Raises the load stall and loads every texture of the list; the loader's status.
int32_t LoadTexList(TEXLIST* list);

// The character suffix of layout file names: the current character's ("TO", "GR", "KI", "BR", "OA",
// "LI", "QF", "DU"), or "XS" while the last story runs.
const char* GetSetFileSuffix();

// Loads "set" + stem + suffix + ".bin" into SetFileSlots[slot], falling back to the character-0 file
// ("TO") when the character's own is missing; slot 0 first releases every SET slot. A missing file
// leaves the slot null.
void LoadSetFile(const char* stem, int32_t slot);

// The same for "cam" + stem + the current character's suffix (never the last-story one).
void LoadCamFile(const char* stem, int32_t slot);

// Write their name to the debug log and free every slot; ReleaseSetFile also unbinds the object layout
// manager's layout. Called by slot-0 loads and by RunPendingRelease (0).
void ReleaseSetFile();
void ReleaseCamFile();

// The per-level loader called by StageLoad: the level's extra set-up, its SET and camera files slot by
// slot, the act bindings and the load stall. Leaves the mission data release pending in the mission mode.
// A level with no layouts writes "Nothin' Module・･Set・･Cam" to the debug log and loads nothing.
void LoadLevelModules();

// Binds the character's motion set (characters 0, 2, 3, 5, 6 and 7; others write "Nothin' Motion").
// Called by StageLoad, SetCurrentCharacter and the menu re-initialisation.
void LoadCharacterMotions(int32_t character);

// Set ActSetLayouts[0..5] / ActCamLayouts[0..6] from the slots through the level's act-to-slot maps.
void BindActSetLayouts(int32_t level);
void BindActCamLayouts(int32_t level);

// Frees HubFieldBuffer when it is allocated and nulls it (StageLoad, mode 11).
void FreeStageFileBuffer();
// Frees the stage's and the garden's loaded-file buffers (the game-system reset).
void FreeLoadedFileBuffers();

// Clears the stage's level-change byte (menu entry).
void ClearLevelChangeByte();
