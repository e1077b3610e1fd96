/*
 * Supplies the garden's item rows, spawn positions, collision shapes, box models and motions
 * through plain getters. The item tables are filled by formula, numbered for the message file,
 * patched by hand and finally given their shop prices, and that order decides which value wins.
 * Models are built on request inside function-local statics and handed out as shared pointers, so
 * a change made through one pointer shows for every holder. A motion is sized to the node count of
 * the model it moves, so a model's tree and its motion have to change together.
 */
#include "content/gardenobjects.h"

#include "content/modelkit.h"

#include <cmath>
#include <vector>

namespace {

constexpr uint16_t kStockAny = 999;
// Stored in `spare` of two rows, hat 0 and fruit 24; the other rows hold 0 there.
constexpr uint16_t kNoRowMark = 0xFFFF;

// The market's goods: {index, price, sell value, emblems needed}. Every other row has price 0.
struct ShopRow {
    int32_t index;
    uint32_t price, sell;
    uint16_t emblems;
};
// Row 0, rows 14 to 27 and rows 41 to 68 are not listed, so their price stays 0.
constexpr ShopRow kEggShopRows[] = {
    {1, 500, 0, 999},    {2, 400, 0, 999},   {3, 800, 0, 999},    {4, 600, 0, 999},   {5, 600, 0, 999},
    {6, 500, 0, 999},    {7, 1000, 0, 999},  {8, 800, 0, 999},    {9, 500, 0, 999},   {10, 1500, 0, 999},
    {11, 800, 0, 999},   {12, 600, 0, 999},  {13, 2000, 0, 999},  {28, 5000, 0, 999}, {29, 4000, 0, 999},
    {30, 8000, 0, 999},  {31, 6000, 0, 999}, {32, 6000, 0, 999},  {33, 5000, 0, 999}, {34, 10000, 0, 999},
    {35, 8000, 0, 999},  {36, 5000, 0, 999}, {37, 15000, 0, 999}, {38, 8000, 0, 999}, {39, 6000, 0, 999},
    {40, 20000, 0, 999},
};
constexpr ShopRow kFruitShopRows[] = {
    {5, 120, 40, 0},  {6, 120, 40, 0},  {7, 80, 20, 0},       {8, 80, 20, 0},
    {9, 80, 20, 0},   {10, 300, 80, 0}, {11, 200, 50, 0},     {12, 400, 60, 999},
    {20, 300, 50, 0}, {21, 300, 50, 0}, {22, 1000, 100, 999}, {23, 1000, 100, 999},
};
// The order of these rows has no effect, since each carries its own index and no index appears
// twice.
constexpr ShopRow kHatShopRows[] = {
    {3, 2000, 500, 7},    {6, 2000, 500, 12},   {9, 2000, 500, 17},    {5, 4000, 1000, 27},
    {8, 4000, 1000, 22},  {10, 4000, 1000, 32}, {4, 6000, 1500, 42},   {7, 6000, 1500, 37},
    {11, 6000, 1500, 47}, {12, 8000, 2000, 52}, {13, 10000, 2500, 62}, {14, 20000, 5000, 72},
    {15, 3000, 700, 999},
};

// Clears every row's price and sets the shop's rows.
template <size_t N> void ApplyShopRows(std::vector<ItemEntry>& t, const ShopRow (&rows)[N]) {
    // Wipes buy prices only: an unlisted row keeps its sell price, stock rule and message numbers.
    // A price given to a row earlier is lost here, so a row goes on sale only by being listed in
    // the shop rows.
    for (ItemEntry& e : t)
        e.buyPrice = 0;
    for (const ShopRow& r : rows) {
        // The index is used as it stands, so a shop row must name a row inside its table: below 69
        // for eggs, 25 for fruit and 85 for hats.
        ItemEntry& e = t[size_t(r.index)];
        e.buyPrice = r.price;
        e.sellPrice = r.sell;
        e.stockRule = r.emblems;
    }
}

// Every row its own name and description in the item message file, from `first` on (two numbers a row);
// the rows that tell the tables apart keep theirs below kItemMessageKinds.
void NumberMessages(std::vector<ItemEntry>& t, int32_t first) {
    for (size_t i = 0; i < t.size(); ++i) {
        // Fruit starts at 100 + 2 * 69 = 238, so fruit row 3 gets name 244 and description 245.
        // The highest number, the description of hat row 84, is 288 + 169 = 457 and fits int16_t
        // easily.
        t[i].nameIndex = int16_t(first + 2 * int32_t(i));
        t[i].textIndex = int16_t(first + 2 * int32_t(i) + 1);
    }
}

// Rows by formula, with the rows that tell the tables apart set by hand afterwards.
std::vector<ItemEntry> MakeEggTable() {
    std::vector<ItemEntry> t(kEggItemCount);
    for (int32_t i = 0; i < kEggItemCount; ++i)
        t[size_t(i)] = ItemEntry{uint32_t(500 + 100 * (i % 10)), 0, kStockAny, -1, -1, 0};
    // Has to follow the formula, which leaves -1 in both numbers, and precede the rows set by
    // hand, whose own numbers (2 and 30, 3 and 31) it would overwrite.
    NumberMessages(t, kItemMessageEggs);
    t[0] = ItemEntry{0, 0, kStockAny, 2, 30, 0};
    t[1] = ItemEntry{500, 0, kStockAny, 3, 31, 0};
    // Comes last so that the shop decides price, sell value and stock rule; the message numbers
    // pass through untouched.
    ApplyShopRows(t, kEggShopRows);
    return t;
}

std::vector<ItemEntry> MakeFruitTable() {
    std::vector<ItemEntry> t(kFruitItemCount);
    for (int32_t i = 0; i < kFruitItemCount; ++i)
        t[size_t(i)] = ItemEntry{uint32_t(100 + 20 * i), uint32_t(30 + 5 * i), kStockAny, -1, -1, 0};
    NumberMessages(t, kItemMessageFruit);
    t[5] = ItemEntry{120, 40, 0, 38, 46, 0};
    t[22] = ItemEntry{1000, 100, kStockAny, 75, 77, 0};
    // Written after the numbering, so this row keeps -1 for both name and description.
    t[24] = ItemEntry{0, 0, kStockAny, -1, -1, kNoRowMark}; // the garden's own tree fruit
    ApplyShopRows(t, kFruitShopRows);
    return t;
}

std::vector<ItemEntry> MakeHatTable() {
    std::vector<ItemEntry> t(kHatItemCount);
    for (int32_t i = 0; i < kHatItemCount; ++i) {
        const bool shell = i >= 16;
        // Shell rows cost nothing and sell for 50. For the rest the stock rule is 7 + (i * 5) %
        // 66, so row 2 gives 17; the hand-set row 0 and the shop rows 3 to 15 replace it, which
        // leaves the formula's value in rows 1 and 2.
        t[size_t(i)] = ItemEntry{shell ? 0u : uint32_t(800 + 150 * i),
                                 uint32_t(shell ? 50 : 200 + 20 * i),
                                 uint16_t(shell ? kStockAny : 7 + (i * 5) % 66),
                                 -1,
                                 -1,
                                 0};
    }
    NumberMessages(t, kItemMessageHats);
    t[0] = ItemEntry{0, 0, kStockAny, -1, -1, kNoRowMark}; // no hat
    t[3] = ItemEntry{2000, 500, 7, 62, 73, 0};
    t[16] = ItemEntry{0, 50, kStockAny, 78, 78, 0};
    ApplyShopRows(t, kHatShopRows);
    return t;
}

// Shapes: cylinder (form 1) and sphere (form 0); the lying shape carries the lift key the player's grab
// looks for.
constexpr uint8_t kLiftKey = 146;
constexpr CollisionShape Cyl(uint8_t attr, uint8_t push, uint8_t damage, uint32_t flags, float y, float a,
                             float b) {
    return CollisionShape{attr, ShapeCylinder, push, damage, flags, {0.0f, y, 0.0f}, a, b, 0.0f, 0.0f, {}};
}
constexpr CollisionShape Sph(uint8_t attr, uint8_t push, uint8_t damage, uint32_t flags, float y, float a) {
    return CollisionShape{attr, ShapeSphere, push, damage, flags, {0.0f, y, 0.0f}, a, 0.0f, 0.0f, 0.0f, {}};
}

// The getters return bare pointers, so readers depend on the lengths in the header. A list shorter
// than its declared length would still compile and end in zeroed shapes. The lift key sits on the
// first shape here and in the hat, egg and animal tables.
const CollisionShape kFruitShapes[kItemShapeCount] = {
    Cyl(kLiftKey, 0x70, 0, 0x2400, 1.5f, 4.0f, 3.0f),
    Sph(0, 0x06, 12, 0, 1.2f, 2.0f),
    Cyl(131, 0x70, 12, 0, -4.0f, 4.2f, 8.0f),
};
const CollisionShape kHatShapes[kItemShapeCount] = {
    Cyl(kLiftKey, 0x70, 0, 0x2400, 1.5f, 4.0f, 3.0f),
    Sph(0, 0x06, 12, 0, 1.2f, 2.0f),
    Cyl(147, 0x70, 12, 0, -2.0f, 4.2f, 5.0f),
};
// The third shape departs from the fruit, hat and animal tables: a sphere without push or damage,
// flagged ShapeNoPartnerHit, in place of a cylinder with an attribute of its own.
const CollisionShape kEggShapes[kItemShapeCount] = {
    Cyl(kLiftKey, 0x70, 0, 0x2400, 1.5f, 3.0f, 2.0f),
    Sph(0, 0x07, 12, 0, 1.2f, 1.6f),
    Sph(0, 0x00, 0, ShapeNoPartnerHit, 1.5f, 3.0f),
};
const CollisionShape kAnimalShapes[kItemShapeCount] = {
    Cyl(kLiftKey, 112, 0, 0xA400, 1.5f, 4.0f, 3.0f),
    Sph(0, 6, 12, 0, 1.2f, 2.0f),
    Cyl(135, 112, 12, 0, -4.0f, 4.2f, 8.0f),
};
const CollisionShape kTreeShapes[kTreeShapeCount] = {
    Cyl(0, 0x70, 0, 0x2000, 16.0f, 8.0f, 16.0f),
    Cyl(0, 0x77, 0, 0x208000, 14.0f, 2.0f, 14.0f),
    Cyl(150, 0x70, 0, 0x3C8000, 15.0f, 12.0f, 15.0f),
    Sph(172, 0x70, 0, 0x3C8000, 0.0f, 30.0f),
    Sph(0, 0x70, 0, 0x248000, 0.0f, 6.0f),
    Sph(174, 0x70, 0, 0x3C8000, 0.0f, 20.0f),
    Cyl(0, 0x77, 0, 0x20A000, 5.0f, 0.4f, 5.0f),
    Sph(0, 0x77, 0, 0x8000, 28.0f, 2.5f),
    Sph(0, 0x77, 0, 0x8000, 10.0f, 2.5f),
};

// Each fruit in the colour its name suggests, so none draws dark. Rows of five: round, square, triangle,
// heart, star; peach, pear, acorn, walnut, chestnut; melon, grapes, mango, lemon, plum; fig, cherries,
// strawberry, coconut, date; banana, tangerine, golden apple, silver apple, garden fruit.
uint32_t FruitColour(int32_t index) {
    // clang-format off
    constexpr uint32_t kColours[kFruitItemCount] = {
        0xFFE03030u, 0xFFF0C020u, 0xFF60C040u, 0xFFA050D0u, 0xFFF08020u,
        0xFFFFB48Cu, 0xFFC8D850u, 0xFFB07840u, 0xFFC09868u, 0xFFA05C34u,
        0xFF9AD86Au, 0xFF9A4FC0u, 0xFFF0A030u, 0xFFF8E840u, 0xFFA03C80u,
        0xFF9A6A98u, 0xFFE02840u, 0xFFF04858u, 0xFFA07850u, 0xFFC07C40u,
        0xFFF4D848u, 0xFFF88C1Cu, 0xFFE8C040u, 0xFFC8CCD4u, 0xFF60B048u,
    };
    // clang-format on
    return kColours[index >= 0 && index < kFruitItemCount ? index : 0];
}

// Joins two nodes under a new root that has no model, giving three nodes in the order root, `a`,
// `b`. It overwrites `a`'s sibling link, so `a` must not already head a chain. The root's scale is
// set to 1 because a zero scale would collapse both children to a point.
OBJECT* Pair(OBJECT* a, OBJECT* b) {
    a->sibling = b;
    OBJECT* root = new OBJECT{};
    root->scl = VECTOR{1.0f, 1.0f, 1.0f};
    root->child = a;
    return root;
}

// Tree nodes: four branches around the trunk's top and three fruit places hanging below them.
constexpr int32_t kTreeChildren = 7;
// Follows the child order made by BuildTree: the first four phases belong to the branches, the
// last three to the fruit places. A full turn is 0x10000, so 0x2800 is 56.25 degrees.
constexpr int32_t kTreePhases[kTreeChildren] = {0, 0x2800, 0x5000, 0x7800, 0x1400, 0x6400, 0xB000};

OBJECT* BuildTree() {
    OBJECT* trunk = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{1.4f, 9.0f, 1.4f}, 0xFF805030u);
    // Moves the model and not the node: the trunk reaches from 0 to 18 while its node stays at
    // ground level, so the children's positions below are heights above the ground.
    ShiftModel(trunk->model, VECTOR{0.0f, 9.0f, 0.0f});
    // `link` is the pointer slot that the next child goes into: first the trunk's child, then the
    // sibling of the node added last. This keeps the children in creation order without a special
    // case for the first one.
    OBJECT** link = &trunk->child;
    for (int32_t i = 0; i < 4; ++i) {
        // Quarter turns, so branch 1 sits at about (4, 20, 0). With a half height of 4.5 the
        // leaves start at 15.5.
        const float a = float(i) * 1.5707963f;
        OBJECT* b = BuildBoxObject(VECTOR{std::sin(a) * 4.0f, 20.0f, std::cos(a) * 4.0f},
                                   VECTOR{6.0f, 4.5f, 6.0f}, 0xFF38A038u);
        *link = b;
        link = &b->sibling;
    }
    // Below the leaves, where they can be seen hanging.
    constexpr VECTOR kFruitPlaces[3] = {{7.5f, 15.0f, 2.5f}, {-6.5f, 14.5f, 5.0f}, {2.0f, 15.5f, -8.0f}};
    for (const VECTOR& p : kFruitPlaces) {
        // Only a position with unit scale; the model stays null, which is what tells a fruit place
        // from a branch.
        OBJECT* f = new OBJECT{};
        f->pos = p;
        f->scl = VECTOR{1.0f, 1.0f, 1.0f};
        *link = f;
        link = &f->sibling;
    }
    return trunk;
}

// The lower box spans heights 0 to 1.8 and the upper one 1.7 to 3.1; the small overlap leaves no
// gap between them. Through Pair the result has three nodes.
OBJECT* BuildEgg(uint32_t colour) {
    OBJECT* lower = BuildBoxObject(VECTOR{0.0f, 0.9f, 0.0f}, VECTOR{1.2f, 0.9f, 1.2f}, colour);
    OBJECT* upper = BuildBoxObject(VECTOR{0.0f, 2.4f, 0.0f}, VECTOR{0.9f, 0.7f, 0.9f}, colour);
    return Pair(lower, upper);
}

// One row per animal kind, found by position, so reordering the table changes which kind gets
// which name, colour and height.
struct AnimalLook {
    const char* name;
    uint32_t colour;
    float height;
};
constexpr AnimalLook kAnimals[kAnimalKinds] = {
    {"GOMA", 0xFFE0E0E8u, 2.2f}, {"PEN", 0xFF303848u, 2.6f},  {"RAKO", 0xFF807060u, 2.4f},
    {"KUJA", 0xFF3060C0u, 3.0f}, {"TUBA", 0xFF4080F0u, 2.0f}, {"OUM", 0xFF40C040u, 2.2f},
    {"BANB", 0xFFC09060u, 2.8f}, {"USA", 0xFFF0F0F0u, 2.2f},  {"WARA", 0xFF808080u, 2.0f},
    {"GORI", 0xFF404040u, 3.0f}, {"LION", 0xFFE0A040u, 3.0f}, {"ZOU", 0xFFA0A0B0u, 3.2f},
    {"MOGU", 0xFF604030u, 1.8f}, {"KOAR", 0xFF9090A0u, 2.4f}, {"SUKA", 0xFF202020u, 2.2f},
};
// Used for both the figure and its motions; the two must agree on the number of nodes.
constexpr int32_t kAnimalNodes = 6;
constexpr int32_t kAnimalMotionFrames = 17;

} // namespace

const ItemEntry* GardenItemTable(int32_t category, int32_t* count) {
    // The first call for any category builds all three tables. They are const and never resized,
    // so the returned row pointers stay valid.
    static const std::vector<ItemEntry> eggs = MakeEggTable();
    static const std::vector<ItemEntry> fruit = MakeFruitTable();
    static const std::vector<ItemEntry> hats = MakeHatTable();
    const std::vector<ItemEntry>* t = category == 1   ? &eggs
                                      : category == 3 ? &fruit
                                      : category == 9 ? &hats
                                                      : nullptr;
    // `count` may be null when the caller wants only the rows.
    if (count != nullptr) *count = t != nullptr ? int32_t(t->size()) : 0;
    return t != nullptr ? t->data() : nullptr;
}

VECTOR GardenSpawnPoint(int32_t stage, int32_t n) {
    // Must come before the centre lookup, which uses stage - 4 as an index.
    if (stage < 4 || stage > 6 || n < 0 || n >= kGardenSpawnPoints) return VECTOR{};
    // Two rings about the lawn's middle, clear of every pond and of the trees' trunks.
    constexpr VECTOR kCentre[3] = {{10.0f, 0.0f, 75.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 30.0f}};
    const VECTOR& c = kCentre[stage - 4];
    // Sixteen steps of 22.5 degrees, turned a little further for each stage. Stage 5, point 0 has
    // the angle 1.0 and the radius 42, which gives about (35.3, 2, 22.7).
    const float a = float(n) * 0.3926991f + float(stage) * 0.2f;
    // Even points take the outer ring and odd ones the inner, so neighbours in number never share
    // a ring.
    const float r = (n % 2) != 0 ? 28.0f : 42.0f;
    return VECTOR{c.x + std::sin(a) * r, 2.0f, c.z + std::cos(a) * r};
}

const CollisionShape* FruitShapes() {
    return kFruitShapes;
}
const CollisionShape* HatShapes() {
    return kHatShapes;
}
const CollisionShape* EggShapes() {
    return kEggShapes;
}
const CollisionShape* AnimalShapes() {
    return kAnimalShapes;
}
const CollisionShape* TreeShapes() {
    return kTreeShapes;
}

OBJECT* GardenItemModel(int32_t index) {
    static std::vector<OBJECT*> models;
    if (models.empty())
        for (int32_t i = 0; i < kFruitItemCount; ++i) {
            // `h` is both the centre height and the half height, so the box rests on 0 whatever
            // its size: index 7 has h = 0.8 and spans 0 to 1.6.
            const float h = 0.7f + 0.05f * float(i % 5);
            models.push_back(BuildBoxObject(VECTOR{0.0f, h, 0.0f}, VECTOR{0.8f, h, 0.8f}, FruitColour(i)));
        }
    return models[size_t(index >= 0 && index < kFruitItemCount ? index : 0)];
}

// Both boxes are centred on their origin, unlike the item models that rest on 0. The two are built
// together on the first call.
OBJECT* GardenTreeFruitModel(bool small) {
    static OBJECT* full = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{1.1f, 1.3f, 1.1f}, 0xFFF04020u);
    static OBJECT* little = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.9f, 0.9f, 0.9f}, 0xFF90D040u);
    return small ? little : full;
}

OBJECT* GardenHatModel(int32_t index) {
    // Kept for the whole process (never destroyed, so the models stay reachable to the end).
    static auto* models = new std::vector<OBJECT*>();
    if (models->empty())
        for (int32_t i = 1; i <= 15; ++i) {
            // The multipliers spread the colours, and the masks keep each channel within its byte:
            // hat 5 has red 265 & 0xFF = 9, green 485 & 0xFF = 229 and blue 235.
            const uint32_t colour = 0xFF000000u | (uint32_t(i * 53) & 0xFF) << 16 |
                                    (uint32_t(i * 97) & 0xFF) << 8 | (uint32_t(i * 31 + 80) & 0xFF);
            OBJECT* brim = BuildBoxObject(VECTOR{0.0f, 0.2f, 0.0f}, VECTOR{1.6f, 0.2f, 1.6f}, colour);
            OBJECT* top = BuildBoxObject(VECTOR{0.0f, 1.0f, 0.0f}, VECTOR{0.9f, 0.7f, 0.9f}, colour);
            models->push_back(Pair(brim, top));
        }
    // Hat 1 is stored at position 0, hence the subtraction. Index 0, which means no hat, and the
    // shell rows from 16 on also get hat 1's model, so a caller has to sort those out first.
    return (*models)[size_t(index >= 1 && index <= 15 ? index - 1 : 0)];
}

OBJECT* GardenTreeModel() {
    static OBJECT* tree = BuildTree();
    return tree;
}

int32_t GardenTreeNodePhase(int32_t n) {
    // The second remainder brings negative numbers into range: -1 becomes 6 and yields 0xB000,
    // while 7 wraps round to 0.
    return kTreePhases[((n % kTreeChildren) + kTreeChildren) % kTreeChildren];
}

OBJECT* GardenEggModel() {
    static OBJECT* egg = BuildEgg(0xFFF8F0E0u);
    return egg;
}
// The node count is taken from the egg model itself, so asking for the motion also builds the
// model.
MOTION* GardenEggWobbleMotion() {
    static MOTION* m = BuildSwayMotion(CountTreeNodes(GardenEggModel()), 3, kEggWobbleFrames);
    return m;
}
OBJECT* GardenEggCrackModel() {
    static OBJECT* egg = BuildEgg(0xFFE8D8B0u);
    return egg;
}
// Both motions are made on the first call, one frame longer than the wobble. 0 picks the first and
// any other value the second.
MOTION* GardenEggCrackMotion(int32_t which) {
    static MOTION* a = BuildSwayMotion(CountTreeNodes(GardenEggCrackModel()), 5, kEggWobbleFrames + 1);
    static MOTION* b = BuildSwayMotion(CountTreeNodes(GardenEggCrackModel()), 6, kEggWobbleFrames + 1);
    return which == 0 ? a : b;
}
OBJECT* GardenEggBrokenModel() {
    static OBJECT* broken = BuildBoxObject(VECTOR{0.0f, 0.3f, 0.0f}, VECTOR{1.2f, 0.3f, 1.2f}, 0xFFE8D8B0u);
    return broken;
}

// Returns null for an unknown kind, while AnimalModel and AnimalMotion fall back to kind 0.
const char* AnimalTexListName(int32_t kind) {
    return kind >= 0 && kind < kAnimalKinds ? kAnimals[kind].name : nullptr;
}

OBJECT* AnimalModel(int32_t kind) {
    static OBJECT* models[kAnimalKinds] = {};
    const int32_t k = kind >= 0 && kind < kAnimalKinds ? kind : 0;
    // Each kind is built when first asked for; a null slot means not built yet.
    if (models[k] == nullptr) models[k] = BuildFigure(kAnimalNodes, kAnimals[k].colour, kAnimals[k].height);
    return models[k];
}

MOTION* AnimalMotion(int32_t kind, int32_t n) {
    const int32_t k = kind >= 0 && kind < kAnimalKinds ? kind : 0;
    // Gives each kind its own block of four numbers: kind 2, motion 1 passes 9, and the whole
    // range is 0 to 59. The mask wraps `n`, so 5 acts as 1, and it relies on kAnimalMotions being
    // 4.
    return BuildSwayMotion(kAnimalNodes, k * kAnimalMotions + (n & 3), kAnimalMotionFrames);
}
