/*
 * Puts together box models, figures and sway motions into one art record per enemy family. The
 * first request for a family runs its Make function, and later requests return the same record.
 * Within a family the actions share one body tree, and the burst parts are the models of that same
 * tree, so a change to a model shows in both.
 */
#include "content/enemyart.h"

#include "content/modelkit.h"

#include <cstddef>
#include <vector>

namespace {

// The parts a broken enemy bursts into: the model of every node of its tree.
MODEL* const* PartsOf(OBJECT* root, int32_t most) {
    // Nodes are taken in tree order and those without a model are skipped without counting towards
    // the limit, so the list can be shorter than `most`.
    std::vector<MODEL*> found;
    const int32_t n = CountTreeNodes(root);
    for (int32_t i = 0; i < n && static_cast<int32_t>(found.size()) < most; ++i)
        if (OBJECT* node = TreeNodeAt(root, i); node != nullptr && node->model != nullptr)
            found.push_back(node->model);
    // One slot more than the models found holds the closing null; with no models the list is just
    // that null.
    auto* list = new MODEL*[found.size() + 1];
    for (size_t i = 0; i < found.size(); ++i)
        list[i] = found[i];
    list[found.size()] = nullptr;
    return list;
}

// A tread: a box whose six faces read one shared array of texture coordinates.
TreadArt MakeTread(VECTOR half, uint32_t colour) {
    TreadArt t;
    t.model = BuildBoxModel(half, colour);
    // Four corners per face: six faces give 24 entries, and face 2 owns entries 8 to 11.
    t.uvCount = 4 * t.model->meshsetCount;
    t.uvs = new MESHSET_UV[static_cast<size_t>(t.uvCount)];
    for (int32_t f = 0; f < t.model->meshsetCount; ++f) {
        MESHSET_UV* corner = t.uvs + 4 * f;
        corner[0] = {0, 0};
        corner[1] = {255, 0};
        corner[2] = {0, 255};
        corner[3] = {255, 255};
        // The face reads straight from the shared array, so rewriting `uvs` later changes the
        // model without touching its meshsets.
        t.model->meshsets[f].uvs = corner;
    }
    return t;
}

StriderArt* MakeStrider() {
    auto* a = new StriderArt();
    OBJECT* body = BuildFigure(9, 0xFF406080u, 12.0f);
    a->wander = BuildAction(body, BuildSwayMotion(CountTreeNodes(body), 0, 44));
    a->look = BuildAction(body, BuildSwayMotion(CountTreeNodes(body), 1, 60));
    a->chase = BuildAction(body, BuildSwayMotion(CountTreeNodes(body), 2, 30));
    a->parts = PartsOf(body, 9);
    return a;
}

TankArt* MakeTank() {
    auto* a = new TankArt();
    OBJECT* body = BuildBoxObject(VECTOR{0.0f, 6.0f, 0.0f}, VECTOR{9.0f, 3.0f, 6.0f}, 0xFF808040u);
    OBJECT* cab = BuildBoxObject(VECTOR{-2.0f, 4.5f, 0.0f}, VECTOR{4.0f, 1.5f, 4.0f}, 0xFF606030u);
    OBJECT* ram = BuildBoxObject(VECTOR{9.5f, -1.5f, 0.0f}, VECTOR{1.5f, 2.0f, 5.0f}, 0xFF909090u);
    a->treads[0] = MakeTread(VECTOR{9.0f, 2.5f, 1.5f}, 0xFF303030u);
    a->treads[1] = MakeTread(VECTOR{9.0f, 2.5f, 1.5f}, 0xFF303030u);
    // These two boxes are wanted for their nodes and positions; their models are replaced by the
    // treads' just below. That has to happen before PartsOf runs, or the burst would list the
    // small boxes.
    OBJECT* left = BuildBoxObject(VECTOR{0.0f, -3.5f, -5.5f}, VECTOR{1.0f, 1.0f, 1.0f}, 0xFF303030u);
    OBJECT* right = BuildBoxObject(VECTOR{0.0f, -3.5f, 5.5f}, VECTOR{1.0f, 1.0f, 1.0f}, 0xFF303030u);
    left->model = a->treads[0].model;
    right->model = a->treads[1].model;
    body->child = cab;
    cab->sibling = ram;
    ram->sibling = left;
    left->sibling = right;
    // Counted only after all the pieces are linked, so the motions and the parts list cover the
    // whole tree.
    const int32_t nodes = CountTreeNodes(body);
    a->drive = BuildAction(body, BuildSwayMotion(nodes, 3, 16));
    a->rev = BuildAction(body, BuildSwayMotion(nodes, 4, 16));
    // The exhaust stays outside the body tree, so the drive and rev motions don't move it and it
    // isn't among the parts.
    a->exhaust = BuildBoxObject(VECTOR{-10.5f, 7.0f, 0.0f}, VECTOR{1.5f, 1.0f, 1.0f}, 0xFFFF8020u);
    a->parts = PartsOf(body, nodes);
    return a;
}

MonkeyArt* MakeMonkey() {
    auto* a = new MonkeyArt();
    // Node 14 of the figure (the end of an arm chain) is the hand that holds the item.
    OBJECT* body = BuildFigure(21, 0xFF906030u, 10.0f);
    const int32_t nodes = CountTreeNodes(body);
    a->idle = BuildAction(body, BuildSwayMotion(nodes, 5, 16));
    a->idle2 = BuildAction(body, BuildSwayMotion(nodes, 6, 7));
    a->taunt1 = BuildAction(body, BuildSwayMotion(nodes, 7, 16));
    a->taunt2 = BuildAction(body, BuildSwayMotion(nodes, 8, 16));
    a->hop = BuildAction(body, BuildSwayMotion(nodes, 9, 16));
    a->toss = BuildAction(body, BuildSwayMotion(nodes, 10, 13));
    // Stops at the first eight models in tree order, although the figure is asked for with 21.
    a->parts = PartsOf(body, 8);
    a->bomb = BuildBoxObject(VECTOR{0.0f, 1.2f, 0.0f}, VECTOR{1.2f, 1.2f, 1.2f}, 0xFF202020u);
    a->fuse = BuildBoxObject(VECTOR{0.0f, 0.5f, 0.0f}, VECTOR{0.2f, 0.5f, 0.2f}, 0xFFE0C080u);
    a->spikeBall = BuildBoxObject(VECTOR{0.0f, 1.2f, 0.0f}, VECTOR{1.3f, 1.3f, 1.3f}, 0xFF909090u);
    a->spikeBall->child = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.4f, 2.0f, 0.4f}, 0xFFC0C0C0u);
    return a;
}

} // namespace

const StriderArt* GetStriderArt() {
    static const StriderArt* art = MakeStrider();
    return art;
}

// The record is const but the arrays it points to are not: writing to a tread's `uvs` changes that
// tread for every user of this art.
const TankArt* GetTankArt() {
    static const TankArt* art = MakeTank();
    return art;
}

const MonkeyArt* GetMonkeyArt() {
    static const MonkeyArt* art = MakeMonkey();
    return art;
}
