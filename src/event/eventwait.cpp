// The script's waits, its subtitle window, lip movement and voices.
#include "Advertise/gamestatus.h"
#include "coopthread.h"
#include "event/eventengine.h"
#include "fenwold/debugtext.h"
#include "music.h"
#include "orv/AppMain.h"
#include "player/mouth.h"
#include "task.h"

namespace {

// EV_WaitVoice stops polling at either of these two states; any other status, a negative one
// included, keeps it waiting.
constexpr int32_t kVoiceIdle = 0;
constexpr int32_t kVoiceFinished = 5;

// The running event thread's work; null on the main context, which cannot wait.
EventThreadWork* ThreadWork() {
    if (CoopThreadCurrent() == CoopThreadRoot()) return nullptr;
    return EventWorkOf(nullptr);
}

MessageWindow* ThreadWindow() {
    EventThreadWork* work = ThreadWork();
    return work != nullptr ? &work->window : nullptr;
}

// Tests each link before following it, so the mouth calls below do nothing for a null entity or
// one without work or extension.
bool HasExtension(const Task* entity) {
    return entity != nullptr && entity->work != nullptr && entity->work->extension != nullptr;
}

} // namespace

void EV_Wait(int32_t frames) {
    MessageWindow* window = ThreadWindow();
    if (window == nullptr) return; // the main context cannot wait
    // The subtitle is drawn before each switch, so it stays on screen while the script sleeps, and
    // the skip check runs as soon as the thread resumes. A count of zero or less returns without
    // giving up a frame.
    for (int32_t i = 0; i < frames; ++i) {
        MSGC_Display(window);
        CoopThreadSwitch();
        EventSkipCheck();
    }
}

// A null line only hands back the thread's window, without opening or changing it.
MessageWindow* EV_ShowMsg(const char* line) {
    EventThreadWork* work = ThreadWork();
    if (work == nullptr) return nullptr;
    MessageWindow* window = &work->window;
    if (line == nullptr) return window;
    // A null buffer means no window is open. Both flags restart at 0 with a new one, and stay 0 if
    // creation leaves the buffer null.
    if (window->buffer == nullptr) {
        MSGC_CreateSubtitleWindow(window);
        window->kind = kMessageSubtitle;
        work->textShown = 0;
        work->windowShown = 0;
        if (window->buffer == nullptr) return window;
    } else if (work->textShown != 0) {
        // The old text has to fade before the clear below wipes it.
        MSGC_TextFadeOut(window);
    }
    ClearMessageWindow(window);
    MSGC_PutString(window, line);
    MSGC_MarkDirty(window);
    // The first line fades in with its window; later ones fade only their text, also after
    // EV_MsgTextOut, which leaves windowShown at 1.
    if (work->windowShown == 0)
        MSGC_WindowFadeIn(window);
    else
        MSGC_TextFadeIn(window);
    work->windowShown = 1;
    work->textShown = 1;
    return window;
}

void EV_ShowMsgWait(int32_t frames, const char* line) {
    // The end is fixed before the line is shown, so frames spent on fades count towards the total:
    // with 90 frames asked and 10 used by the fades, 80 are waited. The 64-bit sum cannot
    // overflow.
    const int64_t end = static_cast<int64_t>(GetPlayFrames()) + frames;
    EV_ShowMsg(line);
    const int64_t left = end - static_cast<int64_t>(GetPlayFrames());
    if (left > 0) EV_Wait(static_cast<int32_t>(left));
}

void EV_MsgTextOut() {
    EventThreadWork* work = ThreadWork();
    if (work == nullptr || work->window.buffer == nullptr) return;
    MSGC_TextFadeOut(&work->window);
    work->textShown = 0;
}

void EV_MsgClose() {
    DebugPrintf("EV_MsgClose 1\n");
    EventThreadWork* work = ThreadWork();
    if (work == nullptr) return;
    if (work->window.buffer != nullptr) {
        DebugPrintf("EV_MsgClose 2\n");
        MSGC_WindowFadeOut(&work->window);
        DebugPrintf("EV_MsgClose 3\n");
        // Closing follows the fade-out, which still needs the window; the cleared flags make the
        // next EV_ShowMsg start afresh.
        MSGC_CloseDetach(&work->window);
        work->textShown = 0;
        work->windowShown = 0;
        DebugPrintf("EV_MsgClose 4\n");
    }
    // An event thread gives up one turn here even if no window was open.
    CoopThreadSwitch();
    DebugPrintf("EV_MsgClose 5\n");
}

const char* EV_SubtitleLine(const EventSubtitleTable* table, int32_t line) {
    // A null table, a line outside 0 to count - 1, an unknown language or a language without lines
    // all give null, which EV_ShowMsg accepts.
    if (table == nullptr || line < 0 || line >= table->count) return nullptr;
    const int32_t language = GetScreenSettings().language;
    if (language < 0 || language >= kEventSubtitleLanguages) return nullptr;
    const char* const* lines = table->lines[language];
    return lines != nullptr ? lines[line] : nullptr;
}

void EV_SetMouthText(Task* entity, const char* letters) {
    if (HasExtension(entity)) CharExtSetMouthText(entity->work, letters);
}

void EV_StopMouth(Task* entity) {
    if (HasExtension(entity)) CharExtStopMouth(entity->work);
}

int32_t EV_WaitVoice() {
    int32_t status = GetVoiceStatus();
    while (status != kVoiceIdle && status != kVoiceFinished) {
        EV_Wait(1);
        status = GetVoiceStatus();
    }
    return status;
}

void EV_PlayVoice(int32_t clip) {
    // Lets the voice now playing end first, so clips requested in a row do not cut each other off.
    EV_WaitVoice();
    PlayVoice(clip);
}

void EV_StopVoice() {
    StopVoice();
}
