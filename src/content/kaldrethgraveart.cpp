#include "content/kaldrethgraveart.h"

#include "content/modelkit.h"

namespace {

constexpr uint32_t kJetStone = 0xFF4A3A34u;
constexpr uint32_t kMoss = 0xFF4A5A30u;
constexpr int32_t kJetNodes = 1;
constexpr int32_t kJetFrames = 15;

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
        return a;
    }();
    return art;
}
