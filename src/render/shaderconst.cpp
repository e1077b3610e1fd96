/*
 * Turns render settings into uploads to numbered shader registers and keeps the values that later
 * code needs in the Renderer or the shared RendererState. Some setters send at once. Others only
 * store: lights, sampler settings and the current texture clear lightsSent or textureStateSent,
 * and ApplyDrawStates sends what is outstanding, so it has to run before a 3D draw. Fog values
 * wait for SetFogEnable, and a late identity world matrix waits for SendLateWorldMatrix.
 * Setup2DProjection prepares screen-space draws with registers of its own. Without a device the
 * sends do nothing, while the stored values are still updated.
 */
#include "render/shaderconst.h"

#include <cmath>
#include <cstring>

#include "lib3d/cameraview.h"
#include "lib3d/types.h"
#include "render/RenderStates.h"
#include "render/Renderer.h"
#include "render/draw3d.h"
#include "render/rendererstate.h"
#include "vy/vy_direct3d_texture.h"

namespace {

RenderDevice_DX9* Device() {
    return GetRenderDeviceWrapper();
}

// (The device is asked first whether it holds the values: most sends of a frame repeat them.)
void SendVector(uint32_t stage, uint32_t reg, const float* v) {
    RenderDevice_DX9* device = Device();
    if (device != nullptr && !device->HoldsVectorConstant(stage, reg, v))
        device->SetVectorConstant(stage, reg, v);
}

void SendVector(uint32_t stage, uint32_t reg, float x, float y, float z, float w) {
    const float v[4] = {x, y, z, w};
    SendVector(stage, reg, v);
}

// Matrices go out on every call; the check for values the device already holds is made for vectors
// only.
void SendMatrix(uint32_t stage, uint32_t reg, const float* m16) {
    if (RenderDevice_DX9* device = Device()) device->SetMatrixConstant(stage, reg, m16);
}

void SendFlag(uint32_t stage, uint32_t reg, bool on) {
    SendVector(stage, reg, on ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
}

// Every byte value over 255 (the same division, done once), so a colour set of every material takes four
// loads instead of four divisions.
struct ByteScale {
    float of[256];
    constexpr ByteScale() : of{} {
        for (uint32_t i = 0; i < 256; ++i)
            of[i] = static_cast<float>(i) / 255.0f;
    }
};
// Filled at compile time, so a setter that runs during static initialisation already finds the
// table complete.
constexpr ByteScale kByteScale;

// Packed ARGB to four floats in the order the register wants.
float Byte(uint32_t argb, int shift) {
    // The mask keeps the index within the 256 entries. For argb 0x80FF4020, shift 24 picks 0x80 =
    // 128 and gives about 0.502, and shift 16 picks 0xFF and gives 1.0.
    return kByteScale.of[(argb >> shift) & 0xFFu];
}

// One register carries all four bytes, so changing one means sending the other three again. They
// go out as plain numbers from 0 to 255, not divided by 255.
void SendSwitches(const Renderer& r) {
    SendVector(kPixelStage, 25, r.switchBytes[0], r.switchBytes[1], r.switchBytes[2], r.switchBytes[3]);
}

// Index 0 to 2 selects vertex register 20 to 22. The packed word and the four floats are both kept
// in the renderer.
void SetMaterialColor(Renderer& r, int index, uint32_t argb) {
    r.colorWords[index] = argb;
    float* c = r.materialColors[index];
    c[0] = Byte(argb, 16);
    c[1] = Byte(argb, 8);
    c[2] = Byte(argb, 0);
    c[3] = Byte(argb, 24);
    // The alpha stays in the stored copy only; the shader gets 1.0 as the fourth component.
    SendVector(kVertexStage, 20 + static_cast<uint32_t>(index), c[0], c[1], c[2], 1.0f);
}

// Through the draw entry points' state table, so the draws and GetDeviceRenderState see it too.
void SetRenderState(RenderStateId id, uint32_t value) {
    SetDeviceRenderState(static_cast<int32_t>(id), static_cast<int32_t>(value));
}

// Condenses the light table into four registers. Light 0 supplies direction, ambient, diffuse and
// specular; light 1 contributes nothing but its ambient colour, and higher numbers are not read.
void SendLights(Renderer& r) {
    // Uses find instead of the map's index operator, so asking about a light that was never
    // switched does not insert an entry for it.
    auto enabled = [&](int32_t n) {
        auto it = r.lightEnabled.find(n);
        return it != r.lightEnabled.end() && it->second;
    };
    // A light that was enabled but never set yields a default LightRecord.
    auto light = [&](int32_t n) {
        auto it = r.lights.find(n);
        return it != r.lights.end() ? it->second : LightRecord{};
    };
    float zero[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // With light 0 off everything is zeroed, including the ambient share of light 1, even if light
    // 1 is on.
    if (!enabled(0)) {
        SendVector(kVertexStage, 50, zero);
        SendVector(kVertexStage, 51, zero);
        SendVector(kVertexStage, 52, zero);
        SendVector(kPixelStage, 53, zero);
        return;
    }
    const LightRecord l0 = light(0);
    // The fourth component is zero so that the length comes from x, y and z alone. A direction of
    // zero length stays zero instead of dividing by zero.
    float direction[4] = {l0.direction[0], l0.direction[1], l0.direction[2], 0.0f};
    Vector4Normalize(direction);
    direction[3] = 0.0f;
    SendVector(kVertexStage, 50, direction);
    float ambient[4] = {l0.ambient[0], l0.ambient[1], l0.ambient[2], l0.ambient[3]};
    if (enabled(1)) {
        const LightRecord l1 = light(1);
        // Only red, green and blue are added, and the fourth value stays that of light 0. The sum
        // is not clamped: 0.7 and 0.5 are sent as 1.2.
        for (int i = 0; i < 3; ++i)
            ambient[i] += l1.ambient[i];
    }
    SendVector(kVertexStage, 51, ambient);
    SendVector(kVertexStage, 52, l0.diffuse);
    SendVector(kPixelStage, 53, l0.specular);
}

} // namespace

// Free setters -----------------------------------------------------------------------------------------

void SetShaderFlag35(bool on) {
    // The stored copy needs a renderer, but the send is attempted either way.
    if (Renderer* r = GetRenderer()) r->flag35 = on ? 1 : 0;
    SendFlag(kVertexStage, 35, on);
}

void SetShaderFlag18(bool on) {
    if (Renderer* r = GetRenderer()) r->flag18 = on ? 1 : 0;
    SendFlag(kVertexStage, 18, on);
}

void SetShaderFlag19(bool on) {
    if (Renderer* r = GetRenderer()) r->flag19 = on ? 1 : 0;
    SendFlag(kPixelStage, 19, on);
}

void SetShaderFlag36(bool on) {
    // Kept in the shared RendererState, not in the Renderer, so it can be read back without a
    // renderer; ChooseProgram does so through ShaderFlag36.
    GetRendererState().flag36 = on ? 1 : 0;
    SendFlag(kPixelStage, 36, on);
}

void SetShaderFlag38(bool on) {
    GetRendererState().flag38 = on ? 1 : 0;
    SendFlag(kPixelStage, 38, on);
}

void SetShaderFlag39(bool on) {
    GetRendererState().flag39 = on ? 1 : 0;
    SendFlag(kPixelStage, 39, on);
}

void SetShaderFlag42(bool on) {
    GetRendererState().flag42 = on ? 1 : 0;
    SendFlag(kPixelStage, 42, on);
}

bool ShaderFlag36() {
    return GetRendererState().flag36 != 0;
}
bool ShaderFlag38() {
    return GetRendererState().flag38 != 0;
}
bool ShaderFlag39() {
    return GetRendererState().flag39 != 0;
}
bool ShaderFlag42() {
    return GetRendererState().flag42 != 0;
}

void SetShaderOverrideTexture(RenderTexture* texture) {
    // Nothing is bound here. ApplyDrawStates binds the stored texture as long as flag 39 is set.
    if (texture != nullptr) GetRendererState().overrideTexture = texture;
}

void SetShaderTexture(RenderTexture* texture) {
    SetShaderOverrideTexture(texture);
}

void SetShaderConst12(int32_t value) {
    SendVector(kVertexStage, 12, static_cast<float>(value), 0.0f, 0.0f, 0.0f);
}
void SetShaderConst13(int32_t value) {
    SendVector(kVertexStage, 13, static_cast<float>(value), 0.0f, 0.0f, 0.0f);
}
void SetShaderValue32(int32_t mode) {
    SendVector(kPixelStage, 32, static_cast<float>(mode), 0.0f, 0.0f, 0.0f);
}

void SetShaderSwitch25(int32_t index, uint8_t value) {
    Renderer* r = GetRenderer();
    // Without a renderer there is no place for the other three bytes, so nothing is stored or
    // sent.
    if (r == nullptr || index < 0 || index > 3) return;
    r->switchBytes[index] = value;
    SendSwitches(*r);
}

void SetShaderColor37(uint32_t argb) {
    SendVector(kPixelStage, 37, Byte(argb, 16), Byte(argb, 8), Byte(argb, 0), Byte(argb, 24));
}

float Vector4Length(const float* v) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
}

// Returns the length from before the division: (3, 0, 4, 0) becomes (0.6, 0, 0.8, 0) and returns
// 5.
float Vector4Normalize(float* v) {
    const float length = Vector4Length(v);
    if (length <= 1.0f / 8388608.0f) {
        v[0] = v[1] = v[2] = v[3] = 0.0f;
        return 0.0f;
    }
    for (int i = 0; i < 4; ++i)
        v[i] /= length;
    return length;
}

// Render states ------------------------------------------------------------------------------------------

void SetZWriteByte(int32_t value) {
    // Only the low byte counts, so 0x100 switches depth writing off.
    SetZWrite((value & 0xFF) != 0);
}

bool GetZWrite() {
    return GetDeviceRenderState(kRsDepthWrite) != 0;
}

// Modes 2 and 3 select the same culling. Mode 1 and unknown modes leave the current state as it
// is.
void SetCullMode(int32_t mode) {
    if (mode == 0)
        SetRenderState(RenderStateId::kCullMode, static_cast<uint32_t>(CullMode::kNone));
    else if (mode == 2 || mode == 3)
        SetRenderState(RenderStateId::kCullMode, static_cast<uint32_t>(CullMode::kCounterClockwise));
}

// Changes the device's blend state alone; the alpha mode in pixel register 32 stays as it was,
// unlike with SetAlphaBlend.
void SetBlendEnable(int32_t value) {
    SetRenderState(RenderStateId::kAlphaBlendEnable, static_cast<uint32_t>(value));
}

// Keeps the blend state and the shader's alpha mode in step: on sends mode 0, off sends mode 2.
// The alpha test state is not changed.
void SetAlphaBlend(bool on) {
    SetRenderState(RenderStateId::kAlphaBlendEnable, on ? 1 : 0);
    SetShaderValue32(on ? 0 : 2);
}

void SetAlphaMode(int32_t mode) {
    struct Row {
        uint32_t blend;
        int32_t alphaMode;
        uint32_t test;
        uint32_t reference;
    };
    // Rows by mode: 0 is opaque, 1 blends without alpha test, 2 blends with alpha test at
    // reference 16, about 0.063 of full alpha. The compare function is not set here, so the one in
    // force applies.
    static const Row kRows[3] = {{0, 2, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 16}};
    if (mode < 0 || mode > 2) return;
    const Row& row = kRows[mode];
    SetRenderState(RenderStateId::kAlphaBlendEnable, row.blend);
    SetShaderValue32(row.alphaMode);
    SetRenderState(RenderStateId::kAlphaTestEnable, row.test);
    SetRenderState(RenderStateId::kAlphaRef, row.reference);
}

// The Renderer's constant setters ------------------------------------------------------------------------

void Renderer::SetPaletteMode(int32_t mode) {
    // The member is reduced to 0 or 1 for ChooseProgram, while the register receives the mode
    // itself: mode 2 stores 1 and sends 2.0.
    paletteMode = mode != 0 ? 1 : 0;
    SendVector(kPixelStage, 33, static_cast<float>(mode), 0.0f, 0.0f, 0.0f);
}

// Alpha comes first in this register, unlike in the other colour registers: 0x80FF4020 is sent as
// about (0.502, 1.0, 0.251, 0.125).
void Renderer::SetPixelColor9(uint32_t argb) {
    SendVector(kPixelStage, 9, Byte(argb, 24), Byte(argb, 16), Byte(argb, 8), Byte(argb, 0));
}

void Renderer::SetMaterialColor1(uint32_t argb) {
    SetMaterialColor(*this, 0, argb);
}
void Renderer::SetMaterialColor2(uint32_t argb) {
    SetMaterialColor(*this, 1, argb);
}
void Renderer::SetMaterialColor3(uint32_t argb) {
    SetMaterialColor(*this, 2, argb);
}

// Takes over all four colours of the block, but only the first three go to registers, with 1.0 in
// place of their alpha. The fourth is just stored.
void Renderer::SetMaterialBlock(const MaterialBlock* block) {
    if (block == nullptr) return;
    for (int i = 0; i < 3; ++i) {
        std::memcpy(materialColors[i], block->colors[i], sizeof materialColors[i]);
        const float* c = materialColors[i];
        SendVector(kVertexStage, 20 + static_cast<uint32_t>(i), c[0], c[1], c[2], 1.0f);
    }
    std::memcpy(materialColor4, block->colors[3], sizeof materialColor4);
    pixelValue24 = block->pixelValue24;
    SendVector(kPixelStage, 24, pixelValue24, 0.0f, 0.0f, 0.0f);
    // The switch bytes are the renderer's own, not part of what is copied from the block.
    SendSwitches(*this);
}

void Renderer::SetPixelValue24(float value) {
    // Stored only; the next ApplyDrawStates sends it to pixel register 24.
    pixelValue24 = value;
}

void Renderer::SetWorldMatrix(const float* m16) {
    if (m16 == nullptr) return;
    std::memcpy(worldMatrix, m16, sizeof worldMatrix);
    // Cancels a pending late identity, which would otherwise overwrite this matrix at the next
    // SendLateWorldMatrix.
    worldMatrixLate = false;
    // Sixteen floats fill four registers, so world at 60, view at 64 and projection at 68 lie side
    // by side without overlapping.
    SendMatrix(kVertexStage, 60, worldMatrix);
}

// Until SendLateWorldMatrix runs, the shader still works with the matrix sent before, although
// worldMatrix already holds the identity.
void Renderer::SetIdentityWorldMatrixLate() {
    static constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    std::memcpy(worldMatrix, kIdentity, sizeof worldMatrix);
    worldMatrixLate = true;
}

void Renderer::SendLateWorldMatrix() {
    // Sends at most once per late request, and not at all if SetWorldMatrix came in between.
    if (!worldMatrixLate) return;
    worldMatrixLate = false;
    SendMatrix(kVertexStage, 60, worldMatrix);
}

void Renderer::SetProjectionMatrix(const float* m16) {
    if (m16 == nullptr) return;
    std::memcpy(projectionMatrix, m16, sizeof projectionMatrix);
    SendMatrix(kVertexStage, 68, projectionMatrix);
}

void Renderer::SetViewMatrix(const float* m16) {
    if (m16 == nullptr) return;
    std::memcpy(viewMatrix, m16, sizeof viewMatrix);
    SendMatrix(kVertexStage, 64, viewMatrix);
    // The position is read from the drawing camera, not worked out from the matrix, so that camera
    // must be up to date before this call. Without one the origin is sent. Both stages get the
    // same value.
    float camera[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    if (const ViewCamera* view = CameraViewForDrawing()) {
        camera[0] = view->position.x;
        camera[1] = view->position.y;
        camera[2] = view->position.z;
    }
    SendVector(kVertexStage, 55, camera);
    SendVector(kPixelStage, 8, camera);
}

void Renderer::GetProjectionMatrix(float* out16) const {
    if (out16 != nullptr) std::memcpy(out16, projectionMatrix, sizeof projectionMatrix);
}

void Renderer::SetTextureMatrix(const float* m16) {
    if (m16 != nullptr) SendMatrix(kVertexStage, 8, m16);
}

// This and the four fog setters below only store. A change made while fog is on reaches the shader
// at the next SetFogEnable(true).
void Renderer::SetFogMode(int32_t mode) {
    fogMode = mode;
}
void Renderer::SetFogColor(uint32_t argb) {
    fogColor = argb;
}
void Renderer::SetFogStart(float start) {
    fogStart = start;
}
void Renderer::SetFogEnd(float end) {
    fogEnd = end;
}
void Renderer::SetFogDensity(float density) {
    fogDensity = density;
}

// Sends the stored fog values in one go, so they must be set beforehand. ChooseProgram also reads
// fogEnabled.
void Renderer::SetFogEnable(bool on) {
    fogEnabled = on ? 1 : 0;
    if (!on) {
        // A mode of 0 in register 31 is all that is sent to turn fog off; fogMode itself is kept
        // for the next enable.
        SendVector(kPixelStage, 31, 0.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    SendVector(kPixelStage, 27, Byte(fogColor, 16), Byte(fogColor, 8), Byte(fogColor, 0), Byte(fogColor, 24));
    SendVector(kPixelStage, 28, fogStart, 0.0f, 0.0f, 0.0f);
    SendVector(kPixelStage, 29, fogEnd, 0.0f, 0.0f, 0.0f);
    SendVector(kPixelStage, 30, fogDensity, 0.0f, 0.0f, 0.0f);
    SendVector(kPixelStage, 31, static_cast<float>(fogMode), 0.0f, 0.0f, 0.0f);
}

void Renderer::SetLight(int32_t number, const LightRecord* light) {
    if (light == nullptr) return;
    // The record is copied, so the caller may reuse or drop its own afterwards.
    lights[number] = *light;
    GetRendererState().lightsSent = false;
}

void Renderer::EnableLight(int32_t number, bool on) {
    lightEnabled[number] = on;
    // Switching a light on or off must reach the shader even without a later SetLight.
    GetRendererState().lightsSent = false;
}

void Renderer::SetSamplerState(uint32_t type, uint32_t value) {
    switch (type) {
    case 1:
        samplerStates.addressU = value;
        break;
    case 2:
        samplerStates.addressV = value;
        break;
    case 3:
        samplerStates.addressW = value;
        break;
    case 4:
        // Kept apart from samplerStates, so it is not part of what the draws hand to SetSampler.
        samplerExtra = value;
        break;
    case 5:
        samplerStates.magFilter = value;
        break;
    case 6:
        samplerStates.minFilter = value;
        break;
    case 7:
        samplerStates.mipFilter = value;
        break;
    default:
        break;
    }
    // Cleared for unknown types too, which costs no more than one extra sampler bind.
    GetRendererState().textureStateSent = false;
}

void Renderer::SetTexture(RenderTexture* texture) {
    if (texture == currentTexture) return;
    currentTexture = texture;
    GetRendererState().textureStateSent = false;
}

// Uploads a palette only if its colours differ from those last written to the slot. A bad slot,
// pointer or count is ignored.
void Renderer::SetPaletteBank(int32_t slot, const uint32_t* colours, int32_t count) {
    if (slot < 0 || slot >= kPaletteSlots || colours == nullptr || count <= 0 || count > kPaletteColours)
        return;
    PaletteSlot& cached = paletteSlots[slot];
    const size_t bytes = static_cast<size_t>(count) * 4;
    // Compares just the first `count` colours; entries beyond them play no part.
    if (std::memcmp(cached.colours, colours, bytes) == 0) return;
    RenderTexture* texture = paletteTextures[slot];
    TextureLock lock;
    if (texture == nullptr || !texture->Lock(0, &lock, nullptr, LockMode::kNone)) return;
    auto* texels = static_cast<uint8_t*>(lock.bits);
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t c = colours[i];
        uint8_t* t = texels + static_cast<size_t>(i) * 4;
        // The bytes are laid down as red, green, blue, alpha: 0x80FF4020 is written as FF 40 20
        // 80. Texels past `count` are not written.
        t[0] = static_cast<uint8_t>(c >> 16);
        t[1] = static_cast<uint8_t>(c >> 8);
        t[2] = static_cast<uint8_t>(c);
        t[3] = static_cast<uint8_t>(c >> 24);
    }
    texture->Unlock();
    // Cached only once written, so a failed upload is tried again next time.
    cached.slot = slot;
    std::memcpy(cached.colours, colours, bytes);
    cached.count = count;
}

void Renderer::BindPaletteTexture(int32_t slot) {
    if (slot < 0 || slot >= kPaletteSlots) return;
    static const SamplerStates kLinearClamp{2, 2, 2, 2, 2, 2};
    // The palette goes to pixel sampler 1, because sampler 0 belongs to the texture being drawn.
    if (RenderDevice_DX9* device = Device())
        device->SetSampler(kPixelStage, 1, paletteTextures[slot], &kLinearClamp);
}

// Can be called again: existing objects are reused and only those not valid are created anew, each
// as a single row of kPaletteColours texels.
void Renderer::CreatePaletteTextures() {
    for (RenderTexture*& texture : paletteTextures) {
        if (texture == nullptr) texture = new RenderTexture();
        if (!texture->IsValid())
            texture->CreateEmpty(TextureKind::kTexture2D, kPaletteColours, 1, 0, RenderFormat::kA8R8G8B8, 1,
                                 ResourcePool::kManaged, 0);
    }
    SetPaletteMode(0);
}

void Renderer::ApplyDrawStates() {
    RendererState& state = GetRendererState();
    state.sceneContent = true;
    RenderDevice_DX9* device = Device();
    if (!state.textureStateSent) {
        state.textureStateSent = true;
        if (device != nullptr) device->SetSampler(kPixelStage, 0, currentTexture, &samplerStates);
        // A texture object that is not valid counts as absent, just like a null one.
        const float present = currentTexture != nullptr && currentTexture->IsValid() ? 1.0f : 0.0f;
        if (present != state.sentTexturePresent34) {
            state.sentTexturePresent34 = present;
            SendVector(kPixelStage, 34, present, 0.0f, 0.0f, 0.0f);
        }
    }
    // Comes after the regular bind so that the override wins sampler 0. It is repeated for every
    // draw because textureStateSent does not track it.
    if (state.flag39 != 0 && device != nullptr)
        device->SetSampler(kPixelStage, 0, state.overrideTexture, &samplerStates);
    // Sent for every draw since SetPixelValue24 marks nothing as changed; SendVector drops the
    // repeats.
    SendVector(kPixelStage, 24, pixelValue24, 0.0f, 0.0f, 0.0f);
    if (!state.lightsSent) {
        state.lightsSent = true;
        SendLights(*this);
    }
}

void Renderer::Setup2DProjection() {
    RendererState& state = GetRendererState();
    state.sceneContent = true;
    if (RenderDevice_DX9* device = Device())
        device->SetSampler(kPixelStage, 0, currentTexture, &samplerStates);
    // A size of zero or less becomes 1, which keeps the divisions below defined.
    const float w = static_cast<float>(targetWidth2D > 0 ? targetWidth2D : 1);
    const float h = static_cast<float>(targetHeight2D > 0 ? targetHeight2D : 1);
    // Maps pixels to clip space with y pointing down. On a 640 x 480 target x = 320 gives 2 / 640
    // * 320 - 1 = 0, y = 0 gives 1 and y = 480 gives -1.
    const float ortho[16] = {2.0f / w, 0.0f, 0.0f, 0.0f, 0.0f,  -2.0f / h, 0.0f, 0.0f,
                             0.0f,     0.0f, 1.0f, 0.0f, -1.0f, 1.0f,      0.0f, 1.0f};
    SendMatrix(kVertexStage, 100, ortho);
    // Register 101 has its own remembered value, separate from that of register 34 in
    // ApplyDrawStates.
    const float present = currentTexture != nullptr && currentTexture->IsValid() ? 1.0f : 0.0f;
    if (present != state.sentTexturePresent101) {
        state.sentTexturePresent101 = present;
        SendVector(kPixelStage, 101, present, 0.0f, 0.0f, 0.0f);
    }
}
