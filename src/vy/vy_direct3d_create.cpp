/*
 * Sets up a Direct3D device from caller-supplied settings and answers questions about the current
 * display mode. The factory at the end takes the native system out of the wrapper and hands it to
 * a creator, which turns the settings into present parameters, checks multisampling, picks an
 * adapter and opens the device. Shader level and video memory are read only once the device
 * exists. Failure at any required step reaches the factory's caller as null.
 */
#include "vy/vy_direct3d_create.h"

#include <cmath>
#include <cstring>

#include "orv/ConfigManager.h"

namespace gfx = host::gfx;

// ---- Display objects ----

Direct3DSystem::Direct3DSystem() : system_(gfx::CreateSystem()) {}

Direct3DSystem::~Direct3DSystem() {
    if (system_) system_->Release();
}

bool Direct3DSystem::CreateSystemObject() {
    // The old reference is dropped before the member is overwritten, since nothing else here would
    // release it.
    if (system_) system_->Release();
    system_ = gfx::CreateSystem();
    return system_ != nullptr;
}

Direct3DDisplay::Direct3DDisplay() {
    if (system_) system_->GetAdapterDisplayMode(0, &mode_);
}

RenderFormat Direct3DDisplay::GetDisplayFormat() {
    return RenderFormat(ReverseLookup(kRenderFormatTable, uint32_t(mode_.format)));
}

bool IsWideRatio(uint32_t width, uint32_t height) {
    if (height == 0) return false;
    float ratio = float(width) / float(height);
    // The tolerance admits only true 16:9 sizes: 1920x1080 passes, while 1366x768 gives about
    // 1.7786 and fails.
    return std::fabs(ratio - 1.7777778f) <= 0.00001f;
}

bool Direct3DDisplay::IsWideDisplay() {
    return IsWideRatio(mode_.width, mode_.height);
}

Direct3DDisplay* CreateDirect3DDisplay() {
    return new Direct3DDisplay();
}

// ---- Settings ----

const GraphicsAdapterInfo* SelectedAdapterEntry() {
    return GetSelectedAdapter(ProcessSystemSettings);
}

uint32_t RefreshRateFor(bool fullScreen, const GraphicsAdapterInfo* selected) {
    // Zero means the default rate, and Direct3D 9 requires it for windowed devices.
    return fullScreen && selected != nullptr && selected->refresh > 0 ? uint32_t(selected->refresh) : 0;
}

uint32_t PresentIntervalFor(bool vsync) {
    return vsync ? gfx::kPresentIntervalDefault : gfx::kPresentIntervalImmediate;
}

uint32_t GradeShaderLevel(const gfx::Caps& caps, uint32_t previous) {
    uint32_t vs = caps.vertexShaderVersion, ps = caps.pixelShaderVersion;
    // The low 16 bits hold major and minor version, so 0xFFFE0101 is vertex shader 1.1. The tests
    // run upwards, each relying on the earlier ones having failed.
    if (vs < 0xFFFE0101u) return 0;
    if (vs < 0xFFFE0200u) return 1;
    if (vs < 0xFFFE0300u && ps < 0xFFFF0300u) return 2;
    if (vs < 0xFFFE0400u && ps < 0xFFFF0400u) return 3;
    // Reached when either version is 4.0 or above; the caller's earlier grade then stands.
    return previous;
}

uint32_t VideoMemoryMegabytes(uint32_t totalBytes) {
    // Whole megabytes, rounded down: 536870912 bytes gives 512.
    return totalBytes >> 20;
}

// ---- Creator ----

DeviceCreator::~DeviceCreator() {
    ReleaseDevice();
}

void DeviceCreator::ReleaseDevice() {
    if (device_) device_->Release();
    device_ = nullptr;
}

bool DeviceCreator::Create(const DeviceCreationParams* params) {
    if (system_ == nullptr || params == nullptr) return false;
    const GraphicsAdapterInfo* selected = SelectedAdapterEntry();

    gfx::PresentParameters pp;
    pp.backBufferWidth = params->width;
    pp.backBufferHeight = params->height;
    pp.backBufferFormat = gfx::Format(ForwardLookup(kRenderFormatTable, uint32_t(params->colourFormat)));
    pp.backBufferCount = 1;
    pp.multiSampleType = ForwardLookup(kMultisampleKindTable, uint32_t(params->multisample));
    pp.multiSampleQuality = 0;
    pp.swapEffect = gfx::kSwapDiscard;
    pp.deviceWindow = nullptr; // the focus window serves
    pp.windowed = params->fullScreen == 0 ? 1 : 0;
    pp.enableAutoDepthStencil = 1;
    pp.autoDepthStencilFormat = gfx::Format(ForwardLookup(kRenderFormatTable, uint32_t(params->depthFormat)));
    pp.flags = 0;
    pp.fullScreenRefreshRateInHz = RefreshRateFor(params->fullScreen == 1, selected);
    pp.presentationInterval = PresentIntervalFor(params->vsync != 0);
    presentParams_ = pp;

    // Colour and depth buffers are used together, so both formats must support the chosen sample
    // type.
    if (system_->CheckDeviceMultiSampleType(0, pp.backBufferFormat, pp.windowed, pp.multiSampleType) !=
            gfx::kOk ||
        system_->CheckDeviceMultiSampleType(0, pp.autoDepthStencilFormat, pp.windowed, pp.multiSampleType) !=
            gfx::kOk) {
        return false;
    }

    // Adapter 0 is the fallback when nothing is selected or nothing matches.
    uint32_t adapter = 0;
    if (selected != nullptr) {
        for (uint32_t i = 0; i < system_->GetAdapterCount(); ++i) {
            gfx::AdapterIdentifier id;
            if (system_->GetAdapterIdentifier(i, &id) != gfx::kOk) continue;
            // Both strings must match, because two identical cards can share a description.
            if (id.description == selected->description && id.deviceName == selected->name) {
                adapter = i;
                break;
            }
        }
    }
    if (system_->CreateDevice(adapter, focusWindow_, 0x40, &presentParams_, &device_) != gfx::kOk) {
        device_ = nullptr;
        return false;
    }
    // If the caps query fails, the level keeps its former value and creation still succeeds.
    if (device_->GetDeviceCaps(&caps_) == gfx::kOk) shaderLevel_ = GradeShaderLevel(caps_, shaderLevel_);
    videoMemoryMB_ = VideoMemoryMegabytes(device_->GetLocalVideoMemory());
    return true;
}

RenderDevice_DX9* CreateRenderDevice_DX9(GraphicsSystem* system, const DeviceCreationParams* params) {
    auto* d3d = dynamic_cast<Direct3DSystem*>(system);
    gfx::System* native = d3d ? d3d->Native() : nullptr;
    DeviceCreator* creator = new DeviceCreator(native, params ? params->focusWindow : nullptr);
    // On success the creator is passed to the new render device; otherwise it is deleted here.
    if (native != nullptr && creator->Create(params)) return new RenderDevice_DX9(creator);
    delete creator;
    return nullptr;
}
