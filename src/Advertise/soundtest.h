// The sound test (menu screen 4, reached from the options grid): a category dialog opens six music
// lists, whose entries play their track, and the sound-effect test, three columns (bank set, group,
// sample) that load each bank set's bank row and play a sample on channel 31. The menu music stays
// stopped while the screen runs; leaving the sound-effect test loads the menus' own sound bank again.
// The menu root creates and frees it through CreateSoundTestScreen and FreeSoundTestScreen (menuroot.h).
//
// Counts root frames; never the clock. Game thread only.
#pragma once
#include <cstdint>

// Sub-states of the screen.
enum : int32_t {
    SoundTestOpenDialog = 0,
    SoundTestChoose = 1,
    SoundTestDone = 2,
    SoundTestOpenList = 3,
    SoundTestList = 4,
    SoundTestReopenDialog = 5,
    SoundTestLoadBank = 6,
    SoundTestEffects = 7,
    SoundTestLeaveEffects = 8,
};

inline constexpr int32_t kSoundTestCategories = 6;
inline constexpr int32_t kSoundTestBankSets = 34;
inline constexpr int32_t kSoundTestChannel = 31;

// A music list's length and one entry's title and track (null and -1 outside the list).
int32_t SoundTestListCount(int32_t category);
const char* SoundTestTitle(int32_t category, int32_t entry);
int32_t SoundTestTrack(int32_t category, int32_t entry);
// A bank set's bank-table row for the text language (0 Japanese), its group count, and a group's
// sample count and bank slot (0 outside the set).
int32_t SoundTestBankRow(int32_t bankSet, int32_t textLanguage);
int32_t SoundTestGroupCount(int32_t bankSet);
int32_t SoundTestSampleCount(int32_t bankSet, int32_t group);
int32_t SoundTestGroupSlot(int32_t bankSet, int32_t group);

// What the screen shows, for tests: exists false when no screen is made.
struct SoundTestView {
    bool exists = false;
    int32_t state = 0;
    int32_t subState = 0;
    int32_t category = 0;
    int32_t listCount = 0, scrollTop = 0, selected = 0;
    int32_t column = 0, direction = 0;
    int32_t bankSet = 0, group = 0, sample = 0;
    int32_t bankLoads = 0;     // bank rows the screen has loaded
    int32_t lastBankRow = -1;  // the row it loaded last
    int32_t samplesPlayed = 0; // samples started on channel 31
    int32_t channelStops = 0;  // stops of channel 31
    int32_t channelVolume = 0; // the volume it set on channel 31 last
    int32_t lastTrack = -1;    // the track a list entry played last
};
SoundTestView GetSoundTestView();
