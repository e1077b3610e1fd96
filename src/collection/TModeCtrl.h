// The collection framework's mode controller: one TModeCtrl per framework run switches between the title
// list, play of one handheld unit, the controls screen of a title, leaving, and play of two units. Every
// switch goes through RequestMode, behind a mosaic fade whose midpoint enters the new mode.
// Determinism: follows the pad words and the fades only. Game thread only.
#pragma once
#include "collection/tobject.h"

#include <cstdint>

class TAdvertiseCtrl;
class TAdvertisePadMenuCtrl;
class TTamblitCtrl;

enum FrameworkMode : int32_t {
    kFwModeTitleList = 0,
    kFwModePlay = 1,
    kFwModeControls = 2,
    kFwModeLeave = 3,
    kFwModeTwoUnitPlay = 4,
    kFwModeCount = 5,
    kFwModeNone = 6, // before the first switch
};

// Fade lengths of the mode requests, in framework frames.
constexpr int32_t kFwShortFade = 150;
constexpr int32_t kFwLongFade = 180;

class TModeCtrl : public TObject {
  public:
    // Under `parent` (TL_SU), modes 6, no screens; becomes the single instance.
    explicit TModeCtrl(TObject* parent);
    ~TModeCtrl() override;  // forgets the instance
    void Update() override; // the current mode's update routine

    // Switches at once: exit of the old mode (seeing the new one stored), then enter of the new one.
    // Nothing when m is the current mode, unless that is mode 1 (a restart).
    void SetMode(int32_t m);
    // 1 accepted (a fade runs towards m), 0 refused (a fade runs, or m is current and not 1). A value
    // outside 0-4 does nothing and answers 1.
    int32_t RequestMode(int32_t m);
    // Deletes the title list, the host and the controls screen, each when present.
    void DeleteScreens();
    // Kills the controller with its descendants and sets the framework result to 1.
    void Finish();

    void EnterTitleList();
    void UpdateTitleList();
    void EnterControls();
    void UpdateControls();
    void EnterPlay();
    void UpdatePlay();
    void ExitPlay();
    void EnterLeave();
    void EnterTwoUnitPlay();

    int32_t imageSize = 0;
    int32_t smallScreen = 0;
    int32_t mode = kFwModeNone;
    int32_t pendingMode = kFwModeNone;
    TAdvertiseCtrl* titleList = nullptr;
    TAdvertisePadMenuCtrl* controls = nullptr;
    TTamblitCtrl* host = nullptr;

  private:
    void LoadSelectedImage();
};

// Creates the controller under TL_SU and enters mode 0 (the title list).
TModeCtrl* CreateModeCtrl();
// The instance, or null.
TModeCtrl* GetModeCtrl();
// Forgets the instance and clears the music flag (framework start and stop).
void ClearModeCtrlState();
// The framework's menu music: started once until stopped.
void CollectionMusicStart();
void CollectionMusicStop();
