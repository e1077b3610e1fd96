#include "content/texreplacetable.h"

#include "content/menuart.h"
#include "content/paint.h"
#include "host/fileio.h"
#include "render/texreplace.h"

#include <cstring>
#include <iterator>

namespace {

constexpr const char* kFolder = "texture_repalce";
constexpr uint32_t kTitlePieces = 2; // the English prompt's pieces
constexpr int32_t kStartCap70 = 28;  // the 70 x 70 START prompt
constexpr int32_t kConfirmCap30 = 0; // the 30 x 30 A prompt
constexpr int32_t kBackCap30 = 1;    // the 30 x 30 B prompt
constexpr int32_t kCapCorner = 256 - 70 - 8;
constexpr int32_t kLanguageEnglish = 1;

// The English title's second "PRESS START" piece, drawn again in 32 bits: its key is replaced by this
// picture, and the START key cap goes into its corner.
constexpr const char* kEnglishPromptKey = "ava_gtitle0_e_9_";

const TextureReplacement kRecords[] = {
    {.kind = kReplacePictureOnly, .key = kEnglishPromptKey, .variant = 1},
    {.kind = kReplaceImage32,
     .key = kEnglishPromptKey,
     .variant = 1,
     .x = kCapCorner,
     .y = kCapCorner,
     .keyCapId = kStartCap70},
    {.kind = kReplaceImage4444,
     .key = "ava_gtitle0_10_",
     .variant = 1,
     .x = kCapCorner,
     .y = kCapCorner,
     .keyCapId = kStartCap70},
    {.kind = kReplaceImage32,
     .key = "system_Tips_DDS_Button",
     .variant = kLanguageEnglish,
     .x = 0,
     .y = 0,
     .keyCapId = kConfirmCap30},
    {.kind = kReplaceImage32,
     .key = "system_Tips_DDS_Button",
     .variant = kLanguageEnglish,
     .x = 112,
     .y = 0,
     .keyCapId = kBackCap30},
};

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// An uncompressed 32-bit DDS file of the picture (texels blue, green, red, alpha).
std::vector<uint8_t> Dds(const paint::Picture& p) {
    std::vector<uint8_t> out(128 + p.argb.size() * 4, 0);
    std::memcpy(out.data(), "DDS ", 4);
    Put32(out, 4, 124);
    Put32(out, 8, 0x100F);
    Put32(out, 12, p.height);
    Put32(out, 16, p.width);
    Put32(out, 20, p.width * 4);
    Put32(out, 76, 32);
    Put32(out, 80, 0x41);
    Put32(out, 88, 32);
    Put32(out, 92, 0x00FF0000);
    Put32(out, 96, 0x0000FF00);
    Put32(out, 100, 0x000000FF);
    Put32(out, 104, 0xFF000000);
    Put32(out, 108, 0x1000);
    for (size_t i = 0; i < p.argb.size(); ++i)
        Put32(out, 128 + i * 4, p.argb[i]);
    return out;
}

paint::Picture EnglishPromptPiece() {
    paint::StartFace();
    return PressStartPiece(1, kTitlePieces);
}

} // namespace

const TextureReplacement* GetTextureReplacementRecords(int32_t* count) {
    if (count != nullptr) *count = static_cast<int32_t>(std::size(kRecords));
    return kRecords;
}

std::vector<std::string> TextureReplacementFiles() {
    return {std::string(kFolder) + "/" + kEnglishPromptKey + ".dds"};
}

bool WriteTextureReplacementPictures(const std::string& folder) {
    if (!host::MakeFolders(folder + "/" + kFolder)) return false;
    const std::vector<uint8_t> bytes = Dds(EnglishPromptPiece());
    return host::WriteFileAtomic(folder + "/" + TextureReplacementFiles()[0], bytes.data(), bytes.size());
}
