// The display-frequency screen (menu screen 12): a three-item dialog choosing the 50 Hz or the 60 Hz
// display, or a test that shows the 60 Hz display with a three-two-one countdown over a test picture for
// four seconds and then goes back to the stored setting. The menu root creates and frees it through
// CreateFrequencyScreen and FreeFrequencyScreen (menuroot.h); no panel of the options grid leads to it,
// it is requested by number.
//
// The chosen frequency switches the frame pacer (host/clock.h) and the game's 50 Hz flag; the display
// device and the menus' tasks keep running. Counts root frames; never the clock. Game thread only.
#pragma once
#include <cstdint>

struct DialogDrawInfo;

// Sub-states of the screen.
enum : int32_t {
    FrequencyOpen = 0,
    FrequencyChoose = 1,
    FrequencyStartTest = 3,
    FrequencyTest = 4,
    FrequencyDone = 5,
};

// Display settings: 1 the 50 Hz display, 2 the 60 Hz one.
enum : int32_t {
    kDisplay50Hz = 1,
    kDisplay60Hz = 2,
};

// The game's 50 Hz flag (0 at start): 1 while the 50 Hz display is the stored setting. The attract demo
// and the staff roll read it.
uint8_t Display50HzFlag();

// Switches the frame pacer to the setting (1 50 Hz, anything else 60 Hz) and, when `store`, the 50 Hz
// flag with it. The screen's test and its leave routine call it.
void ApplyDisplayFrequency(int32_t setting, bool store);

// Dialog 15's draw hook: the highlighted choice's explanation lines in their window.
void FrequencyDialogDraw(const DialogDrawInfo* info);

// What the screen shows, for tests: exists false when no screen is made.
struct FrequencyView {
    bool exists = false;
    int32_t state = 0;
    int32_t subState = 0;
    int32_t cursor = 0;
    int32_t choice = 0;
    int32_t counter = 0;
    int32_t testStep = 0;
    float pictureAlpha = 0.0f; // the test picture's opacity as last drawn
};
FrequencyView GetFrequencyView();
