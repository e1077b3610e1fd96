/*
 * Gives a test an emptied folder of its own as the current directory, with the file system and
 * texture table opened on buffers the object owns.
 */
#include "contentfolder.h"

#include "testpaths.h"

namespace {
constexpr int32_t kDirEntries = 712;
constexpr size_t kDirBufferSize = 16 + 44 * kDirEntries;
} // namespace

ContentFolder::ContentFolder(const std::string& name)
    : saved_(std::filesystem::current_path()),
      root_(std::filesystem::path(TestBuildDir()) / "testhome" / name), dirBuffer_(kDirBufferSize),
      table_(kTextureTableSize) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "SYSTEM");
    std::filesystem::current_path(root_);
}

bool ContentFolder::Open() {
    if (FsInit(8, &work_, kDirEntries, dirBuffer_.data()) != 0) return false;
    hxInitTextureTable(table_.data(), kTextureTableSize);
    open_ = true;
    return true;
}

ContentFolder::~ContentFolder() {
    if (open_) {
        // The table is detached and the file system shut down here, before the members holding
        // their buffers are destroyed.
        hxInitTextureTable(nullptr, 0);
        FsShutdown();
    }
    std::filesystem::current_path(saved_);
}
