// Pad-script text (BRAKMOOR_PADS): parsed, then every accepted step checked against the format's ranges.
#include "host/automation_pads.h"
#include "quiet.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<host::PadScriptStep> steps;
    std::string error;
    const bool ok =
        host::ParsePadScript(std::string_view(reinterpret_cast<const char*>(data), size), &steps, &error);
    // A refusal must leave no steps and an error that starts with "line "; rfind from position 0
    // can match only there, so it is a prefix test.
    if (!ok && (!steps.empty() || error.rfind("line ", 0) != 0)) __builtin_trap();
    // After a refusal the list is empty here, so only accepted steps are checked.
    for (const host::PadScriptStep& s : steps) {
        if (s.frames < 1 || s.stickX < -128 || s.stickX > 127 || s.stickY < -128 || s.stickY > 127)
            __builtin_trap();
    }
    return 0;
}
