#include "Advertise/l_edit.h"

#include "Advertise/filesel.h"
#include "Advertise/savedata.h"
#include "gamestate.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "mainloop.h"
#include "orv/UserFolders.h"
#include "pad.h"
#include "render/pathops.h"
#include "render/quads.h"

#include <cstdio>
#include <ctime>
#include <strings.h>
#include <vector>

#include "host/pathresolve.h"

namespace {

SaveLayerState State{0, 1, {}, 0, 0, 0, 0, 0};

// The names SaveName gives, as a shell pattern.
constexpr int32_t kSavingIndicatorMs = 1000; // how long a written save shows the indicator
constexpr const char* kSaveNamePattern = "Brakmoor[0-9][0-9].wuq";

std::string SaveName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Brakmoor%02d.wuq", number);
    return name;
}

bool ListHasName(const std::string& name) {
    if (FileSelectList == nullptr) return false;
    for (FileSelNode* n = FileSelectList->next; n != nullptr; n = n->next)
        if (n->name != nullptr && ::strcasecmp(n->name, name.c_str()) == 0) return true;
    return false;
}

// The node `steps` after the head (and the one before it), or null when the list is shorter.
FileSelNode* SelectedNode(FileSelNode** previous) {
    if (FileSelectList == nullptr) return nullptr;
    FileSelNode* prev = FileSelectList;
    FileSelNode* node = FileSelectList->next;
    for (int i = 1; i < State.selectedSave && node != nullptr; ++i) {
        prev = node;
        node = node->next;
    }
    if (State.selectedSave < 1) node = nullptr;
    if (previous != nullptr) *previous = prev;
    return node;
}

// The path on disk a game path stands for, for messages (the game path itself when it cannot be resolved).
std::string DiskPath(const std::string& gamePath) {
    std::string path;
    return host::ResolvePath(gamePath, path) ? path : gamePath;
}

// Drops the pending save: the main loop stops calling the writer and releases a held picture.
void ClearSaveRequests() {
    State.saveRetries = 0;
    MainLoopBlock& loop = GetMainLoopBlock();
    loop.saveRequest = 0;
    loop.saveCounter = 0;
    loop.saveState = 0;
}

} // namespace

SaveLayerState& GetSaveLayerState() {
    return State;
}

std::string SaveFolderPath() {
    return NormalizePath(GetDocumentsFolder() + "\\Valdrin\\Brakmoor\\SAVEDATA");
}

void RemoveStaleSaveTemporaries() {
    host::RemoveStaleTemporaries(SaveFolderPath(), kSaveNamePattern);
}

void StampSaveTime(uint16_t (&stamp)[8]) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    stamp[0] = static_cast<uint16_t>(local.tm_year + 1900);
    stamp[1] = static_cast<uint16_t>(local.tm_mon + 1);
    stamp[2] = static_cast<uint16_t>(local.tm_wday);
    stamp[3] = static_cast<uint16_t>(local.tm_mday);
    stamp[4] = static_cast<uint16_t>(local.tm_hour);
    stamp[5] = static_cast<uint16_t>(local.tm_min);
    stamp[6] = static_cast<uint16_t>(local.tm_sec);
}

namespace {
int32_t WriteSaveFileNow() {
    State.saveDone = 0;
    if (State.saveBlocked != 0) return -1;
    if (State.saveRetries > 4) {
        host::OutputDebugText("WriteSaveFile: giving up after repeated failures\n");
        ClearSaveRequests();
    }

    std::string documents = GetDocumentsFolder();
    MakeDirectoryPath(documents + "\\Valdrin");
    MakeDirectoryPath(documents + "\\Valdrin\\Brakmoor\\");
    MakeDirectoryPath(documents + "\\Valdrin\\Brakmoor\\SAVEDATA\\");
    std::string folder = SaveFolderPath() + "\\";

    if (State.recordReady == 0) PackSaveData();

    SaveLayerState before = State;
    std::string name;
    if (State.newSaveRequested != 0) {
        State.newSaveRequested = 0;
        if (State.saveFileCount > 98) return 0;
        int number = 1;
        // A number is taken when the list names it or its file already exists on disk.
        while (number <= 99 && (ListHasName(SaveName(number)) || host::FileExists(folder + SaveName(number))))
            ++number;
        if (number > 99) return 0;
        State.currentSaveName = SaveName(number);
        State.saveFileCount += 1;
        State.selectedSave = static_cast<uint8_t>(number);
    }
    name = State.currentSaveName;
    if (name.empty()) {
        host::OutputDebugText("WriteSaveFile: no current save file\n");
        ++State.saveRetries;
        return -1;
    }

    SaveData& record = GetSaveData();
    StampSaveTime(record.timeStamp);
    StampSaveCrc(record);
    uint8_t bytes[kSaveDataSize];
    SaveDataToBytes(record, bytes);
    if (!host::WriteFileAtomic(folder + name, bytes, sizeof bytes)) {
        // WriteFileAtomic has logged the path on disk and the cause.
        // Nothing reached the disk: the new-file choice is undone so the retry picks its number again.
        int32_t blocked = State.saveBlocked;
        State = before;
        State.saveBlocked = blocked;
        ++State.saveRetries; // the request stays: the main loop tries again after the next frame
        return -1;
    }
    ClearKeyboardState();
    ClearSaveRequests();
    State.saveDone = 1;
    ShowSavingIndicator(kSavingIndicatorMs);
    return 0;
}
} // namespace

int32_t WriteSaveFile() {
    const int32_t result = WriteSaveFileNow();
    SaveInProgress = 0;
    return result;
}

int32_t ReadSaveFile() {
    std::string folder = SaveFolderPath();
    if (State.saveBlocked != 0) return -1;
    std::string name;
    if (FileSelectList != nullptr) {
        InitSaveData();
        FileSelNode* node = SelectedNode(nullptr);
        if (node == nullptr || node->name == nullptr) return -1;
        name = node->name;
    } else {
        name = State.currentSaveName;
    }
    if (name.empty()) return -1;
    std::vector<uint8_t> bytes;
    std::string path = folder + "\\" + name;
    if (host::ReadFileBytes(path, bytes, kSaveDataSize) != host::ReadResult::kOk) return -1;
    if (bytes.size() != kSaveDataSize) {
        host::OutputDebugFormat("ReadSaveFile: %s is not a save file (%zu bytes)\n", DiskPath(path).c_str(),
                                bytes.size());
        return -1;
    }
    uint8_t image[kSaveDataSize];
    std::copy(bytes.begin(), bytes.end(), image);
    if (!SaveBytesCheckOut(image)) {
        host::OutputDebugFormat("ReadSaveFile: %s is damaged (check word)\n", DiskPath(path).c_str());
        return -1;
    }
    SaveDataFromBytes(image, GetSaveData());
    return 0;
}

int32_t DeleteSaveFile() {
    FileSelNode* previous = nullptr;
    FileSelNode* node = SelectedNode(&previous);
    if (node == nullptr || node->name == nullptr) return 1;
    std::string path;
    if (!host::ResolvePath(SaveFolderPath() + "\\" + node->name, path) || std::remove(path.c_str()) != 0)
        return 1;
    previous->next = node->next;
    delete[] node->name;
    delete node;
    State.saveFileCount -= 1;
    return 0;
}

int32_t SaveStatus() {
    return 15;
}

void ResetSaveState() {
    State.selectedSave = 1;
    State.saveFileCount = 0;
    State.currentSaveName.clear();
}

void ClearSaveList() {
    if (FileSelectList != nullptr) FileSelFreeList();
}
