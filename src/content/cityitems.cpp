/*
 * Builds plain box models for the objects that can be carried about the city, and lists where they
 * stand in each area. The two halves meet only through the row names: the art is a single shared
 * set made on first use, while the rows are made afresh on each call and carry names and numbers,
 * not models.
 */
#include "content/cityitems.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "lib3d/types.h"

namespace {

OBJECT* Build(VECTOR at, VECTOR half, uint32_t colour) {
    return BuildBoxObject(at, half, colour);
}

CityItemArt* BuildArt() {
    auto* a = new CityItemArt{};
    a->mannequin = Build({0.0f, 0.0f, 0.0f}, {3.0f, 10.0f, 2.0f}, 0xFFE8D0B8u);
    // The body is centred on its node and reaches 10 above it, so a head at 12 with half height 2
    // spans 10 to 14 and rests flush on top.
    a->mannequin->child = Build({0.0f, 12.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, 0xFFE8D0B8u);
    a->pomiCard = Build({0.0f, 3.0f, 0.0f}, {2.5f, 1.5f, 0.2f}, 0xFFF0D040u);
    a->realEgg = Build({0.0f, 2.0f, 0.0f}, {1.6f, 2.0f, 1.6f}, 0xFFFFF8E0u);
    a->fakeEgg = Build({0.0f, 2.0f, 0.0f}, {1.6f, 2.0f, 1.6f}, 0xFFF8E8D0u);
    a->block = Build({0.0f, 1.5f, 0.0f}, {5.0f, 1.5f, 5.0f}, 0xFF707888u);
    a->blockWithKey = Build({0.0f, 3.0f, 0.0f}, {4.0f, 3.0f, 4.0f}, 0xFF707888u);
    a->blockWithKey->child = Build({0.0f, 7.0f, 0.0f}, {1.0f, 1.5f, 3.0f}, 0xFFE0C040u);
    a->key = Build({0.0f, 3.0f, 0.0f}, {1.0f, 1.5f, 3.0f}, 0xFFE0C040u);
    // The top byte, 0x80 where the other colours here have 0xFF, is what makes this box
    // translucent.
    a->socket = Build({0.0f, 4.5f, 0.0f}, {1.5f, 1.5f, 3.5f}, 0x80C0E0FFu);
    a->stand = Build({0.0f, 1.75f, 0.0f}, {4.0f, 1.75f, 4.0f}, 0xFF906040u);
    a->standWithEgg = Build({0.0f, 1.75f, 0.0f}, {4.0f, 1.75f, 4.0f}, 0xFF906040u);
    a->standWithEgg->child = Build({0.0f, 5.5f, 0.0f}, {1.6f, 2.0f, 1.6f}, 0xFFFFF8E0u);
    // Modelled about height zero, not at the stand's top of 1.75 + 1.75 = 3.5, so the height has
    // to come from where it is placed.
    a->standTop = Build({0.0f, 0.0f, 0.0f}, {4.0f, 0.25f, 4.0f}, 0xFFB08050u);
    // The fence: three boards, each a box centred on its node, the base raised 30 and the parts below it.
    a->fence = Build({0.0f, 30.0f, 0.0f}, {0.9375f, 5.25f, 18.25f}, 0xFF606870u);
    a->fence->child = Build({0.0f, 0.0f, 0.0f}, {0.9375f, 5.25f, 18.25f}, 0xFF707880u);
    a->fence->child->sibling = Build({0.0f, 0.0f, 0.0f}, {0.9375f, 5.25f, 18.25f}, 0xFF808890u);
    a->kartPass = Build({0.0f, 3.0f, 0.0f}, {3.0f, 2.0f, 0.2f}, 0xFF40A0F0u);
    OBJECT* key = Build({0.0f, 6.0f, 0.0f}, {0.6f, 4.0f, 0.4f}, 0xFFC0F0FFu);
    key->child = Build({0.0f, 3.0f, 0.0f}, {1.6f, 1.6f, 0.4f}, 0xFFC0F0FFu);
    // The child must be attached before this call, because the node count sizes the motion: shaft
    // and head give 2.
    a->iceKey = BuildAction(key, BuildSwayMotion(CountTreeNodes(key), 1, 40));
    OBJECT* card = Build({0.0f, 3.0f, 0.0f}, {2.5f, 1.5f, 0.2f}, 0xFFF0F0F0u);
    a->card = BuildAction(card, BuildSwayMotion(CountTreeNodes(card), 2, 16));
    return a;
}

} // namespace

CityItemArt& GetCityItemArt() {
    // A pointer to a heap object has no destructor to run at exit, so the art outlives other
    // statics. Callers get it non-const, and a change made by one is seen by all.
    static CityItemArt* art = BuildArt();
    return *art;
}

// In each row the second whole number is the facing and the first three floats are the place.
// Areas without items give an empty list.
std::vector<LayoutRow> CityItemRows(int32_t area) {
    std::vector<LayoutRow> out;
    switch (area) {
    case 0:
        // The egg shop: the stand at the seat spot, its fence across the shop's front, the eggs on the
        // counter; the mannequin, the pomi card and the key blocks about the square.
        out.push_back({"O EGGSTAND", 0, 0, 0, kCityEggSeatX, 0.0f, kCityEggSeatZ, 0.0f, 0.0f, 0.0f});
        out.push_back({"O S2SAKU", 0, 0, 0, 440.0f, 0.0f, 700.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O REALEGG", 0, 0, 0, 400.0f, 2.0f, 650.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O FAKEEGG", 0, 0, 0, 390.0f, 2.0f, 650.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O MANNEQUIN", 0, 0, 0, 560.0f, 0.0f, 650.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O POMICARD", 0, 0, 0, 580.0f, 2.0f, 620.0f, 0.0f, 0.0f, 0.0f});
        // Rows may repeat a name: these are two separate blocks, 50 apart in x.
        out.push_back({"O KEYBLOCK", 0, 0, 0, 600.0f, 0.0f, 1000.0f, 20.0f, 0.0f, 0.0f});
        out.push_back({"O KEYBLOCK", 0, 0, 0, 650.0f, 0.0f, 1000.0f, 20.0f, 0.0f, 0.0f});
        break;
    case 1:
        out.push_back({"O KEYICE", 0, 0, 0, -300.0f, 2.0f, 1200.0f, 0.0f, 0.0f, 0.0f});
        break;
    case 3:
        out.push_back({"O KARTPASS", 0, 0, 0, 300.0f, 2.0f, 1500.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O CARD", 0, 0, 0, 300.0f, 2.0f, 1250.0f, 0.0f, 0.0f, 0.0f});
        out.push_back({"O KEYICE", 0, 0, 0, 320.0f, 2.0f, 1250.0f, 0.0f, 0.0f, 0.0f});
        break;
    default:
        break;
    }
    return out;
}
