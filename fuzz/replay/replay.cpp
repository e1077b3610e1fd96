// Runs a fuzz target's entry point once on every file it is given (files, or folders whose files are
// read in name order), the way libFuzzer replays a corpus without fuzzing. The sanitizer build links
// each target with this instead of libFuzzer, so a corpus input that crashes, leaks or trips a check
// fails the test run. Exit status 0 when every input returned; a crash ends the process as it would
// under libFuzzer.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

// No corpus input of ours comes near this; a larger file is a mistake in the corpus, not an input.
constexpr std::uintmax_t kMaxInputBytes = 64u << 20;

bool ReplayFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kMaxInputBytes) {
        std::fprintf(stderr, "replay: %s cannot be read or is too large\n", path.c_str());
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "replay: %s cannot be read\n", path.c_str());
        return false;
    }
    // A copy of exactly the input's size, so a read past its end is caught as libFuzzer would catch it;
    // an empty input still gets a valid pointer, as under libFuzzer.
    std::vector<uint8_t> exact(bytes.begin(), bytes.end());
    static const uint8_t kEmpty = 0;
    LLVMFuzzerTestOneInput(exact.empty() ? &kEmpty : exact.data(), exact.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE_OR_FOLDER...\n", argv[0]);
        return 2;
    }
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        std::vector<fs::path> files;
        std::error_code error;
        if (fs::is_directory(arg, error)) {
            for (const fs::directory_entry& entry : fs::directory_iterator(arg, error))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        } else {
            files.push_back(arg);
        }
        for (const fs::path& file : files) {
            if (!ReplayFile(file)) return 1;
            ++inputs;
        }
    }
    if (inputs == 0) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 1;
    }
    std::printf("replay: %d inputs ran\n", inputs);
    return 0;
}
