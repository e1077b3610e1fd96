// Device creation: the display object (desktop mode of the first adapter), the creation record the
// renderer fills, and the creator that builds the device on the adapter the settings chose, grades
// its shader support and measures its video memory.
#pragma once

#include <cstdint>

#include "host/gfx/gfx.h"
#include "vy/vy_direct3d.h"

struct SDL_Window;
struct GraphicsAdapterInfo;

class GraphicsSystem {
  public:
    virtual ~GraphicsSystem() = default;
    virtual uint32_t GetDisplayWidth() = 0;
    virtual uint32_t GetDisplayHeight() = 0;
    virtual RenderFormat GetDisplayFormat() = 0;
    virtual bool IsWideDisplay() = 0;
    virtual float GetRefreshRate() = 0;
};

class Direct3DSystem : public GraphicsSystem {
  public:
    // Creates the display object.
    Direct3DSystem();
    ~Direct3DSystem() override;
    // Creates the display object again into this one; true when there is one.
    bool CreateSystemObject();
    host::gfx::System* Native() const { return system_; }

  protected:
    host::gfx::System* system_ = nullptr;
};

class Direct3DDisplay : public Direct3DSystem {
  public:
    // Reads the desktop mode of adapter 0 when the display object exists (all 0 otherwise).
    Direct3DDisplay();
    uint32_t GetDisplayWidth() override { return mode_.width; }
    uint32_t GetDisplayHeight() override { return mode_.height; }
    RenderFormat GetDisplayFormat() override;
    // True for a 16:9 desktop (within 0.00001).
    bool IsWideDisplay() override;
    float GetRefreshRate() override { return static_cast<float>(mode_.refreshRate); }

  private:
    host::gfx::DisplayMode mode_;
};

// True when width / height lies within 0.00001 of 16:9.
bool IsWideRatio(uint32_t width, uint32_t height);

// Allocates and constructs the display object; the renderer deletes it after creating the device.
Direct3DDisplay* CreateDirect3DDisplay();

// Filled by the renderer: formats and multisample are engine values; full screen 1 = full screen.
struct DeviceCreationParams {
    RenderFormat colourFormat;
    RenderFormat depthFormat;
    uint32_t width;
    uint32_t height;
    MultisampleKind multisample;
    SDL_Window* focusWindow;
    uint8_t fullScreen;
    uint8_t vsync;
};

class DeviceCreator {
  public:
    DeviceCreator(host::gfx::System* system, SDL_Window* focusWindow)
        : system_(system), focusWindow_(focusWindow) {}
    // Releases the device.
    virtual ~DeviceCreator();
    // Builds the device for the record on the adapter the settings chose; false when the
    // multisample checks fail or the device cannot be made.
    virtual bool Create(const DeviceCreationParams* params);

    host::gfx::System* System() const { return system_; }
    host::gfx::Device* Device() const { return device_; }
    host::gfx::PresentParameters& PresentParams() { return presentParams_; }
    uint32_t ShaderLevel() const { return shaderLevel_; }
    uint32_t VideoMemoryMB() const { return videoMemoryMB_; }
    SDL_Window* FocusWindow() const { return focusWindow_; }
    // Releases the device (Shutdown).
    void ReleaseDevice();

  private:
    host::gfx::System* system_;
    host::gfx::Device* device_ = nullptr;
    host::gfx::PresentParameters presentParams_;
    uint32_t shaderLevel_ = 0;
    uint32_t videoMemoryMB_ = 0;
    SDL_Window* focusWindow_;
    host::gfx::Caps caps_;
};

// Builds a creator over the system's display object and, when its Create succeeds, the device
// around it; null otherwise (the creator is deleted).
RenderDevice_DX9* CreateRenderDevice_DX9(GraphicsSystem* system, const DeviceCreationParams* params);

// The selected adapter entry of the settings, or null (index negative or past the list).
const GraphicsAdapterInfo* SelectedAdapterEntry();

// The shader level from a device's capabilities: 0 below vertex 1.1, 1 below 2.0, 2 below 3.0 (both
// stages), 3 below 4.0 (both stages); otherwise `previous` is kept.
uint32_t GradeShaderLevel(const host::gfx::Caps& caps, uint32_t previous);

// Megabytes of a byte total (total >> 20).
uint32_t VideoMemoryMegabytes(uint32_t totalBytes);

// The refresh rate the present parameters take: the selected entry's when full screen, else 0.
uint32_t RefreshRateFor(bool fullScreen, const GraphicsAdapterInfo* selected);

// The present interval: immediate without v-sync, the default interval with it.
uint32_t PresentIntervalFor(bool vsync);
