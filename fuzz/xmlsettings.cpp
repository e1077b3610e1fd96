// The four XML settings readers over arbitrary file contents. The input is written as each settings file
// beside the fuzz program in turn and read back; the readers must accept or refuse it without a stray access.
#include "orv/ConfigManager.h"

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const names[] = {"system_config.xml", "input_config.xml", "default_input_config.xml",
                                        "keycap_config.xml"};
    for (const char* name : names) {
        std::string path = GetModuleFolder() + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) return 0;
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    SystemSettings settings;
    ReadSystemConfig(settings);
    ReadInputConfig();
    ReadDefaultInputConfig();
    ReadKeycapConfig(ConfigManager::GetInstance());
    for (int b = 0; b < kPadButtonCount; ++b)
        (void)FindPadButton(KeyboardGuid, b);
    (void)GetSelectedAdapter(settings);
    for (KeyCapEntry& e : KeyCapTable) {
        e.keyboardImage.clear();
        e.xinputImage.clear();
        e.deviceImages.clear();
    }
    for (const char* name : names)
        std::remove((GetModuleFolder() + "/" + name).c_str());
    return 0;
}
