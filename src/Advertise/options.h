// The options grid (menu screen 7): six panels leading to the sound test, the message-display option,
// the file select, back, the voice and text languages and the vibration option; each option is stored
// in the live save record the moment it is chosen and the save is asked for at once. A text-language
// change reloads the screen's pictures behind a fade of its own. The menu root creates and frees it
// through CreateOptionsScreen and FreeOptionsScreen (menuroot.h).
//
// Counts root frames; never the clock. Game thread only.
#pragma once
#include <cstdint>

// Sub-states of the grid.
enum : int32_t {
    OptionsGrid = 0,
    OptionsToSoundTest = 1,
    OptionsMessageDialog = 2,
    OptionsVoiceDialog = 3,
    OptionsTextDialog = 4,
    OptionsToFrequency = 5,
    OptionsToFileSelect = 6,
    OptionsBack = 7,
    OptionsVibrationDialog = 8,
    OptionsDone = 9,
    OptionsReloadOut = 10,
    OptionsReloadIn = 11,
};

// Grid items.
enum : int32_t {
    OptionSoundTest = 0,
    OptionMessage = 1,
    OptionFileSelect = 2,
    OptionBack = 3,
    OptionLanguages = 4,
    OptionVibration = 5,
    OptionFrequency = 6,
};

// What the screen shows, for tests: 0 when no options screen exists.
struct OptionsView {
    bool exists = false;
    int32_t state = 0;
    int32_t subState = 0;
    int32_t selected = 0;
    float popScale = 1.0f;
    uint32_t tint = 0;
};
OptionsView GetOptionsView();

// The language dialogs' item of a language (0 English, 1 Japanese, 2 German, 3 French, 4 Spanish); any
// other language (Italian among them) is the English item.
int32_t LanguageToDialogItem(int32_t language);

struct DialogDrawInfo;
// The language dialogs' draw hooks (dialogs 13 and 14): their title sprite above the items, scaled with
// the dialog.
void VoiceLanguageDialogDraw(const DialogDrawInfo* info);
void TextLanguageDialogDraw(const DialogDrawInfo* info);
