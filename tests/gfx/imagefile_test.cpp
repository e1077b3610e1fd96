// Whole-file writes of pictures: a temporary file of its own beside the picture, renamed over it.
#include "host/gfx/imagefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so the comparison fails instead of
// throwing.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WriteWholeFile, ALinkWhereTheOldTemporaryNameWasIsNeitherFollowedNorLeft) {
    // The process id keeps parallel runs apart; remove_all clears what an earlier run with the
    // same id left.
    const fs::path folder = fs::temp_directory_path() / ("brakmoor-imagefile-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path picture = folder / "shot.png";
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "keep";
    // A write through this name would land in victim.txt and replace "keep".
    fs::create_symlink(victim, folder / "shot.png.tmp");

    ASSERT_TRUE(host::gfx::WriteWholeFile(picture.string(), {'P', 'N', 'G'}));
    EXPECT_EQ(Read(picture), "PNG");
    EXPECT_EQ(Read(victim), "keep");
    // A rename keeps the temporary file's mode, so one readable by its owner alone would show up
    // here.
    EXPECT_EQ((fs::status(picture).permissions() & fs::perms::others_read), fs::perms::others_read);
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        (void)entry;
        ++files;
    }
    // The iterator lists the link itself, so it counts as one entry.
    EXPECT_EQ(files, 3) << "the picture, the victim and the link; no temporary file left";
    EXPECT_FALSE(host::gfx::WriteWholeFile((folder / "no-folder" / "x.png").string(), {'x'}));
    fs::remove_all(folder);
}

} // namespace
