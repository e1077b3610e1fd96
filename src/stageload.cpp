/*
 * Loads a stage's object and camera layouts and hands them to the acts, and holds the general
 * readers for files under SYSTEM. LoadLevelModules picks file stems by level; LoadSetFile and
 * LoadCamFile turn each stem into a file name with a character suffix, read it and parse it into a
 * numbered slot. The bind step then points each act at a slot through a per-level map. The slots
 * own the parsed layouts and the act arrays only borrow them, so loading must come before binding,
 * and a release clears both. Slot 0 must be loaded first, since loading it releases the previous
 * stage's slots.
 */
#include "stageload.h"

#include "Advertise/mission.h"
#include "bosses/bossload.h"
#include "characters/brudo.h"
#include "characters/dunmo.h"
#include "data/chartables.h"
#include "fenwold/vz_maloc.h"
#include "gamestate.h"
#include "garden/garden.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "host/pathresolve.h"
#include "mainloop.h"
#include "modedispatch.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "setmanager.h"
#include "stages/cobbrith.h"
#include "stages/kaldreth.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "sysroutines.h"
#include "vy/vyFileHandle.h"

#include <cstring>
#include <new>
#include <string>
#include <sys/stat.h>
#include <vector>

// These two slot arrays own their layouts: every pointer here came from ParseSetFile or
// ParseCamFile and is freed by the matching Free function. Null means no file was loaded for that
// slot.
SetFile* SetFileSlots[kLayoutSlots] = {};
CamFile* CamFileSlots[kLayoutSlots] = {};
// Indexed by act, six for sets and seven for cameras. The entries alias the slots, and several
// acts may share one layout, so they must never be freed through these arrays.
SetFile* ActSetLayouts[6] = {};
CamFile* ActCamLayouts[7] = {};
// Allocated on the first hub-type level that needs it and kept across level loads until
// FreeStageFileBuffer.
uint8_t* HubFieldBuffer = nullptr;
int32_t ClipLevel = 0;

namespace {

// The stage's level-change byte: the menus clear it on entry.
uint8_t g_levelChangeByte = 0;

// Record sizes as stored in the files. They drive the offsets and the entry counts in the parsers,
// so they must match the field offsets read there, not the in-memory structs.
constexpr size_t kSetHeaderSize = 32;
constexpr size_t kSetEntrySize = 32;
constexpr size_t kCamHeaderSize = 64;
constexpr size_t kCamEntrySize = 64;
// The bounds of the whole-file reads: system files (the largest is the 22 MB message font) and the set
// and camera layouts (a few kilobytes; 1 MiB holds 32,000 records).
constexpr size_t kSystemFileLimit = 32u << 20;
constexpr size_t kLayoutFileLimit = 1u << 20;

// Indexed by character number 0 to 7; entry 8 is for the last story. Entry 0 doubles as the
// fallback when a character has no layout of its own.
const char* const kSuffixes[9] = {"TO", "GR", "KI", "BR", "OA", "LI", "QF", "DU", "XS"};

// The files are little-endian. Building values byte by byte works at unaligned addresses and on
// any host: bytes 34 12 give 0x1234.
uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t ReadU32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift; a plain int shifted by 24 could run into
    // the sign bit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
float ReadF32(const uint8_t* p) {
    uint32_t u = ReadU32(p);
    float f;
    // Copies the bit pattern rather than converting the number: bytes 00 00 80 3F read as
    // 0x3F800000, which is 1.0.
    std::memcpy(&f, &u, sizeof f);
    return f;
}
// Takes 12 bytes, three consecutive floats; the caller guarantees that they are there.
VECTOR ReadVector(const uint8_t* p) {
    return {ReadF32(p), ReadF32(p + 4), ReadF32(p + 8)};
}

// Gives the backslash form that the host file layer takes; it has to go through host::ResolvePath
// before a direct system call can use it.
std::string SystemPath(const char* name) {
    return std::string("SYSTEM\\") + name;
}

// The whole of "SYSTEM\<name>", of at most `limit` bytes; false when it is missing, cannot be read or is
// larger (every refusal but a missing file is named on the debug log by the reader).
bool ReadWhole(const char* name, std::vector<uint8_t>& out, size_t limit) {
    return host::ReadFileBytes(SystemPath(name), out, limit) == host::ReadResult::kOk;
}

// The act-to-slot maps: one nibble per act, low nibble of byte act/2 for even acts.
uint8_t MapSlot(const uint8_t (&map)[4], int act) {
    // With the digits "012345" the bytes are 10 32 54 00 in hex, so act 3 reads byte 1 (0x32) and
    // takes its high nibble, slot 3. The act must be 0 to 7.
    uint8_t b = map[act / 2];
    return (act & 1) ? static_cast<uint8_t>(b >> 4) : static_cast<uint8_t>(b & 0xF);
}

// Four bytes hold eight nibbles, more than the six set acts and seven camera acts in use.
struct ActMaps {
    uint8_t set[4];
    uint8_t cam[4];
};

// Packs one digit per act into the nibble form.
constexpr ActMaps Maps(const char (&set)[7], const char (&cam)[8]) {
    // The array sizes in the signature include the terminating zero, so a string with the wrong
    // number of digits fails to compile.
    ActMaps m{};
    // Runs over all eight nibbles; those past the last digit become slot 0.
    for (int a = 0; a < 8; ++a) {
        int s = a < 6 ? set[a] - '0' : 0;
        int c = a < 7 ? cam[a] - '0' : 0;
        if (a & 1) {
            m.set[a / 2] = static_cast<uint8_t>(m.set[a / 2] | s << 4);
            m.cam[a / 2] = static_cast<uint8_t>(m.cam[a / 2] | c << 4);
        } else {
            m.set[a / 2] = static_cast<uint8_t>(m.set[a / 2] | s);
            m.cam[a / 2] = static_cast<uint8_t>(m.cam[a / 2] | c);
        }
    }
    return m;
}

// Position in the table is the level number, so rows must not be inserted or dropped. In the rows
// for 26 to 28 the camera digits "0314250" send act 1 to slot 3, act 2 to slot 1 and act 3 to slot
// 4, while the sets map straight through.
const ActMaps& LevelMaps(int level) {
    static const ActMaps kNone = Maps("000000", "0000000");
    static const ActMaps kTable[43] = {
        Maps("012000", "0000000"), // 0
        Maps("012000", "0120000"),
        Maps("012000", "0120000"),
        Maps("012000", "0120000"),
        Maps("012000", "0120000"),
        Maps("012000", "0120000"),
        Maps("012000", "0120000"),
        Maps("012000", "0120000"), // 7
        Maps("012300", "0123000"),
        Maps("012300", "0123000"), // 8, 9
        Maps("012345", "0120000"), // 10
        Maps("012300", "0123000"), // 11, the built-in test level (four acts)
        Maps("012300", "0123000"), // 12
        kNone,
        kNone,
        kNone,
        kNone,
        kNone,                     // 13-17
        Maps("010000", "0000000"), // 18
        kNone,
        kNone,
        kNone,
        kNone,
        kNone,
        kNone,
        kNone, // 19-25
        Maps("012345", "0314250"),
        Maps("012345", "0314250"),
        Maps("012345", "0314250"), // 26-28
        Maps("012345", "0123450"), // 29
        kNone,
        kNone,                     // 30, 31
        Maps("012345", "0123450"), // 32
        Maps("012340", "0123450"), // 33
        Maps("012000", "0120000"), // 34
        Maps("012345", "0123450"), // 35
        Maps("010000", "0000000"), // 36
        kNone,                     // 37
        Maps("010000", "0100000"), // 38
        kNone,
        kNone,
        kNone,                     // 39-41
        Maps("010000", "0100000"), // 42
    };
    // Levels outside the table, negative ones included, put every act on slot 0.
    return level >= 0 && level < 43 ? kTable[level] : kNone;
}

// Loads "<kind><stem><suffix>.bin" as raw bytes; false when it cannot be read.
bool LoadLayoutBytes(const char* kind, const char* stem, const char* suffix, std::vector<uint8_t>& out) {
    // For example kind "set", stem "0100" and suffix "KI" give "set0100KI.bin".
    std::string name = std::string(kind) + stem + suffix + ".bin";
    SetLoadStallFlag();
    out.clear();
    return ReadWhole(name.c_str(), out, kLayoutFileLimit);
}

// The place in the list is the slot number, so the order of the stems must agree with the digits
// in LevelMaps. Starting at 0 also drops the previous level's sets.
void LoadSetStems(std::initializer_list<const char*> stems) {
    int slot = 0;
    for (const char* s : stems)
        LoadSetFile(s, slot++);
}
// Same numbering for the cameras, whose slots are independent of the set slots.
void LoadCamStems(std::initializer_list<const char*> stems) {
    int slot = 0;
    for (const char* s : stems)
        LoadCamFile(s, slot++);
}

void AllocHubFieldBuffer() {
    // A second hub level reuses the block as it stands; it is not cleared again.
    if (HubFieldBuffer == nullptr) HubFieldBuffer = static_cast<uint8_t*>(MemCalloc(1, kHubFieldBufferSize));
}

} // namespace

// Raised by the loaders here before they touch the disk. It is a flag, not a count, so raising it
// several times in one load is the same as once.
void SetLoadStallFlag() {
    GetFrameEndState().loadResync = 1;
}

// Returns a new layout that the caller frees with FreeSetFile, or null when the data is too short
// or memory runs out. A count of 0 is valid and gives a layout with null entries.
SetFile* ParseSetFile(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kSetHeaderSize) {
        host::OutputDebugText("ParseSetFile: layout shorter than its header\n");
        return nullptr;
    }
    uint32_t count = ReadU32(data);
    // Whole records only: a 100-byte file holds (100 - 32) / 32 = 2 entries, and the 4 bytes left
    // over are ignored. The subtraction cannot wrap because the size was checked above.
    uint32_t held = static_cast<uint32_t>((size - kSetHeaderSize) / kSetEntrySize);
    if (count > held) {
        host::OutputDebugFormat("ParseSetFile: count %u clamped to the %u entries the file holds\n", count,
                                held);
        // The count comes from the file, so without this clamp a damaged header would make the
        // loop below read past the buffer.
        count = held;
    }
    SetFile* file = new (std::nothrow) SetFile{count, nullptr};
    if (file == nullptr) return nullptr;
    if (count > 0) {
        file->entries = new (std::nothrow) SetEntry[count];
        if (file->entries == nullptr) {
            // Nothing else holds the half-built layout yet, so it has to be freed here.
            delete file;
            return nullptr;
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = data + kSetHeaderSize + static_cast<size_t>(i) * kSetEntrySize;
        SetEntry& e = file->entries[i];
        // The record is packed as type at 0, rotations at 2, 4 and 6, position at 8 and parameters
        // at 20, 32 bytes in all.
        e.typeAndClip = ReadU16(p);
        e.rotX = static_cast<int16_t>(ReadU16(p + 2));
        e.rotY = static_cast<int16_t>(ReadU16(p + 4));
        e.rotZ = static_cast<int16_t>(ReadU16(p + 6));
        e.position = ReadVector(p + 8);
        e.params = ReadVector(p + 20);
    }
    return file;
}

// Accepts null, so empty slots can be passed without a check.
void FreeSetFile(SetFile* file) {
    if (file == nullptr) return;
    delete[] file->entries;
    delete file;
}

// Follows ParseSetFile's rules for short data, clamping, ownership and a zero count, with 64-byte
// headers and records.
CamFile* ParseCamFile(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kCamHeaderSize) {
        host::OutputDebugText("ParseCamFile: layout shorter than its header\n");
        return nullptr;
    }
    uint32_t count = ReadU32(data);
    uint32_t held = static_cast<uint32_t>((size - kCamHeaderSize) / kCamEntrySize);
    if (count > held) {
        host::OutputDebugFormat("ParseCamFile: count %u clamped to the %u entries the file holds\n", count,
                                held);
        count = held;
    }
    CamFile* file = new (std::nothrow) CamFile{count, nullptr, {}};
    if (file == nullptr) return nullptr;
    // Keeps the tail of the file's header, the bytes that end where the first entry begins.
    std::memcpy(file->header, data + kCamHeaderSize - sizeof file->header, sizeof file->header);
    if (count > 0) {
        file->entries = new (std::nothrow) CamEntry[count];
        if (file->entries == nullptr) {
            delete file;
            return nullptr;
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* p = data + kCamHeaderSize + static_cast<size_t>(i) * kCamEntrySize;
        CamEntry& e = file->entries[i];
        // Mode and priority are signed bytes, while adjust and shape stay unsigned.
        e.mode = static_cast<int8_t>(p[0]);
        e.priority = static_cast<int8_t>(p[1]);
        e.adjust = p[2];
        e.shape = p[3];
        e.rotX = static_cast<int16_t>(ReadU16(p + 4));
        e.rotY = static_cast<int16_t>(ReadU16(p + 6));
        e.centre = ReadVector(p + 8);
        e.halfX = ReadF32(p + 20);
        e.halfY = ReadF32(p + 24);
        e.halfZ = ReadF32(p + 28);
        // The mode-specific part starts at 32 and is copied raw, with no byte-order conversion.
        std::memcpy(e.modeData, p + 32, sizeof e.modeData);
    }
    return file;
}

void FreeCamFile(CamFile* file) {
    if (file == nullptr) return;
    delete[] file->entries;
    delete file;
}

// Returns 0 and a buffer the caller owns, or -1. The outputs are cleared before anything can fail,
// so after a failure they read null and 0 rather than old values.
int32_t LoadSystemFile(const char* name, uint8_t** out, uint32_t* size) {
    SetLoadStallFlag();
    if (out != nullptr) *out = nullptr;
    if (size != nullptr) *size = 0;
    if (name == nullptr || out == nullptr) return -1;
    std::vector<uint8_t> bytes;
    if (!ReadWhole(name, bytes, kSystemFileLimit)) return -1;
    // An empty file still gets a one-byte block, so success always means a non-null buffer, with
    // size 0 telling that it is empty.
    uint8_t* buffer = static_cast<uint8_t*>(MemCalloc(1, bytes.empty() ? 1 : bytes.size()));
    if (buffer == nullptr) return -1;
    if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
    *out = buffer;
    if (size != nullptr) *size = static_cast<uint32_t>(bytes.size());
    return 0;
}

// Any file already open in the handle is closed first, even when the name is null and the call
// fails.
host::ReadResult OpenSystemFile(const char* name, host::ReadOnlyFile& file) {
    SetLoadStallFlag();
    file.Close();
    if (name == nullptr) return host::ReadResult::kMissing;
    return file.Open(SystemPath(name), kSystemFileLimit);
}

bool SystemFilePresent(const char* name) {
    return name != nullptr && host::PathPresent(SystemPath(name));
}

// True when something other than an empty regular file sits at the path; a missing or empty file
// gives false.
bool SystemFileRefusalSaid(const char* name) {
    std::string path;
    struct stat st;
    // lstat examines the entry itself, so a symbolic link at the resolved path counts as not
    // regular and gives true.
    if (name == nullptr || !host::ResolvePath(SystemPath(name), path) || ::lstat(path.c_str(), &st) != 0)
        return false;
    return !S_ISREG(st.st_mode) || st.st_size > 0;
}

// A result of 0 covers a null name, a file that cannot be opened and an empty one alike; callers
// cannot tell them apart.
uint32_t GetSystemFileSize(const char* name) {
    if (name == nullptr) return 0;
    vyFileHandle file;
    if (!file.Open(SystemPath(name), 1)) return 0;
    int32_t size = file.GetSize();
    return size > 0 ? static_cast<uint32_t>(size) : 0;
}

// Null means failure; an empty file still gives a buffer.
uint8_t* LoadSystemFileAlloc(const char* name, uint32_t* size) {
    uint8_t* buffer = nullptr;
    if (LoadSystemFile(name, &buffer, size) != 0) return nullptr;
    return buffer;
}

int32_t LoadTexList(TEXLIST* list) {
    SetLoadStallFlag();
    return hxLoadTexList(list);
}

const char* GetSetFileSuffix() {
    // The last story overrides the character, whoever is being played.
    if (GetStoryProgress().lastStory != 0) return kSuffixes[8];
    // Going through unsigned turns a negative character into a huge number, so the one test below
    // catches both ends.
    uint32_t c = GetGameState().character;
    return c < 8 ? kSuffixes[c] : kSuffixes[0];
}

void LoadSetFile(const char* stem, int32_t slot) {
    if (slot < 0 || slot >= kLayoutSlots) return;
    // Loading slot 0 marks the start of a new stage and empties every slot, so loading it after
    // the others would throw them away.
    if (slot == 0) ReleaseSetFile();
    FreeSetFile(SetFileSlots[slot]);
    SetFileSlots[slot] = nullptr;
    std::vector<uint8_t> bytes;
    // Tries the character's own layout, then the common one: in the last story stem "1900" tries
    // "set1900XS.bin" and then "set1900TO.bin". If neither can be read the slot stays null.
    if (!LoadLayoutBytes("set", stem, GetSetFileSuffix(), bytes) &&
        !LoadLayoutBytes("set", stem, kSuffixes[0], bytes))
        return;
    SetFileSlots[slot] = ParseSetFile(bytes.data(), bytes.size());
}

void LoadCamFile(const char* stem, int32_t slot) {
    if (slot < 0 || slot >= kLayoutSlots) return;
    if (slot == 0) ReleaseCamFile();
    FreeCamFile(CamFileSlots[slot]);
    CamFileSlots[slot] = nullptr;
    // Unlike the sets, the camera suffix depends on the character alone; the last story has no say
    // here.
    uint32_t c = GetGameState().character;
    const char* suffix = c < 8 ? kSuffixes[c] : kSuffixes[0];
    std::vector<uint8_t> bytes;
    if (!LoadLayoutBytes("cam", stem, suffix, bytes) && !LoadLayoutBytes("cam", stem, kSuffixes[0], bytes))
        return;
    CamFileSlots[slot] = ParseCamFile(bytes.data(), bytes.size());
}

void ReleaseSetFile() {
    host::OutputDebugText("ReleaseSetFile\n");
    // Must run before the layouts are freed, so that the set manager is not left bound to freed
    // entries.
    SetManagerUnbindLayout();
    for (SetFile*& s : SetFileSlots) {
        FreeSetFile(s);
        s = nullptr;
    }
    // The per-act pointers are copies of the slots; they must not outlive them.
    for (SetFile*& a : ActSetLayouts)
        a = nullptr;
}

void ReleaseCamFile() {
    host::OutputDebugText("ReleaseCamFile\n");
    for (CamFile*& c : CamFileSlots) {
        FreeCamFile(c);
        c = nullptr;
    }
    // These are borrowed copies too and would dangle once the slots are freed.
    for (CamFile*& a : ActCamLayouts)
        a = nullptr;
}

// Call it after the slots are filled, since it copies the pointers as they are now. Level 1's
// digits "012000" put acts 3 to 5 on slot 0; an act whose slot is empty gets null.
void BindActSetLayouts(int32_t level) {
    const ActMaps& m = LevelMaps(level);
    for (int a = 0; a < 6; ++a) {
        uint8_t slot = MapSlot(m.set, a);
        // A nibble can hold up to 15, so the slot is checked before it is used as an index.
        ActSetLayouts[a] = slot < kLayoutSlots ? SetFileSlots[slot] : nullptr;
    }
}

void BindActCamLayouts(int32_t level) {
    const ActMaps& m = LevelMaps(level);
    for (int a = 0; a < 7; ++a) {
        uint8_t slot = MapSlot(m.cam, a);
        ActCamLayouts[a] = slot < kLayoutSlots ? CamFileSlots[slot] : nullptr;
    }
}

// Runs the level's own set-up hooks, loads its layouts and binds them to the acts. It reads the
// current level, character and story state, which must be set beforehand.
void LoadLevelModules() {
    // Only the low byte of the level counts.
    int level = GetGameState().level & 0xFF;
    if (ModeWord == kTopModeMission) {
        // Registers the release of the mission data before any level case runs, so it also holds
        // for a level with no layouts.
        SetReleaseKeptAtFive(ReleaseMissionData);
        LevelReleaseHook = ReleaseMissionData;
    }
    switch (level) {
    case 0:
        LoadSetStems({"0000", "0001"});
        LoadCamStems({"0000"});
        break;
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 12: {
        if (level == 6) ResetLevel6SavedTilt();
        if (level == kLumbrioLevel) InitLumbrioLevelState();
        if (level == 12) CobbrithLoadHook();
        // Levels 1 to 7 have three acts, the rest of this group four. Stems are two digits of
        // level and two of act: level 12, act 3 gives "1203".
        int acts = level <= 7 ? 3 : 4;
        char stems[4][5];
        for (int a = 0; a < acts; ++a) {
            stems[a][0] = static_cast<char>('0' + level / 10);
            stems[a][1] = static_cast<char>('0' + level % 10);
            stems[a][2] = '0';
            stems[a][3] = static_cast<char>('0' + a);
            stems[a][4] = 0;
        }
        for (int a = 0; a < acts; ++a)
            LoadSetFile(stems[a], a);
        // A separate pass from the sets; each pass begins at slot 0 and so clears only its own
        // kind.
        for (int a = 0; a < acts; ++a)
            LoadCamFile(stems[a], a);
        break;
    }
    case 11: // the built-in test level
        LoadSetStems({"1100", "1101", "1102", "1103"});
        LoadCamStems({"1100", "1101", "1102", "1103"});
        break;
    case 15:
        LoadSetStems({"1500"});
        LoadCamStems({"0000"});
        break;
    case 16:
        LoadSetStems({"1600"});
        LoadCamStems({"0000"});
        break;
    case 17:
        LoadSetStems({"1700"});
        LoadCamStems({"0000"});
        break;
    case 18:
        LoadSetStems({"1800", "1801"});
        LoadCamStems({"0000"});
        break;
    case 19:
        LoadSetStems({"1900"});
        LoadCamStems({"1900"});
        break;
    case 20:
        LoadSetStems({"jvu1"});
        LoadCamStems({"0000"});
        break;
    case 21:
        LoadSetStems({"jvu2"});
        LoadCamStems({"0000"});
        break;
    case 22:
        LoadSetStems({"jvu3"});
        LoadCamStems({"0000"});
        break;
    case 23:
        KessikBossLoad();
        LoadSetStems({"kessik"});
        LoadCamStems({"0000"});
        break;
    case 24:
        LoadSetStems({"q407"});
        LoadCamStems({"0000"});
        break;
    case 25:
        Q407Mk2BossLoad();
        LoadSetStems({"q407r"});
        LoadCamStems({"0000"});
        break;
    case 26:
    case 27:
    case 28:
        AllocHubFieldBuffer();
        LoadSetStems({"QM00", "QM01", "QM02", "QM03", "QM04", "QM05"});
        LoadCamStems({"QM00", "QM01", "QM02", "QM03", "QM04", "QM05"});
        break;
    case 29:
        AllocHubFieldBuffer();
        LoadSetStems({"FK00", "FK01", "FK02", "FK03", "FK04", "FK05"});
        LoadCamStems({"FK00", "FK01", "FK02", "FK03", "FK04", "FK05"});
        break;
    case 32:
        AllocHubFieldBuffer();
        LoadSetStems({"FK30", "FK31", "FK32", "FK33", "FK34", "FK35"});
        LoadCamStems({"FK30", "FK31", "FK32", "FK33", "FK34", "FK35"});
        break;
    case 33:
        AllocHubFieldBuffer();
        LoadSetStems({"JD00", "JD01", "JD02", "JD03"});
        LoadCamStems({"JD00", "JD01", "JD02", "JD03"});
        break;
    case 34:
        AllocHubFieldBuffer();
        LoadSetStems({"Past00", "Past01", "Past02"});
        LoadCamStems({"Past00", "Past01", "Past02"});
        break;
    case 35:
        LoadSetStems({"MCart00", "MCart01", "MCart02", "MCart03", "MCart04", "MCart05"});
        LoadCamStems({"MCart00", "MCart01", "MCart02", "MCart03", "MCart04", "MCart05"});
        break;
    case 36:
        LoadSetStems({"Sht1"});
        LoadCamStems({"Sht1"});
        break;
    case 37:
        LoadSetStems({"Sht2"});
        LoadCamStems({"Sht2"});
        break;
    case 38:
        LoadSetStems({"SBoard00", "SBoard01"});
        LoadCamStems({"SBoard00", "SBoard01"});
        break;
    case 39:
    case 40:
    case 41:
    case 42:
        // Only a camera layout is loaded by stem for these levels; the set bind below takes
        // whatever the set slots hold by then.
        PomiMainProlog();
        LoadCamStems({"Garden00"});
        break;
    default:
        host::OutputDebugText("Nothin' Module・･Set・･Cam\n");
        // Leaves before the binds, so the slots and act pointers of the stage before stay as they
        // were, still matching each other.
        return;
    }
    BindActCamLayouts(level);
    BindActSetLayouts(level);
    SetLoadStallFlag();
}

void LoadCharacterMotions(int32_t character) {
    struct Binding {
        int row;
        int action;
    };
    // Points rows of an animation table at entries of an action list; a row with no slot is
    // skipped.
    auto bind = [](int table, int list, std::initializer_list<Binding> rows) {
        for (const Binding& b : rows) {
            ACTION** slot = CharacterAnimationActionSlot(table, b.row);
            if (slot != nullptr) *slot = CharacterActionListEntry(list, b.action);
        }
    };
    switch (character) {
    case kCharacterTorvo:
    case kCharacterKipo:
        // Row 75 gets action 100 and row 76 gets action 101, the same for both characters.
        bind(0, 0, {{75, 100}, {76, 101}});
        break;
    case kCharacterBrudo:
        BindBrudoMotionActions();
        break;
    case kCharacterDunmo:
        DunmoRestoreAnimEntries();
        break;
    case kCharacterLirra:
    case kCharacterQ408:
        // These two need no rebinding; the empty case keeps them out of the log message below.
        break;
    default:
        host::OutputDebugText("Nothin' Motion\n");
        break;
    }
}

void FreeStageFileBuffer() {
    if (HubFieldBuffer == nullptr) return;
    SysFree(HubFieldBuffer);
    // Clearing the pointer makes a second call harmless and lets the next hub level allocate
    // afresh.
    HubFieldBuffer = nullptr;
}

void FreeLoadedFileBuffers() {
    FreeStageFileBuffer();
    FreeGardenFileBuffer();
}

void ClearLevelChangeByte() {
    g_levelChangeByte = 0;
}
