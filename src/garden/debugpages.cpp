/*
 * Implements the garden's debug and sound test pages, each a task routine that reads the first
 * pad, changes a creature or plays a sound, and redraws its text every frame. al_initdebugpages
 * fills a table of routines and captions, and al_opendebugpage turns an entry into a task with its
 * own PageWork. Most routines start with Begin, which handles set-up, finds the creature and
 * closes the page on cancel; an empty frame tells the caller to return at once. Cursors and values
 * are shared between pages, so each routine brings them back into its own range before indexing
 * with them.
 */
#include "garden/debugpages.h"

#include "content/pomiplaythings.h"
#include "fenwold/debugtext.h"
#include "fenwold/display.h"
#include "garden/garden.h"
#include "garden/gardenstage.h"
#include "garden/genes.h"
#include "garden/pomiart.h"
#include "garden/pomidance.h"
#include "garden/pomiicon.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomiplay.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/pomituning.h"
#include "garden/texgroups.h"
#include "lib3d/drawstate.h"
#include "music.h"
#include "pad.h"
#include "player/playercontrol.h"
#include "soundqueue.h"

#include <cstdio>
#include <string>

namespace {

enum : uint32_t {
    kPadCancel = 0x2,
    kPadConfirm = 0x4,
    kPadUp = 0x10,
    kPadDown = 0x20,
    kPadLeft = 0x40,
    kPadRight = 0x80,
    kPadCopy = 0x400,
};

constexpr int32_t kTextSize = 12;
constexpr int32_t kCaptionSize = 24;
constexpr int32_t kPageLevel = 1;
// Colours are laid out as alpha, red, green, blue, so the cursor colour is opaque yellow.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kCursor = 0xFFFFFF00u;
constexpr uint32_t kGreen = 0xFF40FF40u;
constexpr uint32_t kBlue = 0xFF4080FFu;
constexpr uint32_t kOrange = 0xFFFFA020u;
constexpr int32_t kWorkFlagChanged = 0x20;
constexpr int32_t kSkills = 7;
// Parameters fall into three groups by index: 0 to 7, the needs from 8 to 18, and the traits from
// 19 up. The parameter page picks step size, bar scale and bar colour by these bounds.
constexpr int32_t kNeedFirst = 8;
constexpr int32_t kTraitFirst = 19;
constexpr int32_t kMotions = 625;
constexpr int32_t kHeads = 85;
constexpr int32_t kMedals = 16;
constexpr int32_t kTints = 14;
constexpr int32_t kEnvMaps = 17;
constexpr int32_t kPartSlotsShown = 8;
constexpr int32_t kVariants = 15;
// Stored in a part slot's byte for no variant. It is above every valid index, so a test against
// the number of variants also filters it out.
constexpr int32_t kNoVariant = 255;
constexpr int32_t kVolumeMax = 127;
// First sound numbers of the test pages. A page adds its own number, counted from 0, so the first
// voice page covers 1116 to 1215 and the second 884 to 944.
constexpr int32_t kSoundFirst = 600;
constexpr int32_t kVoiceFirst = 1116;
constexpr int32_t kVoices = 100;
constexpr int32_t kVoice2First = 884;
constexpr int32_t kVoices2 = 61;
constexpr int32_t kJingleFirst = 112;

DebugPageEntry g_pages[kDebugPagesMax];
int32_t g_pageCount = 0;

// The pages' cursors and values, shared by every page of their kind.
int32_t g_paramCursor = 0;
// Picks what the shape page edits: 0 growth, 1 run/power together with swim/fly, 2 alignment.
int32_t g_shapeAxis = 0;
int32_t g_shapeEdit = 0;
int32_t g_behaviourCategory = 0;
int32_t g_behaviourIndex = 0;
// The SE page and both voice pages share this number although their lists differ in length.
// SoundStep wraps it on every run: 90 left by the first voice page becomes 29 on the second, which
// has 61 entries.
int32_t g_soundNumber = 0;
int32_t g_soundVolume = 0;
int32_t g_jingle = 0;
// The row cursor of the list pages (flags, group, parts, head), back at the top when a page opens.
int32_t g_rowCursor = 0;

// Page work: the mode word, the first-frame flag and the creature number.
struct PageWork {
    // 0 while the page is open, 1 once al_closedebugpage has run. Begin refuses to work on a page
    // in mode 1.
    int32_t mode;
    int32_t started;
    // The creature's number, not a pointer: Begin looks the task up again each frame, so a
    // creature that has gone gives a null result instead of a stale pointer.
    int32_t creature;
    // Bit 0 records that a voice page has restored the music; 0x20 is set when the group page
    // changes the type.
    int32_t flags;
};

PageWork* Page(const Task* t) {
    return t != nullptr && t->work4 != nullptr ? static_cast<PageWork*>(t->work4->words[0].p) : nullptr;
}

// The task owns its PageWork, allocated in al_opendebugpage. Clearing the pointer after the delete
// makes a second call do nothing and makes Page return null.
void PageDestroy(Task* task) {
    if (task->work4 == nullptr || task->work4->words[0].p == nullptr) return;
    delete static_cast<PageWork*>(task->work4->words[0].p);
    task->work4->words[0].p = nullptr;
}

int32_t At(int32_t column, int32_t row) {
    // Packs a text position into one word, column in the high half and row in the low half: column
    // 2, row 4 gives 0x00020004. The row must not be negative, or its sign bits would overwrite
    // the column.
    return column << 16 | row;
}

uint32_t Pressed() {
    return PlayerPads[0].pressed;
}
uint32_t Held() {
    return PlayerPads[0].held;
}

int32_t Wrap(int32_t v, int32_t n) {
    // The remainder of a negative number is negative in C++, so n is added before the second
    // remainder: -1 with n = 22 gives -1, then 21. n must be above 0.
    return ((v % n) + n) % n;
}
int32_t Clamp(int32_t v, int32_t lo, int32_t hi) {
    return v < lo ? lo : v > hi ? hi : v;
}

// The up and down step of a row cursor (-1, 0, 1).
int32_t UpDown() {
    // Down wins when both directions arrive in the same frame. The pressed word is used, so a
    // cursor moves on a new press and not on a held button.
    return (Pressed() & kPadDown) != 0 ? 1 : (Pressed() & kPadUp) != 0 ? -1 : 0;
}
int32_t LeftRight() {
    return (Pressed() & kPadRight) != 0 ? 1 : (Pressed() & kPadLeft) != 0 ? -1 : 0;
}

void Text(int32_t column, int32_t row, const char* text, uint32_t colour = kWhite) {
    DebugPrintSetColor(colour);
    DebugPrintString(At(column, row), text);
}
void Number(int32_t column, int32_t row, int32_t value, int32_t digits, uint32_t colour = kWhite) {
    DebugPrintSetColor(colour);
    DebugPrintDecimal(At(column, row), value, digits);
}

// The page's frame: set-up, the creature and the cancel test. Null when the page closed (or has none).
struct Frame {
    PageWork* page;
    Task* creature;
    // True on the page's first run only, for set-up such as resuming the creature's logic.
    bool first;
};

// Callers must test both page and creature before using them: the page is null when it is closed
// or has just been cancelled, while a missing creature still leaves the page open so that cancel
// keeps working.
Frame Begin(Task* task) {
    Frame f{Page(task), nullptr, false};
    if (f.page == nullptr || f.page->mode == 1) return Frame{};
    f.first = f.page->started == 0;
    // Set before the cancel test, so a page cancelled in its very first frame also counts as
    // started.
    f.page->started = 1;
    f.creature = al_getobject(0, f.page->creature);
    DebugPrintSetFontSize(kTextSize);
    if ((Pressed() & kPadCancel) != 0) {
        al_closedebugpage(task);
        return Frame{};
    }
    return f;
}

constexpr const char* kParamCaptions[kPomiParamCount] = {
    "PLEASURE", "ANGER",   "SORROW",  "FEAR",      "SURPRISE", "PAIN",      "RELAX",       "TOTAL",
    "SLEEPY",   "SLPDPTH", "HUNGER",  "BREED",     "TEDIOUS",  "LONELY",    "TIRE",        "STRESS",
    "NOURISH",  "CONDITN", "THIRSTY", "CURIOSITY", "KINDNESS", "AGRESSIVE", "SLEEPY_HEAD", "SOLITUDE",
    "VITALITY", "GLUTTON", "REGAIN",  "SKILLFUL",  "CHARM",    "CHATTY",    "CALM",        "FICKLE"};
// Indexed by the type byte of the creature's record. Entries 3 and 4 are placeholders, which the
// group page steps over.
constexpr const char* kTypeNames[26] = {
    "NONE",    "EGG",     "CHILD",  "ERROR1", "ERROR2", "N NORMAL", "H NORMAL", "D NORMAL", "N SWIM",
    "H SWIM",  "D SWIM",  "N FLY",  "H FLY",  "D FLY",  "N RUN",    "H RUN",    "D RUN",    "N POWER",
    "H POWER", "D POWER", "L NYRU", "H NYRU", "D NYRU", "KIPO",     "BRUDO",    "LIRRA"};
constexpr const char* kSkillNames[kSkills] = {"SWIM", "FLY", "RUN", "POWER", "STAMINA", "LUCK", "INTEL"};
// The last entry is shown for grade 6, the highest index the skill page lets through.
constexpr const char* kGradeNames[7] = {"[E]", "[D]", "[C]", "[B]", "[A]", "[S]", "---"};
constexpr const char* kGardenNames[3] = {"QM", "FK", "JD"};
constexpr const char* kSlotNames[kPartSlotsShown] = {"ARM", "EAR",  "FRHD", "HORN",
                                                     "REG", "TAIL", "WING", "TONG"};
constexpr const char* kAnimalsZr[kMimicZrEntries] = {"GOMA", "PEN",  "RAKO", "KUJA", "TUBA",
                                                     "OUM",  "BANB", "USA",  "WARA", "GORI",
                                                     "LION", "ZOU",  "MOGU", "KOAR", "SUKA"};
constexpr const char* kAnimalsYzo[kMimicYzoEntries] = {"PEN",  "GOMA", "RAKO", "USA", "CHIT", "INO", "KUMA",
                                                       "TORA", "GORI", "KUJA", "OUM", "KON",  "SKA", "SHEP",
                                                       "ARA",  "HAN",  "DOG",  "BAT", "DRA",  "UNI", "PHEN"};
constexpr const char* kCharactersZr[6] = {"TORVO", "KIPO", "BRUDO", "DUNMO", "LIRRA", "Q408"};
constexpr const char* kCharactersYzo[6] = {"TORVO", "KIPO", "BRUDO", "DURNOK", "GRAUVIK", "CREVANE"};
constexpr const char* kMedalNames[kMedals] = {"NONE", "AQU", "TOP", "PER", "GAR", "ONY", "DIA", "SIL",
                                              "GOL",  "HER", "DAK", "PER", "AME", "JQO", "RUB", "SAP"};
constexpr const char* kToyNames[kToyEntries] = {"GARAGARA", "CAR",     "BOOK",   "-----",  "DOLL", "HOUKI",
                                                "-----",    "HOPPING", "CRAYON", "SYABON", "SCOP", "JYOURO"};
constexpr const char* kArtNames[5] = {"ART 1", "ART 2", "ART 3", "ART 4", "ART 5"};
constexpr const char* kDanceNames[kDances] = {"FURIRFURI", "KURUKURU", "BOX", "GOGO", "RADIO"};
constexpr const char* kSongNames[5] = {"SONG 1", "SONG 2", "SONG 3", "SONG 4", "SONG 5"};
constexpr const char* kInstrumentNames[kInstrumentEntries] = {"BELL", "CASTANETS", "CYMBAL", "DRUM",
                                                              "FUE",  "MARACAS",   "RAPPA",  "TAMBOURINE"};
// The behaviour page's categories.
enum : int32_t {
    kCategoryMusic = 0,
    kCategoryMimicZr = 1,
    kCategoryMimicYzo = 2,
    kCategoryToy = 3,
    kCategorySong = 4,
    kCategoryArt = 5,
    kCategoryDance = 6,
    kCategoryCount = 7,
};
constexpr const char* kCategories[kCategoryCount] = {"MUSIC", "MINI ZR", "MINI YZO", "STOY",
                                                     "SING",  "ART",     "DANCE"};
// Row counts in the order of the category enum; the behaviour page wraps its index by them, so a
// new category needs an entry here and in kCategories.
constexpr int32_t kCategorySizes[kCategoryCount] = {
    kInstrumentEntries, kMimicZrEntries, kMimicYzoEntries, kToyEntries, 5, 5, kDances};

PomiRecord* Record(const Frame& f) {
    return al_getrecord(f.creature);
}

// A list of flags: the rows with ON/OFF; up/down move the cursor (wrapping), confirm toggles.
void FlagPage(Task* task, const char* const* names, int32_t n, int32_t (*test)(const Task*, int32_t),
              void (*set)(Task*, int32_t), void (*clear)(Task*, int32_t), const char* heading) {
    // The three function pointers tie the page to one kind of flag, and names must hold at least n
    // entries. The toggle comes before the drawing, so the new state shows in the same frame.
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    g_rowCursor = Wrap(g_rowCursor + UpDown(), n);
    if ((Pressed() & kPadConfirm) != 0) {
        if (test(f.creature, g_rowCursor) != 0)
            clear(f.creature, g_rowCursor);
        else
            set(f.creature, g_rowCursor);
    }
    if (heading != nullptr) Text(2, 1, heading);
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t colour = i == g_rowCursor ? kCursor : kWhite;
        Text(2, 3 + i, names[i], colour);
        Text(16, 3 + i, test(f.creature, i) != 0 ? "ON" : "OFF", colour);
    }
}

void ParameterPage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    // Resumes the logic once, so that the values can be watched as they change; closing the page
    // pauses it again.
    if (f.first) al_resumelogic();
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // The skill page uses the same cursor with a smaller range. Clamping on every run brings a
    // leftover value back in, for example 20 becomes 6 there.
    g_paramCursor = Clamp(g_paramCursor + UpDown(), 0, kPomiParamCount - 1);
    // Needs move by 250 a press and the other parameters by 5, in keeping with the different
    // scales of their bars.
    if (const int32_t d = LeftRight(); d != 0)
        al_addparam(f.creature, g_paramCursor,
                    d * (g_paramCursor >= kNeedFirst && g_paramCursor < kTraitFirst ? 250 : 5));
    const PomiRecord* r = Record(f);
    static constexpr struct {
        const char* caption;
        int32_t size;
    } kSizes[] = {{"PARAM", 1312}, {"EMOTION", 60}, {"PARTS", 12},
                  {"KWLG", 728},   {"GENE", 164},   {"GARDEN", 51232}};
    int32_t row = 1;
    for (const auto& s : kSizes) {
        Text(1, row, s.caption);
        Number(10, row++, s.size, 5);
    }
    const int32_t garden = PomiGetU8(r, kPomiGarden);
    Text(1, row, "GARDEN");
    Text(10, row++, garden >= 0 && garden < 3 ? kGardenNames[garden] : "--");
    const int32_t type = PomiGetU8(r, kPomiType);
    Text(1, row, "TYPE");
    Text(10, row++, type < 26 ? kTypeNames[type] : "?");
    Text(1, row, "LIFE");
    Number(10, row++, PomiGetS16(r, kPomiLife), 5);
    Text(1, row, "LMAX");
    Number(10, row++, PomiGetS16(r, kPomiLifeMax), 5);
    Text(1, row, "SUCCEED");
    Number(10, row++, PomiGetU8(r, kPomiRebirths), 3);
    for (int32_t i = 0; i < kPomiParamCount; ++i) {
        const int32_t v = al_getparam(f.creature, i);
        const bool need = i >= kNeedFirst && i < kTraitFirst;
        const uint32_t colour = i == g_paramCursor ? kCursor : kWhite;
        Text(24, 1 + i, kParamCaptions[i], colour);
        Number(36, 1 + i, v, 5, colour);
        // Brings both scales to a common length: a need of 5000 gives 5000 / 139 = 35, and so does
        // another parameter at 100, as 100 * 50 / 139.
        const int32_t length = need ? v / 139 : (i < kNeedFirst ? v * 50 / 139 : v * 50 / 139);
        // The sign is dropped, the length limited to 72, and one mark stands for 3 units: 35 gives
        // 11 marks, and the longest bar has 24. A length below 3 draws nothing.
        std::string bar(static_cast<size_t>(Clamp(length < 0 ? -length : length, 0, 72) / 3), '#');
        Text(43, 1 + i, bar.c_str(), need ? kBlue : i < kNeedFirst ? kGreen : kOrange);
    }
}

void SkillPage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    PomiRecord* r = Record(f);
    g_paramCursor = Clamp(g_paramCursor + UpDown(), 0, kSkills - 1);
    // Skill points are 16-bit values, so the byte offset moves by 2 for each skill; the grades
    // below are single bytes.
    const uint32_t at = kPomiSkillPoints + static_cast<uint32_t>(2 * g_paramCursor);
    // The sum is done in 32 bits and clamped before it is stored, so 50 - 100 becomes 0 rather
    // than wrapping to a large unsigned value.
    if ((Pressed() & kPadLeft) != 0)
        PomiPutU16(r, at, static_cast<uint16_t>(Clamp(PomiGetU16(r, at) - 100, 0, 9999)));
    if ((Pressed() & kPadRight) != 0)
        PomiPutU16(r, at, static_cast<uint16_t>(Clamp(PomiGetU16(r, at) + 250, 0, PomiTuning.lifeMaxLimit)));
    for (int32_t i = 0; i < kSkills; ++i) {
        const uint32_t colour = i == g_paramCursor ? kCursor : kWhite;
        int32_t grade = PomiGetU8(r, kPomiSkillGrade + static_cast<uint32_t>(i));
        // Drawing the page also repairs the record: a grade above 6 is written back as 6, which
        // keeps the index inside kGradeNames.
        if (grade > 6) {
            grade = 6;
            PomiPutU8(r, kPomiSkillGrade + static_cast<uint32_t>(i), 6);
        }
        Text(2, 2 + 2 * i, kSkillNames[i], colour);
        Text(12, 2 + 2 * i, "ABL", colour);
        Text(16, 2 + 2 * i, kGradeNames[grade], colour);
        Text(22, 2 + 2 * i, "SKL", colour);
        Number(26, 2 + 2 * i, PomiGetU16(r, kPomiSkillPoints + static_cast<uint32_t>(2 * i)), 4, colour);
    }
}

void GroupPage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    constexpr int32_t kRows = 22;
    g_rowCursor = Clamp(g_rowCursor + UpDown(), 0, kRows - 1);
    if ((Pressed() & kPadConfirm) != 0) {
        // Row 0 is the child, and rows 1 to 21 stand for types 5 to 25, which skips the egg and
        // the two placeholder entries. The labels below use the same offset of 4, so both must
        // change together.
        al_changetype(f.creature, g_rowCursor == 0 ? kPomiTypeChild : g_rowCursor + 4);
        f.page->flags |= kWorkFlagChanged;
    }
    for (int32_t i = 0; i < kRows; ++i)
        Text(2, 1 + i, i == 0 ? "CHILD" : kTypeNames[i + 4], i == g_rowCursor ? kCursor : kWhite);
    const int32_t type = PomiGetU8(Record(f), kPomiType);
    Text(20, 1, "CURR TYPE");
    // Every type below the first adult one reads CHILD here, whatever its exact number.
    Text(31, 1, type < kPomiTypeFirstAdult ? "CHILD" : type < 26 ? kTypeNames[type] : "?");
}

// Cancel has two meanings here, so edit mode is tested before Begin, which would close the page on
// the same press. That is why the page's own checks are repeated at the top.
void ShapePage(Task* task) {
    PageWork* page = Page(task);
    if (page == nullptr || page->mode == 1) return;
    // In edit mode cancel only leaves the edit.
    if (g_shapeEdit != 0 && (Pressed() & kPadCancel) != 0) {
        g_shapeEdit = 0;
        return;
    }
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    if (g_shapeEdit == 0) {
        g_shapeAxis = Clamp(g_shapeAxis + LeftRight(), 0, 2);
        if ((Pressed() & kPadConfirm) != 0) g_shapeEdit = 1;
    } else {
        // Editing reads the held word, so a change repeats each frame: holding right for 50 frames
        // requests 50 * 0.01 = 0.5 of growth. With nothing held the requested change is 0.
        const int32_t x = (Held() & kPadRight) != 0 ? 1 : (Held() & kPadLeft) != 0 ? -1 : 0;
        const int32_t y = (Held() & kPadUp) != 0 ? 1 : (Held() & kPadDown) != 0 ? -1 : 0;
        if (g_shapeAxis == 0) al_addgrowth(f.creature, 0.01f * static_cast<float>(x));
        // This axis takes both directions of the pad: left and right change run/power, up and down
        // change swim/fly.
        if (g_shapeAxis == 1) {
            al_addrunpower(f.creature, 0.02f * static_cast<float>(x));
            al_addswimfly(f.creature, 0.02f * static_cast<float>(y));
        }
        if (g_shapeAxis == 2) al_addalignment(f.creature, 0.02f * static_cast<float>(x));
    }
    const PomiRecord* r = Record(f);
    DebugPrintSetFontSize(kCaptionSize);
    static constexpr const char* kCaptions[] = {"GROW", "F", "S", "R", "P", "HERO", "DARK"};
    for (int32_t i = 0; i < 7; ++i)
        Text(1 + 4 * i, 1, kCaptions[i],
             (i == 0 && g_shapeAxis == 0) || (i >= 1 && i <= 4 && g_shapeAxis == 1) ||
                     (i >= 5 && g_shapeAxis == 2)
                 ? kCursor
                 : kWhite);
    DebugPrintSetFontSize(kTextSize);
    DebugPrintFloat(At(2, 4), PomiGetF32(r, kPomiGrowth), 2);
    DebugPrintFloat(At(12, 4), PomiGetF32(r, kPomiRunPower), 2);
    DebugPrintFloat(At(18, 4), PomiGetF32(r, kPomiSwimFly), 2);
    DebugPrintFloat(At(26, 4), PomiGetF32(r, kPomiAlignment), 2);
    // The three boxes with their markers.
    const float values[3] = {PomiGetF32(r, kPomiGrowth) / 2.0f, PomiGetF32(r, kPomiRunPower),
                             PomiGetF32(r, kPomiAlignment)};
    // Growth is halved beforehand so that a value of 2 reaches the right end like 1 does on the
    // other axes. The middle box follows run/power; swim/fly appears only as a number.
    for (int32_t b = 0; b < 3; ++b) {
        std::string box = "[..........]";
        // Maps -1 to 1 onto ten cells: -1 gives 0, 0 gives 5, and 1 gives 10, which the clamp
        // turns into 9. The extra 1 in the index below steps over the opening bracket.
        const int32_t mark = Clamp(static_cast<int32_t>((values[b] + 1.0f) * 5.0f), 0, 9);
        box[static_cast<size_t>(1 + mark)] = '|';
        Text(2 + 14 * b, 6, box.c_str(), b == g_shapeAxis ? kCursor : kWhite);
    }
    if (g_shapeEdit != 0) Text(2, 8, "EDIT", kCursor);
}

void LikePage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    if (f.first) al_resumelogic();
    // Runs every frame and passes 0 when neither direction is held. Left wins here if both are
    // down, the opposite of LeftRight.
    al_addhappiness(f.creature, (Held() & kPadLeft) != 0 ? -1 : (Held() & kPadRight) != 0 ? 1 : 0);
    const PomiRecord* r = Record(f);
    Text(2, 1, "USER");
    Number(10, 1, PomiGetS16(r, kPomiHappiness), 4);
    Text(2, 3, "ZR");
    Text(20, 3, "YZO");
    for (int32_t i = 0; i < 6; ++i) {
        Text(2, 4 + i, kCharactersZr[i]);
        // The bytes are read as signed, so 0xFB shows as -5. Rows lie 6 bytes apart in the first
        // table and 12 in the second, hence the different factors.
        Number(11, 4 + i, static_cast<int8_t>(PomiGetU8(r, kPomiPeerRows + static_cast<uint32_t>(6 * i))), 3);
        Text(20, 4 + i, kCharactersYzo[i]);
        Number(29, 4 + i, static_cast<int8_t>(PomiGetU8(r, kPomiPeerRowsYzo + static_cast<uint32_t>(12 * i))),
               3);
    }
}

void LifePage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    PomiRecord* r = Record(f);
    // One press acts at once, with no question. The page itself only sets the two life values to
    // 0.
    if ((Pressed() & kPadConfirm) != 0) {
        PomiPutS16(r, kPomiLife, 0);
        PomiPutS16(r, kPomiLifeMax, 0);
    }
    Text(2, 2, "PRESS A BUTTON TO KILL THE POMI");
    Text(2, 4, "LIFE");
    Number(8, 4, PomiGetS16(r, kPomiLife), 5);
}

// Shows eight slot bytes starting at offset, and changes them when edits is set. names must hold
// at least variants entries, since the drawing loop indexes it with any value below that count.
void PartsPage(Task* task, uint32_t offset, const char* const* names, int32_t variants, bool edits) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    PomiRecord* r = Record(f);
    if (edits) {
        g_rowCursor = Clamp(g_rowCursor + UpDown(), 0, kPartSlotsShown - 1);
        const int32_t was = PomiGetU8(r, offset + static_cast<uint32_t>(g_rowCursor));
        // The variant steps through none, 0 .. variants - 1.
        int32_t step = was == kNoVariant ? 0 : was + 1;
        // With 15 variants the cycle has 16 steps. Left from none gives -1, wrapped to 15, so
        // variant 14; right from variant 14 gives 16, wrapped to 0, so none again.
        step = Wrap(step + LeftRight(), variants + 1);
        int32_t now = step == 0 ? kNoVariant : step - 1;
        // Confirm overrides any left or right step of the same frame and empties the slot.
        if ((Pressed() & kPadConfirm) != 0) now = kNoVariant;
        // Keeps the record byte and the creature's part in step. Setting a variant also marks the
        // matching animal as met through the ZR flag, so editing suits the ZR list only; clearing
        // a slot leaves that flag set.
        auto apply = [&](int32_t slot, int32_t v) {
            PomiPutU8(r, offset + static_cast<uint32_t>(slot), static_cast<uint8_t>(v));
            if (v == kNoVariant) {
                al_clearpartvariant(f.creature, slot);
            } else {
                al_setpartvariant(f.creature, slot, v);
                al_setanimalzr(f.creature, v);
            }
        };
        if (now != was) apply(g_rowCursor, now);
        // While the copy button is held, the value of the cursor's slot spreads to the others.
        // Slots that already match are skipped, so holding the button does not apply the parts
        // again every frame.
        if ((Held() & kPadCopy) != 0)
            for (int32_t s = 0; s < kPartSlotsShown; ++s)
                if (PomiGetU8(r, offset + static_cast<uint32_t>(s)) != now) apply(s, now);
    }
    for (int32_t s = 0; s < kPartSlotsShown; ++s) {
        const uint32_t colour = edits && s == g_rowCursor ? kCursor : kWhite;
        const int32_t v = PomiGetU8(r, offset + static_cast<uint32_t>(s));
        Text(2, 2 + s, kSlotNames[s], colour);
        // An empty slot holds 255 and fails this test, so it shows dashes instead of reading past
        // the names.
        Text(10, 2 + s, v < variants ? names[v] : "----", colour);
    }
}

void AnimalFlagPage(Task* task, bool zr) {
    if (zr)
        FlagPage(task, kAnimalsZr, kMimicZrEntries, al_metanimalzr, al_setanimalzr, al_clearanimalzr,
                 "PRESS A TO TOGGLE FLAG");
    else
        FlagPage(task, kAnimalsYzo, kMimicYzoEntries, al_metanimalyzo, al_setanimalyzo, al_clearanimalyzo,
                 "PRESS A TO TOGGLE FLAG");
}

void ObakePage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    PomiRecord* r = Record(f);
    g_rowCursor = Clamp(g_rowCursor + UpDown(), 0, 1);
    if (const int32_t d = LeftRight(); d != 0) {
        // The head steps through 0 to 84 and wraps, while the body is a plain toggle for which
        // left and right do the same.
        if (g_rowCursor == 0)
            PomiPutU8(r, kPomiHead, static_cast<uint8_t>(Wrap(PomiGetU8(r, kPomiHead) + d, kHeads)));
        else
            PomiPutU8(r, kPomiBody, PomiGetU8(r, kPomiBody) != 0 ? 0 : 1);
    }
    Text(2, 2, "HEAD", g_rowCursor == 0 ? kCursor : kWhite);
    Number(8, 2, PomiGetU8(r, kPomiHead), 2, g_rowCursor == 0 ? kCursor : kWhite);
    Text(2, 3, "BODY", g_rowCursor == 1 ? kCursor : kWhite);
    Text(8, 3, PomiGetU8(r, kPomiBody) != 0 ? "SPECTOR" : "NONE", g_rowCursor == 1 ? kCursor : kWhite);
}

void MedalPage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    PomiRecord* r = Record(f);
    // The byte is written back every frame, even without a press. A stored value outside the list
    // is therefore wrapped just by opening the page: 20 becomes 4, and the name lookup stays in
    // range.
    const int32_t medal = Wrap(PomiGetU8(r, kPomiMedal) + UpDown(), kMedals);
    PomiPutU8(r, kPomiMedal, static_cast<uint8_t>(medal));
    Text(2, 2, "MEDAL");
    Text(9, 2, kMedalNames[medal]);
}

void ColorPage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    if (const int32_t d = LeftRight(); d != 0) {
        PomiRecord* r = Record(f);
        const int32_t tint = Wrap(PomiGetU8(r, kPomiTintColor) + d, kTints);
        // The record byte and the creature's tint are set to the same number before the tint is
        // applied, so the stored and the displayed colour agree. The page prints nothing; the
        // creature itself shows the result.
        PomiPutU8(r, kPomiTintColor, static_cast<uint8_t>(tint));
        al_settint(f.creature, tint);
        al_applytint(f.creature);
    }
}

void EnvMapPage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    PomiRecord* r = Record(f);
    if (const int32_t d = LeftRight(); d != 0) {
        const int32_t env = Wrap(PomiGetU8(r, kPomiEnvMap) + d, kEnvMaps);
        PomiPutU8(r, kPomiEnvMap, static_cast<uint8_t>(env));
        // Number 0 means no environment map, so the creature's textures are reset; any other
        // number goes through the tint routine after the record has been updated.
        if (env == 0)
            al_resettextures(f.creature);
        else
            al_applytint(f.creature);
    }
    Number(2, 2, PomiGetU8(r, kPomiEnvMap), 2);
}

// Gives FlagPage a function of exactly the type its test parameter takes.
int32_t KnowsArt(const Task* t, int32_t n) {
    return al_knowsart(t, n);
}

// Starts the chosen activity of a table on the creature.
void StartActivity(Task* creature, int32_t category, int32_t index) {
    // Each case picks a routine and, for music, song and dance, a signal number; -1 means that no
    // signal is made. The default case takes the dance category.
    PomiRoutine routine = nullptr;
    int32_t signal = -1;
    switch (category) {
    case kCategoryMusic:
        routine = al_instrumentroutine(index);
        signal = kSignalMusic;
        break;
    case kCategoryMimicZr:
        routine = al_mimiczrroutine(index);
        break;
    case kCategoryMimicYzo:
        routine = al_mimicyzoroutine(index);
        break;
    case kCategoryToy:
        routine = al_toyroutine(index);
        break;
    case kCategorySong:
        routine = al_songroutine(index);
        signal = kSignalSong;
        break;
    case kCategoryArt:
        // Drawing needs a picture besides its routine, passed as the behaviour's value, so this
        // case finishes by itself and makes no signal.
        al_setbehavior(creature, al_bhvdraw);
        al_setbhvvalue(creature, al_artpicture(creature, index));
        return;
    default:
        routine = al_danceroutine(index);
        signal = kSignalDance;
        break;
    }
    // An entry without a routine starts nothing, and the creature keeps its present behaviour.
    if (routine == nullptr) return;
    al_setbehavior(creature, routine);
    if (signal >= 0) {
        // The signal is placed 8 units ahead of the creature, and only after its behaviour has
        // been set.
        const VECTOR at = al_pointahead(creature, 8.0f);
        al_createsignal(creature, signal, &at, 20.0f, 1800);
    }
}

void BehaviourPage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    if (f.first) al_resumelogic();
    if (const int32_t d = LeftRight(); d != 0) {
        g_behaviourCategory = Wrap(g_behaviourCategory + d, kCategoryCount);
        // The lists differ in length, so the index restarts with each category: index 20 of the
        // second animal list would have no place in a list of five. An up or down press in the
        // same frame then counts from 0.
        g_behaviourIndex = 0;
    }
    g_behaviourIndex = Wrap(g_behaviourIndex + UpDown(), kCategorySizes[g_behaviourCategory]);
    if ((Pressed() & kPadConfirm) != 0) StartActivity(f.creature, g_behaviourCategory, g_behaviourIndex);
    Text(2, 2, kCategories[g_behaviourCategory], kCursor);
    Number(12, 2, g_behaviourIndex, 2, kCursor);
    if (g_behaviourCategory == kCategoryMimicZr) Text(16, 2, kAnimalsZr[g_behaviourIndex], kCursor);
    if (g_behaviourCategory == kCategoryMimicYzo) Text(16, 2, kAnimalsYzo[g_behaviourIndex], kCursor);
}

void MotionPage(Task* task) {
    const Frame f = Begin(task);
    if (f.page == nullptr || f.creature == nullptr) return;
    DebugPrintSetColor(kWhite);
    if (const int32_t d = UpDown(); d != 0)
        al_setmotionnow(f.creature, Wrap(al_getmotionnumber(f.creature) + d, kMotions));
    // Scrubs by a twentieth of a motion frame for each frame the button is held, so 20 frames move
    // the motion by one. This allows a pose to be examined closely.
    const float step = (Held() & kPadRight) != 0 ? 0.05f : (Held() & kPadLeft) != 0 ? -0.05f : 0.0f;
    if (step != 0.0f) al_setmotionframe(f.creature, al_getmotionframe(f.creature) + step);
    // With the creature's logic paused the page keeps its shape and head icon up to date.
    al_shapeupdate(f.creature);
    al_iconmove(f.creature);
}

void LandmarkPage(Task* task) {
    const Frame f = Begin(task);
    // The creature is not tested because the page looks at the player's position only. Without a
    // player it shows area 0.
    if (f.page == nullptr) return;
    const Task* player = GetPlayerTask(0);
    Text(2, 2, "LANDMARK");
    Number(12, 2, player != nullptr && player->work != nullptr ? al_getareacode(&player->work->position) : 0,
           2);
}

// The sound pages: left/right step the number (wrapping), up/down the volume.
struct SoundPage {
    const char* caption;
    int32_t count;
    // Added to the number on screen only; the sound that plays is still chosen by the number
    // counted from 0.
    int32_t shownFrom;
};

// Runs the common part of the sound pages through Begin and returns false when the page is closed,
// in which case callers must draw and play nothing more.
bool SoundStep(Task* task, const SoundPage& s, int32_t* number) {
    const Frame f = Begin(task);
    if (f.page == nullptr) return false;
    *number = Wrap(*number + LeftRight(), s.count);
    // Up gives -1 from UpDown, so the subtraction makes up raise the volume. It stays within -127
    // to 127 and is shared by the pages that use SoundStep.
    g_soundVolume = Clamp(g_soundVolume - UpDown(), -kVolumeMax, kVolumeMax);
    Text(2, 2, s.caption);
    Number(14, 2, *number + s.shownFrom, 3);
    return true;
}

// Test sounds play at the player's position, or at the origin when there is no player.
VECTOR ListenerPosition() {
    const Task* player = GetPlayerTask(0);
    return player != nullptr && player->work != nullptr ? player->work->position : VECTOR{};
}

void SePage(Task* task) {
    if (!SoundStep(task, {"SE No.", kGardenSoundNames, 0}, &g_soundNumber)) return;
    Text(18, 2, GardenSoundName(g_soundNumber));
    Text(2, 4, "VOL");
    Number(8, 4, g_soundVolume, 4);
    if ((Pressed() & kPadConfirm) != 0) {
        const VECTOR p = ListenerPosition();
        PlaySE3D(kSoundFirst + g_soundNumber, nullptr, 0, g_soundVolume, p.x, p.y, p.z);
    }
}

// The voice pages keep the music off while they are open.
void VoicePage(Task* task, const SoundPage& s, int32_t first) {
    PageWork* page = Page(task);
    // This must come before SoundStep, because Begin sets the started word there and the first run
    // could no longer be recognised.
    if (page != nullptr && page->mode != 1 && page->started == 0) StopBGM();
    if (!SoundStep(task, s, &g_soundNumber)) {
        // A cancel inside SoundStep has just set the mode to 1, which is the cue to bring the
        // music back. Bit 0 keeps a closed page that runs again from restoring it twice.
        if (page != nullptr && page->mode == 1 && (page->flags & 1) == 0) {
            page->flags |= 1;
            RestoreBGM();
        }
        return;
    }
    g_soundNumber = Wrap(g_soundNumber, s.count);
    Text(2, 4, "VOL");
    Number(8, 4, g_soundVolume, 4);
    if ((Pressed() & kPadConfirm) != 0) {
        const VECTOR p = ListenerPosition();
        PlaySE3D(first + g_soundNumber, nullptr, 0, g_soundVolume, p.x, p.y, p.z);
    }
}

void JinglePage(Task* task) {
    // Jingles have their own number, so browsing them does not move the selection of the other
    // sound pages.
    if (!SoundStep(task, {"JINGLE No.", kGardenJingles, 0}, &g_jingle)) return;
    Text(18, 2, GardenJingleName(g_jingle));
    if ((Pressed() & kPadConfirm) != 0) PlayBGMOnce(kJingleFirst + g_jingle);
}

// The page routines in list order.
void PageParameter(Task* t) {
    ParameterPage(t);
}
void PageSkill(Task* t) {
    SkillPage(t);
}
void PageGroup(Task* t) {
    GroupPage(t);
}
void PageShape(Task* t) {
    ShapePage(t);
}
void PageLike(Task* t) {
    LikePage(t);
}
void PageLife(Task* t) {
    LifePage(t);
}
// The first animal list can be edited; the second is only shown, because the edit path marks
// animals in the first list's flags.
void PagePartsZr(Task* t) {
    PartsPage(t, kPomiPartZr, kAnimalsZr, kVariants, true);
}
void PagePartsYzo(Task* t) {
    PartsPage(t, kPomiPartYzo, kAnimalsYzo, kMimicYzoEntries, false);
}
void PageFlagZr(Task* t) {
    AnimalFlagPage(t, true);
}
void PageFlagYzo(Task* t) {
    AnimalFlagPage(t, false);
}
void PageObake(Task* t) {
    ObakePage(t);
}
void PageMedal(Task* t) {
    MedalPage(t);
}
void PageColor(Task* t) {
    ColorPage(t);
}
void PageEnvMap(Task* t) {
    EnvMapPage(t);
}
void PageToyFlag(Task* t) {
    FlagPage(t, kToyNames, kToyEntries, al_knowstoy, al_settoy, al_cleartoy, nullptr);
}
void PageArtFlag(Task* t) {
    FlagPage(t, kArtNames, 5, KnowsArt, al_setart, al_clearart, nullptr);
}
void PageDanceFlag(Task* t) {
    FlagPage(t, kDanceNames, kDances, al_knowsdance, al_setdance, al_cleardance, nullptr);
}
void PageSongFlag(Task* t) {
    FlagPage(t, kSongNames, 5, al_knowssong, al_setsong, al_clearsong, nullptr);
}
void PageInstrumentFlag(Task* t) {
    FlagPage(t, kInstrumentNames, kInstrumentEntries, al_knowsinstrument, al_setinstrument,
             al_clearinstrument, nullptr);
}
void PageBehaviour(Task* t) {
    BehaviourPage(t);
}
void PageMotion(Task* t) {
    MotionPage(t);
}
void PageLandmark(Task* t) {
    LandmarkPage(t);
}
void PageSe(Task* t) {
    SePage(t);
}
void PageVoice(Task* t) {
    VoicePage(t, {"VOICE No.", kVoices, 0}, kVoiceFirst);
}
// Plays 884 to 944 while showing 100 to 160, so the numbers continue after those of the first
// voice page.
void PageVoice2(Task* t) {
    VoicePage(t, {"VOICE No.", kVoices2, 100}, kVoice2First);
}
void PageJingle(Task* t) {
    JinglePage(t);
}

void Add(int32_t kind, TaskFunc routine, const char* caption) {
    // When the table is full the page is dropped without a sign to the caller, so kDebugPagesMax
    // has to grow along with the list.
    if (g_pageCount >= kDebugPagesMax) return;
    g_pages[g_pageCount++] = DebugPageEntry{kind, routine, caption};
}

} // namespace

// Empties the table before filling it, so calling it again does not double the pages, but entries
// added by other code are lost and must be added afterwards. The order of the calls fixes the page
// numbers: PARAMETER is 0, LANDMARK 21 and SE 22.
void al_initdebugpages() {
    for (DebugPageEntry& e : g_pages)
        e = DebugPageEntry{0, nullptr, nullptr};
    g_pageCount = 0;
    al_adddebugpage(PageParameter, "PARAMETER");
    al_adddebugpage(PageSkill, "SKILL");
    al_adddebugpage(PageGroup, "GROUP");
    al_adddebugpage(PageShape, "SHAPE");
    al_adddebugpage(PageLike, "LIKE");
    al_adddebugpage(PageLife, "LIFE");
    al_adddebugpage(PagePartsZr, "PARTS ZR");
    al_adddebugpage(PagePartsYzo, "PARTS YZO");
    al_adddebugpage(PageFlagZr, "MINIMAL FLAG ZR");
    al_adddebugpage(PageFlagYzo, "MINIMAL FLAG YZO");
    al_adddebugpage(PageObake, "OBAKE");
    al_adddebugpage(PageMedal, "MEDAL");
    al_adddebugpage(PageColor, "COLOR");
    al_adddebugpage(PageEnvMap, "ENV MAP");
    al_adddebugpage(PageToyFlag, "STOY FLAG");
    al_adddebugpage(PageArtFlag, "ART FLAG");
    al_adddebugpage(PageDanceFlag, "DANCE FLAG");
    al_adddebugpage(PageSongFlag, "SONG FLAG");
    al_adddebugpage(PageInstrumentFlag, "INST FLAG");
    al_adddebugpage(PageBehaviour, "BEHAVIOR");
    al_adddebugpage(PageMotion, "MOTION");
    al_adddebugpage(PageLandmark, "LANDMARK");
    al_addsoundtestpage(PageSe, "SE");
    al_addsoundtestpage(PageVoice, "VOICE");
    al_addsoundtestpage(PageVoice2, "VOICE2");
    al_addsoundtestpage(PageJingle, "JINGLE");
}

void al_adddebugpage(TaskFunc routine, const char* caption) {
    Add(kDebugPageCreature, routine, caption);
}
void al_addsoundtestpage(TaskFunc routine, const char* caption) {
    Add(kDebugPageSound, routine, caption);
}
int32_t al_getdebugpagecount() {
    return g_pageCount;
}
// Returns a pointer into the shared table, or null for a number outside the filled part.
// al_initdebugpages rewrites the entries, so the pointer should not be kept across it.
const DebugPageEntry* al_getdebugpage(int32_t n) {
    return n >= 0 && n < g_pageCount ? &g_pages[n] : nullptr;
}

// Returns null for an unknown page, an entry without a routine or a failed task creation. The
// creature number is not checked here; Begin looks it up on each run.
Task* al_opendebugpage(int32_t n, int32_t creature) {
    const DebugPageEntry* e = al_getdebugpage(n);
    if (e == nullptr || e->routine == nullptr) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kPageLevel, e->routine);
    if (task == nullptr) return nullptr;
    // The work starts in mode 0 with the started word 0, so the first run does the set-up.
    // PageDestroy, installed below, is what deletes it.
    task->work4->words[0].p = new PageWork{0, 0, creature, 0};
    // Only the list cursor returns to the top; the parameter, shape, behaviour and sound
    // selections carry over from the last visit.
    g_rowCursor = 0;
    task->destructor = PageDestroy;
    return task;
}

void al_closedebugpage(Task* task) {
    PageWork* page = Page(task);
    if (page == nullptr) return;
    // Set before the task is destroyed, so that Begin, the voice pages and al_getdebugpagemode can
    // tell a closed page while its work still exists.
    page->mode = 1;
    // Applies to every kind of page, including those that never resumed the logic.
    al_pauselogic();
    // A closed page goes with its task (its work lives until the task's next turn).
    DestroyTask(task);
}

// Gives 0 for an open page, 1 for a closed one that still has its work, and -1 for a null task or
// one whose work has been deleted.
int32_t al_getdebugpagemode(const Task* page) {
    const PageWork* p = Page(page);
    return p != nullptr ? p->mode : -1;
}
