/*
 * Assembles the emblem from a hoop and a box once, and makes its disc pictures on request. Callers
 * share the one model, while each picture is made afresh.
 */
#include "content/emblemart.h"

#include <array>

#include "content/modelkit.h"
#include "content/paint.h"
#include "lib3d/types.h"

namespace pw = pvrwrite;

namespace {

constexpr int32_t kRimSegments = 16;
constexpr float kRimRadius = 4.5f;
constexpr VECTOR kRimHalf = {1.0f, 0.7f, 0.7f};
constexpr VECTOR kFaceHalf = {3.2f, 3.2f, 0.3f};
constexpr uint32_t kGold = 0xFFF0C030u;
constexpr uint32_t kFace = 0xFFFFF0B0u;
constexpr uint32_t kSide = 32;

constexpr std::array<uint32_t, kEmblemTextures> kColours = {kGold, kFace, 0xFFFFFFFFu, 0xFFC08020u,
                                                            0xFF806020u};

OBJECT* Build() {
    OBJECT* root = BuildHoopObject(kRimSegments, kRimRadius, kRimHalf, kGold);
    // The face goes after the last existing child, so whatever the hoop already hangs under its
    // root stays linked.
    OBJECT** link = &root->child;
    while (*link != nullptr)
        link = &(*link)->sibling;
    *link = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, kFaceHalf, kFace);
    return root;
}

} // namespace

OBJECT* GetEmblemModel() {
    static OBJECT* model = Build();
    return model;
}

pw::ArchiveTexture EmblemTexture(const std::string& archive, uint32_t index, uint32_t entry) {
    // The modulo keeps the lookup inside the five colours; only entry 0 passes 0.6 instead of 0.
    const pw::Picture p = paint::Disc(kSide, kColours[entry % kEmblemTextures], entry == 0 ? 0.6f : 0.0f);
    return {archive + "_" + std::to_string(entry), index,
            pw::PvrtChunk(pw::kArgb4444, pw::kTwiddled, kSide, kSide, pw::Texels16(p, pw::kArgb4444, true))};
}
