// The shader set: eight shader files beside the program, paired into five programs (full, simple and
// unlit for the game's 3D drawing, UI for screen-space drawing, anti-aliasing for the final pass), and
// the program object that binds a vertex and a pixel shader together with its named sampler bindings.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vy/vy_direct3d_resource.h"

// A name -> entry map over 7-bit characters; entries are kept in insertion order in a slot array of 512.
class LookupTrie {
  public:
    static constexpr uint32_t kSlots = 512;
    LookupTrie();
    ~LookupTrie();
    LookupTrie(const LookupTrie&) = delete;
    LookupTrie& operator=(const LookupTrie&) = delete;

    // Enters `entry` under `name` (replacing an entry of the same name); false for an empty name, a
    // character above 127 or a full slot array.
    bool Insert(const char* name, void* entry);
    // The entry under `name`, or null.
    void* Find(const char* name) const;
    // Frees every node, starts a fresh root and forgets every entry.
    void Clear();
    uint32_t Count() const { return count_; }
    void* Entry(uint32_t i) const { return i < count_ ? slots_[i] : nullptr; }

  private:
    struct Node;
    static void FreeBelow(Node* node);
    Node* root_ = nullptr;
    void* slots_[kSlots] = {};
    uint32_t count_ = 0;
};

// Six binding categories per stage; the sixth holds the stage's sampler bindings.
constexpr int kBindingCategories = 6;
constexpr int kSamplerCategory = 5;

class ShaderProgram : public RenderResource {
  public:
    ShaderProgram();
    ~ShaderProgram() override;
    uint32_t GetSize() override;
    bool IsValid() override;

    // Per stage, a shader other than the current one empties that stage's bindings and is remembered.
    void SetShaders(ShaderResource* vertex, ShaderResource* pixel);
    // Binds both shaders (a missing one leaves the device's current one) and the named samplers.
    void Apply();
    // The device's shaders cleared.
    void Unbind();
    // Enters a sampler binding of `stage` (0 vertex, 1 pixel) under the shader's sampler name; the
    // program owns the binding from then on (also when refused, it is deleted). False when refused.
    bool AddSamplerBinding(uint32_t stage, const char* name, SamplerBinding* binding);
    // Number of entries of a stage's category.
    uint32_t BindingCount(uint32_t stage, int category) const;

    ShaderResource* VertexShader() const { return vertex_; }
    ShaderResource* PixelShader() const { return pixel_; }

  private:
    struct SamplerEntry;
    void ClearStage(uint32_t stage);
    LookupTrie tables_[2][kBindingCategories];
    ShaderResource* vertex_ = nullptr;
    ShaderResource* pixel_ = nullptr;
};

// The eight shader slots, in their load order.
enum ShaderSlot : int {
    kShaderMainVS,
    kShaderMainPS,
    kShaderSimplePS,
    kShaderUnlitPS,
    kShaderUiVS,
    kShaderUiPS,
    kShaderAntiAliasPS,
    kShaderAntiAliasVS,
    kShaderSlotCount
};

// The five programs.
enum ProgramSlot : int {
    kProgramFull,
    kProgramSimple,
    kProgramUnlit,
    kProgramUi,
    kProgramAntiAlias,
    kProgramCount
};

// The file of a shader slot ("Shader/TorvoVS.wvu" ...).
const char* ShaderFileName(int slot);

// The shader of a slot or the program of a slot; null before the first load.
ShaderResource* GetShaderSlot(int slot);
ShaderProgram* GetProgram(int slot);

// The program SelectProgram would bind now (ui: the screen-space program).
int ChooseProgram(bool ui);

// Releases the eight shaders, then the five programs (renderer destruction).
void ReleaseShaderSet();
