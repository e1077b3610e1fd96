/*
 * Wraps a Direct3D 9 style device for the renderer: engine enums go through translation tables,
 * and binds, states and float constants that the device already holds are not sent again. Render
 * states and shader constants are also written to two process-wide lists, which ReapplyStates
 * replays after a reset. What the device holds is tracked by epoch: raising the epoch makes
 * earlier knowledge void at once. A device must be initialised before drawing, normally through
 * SetCurrentRenderDevice, and Shutdown gives its objects back before the device goes. A reset runs
 * in a fixed order: unbind, lost callback, Reset, reset callback.
 */
#include "vy/vy_direct3d.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "host/debuglog.h"
#include "vy/vy_direct3d_create.h"
#include "vy/vy_direct3d_platform.h"
#include "vy/vy_direct3d_resource.h"
#include "vy/vy_direct3d_texture.h"

namespace gfx = host::gfx;

// ---- Translation tables ----

namespace {

// ForwardLookup indexes by row position, so in a table used that way row n must hold engine value
// n. Fill mode 2 reads row 2 and gives device value 3. Insert new rows only at the end, or
// renumber the engine enum with them.
constexpr EnumPair kFillModePairs[] = {{0, 1}, {1, 2}, {2, 3}};
// Keyed by bit rather than by row position. The bits are the same on both sides, which is why
// Clear masks its flags and passes them on without a lookup.
constexpr EnumPair kClearFlagsPairs[] = {{1, 1}, {2, 2}, {4, 4}};
constexpr EnumPair kAddressModePairs[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}};
// Used in both directions: ToFormat turns settings into device formats, and the constructor turns
// the device's formats back. Row 0 is kUnknown, so a format missing from the table also comes back
// as 0, the unknown format.
constexpr EnumPair kRenderFormatPairs[] = {{0, uint32_t(gfx::Format::kUnknown)},
                                           {1, uint32_t(gfx::Format::kR8G8B8)},
                                           {2, uint32_t(gfx::Format::kA8R8G8B8)},
                                           {3, uint32_t(gfx::Format::kX8R8G8B8)},
                                           {4, uint32_t(gfx::Format::kR5G6B5)},
                                           {5, uint32_t(gfx::Format::kX1R5G5B5)},
                                           {6, uint32_t(gfx::Format::kA1R5G5B5)},
                                           {7, uint32_t(gfx::Format::kA4R4G4B4)},
                                           {8, uint32_t(gfx::Format::kA8)},
                                           {9, uint32_t(gfx::Format::kA2B10G10R10)},
                                           {10, uint32_t(gfx::Format::kA8B8G8R8)},
                                           {11, uint32_t(gfx::Format::kA2R10G10B10)},
                                           {12, uint32_t(gfx::Format::kA16B16G16R16)},
                                           {13, uint32_t(gfx::Format::kL8)},
                                           {14, uint32_t(gfx::Format::kA8L8)},
                                           {15, uint32_t(gfx::Format::kDXT1)},
                                           {16, uint32_t(gfx::Format::kDXT2)},
                                           {17, uint32_t(gfx::Format::kDXT3)},
                                           {18, uint32_t(gfx::Format::kDXT4)},
                                           {19, uint32_t(gfx::Format::kDXT5)},
                                           {20, uint32_t(gfx::Format::kD16Lockable)},
                                           {21, uint32_t(gfx::Format::kD32)},
                                           {22, uint32_t(gfx::Format::kD24S8)},
                                           {23, uint32_t(gfx::Format::kD24X8)},
                                           {24, uint32_t(gfx::Format::kD16)},
                                           {25, uint32_t(gfx::Format::kD32FLockable)},
                                           {26, uint32_t(gfx::Format::kR16F)},
                                           {27, uint32_t(gfx::Format::kG16R16F)},
                                           {28, uint32_t(gfx::Format::kA16B16G16R16F)},
                                           {29, uint32_t(gfx::Format::kR32F)},
                                           {30, uint32_t(gfx::Format::kG32R32F)},
                                           {31, uint32_t(gfx::Format::kA32B32G32R32F)}};
constexpr EnumPair kImageFileFormatPairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                              {5, 5}, {6, 6}, {7, 7}, {8, 8}};
constexpr EnumPair kFilterModePairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
constexpr EnumPair kBlendFactorPairs[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5},
                                          {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}};
constexpr EnumPair kPrimitiveKindPairs[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
constexpr EnumPair kDeclTypePairs[] = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},
                                       {6, 6},   {7, 7},   {8, 8},   {9, 9},   {10, 10}, {11, 11},
                                       {12, 12}, {13, 13}, {14, 14}, {15, 15}, {16, 16}, {17, 17}};
constexpr EnumPair kDeclMethodPairs[] = {{0, 0}};
// Device usage 9 has no row, so from engine value 9 on the two numberings differ by one: 9 gives
// 10 and 12 gives 13.
constexpr EnumPair kDeclUsagePairs[] = {{0, 0}, {1, 1}, {2, 2},  {3, 3},   {4, 4},   {5, 5},  {6, 6},
                                        {7, 7}, {8, 8}, {9, 10}, {10, 11}, {11, 12}, {12, 13}};
// These ids are what RecordedRenderStates and heldStates_ are keyed by. The row count must stay
// equal to kWrapperStates, since TranslateStates walks exactly that many rows.
constexpr EnumPair kRenderStateIdPairs[] = {{0, uint32_t(gfx::RenderState::kFillMode)},
                                            {1, uint32_t(gfx::RenderState::kShadeMode)},
                                            {2, uint32_t(gfx::RenderState::kCullMode)},
                                            {3, uint32_t(gfx::RenderState::kZEnable)},
                                            {4, uint32_t(gfx::RenderState::kZFunc)},
                                            {5, uint32_t(gfx::RenderState::kZWriteEnable)},
                                            {6, uint32_t(gfx::RenderState::kAlphaTestEnable)},
                                            {7, uint32_t(gfx::RenderState::kAlphaBlendEnable)},
                                            {8, uint32_t(gfx::RenderState::kSrcBlend)},
                                            {9, uint32_t(gfx::RenderState::kDestBlend)},
                                            {10, uint32_t(gfx::RenderState::kAlphaFunc)},
                                            {11, uint32_t(gfx::RenderState::kAlphaRef)},
                                            {12, uint32_t(gfx::RenderState::kStencilEnable)},
                                            {13, uint32_t(gfx::RenderState::kStencilFail)},
                                            {14, uint32_t(gfx::RenderState::kStencilZFail)},
                                            {15, uint32_t(gfx::RenderState::kStencilPass)},
                                            {16, uint32_t(gfx::RenderState::kStencilFunc)},
                                            {17, uint32_t(gfx::RenderState::kStencilRef)},
                                            {18, uint32_t(gfx::RenderState::kStencilMask)},
                                            {19, uint32_t(gfx::RenderState::kStencilWriteMask)},
                                            {20, uint32_t(gfx::RenderState::kColorWriteEnable)}};
constexpr EnumPair kShadeModePairs[] = {{0, 1}, {1, 2}};
constexpr EnumPair kCullModePairs[] = {{0, 1}, {1, 2}, {2, 3}};
constexpr EnumPair kCompareFuncPairs[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}};
constexpr EnumPair kResourcePoolPairs[] = {{0, 0}, {1, 1}, {2, 2}};
constexpr EnumPair kRenderTargetSlotPairs[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
// The kinds map to sample counts 0, 2 and 4. A device value between them, such as 3, has no row
// and reads back as kind 0.
constexpr EnumPair kMultisampleKindPairs[] = {{0, 0}, {1, 2}, {2, 4}};
constexpr EnumPair kLockModePairs[] = {
    {0, 0}, {1, gfx::kLockDiscard}, {2, gfx::kLockReadOnly}, {3, gfx::kLockNoOverwrite}};
constexpr EnumPair kStencilOpPairs[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}};

// Takes the row count from the array type, so a table's count follows when rows are added or
// removed.
template <size_t N> constexpr EnumTable Table(const EnumPair (&pairs)[N]) {
    return {pairs, uint32_t(N)};
}

} // namespace

const EnumTable kFillModeTable = Table(kFillModePairs), kClearFlagsTable = Table(kClearFlagsPairs),
                kAddressModeTable = Table(kAddressModePairs), kRenderFormatTable = Table(kRenderFormatPairs),
                kImageFileFormatTable = Table(kImageFileFormatPairs),
                kFilterModeTable = Table(kFilterModePairs), kBlendFactorTable = Table(kBlendFactorPairs),
                kPrimitiveKindTable = Table(kPrimitiveKindPairs), kDeclTypeTable = Table(kDeclTypePairs),
                kDeclMethodTable = Table(kDeclMethodPairs), kDeclUsageTable = Table(kDeclUsagePairs),
                kRenderStateIdTable = Table(kRenderStateIdPairs), kShadeModeTable = Table(kShadeModePairs),
                kCullModeTable = Table(kCullModePairs), kCompareFuncTable = Table(kCompareFuncPairs),
                kResourcePoolTable = Table(kResourcePoolPairs),
                kRenderTargetSlotTable = Table(kRenderTargetSlotPairs),
                kMultisampleKindTable = Table(kMultisampleKindPairs), kLockModeTable = Table(kLockModePairs),
                kStencilOpTable = Table(kStencilOpPairs);

// The bounds check turns an out-of-range engine value into device value 0 instead of reading past
// the table. For tables whose device values start at 1, such as compare functions, 0 is thus not
// one of the listed values.
uint32_t ForwardLookup(const EnumTable& table, uint32_t engine) {
    return engine < table.count ? table.pairs[engine].device : 0;
}

// A linear search for the first row with this device value. A miss returns 0, which the caller
// cannot tell from a real engine value 0.
uint32_t ReverseLookup(const EnumTable& table, uint32_t device) {
    for (uint32_t i = 0; i < table.count; ++i) {
        if (table.pairs[i].device == device) return table.pairs[i].engine;
    }
    return 0;
}

// One entry per device state id, in the order the ids were first set. ReapplyStates replays the
// list after a reset, so it holds device ids and device values, not engine ones.
std::vector<RecordedRenderState> RecordedRenderStates;
// One entry per stage and start register, replayed by ReapplyShaderConstants. The lists belong to
// the process, not to a device, so they outlive a wrapper.
std::vector<ConstantRecord> RecordedConstants;

// ---- The current device ----

namespace {
// Not owned: ReleaseCurrentRenderDevice shuts the device down but does not delete it.
RenderDevice* g_currentDevice = nullptr;

gfx::Format ToFormat(RenderFormat f) {
    return gfx::Format(ForwardLookup(kRenderFormatTable, uint32_t(f)));
}

// The state's translation group.
enum class StateGroup { Table, Enable, Raw, ColourMask };
// The table is set only for StateGroup::Table; code must look at the group before it follows the
// pointer.
struct StateRule {
    StateGroup group;
    const EnumTable* table;
};
// Chooses how a state's value is translated. States that share a value set share a table, for
// example the depth, alpha and stencil functions.
StateRule RuleFor(RenderStateId id) {
    switch (id) {
    case RenderStateId::kFillMode:
        return {StateGroup::Table, &kFillModeTable};
    case RenderStateId::kShadeMode:
        return {StateGroup::Table, &kShadeModeTable};
    case RenderStateId::kCullMode:
        return {StateGroup::Table, &kCullModeTable};
    case RenderStateId::kZFunc:
    case RenderStateId::kAlphaFunc:
    case RenderStateId::kStencilFunc:
        return {StateGroup::Table, &kCompareFuncTable};
    case RenderStateId::kSrcBlend:
    case RenderStateId::kDestBlend:
        return {StateGroup::Table, &kBlendFactorTable};
    case RenderStateId::kStencilFail:
    case RenderStateId::kStencilZFail:
    case RenderStateId::kStencilPass:
        return {StateGroup::Table, &kStencilOpTable};
    case RenderStateId::kZEnable:
    case RenderStateId::kZWriteEnable:
    case RenderStateId::kAlphaTestEnable:
    case RenderStateId::kAlphaBlendEnable:
    case RenderStateId::kStencilEnable:
        return {StateGroup::Enable, nullptr};
    case RenderStateId::kColourWriteEnable:
        return {StateGroup::ColourMask, nullptr};
    default:
        // Reference values and stencil masks end here: they are plain numbers, so the value passes
        // through unchanged.
        return {StateGroup::Raw, nullptr};
    }
}

// Where each device state id sits in RecordedRenderStates, so a set (several per draw) finds its record
// at once. An entry is a hint, checked against the record it names: a list cleared behind its back (tests
// do) costs one search that puts the hint right again.
constexpr uint32_t kIndexedStates = 256;
int32_t g_stateAt[kIndexedStates];
bool g_stateAtReady = false;

// Sets the recorded value of a state, adding a record if there is none. The indexed hint is tried
// first, then a search, then an append, so an id never gets two records and keeps its place in the
// replay order.
void RecordState(uint32_t id, uint32_t value) {
    const bool indexed = id < kIndexedStates;
    if (indexed) {
        if (!g_stateAtReady) {
            // Minus one marks an empty hint. Zero-initialised entries would all name record 0, so
            // the table is filled once before its first use.
            for (int32_t& at : g_stateAt)
                at = -1;
            g_stateAtReady = true;
        }
        const int32_t at = g_stateAt[id];
        // All three tests are needed: the list may have been cleared or rebuilt since the hint was
        // stored, leaving the index past the end or on another state's record.
        if (at >= 0 && static_cast<size_t>(at) < RecordedRenderStates.size() &&
            RecordedRenderStates[static_cast<size_t>(at)].id == id) {
            RecordedRenderStates[static_cast<size_t>(at)].value = value;
            return;
        }
    }
    for (size_t i = 0; i < RecordedRenderStates.size(); ++i) {
        if (RecordedRenderStates[i].id == id) {
            RecordedRenderStates[i].value = value;
            // The record exists but the hint was stale, so it is put right and the next set of
            // this state skips the search.
            if (indexed) g_stateAt[id] = static_cast<int32_t>(i);
            return;
        }
    }
    RecordedRenderStates.push_back({id, value});
    if (indexed) g_stateAt[id] = static_cast<int32_t>(RecordedRenderStates.size() - 1);
}

// Whether the record of a device state holds `value` (false when the list was cleared behind its back).
bool RecordHoldsState(uint32_t id, uint32_t value) {
    // Ids without a hint slot always answer false, so their states are sent every time rather than
    // skipped on a guess.
    if (id >= kIndexedStates || !g_stateAtReady) return false;
    const int32_t at = g_stateAt[id];
    return at >= 0 && static_cast<size_t>(at) < RecordedRenderStates.size() &&
           RecordedRenderStates[static_cast<size_t>(at)].id == id &&
           RecordedRenderStates[static_cast<size_t>(at)].value == value;
}

// Epochs of what a device holds: every wrapper, and every wrapper again after anything may have set its
// device behind its back (a reset, a named constant, a caller holding the device itself), takes the next.
uint32_t g_lastEpoch = 0;

// A new reference to the surface a texture stands for: its own depth surface, or level 0 (of a face).
gfx::Surface* SurfaceOf(RenderTexture* texture, uint32_t face, bool cube) {
    // The caller owns the returned reference in every non-null case and must release it or pass it
    // to Hold.
    if (texture == nullptr || !texture->IsValid()) return nullptr;
    // The texture may wrap a bare surface, as the save and restore holders do. The AddRef makes
    // this path match the other one, where the device call returns a reference of its own.
    if (auto* s = dynamic_cast<gfx::Surface*>(texture->Native())) {
        s->AddRef();
        return s;
    }
    auto* t = dynamic_cast<gfx::BaseTexture*>(texture->Native());
    if (t == nullptr) return nullptr;
    gfx::Surface* s = nullptr;
    gfx::Result r = cube ? t->GetCubeMapSurface(face, 0, &s) : t->GetSurfaceLevel(0, &s);
    return r == gfx::kOk ? s : nullptr;
}

// Gives null for a wrapper around a bare surface too, because the cast to BaseTexture fails. Such
// a wrapper therefore cannot be sampled or have its mip levels filtered.
gfx::BaseTexture* TextureOf(RenderTexture* texture) {
    return texture ? dynamic_cast<gfx::BaseTexture*>(texture->Native()) : nullptr;
}

// Puts a surface reference into a holder, dropping whatever it held.
void Hold(RenderTexture* holder, gfx::Surface* surface) {
    if (gfx::Object* old = holder->Native()) old->Release();
    holder->SetNative(surface);
}

} // namespace

// Refuses a second device: the current one has to be released first. A refused device is not
// initialised and stays the caller's to deal with.
bool SetCurrentRenderDevice(RenderDevice* device) {
    if (g_currentDevice != nullptr || device == nullptr) return false;
    // Stored before Initialise runs, so code reached from there already sees the device as the
    // current one.
    g_currentDevice = device;
    device->Initialise();
    return true;
}

void ReleaseCurrentRenderDevice() {
    // Shutdown runs while the pointer is still set, so callers reached during it can still find
    // the device.
    if (g_currentDevice) g_currentDevice->Shutdown();
    g_currentDevice = nullptr;
}

RenderDevice* GetCurrentRenderDevice() {
    return g_currentDevice;
}

// ---- Base ----

RenderDevice::RenderDevice() : registry_(new ResourceRegistry()) {}
RenderDevice::~RenderDevice() {
    delete registry_;
}

// Puts a shader pair in place and locks it, so that shader sets by the code drawn inside the push
// have no effect until the matching PopShaders.
void RenderDevice::PushShaders(const ShaderPair* pair) {
    // Must come before the depth is raised, as the shader setters return early while locked. For
    // the same reason a nested push does not change the pair, it only deepens the lock.
    SetShaderPair(pair);
    ++shaderLockDepth_;
}

// Clears the shaders rather than bringing back those in place before the push. From depth 2 the
// first pop leaves depth 1, where ClearShaders still does nothing; the second reaches 0 and clears
// both stages.
void RenderDevice::PopShaders() {
    // The test keeps an extra pop from taking the depth below zero.
    if (shaderLockDepth_ > 0) --shaderLockDepth_;
    ClearShaders();
}

bool RenderDevice::IsShaderLocked() {
    return shaderLockDepth_ > 0;
}

// ---- RenderDevice_DX9 ----

struct RenderDevice_DX9::RenderTargetStack {
    RenderDevice_DX9* owner;
    RenderTargetSet current{};
    RenderTexture* holders[5];
};

// Takes ownership of the creator, which Shutdown deletes. The settings are read back from the
// parameters the device was made with, so GetSettings is right before any change is applied.
RenderDevice_DX9::RenderDevice_DX9(DeviceCreator* creator)
    : videoMemoryMB_(creator->VideoMemoryMB()), shaderLevel_(creator->ShaderLevel()),
      m_pDeviceCreator(creator), device_(creator->Device()) {
    // Gives the wrapper an epoch of its own. The float register owners are shared by the process,
    // and entries left by an earlier device must not count for this one.
    ForgetHeldValues();
    const gfx::PresentParameters& pp = creator->PresentParams();
    settings_.windowed = pp.windowed == 1;
    settings_.width = pp.backBufferWidth;
    settings_.height = pp.backBufferHeight;
    // A back buffer format without a table row becomes format 0 here.
    settings_.colourFormat = RenderFormat(ReverseLookup(kRenderFormatTable, uint32_t(pp.backBufferFormat)));
    settings_.depthFormat =
        RenderFormat(ReverseLookup(kRenderFormatTable, uint32_t(pp.autoDepthStencilFormat)));
    settings_.multisample = MultisampleKind(ReverseLookup(kMultisampleKindTable, pp.multiSampleType));
    // The default interval counts as synchronised, the same as one.
    settings_.vsync = pp.presentationInterval == gfx::kPresentIntervalDefault ||
                      pp.presentationInterval == gfx::kPresentIntervalOne;
}

RenderDevice_DX9::~RenderDevice_DX9() {
    // Each locked texture has one surface reference in this map, released here because no unlock
    // will come.
    for (auto& [texture, surface] : lockedTextures_)
        surface->Release();
    // Emptied so that the Shutdown below does not release the same surfaces a second time.
    lockedTextures_.clear();
    // A device deleted without Shutdown still gives its objects back.
    if (targets_ || shaders_ || m_pDeviceCreator) RenderDevice_DX9::Shutdown();
}

// Voids what is known of render states, sampler states and float registers in one step: their
// entries carry the epoch they were sent in and no longer match. The pointers to bound objects are
// separate, and UnbindAll clears those.
void RenderDevice_DX9::ForgetHeldValues() {
    epoch_ = ++g_lastEpoch;
}

// The caller can change anything through the returned pointer, so nothing sent earlier is taken as
// still held and the next set of each state goes out again.
host::gfx::Device* RenderDevice_DX9::GetNativeDevice() {
    ForgetHeldValues();
    return device_;
}

// Creates the shader pair and the target holders that shader calls and BeginRenderTargets rely on.
// UnbindAll comes last, so device and caches start from the same empty state.
void RenderDevice_DX9::Initialise() {
    ForgetHeldValues();
    shaders_ = new ShaderPair{nullptr, nullptr};
    targets_ = new RenderTargetStack{this, {}, {}};
    for (RenderTexture*& holder : targets_->holders)
        holder = new RenderTexture();
    UnbindAll();
}

// Can run twice: each pointer is tested and set to null, which also lets the destructor call it
// after an explicit shutdown. The order matters, because surfaces and bindings have to go while
// the device still exists.
void RenderDevice_DX9::Shutdown() {
    if (targets_) {
        for (RenderTexture* holder : targets_->holders) {
            // Saved surfaces of a begun but unended target set are released here; deleting the
            // holder alone is not relied on for that.
            Hold(holder, nullptr);
            delete holder;
        }
        delete targets_;
        targets_ = nullptr;
    }
    delete shaders_;
    // Null before UnbindAll, which writes through shaders_ when it is set and would otherwise
    // touch freed memory.
    shaders_ = nullptr;
    if (device_) UnbindAll();
    for (auto& [texture, surface] : lockedTextures_)
        surface->Release();
    lockedTextures_.clear();
    if (m_pDeviceCreator) {
        // The device is released by its creator, so this must follow every call on device_.
        m_pDeviceCreator->ReleaseDevice();
        delete m_pDeviceCreator;
        m_pDeviceCreator = nullptr;
    }
    device_ = nullptr;
}

// Detaches everything from the device and clears the matching cached pointers. Both halves must
// stay together: a pointer left in a cache would make the next bind of that object look like a
// repeat and be skipped. Needs a live device.
void RenderDevice_DX9::UnbindAll() {
    device_->SetVertexDeclaration(nullptr);
    for (uint32_t i = 0; i < 4; ++i)
        device_->SetStreamSource(i, nullptr, 0, 0);
    device_->SetIndices(nullptr);
    // Four vertex samplers and sixteen pixel samplers, the same twenty that SamplerCacheIndex
    // knows.
    for (uint32_t s = 0; s < 4; ++s)
        device_->SetTexture(gfx::kVertexSampler0 + s, nullptr);
    for (uint32_t s = 0; s < 16; ++s)
        device_->SetTexture(s, nullptr);
    device_->SetVertexShader(nullptr);
    device_->SetPixelShader(nullptr);
    boundDecl_ = nullptr;
    std::fill(std::begin(boundStreams_), std::end(boundStreams_), nullptr);
    boundIndices_ = nullptr;
    std::fill(std::begin(boundVertexTextures_), std::end(boundVertexTextures_), nullptr);
    std::fill(std::begin(boundTextures_), std::end(boundTextures_), nullptr);
    boundVS_ = nullptr;
    boundPS_ = nullptr;
    // Shutdown gets here with the pair already deleted, hence the test.
    if (shaders_) *shaders_ = ShaderPair{nullptr, nullptr};
}

void RenderDevice_DX9::GetSettings(DeviceSettings* out) {
    if (out) *out = settings_;
}

void RenderDevice_DX9::BeginScene() {
    device_->BeginScene();
}
void RenderDevice_DX9::EndScene() {
    device_->EndScene();
}
void RenderDevice_DX9::Present() {
    device_->Present();
}

void RenderDevice_DX9::HoldDrawing(bool held) {
    // Tolerates a wrapper that has been shut down, unlike the scene calls above.
    if (device_ != nullptr) device_->HoldDrawing(held);
}

void RenderDevice_DX9::Clear(uint32_t flags, uint32_t colour, float z, uint32_t stencil) {
    // Only bits 1, 2 and 4 count. Flags of 8 mask to 0, so no device call is made; flags of 9
    // clear what 1 clears.
    if ((flags & 7) == 0) return;
    device_->Clear(flags & 7, colour, z, stencil);
}

// ---- Cached binds ----

void RenderDevice_DX9::BindDeclaration(VertexDeclaration* decl) {
    gfx::VertexDeclaration* native = decl ? decl->Native() : nullptr;
    if (native != nullptr && cacheEnabled_ && native == boundDecl_) return;
    device_->SetVertexDeclaration(native);
    boundDecl_ = native;
}

void RenderDevice_DX9::BindStream0(VertexBuffer* vb) {
    auto* native = vb ? static_cast<gfx::VertexBuffer*>(vb->Native()) : nullptr;
    // Only the buffer is compared, not its stride, so the skip relies on a native buffer keeping
    // one stride.
    if (native != nullptr && cacheEnabled_ && native == boundStreams_[0]) return;
    device_->SetStreamSource(0, native, 0, native ? vb->GetStride() : 0);
    boundStreams_[0] = native;
}

void RenderDevice_DX9::BindIndices(IndexBuffer* ib) {
    auto* native = ib ? static_cast<gfx::IndexBuffer*>(ib->Native()) : nullptr;
    if (native != nullptr && cacheEnabled_ && native == boundIndices_) return;
    device_->SetIndices(native);
    boundIndices_ = native;
}

// Folds the two sampler ranges into one run of 20 slots: pixel samplers 0 to 15 keep their number
// and vertex sampler n becomes 16 + n. Anything else gives -1, so sampler 16 has no slot.
int32_t RenderDevice_DX9::SamplerCacheIndex(uint32_t sampler) const {
    if (sampler < 16) return int32_t(sampler);
    if (sampler >= gfx::kVertexSampler0 && sampler < gfx::kVertexSampler0 + 4) {
        return 16 + int32_t(sampler - gfx::kVertexSampler0);
    }
    return -1;
}

void RenderDevice_DX9::BindTexture(uint32_t sampler, RenderTexture* texture) {
    int32_t slot = SamplerCacheIndex(sampler);
    // A sampler without a slot is dropped altogether, not sent uncached.
    if (slot < 0) return;
    // A reference, so that the assignment at the end updates the right array. Slot 18 is entry 2
    // of the vertex textures.
    gfx::Object*& cached = slot < 16 ? boundTextures_[slot] : boundVertexTextures_[slot - 16];
    gfx::BaseTexture* native = TextureOf(texture);
    if (native != nullptr && cacheEnabled_ && native == cached) return;
    device_->SetTexture(sampler, native);
    cached = native;
}

namespace {

// Primitives from vertices (or indices): a kind outside the six gives 0, and so do too few vertices.
uint32_t PrimitiveCount(PrimitiveKind kind, uint32_t n) {
    switch (kind) {
    case PrimitiveKind::kPointList:
        return n;
    case PrimitiveKind::kLineList:
        return n / 2;
    case PrimitiveKind::kLineStrip:
        return n > 1 ? n - 1 : 0;
    case PrimitiveKind::kTriangleList:
        return n / 3;
    case PrimitiveKind::kTriangleStrip:
    case PrimitiveKind::kTriangleFan:
        return n > 2 ? n - 2 : 0;
    }
    return 0;
}

gfx::PrimitiveType ToPrimitive(PrimitiveKind kind) {
    return gfx::PrimitiveType(ForwardLookup(kPrimitiveKindTable, uint32_t(kind)));
}

} // namespace

namespace {
// One hook for all devices, run before a draw's own binds.
void (*g_drawPreparation)() = nullptr;

// Comes after the validity checks in Draw and DrawInstanced, so a rejected draw does not trigger
// the hook. What the hook binds on stream 0 or as the declaration is replaced by the draw that
// follows.
void PrepareDraw() {
    if (g_drawPreparation != nullptr) g_drawPreparation();
}
} // namespace

// Replaces the hook set before; null turns it off.
void SetDrawPreparation(void (*prepare)()) {
    g_drawPreparation = prepare;
}

// Draws indexed only with a valid index buffer and a nonzero index count. The primitive kind comes
// from the vertex buffer, so one buffer is drawn as one kind.
void RenderDevice_DX9::Draw(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex,
                            uint32_t vertexCount, IndexBuffer* ib, uint32_t startIndex, uint32_t indexCount) {
    if (vb == nullptr || !vb->IsValid()) return;
    PrepareDraw();
    PrimitiveKind kind = vb->GetPrimitiveKind();
    // Counted from the indices when there are any: 36 indices of a triangle list make 12
    // primitives, however many vertices they share.
    uint32_t primitives = PrimitiveCount(kind, indexCount > 0 ? indexCount : vertexCount);
    BindStream0(vb);
    BindDeclaration(decl);
    if (ib != nullptr && ib->IsValid() && indexCount > 0) {
        BindIndices(ib);
        // The base vertex and lowest index are 0, so startVertex plays no part here: indices count
        // from the start of the buffer.
        device_->DrawIndexedPrimitive(ToPrimitive(kind), 0, 0, vertexCount, startIndex, primitives);
    } else {
        device_->DrawPrimitive(ToPrimitive(kind), startVertex, primitives);
    }
}

void RenderDevice_DX9::DrawBatch(VertexDeclaration* decl, const DrawBatchRecord* batch) {
    if (batch == nullptr) return;
    bool indexed = batch->indexBuffer != nullptr;
    // Without an index buffer the index numbers are passed as 0, whatever the record holds, so
    // that Draw counts its primitives from the vertices.
    Draw(decl, batch->vertexBuffer, batch->startVertex, batch->vertexCount, batch->indexBuffer,
         indexed ? batch->startIndex : 0, indexed ? batch->indexCount : 0);
}

// Draws the geometry in stream 0 once per entry of the instance buffer in stream 1. Nothing is
// drawn unless both buffers are valid.
void RenderDevice_DX9::DrawInstanced(VertexDeclaration* decl, VertexBuffer* vb, uint32_t startVertex,
                                     uint32_t vertexCount, IndexBuffer* ib, uint32_t startIndex,
                                     uint32_t indexCount, VertexBuffer* instances, uint32_t instanceOffset,
                                     uint32_t instanceStride, uint32_t instanceCount) {
    if (vb == nullptr || !vb->IsValid() || instances == nullptr || !instances->IsValid()) return;
    PrepareDraw();
    PrimitiveKind kind = vb->GetPrimitiveKind();
    uint32_t primitives = PrimitiveCount(kind, indexCount > 0 ? indexCount : vertexCount);
    BindStream0(vb);
    // An instance count of 0 means every entry of the instance buffer; likewise a stride of 0
    // below means the buffer's own.
    uint32_t count = instanceCount ? instanceCount : instances->GetVertexCount();
    // The frequency of stream 0 carries the number of copies, while that of stream 1 says to step
    // one entry per copy. The flag bits are combined with the count in a single value.
    device_->SetStreamSourceFreq(0, gfx::kStreamIndexedData | count);
    device_->SetStreamSource(1, static_cast<gfx::VertexBuffer*>(instances->Native()), instanceOffset,
                             instanceStride ? instanceStride : instances->GetStride());
    device_->SetStreamSourceFreq(1, gfx::kStreamInstanceData | 1);
    BindDeclaration(decl);
    if (ib != nullptr && ib->IsValid() && indexCount > 0) {
        BindIndices(ib);
        device_->DrawIndexedPrimitive(ToPrimitive(kind), 0, 0, vb->GetVertexCount(), startIndex, primitives);
    } else {
        device_->DrawPrimitive(ToPrimitive(kind), startVertex, primitives);
    }
    // Frequencies stay set on the device between draws, so both go back to 1; otherwise the next
    // ordinary draw would still be read as instanced.
    device_->SetStreamSourceFreq(0, 1);
    device_->SetStreamSourceFreq(1, 1);
}

// Uses the whole instance buffer, from offset 0 with its own stride and count.
void RenderDevice_DX9::DrawBatchInstanced(VertexDeclaration* decl, const DrawBatchRecord* batch,
                                          VertexBuffer* instances) {
    if (batch == nullptr || instances == nullptr) return;
    DrawInstanced(decl, batch->vertexBuffer, batch->startVertex, batch->vertexCount, batch->indexBuffer,
                  batch->startIndex, batch->indexCount, instances, 0, instances->GetStride(),
                  instances->GetVertexCount());
}

// Draws straight from caller memory. The count is in primitives, not vertices, so the caller does
// the conversion that PrimitiveCount does elsewhere.
void RenderDevice_DX9::DrawUser(VertexDeclaration* decl, PrimitiveKind kind, uint32_t primitiveCount,
                                const void* vertices, uint32_t stride) {
    PrepareDraw();
    BindDeclaration(decl);
    device_->DrawPrimitiveUP(ToPrimitive(kind), primitiveCount, vertices, stride);
    // Direct3D 9 leaves stream 0 unset after a draw from user memory. The device and the cached
    // pointer are both set to null, so that the next BindStream0 really binds, even for the buffer
    // used before this draw.
    device_->SetStreamSource(0, nullptr, 0, 0);
    boundStreams_[0] = nullptr;
}

// ---- Render states ----

namespace {

// The wrapper's render-state ids (0 to 20) with their device ids and translation rules, looked up once.
constexpr uint32_t kWrapperStates = 21;
// Caches the result of ForwardLookup and RuleFor, so a state set costs one array access instead of
// a lookup and a switch.
struct StateTranslation {
    uint32_t deviceId;
    StateRule rule;
};
// Fills one entry per wrapper state, with the engine id as the index.
std::array<StateTranslation, kWrapperStates> TranslateStates() {
    std::array<StateTranslation, kWrapperStates> t{};
    for (uint32_t id = 0; id < kWrapperStates; ++id)
        t[id] = {ForwardLookup(kRenderStateIdTable, id), RuleFor(RenderStateId(id))};
    return t;
}
// Must stay below the tables it is built from, because objects at file scope in one source file
// are initialised in order of definition.
const std::array<StateTranslation, kWrapperStates> kStateTranslations = TranslateStates();

// A wrapper state and value as the device's (known false for an id the wrapper does not know).
struct DeviceState {
    bool known;
    uint32_t id;
    uint32_t value;
};
// Cull mode 2 becomes device value 3 through its table, an enable of 5 becomes 1, and a colour
// mask of 0x1F is cut to 0xF. Normalising first lets different spellings of one value be
// recognised as a repeat.
DeviceState DeviceStateOf(RenderStateId id, uint32_t value) {
    if (uint32_t(id) >= kWrapperStates) return {false, 0, 0};
    const StateTranslation& translation = kStateTranslations[uint32_t(id)];
    const StateRule& rule = translation.rule;
    switch (rule.group) {
    case StateGroup::Table:
        return {true, translation.deviceId, ForwardLookup(*rule.table, value)};
    case StateGroup::Enable:
        return {true, translation.deviceId, value != 0 ? 1u : 0u};
    case StateGroup::ColourMask:
        return {true, translation.deviceId, value & 0xFu};
    case StateGroup::Raw:
        break;
    }
    return {true, translation.deviceId, value};
}

} // namespace

// Ids from 21 up are dropped without a record or a device call.
void RenderDevice_DX9::SetRenderState(RenderStateId id, uint32_t value) {
    const DeviceState state = DeviceStateOf(id, value);
    if (state.known) SendRenderState(state.id, state.value);
}

// Lets a caller ask beforehand whether SetRenderState would do nothing. It applies the same tests
// as SendRenderState and the two must stay alike. False means only that a set would go out, not
// that the device's value differs.
bool RenderDevice_DX9::HoldsRenderState(RenderStateId id, uint32_t value) const {
    const DeviceState state = DeviceStateOf(id, value);
    if (!state.known) return true; // a set would do nothing
    return state.id < kHeldRenderStates && heldStates_[state.id].epoch == epoch_ &&
           heldStates_[state.id].value == state.value && RecordHoldsState(state.id, state.value);
}

// Records and sends a state, unless both the record and the device hold the value already: the device
// has held it since the wrapper last sent it (in this epoch), and the record is in place, so neither
// the list's order nor anything the device holds would change.
void RenderDevice_DX9::SendRenderState(uint32_t deviceId, uint32_t deviceValue) {
    // States past the held table have no entry; they are recorded and sent every time.
    HeldValue* held = deviceId < kHeldRenderStates ? &heldStates_[deviceId] : nullptr;
    if (held != nullptr && held->epoch == epoch_ && held->value == deviceValue &&
        RecordHoldsState(deviceId, deviceValue))
        return;
    // Recorded before the device answers, so a value the device refuses is still in the list for
    // the next replay.
    RecordState(deviceId, deviceValue);
    // Only an accepted value counts as held. After a refusal the entry keeps the older value, and
    // the same set is tried again next time.
    if (device_->SetRenderState(gfx::RenderState(deviceId), deviceValue) == gfx::kOk && held != nullptr)
        *held = HeldValue{deviceValue, epoch_};
}

// Asks the device rather than the record and translates back to the engine's value. For an unknown
// id the output is left untouched, so the caller should give it a starting value.
void RenderDevice_DX9::GetRenderState(RenderStateId id, uint32_t* out) {
    if (out == nullptr || uint32_t(id) > 20) return;
    uint32_t value = 0;
    device_->GetRenderState(gfx::RenderState(ForwardLookup(kRenderStateIdTable, uint32_t(id))), &value);
    StateRule rule = RuleFor(id);
    switch (rule.group) {
    case StateGroup::Table:
        *out = ReverseLookup(*rule.table, value);
        break;
    case StateGroup::Enable:
        *out = value != 0 ? 1 : 0;
        break;
    case StateGroup::ColourMask:
        *out = value & 0xF;
        break;
    case StateGroup::Raw:
        *out = value;
        break;
    }
}

// As GetRenderState but without translating the value, so the result can go back through
// SetRawRenderState unchanged, even when no table row matches it.
void RenderDevice_DX9::GetRawRenderState(RenderStateId id, uint32_t* out) {
    if (out == nullptr || uint32_t(id) > 20) return;
    device_->GetRenderState(gfx::RenderState(ForwardLookup(kRenderStateIdTable, uint32_t(id))), out);
}

// The id is still an engine id; only the value is the device's. It passes through SendRenderState,
// so raw sets are recorded and replayed like the others.
void RenderDevice_DX9::SetRawRenderState(RenderStateId id, uint32_t deviceValue) {
    if (uint32_t(id) > 20) return;
    SendRenderState(ForwardLookup(kRenderStateIdTable, uint32_t(id)), deviceValue);
}

// Brings the device back to the recorded state after a reset has returned it to its defaults.
// Values go out without asking whether they are held, then count as held in the current epoch, so
// that equal sets afterwards are skipped.
void RenderDevice_DX9::ReapplyStates() {
    if (device_ == nullptr) return;
    ReapplyShaderConstants();
    for (const RecordedRenderState& r : RecordedRenderStates) {
        if (device_->SetRenderState(gfx::RenderState(r.id), r.value) == gfx::kOk && r.id < kHeldRenderStates)
            heldStates_[r.id] = HeldValue{r.value, epoch_};
    }
}

// ---- Viewport and targets ----

void RenderDevice_DX9::GetViewport(float out[4]) {
    gfx::Viewport v;
    device_->GetViewport(&v);
    out[0] = float(v.x);
    out[1] = float(v.y);
    out[2] = float(v.width);
    out[3] = float(v.height);
}

void RenderDevice_DX9::SetViewport(const float v[4]) {
    // Fractions are cut off and negative values become 0: 639.9 gives 639 and -3.5 gives 0. The
    // test comes before the conversion because converting a negative float to an unsigned integer
    // is undefined, and it also sends NaN to 0.
    auto whole = [](float f) { return f > 0.0f ? static_cast<uint32_t>(std::trunc(f)) : 0u; };
    // The depth range is always the full 0 to 1.
    device_->SetViewport(gfx::Viewport{whole(v[0]), whole(v[1]), whole(v[2]), whole(v[3]), 0.0f, 1.0f});
}

// The device returns a new reference, which the holder keeps until RestoreDepthStencil or another
// save drops it.
void RenderDevice_DX9::SaveDepthStencil(RenderTexture* holder) {
    if (holder == nullptr) return;
    gfx::Surface* s = nullptr;
    device_->GetDepthStencilSurface(&s);
    Hold(holder, s);
}

// A null or invalid texture leaves the current depth surface in place; this call cannot remove it.
void RenderDevice_DX9::SetDepthStencil(RenderTexture* texture) {
    if (gfx::Surface* s = SurfaceOf(texture, 0, false)) {
        device_->SetDepthStencilSurface(s);
        // The device keeps its own reference to what is bound, so the temporary one from SurfaceOf
        // is given back.
        s->Release();
    }
}

// Does nothing for this device; EndRenderTargets calls it all the same when asked to resolve.
void RenderDevice_DX9::ResolveDepthStencil(RenderTexture*) {}

void RenderDevice_DX9::RestoreDepthStencil(RenderTexture* holder) {
    if (holder == nullptr || !holder->IsValid()) return;
    auto* s = static_cast<gfx::Surface*>(holder->Native());
    device_->SetDepthStencilSurface(s);
    // Emptied after the device has taken the surface, so the reference is not dropped too early
    // and a second restore finds nothing to do.
    Hold(holder, nullptr);
}

// Pairs with RestoreRenderTarget on the same slot. The holder owns the surface in between, which
// keeps it alive while another target is bound.
void RenderDevice_DX9::SaveRenderTarget(RenderTargetSlot slot, RenderTexture* holder) {
    if (holder == nullptr) return;
    gfx::Surface* s = nullptr;
    device_->GetRenderTarget(ForwardLookup(kRenderTargetSlotTable, uint32_t(slot)), &s);
    Hold(holder, s);
}

// As with depth, a missing texture leaves the slot as it was. In Direct3D 9 a change of target 0
// also resets the viewport to the whole surface, so a viewport of another size must be set
// afterwards.
void RenderDevice_DX9::SetRenderTarget(RenderTargetSlot slot, RenderTexture* texture) {
    if (gfx::Surface* s = SurfaceOf(texture, 0, false)) {
        device_->SetRenderTarget(ForwardLookup(kRenderTargetSlotTable, uint32_t(slot)), s);
        s->Release();
    }
}

// Renders to level 0 of one cube face. Unlike SetRenderTarget, a texture that yields no surface
// sends null to the slot.
void RenderDevice_DX9::SetRenderTargetFace(RenderTargetSlot slot, RenderTexture* cube, uint32_t face) {
    uint32_t index = ForwardLookup(kRenderTargetSlotTable, uint32_t(slot));
    if (gfx::Surface* s = SurfaceOf(cube, face, true)) {
        device_->SetRenderTarget(index, s);
        s->Release();
    } else {
        device_->SetRenderTarget(index, nullptr);
    }
}

// Empty like ResolveDepthStencil: this wrapper copies nothing when a target is finished.
void RenderDevice_DX9::ResolveRenderTarget(RenderTargetSlot, RenderTexture*) {}

void RenderDevice_DX9::RestoreRenderTarget(RenderTargetSlot slot, RenderTexture* holder) {
    if (holder == nullptr || !holder->IsValid()) return;
    device_->SetRenderTarget(ForwardLookup(kRenderTargetSlotTable, uint32_t(slot)),
                             static_cast<gfx::Surface*>(holder->Native()));
    Hold(holder, nullptr);
}

// Saves the five bound surfaces, then binds the set. There is one level of holders, so each begin
// needs its end before the next: a second begin would save the first set's targets over the
// original ones.
void RenderDevice_DX9::BeginRenderTargets(const RenderTargetSet* set) {
    if (targets_ == nullptr || set == nullptr) return;
    for (uint32_t i = 0; i < 4; ++i)
        SaveRenderTarget(RenderTargetSlot(i), targets_->holders[i]);
    SaveDepthStencil(targets_->holders[4]);
    // Null entries in the set leave their slot unchanged, because SetRenderTarget ignores them.
    for (uint32_t i = 0; i < 4; ++i)
        SetRenderTarget(RenderTargetSlot(i), set->colour[i]);
    SetDepthStencil(set->depth);
    targets_->current = *set;
}

// Puts back the surfaces saved by BeginRenderTargets and empties the holders, so an end without a
// begin restores nothing.
void RenderDevice_DX9::EndRenderTargets(bool resolve) {
    if (targets_ == nullptr) return;
    if (resolve) {
        // The resolve step runs first, while the set's own targets are still bound.
        for (uint32_t i = 0; i < 4; ++i)
            ResolveRenderTarget(RenderTargetSlot(i), targets_->current.colour[i]);
        ResolveDepthStencil(targets_->current.depth);
    }
    for (uint32_t i = 0; i < 4; ++i)
        RestoreRenderTarget(RenderTargetSlot(i), targets_->holders[i]);
    RestoreDepthStencil(targets_->holders[4]);
}

// ---- Shaders ----

void RenderDevice_DX9::SetVertexShader(ShaderResource* shader) {
    if (IsShaderLocked() || shader == nullptr || shader == shaders_->vertex) return;
    auto* native = static_cast<gfx::Shader*>(shader->Native());
    device_->SetVertexShader(native);
    shaders_->vertex = shader;
    boundVS_ = native;
}

// Also blocked by the lock, which is what makes the inner pops of nested pushes harmless.
void RenderDevice_DX9::ClearVertexShader() {
    if (IsShaderLocked()) return;
    device_->SetVertexShader(nullptr);
    shaders_->vertex = nullptr;
    boundVS_ = nullptr;
}

// Follows the same rules as SetVertexShader, with its own remembered shader.
void RenderDevice_DX9::SetPixelShader(ShaderResource* shader) {
    if (IsShaderLocked() || shader == nullptr || shader == shaders_->pixel) return;
    auto* native = static_cast<gfx::Shader*>(shader->Native());
    device_->SetPixelShader(native);
    shaders_->pixel = shader;
    boundPS_ = native;
}

void RenderDevice_DX9::ClearPixelShader() {
    if (IsShaderLocked()) return;
    device_->SetPixelShader(nullptr);
    shaders_->pixel = nullptr;
    boundPS_ = nullptr;
}

// Reports the wrappers last set, without adding references.
void RenderDevice_DX9::GetShaders(ShaderPair* out) {
    if (out) *out = *shaders_;
}

void RenderDevice_DX9::SetShaderPair(const ShaderPair* pair) {
    if (pair) SetShaders(pair->vertex, pair->pixel);
}

// Each stage stands alone: a null one keeps the shader it has, so a pair can replace a single
// stage.
void RenderDevice_DX9::SetShaders(ShaderResource* vertex, ShaderResource* pixel) {
    SetVertexShader(vertex);
    SetPixelShader(pixel);
}

void RenderDevice_DX9::ClearShaders() {
    ClearVertexShader();
    ClearPixelShader();
}

// On success the wrapper holds the native shader and its constant table, both given back by
// ReleaseVertexShader. Release a wrapper before creating into it again, as the new pointers
// overwrite the old ones. On failure the wrapper is not touched.
bool RenderDevice_DX9::CreateVertexShader(ShaderResource* shader, const void* code, uint32_t size) {
    gfx::Shader* native = nullptr;
    if (shader == nullptr || device_->CreateVertexShader(code, size, &native) != gfx::kOk) return false;
    shader->SetNative(native);
    shader->SetConstantTable(gfx::GetShaderConstantTable(native));
    return true;
}

// The counterpart of CreateVertexShader, with the same ownership; ReleasePixelShader gives both
// objects back.
bool RenderDevice_DX9::CreatePixelShader(ShaderResource* shader, const void* code, uint32_t size) {
    gfx::Shader* native = nullptr;
    if (shader == nullptr || device_->CreatePixelShader(code, size, &native) != gfx::kOk) return false;
    shader->SetNative(native);
    shader->SetConstantTable(gfx::GetShaderConstantTable(native));
    return true;
}

namespace {
// Sets both pointers to null after the release, so that releasing the same wrapper twice does no
// harm.
void ReleaseShaderObjects(ShaderResource* shader) {
    if (gfx::Object* n = shader->Native()) n->Release();
    if (gfx::ConstantTable* t = shader->ConstantTable()) t->Release();
    shader->SetNative(nullptr);
    shader->SetConstantTable(nullptr);
}
} // namespace

void RenderDevice_DX9::ReleaseVertexShader(ShaderResource* shader) {
    if (shader == nullptr) return;
    // A released shader must not stay the remembered current one: a later bind of the re-created
    // object would be skipped as a repeat.
    if (shaders_ && shaders_->vertex == shader) shaders_->vertex = nullptr;
    ReleaseShaderObjects(shader);
}

void RenderDevice_DX9::ReleasePixelShader(ShaderResource* shader) {
    if (shader == nullptr) return;
    if (shaders_ && shaders_->pixel == shader) shaders_->pixel = nullptr;
    ReleaseShaderObjects(shader);
}

namespace {
// Finds a constant's handle by name once and keeps it in the caller's variable, where 0 means not
// found yet. A name the table lacks is searched for on every call. The variable must serve one
// shader and one name, and go back to 0 when the shader is created anew, since a nonzero handle is
// returned unchecked.
gfx::ConstantHandle LookUp(ShaderResource* shader, const char* name, uintptr_t* handleCache) {
    if (shader == nullptr || handleCache == nullptr) return 0;
    if (*handleCache == 0 && shader->ConstantTable() != nullptr) {
        *handleCache = shader->ConstantTable()->GetConstantByName(name);
    }
    return *handleCache;
}
} // namespace

// Finds the sampler register by name, then binds the texture with its filter and address modes. A
// null binding unbinds the sampler, while a binding without a texture leaves everything as it is.
void RenderDevice_DX9::SetSamplerByName(ShaderResource* shader, const char* name,
                                        const SamplerBinding* binding, uintptr_t* handleCache,
                                        int32_t* samplerCache) {
    if (shader == nullptr || samplerCache == nullptr) return;
    // Minus one stands for unresolved, because 0 is a valid register. Once found, the register is
    // used without asking the table again.
    if (*samplerCache == -1) {
        gfx::ConstantHandle h = LookUp(shader, name, handleCache);
        gfx::ConstantDesc desc;
        // A name that belongs to another kind of register is not accepted, as its index would
        // address the wrong sampler.
        if (h != 0 && shader->ConstantTable()->GetConstantDesc(h, &desc) == gfx::kOk &&
            desc.registerSet == gfx::RegisterSet::kSampler) {
            *samplerCache = int32_t(desc.registerIndex);
        }
        if (*samplerCache == -1) return;
    }
    // The cached register counts from 0 within its stage; vertex samplers live in a separate range
    // of device numbers, so stage 0 gets the offset added.
    uint32_t sampler = uint32_t(*samplerCache) + (shader->Stage() == 0 ? gfx::kVertexSampler0 : 0);
    if (binding == nullptr) {
        device_->SetTexture(sampler, nullptr);
        int32_t slot = SamplerCacheIndex(sampler);
        // The cached pointer is cleared with the device's, so that binding the same texture later
        // is not taken for a repeat.
        if (slot >= 0) (slot < 16 ? boundTextures_[slot] : boundVertexTextures_[slot - 16]) = nullptr;
        return;
    }
    if (binding->texture == nullptr) return;
    BindTexture(sampler, binding->texture);
    SetSamplerStates(sampler, uint32_t(binding->minFilter), uint32_t(binding->magFilter),
                     uint32_t(binding->mipFilter), uint32_t(binding->addressU), uint32_t(binding->addressV),
                     uint32_t(binding->addressW));
    SendSamplerState(sampler, gfx::SamplerState::kBorderColor, binding->borderColour);
}

// Takes engine values and translates them: address mode 0 becomes 1, while the filter modes map to
// themselves. A value past its table becomes 0.
void RenderDevice_DX9::SetSamplerStates(uint32_t sampler, uint32_t minF, uint32_t magF, uint32_t mipF,
                                        uint32_t u, uint32_t v, uint32_t w) {
    SendSamplerState(sampler, gfx::SamplerState::kMinFilter, ForwardLookup(kFilterModeTable, minF));
    SendSamplerState(sampler, gfx::SamplerState::kMagFilter, ForwardLookup(kFilterModeTable, magF));
    SendSamplerState(sampler, gfx::SamplerState::kMipFilter, ForwardLookup(kFilterModeTable, mipF));
    SendSamplerState(sampler, gfx::SamplerState::kAddressU, ForwardLookup(kAddressModeTable, u));
    SendSamplerState(sampler, gfx::SamplerState::kAddressV, ForwardLookup(kAddressModeTable, v));
    SendSamplerState(sampler, gfx::SamplerState::kAddressW, ForwardLookup(kAddressModeTable, w));
}

// Sends a sampler state unless the device has held the value since the wrapper last sent it.
void RenderDevice_DX9::SendSamplerState(uint32_t sampler, gfx::SamplerState state, uint32_t value) {
    const int32_t slot = SamplerCacheIndex(sampler);
    // A sampler without a slot, or a state past the held table, has no entry and is sent each
    // time.
    HeldValue* held =
        slot >= 0 && uint32_t(state) < kHeldSamplerStates ? &heldSamplers_[slot][uint32_t(state)] : nullptr;
    if (held != nullptr && held->epoch == epoch_ && held->value == value) return;
    // A refused value is not noted as held, so the next equal set tries again.
    if (device_->SetSamplerState(sampler, state, value) == gfx::kOk && held != nullptr)
        *held = HeldValue{value, epoch_};
}

// Writes through the constant table, which picks the registers itself. Such values are not in
// RecordedConstants and are not replayed after a reset, so the caller has to set them again.
void RenderDevice_DX9::SetMatrixByName(ShaderResource* shader, const char* name, const float* m16,
                                       uintptr_t* handleCache) {
    if (gfx::ConstantHandle h = LookUp(shader, name, handleCache)) {
        shader->ConstantTable()->SetMatrix(device_, h, m16);
        // Which registers were written is not known here, so the whole epoch ends. This also makes
        // the following render and sampler states go out again, a cost to bear in mind when
        // calling the named setters often.
        ForgetHeldValues(); // registers written past the records
    }
}

// Sends four floats; an unknown name does nothing and keeps the current epoch.
void RenderDevice_DX9::SetVectorByName(ShaderResource* shader, const char* name, const float* v4,
                                       uintptr_t* handleCache) {
    if (gfx::ConstantHandle h = LookUp(shader, name, handleCache)) {
        shader->ConstantTable()->SetVector(device_, h, v4);
        ForgetHeldValues(); // registers written past the records
    }
}

void RenderDevice_DX9::SetFloatByName(ShaderResource* shader, const char* name, float value,
                                      uintptr_t* handleCache) {
    if (gfx::ConstantHandle h = LookUp(shader, name, handleCache)) {
        shader->ConstantTable()->SetFloat(device_, h, value);
        ForgetHeldValues(); // registers written past the records
    }
}

void RenderDevice_DX9::SetIntByName(ShaderResource* shader, const char* name, int32_t value,
                                    uintptr_t* handleCache) {
    if (gfx::ConstantHandle h = LookUp(shader, name, handleCache)) {
        shader->ConstantTable()->SetInt(device_, h, value);
        ForgetHeldValues(); // registers written past the records
    }
}

// Any nonzero byte counts as true.
void RenderDevice_DX9::SetBoolByName(ShaderResource* shader, const char* name, uint8_t value,
                                     uintptr_t* handleCache) {
    if (gfx::ConstantHandle h = LookUp(shader, name, handleCache)) {
        shader->ConstantTable()->SetBool(device_, h, value != 0);
        ForgetHeldValues();
    }
}

// Binds by register index instead of by name. Stage 0 is the vertex stage here too, so index 2
// there becomes the third vertex sampler. The states are optional and are ignored when the texture
// is null.
void RenderDevice_DX9::SetSampler(uint32_t stage, uint32_t index, RenderTexture* texture,
                                  const SamplerStates* states) {
    uint32_t sampler = index + (stage == 0 ? gfx::kVertexSampler0 : 0);
    if (texture != nullptr) {
        BindTexture(sampler, texture);
        if (states) {
            SetSamplerStates(sampler, states->minFilter, states->magFilter, states->mipFilter,
                             states->addressU, states->addressV, states->addressW);
        }
    } else {
        device_->SetTexture(sampler, nullptr);
        int32_t slot = SamplerCacheIndex(sampler);
        if (slot >= 0) (slot < 16 ? boundTextures_[slot] : boundVertexTextures_[slot - 16]) = nullptr;
    }
}

// ---- Constant registers ----

namespace {
enum : uint32_t { kValueBool = 0, kValueInt = 1, kValueFloat = 2 };
constexpr uint32_t kRegisterBytes = 16; // four 32-bit values
// Derived from the record's storage, so the bounds used for clearing and comparing follow a change
// in its size.
constexpr uint32_t kRecordRegisters = sizeof(ConstantRecord::data) / kRegisterBytes;
constexpr uint32_t kBoolBytes = 4; // a bool constant's one 32-bit value
} // namespace

namespace {

// Where each (stage, start register) run sits in RecordedConstants, so a set finds its run at once.
// An entry is a hint: it is checked against the record it names, and a list cleared or rebuilt behind
// its back (tests do) costs one search that puts the hint right again.
constexpr uint32_t kIndexedRegisters = 256;
int32_t g_constantAt[2][kIndexedRegisters];
bool g_constantAtReady = false;

// The registers of a record that may hold other bytes than zero: a bool's value sits in the first.
uint32_t HeldRegisters(const ConstantRecord& r) {
    return r.valueType == kValueBool ? 1 : std::min(r.registerCount, kRecordRegisters);
}

// Finds the record by stage and start register. The value type is not part of the key, which is
// why FloatRunHeld checks it separately. The pointer holds only until RecordedConstants grows, so
// use it before adding a record.
ConstantRecord* FindConstantRun(uint32_t stage, uint32_t reg) {
    const bool indexed = stage < 2 && reg < kIndexedRegisters;
    if (indexed) {
        if (!g_constantAtReady) {
            for (auto& row : g_constantAt)
                for (int32_t& at : row)
                    at = -1;
            g_constantAtReady = true;
        }
        const int32_t at = g_constantAt[stage][reg];
        if (at >= 0 && static_cast<size_t>(at) < RecordedConstants.size()) {
            ConstantRecord& r = RecordedConstants[static_cast<size_t>(at)];
            // A hint left over from an older list may point at some other run, so stage and
            // register are compared before it is used.
            if (r.stage == stage && r.startRegister == reg) return &r;
        }
    }
    for (size_t i = 0; i < RecordedConstants.size(); ++i) {
        ConstantRecord& r = RecordedConstants[i];
        if (r.stage == stage && r.startRegister == reg) {
            if (indexed) g_constantAt[stage][reg] = static_cast<int32_t>(i);
            return &r;
        }
    }
    return nullptr;
}

// Which record's values each float register of a device holds: the record the wrapper last sent there,
// with the epoch it sent it in (an entry of another epoch says nothing). Int and bool sets go to other
// register files and leave these alone.
struct RegisterOwner {
    int32_t record = -1;
    uint32_t epoch = 0;
};
// Shared by all wrappers; the epoch in each entry tells whose knowledge it is.
RegisterOwner g_floatOwner[2][kIndexedRegisters];

// The pointer must point into RecordedConstants. Indices are stored rather than pointers because
// they survive the list's growth.
int32_t RecordIndex(const ConstantRecord* r) {
    return static_cast<int32_t>(r - RecordedConstants.data());
}

// Whether the device holds `values` in the registers of the float run at (stage, reg) already: its
// record has that many registers and those values, and no set since the record's own last one (in this
// epoch) has written any of its registers. A record's values only ever change by a set that also sends
// them, so its registers then hold exactly what it holds.
bool FloatRunHeld(uint32_t stage, uint32_t reg, const float* values, uint32_t registers, uint32_t epoch) {
    // The start is tested before the subtraction, which therefore cannot wrap. A run of 4 at
    // register 254 would end past 255 and is refused, as is a run longer than a record: both are
    // sent every time.
    if (stage > 1 || registers == 0 || registers > kRecordRegisters || reg >= kIndexedRegisters ||
        registers > kIndexedRegisters - reg)
        return false;
    // The first register's owner names the run's record, if any does: records are one per stage and
    // start register, so the record there with this start is the run's own.
    const int32_t at = g_floatOwner[stage][reg].record;
    if (at < 0 || static_cast<size_t>(at) >= RecordedConstants.size()) return false;
    const ConstantRecord& r = RecordedConstants[static_cast<size_t>(at)];
    if (r.stage != stage || r.startRegister != reg || r.valueType != kValueFloat ||
        r.registerCount != registers)
        return false;
    for (uint32_t n = 0; n < registers; ++n) {
        // Ownership is checked per register because runs overlap. If a matrix fills registers 0 to
        // 3 and a vector is then written to 2, register 2 belongs to the vector's record, so
        // setting the same matrix again fails at n = 2 and is sent. The bytes are compared, so 0.0
        // and -0.0 count as different.
        const RegisterOwner& owner = g_floatOwner[stage][reg + n];
        if (owner.record != at || owner.epoch != epoch ||
            std::memcmp(r.data + n * kRegisterBytes, values + n * 4, kRegisterBytes) != 0)
            return false;
    }
    return true;
}

// Marks the `registers` registers from a float record's start, which the device just took: those the
// record keeps are the record's, the rest (of a run longer than a record) nobody's.
void ClaimFloatRegisters(const ConstantRecord& r, uint32_t registers, uint32_t epoch) {
    if (r.stage > 1) return;
    const int32_t at = RecordIndex(&r);
    const uint32_t kept = std::min(r.registerCount, kRecordRegisters);
    // A run of 6 registers gives the first 4 to the record and clears the owners of the other 2,
    // whose values are not kept anywhere and so cannot be compared later.
    for (uint32_t n = 0; n < registers && r.startRegister + n < kIndexedRegisters; ++n)
        g_floatOwner[r.stage][r.startRegister + n] = n < kept ? RegisterOwner{at, epoch} : RegisterOwner{};
}

} // namespace

// Writes a run into its record, adding one if needed, and returns the record's index, which stays
// right if the list moves in memory. At most four registers are kept.
size_t RenderDevice_DX9::Record(uint32_t stage, uint32_t valueType, uint32_t reg, const void* data,
                                uint32_t registers) {
    const uint32_t kept = std::min(registers, 4u);
    ConstantRecord* r = FindConstantRun(stage, reg);
    if (r == nullptr) {
        // Created with the final type and count and with zeroed data, so the clearing loop at the
        // end finds nothing to do for a new record.
        RecordedConstants.push_back(ConstantRecord{stage, valueType, reg, kept, {}});
        r = &RecordedConstants.back();
        if (stage < 2 && reg < kIndexedRegisters)
            g_constantAt[stage][reg] = static_cast<int32_t>(RecordedConstants.size() - 1);
    }
    // The kept values, zero-padded to the record's size, written in place. The registers past those a
    // record was last written with are zero already, so only the ones it held before and no longer holds
    // are cleared: a set of one register (most of them, for every draw) copies one register and nothing
    // else. The copies have fixed sizes, which the compiler writes out instead of calling the library.
    const uint32_t before = HeldRegisters(*r);
    r->valueType = valueType;
    r->registerCount = kept;
    const uint8_t* values = static_cast<const uint8_t*>(data);
    static constexpr uint8_t kZeroRegister[kRegisterBytes] = {};
    if (valueType == kValueBool) {
        // A bool fills 4 of the register's 16 bytes, so the whole register is cleared first;
        // otherwise 12 bytes of an earlier float or int run would remain.
        std::memcpy(r->data, kZeroRegister, kRegisterBytes);
        std::memcpy(r->data, values, kBoolBytes);
    } else if (kept == 1) {
        std::memcpy(r->data, values, kRegisterBytes);
    } else {
        for (uint32_t n = 0; n < kept; ++n)
            std::memcpy(r->data + n * kRegisterBytes, values + n * kRegisterBytes, kRegisterBytes);
    }
    // If the record held 4 registers and now gets 1, this clears registers 1 to 3. If it grows or
    // keeps its size, the loop does not run.
    for (uint32_t n = HeldRegisters(*r); n < before; ++n)
        std::memcpy(r->data + n * kRegisterBytes, kZeroRegister, kRegisterBytes);
    return static_cast<size_t>(r - RecordedConstants.data());
}

// Picks the device call by value type and stage: stage 0 is the vertex shader, anything else the
// pixel shader. Bools arrive as 32-bit integers. It neither records nor claims registers; the
// callers do that. False means that there is no device or that it refused.
bool RenderDevice_DX9::SetShaderConstants(uint32_t stage, uint32_t valueType, uint32_t reg, const void* data,
                                          uint32_t registers) {
    if (device_ == nullptr) return false;
    bool vs = stage == 0;
    gfx::Result r = gfx::kOk;
    switch (valueType) {
    case kValueFloat: {
        const float* f = static_cast<const float*>(data);
        r = vs ? device_->SetVertexShaderConstantF(reg, f, registers)
               : device_->SetPixelShaderConstantF(reg, f, registers);
        break;
    }
    case kValueInt: {
        const int32_t* i = static_cast<const int32_t*>(data);
        r = vs ? device_->SetVertexShaderConstantI(reg, i, registers)
               : device_->SetPixelShaderConstantI(reg, i, registers);
        break;
    }
    default: {
        const int32_t* b = static_cast<const int32_t*>(data);
        r = vs ? device_->SetVertexShaderConstantB(reg, b, registers)
               : device_->SetPixelShaderConstantB(reg, b, registers);
        break;
    }
    }
    return r == gfx::kOk;
}

// Records and sends a float run, unless its record and the device's registers hold the values already
// (most material, light and matrix sets of a busy frame repeat the last ones).
void RenderDevice_DX9::SendFloatRun(uint32_t stage, uint32_t reg, const float* values, uint32_t registers) {
    if (device_ != nullptr && FloatRunHeld(stage, reg, values, registers, epoch_)) return;
    // Sending touches no record, so the one just written is still at its index.
    const size_t at = Record(stage, kValueFloat, reg, values, registers);
    // Ownership is claimed only for registers the device accepted.
    if (SetShaderConstants(stage, kValueFloat, reg, values, registers))
        ClaimFloatRegisters(RecordedConstants[at], registers, epoch_);
}

// Sixteen floats fill four registers in the order given, with no transpose here.
void RenderDevice_DX9::SetMatrixConstant(uint32_t stage, uint32_t reg, const float* m16) {
    if (stage > 1 || m16 == nullptr) return;
    SendFloatRun(stage, reg, m16, 4);
}

void RenderDevice_DX9::SetVectorConstant(uint32_t stage, uint32_t reg, const float* v4) {
    if (stage > 1 || v4 == nullptr) return;
    SendFloatRun(stage, reg, v4, 1);
}

// Tells a caller whether SetVectorConstant would be skipped. Without a device the answer is false,
// since nothing can be held there.
bool RenderDevice_DX9::HoldsVectorConstant(uint32_t stage, uint32_t reg, const float* v4) const {
    if (stage > 1 || v4 == nullptr) return true; // a set would do nothing
    return device_ != nullptr && FloatRunHeld(stage, reg, v4, 1, epoch_);
}

// The count is in floats, not registers.
void RenderDevice_DX9::SetFloatConstants(uint32_t stage, uint32_t reg, const float* data, uint32_t count) {
    if (stage > 1 || data == nullptr || count == 0) return;
    // Rounds up to whole registers: 6 floats need (6 + 3) / 4 = 2 registers, so 8 floats are sent
    // and the last two are 0.
    uint32_t n = (count + 3) / 4;
    // The last register is padded with zeros rather than read past the caller's values.
    std::vector<float> padded(size_t(n) * 4, 0.0f);
    std::memcpy(padded.data(), data, size_t(count) * sizeof(float));
    SendFloatRun(stage, reg, padded.data(), n);
}

// Rounds and pads like SetFloatConstants. Int runs have no owner table, so each set is both
// recorded and sent.
void RenderDevice_DX9::SetIntConstants(uint32_t stage, uint32_t reg, const int32_t* data, uint32_t count) {
    if (stage > 1 || data == nullptr || count == 0) return;
    uint32_t n = (count + 3) / 4;
    std::vector<int32_t> padded(size_t(n) * 4, 0);
    std::memcpy(padded.data(), data, size_t(count) * sizeof(int32_t));
    Record(stage, kValueInt, reg, padded.data(), n);
    SetShaderConstants(stage, kValueInt, reg, padded.data(), n);
}

// Sets a single bool from the first byte; the count is ignored.
void RenderDevice_DX9::SetBoolConstants(uint32_t stage, uint32_t reg, const uint8_t* data,
                                        uint32_t /*count*/) {
    if (stage > 1 || data == nullptr) return;
    // Widened to 32 bits because the device takes bools in that form, and made exactly 0 or 1.
    int32_t value = data[0] != 0 ? 1 : 0;
    Record(stage, kValueBool, reg, &value, 1);
    SetShaderConstants(stage, kValueBool, reg, &value, 1);
}

// Sends every recorded run again with the count its record kept. Float runs then claim their
// registers in the current epoch, so that the first equal set after a reset is skipped.
void RenderDevice_DX9::ReapplyShaderConstants() {
    if (device_ == nullptr) return;
    for (const ConstantRecord& r : RecordedConstants) {
        // Records with a stage or type outside the known ones are passed over; the default branch
        // of SetShaderConstants would otherwise take an unknown type for a bool.
        if (r.stage > 1 || r.valueType > kValueFloat) continue;
        if (SetShaderConstants(r.stage, r.valueType, r.startRegister, r.data, r.registerCount) &&
            r.valueType == kValueFloat)
            ClaimFloatRegisters(r, r.registerCount, epoch_);
    }
}

// ---- Loss, reset and display-mode change ----

namespace {

// Only writes a debug message. The caller decides what follows from the result.
void LogResetResult(gfx::Result r) {
    switch (r) {
    case gfx::kErrOutOfVideoMemory:
        host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::D3DERR_OUTOFVIDEOMEMORY\n");
        break;
    case gfx::kErrDriverInternalError:
        host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::D3DERR_DRIVERINTERNALERROR\n");
        break;
    case gfx::kErrDeviceLost:
        host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::D3DERR_DEVICELOST\n");
        break;
    case gfx::kErrInvalidCall:
        host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::D3DERR_INVALIDCALL\n");
        break;
    case gfx::kErrDeviceRemoved:
        host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::D3DERR_DEVICEREMOVED\n");
        break;
    default:
        host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::Unknown Error!\n");
        break;
    }
}

} // namespace

// Resets the device, with new settings or, when settings is null, with the present ones. If new
// settings fail, the old parameters are tried once more. True means the requested reset took
// effect; false can therefore also mean a working device on its old settings. Updating settings_
// is left to the caller.
bool RenderDevice_DX9::ResetRenderDevice(DeviceCallback lost, gfx::Device* device,
                                         const DeviceSettings* settings, DeviceCallback reset) {
    host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice\n");
    if (m_pDeviceCreator == nullptr || device == nullptr) {
        host::OutputDebugText("RenderDevice_DX9::  !m_pDeviceCreator\n");
        return false;
    }
    // Raised before any resource goes, so that other code can tell a reset is under way; finish
    // lowers it again.
    SetDeviceResettingFlag(true);
    ForgetHeldValues();
    UnbindAll();
    // Direct3D 9 refuses a reset while resources in the default pool exist. The callback is the
    // owner's chance to release them, and it runs after the unbind so that the device no longer
    // refers to them.
    if (lost) lost();
    gfx::PresentParameters& pp = m_pDeviceCreator->PresentParams();
    // A copy, not a reference: pp is the creator's own structure and is changed in place below, so
    // this is the only record of the old values.
    const gfx::PresentParameters saved = pp;
    if (settings) {
        pp.windowed = settings->windowed ? 1 : 0;
        pp.backBufferWidth = settings->width;
        pp.backBufferHeight = settings->height;
        pp.backBufferFormat = ToFormat(settings->colourFormat);
        pp.autoDepthStencilFormat = ToFormat(settings->depthFormat);
        pp.multiSampleType = ForwardLookup(kMultisampleKindTable, uint32_t(settings->multisample));
        // A windowed device always presents at once; the vsync setting counts only in full screen.
        pp.presentationInterval =
            settings->windowed ? gfx::kPresentIntervalImmediate : PresentIntervalFor(settings->vsync);
        pp.fullScreenRefreshRateInHz = RefreshRateFor(!settings->windowed, SelectedAdapterEntry());
    }
    gfx::Result r = device->Reset(&pp);
    ForgetHeldValues(); // the device's states are its defaults again
    // Shared by the success path and the fallback, so that resources return in the same way. The
    // callback runs before the flag drops, so it still sees the reset as in progress.
    auto finish = [&]() {
        if (reset) {
            reset();
            if (SDL_Window* w = m_pDeviceCreator->FocusWindow()) SDL_ShowWindow(w);
            SetDeviceResettingFlag(false);
        }
    };
    // Success codes other than kOk are not negative either, so the resources are brought back for
    // them too, but true is returned for kOk alone.
    if (r >= 0) {
        host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::Success\n");
        finish();
        return r == gfx::kOk;
    }
    host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::Failed\n");
    LogResetResult(r);
    // Without new settings the parameters did not change, so trying the old ones would only repeat
    // the same call.
    if (settings == nullptr) return false;
    // Writes the old values back into the creator, so a later reset without settings starts from
    // parameters that worked before.
    pp = saved;
    host::OutputDebugText("RenderDevice_DX9::ResetRenderDevice::Retry Reset With Old Params\n");
    r = device->Reset(&pp);
    // Void again, because the second Reset also returned the states to their defaults.
    ForgetHeldValues();
    if (r != gfx::kOk) {
        LogResetResult(r);
        return false;
    }
    // The old parameters are back in effect: bring the resources back as after any reset, but
    // report that the new settings were not taken.
    finish();
    return false;
}

bool RenderDevice_DX9::ApplySettings(const DeviceSettings* settings, DeviceCallback lost,
                                     DeviceCallback reset) {
    if (settings == nullptr) return false;
    // Taken before the callbacks run, so the values stored at the end are the ones that were
    // applied, even if the caller's structure changes meanwhile.
    DeviceSettings copy = *settings;
    if (!ResetRenderDevice(lost, device_, &copy, reset)) return false;
    // Reached only when the new settings took effect; after a fallback, GetSettings still reports
    // the old ones.
    settings_ = copy;
    return true;
}

// Tells whether drawing can go on. While a device is lost nothing can be done but ask again later,
// so false is returned. Once it can be reset, this resets it with its present parameters and
// returns the outcome.
bool RenderDevice_DX9::CheckDevice(DeviceCallback lost, DeviceCallback reset) {
    gfx::Result r = device_->TestCooperativeLevel();
    if (r >= 0) return true;
    if (r == gfx::kErrDeviceLost || r == gfx::kErrDriverInternalError) return false;
    if (r == gfx::kErrDeviceNotReset) return ResetRenderDevice(lost, device_, nullptr, reset);
    // Other failures do not stop the frame loop.
    return true;
}

// True only when a reset was carried out and succeeded. A healthy device gives false as well, so
// this does not answer the same question as CheckDevice.
bool RenderDevice_DX9::CheckDeviceAndReset(DeviceCallback lost, DeviceCallback reset) {
    gfx::Result r = device_->TestCooperativeLevel();
    // Raised for any failure, including a device that is lost and cannot be reset yet, so the flag
    // covers the wait before the reset too.
    if (r < 0) SetDeviceResettingFlag(true);
    if (r == gfx::kErrDeviceNotReset) return ResetRenderDevice(lost, device_, nullptr, reset);
    return false;
}

// Switches between window and full screen on a copy, so a failed reset leaves settings_ and the
// windowed flag as they were.
bool RenderDevice_DX9::ToggleFullscreen(DeviceCallback lost, DeviceCallback reset) {
    DeviceSettings copy = settings_;
    copy.windowed = !copy.windowed;
    if (!copy.windowed) {
        // Each mode has its own back buffer format: without alpha in full screen, with alpha in a
        // window.
        copy.colourFormat = RenderFormat::kX8R8G8B8;
    } else {
        // Stored with the other settings on success, so a later switch to full screen starts with
        // vsync off unless ApplySettings turned it on in between.
        copy.vsync = false;
        copy.colourFormat = RenderFormat::kA8R8G8B8;
    }
    if (!ResetRenderDevice(lost, device_, &copy, reset)) return false;
    settings_ = copy;
    // Set only after the reset succeeded, so the flag matches the mode the device is in.
    SetWindowedFlag(copy.windowed);
    return true;
}

// Writes the back buffer to an image file. The path is tested before the surface is fetched, so
// the early return leaves no reference behind.
void RenderDevice_DX9::SaveBackBuffer(const char* path, ImageFileFormat format) {
    gfx::Surface* bb = nullptr;
    if (path == nullptr || device_->GetBackBuffer(&bb) != gfx::kOk) return;
    gfx::SaveSurfaceToFile(path, gfx::ImageFileFormat(ForwardLookup(kImageFileFormatTable, uint32_t(format))),
                           bb);
    // GetBackBuffer returned a new reference. One left over would make later resets fail, since
    // the back buffer must be free by then.
    bb->Release();
}

// Rebuilds the smaller levels from the texture's contents. Null textures and wrappers around a
// bare surface are ignored.
void RenderDevice_DX9::GenerateMipmaps(RenderTexture* texture) {
    if (gfx::BaseTexture* t = TextureOf(texture)) gfx::FilterTexture(t);
}
