// Keeps the texture table a test finds: a test that installs a table of its own holds one of these (a
// fixture member, or a local before the install), and the table found at its construction is put back
// at its end. A stage booted earlier in the process keeps its table, and with it its loaded lists.
#pragma once
#include <cstdint>

#include "render/texture.h"

class TextureTableScope {
  public:
    TextureTableScope() : saved_(hxGetTextureTable(&savedCount_)) {}
    ~TextureTableScope() { hxRestoreTextureTable(saved_, savedCount_); }
    TextureTableScope(const TextureTableScope&) = delete;
    TextureTableScope& operator=(const TextureTableScope&) = delete;

  private:
    int32_t savedCount_ = 0;
    TextureEntry* saved_;
};
