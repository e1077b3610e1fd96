// Process-wide records in the style of the console system library the game was written against:
// identity strings, the operating-system version, the per-frame callbacks of the system tick, the
// console keyboard records and the local-time record. Game thread only.
#pragma once
#include <cstdint>
#include <ctime>

// The four identity strings handed over by the system set-up.
struct SystemIdentity {
    const char* studioTag;
    const char* productName;
    const char* dataRoot;
    const char* backupFolder;
};

// Operating-system version record (the desktop system's own layout; size field 148).
struct OsVersionRecord {
    uint32_t size;
    uint32_t majorVersion;
    uint32_t minorVersion;
    uint32_t buildNumber;
    uint32_t platformId;
    char servicePack[128];
};

// Console keyboard record of a port: modifier byte, one unread byte, six USB usage codes (0 = none)
// and the port's 4-byte slot.
struct KeyboardRecord {
    uint8_t modifiers;
    uint8_t reserved;
    uint8_t keys[6];
    uint32_t* slot;
};

// Local time: four-digit year, month 1-12, day 1-31, hour, minute, second, weekday 0-6 (0 Sunday), 0.
struct LocalTimeRecord {
    uint16_t year;
    uint8_t month;
    uint8_t day;
    uint8_t hour;
    uint8_t minute;
    uint8_t second;
    uint8_t weekday;
    uint8_t zero;
};

// A debug-text entry: position in pixels, character size, colour and the entry's copy of its text.
struct DebugTextEntry {
    int16_t x;
    int16_t y;
    uint32_t size;
    uint32_t colour;
    const char* text;
};

using FrameCallback = void (*)();

// Copies the four strings (cut to 63, 63, 263 and 263 characters). Null strings become empty.
void SetSystemIdentity(const SystemIdentity& identity);

// The product name ("Brakmoor" once set up); the window's title.
const char* GetProductName();

// The data root (".\SYSTEM" once set up); the file layer starts from it.
const char* GetRootDirectory();

// Fills the version record (platform id 2, the release numbers of the running kernel).
void ReadOsVersion();

// True when the version record's platform id is 2; the file layer reads only then.
bool IsNTPlatform();

// Empties the 16 per-frame callback slots.
void ClearFrameCallbacks();

// Stores fn in the first free slot; nothing when fn is present already or all 16 are used.
void AddFrameCallback(FrameCallback fn);

// Clears every slot holding fn.
void RemoveFrameCallback(FrameCallback fn);

// Calls every non-null slot in order 0 to 15 (the end of every system tick).
void RunFrameCallbacks();

// Clears the four keyboard records, points each at its port's slot and hands them to the controller manager.
void InitKeyboardRecords();

// The keyboard record of the port whose id (0, 6, 12, 18) equals `portId`, else null.
KeyboardRecord* GetKeyboardReport(int32_t portId);

// --- controller ports (ids 0, 6, 12, 18): pad records, their extra records, pointer records ---

struct PadRecord;

// The console pointer records of a port (the console mouse). Nothing on this system writes them after
// they are cleared; the game-side pads read the flags (0x4 drag, 0x10000 and 0x20000 the shoulder
// latches) and the motion of the 24-byte one.
struct PointerRecord24 {
    uint32_t flags;
    int16_t motionX;
    int16_t motionY;
    uint8_t reserved[16];
};
struct PointerRecord18 {
    uint8_t bytes[18];
};

// Clears the four extra records and the four pad records, points each pad record at its extra record,
// hands the pad records to the controller manager (created when missing) and starts the port vibration.
// A step of the system set-up.
void InitPeripherals();
// Ends the port vibration.
void ShutdownPeripherals();
// Clears the four pointer records of each kind and hands them to the controller manager. Run by
// ControllerManager::Init.
void InitPointerRecords();
// The pad record of the port whose id (0, 6, 12, 18) equals `portId`, else null.
PadRecord* GetPortRecordByPeripheral(int32_t portId);
// The pointer records of port 0..3 (null for other ports).
PointerRecord24* GetPointerRecord24(int32_t port);
PointerRecord18* GetPointerRecord18(int32_t port);
// Creates the controller manager when it does not exist yet.
void EnsureControllerManager();

// Fills `out` from the current local time; returns 1 (nothing written for a null `out`).
int32_t GetLocalTimeRecord(LocalTimeRecord* out);

// Converts a record back to a calendar time value; nothing for null pointers.
void LocalTimeRecordToTime(const LocalTimeRecord* record, std::time_t* out);

// Clears the console system's four-word controller-flag record (a window-creation callback).
void ClearControllerFlags();

// The graphics back end's set-up (GraphicsInit), its vertex streams and cache (InitBackendBuffers),
// then the microsecond timer's (TimerInit).
void StartGraphics();

// Hands the back end its 32768-entry vertex cache and creates the vertex streams with 24576 scratch
// vertices (after GraphicsInit).
void InitBackendBuffers();

// The vertex streams' and the renderer's shut-down.
void StopGraphics();

// Attaches the debug-text buffer: the entry table at the block's start, the text pool after `capacity`
// entries; counts to 0, then DebugPrintReset. A block too small for both is refused (nothing attached).
void DebugPrintSetBuffer(void* block, int32_t blockSize, int32_t capacity, int32_t poolSize);

// Resets the debug font's texture list; creates the font texture on the first call only.
void DebugPrintReset();

// Appends a copy of the entry and its text; returns the text's length, or 0 when nothing was added
// (null text, table full, or a text not shorter than the pool space left).
int32_t DebugPrintAdd(const DebugTextEntry& entry);

// Empties the entry table and the text pool (after each frame's drawing).
void DebugPrintClear();

// The attached entries (count in *count); null before DebugPrintSetBuffer.
const DebugTextEntry* DebugPrintEntries(int32_t* count);
