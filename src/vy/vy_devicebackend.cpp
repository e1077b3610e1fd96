/*
 * Hands a DrawCall to the immediate draw function its op selects, reading object, args and values
 * by position. The two Select functions decide which back end receives calls, by giving
 * SetDrawBackEnd either the single device back end or the recorder. Both are passed by address and
 * neither is freed here, so a switch in either direction can be repeated.
 */
#include "vy/vy_devicebackend.h"

#include "render/drawbackend.h"
#include "render/rendererstate.h"
#include "vy/vy_basicmodel.h"
#include "vy/vy_primitives.h"

namespace {

class DeviceDrawBackEnd final : public DrawBackEnd {
  public:
    // The meaning of args and values depends on op: Sprite2D takes args 0 and 1 and value 0, while
    // ClearTargets takes three args and one value. Whoever fills a DrawCall must use the same
    // positions as the case here. An op without a case draws nothing.
    void Submit(const DrawCall& c) override {
        const int32_t* a = c.args;
        const float* v = c.values;
        switch (c.op) {
        case DrawOp::Model:
            // DrawCall holds a const pointer, but DrawModelNow takes a mutable MODEL, hence the
            // const_cast.
            DrawModelNow(static_cast<MODEL*>(const_cast<void*>(c.object)));
            break;
        case DrawOp::Sprite2D:
            RenderSprite2DNow(static_cast<const SpriteRecord*>(c.object), a[0], v[0], a[1]);
            break;
        case DrawOp::Sprite3D:
            RenderSprite3DNow(static_cast<const SpriteRecord*>(c.object), a[0], a[1]);
            break;
        case DrawOp::Lines3D:
            RenderLines3DNow(static_cast<const PolygonRecord*>(c.object), a[0], a[1]);
            break;
        case DrawOp::Polygon3D:
            RenderPolygon3DNow(static_cast<const PolygonRecord*>(c.object), a[0], a[1]);
            break;
        case DrawOp::Polygon3DLate:
            RenderPolygon3DLateNow(static_cast<const PolygonRecord*>(c.object), a[0], a[1]);
            break;
        case DrawOp::Polygon2D:
            RenderPolygon2DNow(static_cast<const Polygon2DRecord*>(c.object), a[0], v[0], a[1]);
            break;
        case DrawOp::Polygon2DFan:
            RenderPolygon2DFanNow(static_cast<const Polygon2DRecord*>(c.object), a[0], v[0], a[1]);
            break;
        case DrawOp::Primitive2D:
            Render2DPrimitiveNow(a[0], a[1], a[2], c.object, a[3]);
            break;
        case DrawOp::TexturedPolygon2DByIndex:
            DrawTexturedPolygon2DByIndexNow(static_cast<const TexturedVertex2D*>(c.object), a[0], a[1], a[2]);
            break;
        case DrawOp::TexturedRect2D:
            DrawTexturedRect2DNow(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                                  static_cast<uint32_t>(a[0]));
            break;
        case DrawOp::ClearTargets:
            ClearDevice(static_cast<uint32_t>(a[0]), static_cast<uint32_t>(a[1]), v[0],
                        static_cast<uint32_t>(a[2]));
            break;
        case DrawOp::PreparedPolygon3D:
            DrawPreparedPolygon3DNow(static_cast<const PreparedVertex3D*>(c.object), a[0], a[1]);
            break;
        case DrawOp::ColoredPolygon2D:
            DrawColoredPolygon2DNow(static_cast<const ColoredVertex2D*>(c.object), a[0], a[1]);
            break;
        case DrawOp::Lines2D:
            // Reads a[1] and leaves a[0] unread, so the second argument keeps the slot it has in
            // the Polygon2D cases.
            RenderLines2DNow(static_cast<const Polygon2DRecord*>(c.object), v[0], a[1]);
            break;
        case DrawOp::PaletteLoad:
            // Palette banks are the texture table's; the load reaches it from the entry point.
            break;
        }
    }
};

} // namespace

DrawBackEnd& GetDeviceDrawBackEnd() {
    // Built on the first call and kept until exit, so the pointer given to SetDrawBackEnd stays
    // valid.
    static DeviceDrawBackEnd backEnd;
    return backEnd;
}

void SelectDeviceDrawBackEnd() {
    SetDrawBackEnd(&GetDeviceDrawBackEnd());
}

void SelectRecordingDrawBackEnd() {
    SetDrawBackEnd(&GetDrawRecorder());
}
