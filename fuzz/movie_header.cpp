// The movie header probe over arbitrary bytes, as the movie stream hands it the first bytes of a
// file: it must answer or refuse without reading outside them.
#include "host/moviedecoder.h"
#include "quiet.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::MovieHeaderInfo info;
    if (host::ProbeMovieHeader(data, size, &info) && (info.width < 0 || info.height < 0)) __builtin_trap();
    return 0;
}
