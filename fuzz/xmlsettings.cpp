// The four XML settings readers over arbitrary document text, in memory: each must apply it or refuse it
// without a stray access, and every text field stays terminated inside its record.
#include "orv/ConfigManager.h"
#include "quiet.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* text = reinterpret_cast<const char*>(data);
    SystemSettings settings;
    for (SettingsFileKind kind : {SettingsFileKind::kDefaultInput, SettingsFileKind::kInput,
                                  SettingsFileKind::kSystem, SettingsFileKind::kKeycaps})
        ReadSettingsText(kind, text, size, settings);
    for (int b = 0; b < kPadButtonCount; ++b)
        (void)FindPadButton(KeyboardGuid, b);
    (void)GetSelectedAdapter(settings);
    for (const GraphicsAdapterInfo& a : settings.adapters)
        if (std::strlen(a.name) >= sizeof a.name || std::strlen(a.adapterId) >= sizeof a.adapterId)
            __builtin_trap();
    if (std::strlen(ProcessSystemSettings.outputDeviceName) >= sizeof ProcessSystemSettings.outputDeviceName)
        __builtin_trap();
    if (ProcessSystemSettings.seVolume < kVolumeMin || ProcessSystemSettings.seVolume > kVolumeMax)
        __builtin_trap();
    ProcessSystemSettings = SystemSettings();
    UserPadConfigs.clear();
    DefaultPadConfigs.clear();
    for (KeyCapEntry& e : KeyCapTable) {
        e.keyboardImage.clear();
        e.xinputImage.clear();
        e.deviceImages.clear();
    }
    return 0;
}
