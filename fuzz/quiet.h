// Included by every fuzz target: the run is quiet. The targets are fed refused input by the million, and
// writing the refusal lines (the game's own and the decoding library's) would cost more than the parsing.
#pragma once
#include "host/debuglog.h"

extern "C" {
#include <libavutil/log.h>
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    host::MuteDebugOutput(true);
    av_log_set_level(AV_LOG_QUIET);
    return 0;
}
