// The draw back end that draws: every call of the renderer's draw entry points (render/draw3d.h) goes
// to the model, sprite and primitive back ends and from there to the device. GraphicsInit selects it;
// ShutdownRenderer puts the recorder back (render/drawbackend.h), which the tests select to read calls
// without pixels.
// Game thread only.
#pragma once

class DrawBackEnd;

// The process-wide device back end.
DrawBackEnd& GetDeviceDrawBackEnd();

// Selects the device back end, or the recorder again.
void SelectDeviceDrawBackEnd();
void SelectRecordingDrawBackEnd();
