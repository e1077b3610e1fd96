// The item icons' sprite: linked data with the item-icon texture list ("ITEMICON", eight textures) and an
// animation table of one 32 x 32 frame per item id (0 to 255), centred, each on texture id % 8.
#include "render/draw3d.h"
#include "render/texture.h"
#include "vy/vy_primitives.h"

#include <array>
#include <cstddef>

namespace {

constexpr int kIconTextures = 8;
constexpr int kItemIds = 256;

char IconName0[] = "ITEMICON_0", IconName1[] = "ITEMICON_1", IconName2[] = "ITEMICON_2",
     IconName3[] = "ITEMICON_3", IconName4[] = "ITEMICON_4", IconName5[] = "ITEMICON_5",
     IconName6[] = "ITEMICON_6", IconName7[] = "ITEMICON_7";

TEXNAME IconNames[kIconTextures] = {
    {IconName0, 0, nullptr}, {IconName1, 0, nullptr}, {IconName2, 0, nullptr}, {IconName3, 0, nullptr},
    {IconName4, 0, nullptr}, {IconName5, 0, nullptr}, {IconName6, 0, nullptr}, {IconName7, 0, nullptr},
};
TEXLIST IconList = {IconNames, kIconTextures};

constexpr std::array<SpriteAnimEntry, kItemIds> MakeFrames() {
    std::array<SpriteAnimEntry, kItemIds> frames{};
    for (int id = 0; id < kItemIds; ++id)
        frames[std::size_t(id)] =
            SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, int16_t(id % kIconTextures)};
    return frames;
}
constinit std::array<SpriteAnimEntry, kItemIds> IconFrames = MakeFrames();

} // namespace

constinit SpriteRecord ItemIconSprite = {{0.0f, 0.0f, 0.0f}, 1.0f, 1.0f, 0, &IconList, IconFrames.data()};
