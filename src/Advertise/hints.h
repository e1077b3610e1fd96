// Hints and message texts: the stages' hint tables with their condition scripts, the hub fields' hint
// table, and the one message system that shows pages at the bottom of the screen on a cooperative
// thread, in a subtitle window, with fades, per-page timings or button waits, voice clips and
// cancellation. Only one message runs at a time: starting one asks the running one to stop, and the new
// one opens once the old one has ended.
//
// Determinism: scripts read the story flags, the seen events and the character only; the pages are
// timed in frames. Game thread only.
#pragma once
#include <cstdint>

// Script words.
enum : int16_t {
    kHintFlags = -7,      // any listed story flag clear (n) or set (0x4000 | n)
    kHintEvents = -6,     // any listed event not seen (n) or seen (0x4000 | n)
    kHintCharacter = -5,  // the current character's bit in the following mask
    kHintVoice = -4,      // the following word is the voice clip
    kHintFlagAction = -3, // the following word: 0x4000 | n sets story flag n when shown, n clears it
    kHintNext = -2,       // end of an alternative
    kHintEnd = -1,        // end of the script
};
inline constexpr int16_t kHintItemSet = 0x4000;

// A page of a stage hint: frames > 0 shows it that long, 0 waits for a button. A null text ends a group.
struct StageHintPage {
    const char* text;
    uint32_t frames;
};

// One hint: its script (null: the first group is taken) and its texts (stage: StageHintPage groups;
// field: groups of text pointers, each ended by null); {null, null} is a hint that shows nothing.
struct HintEntry {
    const int16_t* script;
    const void* texts;
};
// A table indexed by hint number; numbers at or past `count` have no hint.
struct HintTable {
    const HintEntry* entries;
    int32_t count;
};

struct HintRecord {
    const void* texts = nullptr; // the chosen group, or null
    int32_t voice = -1;
    int32_t flagAction = -1;
};

// Per level (0-42) and text language (0-5) the level's stage hint table, or null.
const HintTable* GetStageHintTable(int32_t level, int32_t language);

// Lookups: 1 with the record filled, 0 when no hint applies.
int32_t FindStageHint(int32_t n, HintRecord* out);
int32_t FindFieldHint(int32_t n, HintRecord* out);
// The script interpreter: kind 0 stage groups, 1 field groups. 1 with out.texts the chosen group.
int32_t RunHintScript(HintRecord* out, const int16_t* script, const void* texts, int32_t kind);
// Install a table and clear the running, voice-sync and cancel flags (the hub fields call them).
void SetStageHintFallback(const HintTable* table);
void SetFieldHintTable(const HintTable* table);

// Showing: plays the voice (the pages then follow the subtitle option), starts the pages, applies the
// flag action.
void ShowHint(const HintRecord* record);
void ShowFieldHint(const HintRecord* record);
// A null-terminated list of pages, 60 frames each, or `frames` each.
void ShowMessagePages(const char* const* pages);
void ShowMessagePagesFor(const char* const* pages, int32_t frames);

// The byte the next message sets to 1 while it runs and to 0 when it ends. An owner that goes away
// before its message ends must unregister its byte with ClearMessageBusyFlag (its destructor does).
void SetMessageBusyFlag(uint8_t* busy);
void ClearMessageBusyFlag(uint8_t* busy);
// Asks the running message to stop (and stops the voice).
void StopMessage();
// 1 while a message runs or its voice plays.
int32_t IsMessageBusy();
// True while a message task or thread owns the system (tests, the pause step).
bool IsMessageRunning();
void ApplyHintFlagAction(int32_t action);

// The built-in page that replaces page `page` of the hub field's hint texts (pages counted through the
// whole field table, in entry order) for the character and text language, or null.
const char* FieldHintReplacement(int32_t character, int32_t language, int32_t page);
