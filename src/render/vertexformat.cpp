/*
 * Pairs each flexible-vertex-format code with a vertex size and a device declaration.
 * CreateVertexDeclarations has ElementsFor turn a code's bits into an element list and stores the
 * new object both in the slot table, which the lookups search, and in the map, through which
 * DeleteVertexDeclarations frees it. The sizes are written by hand and must agree with the offsets
 * ElementsFor adds up.
 */
#include "render/vertexformat.h"

#include "vy/vy_direct3d_resource.h"

namespace {

struct FormatSlot {
    uint32_t code;
    uint32_t size;
    VertexDeclaration* declaration;
};

// The six coloured layouts, and the four without a colour that the lit chunk strips and their
// untextured and unlit relatives are written in (without a declaration they would never be drawn).
FormatSlot g_slots[] = {{66, 16, nullptr},  {68, 20, nullptr},  {82, 28, nullptr}, {322, 24, nullptr},
                        {324, 28, nullptr}, {338, 36, nullptr}, {2, 12, nullptr},  {18, 24, nullptr},
                        {258, 20, nullptr}, {274, 32, nullptr}};

// Flexible-vertex-format bits of the layouts above.
constexpr uint32_t kFvfPosition = 0x2;
constexpr uint32_t kFvfPretransformed = 0x4;
constexpr uint32_t kFvfNormal = 0x10;
constexpr uint32_t kFvfColour = 0x40;
constexpr uint32_t kFvfTexCoord = 0x100;

std::map<uint32_t, VertexDeclaration*> g_map;

constexpr uint32_t U(DeclType t) {
    return static_cast<uint32_t>(t);
}
constexpr uint32_t U(DeclUsage u) {
    return static_cast<uint32_t>(u);
}

// Elements of a code's layout on stream 0, closed by the end record.
std::vector<VertexElement> ElementsFor(uint32_t code) {
    std::vector<VertexElement> e;
    const bool pretransformed = (code & kFvfPretransformed) != 0 && (code & kFvfPosition) == 0;
    const bool normal = (code & kFvfNormal) != 0;
    const bool colour = (code & kFvfColour) != 0;
    const bool texcoord = (code & kFvfTexCoord) != 0;
    // Elements follow each other without gaps. Code 338 (0x152) puts the normal at 12, the colour
    // at 24 and the texture coordinate at 28; its 8 bytes end at the table's 36.
    uint32_t offset = 0;
    e.push_back({0, offset, pretransformed ? U(DeclType::kFloat4) : U(DeclType::kFloat3), 0,
                 U(DeclUsage::kPosition), 0});
    offset += pretransformed ? 16 : 12;
    if (normal) {
        e.push_back({0, offset, U(DeclType::kFloat3), 0, U(DeclUsage::kNormal), 0});
        offset += 12;
    }
    if (colour) {
        e.push_back({0, offset, U(DeclType::kColour), 0, U(DeclUsage::kColour), 0});
        offset += 4;
    }
    if (texcoord) e.push_back({0, offset, U(DeclType::kFloat2), 0, U(DeclUsage::kTexCoord), 0});
    e.push_back(kVertexElementEnd);
    return e;
}

} // namespace

void CreateVertexDeclarations() {
    for (FormatSlot& slot : g_slots) {
        if (slot.declaration != nullptr) continue;
        slot.declaration = new VertexDeclaration();
        // The element vector is a temporary that lives until Create returns.
        slot.declaration->Create(ElementsFor(slot.code).data());
        g_map[slot.code] = slot.declaration;
    }
}

VertexDeclaration* GetVertexDeclaration(uint32_t code) {
    for (const FormatSlot& slot : g_slots) {
        if (slot.code == code) return slot.declaration;
    }
    return nullptr;
}

uint32_t GetVertexSize(uint32_t code) {
    for (const FormatSlot& slot : g_slots) {
        if (slot.code == code) return slot.size;
    }
    // These codes have a size but no slot, so GetVertexDeclaration returns null for them. Bit 0x80
    // adds a second colour of 4 bytes: 194 (0xC2) is 12 + 4 + 4 = 20.
    switch (code) {
    case 130:
        return 16;
    case 194:
        return 20;
    case 386:
        return 24;
    case 450:
        return 28;
    default:
        return 0;
    }
}

std::map<uint32_t, VertexDeclaration*>& VertexDeclarationMap() {
    return g_map;
}

// Map and slots hold the same pointers, so each object is deleted once, through the map. The slots
// are then nulled, which lets CreateVertexDeclarations fill them again.
void DeleteVertexDeclarations() {
    for (auto& [code, declaration] : g_map)
        delete declaration;
    g_map.clear();
    for (FormatSlot& slot : g_slots)
        slot.declaration = nullptr;
}
