// The item icons' sprite: linked data with an animation table of one 32 x 32 frame per item id (0 to
// 255), centred. The icons are pictures of the common object list, the same ones the item boxes show;
// the start-up binds that list to the record (FillItemIconSprite).
#include "content/itemiconsprite.h"

#include "content/itemboxart.h"
#include "content/modules.h"
#include "render/draw3d.h"
#include "render/texture.h"
#include "vy/vy_primitives.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kItemIds = 256;

constexpr std::array<SpriteAnimEntry, kItemIds> MakeFrames() {
    std::array<SpriteAnimEntry, kItemIds> frames{};
    for (int id = 0; id < kItemIds; ++id)
        frames[std::size_t(id)] =
            SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, int16_t(id % ItemIconFrames)};
    return frames;
}
constinit std::array<SpriteAnimEntry, kItemIds> IconFrames = MakeFrames();

} // namespace

constinit SpriteRecord ItemIconSprite = {{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, nullptr, IconFrames.data()};

void FillItemIconSprite() {
    ItemIconSprite.texList = GetLinkedTexList("OBJ_REGULAR");
}
