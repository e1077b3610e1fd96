/*
 * Builds the hammer game's machine, figures, pieces and room from plain boxes, and writes its
 * layout files. The shapes and the room are each made on the first call and then shared for the
 * life of the process, both using the texture list named by kHammerTexArchive.
 */
#include "content/hammerart.h"

#include "content/layoutfile.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "content/objectlists.h"
#include "lib3d/trig.h"

#include <vector>

namespace {

// Indexed by figure kind; a figure and its pieces take the same entry, so they match.
constexpr uint32_t kFigureColours[3] = {0xFFFFD020u, 0xFF40A0FFu, 0xFF303030u};

OBJECT* BuildMachine() {
    OBJECT* root = BuildBoxObject({0.0f, 6.4f, 0.0f}, {30.0f, 6.4f, 30.0f}, 0xFF8040C0u);
    OBJECT* last = nullptr;
    // Eight rim blocks between the holes make the table round-looking.
    for (int32_t i = 0; i < 8; ++i) {
        // Eight steps of 0x2000 make one full 0x10000 turn; the 0x1000 start puts block 0 at 22.5
        // degrees.
        const int32_t a = 0x1000 + 0x2000 * i;
        OBJECT* block =
            BuildBoxObject({hxCos(a) * 30.0f, 0.0f, hxSin(a) * 30.0f}, {9.0f, 6.4f, 9.0f}, 0xFFA060E0u);
        // The first block becomes the root's child and later ones chain as siblings, so all hang
        // directly under the root.
        if (last == nullptr)
            root->child = block;
        else
            last->sibling = block;
        last = block;
    }
    return root;
}

} // namespace

const HammerArt& GetHammerArt() {
    static const HammerArt* art = [] {
        auto* a = new HammerArt{};
        a->machine = BuildMachine();
        for (int32_t t = 0; t < 3; ++t) {
            a->figures[t] = BuildFigure(6, kFigureColours[t], 8.0f);
            // First argument grows per piece: 1.0, 1.3, 1.6.
            for (int32_t i = 0; i < 3; ++i)
                a->pieces[t][i] = BuildBoxModel({1.0f + 0.3f * float(i), 0.8f, 1.0f}, kFigureColours[t]);
            a->pieces[t][3] = nullptr;
        }
        a->backdrop = BuildBoxObject({0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.05f}, 0xFFFFFFFFu);
        a->glyph = BuildBoxObject({0.0f, 0.0f, 0.0f}, {24.0f, 24.0f, 1.0f}, 0xFFFFFFFFu);
        a->texList = GetLinkedTexList(kHammerTexArchive);
        return a;
    }();
    return *art;
}

LANDTABLE* BuildHammerRoomLand() {
    static LANDTABLE* land = [] {
        LANDTABLE* t = BuildArenaLand(300.0f, 0xFF404060u);
        t->texList = GetLinkedTexList(kHammerTexArchive);
        return t;
    }();
    return land;
}

bool WriteHammerLayouts(const std::string& folder) {
    const ObjectList* list = GetObjectListFor(0, 0);
    std::vector<LayoutRow> rows;
    rows.push_back(LayoutRow{"Minigame Mogura", 0, 0, 0, kHammerMachinePlace.x, kHammerMachinePlace.y,
                             kHammerMachinePlace.z, 0.0f, 0.0f, 0.0f});
    // Four rings at x -150, -50, 50 and 150, behind the player's start at z -90.
    for (int32_t i = 0; i < 4; ++i)
        rows.push_back(
            LayoutRow{"RING", 0, 0, 0, -150.0f + 100.0f * float(i), 10.0f, -180.0f, 0.0f, 0.0f, 0.0f});
    // A failure here returns before the second file is attempted.
    if (!WriteStemLayoutFiles(folder, "0000", "TO", BuildLayoutImage(list, rows))) return false;
    return WriteStemSetFile(folder, "0001", "TO", BuildLayoutImage(list, {}));
}
