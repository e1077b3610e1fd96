/*
 * Builds the graveyard and lava-pool models from single-colour boxes on the first call and returns
 * that one set afterwards. Standing pieces are centred at half their height, which puts their foot
 * at 0, while the lantern parts and the skull are centred on their own origins and placed by their
 * middles.
 */
#include "content/kaldrethgraveart.h"

#include "content/modelkit.h"

namespace {

constexpr uint32_t kJetStone = 0xFF4A3A34u;
constexpr uint32_t kMoss = 0xFF4A5A30u;
constexpr int32_t kJetNodes = 1;
constexpr int32_t kJetFrames = 15;
constexpr uint32_t kGraveStone = 0xFF7C7870u;
constexpr uint32_t kLanternIron = 0xFF303034u;
constexpr uint32_t kLanternGlow = 0xFFFFC060u;
constexpr uint32_t kBone = 0xFFE8E0C8u;
constexpr uint32_t kStickWood = 0xFF5A4028u;

// Changes the object in place and returns the same pointer, so it can wrap a build call.
OBJECT* At(OBJECT* o, VECTOR pos, ANGLE3 ang) {
    o->pos = pos;
    o->ang = ang;
    return o;
}

} // namespace

const KaldrethGraveArt& GetKaldrethGraveArt() {
    static const KaldrethGraveArt art = [] {
        KaldrethGraveArt a{};
        a.flameJet = BuildAction(BuildBoxObject({0.0f, 2.5f, 0.0f}, {6.0f, 2.5f, 6.0f}, kJetStone),
                                 BuildSwayMotion(kJetNodes, 2, kJetFrames));
        a.komokosu = BuildBoxObject({0.0f, 1.0f, 0.0f}, {2.0f, 1.0f, 2.0f}, kMoss);
        a.floatingRock = BuildBoxObject({0.0f, -4.0f, 0.0f}, {25.0f, 4.0f, 25.0f}, kJetStone);
        a.haka = BuildBoxObject({0.0f, 7.5f, 0.0f}, {6.0f, 7.5f, 4.0f}, kJetStone);
        a.chair = BuildBoxObject({0.0f, 6.5f, 0.0f}, {2.5f, 6.5f, 2.5f}, kJetStone);
        a.grave = BuildBoxObject({0.0f, 8.0f, 0.0f}, {6.0f, 8.0f, 2.0f}, kGraveStone);
        // The lantern hangs from the marker's arm, its inner light below the hook and its top above.
        a.lantern = At(BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.3f, 1.0f, 0.3f}, kLanternIron),
                       {7.0f, 15.0f, 0.0f}, {0, 0x1000, 0});
        a.lanternInner = At(BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.8f, 1.0f, 0.8f}, kLanternGlow),
                            {0.0f, -2.5f, 0.0f}, {0, 0, 0});
        // Spans -1.5 to -0.9, so its underside meets the inner light's top at -2.5 + 1 = -1.5.
        a.lanternTop = At(BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 0.3f, 1.0f}, kLanternIron),
                          {0.0f, -1.2f, 0.0f}, {0, 0, 0});
        a.skull = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.2f, 1.3f, 1.4f}, kBone);
        a.boneStick = BuildBoxObject({0.0f, 5.0f, 0.0f}, {0.4f, 5.0f, 0.4f}, kStickWood);
        // The skull's underside lies at 10.8 - 1.3 = 9.5, sunk 0.5 into the stick, whose top is at
        // 10. The first number repeats the offset's y, so change both together.
        a.stickKinds[0] = {10.8f, {0.0f, 10.8f, 0.0f}, {0, 0, 0}};
        a.stickKinds[1] = {9.6f, {0.6f, 9.6f, 0.0f}, {0, 0, 0x1800}};
        return a;
    }();
    return art;
}
