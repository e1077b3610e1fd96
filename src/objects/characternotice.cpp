/*
 * Announces a newly playable character through a small task that waits for a quiet moment, opens a
 * message and cleans up after it. ShowCharacterUnlockedOnce checks and sets the character's flag
 * and starts the task; UnlockNoticeExec counts the quiet frames, lets Show open the message and
 * destroys the task once no message runs. The destructor frees the pages, stores the story
 * position and clears g_showing. That flag covers the wait as well as the message, so callers see
 * the notice as showing before any text appears.
 */
#include "objects/characternotice.h"

#include "Advertise/hints.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "objects/storysequence.h"
#include "orv/AppMain.h"
#include "orv/SteamStats.h"
#include "soundqueue.h"
#include "task.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr int32_t kNoticeLevel = 5;
constexpr int32_t kQuietFrames = 20;
constexpr int32_t kSoundNotice = 12;
constexpr int32_t kLanguages = 6;

enum : uint8_t {
    kNoticeWaiting = 0,
    kNoticeShowing = 1,
};

struct UnlockNoticeEntry {
    int32_t character;
    const char* name;         // in Latin letters
    const char* japaneseName; // in Japanese script
};

// An entry's index also selects its row in kNoticeTexts, so both tables must keep the same order
// and grow together. The search in Find stops at the entry with character -1.
const UnlockNoticeEntry kUnlockNotices[] = {
    {kCharacterTorvo, "Torvo", "\x83g\x83\x8B\x83{"},
    {kCharacterKipo, "Kipo", "\x83L\x83|"},
    {kCharacterBrudo, "Brudo", "\x83u\x83\x8B\x83h"},
    {kCharacterLirra, "Lirra", "\x83\x8A\x83\x89"},
    {kCharacterQ408, "Q408", "Q408"},
    {kCharacterDunmo, "Dunmo", "\x83_\x83\x93\x83\x82"},
    {-1, nullptr, nullptr},
};

// Per character of the table, the notice in the six text languages (Japanese, English, French, Spanish,
// German, Italian), each opening with the window's control byte 9.
const char* const kNoticeTexts[][kLanguages] = {
    // Torvo
    {"\x09\x83g\x83\x8B\x83{"
     "\x82\xAA\x0A\x83v\x83\x8C\x83\x43\x82\xC5\x82\xAB\x82\xE9\x82\xE6\x82\xA4\x82\xC9\x82\xC8\x82\xE8\x82"
     "\xDC\x82\xB5\x82\xBD\x81I",
     "\x09Torvo can now be played!", "\x09Torvo est maintenant jouable !",
     "\x09\xA1Ya puedes jugar con Torvo!", "\x09Torvo ist jetzt spielbar!",
     "\x09Ora puoi giocare con Torvo!"},
    // Kipo
    {"\x09\x83L\x83|"
     "\x82\xAA\x0A\x83v\x83\x8C\x83\x43\x82\xC5\x82\xAB\x82\xE9\x82\xE6\x82\xA4\x82\xC9\x82\xC8\x82\xE8\x82"
     "\xDC\x82\xB5\x82\xBD\x81I",
     "\x09Kipo can now be played!", "\x09Kipo est maintenant jouable !", "\x09\xA1Ya puedes jugar con Kipo!",
     "\x09Kipo ist jetzt spielbar!", "\x09Ora puoi giocare con Kipo!"},
    // Brudo
    {"\x09\x83u\x83\x8B\x83h\x82\xAA\x0A\x83v\x83\x8C\x83\x43\x82\xC5\x82\xAB\x82\xE9\x82\xE6\x82\xA4\x82\xC9"
     "\x82\xC8\x82\xE8\x82\xDC\x82\xB5\x82\xBD\x81I",
     "\x09Brudo can now be played!", "\x09Brudo est maintenant jouable !",
     "\x09\xA1Ya puedes jugar con Brudo!", "\x09Brudo ist jetzt spielbar!",
     "\x09Ora puoi giocare con Brudo!"},
    // Lirra
    {"\x09\x83\x8A\x83\x89\x82\xAA\x0A\x83v\x83\x8C\x83\x43\x82\xC5\x82\xAB\x82\xE9\x82\xE6\x82\xA4\x82\xC9"
     "\x82\xC8\x82\xE8\x82\xDC\x82\xB5\x82\xBD\x81I",
     "\x09Lirra can now be played!", "\x09Lirra est maintenant jouable !",
     "\x09\xA1Ya puedes jugar con Lirra!", "\x09Lirra ist jetzt spielbar!",
     "\x09Ora puoi giocare con Lirra!"},
    // Q408
    {"\x09Q408\x82\xAA\x0A\x83v\x83\x8C\x83\x43\x82\xC5\x82\xAB\x82\xE9\x82\xE6\x82\xA4\x82\xC9\x82\xC8\x82"
     "\xE8\x82\xDC\x82\xB5\x82\xBD\x81I",
     "\x09Q408 can now be played!", "\x09Q408 est maintenant jouable !", "\x09\xA1Ya puedes jugar con Q408!",
     "\x09Q408 ist jetzt spielbar!", "\x09Ora puoi giocare con Q408!"},
    // Dunmo
    {"\x09\x83_"
     "\x83\x93\x83\x82\x82\xAA\x0A\x83v\x83\x8C\x83\x43\x82\xC5\x82\xAB\x82\xE9\x82\xE6\x82\xA4\x82\xC9\x82"
     "\xC8\x82\xE8\x82\xDC\x82\xB5\x82\xBD\x81I",
     "\x09Dunmo can now be played!", "\x09Dunmo est maintenant jouable !",
     "\x09\xA1Ya puedes jugar con Dunmo!", "\x09Dunmo ist jetzt spielbar!",
     "\x09Ora puoi giocare con Dunmo!"},
};

int32_t g_showing = 0;

// The notice task keeps the entry's index in value, the countdown in user1 and its page list in user0:
// the list {text, end} followed by the text itself, the block sized to the text.
struct NoticePages {
    const char* pages[2];
    // Declared with one element as a place marker; Show allocates the real length behind it.
    char text[1];
};

const UnlockNoticeEntry* Find(int32_t character) {
    for (const UnlockNoticeEntry* e = kUnlockNotices; e->character >= 0; ++e)
        if (e->character == character) return e;
    return nullptr;
}

// The achievement of a character's unlock; -1 for character 0.
int32_t AchievementOf(int32_t character) {
    switch (character) {
    case kCharacterKipo:
        return 0;
    case kCharacterBrudo:
        return 1;
    case kCharacterLirra:
        return 2;
    case kCharacterQ408:
        return 3;
    case kCharacterDunmo:
        return 4;
    default:
        return -1;
    }
}

void UnlockNoticeDestruct(Task* task) {
    // The pointer is null when the task ends before Show has run. The block is kept until here
    // because the message was given pointers into it.
    if (auto* pages = static_cast<NoticePages*>(task->work->user0.p)) GameFree(pages);
    task->work->user0.p = nullptr;
    StorySavePosition();
    g_showing = 0;
}

void Show(Task* task) {
    TaskWork* w = task->work;
    const uint32_t index = w->value;
    int32_t language = GetScreenSettings().language;
    // An unknown language falls back to index 1, the English column.
    if (language < 0 || language >= kLanguages) language = 1;
    const char* text = kNoticeTexts[index][language];
    const size_t length = std::strlen(text);
    // The size is the list plus the text and its terminator. Torvo's English notice has 25
    // characters with the control byte, so 26 bytes follow the two pointers.
    auto* pages = static_cast<NoticePages*>(GameCalloc(1, offsetof(NoticePages, text) + length + 1));
    // The mode is still waiting and the countdown is spent, so the next quiet frame comes back
    // here. Achievement and sound lie below this point and are therefore not repeated by a retry.
    if (pages == nullptr) return; // tried again next frame
    // Copied, not formatted: the text is never read as a format.
    std::memcpy(pages->text, text, length + 1);
    pages->pages[0] = pages->text;
    pages->pages[1] = nullptr;
    w->user0.p = pages;
    const int32_t achievement = AchievementOf(kUnlockNotices[index].character);
    if (achievement >= 0) {
        // The manager may be absent; the notice is then shown without the achievement.
        if (STEAM::StatsAchievementsManager* m = GetStatsAchievementsManager())
            m->SetAchievement(achievement);
    }
    PlaySE(kSoundNotice, nullptr, 1, 0);
    ShowMessagePages(pages->pages);
    w->mode = kNoticeShowing;
}

void UnlockNoticeExec(Task* task) {
    TaskWork* w = task->work;
    if (w->mode == kNoticeWaiting) {
        // A message or cutscene puts the countdown back to 20, so the quiet frames must be
        // consecutive. Counting from 20, the first quiet frame leaves 19 and the twentieth reaches
        // 0 and shows the notice.
        if (IsMessageRunning() || EV_IsPlaying()) {
            w->user1.i = kQuietFrames;
            return;
        }
        if (--w->user1.i <= 0) Show(task);
        return;
    }
    // Waits for whatever message is running, then ends the task, which leads to the destructor.
    if (!IsMessageRunning()) DestroyTask(task);
}

void StartUnlockNotice(const UnlockNoticeEntry* entry) {
    Task* task = CreateTask(kTaskFlagTaskWork, kNoticeLevel, UnlockNoticeExec);
    if (task == nullptr) return;
    task->display = EmptyFunction;
    task->destructor = UnlockNoticeDestruct;
    // The index comes from pointer subtraction, so the entry must lie inside kUnlockNotices;
    // Lirra's entry gives 3.
    task->work->value = static_cast<uint32_t>(entry - kUnlockNotices);
    task->work->user1.i = kQuietFrames;
    task->work->mode = kNoticeWaiting;
    g_showing = 1;
}

} // namespace

int32_t ShowCharacterUnlockedOnce(int32_t character) {
    const UnlockNoticeEntry* entry = Find(character);
    if (entry == nullptr || GetCharacterNoticeFlag(character) != 0) return 0;
    // Set when the notice is started, not when it has been read, so a second request during the
    // wait already returns 0.
    SetCharacterNoticeFlag(character);
    StartUnlockNotice(entry);
    return 1;
}

int32_t IsCharacterNoticeShowing() {
    return g_showing;
}

void ResetCharacterNotice() {
    // A pool reset runs no destructor, so the flag would stay at 1 and hold up whatever waits for
    // the notice.
    g_showing = 0;
}
