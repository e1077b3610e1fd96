/*
 * Keeps process-wide state in file-level variables: identity strings, the kernel's version, frame
 * callbacks, keyboard records, controller flags and the debug text. Getters return pointers
 * straight into that state, so a later set-up call changes what earlier callers see, and no lock
 * guards it. Debug text needs DebugPrintSetBuffer first; DebugPrintAdd then fills the attached
 * block until DebugPrintClear empties it. The graphics start-up and shut-down order is also fixed
 * here.
 */
#include "fenwold/sysrecords.h"

#include "host/clock.h"
#include "orv/ControllerManager.h"
#include "render/GraphicsSetup.h"
#include "render/debugfont.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "vy/vy_vertexstream.h"

#include <cstdio>
#include <cstring>
#include <sys/utsname.h>

namespace {

struct IdentityStrings {
    char studioTag[64];
    char productName[64];
    char dataRoot[264];
    char backupFolder[264];
};
IdentityStrings g_identity{};

OsVersionRecord g_osVersion{};

constexpr int kFrameCallbackSlots = 16;
FrameCallback g_frameCallbacks[kFrameCallbackSlots] = {};

constexpr int32_t kPortIds[4] = {0, 6, 12, 18};
KeyboardRecord g_keyboards[4] = {};
uint32_t g_controllerFlags[4] = {};
uint32_t g_keyboardSlots[4] = {};

struct DebugTextBuffer {
    DebugTextEntry* entries = nullptr;
    char* pool = nullptr;
    int32_t capacity = 0;
    int32_t poolSize = 0;
    int32_t count = 0;
    int32_t poolUsed = 0;
};
DebugTextBuffer g_debugText;

int PortIndex(int32_t portId) {
    for (int i = 0; i < 4; ++i) {
        if (kPortIds[i] == portId) return i;
    }
    return -1;
}

// N is deduced from the destination array, so the copy is cut to N - 1 characters and stays
// terminated.
template <size_t N> void CopyBounded(char (&dst)[N], const char* src) {
    std::snprintf(dst, N, "%s", src != nullptr ? src : "");
}

} // namespace

void SetSystemIdentity(const SystemIdentity& identity) {
    CopyBounded(g_identity.studioTag, identity.studioTag);
    CopyBounded(g_identity.productName, identity.productName);
    CopyBounded(g_identity.dataRoot, identity.dataRoot);
    CopyBounded(g_identity.backupFolder, identity.backupFolder);
}

const char* GetProductName() {
    return g_identity.productName;
}

const char* GetRootDirectory() {
    return g_identity.dataRoot;
}

void ReadOsVersion() {
    g_osVersion = OsVersionRecord{};
    g_osVersion.size = 148;
    // Set before uname is tried, so IsNTPlatform holds even when that fails and the release
    // numbers stay 0.
    g_osVersion.platformId = 2;
    utsname name;
    if (uname(&name) == 0) {
        unsigned major = 0, minor = 0, build = 0;
        // Parsing stops at the first character that does not fit: 5.15.0-91 gives 5, 15 and 0, and
        // absent parts stay 0.
        std::sscanf(name.release, "%u.%u.%u", &major, &minor, &build);
        g_osVersion.majorVersion = major;
        g_osVersion.minorVersion = minor;
        g_osVersion.buildNumber = build;
        CopyBounded(g_osVersion.servicePack, name.version);
    }
}

bool IsNTPlatform() {
    return g_osVersion.platformId == 2;
}

void ClearFrameCallbacks() {
    for (FrameCallback& slot : g_frameCallbacks)
        slot = nullptr;
}

void AddFrameCallback(FrameCallback fn) {
    // Checks the slots for fn before filling one, since a removal leaves gaps and fn may sit
    // behind the first free slot.
    for (FrameCallback slot : g_frameCallbacks) {
        if (slot == fn) return;
    }
    for (FrameCallback& slot : g_frameCallbacks) {
        if (slot == nullptr) {
            slot = fn;
            return;
        }
    }
}

void RemoveFrameCallback(FrameCallback fn) {
    for (FrameCallback& slot : g_frameCallbacks) {
        // Slots are not closed up, so a callback added later can take this gap and run before
        // older ones.
        if (slot == fn) slot = nullptr;
    }
}

void RunFrameCallbacks() {
    for (int i = 0; i < kFrameCallbackSlots; ++i) {
        // Slots are read as the loop reaches them: a callback may remove itself, and one added to
        // a later slot runs in this same pass.
        if (g_frameCallbacks[i] != nullptr) g_frameCallbacks[i]();
    }
}

void InitKeyboardRecords() {
    for (int i = 0; i < 4; ++i) {
        g_keyboards[i] = KeyboardRecord{};
        g_keyboardSlots[i] = 0;
        g_keyboards[i].slot = &g_keyboardSlots[i];
    }
    EnsureControllerManager();
    ControllerManager::GetInstance()->SetKeyboardRecords(g_keyboards, 4);
}

KeyboardRecord* GetKeyboardReport(int32_t portId) {
    const int i = PortIndex(portId);
    return i >= 0 ? &g_keyboards[i] : nullptr;
}

int32_t GetLocalTimeRecord(LocalTimeRecord* out) {
    if (out == nullptr) return 1;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    out->year = static_cast<uint16_t>(local.tm_year + 1900);
    out->month = static_cast<uint8_t>(local.tm_mon + 1);
    out->day = static_cast<uint8_t>(local.tm_mday);
    out->hour = static_cast<uint8_t>(local.tm_hour);
    out->minute = static_cast<uint8_t>(local.tm_min);
    out->second = static_cast<uint8_t>(local.tm_sec);
    out->weekday = static_cast<uint8_t>(local.tm_wday);
    out->zero = 0;
    return 1;
}

void LocalTimeRecordToTime(const LocalTimeRecord* record, std::time_t* out) {
    if (record == nullptr || out == nullptr) return;
    std::tm local{};
    // tm counts years from 1900 and months from 0, so year 2024, month 3 becomes 124 and 2. The
    // record's weekday is not needed by mktime.
    local.tm_year = record->year - 1900;
    local.tm_mon = record->month - 1;
    local.tm_mday = record->day;
    local.tm_hour = record->hour;
    local.tm_min = record->minute;
    local.tm_sec = record->second;
    // A negative value lets mktime work out whether daylight saving applies to that date.
    local.tm_isdst = -1;
    *out = std::mktime(&local);
}

void ClearControllerFlags() {
    for (uint32_t& word : g_controllerFlags)
        word = 0;
}

namespace {
// The chunk models' vertex cache, owned here for the life of the process.
VertexCacheEntry g_vertexCache[kVertexCacheEntries];
} // namespace

void InitBackendBuffers() {
    InitVertexStreams(kScratchVertexCount, g_vertexCache);
}

void StartGraphics() {
    GraphicsInit();
    InitBackendBuffers();
    TimerInit();
}

// Reverses the start-up order: the vertex streams go before the renderer they were created after.
void StopGraphics() {
    ShutdownVertexStreams();
    ShutdownRenderer();
}

void DebugPrintSetBuffer(void* block, int32_t blockSize, int32_t capacity, int32_t poolSize) {
    // Detaches any earlier buffer first, so after a refused block DebugPrintAdd returns 0 instead
    // of writing to the old one.
    g_debugText = DebugTextBuffer{};
    if (block == nullptr || capacity < 0 || poolSize < 0) return;
    const size_t tableBytes = sizeof(DebugTextEntry) * static_cast<size_t>(capacity);
    if (blockSize < 0 || tableBytes + static_cast<size_t>(poolSize) > static_cast<size_t>(blockSize)) return;
    g_debugText.entries = static_cast<DebugTextEntry*>(block);
    // Characters need no alignment, so the pool follows the table directly; the block itself must
    // be aligned for DebugTextEntry.
    g_debugText.pool = static_cast<char*>(block) + tableBytes;
    g_debugText.capacity = capacity;
    g_debugText.poolSize = poolSize;
    DebugPrintReset();
}

void DebugPrintReset() {
    static bool fontCreated = false;
    ResetDebugFontTexList();
    if (!fontCreated) {
        CreateDebugFontTexture();
        fontCreated = true;
    }
}

// An empty text that fits also returns 0, though it takes an entry and one pool byte for its
// terminator.
int32_t DebugPrintAdd(const DebugTextEntry& entry) {
    if (entry.text == nullptr || g_debugText.entries == nullptr) return 0;
    if (g_debugText.count >= g_debugText.capacity) return 0;
    const size_t length = std::strlen(entry.text);
    const size_t spaceLeft = static_cast<size_t>(g_debugText.poolSize - g_debugText.poolUsed);
    // The text and its terminator must fit: a text of exactly the space left is refused.
    if (length >= spaceLeft) return 0;
    char* copy = g_debugText.pool + g_debugText.poolUsed;
    std::memcpy(copy, entry.text, length + 1);
    g_debugText.poolUsed += static_cast<int32_t>(length + 1);
    DebugTextEntry& stored = g_debugText.entries[g_debugText.count++];
    stored = entry;
    // The struct copy brought the caller's pointer along; pointing at the pool copy lets the
    // caller reuse its text afterwards.
    stored.text = copy;
    return static_cast<int32_t>(length);
}

// The buffer stays attached and its bytes stay in place until later additions overwrite them, so
// stored text pointers should not be kept past this call.
void DebugPrintClear() {
    g_debugText.count = 0;
    g_debugText.poolUsed = 0;
}

const DebugTextEntry* DebugPrintEntries(int32_t* count) {
    if (count != nullptr) *count = g_debugText.count;
    return g_debugText.entries;
}
