#include "content/odekakeart.h"

#include "content/paint.h"

#include <vector>

namespace {

constexpr uint32_t kFirstIndex = 0x00F80000; // the going-out menu's own range of global indices
constexpr uint32_t kTitleColour = 0xFFFFFFFFu;
constexpr uint32_t kLabelColour = 0xFFFFFFFFu;

paint::Archive Menu(const char* name, const char* const (&words)[OdekakeArtPictures]) {
    paint::Archive a{name, {}, false};
    for (uint32_t i = 0; i < OdekakeArtPictures; ++i)
        a.pictures.push_back(paint::Word(words[i], kOdekakeArtWidth, kOdekakeArtHeight,
                                         i < OdekakeArtNamingLabel ? kTitleColour : kLabelColour));
    return a;
}

} // namespace

bool WriteOdekakeMenuArt(const std::string& folder) {
    static const char* const kJapanese[OdekakeArtPictures] = {"Odekake", "O-wakare", "Namae", "O-wakare",
                                                              "Modoru"};
    static const char* const kOther[OdekakeArtPictures] = {"Going Out", "Farewell", "Name", "Farewell",
                                                           "Back"};
    return paint::WriteArchives(
        folder, {Menu(kOdekakeMenuArchiveJp, kJapanese), Menu(kOdekakeMenuArchiveEn, kOther)}, kFirstIndex);
}
