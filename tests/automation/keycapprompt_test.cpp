// The press-start prompt's key cap: once the menus load the title archive, its prompt texture is
// replaced by the built-in replacement picture and the main loop's refresh puts the keyboard's copy in.
#include "programrun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kReplaced =
    "texture replacement: ava_gtitle0_e_9_ (variant 1) from system/texture_repalce/";

TEST_F(ProgramRun, ThePressStartPromptShowsTheKeyboardKeyCapAfterTheLogo) {
    ASSERT_EQ(Run("", 240), 0) << Read("err.txt");
    const std::string log = Read("err.txt");
    EXPECT_NE(log.find(std::string(kReplaced) + "ava_gtitle0_e_9_.dds"), std::string::npos) << log;
    EXPECT_NE(log.find("textures show the keyboard's key caps"), std::string::npos) << log;
    EXPECT_EQ(log.find("is not a usable picture"), std::string::npos) << log;
}

} // namespace
