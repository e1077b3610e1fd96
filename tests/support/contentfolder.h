// A folder of a test's own holding content the test writes, as the game reads its data folder: the
// folder testhome/<name> below the build folder with an empty SYSTEM in it, made the current folder; once
// the content is written, Open starts the game's file system on it and installs a texture table.
// Everything is put back on destruction.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fenwold/fs.h"
#include "render/texture.h"
#include "texturetablescope.h"

class ContentFolder {
  public:
    explicit ContentFolder(const std::string& name);
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    // The SYSTEM folder to write the content into.
    std::string System() const { return (root_ / "SYSTEM").string(); }
    // Opens the file system over what was written and installs the texture table; false when it fails.
    bool Open();

  private:
    std::filesystem::path saved_, root_;
    FsWork work_{};
    std::vector<uint8_t> dirBuffer_;
    std::vector<TextureEntry> table_;
    TextureTableScope tableScope_;
    bool open_ = false;
};
