// Sound banks ("archive  V2") from arbitrary bytes: every entry of an accepted bank lies inside it.
#include "quiet.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "sebank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (bool whole : {true, false}) {
        SoundBank* bank = ParseSoundBank(data, size, "fuzz", whole);
        if (bank == nullptr) continue;
        for (const SoundBankEntry& e : bank->entries) {
            volatile size_t n = std::strlen(e.name);
            (void)n;
            // Touch both ends of every entry's bytes, so a range outside the input is caught.
            if (e.data != nullptr && e.size > 0) {
                volatile uint8_t ends = static_cast<uint8_t>(e.data[0] ^ e.data[e.size - 1]);
                (void)ends;
            }
        }
        FreeSoundBank(bank);
    }
    return 0;
}
