/*
 * Loads and saves the garden file, with a backup beside it, through two tasks that advance one
 * mode per call and publish their progress in file-wide flags. A load takes the main file, then
 * the backup, then a new garden; bytes reach the block in use only after passing their check.
 * Every write goes through al_writegardenfile, which seals the block, tests a copy, refreshes the
 * backup and then replaces the file. An unreadable file turns writing off until the next read or
 * reset. The card functions keep mount flags for two slots but read the same garden file.
 */
#include "garden/gardenfile.h"

#include "Advertise/l_edit.h"
#include "gameheap.h"
#include "gamestate.h"
#include "garden/gardendata.h"
#include "garden/gardenstage.h"
#include "garden/message.h"
#include "garden/window.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "host/pathresolve.h"
#include "lib3d/drawstate.h"
#include "render/Renderer.h"
#include "render/quads.h"
#include "render/stagedisplay.h"
#include "render/texlist.h"
#include "task.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kGardenFileName = "BrakmoorPomiGarden.wuq";
// Must stay the main name plus ".bak": BackupPath builds the path by itself, and this constant
// serves only the clean-up of stale temporaries.
constexpr const char* kGardenBackupName = "BrakmoorPomiGarden.wuq.bak";
constexpr const char* kSystemMessages = "PomiZR_Message_System";

struct CardSlot {
    int32_t error = 0;
    int32_t errorDetail = 0;
    int32_t mounted = 0;
    // Released with std::free in al_cardexit, so anything put here must come from malloc.
    void* buffer = nullptr;
};
CardSlot g_cards[2];
int32_t g_otherGardenValid = 0;

// The load and save tasks' work (one shape for both).
struct ConfirmWork {
    // The work comes zeroed from GameCalloc with no constructor run, so each member must be valid
    // as zero bytes.
    int32_t mode;
    int32_t spare;
    int32_t cardState;
    int32_t textRef;
    int32_t busy;
    uint8_t* readBuffer;
    int32_t words[2];
    PomiMessageFile* messageFile;
    int32_t windowOpen; // never set: these tasks open no window
    int32_t spare2;
};

int32_t g_gardenLoading = 0;
// The running load and save tasks: a pool reset (a place change) takes them without their destructors,
// and the flags must not then wait for them forever.
Task* g_loadTask = nullptr;
Task* g_saveTask = nullptr;
// 1 once a garden was read, or a new one made and a write tried. While it is 0, al_savegardennow
// refuses and the load task's destructor makes a new garden.
int32_t g_gardenFileReady = 0;
int32_t g_gardenSaving = 0;
// Nonzero makes the save task write the garden file alone; 0 makes it go on to the game's save
// file.
int32_t g_saveWriteMode = 0;
uint8_t g_pomiRetry = 0;
// Session knowledge of the file on disk: it tested good (so it may become the backup), and whether an
// unreadable file forbids writing this visit.
bool g_fileKnownGood = false;
bool g_writesDisabled = false;

// Filled by the load task on its first call and released by its destructor.
TEXNAME g_commonTextures[16];
TEXLIST g_commonList = {g_commonTextures, 16};

// The program's idle singleton holds nothing on this platform.
void EnsureIdleSingleton() {}

std::string BackupPath() {
    return GardenFilePath() + ".bak";
}

// Reads a candidate file into scratch; true only for exactly one block that passes its check.
enum class Candidate { kGood, kMissing, kUnreadable, kDamaged };
Candidate ReadCandidate(const std::string& path, GardenData& scratch) {
    std::vector<uint8_t> bytes;
    switch (host::ReadFileBytes(path, bytes, kGardenDataSize)) {
    case host::ReadResult::kOk:
        break;
    case host::ReadResult::kMissing:
        return Candidate::kMissing;
    case host::ReadResult::kTooLarge:
        host::OutputDebugFormat("Garden file: %s is larger than a garden block\n", path.c_str());
        return Candidate::kDamaged;
    case host::ReadResult::kNotAFile:
    case host::ReadResult::kUnreadable:
    case host::ReadResult::kError:
    // A result not listed above counts as unreadable rather than damaged, so the file is neither
    // moved aside nor written over.
    default:
        return Candidate::kUnreadable;
    }
    if (al_acceptgardenbytes(bytes.data(), bytes.size(), &scratch) == 0) {
        host::OutputDebugFormat("Garden file: %s holds %zu bytes that are not a sound garden block\n",
                                path.c_str(), bytes.size());
        return Candidate::kDamaged;
    }
    return Candidate::kGood;
}

// Moves a damaged file aside under a dated name that is not taken yet; it is never deleted.
void KeepDamaged(const std::string& path) {
    std::string disk;
    // The garden path uses a backslash, so std::filesystem needs the resolved form. If that fails,
    // the file stays where it is.
    if (!host::ResolvePath(path, disk)) return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, ".bad-%Y%m%d-%H%M%S", &local);
    std::string target = disk + stamp;
    std::error_code ec;
    // Two files set aside within the same second would share a name, so the later one gets -1, the
    // next -2 and so on.
    for (int n = 1; std::filesystem::exists(target, ec) && n < 100; ++n)
        target = disk + stamp + "-" + std::to_string(n);
    std::filesystem::rename(disk, target, ec);
    if (ec)
        host::OutputDebugFormat("Garden file: could not keep %s aside (%s)\n", disk.c_str(),
                                ec.message().c_str());
    else
        host::OutputDebugFormat("Garden file: the damaged file is kept as %s\n", target.c_str());
}

void UseBlock(const GardenData& scratch) {
    std::memcpy(al_getgardendata()->bytes, scratch.bytes, kGardenDataSize);
}

// Stretches short writes so that the saving indicator stays up long enough: 400 ms gives 1000,
// 1800 gives 3000, and 3500 stays 3500.
int32_t IndicatorMs(int32_t elapsed) {
    if (elapsed <= 1000) return 1000;
    if (elapsed < 3000) return 3000;
    return elapsed;
}

// Refreshes the backup from the file on disk when that file is one this session found good.
void RefreshBackup() {
    // Without this test a file never found good this session could replace a good backup.
    if (!g_fileKnownGood) return;
    std::vector<uint8_t> bytes;
    if (host::ReadFileBytes(GardenFilePath(), bytes, kGardenDataSize) != host::ReadResult::kOk ||
        bytes.size() != kGardenDataSize)
        return;
    GardenData old;
    std::memcpy(old.bytes, bytes.data(), kGardenDataSize);
    // The bytes are tested again because the file may have changed since it was found good. Any
    // failure here only skips the backup; the save itself goes on.
    if (al_verifygardencheck(&old) == 0) return;
    if (!host::WriteFileAtomic(BackupPath(), bytes.data(), bytes.size()))
        host::OutputDebugText("Garden file: the backup could not be refreshed\n");
}

// Null until the first call has stored the work, which is how both tasks know that they must set
// themselves up.
ConfirmWork* WorkOf(Task* task) {
    return task->work != nullptr ? static_cast<ConfirmWork*>(task->work->user0.p) : nullptr;
}

void ConfirmOpen(ConfirmWork* work) {
    work->messageFile = al_loadmessagefile(kSystemMessages);
}
void ConfirmCloseWindow(ConfirmWork* work) {
    if (work->windowOpen != 0) al_closewindow(0);
}
int32_t ConfirmWindowBusy(const ConfirmWork* work) {
    return work->windowOpen != 0 && al_windowbusy(0) != 0 ? 1 : 0;
}
void ConfirmFreeTexts(ConfirmWork* work) {
    work->textRef = 0;
    if (work->readBuffer != nullptr) GameFree(work->readBuffer);
    work->readBuffer = nullptr;
}
void ConfirmFreeFile(ConfirmWork* work) {
    if (work->messageFile != nullptr) al_freemessagefile(work->messageFile);
    work->messageFile = nullptr;
}

// Mode 5/6 of both tasks: the (never opened) window is waited for and closed, then the task goes.
bool ConfirmFinish(Task* task, ConfirmWork* work, int32_t endMode) {
    if (ConfirmWindowBusy(work) != 0) return false;
    ConfirmCloseWindow(work);
    // Set before DestroyTask, because the task's destructor frees the work; nothing may touch it
    // afterwards.
    work->mode = endMode;
    DestroyTask(task);
    return true;
}

// What both tasks start with: the message, the windows and the text lists, then the confirm itself.
void ConfirmStart(ConfirmWork* work) {
    al_openmessage();
    al_startwindows();
    al_starttextlists();
    ConfirmOpen(work);
}

// What both destructors free: the work with its texts and file, and the texts, windows and message.
void ConfirmRelease(Task* task) {
    // The work may be null when its allocation failed. Its contents are freed before the work
    // itself, and the services below stop in the reverse of the order ConfirmStart opened them.
    ConfirmWork* work = WorkOf(task);
    if (work != nullptr) {
        ConfirmFreeTexts(work);
        ConfirmFreeFile(work);
        GameFree(work);
        task->work->user0.p = nullptr;
    }
    al_stoptextlists();
    al_stopwindows();
    al_closemessage();
}

void ConfirmLoadDestroy(Task* task) {
    host::OutputDebugFormat("al_confirmload:FDest() POMIRetry=%d\n", g_pomiRetry);
    g_pomiRetry = 0;
    ConfirmRelease(task);
    ReleaseTexList(&g_commonList);
    // Covers an unreadable file and a failed allocation, so the game has a garden in memory before
    // the loading flag drops.
    if (g_gardenFileReady == 0) al_newgardendata();
    g_gardenLoading = 0;
    g_loadTask = nullptr;
    SaveInProgress = 0;
}

void ConfirmLoadExec(Task* task) {
    ConfirmWork* work = WorkOf(task);
    if (work == nullptr) {
        SetRendererLoadingFlag(true);
        work = static_cast<ConfirmWork*>(GameCalloc(1, sizeof(ConfirmWork)));
        if (work == nullptr) {
            host::OutputDebugText("al_confirmload: no memory for the work; the garden is made new\n");
            SetRendererLoadingFlag(false);
            // Set before DestroyTask so that this early end still makes the new garden and clears
            // the loading flag.
            task->destructor = ConfirmLoadDestroy;
            DestroyTask(task);
            return;
        }
        task->work->user0.p = work;
        task->destructor = ConfirmLoadDestroy;
        LoadPvm("AL_TEX_COMMON", &g_commonList);
        ConfirmStart(work);
        SetRendererLoadingFlag(false);
        ShowLoadingScreen();
    }
    // The first call sets up and falls through to here. A good file goes start, read, done; a
    // missing one passes through kGardenLoadMissing before done.
    switch (work->mode) {
    case kGardenLoadStart:
        work->cardState = 0;
        work->mode = kGardenLoadRead;
        break;
    case kGardenLoadRead:
        work->busy = 1;
        switch (al_readgardenfile()) {
        case GardenFileState::kGood:
            g_gardenFileReady = 1;
            work->mode = kGardenLoadDone;
            break;
        case GardenFileState::kMissing:
            g_gardenFileReady = 0;
            work->mode = kGardenLoadMissing;
            break;
        case GardenFileState::kUnreadable:
            // Played on a new garden in memory; the unreadable file is not written over.
            g_gardenFileReady = 0;
            al_newgardendata();
            work->mode = kGardenLoadDone;
            break;
        }
        break;
    case kGardenLoadMissing:
    case kGardenLoadDamaged:
        SaveInProgress = 1;
        al_newgardendata();
        EnsureIdleSingleton();
        // The result is not looked at: if the write fails the new garden is still played, and
        // later saves try again.
        al_writegardenfile();
        g_gardenFileReady = 1;
        work->mode = kGardenLoadDone;
        break;
    case kGardenLoadDone:
        ConfirmFinish(task, work, kGardenLoadEnded);
        break;
    default:
        break;
    }
}

void ConfirmSaveDestroy(Task* task) {
    host::OutputDebugFormat("al_confirmsave:FDest() POMIRetry=%d\n", g_pomiRetry);
    g_pomiRetry = 0;
    // Undoes the al_addopentask made in al_startgardensavemode.
    al_removeopentask(task);
    ConfirmRelease(task);
    g_gardenSaving = 0;
    g_saveTask = nullptr;
    SaveInProgress = 0;
}

void ConfirmSaveExec(Task* task) {
    ConfirmWork* work = WorkOf(task);
    if (work == nullptr) {
        work = static_cast<ConfirmWork*>(GameCalloc(1, sizeof(ConfirmWork)));
        // Set before the null test, so the flags are cleared whether or not the work was
        // allocated.
        task->destructor = ConfirmSaveDestroy;
        if (work == nullptr) {
            // Without its work the save still happens: the garden file must not be lost.
            host::OutputDebugText(
                "al_confirmsave: no memory for the work; the garden file is written alone\n");
            al_writegardenfile();
            DestroyTask(task);
            return;
        }
        task->work->user0.p = work;
        ConfirmStart(work);
    }
    switch (work->mode) {
    case kGardenSaveStart:
        if (g_saveWriteMode != 0) work->cardState = 1;
        work->mode = kGardenSaveWrite;
        break;
    case kGardenSaveWrite:
        // Raised before any writing and still up when WriteSaveFile is called; the wait mode ends
        // only when it is back at 0.
        SaveInProgress = 1;
        al_writegardenfile();
        work->mode = g_saveWriteMode != 0 ? kGardenSaveDone : kGardenSaveGameFile;
        break;
    case kGardenSaveGameFile:
        EnsureIdleSingleton();
        WriteSaveFile();
        work->mode = kGardenSaveWaitGameFile;
        break;
    case kGardenSaveWaitGameFile:
        if (SaveInProgress == 0) work->mode = kGardenSaveDone;
        break;
    case kGardenSaveDone:
        ConfirmFinish(task, work, kGardenSaveEnded);
        break;
    default:
        break;
    }
}

} // namespace

TEXLIST* al_commontexlist() {
    return &g_commonList;
}

std::string GardenFilePath() {
    return SaveFolderPath() + "\\" + kGardenFileName;
}

// Tests before repairing, since a repair changes bytes the check value covers; a repaired block
// therefore fails the test until it is sealed again. scratch is written only on success, so a
// refused file leaves it as it was. The shared static candidate keeps 51232 bytes off the stack
// but rules out overlapping calls.
int32_t al_acceptgardenbytes(const uint8_t* data, size_t size, GardenData* scratch) {
    if (data == nullptr || size != kGardenDataSize) return 0;
    static GardenData candidate;
    std::memcpy(candidate.bytes, data, kGardenDataSize);
    if (al_verifygardencheck(&candidate) == 0) return 0;
    al_repairgardendata(&candidate);
    std::memcpy(scratch->bytes, candidate.bytes, kGardenDataSize);
    return 1;
}

GardenFileState al_readgardenfile() {
    host::RemoveStaleTemporaries(SaveFolderPath(), kGardenFileName);
    host::RemoveStaleTemporaries(SaveFolderPath(), kGardenBackupName);
    // Both findings belong to the previous read and are dropped before the file is looked at
    // again.
    g_writesDisabled = false;
    g_fileKnownGood = false;
    static GardenData scratch;
    const std::string path = GardenFilePath();
    switch (ReadCandidate(path, scratch)) {
    case Candidate::kGood:
        UseBlock(scratch);
        g_fileKnownGood = true;
        return GardenFileState::kGood;
    case Candidate::kUnreadable:
        host::OutputDebugFormat("Garden file: %s cannot be read; this visit plays a new garden and writes "
                                "nothing\n",
                                path.c_str());
        g_writesDisabled = true;
        return GardenFileState::kUnreadable;
    case Candidate::kDamaged:
        // Moved aside before the backup is tried, because writing the backup back, or writing a
        // new garden, goes to this same path.
        KeepDamaged(path);
        break;
    case Candidate::kMissing:
        break;
    }
    // A backup that fails for whatever reason is reported as missing, which leads the load task to
    // make and write a new garden.
    if (ReadCandidate(BackupPath(), scratch) != Candidate::kGood) return GardenFileState::kMissing;
    host::OutputDebugText("Garden file: the backup is used and written back\n");
    UseBlock(scratch);
    // g_fileKnownGood is still false here, so RefreshBackup leaves the backup alone during this
    // write. If the write fails, the garden from the backup is still played.
    if (al_writegardenfile() >= 0) g_fileKnownGood = true;
    return GardenFileState::kGood;
}

// Returns how long to show the indicator, at least 1000 ms, or -1 when nothing was written. It
// seals the copy in use in place, so that block's tail bytes change even if a later step fails.
int32_t al_writegardenfile() {
    if (g_writesDisabled) {
        host::OutputDebugText("Garden file: not written (the file on disk could not be read)\n");
        return -1;
    }
    al_sealgardendata();
    const int32_t start = IndicatorClockMs();
    static GardenData out;
    std::memcpy(out.bytes, al_getgardendata()->bytes, kGardenDataSize);
    if (al_verifygardencheck(&out) == 0) {
        host::OutputDebugText("Garden file: the sealed block fails its own check; not written\n");
        return -1;
    }
    const std::string path = GardenFilePath();
    if (!host::MakeFolders(SaveFolderPath())) {
        host::OutputDebugFormat("Garden file: the folder of %s cannot be made\n", path.c_str());
        return -1;
    }
    // Must come before the write: it copies the file still on disk, so the backup ends up one save
    // behind the main file.
    RefreshBackup();
    if (!host::WriteFileAtomic(path, out.bytes, kGardenDataSize)) return -1; // logged by the write
    g_fileKnownGood = true;
    const int32_t shown = IndicatorMs(IndicatorClockMs() - start);
    ShowSavingIndicator(shown);
    return shown;
}

int32_t al_cardreadgarden(int32_t slot, void* buffer, size_t size) {
    CardSlot& card = g_cards[slot == 1 ? 1 : 0];
    std::vector<uint8_t> bytes;
    host::ReadResult r = host::ReadFileBytes(GardenFilePath(), bytes, size);
    // Only these results set the error mark. A file of the wrong size also returns 0 but leaves
    // the mark as it was.
    if (r == host::ReadResult::kMissing || r == host::ReadResult::kUnreadable ||
        r == host::ReadResult::kNotAFile) {
        card.error = 1;
        return 0;
    }
    if (r != host::ReadResult::kOk || bytes.size() != size) return 0;
    std::memcpy(buffer, bytes.data(), size);
    card.error = 0;
    card.errorDetail = 0;
    return 1;
}

void al_cardinit() {
    host::OutputDebugText("\nMemoryCard Init\n");
    for (CardSlot& card : g_cards)
        card = CardSlot{};
}

int32_t al_cardmount(int32_t slot) {
    host::OutputDebugText("\nCard Mount\n");
    g_cards[slot == 1 ? 1 : 0].mounted = 1;
    host::OutputDebugText("  Mount Success\n\n");
    return 1;
}

void al_cardunmount(int32_t slot) {
    host::OutputDebugFormat("Unmount slot %1d\n", slot);
    g_cards[slot == 1 ? 1 : 0].mounted = 0;
}

// Separate from al_iscardmounted: mounting a slot here does not change which block
// al_getgardendata returns.
int32_t al_iscardslotmounted(int32_t slot) {
    return g_cards[slot == 1 ? 1 : 0].mounted;
}

void al_cardexit() {
    for (int32_t i = 0; i < 2; ++i) {
        std::free(g_cards[i].buffer);
        g_cards[i].buffer = nullptr;
        if (g_cards[i].mounted != 0) al_cardunmount(i);
    }
    host::OutputDebugText("\nMemoryCard Exit\n");
}

// With 0 here, al_getgardendata gives copy 0 and al_getothergardendata gives copy 1.
int32_t al_iscardmounted() {
    return 0; // the platform has no memory card
}

// Copy 0 is the one in use, so loading it replaces the garden being played. The copy is zeroed
// first, so a failed read leaves it empty rather than stale. The slot stays mounted after a good
// read and is unmounted after a failed one.
int32_t al_loadgardencopy(int32_t i) {
    const int32_t slot = i == 1 ? 1 : 0;
    GardenData* copy = al_getgardencopy(slot);
    std::memset(copy->bytes, 0, kGardenDataSize);
    if (al_iscardslotmounted(slot) == 0) al_cardmount(slot);
    int32_t read = al_cardreadgarden(slot, copy->bytes, kGardenDataSize);
    if (read == 0) al_cardunmount(slot);
    return read;
}

// Drops the valid mark before reading and does not raise it on success; al_setothergardenvalid
// does that.
int32_t al_loadothergarden() {
    g_otherGardenValid = 0;
    return al_loadgardencopy(al_iscardmounted() == 1 ? 0 : 1);
}

void al_setothergardenvalid() {
    g_otherGardenValid = 1;
}

void al_startgardenload() {
    if (g_gardenLoading != 0) return;
    g_gardenLoading = 1;
    // From here until the load succeeds, al_savegardennow returns -1, so a half-loaded garden is
    // not written over the file.
    g_gardenFileReady = 0;
    g_loadTask = CreateTask(kTaskFlagTaskWork, 2, ConfirmLoadExec);
    if (g_loadTask == nullptr) {
        host::OutputDebugText("al_startgardenload: no task; the garden is made new\n");
        al_newgardendata();
        g_gardenLoading = 0;
        return;
    }
    KeepTaskPointer(&g_loadTask);
}

int32_t al_isgardenloading() {
    if (g_gardenLoading != 0 && g_loadTask == nullptr) g_gardenLoading = 0; // lost with the pool
    return g_gardenLoading;
}

int32_t al_gardenfileready() {
    return g_gardenFileReady;
}

void al_startgardensave() {
    al_startgardensavemode(0);
}

void al_startgardensavemode(int32_t mode) {
    // A request made during a save is dropped. The test stands before the mode is stored, so the
    // running task's mode cannot change midway.
    if (g_gardenSaving != 0) return;
    g_saveWriteMode = mode;
    g_gardenSaving = 1;
    Task* task = CreateTask(kTaskFlagTaskWork, 2, ConfirmSaveExec);
    g_saveTask = task;
    if (task == nullptr) {
        host::OutputDebugText("al_startgardensave: no task; the garden file is written at once\n");
        // Without a task only the garden file is written, whatever the mode, and it is done before
        // this returns.
        al_writegardenfile();
        g_gardenSaving = 0;
        return;
    }
    KeepTaskPointer(&g_saveTask);
    al_addopentask(task);
}

int32_t al_isgardensaving() {
    // A lost task never ran ConfirmSaveDestroy, so the flags it would have cleared are cleared
    // here, on the next query.
    if (g_gardenSaving != 0 && g_saveTask == nullptr) {
        g_gardenSaving = 0; // lost with the pool
        SaveInProgress = 0;
    }
    return g_gardenSaving;
}

// Writes within the call, without a task or the game's save file. It returns what
// al_writegardenfile returns.
int32_t al_savegardennow() {
    if (g_gardenFileReady == 0) return -1;
    return al_writegardenfile();
}

// Forgets the tasks without destroying them. One still running would go on while its flag says
// idle, and a second could be started beside it, so call this only once they are gone.
void al_resetgardenfilestate() {
    g_loadTask = nullptr;
    g_saveTask = nullptr;
    g_gardenLoading = 0;
    g_gardenFileReady = 0;
    g_gardenSaving = 0;
    g_saveWriteMode = 0;
    g_fileKnownGood = false;
    g_writesDisabled = false;
}
