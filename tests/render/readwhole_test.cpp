// Whole-file reads report a read that fails part-way as a failure.
#include "render/bytebuffer.h"
#include "testpaths.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ReadWholeFile, AReadErrorIsAFailure) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(TestBuildDir()) / "testhome" / "render-readerror";
    fs::create_directories(dir);
    ByteBuffer* b = nullptr;
    // A folder opens for reading but every read of it fails.
    EXPECT_FALSE(ReadWholeFile(&b, dir.string()));
    DeleteByteBuffer(&b);
}
