#include "Advertise/filesel.h"

#include "Advertise/dialog.h"
#include "Advertise/emblems.h"
#include "Advertise/frontend.h"
#include "Advertise/l_edit.h"
#include "Advertise/menudraw.h"
#include "Advertise/menuquery.h"
#include "Advertise/menuroot.h"
#include "Advertise/menuscreen.h"
#include "Advertise/menutextures.h"
#include "Advertise/savedata.h"
#include "Advertise/sprite2d.h"
#include "content/menuart.h"
#include "gamedraw.h"
#include "gameheap.h"
#include "gamestate.h"
#include "host/debuglog.h"
#include "host/fileio.h"
#include "host/sysfiles.h"
#include "leveltables.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "pad.h"
#include "render/LogoSequence.h"
#include "render/draw3d.h"
#include "render/pathops.h"
#include "task.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <vector>

FileSelNode* FileSelectList = nullptr;

namespace {

constexpr int kScreenLevel = 3;
constexpr int kPopupLevel = 7;
constexpr int32_t kThisScreen = 2;
constexpr int32_t kTopMenuScreen = 14;
constexpr int32_t kOptionsScreen = 7;
constexpr float kScreenDepth = 5900.0f;
constexpr float kPanelX = 20.0f;
constexpr float kFadeRate = 0.05f;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;
constexpr uint32_t kRowRed = 0xFFFF0000u;
constexpr uint32_t kRowBlue = 0xFF0000FFu;
constexpr float kCursorPop = 1.5f;
constexpr int32_t kMaxFiles = 10;
constexpr int32_t kVisibleRows = 4;
constexpr int32_t kWaitFrames = 5;
constexpr int32_t kFileSelMusic = 2; // "option"
constexpr int32_t kGreetingClip = 1;
constexpr int32_t kFirstNumber = 1, kLastNumber = 99;
constexpr uint32_t kNoResult = 0xFF;

// Dialogs of the dialog table and their answers.
constexpr int32_t kFileDialog = 0; // load, back, delete
constexpr int32_t kDeleteDialog = 1;
// "ava_fsdlg": the picture whose size places the delete question's icon, and the icon.
constexpr uint32_t kDeleteLayoutPicture = 3, kDeleteIcon = 4;
constexpr int32_t kRetryDialog = 17; // retry, continue without saving
enum FileDialogAnswer : uint32_t { kFileLoad = 0, kFileBack = 1, kFileDelete = 2 };
enum DeleteDialogAnswer : uint32_t { kAnswerYes = 0, kAnswerNo = 1 };
enum RetryDialogAnswer : uint32_t { kRetry = 0, kContinueWithoutSaving = 1 };
constexpr uint8_t kLoadGreyed[] = {0, 0xFF}; // a damaged file can only be deleted

// Popup texts: deleted, deletion failed, creation may have failed.
enum PopupKind : int32_t { kPopupDeleted = 0, kPopupDeleteFailed = 1, kPopupCreateFailed = 2 };
constexpr int32_t kPopupLanguages = 5;
constexpr const char* kPopupTexts[kPopupLanguages][3] = {
    {"\t\t\x8f\xc1\x8b\x8e\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42",
     "\t \x8f\xc1\x8b\x8e\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd\x81\x42",
     "\x83\x74\x83\x40\x83\x43\x83\x8b\x82\xcc\x8d\xec\x90\xac\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xbd"
     "\x89\xc2\x94\x5c\x90\xab\x82\xaa\x82\xa0\x82\xe8\x82\xdc\x82\xb7\x81\x42"},
    {"\t\tDeleted.", "\tDeletion went wrong.", "  Creating a file may have gone wrong."},
    {"\t\tSupprim\xe9.", "\tLa suppression a \xe9\x63hou\xe9.",
     " Cr\xe9\x65r un dossier a pu avoir mal tourn\xe9."},
    {"\t\tSuprimido.", "\t\tError al borrar.", " Crear un archivo pudo haber ido mal."},
    {"\t\tGel\xf6scht.", "\tL\xf6schen fehlgeschlagen.", " Speichern fehlgeschlagen!"},
};
constexpr float kPopupX = 320.0f, kPopupY = 180.0f, kPopupDepth = 10.0f;
constexpr uint32_t kPopupColour = 0xFFFFFFF0u;

// "ava_stnam" sprites by level 0-43.
constexpr int8_t kLevelNameSprites[44] = {17, 3,  4,  7,  8,  9,  10, 12, 6,  5,  13, 0, 11, 0, 0,
                                          19, 20, 21, 22, 33, 23, 24, 25, 30, 31, 34, 1, 1,  1, 2,
                                          2,  2,  2,  0,  0,  18, 14, 15, 16, 0,  0,  0, 0,  0};

struct ScreenState {
    Task* task = nullptr;
    FileSelWork* work = nullptr;
    FileSelView view;
    Task* popup = nullptr;   // the popup shown
    Task* closing = nullptr; // a popup shrinking away after it was closed
    const char* popupLine = nullptr;
    MenuPopupText popupText;
    TexListRecord fontRecord{1.0f, 1.0f, 0, 0, nullptr};
};
ScreenState g_sel;

SaveLayerState& Save() {
    return GetSaveLayerState();
}

int32_t TextLanguage() {
    return MenuTextLanguage();
}

// The save file number of a name, or 0 when the name is not "Brakmoor" + two digits + ".wuq" (any case).
int32_t SaveNumberOf(const std::string& name) {
    constexpr size_t kLength = 14; // "Brakmoor**.wuq"
    if (name.size() != kLength) return 0;
    if (::strncasecmp(name.c_str(), "Brakmoor", 8) != 0) return 0;
    if (std::isdigit(static_cast<unsigned char>(name[8])) == 0 ||
        std::isdigit(static_cast<unsigned char>(name[9])) == 0)
        return 0;
    if (::strcasecmp(name.c_str() + 10, ".wuq") != 0) return 0;
    const int32_t number = (name[8] - '0') * 10 + (name[9] - '0');
    return number >= kFirstNumber && number <= kLastNumber ? number : 0;
}

bool NumberListed(int32_t number) {
    for (FileSelNode* n = FileSelectList != nullptr ? FileSelectList->next : nullptr; n != nullptr;
         n = n->next)
        if (n->number == number) return true;
    return false;
}

// Appends in number order.
void InsertNode(FileSelNode* node) {
    FileSelNode* at = FileSelectList;
    while (at->next != nullptr && at->next->number < node->number)
        at = at->next;
    node->next = at->next;
    at->next = node;
}

// Reads the candidate's first 1408 bytes: false when it is not listed (unreadable or short).
bool ReadCandidate(const std::string& path, FileSelNode& node) {
    std::vector<uint8_t> bytes;
    const host::ReadResult result = host::ReadFileBytes(path, bytes, kSaveDataSize);
    if (result == host::ReadResult::kTooLarge) {
        node.damaged = true; // more than a record: only its deletion is offered
        return true;
    }
    if (result != host::ReadResult::kOk) return false;
    if (bytes.size() < kSaveDataSize) {
        host::OutputDebugFormat("FileSelListSaves: %s holds %zu bytes, not a save file\n", path.c_str(),
                                bytes.size());
        return false;
    }
    uint8_t image[kSaveDataSize];
    std::memcpy(image, bytes.data(), kSaveDataSize);
    if (!SaveBytesCheckOut(image)) {
        node.damaged = true;
        return true;
    }
    SaveData record;
    SaveDataFromBytes(image, record);
    std::memcpy(node.timeStamp, record.timeStamp, sizeof node.timeStamp);
    return true;
}

FileSelNode* NodeAt(int32_t row) {
    FileSelNode* n = FileSelectList;
    for (int32_t i = 0; i < row && n != nullptr; ++i)
        n = n->next;
    return n;
}

void ResetList(FileSelWork& w) {
    w.listState = kFileListStart;
    g_sel.view.previousCursor = g_sel.view.fileCount > 0 ? Save().selectedSave : 0;
    w.phase = 0;
    w.rowColour = kRowRed;
}

void ShowPopup(PopupKind kind) {
    g_sel.popupLine = FileSelPopupText(kind, TextLanguage());
    g_sel.popupText = MenuPopupText{&g_sel.popupLine, 1, 1, kPopupX, kPopupY, kPopupDepth, 0, kPopupColour};
    g_sel.popup = CreateMenuPopup(kPopupLevel, &g_sel.popupText);
}

// 1 once the popup has closed (or there is none); 0 while it refuses (still opening).
int32_t ClosePopup() {
    if (g_sel.popup == nullptr) return 1;
    if (CloseMenuPopup(g_sel.popup) == 0) return 0;
    g_sel.closing = g_sel.popup; // run until it has shrunk and freed itself
    g_sel.popup = nullptr;
    return 1;
}

// Popups are tasks of no list: the screen runs them (their growth, drawing and end) from its display.
void RunPopups() {
    if (g_sel.popup != nullptr && g_sel.view.popupShown) g_sel.popup->exec(g_sel.popup);
    if (g_sel.closing == nullptr) return;
    const MenuPopupRecord* p = GetMenuPopupRecord(g_sel.closing);
    const bool finished = p == nullptr || p->state == kPopupFinished;
    g_sel.closing->exec(g_sel.closing);
    if (finished) {
        g_sel.closing->exec(g_sel.closing); // the exec that frees it
        g_sel.closing = nullptr;
    }
}

void ReadSelected() {
    ReadSaveFileStub();
    ApplySaveData();
}

void ClearSaveMarkers() {
    MainLoopBlock& loop = GetMainLoopBlock();
    loop.saveRequest = 0;
    loop.saveCounter = 0;
    loop.saveState = 0;
}

void ContinueWithoutSaving(FileSelWork& w) {
    MenuRequestScreen(w.nextScreen);
    w.listState = kFileListLeaving;
    Save().saveBlocked = 1;
    ResetForNewFile();
    ApplySaveData();
}

void FileSelEnter(FileSelWork& w) {
    LoadTips(kThisScreen);
    MenuPlayBGM(kFileSelMusic);
    MenuPlayGreetingVoice(kGreetingClip);
    ResetList(w);
    FileSelView& v = g_sel.view;
    v = FileSelView{};
    v.fileCount = FileSelListSaves();
    Save().saveFileCount = v.fileCount;
    Save().saveBlocked = 0;
    if (v.fileCount > 0) {
        Save().selectedSave = 1;
        v.visibleRow = v.cursor = 1;
        ReadSaveFileStub();
        v.previousCursor = 1;
    } else {
        Save().selectedSave = 0;
        v.visibleRow = v.cursor = 0;
    }
    // The record gives the font's texture extent; its list is loaded and released with the screen's
    // other lists (LoadTips), so the record carries none of its own.
    UseTexListRecord(&g_sel.fontRecord);
    const PropFont font{
        16.0f,          16.0f,        16.0f,        8.0f,         GetMenuScreenTexList("abc_txt"),
        AbcTxtWidths(), kOpaqueWhite, kOpaqueWhite, kOpaqueWhite, kOpaqueWhite};
    PropFontSet(&font);
    ApplySaveData();
}

void MoveCursor(int32_t delta) {
    FileSelView& v = g_sel.view;
    g_sel.work->popScale = kCursorPop;
    v.cursor += delta;
    if (delta < 0) {
        if (v.visibleRow > 0)
            --v.visibleRow;
        else
            --v.scroll;
    } else {
        if (v.visibleRow < kVisibleRows - 1)
            ++v.visibleRow;
        else
            ++v.scroll;
    }
    Save().selectedSave = static_cast<uint8_t>(v.cursor);
    MenuPlaySEMove();
}

void ListIdle(FileSelWork& w) {
    FileSelView& v = g_sel.view;
    v.cursor = v.fileCount > 0 ? v.previousCursor : 0;
    w.rowColour =
        LerpColor(kRowBlue, kRowRed, (std::cos(static_cast<float>(GetFrameStep() * w.phase)) + 1.0f) / 2.0f);
    const uint32_t pressed = PublishedMenuPressed[0];
    const bool texturesIn = MenuTexturesReady() == 1;
    if ((pressed & 0x10) != 0 && v.cursor > 0) {
        MoveCursor(-1);
    } else if ((pressed & 0x20) != 0 && v.cursor < v.fileCount) {
        MoveCursor(1);
    } else if (IsDecidePressed() != 0 && texturesIn) {
        if (v.cursor > 0) {
            const FileSelNode* node = NodeAt(v.cursor);
            OpenMenuDialogByIndex(kFileDialog, 0, node != nullptr && node->damaged ? kLoadGreyed : nullptr);
            w.listState = kFileListFileDialog;
        } else if (v.fileCount < kMaxFiles) {
            SetCurrentCharacter(kCharacterTorvo);
            Save().newSaveRequested = 1;
            Save().saveDone = 0; // only this write may report success
            ResetForNewFile();
            ApplySaveData();
            SaveGameNow();
            w.counter = 0;
            w.listState = kFileListCreating;
        }
    } else if (IsCancelPressed() != 0 && texturesIn && w.backScreen != kOptionsScreen) {
        if (v.popupShown && ClosePopup() == 0) return;
        v.popupShown = false;
        w.listState = kFileListCancel;
    }
    if (v.cursor != v.previousCursor && v.cursor > 0) ReadSelected();
    v.previousCursor = v.cursor;
}

void FileDialogStep(FileSelWork& w) {
    const uint32_t result = GetDialogResult();
    if (result == kNoResult) return;
    FileSelView& v = g_sel.view;
    if (result == kFileLoad) {
        Save().selectedSave = static_cast<uint8_t>(v.cursor);
        w.counter = 0;
        MenuRequestScreen(kTopMenuScreen);
        SetGreetingRowFromSave();
        w.listState = kFileListLeaving;
        const FileSelNode* node = NodeAt(v.cursor);
        Save().currentSaveName = node != nullptr && node->name != nullptr ? node->name : "";
    } else if (result == kFileDelete) {
        OpenMenuDialogByIndex(kDeleteDialog, 1, nullptr);
        w.listState = kFileListDeleteDialog;
    } else {
        ResetList(w);
    }
}

void DeleteDialogStep(FileSelWork& w) {
    const uint32_t result = GetDialogResult();
    if (result == kNoResult) return;
    if (result != kAnswerYes) {
        ResetList(w);
        return;
    }
    FileSelView& v = g_sel.view;
    Save().selectedSave = static_cast<uint8_t>(v.cursor);
    if (DeleteSaveFile() == 0) {
        v.fileCount = Save().saveFileCount;
        ShowPopup(kPopupDeleted);
        w.listState = kFileListDeletedPopup;
        if (Save().selectedSave > v.fileCount) { // the last file went
            if (v.visibleRow > 0)
                --v.visibleRow;
            else
                --v.scroll;
            --v.cursor;
            Save().selectedSave = static_cast<uint8_t>(Save().selectedSave - 1);
            --v.previousCursor;
            if (Save().selectedSave > 0) ReadSelected();
        } else {
            ReadSelected(); // the file that moved up into the row
        }
    } else {
        ShowPopup(kPopupDeleteFailed);
        OpenMenuDialogByIndex(kRetryDialog, 0, nullptr);
        w.listState = kFileListDeleteFailed;
    }
    v.popupShown = true;
    w.counter = 0;
}

void DeletedPopupStep(FileSelWork& w) {
    if (w.counter < kWaitFrames) {
        ++w.counter;
        return;
    }
    if (IsDecidePressed() == 0 || MenuTexturesReady() != 1) return;
    if (ClosePopup() == 0) return;
    g_sel.view.popupShown = false;
    ApplySaveData();
    ResetList(w);
}

void DeleteFailedStep(FileSelWork& w) {
    ApplySaveData();
    const uint32_t result = GetDialogResult();
    if (result == kNoResult) return;
    ClosePopup();
    g_sel.view.popupShown = false;
    if (result == kContinueWithoutSaving)
        ContinueWithoutSaving(w);
    else
        w.listState = kFileListStart;
}

void CreatingStep(FileSelWork& w) {
    if (w.counter < kWaitFrames) {
        ++w.counter;
        GetMainLoopBlock().saveRequest = 0; // no retry once the first write has had its chance
        return;
    }
    if (g_sel.view.popupShown) return;
    w.counter = 0;
    if (Save().saveDone != 0) {
        w.listState = kFileListCreateCheck;
        return;
    }
    g_sel.view.popupShown = true;
    ClearSaveMarkers();
    OpenMenuDialogByIndex(kRetryDialog, 0, nullptr);
    ShowPopup(kPopupCreateFailed);
    w.listState = kFileListCreateCheck;
}

void CreateCheckStep(FileSelWork& w) {
    if (w.counter < kWaitFrames) {
        ++w.counter;
        return;
    }
    if (Save().saveDone != 0) {
        g_sel.view.popupShown = false;
        MenuRequestScreen(w.nextScreen);
        w.listState = kFileListLeaving;
        Save().saveDone = 0;
        return;
    }
    const uint32_t result = GetDialogResult();
    if (result == kNoResult) return;
    ClearSaveMarkers();
    Save().saveDone = 0;
    ClosePopup();
    g_sel.view.popupShown = false;
    if (result == kContinueWithoutSaving)
        ContinueWithoutSaving(w);
    else
        w.listState = kFileListStart;
}

void FileSelStep(FileSelWork& w) {
    UpdateCursorPulse(&w.glowAlpha, &w.phase, &w.popScale);
    w.rowColour = kRowRed;
    switch (w.listState) {
    case kFileListStart:
        w.listState = kFileListIdle;
        break;
    case kFileListIdle:
        ListIdle(w);
        break;
    case kFileListFileDialog:
        FileDialogStep(w);
        break;
    case kFileListDeleteDialog:
        DeleteDialogStep(w);
        break;
    case kFileListDeletedPopup:
        DeletedPopupStep(w);
        break;
    case kFileListDeleteFailed:
        DeleteFailedStep(w);
        break;
    case kFileListCancel:
        MenuRequestScreen(w.backScreen);
        MenuPlaySECancel();
        w.listState = kFileListLeaving;
        break;
    case kFileListCreating:
        CreatingStep(w);
        break;
    case kFileListCreateCheck:
        CreateCheckStep(w);
        break;
    default:
        break;
    }
}

// Drawing ----------------------------------------------------------------------------------------------

float Sx() {
    return RenderScreenScaleX();
}
float Sy() {
    return RenderScreenScaleY();
}

void Put(const char* list, uint32_t sprite, float x, float y, float depth, float scaleX = 1.0f,
         float scaleY = 1.0f) {
    TEXLIST* own = GetMenuScreenTexList(list);
    SetTexList(own != nullptr ? own : GetMenuTexList(list));
    DrawSprite2D(sprite, x * Sx(), y * Sy(), depth, scaleX * Sx(), scaleY * Sy());
}

void DrawHeader(float d) {
    SetSprite2DColor(kOpaqueWhite);
    DrawGradientBar(0.0f, 38.0f * Sy(), d - 8.0f, 564.0f * Sx(), 41.0f * Sy());
    Put("ava_vmssel", SpriteId(8, 0), 42.0f, 46.0f, d - 14.0f);
    SetSprite2DColor(0x78004FFFu);
    DrawWindowFrame(47.0f * Sx(), 84.0f * Sy(), d - 6.0f, 200.0f * Sx(), 340.0f * Sy());
}

// The widest prefix of the name (cut at its first '.') whose text is at most 165 pixels wide.
void FitName(char (&name)[64]) {
    while (name[0] != '\0' && GetPropTextWidth(name) > 165)
        name[std::strlen(name) - 1] = '\0';
}

void DrawList(const FileSelWork& w, float d) {
    const FileSelView& v = g_sel.view;
    FileSelNode* node = NodeAt(v.scroll);
    for (int32_t r = 0; r < kVisibleRows; ++r) {
        const float y = 165.0f + 60.0f * static_cast<float>(r);
        DrawItemPanel(0xFF12B4FFu, 147.0f, y, d - 9.0f, 0.7f, 0.7f);
        if (node == nullptr) continue;
        if (node == FileSelectList) {
            PropFont font;
            PropFontGet(&font);
            const uint32_t c = v.fileCount >= kMaxFiles ? 0x66FFFFFFu : kOpaqueWhite;
            font.topLeft = font.bottomLeft = font.topRight = font.bottomRight = c;
            PropFontSet(&font);
            DrawPropText("Create New File", 80.0f * Sx(), 160.0f * Sy(), d - 12.0f);
            font.topLeft = font.bottomLeft = font.topRight = font.bottomRight = kOpaqueWhite;
            PropFontSet(&font);
        } else {
            char name[64], stamp[32];
            FileSelRowTexts(*node, name, stamp);
            FitName(name);
            // In front of the row's plate (drawn at d - 9), as the Create New File text is: at d - 7 the
            // plate hid both lines.
            DrawPropText(stamp, 65.0f * Sx(), (170.0f + 60.0f * static_cast<float>(r)) * Sy(), d - 12.0f);
            DrawPropText(name, 65.0f * Sx(), (150.0f + 60.0f * static_cast<float>(r)) * Sy(), d - 12.0f);
        }
        node = node->next;
    }
    DrawCursorSquare(w.glowAlpha, 147.0f, 165.0f + 60.0f * static_cast<float>(v.visibleRow), d - 14.0f,
                     0.7f * w.popScale, 0.75f * w.popScale);
    if (v.scroll > 0) DrawMenuArrow(0, 147.0f, 116.0f, d - 6.0f);
    if (v.fileCount >= kVisibleRows && v.scroll < v.fileCount - 3) DrawMenuArrow(1, 147.0f, 392.0f, d - 6.0f);
}

// One frame layer of the information panel: corners, edges, a colour from top to bottom.
struct FrameLayer {
    float depthOffset;
    uint32_t top, bottom;
    uint32_t corner, topEdge, sideEdge;
};
constexpr FrameLayer kFrameLayers[3] = {
    {-12.0f, 0xFFFF9F00u, 0xFFFF9F00u, 13, 14, 15},
    {-10.0f, 0xFFFFEF00u, 0xFFFF9F00u, 16, 17, 18},
    {-8.0f, 0xFFFF9F00u, 0xFFFFEB00u, 10, 11, 12},
};

void DrawInfoFrame(float d) {
    const float x0 = kPanelX;
    SetSprite2DColor(0x7812B4FFu);
    DrawWindowFrame((x0 + 248.0f) * Sx(), 78.0f * Sy(), d - 4.0f, 320.0f * Sx(), 360.0f * Sy());
    TEXLIST* list = GetMenuScreenTexList("ava_filesel");
    SetTexList(list);
    for (int i = 2; i >= 0; --i) {
        const FrameLayer& f = kFrameLayers[i];
        const float depth = d + f.depthOffset;
        const uint32_t upper = LerpColor(f.top, f.bottom, 25.0f / 360.0f);
        const uint32_t lower = LerpColor(f.top, f.bottom, 335.0f / 360.0f);
        const float sx = Sx(), sy = Sy();
        auto sized = [&](uint32_t id, float x, float y, float w, float h) {
            DrawSprite2DSized(id, x * sx, y * sy, depth, w * sx, h * sy);
        };
        SetSprite2DColors(f.top, upper, f.top, upper);
        DrawSprite2D(SpriteId(f.corner, 0), (x0 + 248.0f) * sx, 78.0f * sy, depth, 0.78125f * sx,
                     0.78125f * sy);
        DrawSprite2D(SpriteId(f.corner, 2) | kSpriteFlipH, (x0 + 568.0f) * sx, 78.0f * sy, depth,
                     0.78125f * sx, 0.78125f * sy);
        sized(SpriteId(f.topEdge, 0), x0 + 273.0f, 78.0f, 270.0f, 25.0f);
        SetSprite2DColors(upper, lower, upper, lower);
        sized(SpriteId(f.sideEdge, 0), x0 + 248.0f, 103.0f, 25.0f, 310.0f);
        sized(SpriteId(f.sideEdge, 2) | kSpriteFlipH, x0 + 568.0f, 103.0f, 25.0f, 310.0f);
        SetSprite2DColors(lower, f.bottom, lower, f.bottom);
        DrawSprite2D(SpriteId(f.corner, 6) | kSpriteFlipV, (x0 + 248.0f) * sx, 438.0f * sy, depth,
                     0.78125f * sx, 0.78125f * sy);
        DrawSprite2D(SpriteId(f.corner, 8) | kSpriteFlipV | kSpriteFlipH, (x0 + 568.0f) * sx, 438.0f * sy,
                     depth, 0.78125f * sx, 0.78125f * sy);
        sized(SpriteId(f.topEdge, 0) | kSpriteFlipV, x0 + 273.0f, 413.0f, 270.0f, 25.0f);
    }
}

void DrawStoryIcons(float d) {
    static constexpr uint32_t kOpenIcons[7] = {24, 26, 23, 19, 20, 21, 25};
    static constexpr uint32_t kLockedIcons[7] = {31, 31, 30, 27, 28, 29, 29};
    const bool lastStory = IsMenuCharacterOpen(kMenuCharacterLast);
    const int32_t count = lastStory ? 7 : 6;
    const float step = lastStory ? 42.0f : 44.0f;
    const float left = kPanelX + (lastStory ? 282.0f : 298.0f);
    SetSprite2DColor(kOpaqueWhite);
    for (int32_t i = 0; i < count; ++i) {
        const float x = left + step * static_cast<float>(i);
        if (IsMenuCharacterOpen(i)) {
            Put("ava_filesel", SpriteId(22, 4), x, 164.0f, d - 12.0f);
            Put("ava_filesel", SpriteId(kOpenIcons[i], 4), x, 164.0f, d - 12.3f, 0.5f, 0.5f);
        } else {
            Put("ava_filesel", SpriteId(kLockedIcons[i], 4), x, 164.0f, d - 12.0f, 0.5f, 0.5f);
        }
    }
}

void DrawInfoRows(float d) {
    static constexpr uint32_t kLabels[4] = {6, 3, 5, 4};
    const float x0 = kPanelX;
    SetSprite2DColor(kOpaqueWhite);
    for (int k = 0; k < 4; ++k) {
        const float y = 200.0f + 57.0f * static_cast<float>(k);
        Put("ava_filesel", SpriteId(0, 4), x0 + 408.0f, y, d - 6.0f);
        Put("ava_filesel", SpriteId(kLabels[k], 4), x0 + 408.0f, y, d - 8.0f);
        DrawItemPanel(0xFF12B4FFu, x0 + 408.0f, y + 28.0f, d - 8.0f, 0.969f, 0.5f);
        SetSprite2DColor(kOpaqueWhite);
    }
    Put("ava_filesel", SpriteId(8, 4), x0 + 408.0f, 122.0f, d - 6.0f, 1.883f, 1.0f);
}

void DrawFileDetails(float d) {
    const float x0 = kPanelX;
    DrawEmblemMark(x0 + 376.0f, 401.0f, d - 12.0f);
    SetTexList(GetMenuTexList("ava_emblem"));
    DrawSprite2D(SpriteId(1, 0), (x0 + 417.0f) * Sx(), 401.0f * Sy(), d - 12.0f, Sx(), Sy());
    DrawNumberWide(static_cast<uint32_t>(GetEmblemCount()), x0 + 450.0f, 401.0f, d - 12.0f);
    const int32_t character = GetSavedMenuCharacter();
    DrawCharacterNameSmall(character, kOpaqueWhite, x0 + 408.0f, 122.0f, d - 12.0f, 0.7f, 0.7f);
    SetSprite2DColor(kOpaqueWhite);
    if (GetSaveData().lastLevel != kNoLastLevel) {
        const int32_t story = FileSelLevelNameSprite(GetStoryLevelOf(character));
        if (story >= 0)
            Put("ava_stnam", SpriteId(static_cast<uint32_t>(story), 4), x0 + 408.0f, 228.0f, d - 12.0f);
        const int32_t last = GetLastEnteredLevel();
        int32_t sprite = FileSelLevelNameSprite(last);
        if (character == 1 && last == 1) sprite = -1;
        if (character == 1 && last == 5) sprite = 16;
        if (sprite >= 0)
            Put("ava_stnam", SpriteId(static_cast<uint32_t>(sprite), 4), x0 + 408.0f, 285.0f, d - 12.0f);
    }
    SetTexList(GetMenuTexList("ava_suuji"));
    DrawSprite2D(SpriteId(0, 4), (x0 + 408.0f) * Sx(), 342.0f * Sy(), d - 12.0f, Sx(), Sy());
    const uint32_t minutes = GetPlayMinutes();
    DrawDigitsWide(minutes / 60, 4, true, x0 + 344.0f, 342.0f, d - 12.0f, 1.0f);
    DrawDigitsWide(minutes % 60, 2, true, x0 + 424.0f, 342.0f, d - 12.0f, 1.0f);
}

void FileSelDestructor(Task* task) {
    if (task != g_sel.task) return;
    if (g_sel.work != nullptr) GameFree(g_sel.work);
    g_sel.work = nullptr;
    g_sel.task = nullptr;
    g_sel.popup = nullptr; // popups die with the menus' task pool
    g_sel.closing = nullptr;
}

} // namespace

void FileSelFreeList() {
    FileSelNode* n = FileSelectList;
    while (n != nullptr) {
        FileSelNode* next = n->next;
        delete[] n->name;
        delete n;
        n = next;
    }
    FileSelectList = nullptr;
}

int32_t FileSelListSaves() {
    const std::string folder = SaveFolderPath();
    FolderListing listing;
    ListFolderPath(folder + "\\", &listing);
    if (FileSelectList == nullptr) FileSelectList = new FileSelNode{};
    int32_t count = 0;
    for (FileSelNode* n = FileSelectList->next; n != nullptr; n = n->next)
        ++count;
    for (const FileEntry& entry : listing.files) {
        const int32_t number = SaveNumberOf(entry.name);
        if (number == 0 || NumberListed(number)) continue;
        auto* node = new FileSelNode{};
        node->number = number;
        if (!ReadCandidate(folder + "\\" + entry.name, *node)) {
            delete node;
            continue;
        }
        node->name = new char[entry.name.size() + 1];
        std::memcpy(node->name, entry.name.c_str(), entry.name.size() + 1);
        InsertNode(node);
        ++count;
    }
    return count;
}

Task* CreateFileSelScreen(const int32_t* arguments) {
    Task* task = CreateTask(0, kScreenLevel, FileSelExec);
    if (task == nullptr) return nullptr;
    auto* work = static_cast<FileSelWork*>(GameCalloc(1, sizeof(FileSelWork)));
    if (work == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    *work = FileSelWork{};
    work->backScreen = arguments != nullptr ? arguments[0] : 0;
    work->nextScreen = arguments != nullptr ? arguments[1] : 0;
    work->depth = kScreenDepth;
    work->panelX = kPanelX;
    g_sel.task = task;
    g_sel.work = work;
    g_sel.popup = nullptr;
    g_sel.closing = nullptr;
    ResetList(*work);
    task->display = FileSelDisplay;
    task->destructor = FileSelDestructor;
    return task;
}

void FreeFileSelScreen(const int32_t*) {
    if (g_sel.task != nullptr) FreeTask(g_sel.task);
    g_sel.task = nullptr;
    g_sel.work = nullptr;
}

void FileSelReturnToOptions() {
    if (g_sel.work == nullptr) return;
    g_sel.work->backScreen = kOptionsScreen;
    g_sel.work->nextScreen = kOptionsScreen;
}

void FileSelFreeBuffer() {
    Save().currentSaveName.clear();
}

FileSelWork* GetFileSelWork() {
    return g_sel.work;
}

const FileSelView& GetFileSelView() {
    return g_sel.view;
}

Task* GetFileSelPopup() {
    return g_sel.popup;
}

void FileSelExec(Task* task) {
    if (task != g_sel.task || g_sel.work == nullptr) return;
    FileSelWork& w = *g_sel.work;
    if (MenuCurrentScreen() == kThisScreen && w.state == kFileSelHidden) {
        FileSelEnter(w);
        w.fade = 0.0f;
        w.state = kFileSelFadingIn;
    }
    if (MenuPreviousScreen() == kThisScreen && w.state == kFileSelRunning) {
        w.fade = 0.0f;
        w.state = kFileSelFadingOut;
    }
    const float step = static_cast<float>(GetFrameStep());
    switch (w.state) {
    case kFileSelHidden:
        w.layerColour = 0;
        break;
    case kFileSelFadingIn:
        w.layerColour = MenuFadeInColor(w.fade);
        w.fade += kFadeRate * step;
        if (w.fade >= 1.0f) {
            CloseDialog();
            w.state = kFileSelRunning;
        }
        break;
    case kFileSelRunning:
        w.layerColour = kOpaqueWhite;
        MenuSetReentryScreen(kThisScreen);
        FileSelStep(w);
        break;
    case kFileSelFadingOut:
        w.layerColour = MenuFadeOutColor(w.fade);
        w.fade += kFadeRate * step;
        if (w.fade >= 1.0f) {
            w.fade = 1.0f;
            LoadTipsForMenuChoice();
            ReleaseTexListOf(&g_sel.fontRecord);
            MenuSetFadeDone(1);
            w.state = kFileSelHidden;
            FileSelFreeList();
        }
        break;
    default:
        break;
    }
}

void DrawDeleteDialogIcon(const DialogDrawInfo* info) {
    if (info == nullptr) return;
    // Placed by the layout picture's size: its centre, less the icon's offset within it.
    int32_t w = 0, h = 0;
    TEXLIST* list = GetMenuScreenTexList("ava_fsdlg");
    if (list == nullptr) list = GetMenuTexList("ava_fsdlg");
    GetTextureSize(list, kDeleteLayoutPicture, &w, &h);
    const float x = (static_cast<float>(w) / 2.0f - 113.0f) * info->scaleX + info->centreX;
    const float y = (static_cast<float>(h) / 2.0f - 43.0f) * info->scaleY + info->centreY;
    SetSprite2DColor(kOpaqueWhite);
    SetTexList(list);
    DrawSprite2D(SpriteId(kDeleteIcon, 4), x * Sx(), y * Sy(), info->depth - 6.0f, info->scaleX * Sx(),
                 info->scaleY * Sy());
}

void FileSelDisplay(Task* task) {
    if (task != g_sel.task || g_sel.work == nullptr || g_sel.work->layerColour == 0) return;
    const FileSelWork& w = *g_sel.work;
    const float d = w.depth;
    const bool onFile = g_sel.view.cursor > 0;
    SetNormalBlend();
    SetSprite2DTint(kOpaqueWhite);
    DrawMenuBackground(d - 2.0f);
    DrawHeader(d);
    DrawList(w, d);
    SetSprite2DTint(w.layerColour);
    DrawInfoFrame(d);
    if (onFile) DrawStoryIcons(d);
    DrawInfoRows(d);
    if (onFile) DrawFileDetails(d);
    RunPopups();
}

const char* FileSelPopupText(int32_t kind, int32_t language) {
    if (kind < 0 || kind > 2) return "";
    if (language < 0 || language >= kPopupLanguages) language = 1; // Italian and the rest read English
    return kPopupTexts[language][kind];
}

int32_t FileSelLevelNameSprite(int32_t level) {
    if (level < 0 || level >= static_cast<int32_t>(std::size(kLevelNameSprites))) return -1;
    return kLevelNameSprites[level];
}

void FileSelRowTexts(const FileSelNode& node, char (&name)[64], char (&stamp)[32]) {
    std::snprintf(name, sizeof name, "Brakmoor%02d", node.number);
    if (node.damaged) {
        std::snprintf(stamp, sizeof stamp, "damaged");
        return;
    }
    const uint16_t* t = node.timeStamp;
    std::snprintf(stamp, sizeof stamp, "%02d/%02d/%02d  %02d:%02d:%02d", (t[0] - 2000) % 100, t[1] % 100,
                  t[3] % 100, t[4] % 100, t[5] % 100, t[6] % 100);
}
