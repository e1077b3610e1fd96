// The framework's mosaic fade: black hexagons cover the screen, hold, call a callback while the screen
// is covered, and uncover it again. The mode controller starts one for every mode change; while one
// exists the menus take no input and mode requests are refused (FadeIdle).
// Determinism: driven by its update count only. Game thread only.
#pragma once
#include "collection/tobject.h"

#include <cstdint>

using FadeCallbackFn = void (*)();

class TAdvertiseFade : public TObject {
  public:
    // Under `parent` (the mode controller uses layer TL_07); the callback becomes FadeCallback.
    TAdvertiseFade(TObject* parent, FadeCallbackFn callback, int32_t length);
    ~TAdvertiseFade() override; // clears FadeCallback
    void Update() override;
    void Draw() override;

    // Cover amount of the current counter, 0 to 1; sets `done` once the uncover has finished.
    float CoverAmount();

    int32_t armed = 1;
    int32_t length = 0;
    int32_t counter = 0;
    int32_t done = 0;
};

// The callback of the fade that exists (null when none).
extern FadeCallbackFn FadeCallback;
// True when no fade exists.
bool FadeIdle();
// FadeCallback := null (framework start and stop).
void ClearFadeCallback();
