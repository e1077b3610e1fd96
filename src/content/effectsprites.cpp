#include "content/effectsprites.h"

#include "content/drummet.h"
#include "content/modules.h"
#include "content/registration.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr uint32_t kBlendOne = 10, kBlendSourceAlpha = 8, kBlendInverseSourceAlpha = 6;
constexpr uint32_t kBlendDarken = 11; // source factor 0 with inverse source alpha
constexpr int32_t kTypes = kCommonSpriteTypes;
constexpr int32_t kLevels = 43;
constexpr uint32_t kLevelTexture = kCommonSpriteTypes;

struct TypeForm {
    int16_t frames;
    int16_t size;
    uint32_t source, dest;
    uint16_t texture;
    const char* archive = nullptr; // a list of its own, frame n showing texture `texture` + n
};

// The common types in pool order: fire, smoke, additive smoke (the smoke's picture), explosion flash,
// explosion sprite, glow, sparkle, spark, rocket smoke, the library's puffs, the puffs, impact.
constexpr TypeForm kCommonForms[kTypes] = {
    {10, 32, kBlendSourceAlpha, kBlendOne, 0},  {10, 64, kBlendSourceAlpha, kBlendInverseSourceAlpha, 1},
    {10, 64, kBlendSourceAlpha, kBlendOne, 1},  {8, 32, kBlendSourceAlpha, kBlendOne, 3},
    {16, 128, kBlendSourceAlpha, kBlendOne, 4}, {1, 64, kBlendSourceAlpha, kBlendOne, 5},
    {4, 64, kBlendSourceAlpha, kBlendOne, 6},   {8, 32, kBlendSourceAlpha, kBlendOne, 7},
    {8, 32, kBlendSourceAlpha, kBlendOne, 8},   {8, 32, kBlendOne, kBlendOne, 9},
    {8, 32, kBlendSourceAlpha, kBlendOne, 10},  {8, 64, kBlendSourceAlpha, kBlendOne, 11},
};

// What a level adds: its own types (each with a frame count and blend pair), and the common types it
// makes a second pool of.
struct LevelForm {
    int32_t level;
    std::vector<TypeForm> own;
    bool darkSmoke; // a type that darkens with the smoke's picture and frames
    std::vector<int32_t> secondPools;
};

const std::vector<LevelForm>& LevelForms() {
    static const std::vector<LevelForm> forms = {
        {1, {}, false, {}},
        {3, {{3, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {}},
        {4, {}, false, {}},
        {5,
         {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture},
          {8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}},
         false,
         {}},
        {8, {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {}},
        {9, {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {}},
        // Level 10: the targets' burst (the objects' "pom01" to "pom08"), the smoke, the robots' warning
        // light, the drums' spark (16 frames) and the wall pieces' sparkle.
        {10,
         {{8, 32, kBlendSourceAlpha, kBlendOne, kDrummetBurstFirstTexture, kDrummetObjectArchive},
          {8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture},
          {8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture},
          {16, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture},
          {8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}},
         true,
         {}},
        {12, {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {}},
        {18, {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {}},
        {19, {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {10}},
        {29, {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {10}},
        {32, {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {10}},
        {38, {{8, 32, kBlendSourceAlpha, kBlendInverseSourceAlpha, kLevelTexture}}, false, {}},
        {39, {{8, 32, kBlendSourceAlpha, kBlendOne, kLevelTexture}}, false, {7}},
        {42, {}, false, {}},
    };
    return forms;
}

// Frames of one type: full pictures, centred, of the type's size; a type with a list of its own steps
// through its textures.
SpriteAnimEntry* BuildFrames(const TypeForm& f) {
    auto* frames = new SpriteAnimEntry[static_cast<size_t>(f.frames)];
    const int16_t half = static_cast<int16_t>(f.size / 2);
    for (int16_t i = 0; i < f.frames; ++i)
        frames[i] =
            SpriteAnimEntry{f.size, f.size, half,
                            half,   0,      0,
                            255,    255,    static_cast<int16_t>(f.texture + (f.archive != nullptr ? i : 0))};
    return frames;
}

SpriteTypeDef* BuildType(const TypeForm& f) {
    auto* t = new SpriteTypeDef();
    t->texList = GetLinkedTexList(f.archive != nullptr ? f.archive : "EFF_REGULAR");
    t->frames = BuildFrames(f);
    t->frameCount = f.frames;
    t->blendSource = f.source;
    t->blendDest = f.dest;
    return t;
}

struct Tables {
    std::array<SpriteTypeDef*, kTypes> types = {};
    std::array<SpritePoolDesc, kTypes> descs = {};
    std::array<SpritePoolDesc*, kTypes + 1> common = {};
    std::array<std::vector<SpritePoolDesc*>, kLevels> levels;
};

Tables& TheTables() {
    static Tables* t = [] {
        auto* n = new Tables();
        for (int32_t i = 0; i < kTypes; ++i) {
            n->types[size_t(i)] = BuildType(kCommonForms[i]);
            n->descs[size_t(i)].type = n->types[size_t(i)];
            n->common[size_t(i)] = &n->descs[size_t(i)];
        }
        n->common[kTypes] = nullptr;
        for (const LevelForm& l : LevelForms()) {
            std::vector<SpritePoolDesc*>& list = n->levels[size_t(l.level)];
            for (const TypeForm& f : l.own)
                list.push_back(new SpritePoolDesc{BuildType(f), 0, nullptr, nullptr});
            if (l.darkSmoke) {
                const SpriteTypeDef* smoke = n->types[1];
                list.push_back(new SpritePoolDesc{new SpriteTypeDef{smoke->texList, smoke->frames, 10,
                                                                    kBlendDarken, kBlendInverseSourceAlpha},
                                                  0, nullptr, nullptr});
            }
            for (int32_t order : l.secondPools)
                list.push_back(&n->descs[size_t(order - 1)]);
            list.push_back(nullptr);
        }
        return n;
    }();
    return *t;
}

} // namespace

const SpriteTypeDef* GetCommonSpriteType(int32_t order) {
    return order >= 1 && order <= kTypes ? TheTables().types[size_t(order - 1)] : nullptr;
}

SpritePoolDesc* GetCommonSpritePoolDesc(int32_t order) {
    return order >= 1 && order <= kTypes ? &TheTables().descs[size_t(order - 1)] : nullptr;
}

SpritePoolDesc* const* GetCommonSpritePoolList() {
    return TheTables().common.data();
}

SpritePoolDesc* const* GetLevelSpritePoolList(int32_t level) {
    if (level < 0 || level >= kLevels) return nullptr;
    const std::vector<SpritePoolDesc*>& list = TheTables().levels[size_t(level)];
    return list.empty() ? nullptr : list.data();
}

void EffectSpritePicture(uint32_t n, uint32_t* argb) {
    // Colours by texture: fire, smoke, (unused), flash, explosion, glow, sparkle, spark, rocket smoke,
    // library puff, puff, impact, the levels' own.
    static constexpr uint32_t kColours[kEffectTextures] = {
        0xFF8030u, 0xC8C8C8u, 0xFFFFFFu, 0xFFF0A0u, 0xFF6020u, 0x80C0FFu, 0xFFFF80u,
        0xFFD040u, 0xB0B0B0u, 0xE0E0FFu, 0xF0F0F0u, 0xFFFFFFu, 0x80FF80u};
    const uint32_t rgb = kColours[n % kEffectTextures];
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float dx = (float(x) - 15.5f) / 15.5f, dy = (float(y) - 15.5f) / 15.5f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
            const uint32_t alpha = static_cast<uint32_t>(a * 255.0f + 0.5f);
            // Additive types add the colour itself: fade it with the alpha as well.
            auto scale = [&](uint32_t c) { return static_cast<uint32_t>(float(c) * a + 0.5f); };
            argb[y * 32 + x] =
                alpha << 24 | scale(rgb >> 16 & 0xFF) << 16 | scale(rgb >> 8 & 0xFF) << 8 | scale(rgb & 0xFF);
        }
    }
}

SpriteRecord* GetLensFlareSprite() {
    static SpriteRecord* record = [] {
        constexpr int16_t kLarge = 100, kSmall = 64;
        auto* frames = new SpriteAnimEntry[kFlareTextures];
        for (int16_t i = 0; i < static_cast<int16_t>(kFlareTextures); ++i) {
            const int16_t side = i == 0 || i == 2 ? kLarge : kSmall;
            const int16_t half = static_cast<int16_t>(side / 2);
            frames[i] = SpriteAnimEntry{side, side, half, half, 0, 0, 255, 255, i};
        }
        return new SpriteRecord{{0, 0, 0}, 1.0f, 1.0f, 0, GetLinkedTexList("OBJ_FLARE"), frames};
    }();
    return record;
}

SpriteRecord* GetLightGlareSprite() {
    static SpriteRecord* record = [] {
        constexpr float kScale = 0.2f;
        auto* frame = new SpriteAnimEntry{64, 64, 32, 32, 0, 0, 255, 255, 0};
        return new SpriteRecord{{0, 0, 0}, kScale, kScale, 0, GetLinkedTexList("OBJ_FLARE"), frame};
    }();
    return record;
}
