// The handheld games' host in the collection framework: the controller task that owns the one or two
// units of a play, and the framework start and stop hooks of the handheld games (title table, screen
// textures, pause menu texture list, unit records). Game thread only.
#pragma once
#include "emulator/yjunit.h"
#include "tobject.h"

#include <cstdint>

class TTamblitTask;

class TTamblitCtrl : public TObject {
  public:
    // Under `parent` (layer TL_01); no units yet.
    explicit TTamblitCtrl(TObject* parent);
    ~TTamblitCtrl() override;
    void Update() override; // runs the units' emulated frames
    // Creates the next unit (at most two) from an unpacked image.
    void AddUnit(const uint8_t* image, uint32_t size);
    // Screen layout of unit n.
    void PlaceUnit(int32_t n);
    void SetSmallScreen(int32_t n);
    void SetLargeScreen(int32_t n);
    // Pauses / resumes unit n.
    void PauseUnit(int32_t n);
    void ResumeUnit(int32_t n);

    TTamblitTask* task[2] = {};
    int32_t nextUnit = 0;
};

// Set while the handheld pause menu is open.
extern int32_t PauseFlag;
// The framework's copy of the text language (0 Japanese, 1 English, 2 French, 3 Spanish, 4 German,
// 5 Italian), taken at framework start.
extern int32_t FrameworkTextLanguage;

// Framework start and stop hooks (the screen textures carry "Handheld" apart from the renderer's own).
void ClearPauseOpen();
void ReleasePauseMenuTexList();
void CopyTextLanguage();
void CreateHandheldScreenTextures();
void ReleaseHandheldScreenTextures();
// Loads the pause menu's texture list for the language.
void LoadPauseMenuTexList();
// The packed image's file name of title `index` (0-11) in the active list; null outside.
const char* GetTitleImageName(int32_t index);
// True when the selected title can be played by two linked units.
bool IsLinkTitle();
