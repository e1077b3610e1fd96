/*
 * Keeps one slot per front-end picture and lends out the textures in them. LoadTipPictures takes
 * an empty slot's file from TipPicturePath, has ReadPicture turn its bytes into a RenderTexture
 * and, for the button strip, passes the same bytes on to ReplaceTextureImage. The slots own their
 * textures until FreeTipPictures. The language counts only when a slot is filled, so a changed
 * setting shows after FreeTipPictures and a new load.
 */
#include "render/tippictures.h"

#include "host/debuglog.h"
#include "orv/AppMain.h"
#include "orv/ORVFileStream.h"
#include "render/texreplace.h"
#include "vy/vy_direct3d_texture.h"

namespace {

RenderTexture* g_slots[kTipPictureCount] = {};

// Setting 1 and every unlisted value take the default page, so the result is never null.
const char* TipsPage(int32_t language) {
    switch (language) {
    case 0:
        return "system\\Tips_DDS\\Tips_J.dds";
    case 2:
        return "system\\Tips_DDS\\Tips_F.dds";
    case 3:
        return "system\\Tips_DDS\\Tips_S.dds";
    case 4:
        return "system\\Tips_DDS\\Tips_G.dds";
    case 5:
        return "system\\Tips_DDS\\Tips_I.dds";
    default:
        return "system\\Tips_DDS\\Tips.dds";
    }
}

const char* ButtonStrip(int32_t language) {
    switch (language) {
    case 0:
        return "system\\Tips_DDS\\Button_J.dds";
    case 2:
        return "system\\Tips_DDS\\Button_fr.dds";
    case 3:
        return "system\\Tips_DDS\\Button_es.dds";
    case 4:
        return "system\\Tips_DDS\\Button_de.dds";
    case 5:
        return "system\\Tips_DDS\\Button_it.dds";
    default:
        return "system\\Tips_DDS\\Button.dds";
    }
}

// The key of the button strip's replacement records for a language setting.
const char* ButtonStripKey(int32_t language) {
    // The cases must stay in step with ButtonStrip: each key is that strip's path with underscores
    // for the separators and no extension, so setting 2 pairs Button_fr.dds with
    // system_Tips_DDS_Button_fr.
    switch (language) {
    case 0:
        return "system_Tips_DDS_Button_J";
    case 2:
        return "system_Tips_DDS_Button_fr";
    case 3:
        return "system_Tips_DDS_Button_es";
    case 4:
        return "system_Tips_DDS_Button_de";
    case 5:
        return "system_Tips_DDS_Button_it";
    default:
        return "system_Tips_DDS_Button";
    }
}

// The picture of the whole file, or null when the file does not read or the device refuses it.
RenderTexture* ReadPicture(ORVFileStream& file, const char* path) {
    const bool read = file.Load(path);
    if (!read || file.GetData() == nullptr || file.GetSize() == 0) {
        // The file layer has named every other refusal.
        if (read || file.Missing())
            host::OutputDebugFormat("LoadTipPictures: %s is %s\n", path, read ? "empty" : "missing");
        return nullptr;
    }
    // The caller owns the result. A refused texture is deleted here, so the slot stays null and a
    // later load tries again.
    auto* texture = new RenderTexture();
    if (!texture->Create(file.GetData(), TextureKind::kTexture2D, file.GetSize(), RenderFormat::kUnknown, 1,
                         0)) {
        host::OutputDebugFormat("LoadTipPictures: %s is not a picture the device can take\n", path);
        delete texture;
        return nullptr;
    }
    return texture;
}

} // namespace

const char* TipPicturePath(int32_t slot, int32_t language) {
    switch (slot) {
    case kTipPictureBack:
        return "system\\Tips_DDS\\BackTips.dds";
    case kTipPictureHelp:
        return TipsPage(language);
    case kTipPictureButtons:
        return ButtonStrip(language);
    case kTipPictureTitleBack:
        return "system\\XQ\\AVA_TITLE_BACK2_E.dds";
    default:
        return nullptr;
    }
}

int32_t LoadTipPictures() {
    const int32_t language = GetScreenSettings().language;
    int32_t held = 0;
    for (int32_t slot = 0; slot < kTipPictureCount; ++slot) {
        if (g_slots[slot] == nullptr) {
            // Declared here and not in ReadPicture, because the button strip's replacement needs
            // the file's bytes after the texture is built.
            ORVFileStream file;
            g_slots[slot] = ReadPicture(file, TipPicturePath(slot, language));
            // The button strip's prompts follow the input device in use.
            if (slot == kTipPictureButtons && g_slots[slot] != nullptr)
                ReplaceTextureImage(&g_slots[slot], file.GetData(), file.GetSize(), ButtonStripKey(language),
                                    language);
        }
        held += g_slots[slot] != nullptr ? 1 : 0;
    }
    return held;
}

RenderTexture* GetTipPicture(int32_t slot) {
    return slot >= 0 && slot < kTipPictureCount ? g_slots[slot] : nullptr;
}

void FreeTipPictures() {
    for (RenderTexture*& slot : g_slots) {
        // Takes the slot's address, as ReplaceTextureImage did, so the pointer can change here;
        // the delete has to read the slot afterwards.
        RestoreReplacedTexture(&slot);
        delete slot;
        slot = nullptr;
    }
}
