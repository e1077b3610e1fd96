/*
 * Loads the shader files into slots, pairs them into programs and binds the program that suits the
 * current draw. LoadShaders fills the shader slots first, since the programs are then built from
 * pointers to them. SelectProgram lets ChooseProgram pick a program from the override, the level
 * and the render settings, and Apply hands its shaders and named samplers to the device. The
 * programs own their sampler bindings, which they find by name through LookupTrie, but not their
 * shaders; those belong to the slot array and are freed by ReleaseShaderSet or replaced by a
 * reload.
 */
#include "render/shaders.h"

#include <cstring>

#include "gamestate.h"
#include "orv/ORVFileStream.h"
#include "render/Renderer.h"
#include "render/rendererstate.h"
#include "render/shaderconst.h"
#include "vy/vy_direct3d_texture.h"

// LookupTrie ---------------------------------------------------------------------------------------------

struct LookupTrie::Node {
    // One child for each 7-bit character, so a lookup costs one step per character of the name.
    Node* children[128] = {};
    uint32_t slot = 0; // 1 + index into the slot array; 0: no entry ends here
    uint32_t spare = 0;
};

LookupTrie::LookupTrie() : root_(new Node()) {}

LookupTrie::~LookupTrie() {
    FreeBelow(root_);
    delete root_;
}

// Frees everything under the node but not the node itself, so callers delete the root on their
// own. The recursion goes as deep as the longest name.
void LookupTrie::FreeBelow(Node* node) {
    for (Node*& child : node->children) {
        if (child == nullptr) continue;
        FreeBelow(child);
        delete child;
        child = nullptr;
    }
}

// Frees nodes only. The entries are untyped pointers, so whoever owns them must delete them first,
// as ClearStage does.
void LookupTrie::Clear() {
    FreeBelow(root_);
    delete root_;
    root_ = new Node();
    count_ = 0;
}

bool LookupTrie::Insert(const char* name, void* entry) {
    if (name == nullptr || *name == '\0') return false;
    // The whole name is checked before any node is made, so a refused character leaves no partial
    // path behind.
    for (const char* p = name; *p != '\0'; ++p) {
        if (static_cast<unsigned char>(*p) > 127) return false;
    }
    Node* node = root_;
    for (const char* p = name; *p != '\0'; ++p) {
        Node*& child = node->children[static_cast<unsigned char>(*p)];
        if (child == nullptr) child = new Node();
        node = child;
    }
    if (node->slot != 0) {
        // The name keeps its place in the order. The former entry is merely overwritten, not
        // freed.
        slots_[node->slot - 1] = entry;
        return true;
    }
    // Nodes made on the way stay, but with slot 0, so Find still returns null for the name.
    if (count_ >= kSlots) return false;
    slots_[count_] = entry;
    // Stores the index plus one: the first entry sits in slots_[0] and its node holds 1, which
    // leaves 0 free to mean none.
    node->slot = ++count_;
    return true;
}

void* LookupTrie::Find(const char* name) const {
    if (name == nullptr || *name == '\0') return nullptr;
    const Node* node = root_;
    for (const char* p = name; *p != '\0' && node != nullptr; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        node = c < 128 ? node->children[c] : nullptr;
    }
    // A name that is only the start of a longer one ends on a node with slot 0 and yields null.
    return node != nullptr && node->slot != 0 ? slots_[node->slot - 1] : nullptr;
}

// ShaderProgram ------------------------------------------------------------------------------------------

// A sampler entry: the owned binding, the shader's name for it and the caches of its lookup.
struct ShaderProgram::SamplerEntry {
    SamplerBinding* binding;
    std::string name;
    // Apply passes both caches by address. They outlive a replaced binding, as name and shader
    // stay the same, and go with the entry when the stage gets another shader.
    uintptr_t handleCache = 0;
    int32_t samplerCache = -1;
};

ShaderProgram::ShaderProgram() {
    RegisterAs(ResourceKind_ShaderProgram);
}

// Deletes the bindings but leaves the shaders alone, since several programs can share one.
ShaderProgram::~ShaderProgram() {
    ClearStage(0);
    ClearStage(1);
}

// The entries must be deleted while the table still lists them; clearing the table first would
// lose the pointers.
void ShaderProgram::ClearStage(uint32_t stage) {
    LookupTrie& samplers = tables_[stage][kSamplerCategory];
    for (uint32_t i = 0; i < samplers.Count(); ++i) {
        auto* entry = static_cast<SamplerEntry*>(samplers.Entry(i));
        delete entry->binding;
        delete entry;
    }
    for (LookupTrie& table : tables_[stage])
        table.Clear();
}

// Adds up bound textures and shaders. A texture bound under two names counts twice, and a shared
// shader counts in each program.
uint32_t ShaderProgram::GetSize() {
    uint32_t size = 0;
    for (const auto& stage : tables_) {
        const LookupTrie& samplers = stage[kSamplerCategory];
        for (uint32_t i = 0; i < samplers.Count(); ++i) {
            if (RenderTexture* t = static_cast<SamplerEntry*>(samplers.Entry(i))->binding->texture)
                size += t->GetSize();
        }
    }
    if (vertex_ != nullptr) size += vertex_->GetSize();
    if (pixel_ != nullptr) size += pixel_->GetSize();
    return size;
}

// Missing textures and shaders do not count against the program; only one that is present and not
// valid does.
bool ShaderProgram::IsValid() {
    for (const auto& stage : tables_) {
        const LookupTrie& samplers = stage[kSamplerCategory];
        for (uint32_t i = 0; i < samplers.Count(); ++i) {
            RenderTexture* t = static_cast<SamplerEntry*>(samplers.Entry(i))->binding->texture;
            if (t != nullptr && !t->IsValid()) return false;
        }
    }
    return (vertex_ == nullptr || vertex_->IsValid()) && (pixel_ == nullptr || pixel_->IsValid());
}

void ShaderProgram::SetShaders(ShaderResource* vertex, ShaderResource* pixel) {
    // Bindings are looked up by the shader's own sampler names, so they are dropped with the
    // shader. Setting the same pointer again keeps them.
    if (vertex != vertex_) {
        ClearStage(0);
        vertex_ = vertex;
    }
    if (pixel != pixel_) {
        ClearStage(1);
        pixel_ = pixel;
    }
}

bool ShaderProgram::AddSamplerBinding(uint32_t stage, const char* name, SamplerBinding* binding) {
    if (stage > 1 || binding == nullptr) {
        delete binding;
        return false;
    }
    LookupTrie& samplers = tables_[stage][kSamplerCategory];
    // The old binding is deleted first, so the caller must pass a new object, not the one already
    // stored under this name.
    if (auto* old = static_cast<SamplerEntry*>(samplers.Find(name))) {
        delete old->binding;
        old->binding = binding;
        return true;
    }
    // A null name gets this far because Find returns null for it. The empty string avoids building
    // a std::string from null, and Insert then refuses the name.
    auto* entry = new SamplerEntry{binding, name != nullptr ? name : ""};
    if (!samplers.Insert(name, entry)) {
        delete binding;
        delete entry;
        return false;
    }
    return true;
}

uint32_t ShaderProgram::BindingCount(uint32_t stage, int category) const {
    if (stage > 1 || category < 0 || category >= kBindingCategories) return 0;
    return tables_[stage][category].Count();
}

void ShaderProgram::Apply() {
    RenderDevice* device = GetCurrentRenderDevice();
    if (device == nullptr) return;
    // The shaders go first, then the samplers, each looked up by name in the shader of its stage.
    device->SetShaders(vertex_, pixel_);
    ShaderResource* shaders[2] = {vertex_, pixel_};
    for (uint32_t stage = 0; stage < 2; ++stage) {
        const LookupTrie& samplers = tables_[stage][kSamplerCategory];
        for (uint32_t i = 0; i < samplers.Count(); ++i) {
            auto* entry = static_cast<SamplerEntry*>(samplers.Entry(i));
            device->SetSamplerByName(shaders[stage], entry->name.c_str(), entry->binding, &entry->handleCache,
                                     &entry->samplerCache);
        }
    }
}

void ShaderProgram::Unbind() {
    if (RenderDevice* device = GetCurrentRenderDevice()) device->ClearShaders();
}

// The shader set ----------------------------------------------------------------------------------------

namespace {

struct ShaderFile {
    const char* path;
    bool pixel;
};
// Indexed by ShaderSlot, so the order must match the enum; note that the anti-aliasing pixel
// shader comes before its vertex shader.
const ShaderFile kShaderFiles[kShaderSlotCount] = {
    {"Shader/TorvoVS.wvu", false},       {"Shader/TorvoPS.wpu", true},
    {"Shader/TorvoPS_Simple.wpu", true}, {"Shader/TorvoPS_No_Lighting.wpu", true},
    {"Shader/TorvoUIVS.wvu", false},     {"Shader/TorvoUIPS.wpu", true},
    {"Shader/TorvoFXAA.wpu", true},      {"Shader/TorvoFXAA.wvu", false},
};

struct ProgramPair {
    int vertex;
    int pixel;
};
// Indexed by ProgramSlot. The first three programs share one vertex shader and differ only in the
// pixel shader.
const ProgramPair kPrograms[kProgramCount] = {
    {kShaderMainVS, kShaderMainPS}, {kShaderMainVS, kShaderSimplePS},         {kShaderMainVS, kShaderUnlitPS},
    {kShaderUiVS, kShaderUiPS},     {kShaderAntiAliasVS, kShaderAntiAliasPS},
};

ShaderResource* g_shaders[kShaderSlotCount] = {};
ShaderProgram* g_programs[kProgramCount] = {};

void ReleaseShader(ShaderResource*& shader) {
    if (shader == nullptr) return;
    shader->Release();
    delete shader;
    shader = nullptr;
}

void ReleaseProgram(ShaderProgram*& program) {
    delete program;
    program = nullptr;
}

} // namespace

const char* ShaderFileName(int slot) {
    return slot >= 0 && slot < kShaderSlotCount ? kShaderFiles[slot].path : "";
}

ShaderResource* GetShaderSlot(int slot) {
    return slot >= 0 && slot < kShaderSlotCount ? g_shaders[slot] : nullptr;
}

ShaderProgram* GetProgram(int slot) {
    return slot >= 0 && slot < kProgramCount ? g_programs[slot] : nullptr;
}

// Between the two loops the programs hold pointers to deleted shaders. That works because their
// destructor does not touch the shaders, and it must stay so.
void ReleaseShaderSet() {
    for (ShaderResource*& shader : g_shaders)
        ReleaseShader(shader);
    for (ShaderProgram*& program : g_programs)
        ReleaseProgram(program);
}

void Renderer::LoadShaders() {
    for (int slot = 0; slot < kShaderSlotCount; ++slot) {
        ORVFileStream file;
        // A file that does not load leaves the slot as it was: the earlier shader on a reload,
        // null on a first load.
        if (!file.Load(kShaderFiles[slot].path, kShaderFileLimit)) continue;
        ReleaseShader(g_shaders[slot]);
        if (kShaderFiles[slot].pixel)
            g_shaders[slot] = new PixelShaderResource();
        else
            g_shaders[slot] = new VertexShaderResource();
        g_shaders[slot]->Create(file.GetData(), file.GetSize());
    }
    for (int p = 0; p < kProgramCount; ++p) {
        // All programs are rebuilt, since the old ones may point to shaders just replaced. Sampler
        // bindings added to them are lost and must be added again.
        ReleaseProgram(g_programs[p]);
        g_programs[p] = new ShaderProgram();
        g_programs[p]->SetShaders(g_shaders[kPrograms[p].vertex], g_shaders[kPrograms[p].pixel]);
    }
}

// Decides in a fixed order: screen-space drawing, then the override, then the level, then the
// render settings.
int ChooseProgram(bool ui) {
    if (ui) return kProgramUi;
    const Renderer* r = GetRenderer();
    // No renderer counts as -1. Values without a case, 3 among them, fall through to the automatic
    // choice.
    switch (r != nullptr ? r->programOverride : -1) {
    case 0:
        return kProgramFull;
    case 1:
        return kProgramSimple;
    case 2:
        return kProgramUnlit;
    case 4:
        return kProgramAntiAlias;
    default:
        break;
    }
    const GameStateWords& game = GetGameState();
    // Level above, act in the low byte: level 6, act 1 gives 0x601. The four pairs tested below
    // are drawn unlit even with fog or a palette on.
    const int32_t key = (static_cast<int32_t>(game.level) << 8) | static_cast<int32_t>(game.act);
    if (key == 0x200 || key == 0x201 || key == 0x601 || key == 0x700) return kProgramUnlit;
    const bool fog = r != nullptr && r->fogEnabled != 0;
    const bool palette = r != nullptr && r->paletteMode != 0;
    // One of these features is enough to call for the full program; the simple one serves when
    // none is on.
    if (fog || palette || ShaderFlag42() || ShaderFlag36() || ShaderFlag39() || ShaderFlag38())
        return kProgramFull;
    return kProgramSimple;
}

void Renderer::SelectProgram(bool ui) {
    // Before the first LoadShaders the slot is null and the device keeps what it has bound.
    if (ShaderProgram* program = g_programs[ChooseProgram(ui)]) program->Apply();
}

void Renderer::SetProgramOverride(int32_t override) {
    // Takes effect at the next SelectProgram; the program already bound stays.
    programOverride = override;
}
