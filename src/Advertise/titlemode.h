// The title mode (top-level mode 2): the title picture with its music, the six-character picture select,
// the two controls pages of the chosen character and the way into story play, the title demo, the attract
// demo after 150 idle frames and the debug stage select when two buttons are held. The mode machine
// drives it through TitleModeInit and TitleModeStep (Advertise/frontend.h); the logo entry clears its fade.
//
// Every transition fades the mode's own fade value by 24 a frame, so a fade-out takes 11 frames. Counts
// frames of the mode machine, never the clock. Game thread only.
#pragma once
#include <cstdint>

struct Task;

// The title states.
enum : int32_t {
    TitleShow = 1,
    TitleToDemo = 2,
    TitleToSelect = 3,
    TitleBackToTitle = 4,
    TitleCharacterChosen = 5,
    TitleBetweenPages = 6,
    TitleRememberedCharacter = 7,
    TitleToLoading = 8,
    TitleSelect = 9,
    TitleStartPlay = 12,
    TitleToDebug = 14,
    TitleAttractDemo = 15,
    TitlePage1 = 16,
    TitlePage2 = 17,
};

inline constexpr int32_t kTitleCharacters = 6;

struct TitleState {
    int32_t state = TitleShow;
    int32_t fade = 0; // 0..255, 255 fully shown
    int32_t counter = 0;
    int32_t startFlag = 0; // -1 once start was pressed on the title: the white cover
    Task* pressStart = nullptr;
    int8_t musicFrames = 0; // 0..11: the music starts when it is 10
    int8_t cursor = 0;
    float brightness[kTitleCharacters] = {};
    int32_t lastCharacter = -1; // the remembered cursor, -1 until one is remembered
};
const TitleState& GetTitleState();

// Forgets the remembered title character (the game's start, with the game state's reset).
void ForgetTitleCharacter();

// The character id of a title cursor 0..5 (0 for any other).
int32_t TitleCharacterId(int32_t cursor);

// The fade value: set (the logo entry sets 0); stepped by d: falling, -1 once it reaches 0 or below (it is
// then 1); rising, 1 once it passes 254 (it is then 255); else 0.
void SetTitleFade(int32_t value);
int32_t StepTitleFade(int32_t d);

// The game state's debug-button flag: set (1) by the title when X is held at the start press or on the
// way to the debug stage select; 0 until then.
int32_t TitleDebugButtonFlag();

// The attract demo's banner (the stage start makes it with LoadPressStartTexList and
// CreatePressStartTask, Advertise/stageui.h): its task while it lives, else null. Its work's angle x is
// the blink phase, 1024 further each drawn frame.
Task* GetDemoBanner();
