/*
 * Supplies the models, motions, texture lists and sprite tables of the fish, the frog and the
 * fishing display. Models and tables are function statics: the first request builds them and later
 * ones return the same pointers, so callers share them and must not free them. Texture lists are
 * looked up by name through GetLinkedTexList.
 */
#include "content/fishart.h"

#include "angleutil.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "vy/vy_primitives.h"

#include <string>

namespace {

// A figure and the motions played on it are built with the same node count, so both must change
// together.
constexpr int32_t kFishNodes = 4;
constexpr int32_t kFrogNodes = 6;
constexpr float kFishLength = 8.0f;
constexpr float kFrogSize = 6.0f;
constexpr int32_t kMotionFrames = 30;

int32_t Group(int32_t kind) {
    return kind <= 7 ? 0 : kind <= 12 ? 1 : 2;
}

// The mask lets the kind alter only the low six bits of red, green and blue, so alpha stays
// opaque. Kind 1 gives 0xFF404B97.
uint32_t KindColour(int32_t kind) {
    return 0xFF406080u ^ (uint32_t(kind * 0x2B17) & 0x003F3F3Fu);
}

} // namespace

const FishKindArt* GetFishKindArt(int32_t kind) {
    if (kind < 1 || kind > kFishKinds) return nullptr;
    // The whole table is filled on the first valid request, with kind 1 in slot 0.
    static FishKindArt* kinds = [] {
        auto* t = new FishKindArt[kFishKinds];
        for (int32_t k = 1; k <= kFishKinds; ++k) {
            FishKindArt& a = t[k - 1];
            a.model = BuildFigure(kFishNodes, KindColour(k), kFishLength);
            a.texList = GetLinkedTexList(("FISH_KIND" + std::to_string(k)).c_str());
            a.drawOffset = {0.0f, -1.0f, 0.0f};
            // Small fish are held by the tail, larger ones across both hands.
            a.handOffset[0] = {0.0f, -2.0f, 0.0f};
            a.handOffset[1] = {0.0f, -1.0f, 1.0f};
            a.handOffset[2] = {0.0f, 0.0f, 2.0f};
        }
        return t;
    }();
    return &kinds[kind - 1];
}

MOTION* GetFishMotion(int32_t kind, FishMotion which) {
    if (kind < 1 || kind > kFishKinds) return nullptr;
    // Each group owns three consecutive numbers, so kind 9's bite is 100 + 3 + 1 = 104. The fish
    // use 100 to 108, clear of the frog's 120 and 121.
    return BuildSwayMotion(kFishNodes, 100 + Group(kind) * 3 + static_cast<int32_t>(which), kMotionFrames);
}

OBJECT* GetFishExtraPart(int32_t form) {
    // Each box's centre is as high as its half height, so all three stand on y = 0 and grow from 2
    // to 4 high.
    static OBJECT* forms[3] = {BuildBoxObject(VECTOR{0, 1, 0}, VECTOR{1, 1, 1}, 0xFFC0A040u),
                               BuildBoxObject(VECTOR{0, 1.5f, 0}, VECTOR{1, 1.5f, 1}, 0xFFC0A040u),
                               BuildBoxObject(VECTOR{0, 2, 0}, VECTOR{1, 2, 1}, 0xFFC0A040u)};
    return forms[form < 0 ? 0 : form > 2 ? 2 : form];
}

TEXLIST* GetFishExtraTexList() {
    return GetLinkedTexList("FISH_KIND8_PART");
}

ACTION* GetFrogAction(bool struggle) {
    // The figure must be declared before the two actions, which are both built on the first call
    // whichever is asked for.
    static OBJECT* figure = BuildFigure(kFrogNodes, 0xFF40A040u, kFrogSize);
    static ACTION* swim = BuildAction(figure, BuildSwayMotion(kFrogNodes, 120, kMotionFrames));
    static ACTION* fight = BuildAction(figure, BuildSwayMotion(kFrogNodes, 121, kMotionFrames));
    return struggle ? fight : swim;
}

const JointEntry* GetFrogWeldTable() {
    // The body's top corners carry the head's bottom corners, so the neck never gapes.
    static const JointPair kNeck[] = {{2, 0}, {3, 1}, {6, 4}, {7, 5}};
    // The entry with count 0 ends the table, so another weld has to go before it. The pairs depend
    // on the corner order of the figure's boxes.
    static const JointEntry kTable[] = {{4, 0, 1, kNeck}, {0, 0, 0, nullptr}};
    return kTable;
}

TEXLIST* GetFrogTexList() {
    return GetLinkedTexList("DUNMO_KAERU");
}

SpriteAnimEntry* GetFishingSpriteFrames() {
    // The last number of each row runs on across the three tables: 48 for the lives icon, 49-56
    // for the impact and 57-64 here. The ninth row uses 61 again, with a different offset.
    static SpriteAnimEntry frames[kFishingSpriteFrames] = {
        {128, 256, 64, 128, 0, 0, 256, 256, 57}, {64, 32, 20, 16, 0, 0, 256, 256, 58},
        {32, 32, 16, 16, 0, 0, 256, 256, 59},    {32, 32, 16, 16, 0, 0, 256, 256, 60},
        {64, 64, 32, 32, 0, 0, 256, 256, 61},    {16, 16, 8, 8, 0, 0, 256, 256, 62},
        {128, 128, 64, 64, 0, 0, 256, 256, 63},  {128, 128, 64, 64, 0, 0, 256, 256, 64},
        {64, 44, 32, 22, 0, 80, 256, 256, 61},
    };
    return frames;
}

SpriteAnimEntry* GetImpactSpriteFrames() {
    static SpriteAnimEntry frames[kImpactSpriteFrames] = {
        {32, 32, 16, 16, 0, 0, 256, 256, 49}, {32, 32, 16, 16, 0, 0, 256, 256, 50},
        {32, 32, 16, 16, 0, 0, 256, 256, 51}, {32, 32, 16, 16, 0, 0, 256, 256, 52},
        {32, 32, 16, 16, 0, 0, 256, 256, 53}, {32, 32, 16, 16, 0, 0, 256, 256, 54},
        {32, 32, 16, 16, 0, 0, 256, 256, 55}, {32, 32, 16, 16, 0, 0, 256, 256, 56},
    };
    return frames;
}

TEXLIST* GetFishingTexList() {
    return GetLinkedTexList("FISHING");
}

SpriteAnimEntry* GetFishingLivesIcon() {
    // The table is handed out writable, so a caller's change would stay for later callers.
    static SpriteAnimEntry frame[1] = {{32, 32, 16, 16, 0, 0, 256, 256, 48}};
    return frame;
}
