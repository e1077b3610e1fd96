// What a running handheld game shows: one unit's 160 x 144 screen from its two screen textures, the
// pulsing banner of a link title until the second unit joins, and the pause menu with its three items
// (continue, restart, quit). Made by the unit's host task (TTamblitCtrl.h). Determinism: follows the
// update count, the pads and the unit records only. Game thread only.
#pragma once
#include "collection/TAdvertiseBase.h"

#include <cstdint>

// Screen layouts of a unit, in 640 x 480 units.
struct TamblitScreenLayout {
    float x, y, w, h;
};
constexpr TamblitScreenLayout kTamblitLargeLayout = {22, 36, 596, 408};
constexpr TamblitScreenLayout kTamblitSmallLayout = {160, 130, 320, 219};
constexpr TamblitScreenLayout kTamblitTwoUnitLayouts[2] = {{31, 130, 288, 198}, {329, 130, 288, 198}};

class TTamblitDisp : public TAdvertiseBase {
  public:
    // Child of `parent`, in the large layout, over the screen texture list.
    TTamblitDisp(TObject* parent, int32_t unit);
    // Base update, then which of the unit's two textures is the completed one.
    void Update() override;
    // Draws the quad without depth test and a black bar across the screen at the quad's bottom edge.
    void SetTexture(const TexturedVertex2D* vertices, int32_t count, int32_t globalIndex,
                    int32_t depthTest) override;
    // Makes the screen list current, uploads the shown texture from its buffer and selects it.
    void GetTexList() override;

    void SetTwoUnitLayout();
    void SetSmallLayout();
    void SetLargeLayout();

    int32_t unitIndex = 0;
    uint32_t showFirst = 0;

  private:
    void Place(const TamblitScreenLayout& layout);
};

// The banner of a link title: pulses from transparent to opaque and back every 90 updates, and removes
// itself once unit 1 exists.
class TTamblitInstrusion : public TAdvertiseBase {
  public:
    explicit TTamblitInstrusion(TObject* task);
    void Update() override;
    void Draw() override;
};

// The banner's alpha at an update count: trunc(|sin(2 x count degrees)| x 255).
uint32_t TamblitBannerAlpha(int32_t frameCount);

// The pause menu: opened with Back (or Escape) on pad 0 or on pad 1; the pad that opened it steers it.
// While open it is shown and both units are paused; closed it is hidden and both units run.
class TTamblitPauseTask : public TObject {
  public:
    TTamblitPauseTask(TObject* parent, int32_t pad);
    void Update() override;
    // Mode requests on the mode controller when it exists: play again (1) and the title list (0).
    void Restart();
    void Quit();

    TAdvertiseBase* window = nullptr;
    TAdvertiseBase* labels[3] = {};
    TAdvertiseBase* highlights[3] = {};
    TAdvertiseBase* cursor = nullptr;
    TAdvertiseBase* frame[7] = {};
    int32_t selected = 0;
    int32_t pad = 0;
};
