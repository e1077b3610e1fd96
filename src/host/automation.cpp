/*
 * Turns environment variables and termination signals into settings that the rest of the program
 * polls. Each Load function resets its file-level variable before parsing, so its getter reports
 * the default until a load succeeds and again after a failed one. The frame limit is parsed afresh
 * on every call.
 */
#include "host/automation.h"

#include "host/automation_pads.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace host {
namespace {
// A volatile sig_atomic_t can be written from a signal handler without tearing, so the handler
// stores a flag and leaves the work to the polling side.
volatile std::sig_atomic_t g_quitSignal = 0;
int32_t g_startMode = 0;
bool g_skipLogos = false;
bool g_drawOnlyShots = false;

void OnQuitSignal(int) {
    g_quitSignal = 1;
}
} // namespace

int64_t AutomationFrameLimit() {
    const char* text = std::getenv("BRAKMOOR_FRAMES");
    if (text == nullptr || text[0] == '\0') return 0;
    char* end = nullptr;
    // strtoll signals overflow through errno but never clears it; a stale value would reject a
    // good number.
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || value <= 0) {
        std::fprintf(stderr, "BRAKMOOR_FRAMES=\"%s\" is not a positive number of frames; ignored\n", text);
        return 0;
    }
    return value;
}

void InstallQuitSignalHandlers() {
    // Zeroed flags leave SA_RESTART off, so a blocking call that the signal interrupts may fail
    // with EINTR.
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool TakeQuitSignal() {
    // Signals that arrive between two calls merge into one true result.
    if (g_quitSignal == 0) return false;
    g_quitSignal = 0;
    return true;
}

bool LoadStartModeFromEnvironment(std::string* error) {
    g_startMode = 0;
    const char* text = std::getenv("BRAKMOOR_START_MODE");
    if (text == nullptr || text[0] == '\0') return true;
    const std::string value = text;
    // Whole strings are compared, so "02" or "2 " is refused.
    if (value == "2" || value == "3" || value == "10") {
        g_startMode = std::atoi(text);
        return true;
    }
    if (error != nullptr)
        *error = "BRAKMOOR_START_MODE=\"" + value +
                 "\" is not a start mode (2 title, 3 stage select, 10 mission select)";
    return false;
}

int32_t AutomationStartMode() {
    return g_startMode;
}

bool LoadSkipLogosFromEnvironment(std::string* error) {
    g_skipLogos = false;
    const char* text = std::getenv("BRAKMOOR_SKIP_LOGOS");
    if (text == nullptr || text[0] == '\0') return true;
    const std::string value = text;
    if (value == "1") {
        g_skipLogos = true;
        return true;
    }
    if (error != nullptr) *error = "BRAKMOOR_SKIP_LOGOS=\"" + value + "\" is not 1 (pass the start-up logos)";
    return false;
}

bool AutomationSkipsLogos() {
    return g_skipLogos;
}

bool LoadDrawOnlyShotsFromEnvironment(std::string* error) {
    g_drawOnlyShots = false;
    const char* text = std::getenv("BRAKMOOR_DRAW_ONLY_SHOTS");
    if (text == nullptr || text[0] == '\0') return true;
    const std::string value = text;
    if (value == "1") {
        g_drawOnlyShots = true;
        return true;
    }
    if (error != nullptr)
        *error =
            "BRAKMOOR_DRAW_ONLY_SHOTS=\"" + value + "\" is not 1 (draw only the frames a screenshot writes)";
    return false;
}

bool AutomationDrawsOnlyShots() {
    return g_drawOnlyShots && AutomationUnpaced();
}

bool AutomationUnpaced() {
    static const bool requested = [] {
        const char* text = std::getenv("BRAKMOOR_UNPACED");
        return text != nullptr && text[0] == '1' && text[1] == '\0';
    }();
    // Only the variable is cached; the script is looked up on each call, so removing port 0's
    // script ends unpaced running.
    return requested && PadScriptInstalled();
}

} // namespace host
