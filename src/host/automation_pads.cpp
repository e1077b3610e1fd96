/*
 * Parses pad scripts into steps and plays them back per port, one frame at a time. Loading parses
 * both files before it installs either, so a failure leaves the ports as they were. Installing
 * places a script before its first frame; AdvancePadScript then moves the position, and the query
 * functions derive buttons and stick from it without changing it. Each frame therefore needs its
 * advance first, then any number of queries. The per-port records are shared without a lock.
 */
#include "host/automation_pads.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace host {
namespace {

// A step longer than this is taken for a typing error (it is over six months of play at 60 Hz).
constexpr int64_t kMaxStepFrames = 1000000000;
constexpr size_t kMaxScriptBytes = 16u << 20;
constexpr int kMinStick = -128;
constexpr int kMaxStick = 127;

// The playback position of one port. While `ended` is false, `step` is a valid index into `steps`;
// once the script has run out it equals the size and must not be used.
struct Script {
    bool installed = false;
    std::vector<PadScriptStep> steps;
    size_t step = 0;              // the step of the current frame
    int64_t heldFor = 0;          // frames of that step already held, 0 before the first frame
    bool ended = false;           // past the last step
    uint32_t previousButtons = 0; // held in the frame before the current one
};

Script g_scripts[kScriptedPorts];
// The variable that names each port's script.
const char* const kScriptVariables[kScriptedPorts] = {"BRAKMOOR_PADS", "BRAKMOOR_PADS1"};

// Counting the carriage return as a blank lets files with CRLF line ends parse like those with LF.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The returned views point into the caller's text, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
}

// The limit applies to the magnitude and is tested after every digit, so with limits up to
// kMaxStepFrames the product stays far inside 64 bits however long the text is. A leading plus
// sign is refused, and `out` is untouched on failure.
bool ParseDecimal(std::string_view text, int64_t limit, int64_t* out) {
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > limit) return false;
    }
    *out = negative ? -value : value;
    return true;
}

bool ParseHex(std::string_view text, uint32_t* out) {
    // A bare "0x" keeps its prefix and fails at the x. Eight digits fill the 32 bits exactly, so
    // the shift below loses nothing: "0x1F" gives 1, then 1 << 4 | 15 = 31.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    if (text.empty() || text.size() > 8) return false;
    uint32_t value = 0;
    for (char c : text) {
        uint32_t digit;
        if (c >= '0' && c <= '9')
            digit = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<uint32_t>(c - 'A' + 10);
        else
            return false;
        value = value << 4 | digit;
    }
    *out = value;
    return true;
}

bool ParseStick(std::string_view text, int16_t* out) {
    int64_t value = 0;
    // The 1000 merely bounds the parse; the range test decides, so "-129" parses and is then
    // refused.
    if (!ParseDecimal(text, 1000, &value) || value < kMinStick || value > kMaxStick) return false;
    *out = static_cast<int16_t>(value);
    return true;
}

// Parses one line's fields into a step; false with the reason.
bool ParseStep(const std::vector<std::string_view>& fields, PadScriptStep* step, std::string* reason) {
    if (fields.size() != 2 && fields.size() != 4) {
        *reason =
            "expected COUNT BUTTONS [STICK_X STICK_Y], found " + std::to_string(fields.size()) + " fields";
        return false;
    }
    // ParseDecimal accepts 0 and negative numbers, hence the second test. AdvancePadScript enters
    // a following step with one frame already held, so a count of 0 there would still last a
    // frame.
    if (!ParseDecimal(fields[0], kMaxStepFrames, &step->frames) || step->frames < 1) {
        *reason = "COUNT \"" + std::string(fields[0]) + "\" is not a number of frames from 1 to " +
                  std::to_string(kMaxStepFrames);
        return false;
    }
    if (!ParseHex(fields[1], &step->buttons)) {
        *reason = "BUTTONS \"" + std::string(fields[1]) + "\" is not a hexadecimal number of up to 8 digits";
        return false;
    }
    step->stickX = 0;
    step->stickY = 0;
    if (fields.size() == 4) {
        for (int i = 0; i < 2; ++i) {
            if (!ParseStick(fields[2 + i], i == 0 ? &step->stickX : &step->stickY)) {
                *reason = std::string(i == 0 ? "STICK_X" : "STICK_Y") + " \"" + std::string(fields[2 + i]) +
                          "\" is not a number from -128 to 127";
                return false;
            }
        }
    }
    return true;
}

bool ValidPort(int port) {
    return port >= 0 && port < kScriptedPorts;
}

// Reads and parses the script file the environment variable `variable` names. Unset or empty: true with
// `given` false. A file that cannot be read, is too large or holds a bad line: false with the reason.
bool ReadScriptFile(const char* variable, bool* given, std::vector<PadScriptStep>* steps,
                    std::string* error) {
    *given = false;
    const char* path = std::getenv(variable);
    if (path == nullptr || path[0] == '\0') return true;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        *error = std::string(variable) + ": cannot open \"" + path + "\"";
        return false;
    }
    std::string text;
    char buffer[4096];
    size_t n = 0;
    bool tooLarge = false;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        // Tested before appending, so the text never exceeds the limit and a file of exactly that
        // size is accepted.
        if (text.size() + n > kMaxScriptBytes) {
            tooLarge = true;
            break;
        }
        text.append(buffer, n);
    }
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart and has
    // to be asked before the stream is closed.
    const bool readError = std::ferror(file) != 0;
    std::fclose(file);
    if (tooLarge || readError) {
        *error = std::string(variable) + ": \"" + path + "\" " +
                 (tooLarge ? "is larger than 16 MiB" : "could not be read");
        return false;
    }
    std::string reason;
    if (!ParsePadScript(text, steps, &reason)) {
        *error = std::string(variable) + ": \"" + path + "\" " + reason;
        return false;
    }
    *given = true;
    return true;
}

} // namespace

bool ParsePadScript(std::string_view text, std::vector<PadScriptStep>* steps, std::string* error) {
    steps->clear();
    int lineNumber = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // For a last line without a newline this lands one past the size, which ends the loop.
        at = end + 1;
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // what an editor shows.
        ++lineNumber;
        const size_t comment = line.find('#');
        if (comment != std::string_view::npos) line = line.substr(0, comment);
        const std::vector<std::string_view> fields = SplitFields(line);
        if (fields.empty()) continue;
        PadScriptStep step{};
        std::string reason;
        if (!ParseStep(fields, &step, &reason)) {
            steps->clear();
            *error = "line " + std::to_string(lineNumber) + ": " + reason;
            return false;
        }
        steps->push_back(step);
    }
    return true;
}

void InstallPadScript(std::vector<PadScriptStep> steps, int port) {
    if (!ValidPort(port)) return;
    Script& s = g_scripts[port];
    // A fresh record also drops the old position and previous buttons, so nothing held by the
    // replaced script affects the new one.
    s = Script{};
    s.installed = true;
    s.steps = std::move(steps);
    // An empty script counts as installed but is already over, which keeps AdvancePadScript from
    // indexing an empty list.
    s.ended = s.steps.empty();
}

void RemovePadScript() {
    for (Script& s : g_scripts)
        s = Script{};
}

bool PadScriptInstalled(int port) {
    return ValidPort(port) && g_scripts[port].installed;
}

// With steps of 2 and 1 frames, successive calls give step 0 held 1, step 0 held 2, step 1 held 1,
// and then the end.
void AdvancePadScript() {
    for (int port = 0; port < kScriptedPorts; ++port) {
        Script& s = g_scripts[port];
        // Must be read before the position moves, or the new frame would be compared with itself
        // and no press would ever show.
        s.previousButtons = CurrentPadScriptState(port).buttons;
        if (!s.installed || s.ended) continue;
        if (s.heldFor < s.steps[s.step].frames) {
            ++s.heldFor;
            continue;
        }
        ++s.step;
        s.heldFor = 1;
        if (s.step == s.steps.size()) s.ended = true;
    }
}

PadScriptState CurrentPadScriptState(int port) {
    if (!ValidPort(port)) return PadScriptState{0, 0, 0};
    const Script& s = g_scripts[port];
    if (!s.installed || s.ended || s.heldFor == 0) return PadScriptState{0, 0, 0};
    const PadScriptStep& step = s.steps[s.step];
    return PadScriptState{step.buttons, step.stickX, step.stickY};
}

uint32_t PadScriptPressedButtons(int port) {
    if (!ValidPort(port)) return 0;
    // Keeps the bits set now but clear a frame ago: 0x3 followed by 0x6 gives 0x4. A button held
    // across two adjacent steps is not pressed again; a step without it must lie between.
    return CurrentPadScriptState(port).buttons & ~g_scripts[port].previousButtons;
}

bool LoadPadScriptFromEnvironment(std::string* error) {
    std::vector<PadScriptStep> steps[kScriptedPorts];
    bool given[kScriptedPorts] = {};
    for (int port = 0; port < kScriptedPorts; ++port)
        if (!ReadScriptFile(kScriptVariables[port], &given[port], &steps[port], error)) return false;
    if (given[1] && !given[0]) {
        *error = std::string(kScriptVariables[1]) + " needs " + kScriptVariables[0] +
                 ": the second pad's script only rides along a scripted run";
        return false;
    }
    for (int port = 0; port < kScriptedPorts; ++port)
        if (given[port]) InstallPadScript(std::move(steps[port]), port);
    return true;
}

} // namespace host
