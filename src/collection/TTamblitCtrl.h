// The handheld games' host in the collection framework: the controller task that owns the one or two
// units of a play and runs their emulated frames, the task that hosts each unit with its screen, pause
// menu and link banner, the title table, the four screen textures and the framework start and stop
// hooks of the handheld games (pause flag, text language, unit records, screen textures, pause menu
// texture list).
//
// The units pace themselves against the host's microsecond timer (yjunit.h); what a machine computes
// from a given number of frames and inputs is deterministic. After running the units each frame the
// controller hands their sound to the audio output (emulator/yjaudio.h) at the sound-effect volume,
// silent while the pause menu is open or a unit is paused; the sound ends with the controller. Game
// thread only.
#pragma once
#include "collection/tobject.h"
#include "emulator/yjunit.h"

#include <cstdint>

struct TEXLIST;
class TTamblitDisp;
class TTamblitPauseTask;

// Hosts one unit: creates it from the packed title's image, steps it every frame and carries its
// screen, the backdrop, (unit 0) the pause menu and title 11's overlay, and (link titles) the banner.
class TTamblitTask : public TObject {
  public:
    // Under `parent` (layer TL_01); the unit draws into screen buffers 2 x index and 2 x index + 1.
    // With no machine (a refused image) only the backdrop and an unchanging screen show.
    TTamblitTask(const uint8_t* image, uint32_t size, TObject* parent, int32_t index, uint32_t region);
    // Kills the overlay and the pause menu, releases and deletes the unit.
    ~TTamblitTask() override;
    void Update() override; // the unit's frame step

    TTamblitPauseTask* pause = nullptr;
    TTamblitDisp* screen = nullptr;
    YJUnitRecord* unit = nullptr;
    TObject* overlay = nullptr;
    int32_t unitIndex = 0;
};

class TTamblitCtrl : public TObject {
  public:
    // Under `parent` (layer TL_01); no units yet.
    explicit TTamblitCtrl(TObject* parent);
    // Deletes task 0, then task 1.
    ~TTamblitCtrl() override;
    // Runs the units whose step asked for it: both linked line by line with unit 0's frame count, or
    // each alone. A unit without a machine is never run.
    void Update() override;
    // Creates the next unit (at most two; a third call creates nothing) from an unpacked image.
    void AddUnit(const uint8_t* image, uint32_t size);
    // Screen layout of unit n: two-unit, small and large.
    void PlaceUnit(int32_t n);
    void SetSmallScreen(int32_t n);
    void SetLargeScreen(int32_t n);
    // Pauses / resumes unit n.
    void PauseUnit(int32_t n);
    void ResumeUnit(int32_t n);

    TTamblitTask* task[2] = {};
    int32_t nextUnit = 0;
};

// A unit's host task under the framework layer TL_01.
TTamblitTask* CreateTamblitTask(const uint8_t* image, uint32_t size, int32_t index, uint32_t region);

// Set while the handheld pause menu is open.
extern int32_t PauseFlag;
// The framework's copy of the text language (0 Japanese, 1 English, 2 French, 3 Spanish, 4 German,
// 5 Italian), taken at framework start.
extern int32_t FrameworkTextLanguage;

// Framework start and stop hooks (the screen textures carry "Handheld" apart from the renderer's own).
void ClearPauseOpen();
void ReleasePauseMenuTexList();
void CopyTextLanguage();
// The four 256 x 256 RGB565 screen textures (global indices 1500000-1500003) over their 0x20000-byte
// buffers; unit u shows textures 2u and 2u + 1. Released with their buffers at stop.
void CreateHandheldScreenTextures();
void ReleaseHandheldScreenTextures();
// The screen texture list, and the pixel buffer behind screen texture i (0-3; null outside a run).
TEXLIST* GetScreenTexList();
uint16_t* GetScreenBuffer(int32_t i);
// Loads the pause menu's texture list for the language ("yjmenu_texlist*.pvm"); its list.
void LoadPauseMenuTexList();
TEXLIST* GetPauseMenuTexList();
// The packed image's file name of title `index` (0-11) in the active list; null outside.
const char* GetTitleImageName(int32_t index);
// The selected title can be played by two linked units (titles 1, 6, 8) / gets the dark overlay (11).
bool IsLinkTitle();
bool IsOverlayTitle();
// The pause menu's actions: open/close; restart the title and leave it (mode requests 1 and 0).
void TogglePauseOpen();
