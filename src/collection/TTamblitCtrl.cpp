/*
 * Hosts one or two emulated handheld units and the textures they draw into. Each TTamblitTask
 * passes the pads to its unit's FrameStep, and TTamblitCtrl runs the machines that ask for it,
 * paired or alone, and feeds their sound. The screen buffers must exist before a unit is made,
 * since the task's constructor hands their pointers over, and the text language must be copied
 * before titles or archives are looked up. PauseFlag is shared with the pause menu and silences
 * the sound while set.
 */
#include "collection/TTamblitCtrl.h"

#include "collection/TAdvertiseBase.h"
#include "collection/TAdvertiseCtrl.h"
#include "collection/TTamblitDisp.h"
#include "content/handheld.h"
#include "emulator/disp.h"
#include "emulator/yjaudio.h"
#include "fenwold/vz_maloc.h"
#include "lib3d/texentry.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "orv/ConfigManager.h"
#include "pad.h"
#include "render/texlist.h"
#include "render/texture.h"

#include <cstdint>
#include <cstring>

int32_t PauseFlag = 0;
int32_t FrameworkTextLanguage = 0;

namespace {

constexpr int32_t kScreenTextures = 4;
constexpr uint32_t kScreenSide = 256;
// 256 x 256 pixels of 2 bytes each: 131072 = 0x20000.
constexpr size_t kScreenBufferBytes = 0x20000;
constexpr uint32_t kScreenTextureKind = 2305; // 16-bit 5-6-5, rectangular
constexpr uint32_t kScreenFirstIndex = 1500000;
constexpr uint32_t kScreenTextureAttributes = kTexNameInMemory | kTexNameGlobalIndex;

constexpr int32_t kUnits = 2;
constexpr int32_t kLinkTitles[] = {1, 8, 6};
constexpr int32_t kOverlayTitle = 11;

// Palette blending per title: flags, hold, threshold (title 11 keeps the display's defaults).
struct BlendTitle {
    int32_t title;
    bool setsBlend;
    uint8_t flags, hold, threshold;
};
constexpr BlendTitle kBlendTitles[] = {{4, true, 0, 3, 8}, {5, true, 0, 5, 8}, {11, false, 0, 0, 0}};

// A larger depth lies nearer the viewer: the backdrop at 0.4 is behind the screen part at 0.42,
// and the overlay at 0.43 is in front of it, darkening the picture with an alpha of 0x8F (143 of
// 255).
constexpr float kBackdropDepth = 0.4f;
constexpr uint32_t kBackdropColour = 0xFF000000;
constexpr float kOverlayDepth = 0.43f;
constexpr uint32_t kOverlayColour = 0x8F000000;

// The pause menu's archives by text language (1-4), and the one for every other language.
const char* const kPauseMenuArchives[] = {"yjmenu_texlist.pvm", "yjmenu_texlist_us.pvm",
                                          "yjmenu_texlist_fr.pvm", "yjmenu_texlist_sp.pvm",
                                          "yjmenu_texlist_ge.pvm"};
constexpr uint32_t kPauseMenuEntries = 6;

TEXNAME g_screenNames[kScreenTextures] = {};
TextureInfo g_screenInfo[kScreenTextures] = {};
TEXLIST g_screenTexList = {nullptr, 0};
uint16_t* g_screenBuffers[kScreenTextures] = {};

TEXNAME g_pauseNames[kPauseMenuEntries] = {};
TEXLIST g_pauseTexList = {g_pauseNames, kPauseMenuEntries};
bool g_pauseListLoaded = false;

// Null matches nothing, not even another null, so with no title selected the link and overlay
// tests answer false.
bool SameName(const char* a, const char* b) {
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

// Compares file names, not indices: the title numbers passed in are looked up in the active
// language's list, and an index with the same file counts as that title.
bool SelectedTitleIs(int32_t title) {
    return SameName(GetTitleImageName(SelectedTitle), GetTitleImageName(title));
}

// Unlike SelectedTitleIs, this compares the index itself. A row without setsBlend still counts:
// title 11 gets the unit's blend argument 1 but no SetBlend call.
const BlendTitle* BlendOfSelectedTitle() {
    for (const BlendTitle& b : kBlendTitles)
        if (SelectedTitle == b.title) return &b;
    return nullptr;
}

// The unit's pad words: the menu word for the directions, the port record's held buttons.
void ReadUnitPads(YJPadSource (&pads)[2]) {
    for (int32_t n = 0; n < kUnits; ++n) {
        const PadRecord* record = PortPadPointers[n];
        pads[n] = YJPadSource{PublishedMenuHeld[n], record != nullptr ? record->held : 0u};
    }
}

Tamblit* MachineOf(const TTamblitTask* t) {
    return t != nullptr && t->unit != nullptr ? t->unit->Machine() : nullptr;
}

bool WantsRun(const TTamblitTask* t) {
    return MachineOf(t) != nullptr && t->unit->IsRunRequested() != 0;
}

// The units' sound goes to the output at the sound-effect volume, held silent while a unit is paused.
void FeedUnitSound(TTamblitTask* const (&task)[kUnits]) {
    YJSoundChip* chips[kUnits] = {};
    // One paused unit silences both, since the chips go out in a single call. A volume setting of
    // 80 gives 0.8, and a unit without a machine leaves a null chip.
    bool paused = PauseFlag != 0;
    for (int32_t n = 0; n < kUnits; ++n) {
        if (Tamblit* m = MachineOf(task[n]); m != nullptr) chips[n] = m->Sound();
        if (task[n] != nullptr && task[n]->unit != nullptr && task[n]->unit->Paused()) paused = true;
    }
    FeedYJAudio(chips, static_cast<float>(ProcessSystemSettings.seVolume) / 100.0f, paused);
}

} // namespace

// --- unit host task ------------------------------------------------------------------------------------

TTamblitTask::TTamblitTask(const uint8_t* image, uint32_t size, TObject* parentObject, int32_t index,
                           uint32_t region)
    : TObject(parentObject), unitIndex(index) {
    name = "TTamblitTask";
    screen = new TTamblitDisp(this, index);
    const BlendTitle* blend = BlendOfSelectedTitle();
    ResetPadRecords();
    // Unit 0 gets buffers 0 and 1, unit 1 gets 2 and 3. The new unit may have no machine, so its
    // display is reached only behind the check that follows.
    unit = new YJUnitRecord(image, size, region, GetScreenBuffer(2 * index), GetScreenBuffer(2 * index + 1),
                            blend != nullptr ? 1u : 0u, static_cast<uint32_t>(index));
    if (Tamblit* m = unit->Machine(); m != nullptr && blend != nullptr && blend->setsBlend)
        m->Display()->SetBlend(blend->flags, blend->hold, blend->threshold);
    new TAdvertiseBase(this, nullptr, -1, 0, 0, 640, 480, kBackdropDepth, kBackdropColour, 0, 0, 1, 1);
    if (index != 0) return;
    if (IsOverlayTitle())
        overlay = new TAdvertiseBase(CollectionLayers[kLayerTL05], nullptr, -1, 0, 0, 640, 480, kOverlayDepth,
                                     kOverlayColour, 0, 0, 1, 1);
    pause = new TTamblitPauseTask(CollectionLayers[kLayerTL07], 0);
    if (IsLinkTitle()) new TTamblitInstrusion(this);
}

TTamblitTask::~TTamblitTask() {
    // The overlay and the pause menu hang in layers TL_05 and TL_07, not under this task, so they
    // would outlive it without these kills. The screen, backdrop and banner are its children.
    if (overlay != nullptr) overlay->Kill();
    delete unit;
    unit = nullptr;
    if (pause != nullptr) pause->Kill();
}

void TTamblitTask::Update() {
    if (unit == nullptr) return;
    YJPadSource pads[2];
    ReadUnitPads(pads);
    unit->FrameStep(pads);
}

TTamblitTask* CreateTamblitTask(const uint8_t* image, uint32_t size, int32_t index, uint32_t region) {
    return new TTamblitTask(image, size, CollectionLayers[kLayerTL01], index, region);
}

// --- controller ----------------------------------------------------------------------------------------

TTamblitCtrl::TTamblitCtrl(TObject* parentObject) : TObject(parentObject) {
    name = "TTamblitCtrl";
}

TTamblitCtrl::~TTamblitCtrl() {
    // The tasks are parented to layer TL_01, not to this controller, so they have to be deleted
    // here. The audio stops after the units that feed it are gone.
    for (TTamblitTask*& t : task) {
        delete t;
        t = nullptr;
    }
    StopYJAudio();
}

void TTamblitCtrl::Update() {
    const bool run0 = WantsRun(task[0]);
    const bool run1 = WantsRun(task[1]);
    if (run0 && run1) {
        YJUnitRecord* a = task[0]->unit;
        YJUnitRecord* b = task[1]->unit;
        // A linked pair shares one frame count, unit 0's; unit 1's own count is ignored. If only
        // one unit asks for a run this time, it runs unlinked in the other branch.
        RunYJUnitPair(a->Machine(), b->Machine(), a->CurrentBuffer(), b->CurrentBuffer(), a->FramesToRun());
    } else {
        for (TTamblitTask* t : task)
            if (WantsRun(t)) RunYJUnit(t->unit->Machine(), t->unit->CurrentBuffer(), t->unit->FramesToRun());
    }
    FeedUnitSound(task);
}

void TTamblitCtrl::AddUnit(const uint8_t* image, uint32_t size) {
    // Language 0 gives region 0 and every other language region 1, the same split
    // GetTitleImageName uses to choose the title list.
    const uint32_t region = FrameworkTextLanguage != 0 ? 1u : 0u;
    // The bounds test stands first, so a third call, with nextUnit at 2, never reads task[2]. The
    // counter moves on even when nothing was created.
    if (nextUnit < kUnits && task[nextUnit] == nullptr)
        task[nextUnit] = CreateTamblitTask(image, size, nextUnit, region);
    ++nextUnit;
}

void TTamblitCtrl::PlaceUnit(int32_t n) {
    if (n >= 0 && n < kUnits && task[n] != nullptr) task[n]->screen->SetTwoUnitLayout();
}

void TTamblitCtrl::SetSmallScreen(int32_t n) {
    if (n >= 0 && n < kUnits && task[n] != nullptr) task[n]->screen->SetSmallLayout();
}

void TTamblitCtrl::SetLargeScreen(int32_t n) {
    if (n >= 0 && n < kUnits && task[n] != nullptr) task[n]->screen->SetLargeLayout();
}

void TTamblitCtrl::PauseUnit(int32_t n) {
    if (n >= 0 && n < kUnits && task[n] != nullptr && task[n]->unit != nullptr) task[n]->unit->Pause();
}

void TTamblitCtrl::ResumeUnit(int32_t n) {
    if (n >= 0 && n < kUnits && task[n] != nullptr && task[n]->unit != nullptr) task[n]->unit->Resume();
}

// --- start and stop hooks, title table ---------------------------------------------------------------

void ClearPauseOpen() {
    PauseFlag = 0;
}

// Takes a snapshot: a later change of the setting does not reach the title list, region or menu
// archive until this runs again.
void CopyTextLanguage() {
    FrameworkTextLanguage = GetScreenSettings().language;
}

void CreateHandheldScreenTextures() {
    std::memset(g_screenNames, 0, sizeof g_screenNames);
    g_screenTexList = TEXLIST{g_screenNames, kScreenTextures};
    for (int32_t i = 0; i < kScreenTextures; ++i) {
        // A buffer left from an earlier call is reused. After a failed allocation the texture's
        // name entry stays zeroed and GetScreenBuffer answers null for it.
        if (g_screenBuffers[i] == nullptr)
            g_screenBuffers[i] = static_cast<uint16_t*>(SysMalloc(kScreenBufferBytes));
        if (g_screenBuffers[i] == nullptr) continue; // the unit draws nowhere and its screen stays empty
        // The whole buffer starts black, so a screen shows the same picture on every run.
        std::memset(g_screenBuffers[i], 0, kScreenBufferBytes);
        hxInitTextureInfo(&g_screenInfo[i], g_screenBuffers[i], kScreenTextureKind, kScreenSide, kScreenSide);
        g_screenInfo[i].byteSize = kScreenBufferBytes;
        // The global index travels in the pointer argument: texture 3 gets 1500003, the number
        // TTamblitDisp uses to upload its picture.
        hxInitTexName(&g_screenNames[i], &g_screenInfo[i],
                      reinterpret_cast<void*>(static_cast<uintptr_t>(kScreenFirstIndex + i)),
                      kScreenTextureAttributes);
    }
    hxLoadTexList(&g_screenTexList);
}

void ReleaseHandheldScreenTextures() {
    // The textures refer to the buffers, so the list is released before they are freed. Clearing
    // the pointers makes GetScreenBuffer answer null and the next create allocate again.
    if (g_screenNames[0].texaddr != nullptr) hxReleaseTexList(&g_screenTexList);
    std::memset(g_screenNames, 0, sizeof g_screenNames);
    for (uint16_t*& buffer : g_screenBuffers) {
        SysFree(buffer);
        buffer = nullptr;
    }
}

TEXLIST* GetScreenTexList() {
    return &g_screenTexList;
}

uint16_t* GetScreenBuffer(int32_t i) {
    return i >= 0 && i < kScreenTextures ? g_screenBuffers[i] : nullptr;
}

void LoadPauseMenuTexList() {
    // Releasing first keeps a repeated load from overwriting the names of textures still loaded.
    ReleasePauseMenuTexList();
    const int32_t language = FrameworkTextLanguage;
    const char* archive =
        language >= 1 && language <= 4 ? kPauseMenuArchives[language] : kPauseMenuArchives[0];
    // A failed load leaves the flag false, so a later release does nothing.
    g_pauseListLoaded = LoadPvm(archive, &g_pauseTexList) >= 0;
}

void ReleasePauseMenuTexList() {
    if (!g_pauseListLoaded) return;
    hxReleaseTexList(&g_pauseTexList);
    for (TEXNAME& n : g_pauseNames)
        n.texaddr = nullptr;
    g_pauseListLoaded = false;
}

TEXLIST* GetPauseMenuTexList() {
    return &g_pauseTexList;
}

const char* GetTitleImageName(int32_t index) {
    return HandheldTitleFile(FrameworkTextLanguage != 0 ? 1 : 0, index);
}

bool IsLinkTitle() {
    for (int32_t title : kLinkTitles)
        if (SelectedTitleIs(title)) return true;
    return false;
}

bool IsOverlayTitle() {
    return SelectedTitleIs(kOverlayTitle);
}

void TogglePauseOpen() {
    PauseFlag = 1 - PauseFlag;
}
