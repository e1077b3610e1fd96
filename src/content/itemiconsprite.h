// The item icons' screen sprite record (ItemIconSprite, render/screentextures.h) is linked data.
#pragma once

// Binds the record to the common object list, whose first pictures are the item icons. Run once at
// start-up.
void FillItemIconSprite();
