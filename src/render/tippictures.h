// The front end's shared pictures: the tip screen's background ("BackTips"), the tips page and the button
// strip of the language setting, read from the data folder's "system\Tips_DDS", and the title background
// the help screen's controls overlay lies on ("system\XQ\AVA_TITLE_BACK2_E.dds"), each as its own image
// format. Each slot stays empty until its file reads; a later call tries the empty slots again. The main
// loop frees them at exit. Game thread only.
#pragma once
#include <cstdint>

class RenderTexture;

enum : int32_t {
    kTipPictureBack = 0,
    kTipPictureHelp = 1,
    kTipPictureButtons = 2,
    kTipPictureTitleBack = 3,
    kTipPictureCount = 4
};

// Loads every slot that is still empty; returns the number of slots now holding a picture.
int32_t LoadTipPictures();
// The picture of a slot; null while it is empty or for a slot outside 0..3.
RenderTexture* GetTipPicture(int32_t slot);
// Frees the pictures (the slots are empty again).
void FreeTipPictures();

// The file a slot reads for a language setting (0 Japanese, 2 French, 3 Spanish, 4 German, 5 Italian,
// any other the English one); null for a slot outside 0..3.
const char* TipPicturePath(int32_t slot, int32_t language);
