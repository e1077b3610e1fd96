// Where the renderer's draw entry points (render/draw3d.h) send their work: one DrawCall per draw, with
// the render states, the bound texture and the 3D library's matrix and draw settings at the moment of
// the call. The recording back end keeps the calls of the current frame (since the last frame clear) so
// that what is drawn, in which order and with which state can be read without pixels. A back end is
// selected with SetDrawBackEnd; the recording one is selected from the start.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lib3d/types.h"
#include "render/draw3d.h"

enum class DrawOp : uint8_t {
    Model,
    Sprite2D,
    Sprite3D,
    Lines3D,
    Polygon3D,
    Polygon3DLate,
    Polygon2D,
    Polygon2DFan,
    Primitive2D,
    TexturedPolygon2DByIndex,
    TexturedRect2D,
    ClearTargets,
    PaletteLoad,
    PreparedPolygon3D,
    ColoredPolygon2D,
    Lines2D,
};

// The renderer's states as the entry points have set them.
struct RenderStateWords {
    int32_t device[kRenderStateSlots];
    int32_t blendMode[2]; // RenderSetBlendFactor source and destination modes
    int32_t zMode2D;
    int32_t colorRamp;
    int32_t drawSwitch[3];
    const TEXLIST* texList; // bound list (null: none)
    int32_t texture;        // texture number in it
    int32_t globalTexture;  // texture by global index, -1 when none
    uint8_t in2D;
    uint8_t textured2D; // 0 outside, 1 textured 2D drawing, 2 the same with the depth test
    uint8_t fogOn;
    uint32_t fogColor;
    int32_t fogDensity;
    int32_t fogStartIndex; // fog table: first entry that is not 1.0
    int32_t fogEndIndex;   // fog table: last entry that is not 0
};

struct DrawCall {
    DrawOp op;
    RenderStateWords state;
    MATRIX world;           // the library's current matrix
    float materialColor[4]; // the library's constant material colour (alpha, red, green, blue)
    uint32_t controlFlags;
    uint32_t andMask;
    uint32_t orMask;
    const void* object; // model, sprite record or polygon record (valid during the call only)
    int32_t args[4];    // counts, animation index, flags
    float values[9];    // depth, rectangle, texture coordinates
    float vertices[28]; // the first four vertices of a 2D primitive (seven words each), or the first
                        // four points of a 2D polygon (two words each)
    uint32_t colors[4]; // the first four colours of a 2D polygon
};

class DrawBackEnd {
  public:
    virtual ~DrawBackEnd() = default;
    virtual void Submit(const DrawCall& call) = 0;
};

// Selects the back end (null: draws go nowhere). Returns the previous one.
DrawBackEnd* SetDrawBackEnd(DrawBackEnd* backEnd);

// Keeps every call of the current frame; a frame clear (ClearTargets) starts a new record. Beyond
// kMaxCalls calls a frame keeps its first kMaxCalls and counts the rest.
class DrawRecorder final : public DrawBackEnd {
  public:
    static constexpr size_t kMaxCalls = 65536;
    void Submit(const DrawCall& call) override;
    const std::vector<DrawCall>& Calls() const { return calls_; }
    size_t Dropped() const { return dropped_; }
    void Clear();

  private:
    std::vector<DrawCall> calls_;
    size_t dropped_ = 0;
};

// The process-wide recorder (the back end selected at start).
DrawRecorder& GetDrawRecorder();

// Resets the tracked render states to their start values (depth compare less-or-equal, writing and test
// on, blend modes 8 and 6, no texture, ramp 0, fog off, identity projection).
void ResetRenderStateWords();

// The tracked render states.
const RenderStateWords& GetRenderStateWords();
