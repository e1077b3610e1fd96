// The message fonts from arbitrary bytes: the input split into the four font images, then text written
// with them in a window of every language.
#include "quiet.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Advertise/msgwindow.h"
#include "orv/AppMain.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t quarter = size / 4;
    LoadMessageFontImages(data, quarter, data + quarter, quarter, data + 2 * quarter, quarter,
                          data + 3 * quarter, size - 3 * quarter);
    static std::vector<uint8_t> area(64 * 64 * 2 + 32);
    std::vector<char> text(data, data + (size < 64 ? size : 64));
    text.push_back(0);
    for (int language = 0; language < 6; ++language) {
        GetScreenSettings().language = language;
        MessageWindow window;
        MSGC_SetupWindow(&window, 0, 0, 40, 40, 0xD0000100u, area.data());
        MSGC_PutString(&window, text.data());
        MSGC_PutString(&window, "\x09"
                                "AB\nC");
    }
    return 0;
}
