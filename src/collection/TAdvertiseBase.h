// The framework's drawable part: a screen-space rectangle (or an untextured triangle) with an optional
// texture from a texture list, a colour, a depth and a small pop animation of its scale. Every picture,
// plate, label, panel piece, cursor and arrow of the framework's screens is one of these or derives from
// it. Constructors take the 640 x 480 layout of the menus and store back-buffer pixels.
// Determinism: the pop and the pulse follow the update count only. Game thread only.
#pragma once
#include "collection/tobject.h"

#include <cstdint>

struct TEXLIST;
struct TexturedVertex2D;

class TAdvertiseBase : public TObject {
  public:
    // A part at (x, y) of the 640 x 480 layout with the size w x h: position and size scale with the screen.
    TAdvertiseBase(TObject* parent, TEXLIST* texList, int32_t sprite, float x, float y, float w, float h,
                   float depth, uint32_t colour, float u0, float v0, float u1, float v1);

    void Update() override;   // pop step, frame count, centre from position, size and offset
    void Draw() override;     // DrawBody
    void DrawBody() override; // triangle, textured quad or flat quad
    virtual void ResetAnim(); // starts one pop
    virtual void SetTexture(const TexturedVertex2D* vertices, int32_t count, int32_t globalIndex,
                            int32_t depthTest);
    virtual void GetTexList();
    virtual void AnimStep();

    // Moves the part to a rectangle of the 640 x 480 layout, placed as the constructor places it.
    void PlaceInLayout(float layoutX, float layoutY, float layoutW, float layoutH);
    void SetColour(uint32_t argb) { colour = argb; }
    void SetTexList(TEXLIST* list) { texList = list; }
    // Colour from the frame count: opaque, swinging from blue to red and back every 90 updates.
    void PulseColour();

    void DrawFlatQuad();
    void DrawTriangle();
    void DrawTexturedQuad();
    void PopAnimate();

    TEXLIST* texList = nullptr;
    int32_t sprite = 0;
    float x = 0, y = 0, w = 0, h = 0;
    float depth = 0;
    uint32_t colour = 0xFFFFFFFF;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float centreX = 0, centreY = 0;
    float animSpeed = 0, animAngle = 0;
    float scaleX = 1, scaleY = 1;
    uint16_t triangle = 0;
    uint16_t pointUp = 0;
    int32_t depthTest = 0;
    float offsetX = 0, offsetY = 0;
    int32_t frameCount = 0;

  private:
    void FinishSetUp();
};

// Layout-to-back-buffer scale factors of the 640 x 480 menus.
float FrameworkScaleX();
float FrameworkScaleY();
