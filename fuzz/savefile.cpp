// Save files: any bytes as the selected save file are read or refused; a refused file stays as it was.
#include "Advertise/savedata.h"
#include "l_edit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    static const fs::path home = fs::temp_directory_path() / "brakmoor-fuzz-saves";
    static const bool ready = [] {
        setenv("BRAKMOOR_HOME", home.c_str(), 1);
        fs::create_directories(home / "Valdrin" / "Brakmoor" / "SAVEDATA");
        return true;
    }();
    (void)ready;
    fs::path file = home / "Valdrin" / "Brakmoor" / "SAVEDATA" / "Brakmoor01.wuq";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    GetSaveLayerState().currentSaveName = "Brakmoor01.wuq";
    int32_t r = ReadSaveFile();
    if (r == 0 && size != kSaveDataSize) __builtin_trap();
    std::ifstream back(file, std::ios::binary);
    std::vector<uint8_t> after((std::istreambuf_iterator<char>(back)), {});
    if (after.size() != size) __builtin_trap();
    return 0;
}
