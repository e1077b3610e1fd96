// The render device's part of the renderer's creation and destruction: the display object, the
// creation record from the window and the settings, the device wrapper made current, the vertex
// declarations; and at the end their release in the renderer's order.
#pragma once

class RenderDevice_DX9;

// Creates and installs the device on the game window. A device that cannot be made ends the
// program with a message, a log line and a failure exit code (the renderer has no path without one).
void CreateRenderDevice();

// The device wrapper, or null before creation and after destruction.
RenderDevice_DX9* GetDeviceWrapper();

// Deletes the vertex declarations, releases the current device and deletes the wrapper.
void DestroyRenderDevice();
