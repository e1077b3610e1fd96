// The file select (menu screen 2): the save files of the save folder in a list under a "Create New
// File" row, the progress of the file under the cursor in an information panel, and loading, deleting
// and creating files through the save layer (l_edit), with the popups of its outcomes.
//
// Listing rules: a name must be "Brakmoor" (any case), two digits 01-99 and ".wuq" (any case); the
// file must hold at least 1408 bytes (only 1408 are read); each number is listed once; the rows keep
// the name found on disk, which the save layer opens and deletes; a file that is longer than 1408
// bytes or fails its check word is listed as damaged and cannot be loaded, only deleted. Rows are in
// the order of their numbers.
//
// Determinism: driven by port 0's menu buttons, the dialog results, the save layer's flags and the
// files found. Game thread only.
#pragma once
#include <cstdint>

struct DialogDrawInfo;
struct Task;

// The list's nodes: a head node (no file; the Create New File row), then one node per file.
struct FileSelNode {
    char* name = nullptr; // the file's name as found on disk (owned, new[])
    FileSelNode* next = nullptr;
    uint16_t timeStamp[8] = {}; // the record's last 16 bytes: year, month, weekday, day, hour, minute, second
    int32_t number = 0;         // 1..99
    bool damaged = false;       // longer than a save record, or its check word does not match
};

// The list's head node, or null while the file select has no list.
extern FileSelNode* FileSelectList;

// Frees every node of the list (names included) and sets FileSelectList to null.
void FileSelFreeList();

// Builds the list from the save folder (head node made when missing, files appended); the file count.
int32_t FileSelListSaves();

// The states of the screen's task record and of its list machine.
enum : int32_t {
    kFileSelHidden = 0,
    kFileSelFadingIn = 1,
    kFileSelRunning = 2,
    kFileSelFadingOut = 3,
};
enum : int32_t {
    kFileListStart = 0,
    kFileListIdle = 1,
    kFileListFileDialog = 2,
    kFileListDeleteDialog = 3,
    kFileListDeletedPopup = 4,
    kFileListDeleteFailed = 5,
    kFileListCancel = 9,
    kFileListLeaving = 10,
    kFileListCreating = 12,
    kFileListCreateCheck = 13,
};

// The screen's task record.
struct FileSelWork {
    int32_t state = 0;
    int32_t backScreen = 0; // requested on cancel
    int32_t nextScreen = 0; // requested after a new file
    float depth = 0.0f;
    float fade = 0.0f;
    uint32_t layerColour = 0; // tint of the whole screen
    float popScale = 1.0f;
    uint32_t rowColour = 0;
    int32_t phase = 0;
    int32_t listState = 0;
    int16_t counter = 0;
    uint8_t glowAlpha = 0;
    float panelX = 0.0f;
};

// The rows and the cursor as the list machine keeps them.
struct FileSelView {
    int32_t fileCount = 0;
    int32_t cursor = 0; // 0 Create New File, 1..fileCount a file
    int32_t previousCursor = 0;
    int32_t scroll = 0;     // the first visible row
    int32_t visibleRow = 0; // the cursor's row among the four visible ones
    bool popupShown = false;
};

// The menu root's creator of screen slot 2 ({back, next, -}; null when the pool or the heap is out) and
// its freer.
Task* CreateFileSelScreen(const int32_t* arguments);
void FreeFileSelScreen(const int32_t* arguments);
// Entered from the options: back and next screen := 7, and cancel does nothing.
void FileSelReturnToOptions();
// Forgets the current save file's name (program shutdown).
void FileSelFreeBuffer();

// The record and the view while the screen exists (tests); the view stays after it is freed.
FileSelWork* GetFileSelWork();
const FileSelView& GetFileSelView();
// The popup task while one is shown (tests), else null.
Task* GetFileSelPopup();

// The task's exec and display.
void FileSelExec(Task* task);
void FileSelDisplay(Task* task);
// The delete question's icon, drawn with that dialog's window (its draw hook runs this first).
void DrawDeleteDialogIcon(const DialogDrawInfo* info);

// The popup lines by text language (0-4; any other language reads English): kind 0 deleted, 1 deletion
// failed, 2 the new file may not have been created.
const char* FileSelPopupText(int32_t kind, int32_t language);
// The "ava_stnam" sprite of a level name, or -1 for a level outside 0-43.
int32_t FileSelLevelNameSprite(int32_t level);
// The text a row shows: the number as "Brakmoor%02d" and the time stamp (or "damaged").
void FileSelRowTexts(const FileSelNode& node, char (&name)[64], char (&stamp)[32]);
