// The game's draw state: the current texture list and texture, the blend byte, the material and tint
// colours, the field of view, the clip distances and the deferred queue's part of the state. Every
// setter records its value here (the deferred queue copies it into its entries) and hands it to the 3D
// library and the renderer for draws made at once. Also the view test of bounding spheres, the
// readiness test of texture lists and the single primitives drawn at once.
//
// Pending logic steps: while logic steps of the display frame are still to run, every draw entry point
// of the 3D library returns at once and draws or queues nothing (the sphere test says "off screen"), so
// only the last logic step of a frame draws. Setters are not affected. Game thread only.
#pragma once
#include <cstdint>

#include "lib3d/types.h"
#include "render/draw3d.h"

// Four floats in the order alpha, red, green, blue.
struct ARGBColor {
    float a, r, g, b;
};

struct DrawState {
    TEXLIST* texList;
    int32_t texNumber;
    uint8_t blend;           // low nibble source-factor mode, high nibble destination-factor mode
    ARGBColor materialColor; // each component within -1..1
    ARGBColor tintColor;     // stays 0
    int32_t fieldOfView;     // 16-bit angle units
    float nearClip;          // negative distances
    float farClip;
    int32_t lateState;       // 0 queueing, 1 closed (draw at once), 2 black-out
    float sortDistance[3];   // negative: model entry, material sort, mesh and polygon sort
    float sortBias;          // added to every sort key
    float spriteDepthOffset; // active offset of LateDrawSprite3D
    float storedSpriteDepthOffset;
};

// The one draw state (the deferred queue and the sorted draws read and write it).
DrawState& GetDrawState();

// The count of logic steps still to run in this display frame; the stage play sets it before each step
// (0 for the last), the frame reset clears it.
void SetPendingLogicSteps(int32_t n);
int32_t GetPendingLogicSteps();

// True while logic steps are pending: draws are skipped.
bool DrawsSkipped();

// Setters and queries --------------------------------------------------------------------------------

// Records the angle; recomputes the projection scale only when the library's angle differs. Returns it.
int32_t hxSetPerspective(int32_t angle);
int32_t GetPerspective();

// Recomputes the projection scale for the angle and makes it the library's applied angle without
// recording it in the draw state (the view set-up from a camera).
void hxApplyFieldOfView(int32_t angle);

// The current list (texture 0 bound); null clears it.
void SetTexList(TEXLIST* list);

// Texture n of the current list; returns n when no list is current, else the bind's result.
int32_t SetTexture(int32_t n);

// Binds the current list again (texture 0) and returns the current texture number.
int32_t ReapplyTexList();

// Side 0 sets the low nibble of the blend byte, side 1 the high nibble; every side reaches the renderer.
void SetBlendMode(int32_t side, int32_t mode);

// Copies four floats (alpha, red, green, blue), clamps each to -1..1 and hands the colour to the
// library's constant material colour. Returns 0.
int32_t SetMaterialColor(const float* argb);

// Clamps near and far (negative) into -65535..-1, records them and patches the projection's depth
// terms when they changed since the last call.
void SetNearFarClip(float nearClip, float farClip);

// The background quad's colours from three 24-bit RGB values (top left, top right, both bottom corners),
// each made opaque.
void SetBackgroundColor(int32_t topLeft, int32_t topRight, int32_t bottom);

// 1 when the list is null, empty, has an entry without a loaded texture or a first name word of -1;
// else 0. The second argument has no effect.
int32_t TexListNotReady(const TEXLIST* list, int32_t unused = 0);

// Releases a ready list (hxReleaseTexList's result); returns 1 without releasing a list not ready.
int32_t ReleaseTexList(TEXLIST* list);

// 1 when the sphere may be on screen under the current matrix, else 0 (also while draws are skipped).
int32_t IsSphereVisible(const VECTOR* centre, float radius);
int32_t IsSphereVisibleXYZ(float x, float y, float z, float radius);

// Selects colour ramp 0 when another is selected; returns 0.
int32_t ResetColorRamp();

// End of the game's drawing: texture references dropped, the frame blacked out, then the game's own
// step (the message windows' texture-release queue emptied), which the game hands down at start-up.
void ShutdownDraw();
void SetDrawShutdownHook(void (*hook)());

// Draws made at once (flags negative: textured, which needs a ready current list; each returns 1 when
// the list is not ready, else 0) ---------------------------------------------------------------------

int32_t DrawLines3D(const PolygonRecord* lines, int32_t count, int32_t flags);
int32_t DrawPolygon(const PolygonRecord* polygon, int32_t n, int32_t flags);
int32_t DrawConvexPolygon(const PolygonRecord* polygon, int32_t n, int32_t flags);

// A 2D polygon over everything: depth compare always, no depth writing, then the default compare.
int32_t DrawPolygon2DOnTop(const PolygonRecord* polygon, int32_t n, float depth, int32_t flags);

// Pre-transformed textured vertices with the level fog suspended around them.
void DrawTexturedPolygon2DNoFog(const TexturedVertex2D* vertices, int32_t n, int32_t globalIndex,
                                int32_t mode);

// Sprites: nothing for a missing sprite; 1 when the sprite's own list is not ready; else drawn, 0.
int32_t DrawSprite(const SpriteRecord* sprite, int32_t anim, float depth, int32_t flags);
int32_t DrawSprite3DNow(const SpriteRecord* sprite, int32_t anim, int32_t flags);

// A filled 2D rectangle in virtual-screen coordinates (blended when the colour is not opaque); its
// scratch records come from the per-frame arena, and nothing is drawn when the arena is full.
void DrawRect2D(float x1, float y1, float x2, float y2, float depth, uint32_t argb);
// The same rectangle with the colour first (x0, y0 the top left corner, x1, y1 the bottom right).
void hxDrawBox2D(uint32_t argb, float x0, float y0, float x1, float y1, float depth);

// Tinted and forwarding draws: the tinted ones draw with the tint colour as the constant material colour
// and put the material colour back.
int32_t DrawModelTinted(MODEL* model);
int32_t DrawMotionTinted(OBJECT* object, MOTION* motion, float frame);
int32_t DrawObjectTinted(OBJECT* object);
int32_t DrawShapeMotionTinted(OBJECT* object, MOTION* motion, MOTION* shape, float frame);
void DrawModelStub(MODEL* model);
int32_t DrawModelStub2(MODEL* model);
void DrawObjectStub(OBJECT* object);
void DrawObjectStub2(OBJECT* object);
void DrawMotionStub(OBJECT* object, MOTION* motion, float frame);
void DrawMotionStub2(OBJECT* object, MOTION* motion, float frame);
void DrawShapeMotionStub(OBJECT* object, MOTION* motion, MOTION* shape, float frame);
