/*
 * Picks hint texts by small scripts of conditions and shows them page by page in a fading window.
 * FindStageHint and FindFieldHint let RunHintScript fill a record, and ShowHint or ShowFieldHint
 * hands its texts to StartMessageTask. That cancels the message on show and leaves a task waiting;
 * once g_msg.running is 0, the task claims the window and starts a cooperative thread that draws
 * the pages. MessageThreadEnd then frees the window for the next one. An owner can lend a byte
 * with SetMessageBusyFlag before the start; it is set to 1 and cleared when the message ends.
 */
#include "Advertise/hints.h"

#include "Advertise/gamestatus.h"
#include "Advertise/msgwindow.h"
#include "coopthread.h"
#include "event/event.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "music.h"
#include "orv/AppMain.h"
#include "pad.h"
#include "task.h"

#include <algorithm>
#include <array>

namespace {

constexpr int32_t kMessageTaskLevel = 6;
constexpr int32_t kDefaultPageFrames = 60;
constexpr int32_t kVoiceFinished = 5;
constexpr int32_t kStageGroups = 0;
constexpr int32_t kFieldGroups = 1;

// One block for the process. running goes to 1 when a task claims the window and back to 0 in
// MessageThreadEnd; cancel asks the running thread to finish; windowUp is 1 from the end of the
// opening fade until the clean-up.
struct MessageState {
    int32_t voiceSync = 0;
    uint8_t* ownerBusy = nullptr;
    int32_t framesPerPage = kDefaultPageFrames;
    uint8_t* nextBusy = nullptr;
    MessageWindow window;
    int32_t running = 0;
    const HintTable* stageFallback = nullptr;
    const HintTable* fieldTable = nullptr;
    int32_t windowUp = 0;
    int32_t cancel = 0;
};
MessageState g_msg;

// What a message task carries from its start to its claim.
struct MessageTaskRecord {
    CoopThreadFunc function;
    void* argument;
    uint8_t* busy;
    int32_t voiceSync;
    int32_t started;
};
// The records of message tasks still waiting, so that an owner going away can be forgotten by them.
std::array<MessageTaskRecord*, 16> g_waiting = {};

void Remember(MessageTaskRecord* r) {
    for (MessageTaskRecord*& slot : g_waiting)
        if (slot == nullptr) {
            slot = r;
            return;
        }
}
void Forget(MessageTaskRecord* r) {
    for (MessageTaskRecord*& slot : g_waiting)
        if (slot == r) slot = nullptr;
}

// kHintItemSet in an item says which state is wanted: with the bit the flag must be set, without
// it clear.
bool IsItemSet(int16_t item, bool set) {
    return (item & kHintItemSet) != 0 ? set : !set;
}

// The next group of a text list, or null at the end.
const void* NextTextGroup(const void* texts, int32_t kind) {
    // Each group ends with a null text, and the next begins right behind it. The end of the whole
    // list is not detected by this walk, so there must be a group for each alternative of the
    // script.
    if (texts == nullptr) return nullptr;
    if (kind == kStageGroups) {
        const auto* p = static_cast<const StageHintPage*>(texts);
        while (p->text != nullptr)
            ++p;
        return p + 1;
    }
    const auto* p = static_cast<const char* const*>(texts);
    while (*p != nullptr)
        ++p;
    return p + 1;
}

// The word after the next kHintNext before kHintEnd, or null when there is none.
const int16_t* SkipAlternative(const int16_t* p) {
    for (; *p != kHintEnd; ++p)
        if (*p == kHintNext) return p + 1;
    return nullptr;
}

// A list of items up to the next negative word: whether any holds, and where the list ends.
template <typename Holds> const int16_t* EvaluateList(const int16_t* p, bool* any, Holds holds) {
    *any = false;
    // One holding item is enough, and an empty list does not hold. p stops on the negative word,
    // which the caller reads as its next command.
    for (; *p >= 0; ++p)
        if (holds(*p)) *any = true;
    return p;
}

// One page frame: nothing once the message is cancelled.
void PageFrame() {
    // After a cancel this returns without yielding, so the fades still to come run through at
    // once. A loop that waits on it must test cancel itself, or it would never end.
    if (g_msg.cancel != 0) return;
    if (GetPendingLogicSteps() == 0) MSGC_Display(&g_msg.window);
    CoopThreadSwitch();
    // Keeps the rings and lives counters hidden while a message shows.
    HudVisibility = -1;
}

void PageFrames(int32_t n) {
    for (int32_t i = 0; i < n && g_msg.cancel == 0; ++i)
        PageFrame();
}

void StepText(int32_t frames, int32_t step) {
    for (int32_t i = 0; i < frames; ++i) {
        const int32_t a = std::clamp(static_cast<int32_t>(g_msg.window.textColour >> 24) + step, 0, 255);
        g_msg.window.textColour = (g_msg.window.textColour & 0xFFFFFFu) | static_cast<uint32_t>(a) << 24;
        PageFrame();
    }
}
void StepWindow(int32_t frames, int32_t step) {
    for (int32_t i = 0; i < frames; ++i) {
        const int32_t a = std::clamp(static_cast<int32_t>(g_msg.window.windowColour >> 24) + step, 0, 255);
        g_msg.window.windowColour = (g_msg.window.windowColour & 0xFFFFFFu) | static_cast<uint32_t>(a) << 24;
        PageFrame();
    }
}
void SetTextAlpha(uint32_t a) {
    g_msg.window.textColour = (g_msg.window.textColour & 0xFFFFFFu) | a << 24;
}
void SetWindowAlpha(uint32_t a) {
    g_msg.window.windowColour = (g_msg.window.windowColour & 0xFFFFFFu) | a << 24;
}

void ShowMessagePage(const char* text) {
    MessageWindow& w = g_msg.window;
    if (g_msg.windowUp == 0) {
        MSGC_CreateSubtitleWindow(&w);
        if (g_msg.voiceSync != 0) w.kind = kMessageSubtitle;
        MSGC_PutString(&w, text);
        MSGC_MarkDirty(&w);
        SetWindowAlpha(0);
        SetTextAlpha(0);
        // Ten steps of 12 reach 120 and ten of 24 reach 240; the exact values 128 and 255 are set
        // after each fade.
        StepWindow(10, 12);
        SetWindowAlpha(128);
        StepText(10, 24);
        SetTextAlpha(255);
        g_msg.windowUp = 1;
        return;
    }
    // From 255, seven steps of 32 lead down to 31, where the text is exchanged, and seven more
    // lead back to exactly 255.
    StepText(7, -32);
    ClearMessageWindow(&w);
    MSGC_PutString(&w, text);
    MSGC_MarkDirty(&w);
    StepText(7, 32);
}

void CloseMessageWindowFade() {
    StepText(10, -24);
    SetTextAlpha(0);
    StepWindow(10, -12);
    SetWindowAlpha(0);
    PageFrames(2);
}

void WaitPageButton() {
    const uint32_t mask = PadButtonMasks[0] | PadButtonMasks[1];
    while (g_msg.cancel == 0) {
        PageFrame();
        if ((PlayerPads[0].pressed & mask) != 0) return;
    }
}

void MessageBegin() {
    g_msg.running = 1;
    DisablePause();
}

void MessageEnd() {
    if (g_msg.windowUp != 0) CloseMessageWindowFade();
    EnablePause();
}

// The thread's clean-up, also when the thread is deleted.
void MessageThreadEnd() {
    // Hands everything back: without this, running would stay 1 and the waiting tasks would not
    // claim the window. MessageTaskExec calls it directly when no thread could be made.
    if (g_msg.windowUp != 0) {
        MSGC_CloseDetach(&g_msg.window);
        g_msg.windowUp = 0;
    }
    g_msg.running = 0;
    if (g_msg.ownerBusy != nullptr) *g_msg.ownerBusy = 0;
    g_msg.ownerBusy = nullptr;
}

void HintPagesThread(void* argument) {
    MessageBegin();
    for (const auto* p = static_cast<const StageHintPage*>(argument); p->text != nullptr && g_msg.cancel == 0;
         ++p) {
        ShowMessagePage(p->text);
        if (p->frames > 0)
            PageFrames(static_cast<int32_t>(p->frames));
        else
            WaitPageButton();
    }
    MessageEnd();
}

// The number of `page` among the field table's pages (entries in order, each with one group per
// alternative of its script), or -1.
int32_t FieldPageNumber(const char* const* page) {
    const HintTable* table = g_msg.fieldTable;
    if (table == nullptr) return -1;
    // Pages are counted through the whole table and matched by address, not by text. If entry 0
    // has two groups of 3 and 1 pages, they are 0 to 3 and entry 1 starts at 4.
    int32_t number = 0;
    for (int32_t e = 0; e < table->count; ++e) {
        const HintEntry& entry = table->entries[e];
        int32_t groups = 1;
        for (const int16_t* w = entry.script; w != nullptr && *w != kHintEnd; ++w)
            if (*w == kHintNext) ++groups;
        auto* p = static_cast<const char* const*>(entry.texts);
        for (int32_t g = 0; p != nullptr && g < groups; ++g, ++p)
            for (; *p != nullptr; ++p, ++number)
                if (p == page) return number;
    }
    return -1;
}

void FieldHintPagesThread(void* argument) {
    MessageBegin();
    const int32_t character = GetCurrentCharacter();
    const int32_t language = GetScreenSettings().language;
    for (auto* p = static_cast<const char* const*>(argument); *p != nullptr && g_msg.cancel == 0; ++p) {
        // A page outside the table is asked for as -1; a null answer keeps the page's own text.
        const char* replacement = FieldHintReplacement(character, language, FieldPageNumber(p));
        ShowMessagePage(replacement != nullptr ? replacement : *p);
        WaitPageButton();
    }
    MessageEnd();
}

void MessagePagesThread(void* argument) {
    MessageBegin();
    for (auto* p = static_cast<const char* const*>(argument); *p != nullptr && g_msg.cancel == 0; ++p) {
        ShowMessagePage(*p);
        PageFrames(kDefaultPageFrames);
    }
    MessageEnd();
}

void MessagePagesForThread(void* argument) {
    MessageBegin();
    for (auto* p = static_cast<const char* const*>(argument); *p != nullptr && g_msg.cancel == 0; ++p) {
        ShowMessagePage(*p);
        PageFrames(g_msg.framesPerPage);
    }
    MessageEnd();
}

MessageTaskRecord* RecordOf(Task* task) {
    return task->work != nullptr ? static_cast<MessageTaskRecord*>(task->work->user0.p) : nullptr;
}

void MessageTaskDestructor(Task* task) {
    if (MessageTaskRecord* r = RecordOf(task)) {
        // Also reached when the task is destroyed while still waiting, so the record does not stay
        // in g_waiting after it is freed.
        Forget(r);
        GameFree(r);
        task->work->user0.p = nullptr;
    }
}

void MessageTaskExec(Task* task) {
    MessageTaskRecord* r = RecordOf(task);
    if (r == nullptr) {
        DestroyTask(task);
        return;
    }
    if (r->started == 0) {
        if (g_msg.running != 0) return;
        if (r->busy != nullptr) g_msg.ownerBusy = r->busy;
        g_msg.voiceSync = r->voiceSync;
        // Claimed before the thread exists, so that another waiting task does not take the window
        // too.
        g_msg.running = 1;
        r->started = 1;
        return;
    }
    if (GetPendingLogicSteps() != 0) return;
    // StartMessageTask set cancel to end the message before; left on, the new thread would show no
    // page.
    g_msg.cancel = 0;
    CoopThread* thread = CoopThreadCreateTop(r->function, r->argument, 0);
    if (thread != nullptr)
        ThreadSetDestructor(thread, MessageThreadEnd);
    else
        MessageThreadEnd();
    // The thread was given its function and argument, so the record can go; the texts themselves
    // must stay until the message ends.
    Forget(r);
    DestroyTask(task);
}

void StartMessageTask(CoopThreadFunc function, const void* argument, int32_t voiceSync) {
    Task* task = CreateTask(kTaskFlagTaskWork, kMessageTaskLevel, MessageTaskExec);
    StopMessage();
    if (task == nullptr) return;
    auto* r = static_cast<MessageTaskRecord*>(GameCalloc(1, sizeof(MessageTaskRecord)));
    if (r == nullptr) {
        FreeTask(task);
        return;
    }
    r->function = function;
    r->argument = const_cast<void*>(argument);
    r->voiceSync = voiceSync;
    r->busy = g_msg.nextBusy;
    // Set at the request, not when the window opens, so the owner reads busy through the wait as
    // well.
    if (r->busy != nullptr) *r->busy = 1;
    g_msg.nextBusy = nullptr;
    task->work->user0.p = r;
    task->destructor = MessageTaskDestructor;
    Remember(r);
}

const HintTable* StageTable() {
    const GameStateWords& gs = GetGameState();
    const HintTable* table = GetStageHintTable(gs.level, GetScreenSettings().language);
    return table != nullptr ? table : g_msg.stageFallback;
}

} // namespace

// Walks the script with p and the text groups with t in step. All condition commands of an
// alternative must hold; the first that fails moves both to the next alternative, and reaching
// kHintNext or kHintEnd picks the current group. With kHintFlags, 5, kHintNext, kHintEnd the first
// group is picked while flag 5 is clear and the second once it is set. Returns 0 when no
// alternative holds or a word is unknown.
int32_t RunHintScript(HintRecord* out, const int16_t* script, const void* texts, int32_t kind) {
    static constexpr int16_t kEmpty[] = {kHintEnd};
    const int16_t* p = script != nullptr ? script : kEmpty;
    const void* t = texts;
    while (true) {
        const int16_t word = *p;
        if (word == kHintNext || word == kHintEnd) {
            out->texts = t;
            return 1;
        }
        bool holds = true;
        switch (word) {
        case kHintFlags:
            p = EvaluateList(p + 1, &holds,
                             [](int16_t item) { return IsItemSet(item, GetEventFlag(item & 0x3FFF) != 0); });
            break;
        case kHintEvents:
            p = EvaluateList(p + 1, &holds,
                             [](int16_t item) { return IsItemSet(item, EV_CheckSeen(item & 0x3FFF) != 0); });
            break;
        case kHintCharacter: {
            // Read as unsigned, one bit per character from 0 to 15: 0x0005 holds for 0 and 2.
            const auto mask = static_cast<uint16_t>(p[1]);
            const int32_t character = GetCurrentCharacter();
            holds = character >= 0 && character < 16 && (mask >> character & 1) != 0;
            p += 2;
            break;
        }
        case kHintVoice:
            out->voice = p[1];
            p += 2;
            continue;
        case kHintFlagAction:
            out->flagAction = p[1];
            p += 2;
            continue;
        default:
            return 0;
        }
        if (holds) continue;
        p = SkipAlternative(p);
        if (p == nullptr) return 0;
        t = NextTextGroup(t, kind);
    }
}

int32_t FindStageHint(int32_t n, HintRecord* out) {
    const HintTable* table = StageTable();
    if (table == nullptr || out == nullptr || n < 0 || n >= table->count) return 0;
    *out = HintRecord{};
    const HintEntry& e = table->entries[n];
    return RunHintScript(out, e.script, e.texts, kStageGroups);
}

int32_t FindFieldHint(int32_t n, HintRecord* out) {
    const HintTable* table = g_msg.fieldTable;
    if (table == nullptr || out == nullptr || n < 0 || n >= table->count) return 0;
    *out = HintRecord{};
    const HintEntry& e = table->entries[n];
    const int32_t found = RunHintScript(out, e.script, e.texts, kFieldGroups);
    // Whatever the script set, a field hint has no voice.
    out->voice = -1;
    return found;
}

void SetStageHintFallback(const HintTable* table) {
    g_msg.stageFallback = table;
    g_msg.running = 0;
    g_msg.voiceSync = 0;
    g_msg.cancel = 0;
}

void SetFieldHintTable(const HintTable* table) {
    g_msg.fieldTable = table;
    g_msg.running = 0;
    g_msg.voiceSync = 0;
    g_msg.cancel = 0;
}

void ShowHint(const HintRecord* record) {
    if (record == nullptr) return;
    int32_t voiceSync = 0;
    if (record->voice >= 0) {
        PlayVoice(record->voice);
        voiceSync = 1;
    }
    if (record->texts != nullptr) StartMessageTask(HintPagesThread, record->texts, voiceSync);
    // Applied at once, without waiting for the message, and also for a record without texts.
    ApplyHintFlagAction(record->flagAction);
}

void ShowFieldHint(const HintRecord* record) {
    if (record == nullptr) return;
    if (record->texts != nullptr) StartMessageTask(FieldHintPagesThread, record->texts, 0);
    ApplyHintFlagAction(record->flagAction);
}

void ShowMessagePages(const char* const* pages) {
    if (pages != nullptr) StartMessageTask(MessagePagesThread, pages, 0);
}

void ShowMessagePagesFor(const char* const* pages, int32_t frames) {
    g_msg.framesPerPage = frames;
    if (pages != nullptr) StartMessageTask(MessagePagesForThread, pages, 0);
}

void SetMessageBusyFlag(uint8_t* busy) {
    g_msg.nextBusy = busy;
}

void ClearMessageBusyFlag(uint8_t* busy) {
    if (busy == nullptr) return;
    // The byte may be held in three places; each is forgotten so that nothing here writes to it
    // after its owner is gone.
    if (g_msg.ownerBusy == busy) g_msg.ownerBusy = nullptr;
    if (g_msg.nextBusy == busy) g_msg.nextBusy = nullptr;
    for (MessageTaskRecord* r : g_waiting)
        if (r != nullptr && r->busy == busy) r->busy = nullptr;
}

void StopMessage() {
    // Only a request: the thread sees it when it next runs, and running stays 1 until its
    // clean-up.
    g_msg.cancel = 1;
    StopVoice();
}

int32_t IsMessageBusy() {
    const int32_t status = GetVoiceStatus();
    if (status == kVoiceFinished) {
        // Asking has a side effect: a finished voice is stopped here, and then the message alone
        // decides.
        StopVoice();
        return g_msg.running;
    }
    return status != 0 ? 1 : g_msg.running;
}

bool IsMessageRunning() {
    return g_msg.running != 0;
}

// With the kHintItemSet bit the flag numbered by the low 14 bits is set, otherwise the flag is
// cleared; a negative action does nothing.
void ApplyHintFlagAction(int32_t action) {
    if (action < 0) return;
    if ((action & kHintItemSet) != 0)
        SetEventFlag(action & 0x3FFF);
    else
        ClearEventFlag(action);
}
