// The graphics back end's set-up and shut-down, run by the system set-up and shut-down.
#pragma once

// Creates the device, the renderer and the 3D back end's state.
void GraphicsInit();

// Destroys the 3D back end's vertex streams and their table.
void ShutdownVertexStreams();

// Shuts the renderer down and releases the device.
void ShutdownRenderer();

// The debug print's set-up (font size, colour, its text buffer).
void DebugPrintInit();

// The 3D back end's nine vertex streams released around a device reset, and made again after it.
void DestroyVertexStreams();
void RecreateVertexStreams();
