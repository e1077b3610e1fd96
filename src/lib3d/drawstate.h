// The 3D library's draw state as the main sequence and the mode machine set it.
#pragma once
#include <cstdint>

// Near and far clip (negative values).
void SetNearFarClip(float nearClip, float farClip);

// End of drawing for a stage or the game: texture references, black frame, queue emptied.
void ShutdownDraw();

// The background colour of the frame (the background quad's corners).
void SetBackgroundColor(int32_t red, int32_t green, int32_t blue);

// The projection from a field of view in 16-bit angle units.
void hxSetPerspective(int32_t fieldOfView);

// The library's source and destination blend modes for the draws that follow.
void SetBlendMode(int32_t source, int32_t destination);

struct TEXLIST;
struct VECTOR;

// The draw state's material colour: copied, each component clamped to -1..1, and handed to the
// library's constant material colour. Returns 0.
int32_t SetMaterialColor(const float* argb);

// The renderer's line record: n points with their ARGB colours.
struct LineRecord {
    const VECTOR* points;
    const uint32_t* colours;
};
// Draws `count` line segments of the record at once (only in the frame's last logic step).
int32_t DrawLines3D(const LineRecord* lines, int32_t count, uint32_t flags);

// A pre-transformed textured 2D vertex (screen position, depth value, texture coordinates, colour).
struct TexturedVertex2D {
    float x, y, z;
    float u, v;
    uint32_t argb;
};
// Draws n vertices as one textured strip with the texture of that global index, fog suspended.
void DrawTexturedPolygon2DNoFog(const TexturedVertex2D* vertices, int32_t n, int32_t textureIndex, int32_t mode);

// Releases the loaded textures of a list; 1 when the list was not ready (nothing released).
int32_t ReleaseTexList(TEXLIST* list);
