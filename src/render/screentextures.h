// Texture lists of the menus and screens loaded by name, the item icons' sprite, and the release of the
// renderer's remaining texture objects at the end of the game loop.
#pragma once
#include <cstdint>

struct SpriteRecord;

// Loads / releases the texture archive of that name into its linked texture list.
void LoadNamedTexList(const char* name);
void ReleaseNamedTexList(const char* name);

// The item icons' screen sprite with the item-icon texture list; the item id is its animation index.
extern SpriteRecord ItemIconSprite;

// Releases every texture object still registered with the renderer.
void ReleaseAllTextureObjects();
