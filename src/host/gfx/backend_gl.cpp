// The OpenGL 3.3 core back end: frame-buffer objects for every target (the back buffer included),
// one vertex array configured per draw from the declaration and the streams, programs linked per
// shader pair on first use, constant registers in uniform blocks written into a ring of uniform memory
// and bound by range, each block only when its registers changed. A run of draws
// of the same vertices under the same states, in which only a few vertex registers (a model's matrices)
// change from one draw to the next, goes to the driver as one instanced draw.
#include "host/debuglog.h"
#include "host/gfx/device_impl.h"
#include "host/gfx/texels.h"
#include "host/window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstring>
#include <map>

#if defined(BRAKMOOR_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace host::gfx {

namespace {

// The software renderer's compiled shader code allocates memory that no traceable frame owns; in
// sanitizer builds the driver's work inside draws and compiles is kept out of leak checking.
struct [[maybe_unused]] DriverScope {
#if defined(BRAKMOOR_ASAN)
    DriverScope() {
        __lsan_disable();
    }
    ~DriverScope() {
        __lsan_enable();
    }
#else
    DriverScope() = default;
#endif
    DriverScope(const DriverScope&) = delete;
    DriverScope& operator=(const DriverScope&) = delete;
};

// Uniform block binding points.
enum : GLuint {
    kBindVSF,
    kBindVSI,
    kBindVSB,
    kBindPSF,
    kBindPSI,
    kBindPSB,
    kBindLayer,
    kBindInstances,
    kBindCount
};

// A run joins draws whose vertex registers differ in at most this many consecutive registers; the
// instances' registers fill one uniform block of this many registers (the smallest block size every
// driver takes).
constexpr uint32_t kMaxInstanceRegisters = 16;
constexpr uint32_t kInstanceBlockRegisters = 1024;

// The bytes of each uniform block as its shader text declares it (std140: 16 bytes a register).
constexpr GLsizeiptr kBlockBytes[kBindCount] = {kVertexFloatRegisters * 16,
                                                kIntRegisters * 16,
                                                kBoolRegisters * 16,
                                                kPixelFloatRegisters * 16,
                                                kIntRegisters * 16,
                                                kBoolRegisters * 16,
                                                2 * 16, // the layer block: two vectors
                                                kInstanceBlockRegisters * 16};

// The uniform ring: regions written in turn, each large enough for a busy frame's blocks. With two, a
// frame's work waits at its end for the frame before it, so no more than two frames are ever in flight
// (each held in the driver's memory until drawn).
constexpr uint32_t kUniformRegions = 2;
constexpr GLsizeiptr kUniformRegionBytes = GLsizeiptr(2) << 20;
// One wait for a region's fence; a fence not yet signalled then is waited on again.
constexpr GLuint64 kFenceWaitNanoseconds = 1000000000;

constexpr GLuint kAttribLocations = 16;
constexpr const char* kAttributeNames[kAttribLocations] = {
    "in_position",  "in_normal",    "in_color",       "in_texcoord",     "in_texcoord1", "in_color1",
    "in_tangent",   "in_binormal",  "in_blendweight", "in_blendindices", "in_psize",     "in_texcoord2",
    "in_texcoord3", "in_texcoord4", "in_texcoord5",   "in_fog"};

constexpr const char* kCommonPrelude = R"(#version 330 core
layout(std140) uniform Layer { vec4 d3d_vp; vec4 d3d_alpha; };
)";

// Each stage's register files are blocks of their own; c, ci and cb name them in either stage.
constexpr const char* kVertexBlocks = R"(layout(std140) uniform VSF { vec4 r[256]; } d3d_vsf;
layout(std140) uniform VSI { ivec4 r[16]; } d3d_vsi;
layout(std140) uniform VSB { ivec4 r[16]; } d3d_vsb;
)";
constexpr const char* kVertexRegisters = "#define c d3d_vsf.r\n";
// The instanced form reads c from a copy of the block in which the run's registers hold the instance's
// (its instance block has kInstanceBlockRegisters registers).
constexpr const char* kInstancedVertexRegisters =
    R"(layout(std140) uniform VSInstances { vec4 r[1024]; } d3d_vsinst;
vec4 d3d_c[256];
#define c d3d_c
)";
constexpr const char* kVertexPrelude = R"(#define ci d3d_vsi.r
#define cb d3d_vsb.r
uniform sampler2D vs0, vs1, vs2, vs3;
vec4 xform(int n, vec4 p) { return mat4(c[n], c[n + 1], c[n + 2], c[n + 3]) * p; }
vec4 d3d_position(vec4 p) {
    p.xy += vec2(d3d_vp.x, -d3d_vp.y) * p.w;
    p.z = 2.0 * p.z - p.w;
    p.y = -p.y;
    return p;
}
)";

constexpr const char* kPixelPrelude = R"(layout(std140) uniform PSF { vec4 r[224]; } d3d_psf;
layout(std140) uniform PSI { ivec4 r[16]; } d3d_psi;
layout(std140) uniform PSB { ivec4 r[16]; } d3d_psb;
#define c d3d_psf.r
#define ci d3d_psi.r
#define cb d3d_psb.r
uniform sampler2D s0, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12, s13, s14, s15;
layout(location = 0) out vec4 oC0;
)";
constexpr const char* kAlphaTest = R"(void d3d_alpha_test(float a) {
    if (d3d_alpha.x == 0.0) return;
    float r = d3d_alpha.z;
    int f = int(d3d_alpha.y + 0.5);
    bool pass = f == 8 || (f == 2 && a < r) || (f == 3 && a == r) || (f == 4 && a <= r) ||
                (f == 5 && a > r) || (f == 6 && a != r) || (f == 7 && a >= r);
    if (!pass) discard;
}
)";
// The form a draw without alpha testing compiles: with no discard in it, a software driver tests and
// writes depth before shading and may drop what an opaque draw covers.
constexpr const char* kNoAlphaTest = "void d3d_alpha_test(float a) {}\n";

// Uniform memory for the draws' blocks: one buffer in kUniformRegions equal regions. A draw's blocks are
// written at aligned offsets in the current region and bound by range, so that no write lands in memory
// the driver may still read for an earlier draw, and nothing waits for a draw in flight. A region left
// (at the end of a frame, or when the next blocks do not fit) is fenced, and that fence is waited on
// before the region is written again. Leaving a region moves the epoch on: the blocks bound in the old
// region are then written again before the next draw reads them.
class UniformRing {
  public:
    UniformRing() = default;
    UniformRing(const UniformRing&) = delete;
    UniformRing& operator=(const UniformRing&) = delete;

    // Where the driver keeps buffer storage mapped for good, blocks are copied straight into it; where
    // not, each is written through an unsynchronised mapping of its own range.
    void Create() {
        GLint alignment = 0;
        glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
        alignment_ = std::max<GLsizeiptr>(alignment, 16);
        regionBytes_ = Aligned(kUniformRegionBytes);
        const GLsizeiptr total = regionBytes_ * kUniformRegions;
        glGenBuffers(1, &buffer_);
        glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
        if (epoxy_gl_version() >= 44 || epoxy_has_gl_extension("GL_ARB_buffer_storage")) {
            const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
            glBufferStorage(GL_UNIFORM_BUFFER, total, nullptr, flags);
            mapped_ = static_cast<uint8_t*>(glMapBufferRange(GL_UNIFORM_BUFFER, 0, total, flags));
        }
        if (mapped_ == nullptr) {
            glDeleteBuffers(1, &buffer_);
            glGenBuffers(1, &buffer_);
            glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
            glBufferData(GL_UNIFORM_BUFFER, total, nullptr, GL_STREAM_DRAW);
        }
    }

    void Destroy() {
        for (GLsync& f : fences_) {
            if (f) glDeleteSync(f);
            f = nullptr;
        }
        if (mapped_) {
            glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
            glUnmapBuffer(GL_UNIFORM_BUFFER);
            mapped_ = nullptr;
        }
        glDeleteBuffers(1, &buffer_);
        buffer_ = 0;
    }

    GLsizeiptr Aligned(GLsizeiptr bytes) const { return (bytes + alignment_ - 1) / alignment_ * alignment_; }

    // Makes room for `bytes` (a sum of Aligned sizes) in the current region, leaving it when they do not fit.
    void Reserve(GLsizeiptr bytes) {
        if (head_ + bytes > regionBytes_) Leave();
    }

    // Leaves the current region when anything was written into it (the end of a frame).
    void EndFrame() {
        if (head_ > 0) Leave();
    }

    // Writes `bytes` of `data` and binds `range` bytes from them (range >= bytes; the rest is never read)
    // to the uniform binding point. Reserve has made room for it.
    void Write(GLuint binding, const void* data, GLsizeiptr bytes, GLsizeiptr range) {
        const GLsizeiptr size = Aligned(range);
        if (head_ + size > regionBytes_) Leave();
        const GLintptr offset = GLintptr(region_) * regionBytes_ + head_;
        head_ += size;
        if (mapped_) {
            std::memcpy(mapped_ + offset, data, size_t(bytes));
        } else {
            glBindBuffer(GL_UNIFORM_BUFFER, buffer_);
            void* to =
                glMapBufferRange(GL_UNIFORM_BUFFER, offset, bytes,
                                 GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
            if (to != nullptr) {
                std::memcpy(to, data, size_t(bytes));
                glUnmapBuffer(GL_UNIFORM_BUFFER);
            } else {
                glBufferSubData(GL_UNIFORM_BUFFER, offset, bytes, data);
            }
        }
        glBindBufferRange(GL_UNIFORM_BUFFER, binding, buffer_, offset, range);
    }

    uint64_t Epoch() const { return epoch_; }

  private:
    void Leave() {
        fences_[region_] = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        region_ = (region_ + 1) % kUniformRegions;
        head_ = 0;
        ++epoch_;
        if (GLsync& f = fences_[region_]) {
            GLbitfield flags = GL_SYNC_FLUSH_COMMANDS_BIT;
            for (;;) {
                const GLenum r = glClientWaitSync(f, flags, kFenceWaitNanoseconds);
                if (r != GL_TIMEOUT_EXPIRED) break; // signalled, or a lost context: nothing more to wait for
                flags = 0;
            }
            glDeleteSync(f);
            f = nullptr;
        }
    }

    GLuint buffer_ = 0;
    uint8_t* mapped_ = nullptr; // the whole buffer, mapped for good
    GLsizeiptr alignment_ = 256, regionBytes_ = 0;
    uint32_t region_ = 0;
    GLsizeiptr head_ = 0; // the next free byte of the current region
    uint64_t epoch_ = 1;
    GLsync fences_[kUniformRegions] = {};
};

} // namespace

namespace {

// A #version line of the file's own is replaced by the prelude's (its line break stays, so that the
// line numbers of the rest still match the file).
void AppendSource(std::string& text, const std::string& source) {
    text += "#line 1\n";
    if (source.rfind("#version", 0) == 0) {
        const size_t eol = source.find('\n');
        if (eol != std::string::npos) text.append(source, eol, std::string::npos);
    } else {
        text += source;
    }
}

// The vertex shader drawing instances whose registers [first, first + count) come from the instance block.
std::string InstancedVertexText(const std::string& source, uint32_t first, uint32_t count) {
    std::string text = kCommonPrelude;
    text += kVertexBlocks;
    text += kInstancedVertexRegisters;
    text += kVertexPrelude;
    text += "#define main d3d_main\n";
    AppendSource(text, source);
    text += "\n#undef main\nvoid main() {\n    d3d_c = d3d_vsf.r;\n";
    for (uint32_t n = 0; n < count; ++n) {
        text += "    d3d_c[" + std::to_string(first + n) + "] = d3d_vsinst.r[gl_InstanceID * " +
                std::to_string(count) + " + " + std::to_string(n) + "];\n";
    }
    text += "    d3d_main();\n}\n";
    return text;
}

GLuint CompileStage(GLenum stage, const std::string& text, std::string* log) {
    GLuint name = glCreateShader(stage);
    const char* src = text.c_str();
    glShaderSource(name, 1, &src, nullptr);
    glCompileShader(name);
    GLint ok = 0;
    glGetShaderiv(name, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(name, GL_INFO_LOG_LENGTH, &length);
        std::string info(static_cast<size_t>(std::max(length, 1)), '\0');
        glGetShaderInfoLog(name, length, nullptr, info.data());
        if (log) *log = info.c_str();
        glDeleteShader(name);
        return 0;
    }
    return name;
}

} // namespace

namespace {

// The pixel shader's text, with the alpha test or without.
std::string PixelText(const std::string& source, bool alphaTest) {
    std::string text = kCommonPrelude;
    text += kPixelPrelude;
    text += alphaTest ? kAlphaTest : kNoAlphaTest;
    AppendSource(text, source);
    return text;
}

} // namespace

std::string ShaderCompileText(const std::string& source, bool pixel) {
    if (pixel) return PixelText(source, true);
    std::string text = kCommonPrelude;
    text += kVertexBlocks;
    text += kVertexRegisters;
    text += kVertexPrelude;
    AppendSource(text, source);
    return text;
}

namespace {

struct GlFormat {
    GLenum internal = 0, format = 0, type = 0;
    GLint swizzle[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    bool compressed = false;
    bool viaArgb = false; // uploaded and read back as BGRA bytes through the CPU conversion
};

GlFormat FormatFor(Format f, bool renderTarget, bool s3tc) {
    GlFormat g;
    auto set = [&](GLenum i, GLenum fm, GLenum t) {
        g.internal = i;
        g.format = fm;
        g.type = t;
    };
    switch (f) {
    case Format::kR8G8B8:
        set(GL_RGB8, GL_BGR, GL_UNSIGNED_BYTE);
        break;
    case Format::kA8R8G8B8:
        set(GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV);
        break;
    case Format::kX8R8G8B8:
        set(GL_RGB8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV);
        break;
    case Format::kR5G6B5:
        set(GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5);
        break;
    case Format::kX1R5G5B5:
        set(GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV);
        g.swizzle[3] = GL_ONE;
        break;
    case Format::kA1R5G5B5:
        set(GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV);
        break;
    case Format::kA4R4G4B4:
        set(GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV);
        break;
    case Format::kA8:
        set(GL_R8, GL_RED, GL_UNSIGNED_BYTE);
        g.swizzle[0] = g.swizzle[1] = g.swizzle[2] = GL_ZERO;
        g.swizzle[3] = GL_RED;
        break;
    case Format::kA2B10G10R10:
        set(GL_RGB10_A2, GL_RGBA, GL_UNSIGNED_INT_2_10_10_10_REV);
        break;
    case Format::kA8B8G8R8:
        set(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
        break;
    case Format::kA2R10G10B10:
        set(GL_RGB10_A2, GL_BGRA, GL_UNSIGNED_INT_2_10_10_10_REV);
        break;
    case Format::kA16B16G16R16:
        set(GL_RGBA16, GL_RGBA, GL_UNSIGNED_SHORT);
        break;
    case Format::kL8:
        set(GL_R8, GL_RED, GL_UNSIGNED_BYTE);
        g.swizzle[1] = g.swizzle[2] = GL_RED;
        g.swizzle[3] = GL_ONE;
        break;
    case Format::kA8L8:
        set(GL_RG8, GL_RG, GL_UNSIGNED_BYTE);
        g.swizzle[1] = g.swizzle[2] = GL_RED;
        g.swizzle[3] = GL_GREEN;
        break;
    case Format::kDXT1:
        set(GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, 0, 0);
        g.compressed = true;
        break;
    case Format::kDXT2:
    case Format::kDXT3:
        set(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, 0, 0);
        g.compressed = true;
        break;
    case Format::kDXT4:
    case Format::kDXT5:
        set(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, 0, 0);
        g.compressed = true;
        break;
    case Format::kD16Lockable:
    case Format::kD16:
        set(GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT);
        break;
    case Format::kD32:
        set(GL_DEPTH_COMPONENT32, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
        break;
    case Format::kD24S8:
    case Format::kD24X8:
        set(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8);
        break;
    case Format::kD32FLockable:
        set(GL_DEPTH_COMPONENT32F, GL_DEPTH_COMPONENT, GL_FLOAT);
        break;
    case Format::kR16F:
        set(GL_R16F, GL_RED, GL_HALF_FLOAT);
        break;
    case Format::kG16R16F:
        set(GL_RG16F, GL_RG, GL_HALF_FLOAT);
        break;
    case Format::kA16B16G16R16F:
        set(GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT);
        break;
    case Format::kR32F:
        set(GL_R32F, GL_RED, GL_FLOAT);
        break;
    case Format::kG32R32F:
        set(GL_RG32F, GL_RG, GL_FLOAT);
        break;
    case Format::kA32B32G32R32F:
        set(GL_RGBA32F, GL_RGBA, GL_FLOAT);
        break;
    default:
        break;
    }
    if (g.compressed && !s3tc) {
        // No S3TC in the driver: keep the blocks on the CPU and upload decoded texels.
        set(GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE);
        g.compressed = false;
        g.viaArgb = true;
    }
    if (renderTarget) {
        // Targets use formats every driver can draw into; the CPU copy keeps the asked-for layout.
        switch (f) {
        case Format::kR5G6B5:
        case Format::kX1R5G5B5:
        case Format::kR8G8B8:
            set(GL_RGB8, GL_BGRA, GL_UNSIGNED_BYTE);
            g.viaArgb = true;
            break;
        case Format::kA1R5G5B5:
        case Format::kA4R4G4B4:
        case Format::kA8:
        case Format::kL8:
        case Format::kA8L8:
            set(GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE);
            g.viaArgb = true;
            break;
        default:
            break;
        }
    }
    return g;
}

GLenum TargetOf(const BaseTexture& t) {
    switch (t.Type()) {
    case TextureType::kCube:
        return GL_TEXTURE_CUBE_MAP;
    case TextureType::kVolume:
        return GL_TEXTURE_3D;
    default:
        return GL_TEXTURE_2D;
    }
}

GLenum ImageTarget(const BaseTexture& t, uint32_t face) {
    return t.Type() == TextureType::kCube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : TargetOf(t);
}

GLenum CompareOf(uint32_t v) {
    return v >= 1 && v <= 8 ? GL_NEVER + (v - 1) : GL_ALWAYS;
}

GLenum BlendOf(uint32_t v) {
    static const GLenum table[] = {GL_ZERO,      GL_ONE,
                                   GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                   GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                   GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                   GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
    return v >= 1 && v <= 10 ? table[v - 1] : GL_ONE;
}

GLenum StencilOpOf(uint32_t v) {
    static const GLenum table[] = {GL_KEEP, GL_ZERO,   GL_REPLACE,   GL_INCR,
                                   GL_DECR, GL_INVERT, GL_INCR_WRAP, GL_DECR_WRAP};
    return v >= 1 && v <= 8 ? table[v - 1] : GL_KEEP;
}

GLenum ModeOf(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::kPointList:
        return GL_POINTS;
    case PrimitiveType::kLineList:
        return GL_LINES;
    case PrimitiveType::kLineStrip:
        return GL_LINE_STRIP;
    case PrimitiveType::kTriangleList:
        return GL_TRIANGLES;
    case PrimitiveType::kTriangleStrip:
        return GL_TRIANGLE_STRIP;
    case PrimitiveType::kTriangleFan:
        return GL_TRIANGLE_FAN;
    }
    return GL_TRIANGLES;
}

int LocationOf(uint8_t usage, uint8_t index) {
    switch (usage) {
    case kUsagePosition:
    case kUsagePositionT:
        return index == 0 ? 0 : -1;
    case kUsageNormal:
        return index == 0 ? 1 : -1;
    case kUsageColor:
        return index == 0 ? 2 : index == 1 ? 5 : -1;
    case kUsageTexCoord:
        return index == 0 ? 3 : index == 1 ? 4 : index <= 5 ? 9 + index : -1;
    case kUsageTangent:
        return index == 0 ? 6 : -1;
    case kUsageBinormal:
        return index == 0 ? 7 : -1;
    case kUsageBlendWeight:
        return index == 0 ? 8 : -1;
    case kUsageBlendIndices:
        return index == 0 ? 9 : -1;
    case kUsagePSize:
        return index == 0 ? 10 : -1;
    case kUsageFog:
        return index == 0 ? 15 : -1;
    default:
        return -1;
    }
}

struct AttribType {
    GLint size;
    GLenum type;
    GLboolean normalized;
};

AttribType AttribOf(uint8_t t) {
    switch (t) {
    case kDeclFloat1:
        return {1, GL_FLOAT, GL_FALSE};
    case kDeclFloat2:
        return {2, GL_FLOAT, GL_FALSE};
    case kDeclFloat3:
        return {3, GL_FLOAT, GL_FALSE};
    case kDeclFloat4:
        return {4, GL_FLOAT, GL_FALSE};
    case kDeclColor:
        return {GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE};
    case kDeclUByte4:
        return {4, GL_UNSIGNED_BYTE, GL_FALSE};
    case kDeclShort2:
        return {2, GL_SHORT, GL_FALSE};
    case kDeclShort4:
        return {4, GL_SHORT, GL_FALSE};
    case kDeclUByte4N:
        return {4, GL_UNSIGNED_BYTE, GL_TRUE};
    case kDeclShort2N:
        return {2, GL_SHORT, GL_TRUE};
    case kDeclShort4N:
        return {4, GL_SHORT, GL_TRUE};
    case kDeclUShort2N:
        return {2, GL_UNSIGNED_SHORT, GL_TRUE};
    case kDeclUShort4N:
        return {4, GL_UNSIGNED_SHORT, GL_TRUE};
    case kDeclUDec3:
        return {4, GL_UNSIGNED_INT_2_10_10_10_REV, GL_FALSE};
    case kDeclDec3N:
        return {4, GL_INT_2_10_10_10_REV, GL_TRUE};
    case kDeclFloat16x2:
        return {2, GL_HALF_FLOAT, GL_FALSE};
    case kDeclFloat16x4:
        return {4, GL_HALF_FLOAT, GL_FALSE};
    default:
        return {0, 0, GL_FALSE};
    }
}

} // namespace

// Bytes of one vertex element (the widest for a type outside the list).
uint32_t ElementBytes(uint8_t t) {
    switch (t) {
    case kDeclFloat1:
    case kDeclColor:
    case kDeclUByte4:
    case kDeclShort2:
    case kDeclUByte4N:
    case kDeclShort2N:
    case kDeclUShort2N:
    case kDeclUDec3:
    case kDeclDec3N:
    case kDeclFloat16x2:
        return 4;
    case kDeclFloat2:
    case kDeclShort4:
    case kDeclShort4N:
    case kDeclUShort4N:
    case kDeclFloat16x4:
        return 8;
    case kDeclFloat3:
        return 12;
    default:
        return 16;
    }
}

class GlBackend : public Backend {
  public:
    GlBackend(SDL_Window* window, SDL_GLContext context)
        : window_(window), context_(context), unseen_(host::IsHeadlessVideo()) {
        s3tc_ = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc");
        anisotropy_ = epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic") ||
                      epoxy_has_gl_extension("GL_ARB_texture_filter_anisotropic");
        mirrorOnce_ = epoxy_gl_version() >= 44 ||
                      epoxy_has_gl_extension("GL_ARB_texture_mirror_clamp_to_edge") ||
                      epoxy_has_gl_extension("GL_EXT_texture_mirror_clamp");
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture_);
        if (anisotropy_) glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maxAnisotropy_);
        const GLubyte* name = glGetString(GL_RENDERER);
        renderer_ = name ? reinterpret_cast<const char*>(name) : "OpenGL";
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenFramebuffers(1, &fbo_);
        glGenFramebuffers(1, &readFbo_);
        glGenBuffers(1, &userVbo_);
        ring_.Create();
        for (GLuint b = 0; b < kBindInstances; ++b)
            drawBlockBytes_ += ring_.Aligned(kBlockBytes[b]);
        glGenSamplers(kSamplerSlots, samplers_);
        // Each texture unit keeps its own sampler object for good; only its parameters change.
        for (GLuint slot = 0; slot < kSamplerSlots; ++slot)
            glBindSampler(slot, samplers_[slot]);
        for (auto& s : appliedSampler_)
            s.fill(0xFFFFFFFFu);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glEnable(GL_CULL_FACE);
    }

    ~GlBackend() override {
        // A run still waiting goes with the context.
        for (auto& [key, program] : programs_) {
            if (program) glDeleteProgram(program);
        }
        for (auto& [key, program] : instancedPrograms_) {
            if (program) glDeleteProgram(program);
        }
        for (auto& [key, shader] : instancedShaders_) {
            if (shader) glDeleteShader(shader);
        }
        for (auto& [key, shader] : untested_) {
            if (shader) glDeleteShader(shader);
        }
        glDeleteSamplers(kSamplerSlots, samplers_);
        ring_.Destroy();
        glDeleteBuffers(1, &userVbo_);
        glDeleteFramebuffers(1, &readFbo_);
        glDeleteFramebuffers(1, &fbo_);
        glDeleteVertexArrays(1, &vao_);
        SDL_GL_DeleteContext(context_);
    }

    bool IsNull() const override { return false; }
    std::string RendererName() const override { return renderer_; }
    uint32_t MaxTextureSize() const override { return static_cast<uint32_t>(maxTexture_); }

    uint32_t VideoMemoryBytes() const override {
        GLint kb[4] = {0, 0, 0, 0};
        if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info")) {
            glGetIntegerv(0x9047, kb); // dedicated video memory, kB
        } else if (epoxy_has_gl_extension("GL_ATI_meminfo")) {
            glGetIntegerv(0x87FC, kb); // free texture memory, kB
        }
        uint64_t bytes = uint64_t(std::max(0, kb[0])) * 1024;
        return bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
    }

    void CreateBuffer(Buffer& b) override {
        FlushRun();
        glGenBuffers(1, &b.glName_);
        glBindBuffer(GL_ARRAY_BUFFER, b.glName_);
        glBufferData(GL_ARRAY_BUFFER, b.Length(), b.data_.data(),
                     (b.Usage() & kUsageDynamic) ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
    }

    void DestroyBuffer(Buffer& b) override {
        FlushRun();
        if (b.glName_) {
            // Deleting it detaches it from the vertex array, and a new buffer may get its name.
            for (AttribPointer& p : pointers_)
                if (p.buffer == b.glName_) p = AttribPointer{};
            glDeleteBuffers(1, &b.glName_);
        }
        b.glName_ = 0;
    }

    void UploadBuffer(Buffer& b, uint32_t offset, uint32_t size, bool discard) override {
        // Bytes the held-back run does not read may change under it (the next span of a vertex ring).
        if (run_.active && (discard || run_.Reads(b.glName_, offset, size))) FlushRun();
        glBindBuffer(GL_ARRAY_BUFFER, b.glName_);
        if (discard) {
            // Orphan the old storage so that draws still reading it do not stall us.
            glBufferData(GL_ARRAY_BUFFER, b.Length(), b.data_.data(), GL_DYNAMIC_DRAW);
        } else if (size > 0) {
            glBufferSubData(GL_ARRAY_BUFFER, offset, size, b.data_.data() + offset);
        }
    }

    void CreateTexture(BaseTexture& t) override {
        FlushRun();
        GLenum target = TargetOf(t);
        GlFormat f = FormatFor(t.GetFormat(), t.Usage() & kUsageRenderTarget, s3tc_);
        glGenTextures(1, &t.glName_);
        BindOnUnitZero(target, t.glName_);
        glTexParameteri(target, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(target, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(t.GetLevelCount()) - 1);
        glTexParameteriv(target, GL_TEXTURE_SWIZZLE_RGBA, f.swizzle);
        for (uint32_t face = 0; face < t.Faces(); ++face) {
            for (uint32_t level = 0; level < t.GetLevelCount(); ++level)
                Specify(t, f, face, level, true);
        }
    }

    void DestroyTexture(BaseTexture& t) override {
        FlushRun();
        if (t.glName_) {
            // Deleting it unbinds it from every unit, and a new texture may get its name.
            for (uint32_t slot = 0; slot < kSamplerSlots; ++slot)
                if (boundName_[slot] == t.glName_) nameKnown_[slot] = false;
            glDeleteTextures(1, &t.glName_);
        }
        t.glName_ = 0;
    }

    void UploadLevel(BaseTexture& t, uint32_t face, uint32_t level) override {
        FlushRun();
        GlFormat f = FormatFor(t.GetFormat(), t.Usage() & kUsageRenderTarget, s3tc_);
        BindOnUnitZero(TargetOf(t), t.glName_);
        Specify(t, f, face, level, false);
    }

    // Levels stored converted do not read back to the bytes they were given: they keep their copies.
    bool KeepsCpuCopy(const BaseTexture& t) const override {
        return FormatFor(t.GetFormat(), t.Usage() & kUsageRenderTarget, s3tc_).viaArgb;
    }

    void ReadLevel(BaseTexture& t, uint32_t face, uint32_t level) override {
        FlushRun();
        GlFormat f = FormatFor(t.GetFormat(), t.Usage() & kUsageRenderTarget, s3tc_);
        BaseTexture::Level& l = t.At(face, level);
        BindOnUnitZero(TargetOf(t), t.glName_);
        if (f.compressed) {
            // The blocks as uploaded (nothing draws into compressed images).
            GLint size = 0;
            glGetTexLevelParameteriv(ImageTarget(t, face), static_cast<GLint>(level),
                                     GL_TEXTURE_COMPRESSED_IMAGE_SIZE, &size);
            if (size == static_cast<GLint>(l.bytes.size()))
                glGetCompressedTexImage(ImageTarget(t, face), static_cast<GLint>(level), l.bytes.data());
            return;
        }
        if (f.viaArgb) {
            std::vector<uint32_t> argb(size_t(l.width) * l.height * l.depth);
            glGetTexImage(ImageTarget(t, face), static_cast<GLint>(level), GL_BGRA, GL_UNSIGNED_BYTE,
                          argb.data());
            EncodeImage(t.GetFormat(), argb.data(), l.width, l.height * l.depth, l.bytes.data(), l.pitch);
        } else {
            glGetTexImage(ImageTarget(t, face), static_cast<GLint>(level), f.format, f.type, l.bytes.data());
        }
    }

    void CreateRenderbuffer(Surface& s) override {
        FlushRun();
        GlFormat f = FormatFor(s.format_, false, s3tc_);
        glGenRenderbuffers(1, &s.glRenderbuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, s.glRenderbuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, f.internal, static_cast<GLsizei>(s.width_),
                              static_cast<GLsizei>(s.height_));
    }

    void DestroyRenderbuffer(Surface& s) override {
        FlushRun();
        if (s.glRenderbuffer_) glDeleteRenderbuffers(1, &s.glRenderbuffer_);
        s.glRenderbuffer_ = 0;
    }

    bool CompileShader(Shader& s, std::string* log) override {
        FlushRun();
        [[maybe_unused]] DriverScope scope;
        const GLuint name = CompileStage(s.IsPixel() ? GL_FRAGMENT_SHADER : GL_VERTEX_SHADER,
                                         ShaderCompileText(s.Source(), s.IsPixel()), log);
        if (name == 0) return false;
        s.glName_ = name;
        return true;
    }

    void DestroyShader(Shader& s) override {
        FlushRun();
        if (auto v = untested_.find(s.glName_); v != untested_.end()) {
            const GLuint variant = v->second;
            untested_.erase(v);
            if (variant != 0) {
                ForgetPrograms(variant);
                glDeleteShader(variant);
            }
        }
        ForgetPrograms(s.glName_);
        for (auto it = instancedShaders_.begin(); it != instancedShaders_.end();) {
            if (it->first[0] == s.glName_) {
                if (it->second) glDeleteShader(it->second);
                it = instancedShaders_.erase(it);
            } else {
                ++it;
            }
        }
        if (s.glName_) glDeleteShader(s.glName_);
        s.glName_ = 0;
    }

    // Deletes the programs linked with the shader `name`.
    void ForgetPrograms(GLuint name) {
        for (auto it = programs_.begin(); it != programs_.end();) {
            if (it->first.first == name || it->first.second == name) {
                if (it->second) glDeleteProgram(it->second);
                it = programs_.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = instancedPrograms_.begin(); it != instancedPrograms_.end();) {
            if (it->first[0] == name || it->first[1] == name) {
                if (it->second) glDeleteProgram(it->second);
                it = instancedPrograms_.erase(it);
            } else {
                ++it;
            }
        }
    }

    void Clear(DeviceImpl& d, uint32_t flags, uint32_t argb, float z, uint32_t stencil) override {
        FlushRun();
        BindTargets(d);
        const Viewport& v = d.viewport;
        glViewport(GLint(v.x), GLint(v.y), GLsizei(v.width), GLsizei(v.height));
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(v.x), GLint(v.y), GLsizei(v.width), GLsizei(v.height));
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_TRUE);
        glStencilMask(0xFF);
        GLbitfield bits = 0;
        if (flags & kClearTarget) {
            glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
                         (argb & 0xFF) / 255.0f, (argb >> 24) / 255.0f);
            bits |= GL_COLOR_BUFFER_BIT;
        }
        if (flags & kClearZBuffer) {
            glClearDepth(z);
            bits |= GL_DEPTH_BUFFER_BIT;
        }
        if (flags & kClearStencil) {
            glClearStencil(static_cast<GLint>(stencil));
            bits |= GL_STENCIL_BUFFER_BIT;
        }
        glClear(bits);
        glDisable(GL_SCISSOR_TEST);
        // The viewport and the masks of the render states come back with the next draw.
        statesApplied_ = false;
    }

    void Draw(DeviceImpl& d, const DrawCall& call) override {
        [[maybe_unused]] DriverScope scope;

        if (run_.active && JoinRun(d, call)) return;
        FlushRun();
        if (d.vertexShader == nullptr || d.pixelShader == nullptr) return; // nothing to draw with
        const GLuint pixelShader = PixelShaderFor(d);
        GLuint program = ProgramFor(d.vertexShader->glName_, pixelShader);
        if (program == 0) return;
        BindTargets(d);
        ApplyStates(d);
        glUseProgram(program);
        UploadRegisters(d);
        BindTextures(d);
        if (!BindAttributes(d, call)) return;
        if (call.indexed) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, d.indices->glName_);
        const bool wide = call.indexed && d.indices->GetFormat() == Format::kIndex32;
        if (call.userData != nullptr || call.instances > 0) {
            Issue(call, static_cast<GLsizei>(call.instances), wide);
            return;
        }
        // Held back: the next draws may join it. Everything it needs is bound in the context now, and
        // every other call that reaches the context sends it first.
        run_.active = true;
        run_.call = call;
        run_.wide = wide;
        run_.serial = d.stateSerial;
        run_.vertexShader = d.vertexShader;
        run_.pixelShaderName = pixelShader;
        run_.instances = 1;
        run_.first = run_.count = 0;
        run_.registers.clear();
        NoteSources(d, call);
    }

    // The bytes of each buffer the held-back draw reads: its vertices' part of each stream (every
    // stream whole for an indexed draw) and its indices.
    void NoteSources(const DeviceImpl& d, const DrawCall& call) {
        Run& r = run_;
        r.sourceCount = 0;
        auto note = [&](GLuint buffer, uint64_t from, uint64_t to) {
            for (uint32_t i = 0; i < r.sourceCount; ++i) {
                if (r.sources[i].buffer != buffer) continue;
                r.sources[i].from = std::min(r.sources[i].from, from);
                r.sources[i].to = std::max(r.sources[i].to, to);
                return;
            }
            if (r.sourceCount < r.sources.size()) r.sources[r.sourceCount++] = {buffer, from, to};
        };
        for (const VertexElement& e : d.declaration->Elements()) {
            if (e.stream == 0xFF) break;
            const StreamBinding& s = d.streams[e.stream];
            if (s.buffer == nullptr) continue;
            if (call.indexed) {
                note(s.buffer->glName_, 0, UINT64_MAX);
            } else {
                const uint64_t first = uint64_t(s.offset) + uint64_t(call.start) * s.stride + e.offset;
                note(s.buffer->glName_, first,
                     first + uint64_t(call.count - 1) * s.stride + ElementBytes(e.type));
            }
        }
        if (call.indexed) {
            const uint64_t size = d.indices->GetFormat() == Format::kIndex32 ? 4 : 2;
            note(d.indices->glName_, call.start * size, (uint64_t(call.start) + call.count) * size);
        }
    }

    uint64_t DriverDraws() const override { return driverDraws_; }

    void Present(DeviceImpl& d) override {
        FlushRun();

        [[maybe_unused]] DriverScope scope;
        ring_.EndFrame();
        // On a headless driver nobody sees the window: the back buffer (which screenshots copy) is the
        // picture, and the copy onto the window would only cost a full-screen pass a frame. With no swap
        // to end the frame, its work is sent to the driver here: a software driver would otherwise go on
        // gathering frame after frame into one batch, holding its memory while its threads wait.
        if (d.backBuffer == nullptr || unseen_) {
            glFlush();
            return;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFbo_);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               d.backBuffer->glName_, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        const BaseTexture::Level& l = d.backBuffer->At(0, 0);
        // Top-first image onto the bottom-up window.
        glBlitFramebuffer(0, 0, GLint(l.width), GLint(l.height), 0, h, w, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        SDL_GL_SwapWindow(window_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    }

    bool ApplyPresentParameters(DeviceImpl& /*d*/, const PresentParameters& pp) override {
        FlushRun();
        if (window_) {
            if (pp.windowed) {
                if (SDL_SetWindowFullscreen(window_, 0) != 0) return Refused("leaving full screen");
            } else {
                SDL_DisplayMode desktop{};
                int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
                SDL_GetDesktopDisplayMode(display, &desktop);
                if (pp.fullScreenRefreshRateInHz == 0 && uint32_t(desktop.w) == pp.backBufferWidth &&
                    uint32_t(desktop.h) == pp.backBufferHeight) {
                    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
                        return Refused("full screen");
                } else {
                    SDL_DisplayMode mode{};
                    mode.w = static_cast<int>(pp.backBufferWidth);
                    mode.h = static_cast<int>(pp.backBufferHeight);
                    mode.refresh_rate = static_cast<int>(pp.fullScreenRefreshRateInHz);
                    SDL_DisplayMode closest{};
                    if (SDL_GetClosestDisplayMode(display, &mode, &closest) == nullptr)
                        return Refused("display mode");
                    if (SDL_SetWindowDisplayMode(window_, &closest) != 0) return Refused("display mode");
                    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0)
                        return Refused("full screen");
                }
            }
        }
        SDL_GL_SetSwapInterval(pp.presentationInterval == kPresentIntervalImmediate ? 0 : 1);
        return true;
    }

    bool CopyDepth(DeviceImpl& d, Surface& dst, Surface& src) override {
        FlushRun();
        auto attach = [](GLenum fb, Surface& s) {
            GLenum point = s.format_ == Format::kD24S8 || s.format_ == Format::kD24X8
                               ? GL_DEPTH_STENCIL_ATTACHMENT
                               : GL_DEPTH_ATTACHMENT;
            glFramebufferRenderbuffer(fb, point, GL_RENDERBUFFER, s.glRenderbuffer_);
        };
        if (dst.glRenderbuffer_ == 0 || src.glRenderbuffer_ == 0 || dst.format_ != src.format_) return false;
        GLuint fbs[2];
        glGenFramebuffers(2, fbs);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbs[0]);
        attach(GL_READ_FRAMEBUFFER, src);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbs[1]);
        attach(GL_DRAW_FRAMEBUFFER, dst);
        glBlitFramebuffer(0, 0, GLint(src.width_), GLint(src.height_), 0, 0, GLint(dst.width_),
                          GLint(dst.height_), GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glDeleteFramebuffers(2, fbs);
        d.targetsChanged = true;
        return true;
    }

    bool CopyColor(DeviceImpl& d, Surface& dst, Surface& src) override {
        FlushRun();
        [[maybe_unused]] DriverScope scope;
        const BaseTexture::Level& l = src.texture_->At(src.face_, src.level_);
        GLuint draw = 0;
        glGenFramebuffers(1, &draw);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, readFbo_);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                               ImageTarget(*src.texture_, src.face_), src.texture_->glName_,
                               GLint(src.level_));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0,
                               ImageTarget(*dst.texture_, dst.face_), dst.texture_->glName_,
                               GLint(dst.level_));
        const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
                              glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (complete) {
            glBlitFramebuffer(0, 0, GLint(l.width), GLint(l.height), 0, 0, GLint(l.width), GLint(l.height),
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glDeleteFramebuffers(1, &draw);
        d.targetsChanged = true;
        return complete;
    }

  private:
    static bool Refused(const char* what) {
        host::OutputDebugFormat("gfx: the display refused the %s: %s\n", what, SDL_GetError());
        return false;
    }

    void Specify(BaseTexture& t, const GlFormat& f, uint32_t face, uint32_t level, bool allocate) {
        const BaseTexture::Level& l = t.At(face, level);
        GLenum target = ImageTarget(t, face);
        GLint lv = static_cast<GLint>(level);
        GLsizei w = GLsizei(l.width), h = GLsizei(l.height), dd = GLsizei(l.depth);
        const void* data = l.bytes.data();
        std::vector<uint32_t> argb;
        GLenum format = f.format, type = f.type;
        if (f.viaArgb) {
            argb.assign(size_t(l.width) * l.height * l.depth, 0xFF000000u);
            DecodeImage(t.GetFormat(), l.bytes.data(), l.pitch, l.width, l.height * l.depth, argb.data());
            data = argb.data();
            format = GL_BGRA;
            type = GL_UNSIGNED_BYTE;
        }
        if (f.compressed) {
            GLsizei size = GLsizei(l.bytes.size());
            if (allocate)
                glCompressedTexImage2D(target, lv, f.internal, w, h, 0, size, data);
            else
                glCompressedTexSubImage2D(target, lv, 0, 0, w, h, f.internal, size, data);
        } else if (t.Type() == TextureType::kVolume) {
            if (allocate)
                glTexImage3D(target, lv, GLint(f.internal), w, h, dd, 0, format, type, data);
            else
                glTexSubImage3D(target, lv, 0, 0, 0, w, h, dd, format, type, data);
        } else {
            if (allocate)
                glTexImage2D(target, lv, GLint(f.internal), w, h, 0, format, type, data);
            else
                glTexSubImage2D(target, lv, 0, 0, w, h, format, type, data);
        }
    }

    void Issue(const DrawCall& call, GLsizei instances, bool wide) {
        ++driverDraws_;
        GLenum mode = ModeOf(call.type);
        if (call.indexed) {
            auto offset = reinterpret_cast<const void*>(uintptr_t(call.start) * (wide ? 4 : 2));
            GLenum type = wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
            if (instances > 0) {
                glDrawElementsInstancedBaseVertex(mode, GLsizei(call.count), type, offset, instances,
                                                  call.baseVertex);
            } else {
                glDrawElementsBaseVertex(mode, GLsizei(call.count), type, offset, call.baseVertex);
            }
        } else if (instances > 0) {
            glDrawArraysInstanced(mode, GLint(call.start), GLsizei(call.count), instances);
        } else {
            glDrawArrays(mode, GLint(call.start), GLsizei(call.count));
        }
    }

    // Whether the draw joins the held-back run: the same vertices, no state changed since, and the vertex
    // registers changed since the previous draw all inside the run's (the second draw sets them). The
    // instance's registers are taken, and they count as not yet sent for the draw after the run.
    bool JoinRun(DeviceImpl& d, const DrawCall& call) {
        Run& r = run_;
        if (d.stateSerial != r.serial || call.userData != nullptr || call.instances != 0 ||
            call.type != r.call.type || call.indexed != r.call.indexed || call.start != r.call.start ||
            call.count != r.call.count || call.baseVertex != r.call.baseVertex)
            return false;
        if (d.ps.fHi > d.ps.fLo || d.ps.iDirty || d.ps.bDirty || d.vs.iDirty || d.vs.bDirty) return false;
        const uint32_t lo = d.vs.fLo, hi = d.vs.fHi;
        if (r.instances == 1) {
            if (hi <= lo || hi - lo > kMaxInstanceRegisters) return false;
            r.first = lo;
            r.count = hi - lo;
            r.registers.assign(sentVs_.begin() + size_t(lo) * 4, sentVs_.begin() + size_t(hi) * 4);
        } else if (hi > lo && (lo < r.first || hi > r.first + r.count)) {
            return false;
        }
        if ((r.instances + 1) * r.count > kInstanceBlockRegisters) return false;
        const float* from = d.vs.f.data() + size_t(r.first) * 4;
        r.registers.insert(r.registers.end(), from, from + size_t(r.count) * 4);
        ++r.instances;
        d.vs.fLo = d.vs.fHi = 0;
        staleLo_ = staleHi_ > staleLo_ ? std::min(staleLo_, r.first) : r.first;
        staleHi_ = std::max(staleHi_, r.first + r.count);
        return true;
    }

    // Sends the held-back run: one draw, or one instanced draw of all its instances (or, without an
    // instanced program, a draw per instance with its registers written in place).
    void FlushRun() {
        if (!run_.active) return;
        [[maybe_unused]] DriverScope scope;
        Run& r = run_;
        r.active = false;
        if (r.instances == 1) {
            Issue(r.call, 0, r.wide);
            return;
        }
        const GLuint program = InstancedProgramFor(*r.vertexShader, r.pixelShaderName, r.first, r.count);
        if (program != 0) {
            ring_.Reserve(ring_.Aligned(kBlockBytes[kBindInstances]));
            SendBlocks(0);
            ring_.Write(kBindInstances, r.registers.data(), GLsizeiptr(r.registers.size() * sizeof(float)),
                        kBlockBytes[kBindInstances]);
            glUseProgram(program);
            Issue(r.call, GLsizei(r.instances), r.wide);
            return;
        }
        // Each instance's copy of the vertex block, in which the run's registers hold the instance's.
        std::array<float, kVertexFloatRegisters* 4> block = sentVs_;
        for (uint32_t i = 0; i < r.instances; ++i) {
            std::memcpy(block.data() + size_t(r.first) * 4, r.registers.data() + size_t(i) * r.count * 4,
                        size_t(r.count) * 16);
            ring_.Reserve(ring_.Aligned(kBlockBytes[kBindVSF]));
            SendBlocks(0);
            ring_.Write(kBindVSF, block.data(), kBlockBytes[kBindVSF], kBlockBytes[kBindVSF]);
            Issue(r.call, 0, r.wide);
        }
        // The bound vertex block is the last instance's: the next draw sends its own.
        unsentVsf_ = true;
    }

    // Writes the register blocks whose bits are in `changed` from their copies as last sent, and all of
    // them when the ring has left the region they were bound in.
    void SendBlocks(uint32_t changed) {
        if (sentEpoch_ != ring_.Epoch()) {
            changed = (1u << kBindInstances) - 1;
            sentEpoch_ = ring_.Epoch();
        }
        if (unsentVsf_) changed |= 1u << kBindVSF;
        unsentVsf_ = false;
        const void* data[kBindInstances] = {sentVs_.data(),  sentVsI_.data(), sentVsB_.data(), sentPs_.data(),
                                            sentPsI_.data(), sentPsB_.data(), sentLayer_};
        for (GLuint b = 0; b < kBindInstances; ++b)
            if (changed & (1u << b)) ring_.Write(b, data[b], kBlockBytes[b], kBlockBytes[b]);
    }

    GLuint InstancedProgramFor(const Shader& vertexShader, GLuint ps, uint32_t first, uint32_t count) {
        const std::array<GLuint, 4> key{vertexShader.glName_, ps, first, count};
        auto it = instancedPrograms_.find(key);
        if (it != instancedPrograms_.end()) return it->second;
        GLuint program = 0;
        const std::array<GLuint, 3> shaderKey{vertexShader.glName_, first, count};
        auto found = instancedShaders_.find(shaderKey);
        GLuint vs = found != instancedShaders_.end() ? found->second : 0;
        if (found == instancedShaders_.end()) {
            std::string log;
            vs = CompileStage(GL_VERTEX_SHADER, InstancedVertexText(vertexShader.Source(), first, count),
                              &log);
            if (vs == 0)
                host::OutputDebugFormat("gfx: instanced vertex shader does not compile:\n%s\n", log.c_str());
            instancedShaders_[shaderKey] = vs; // a failure is not tried again
        }
        if (vs != 0) program = LinkProgram(vs, ps);
        instancedPrograms_[key] = program;
        return program;
    }

    // The pixel shader the draw runs: without the alpha test when the states turn it off (compiled at its
    // first such draw), as the test then keeps every pixel; the shader as compiled when they turn it on,
    // or when the form without it does not compile.
    GLuint PixelShaderFor(const DeviceImpl& d) {
        const GLuint tested = d.pixelShader->glName_;
        if (d.renderStates[size_t(RenderState::kAlphaTestEnable)] != 0) return tested;
        auto it = untested_.find(tested);
        if (it == untested_.end()) {
            std::string log;
            const GLuint name =
                CompileStage(GL_FRAGMENT_SHADER, PixelText(d.pixelShader->Source(), false), &log);
            if (name == 0)
                host::OutputDebugFormat("gfx: pixel shader without alpha test does not compile:\n%s\n",
                                        log.c_str());
            it = untested_.emplace(tested, name).first; // a failure is not tried again
        }
        return it->second != 0 ? it->second : tested;
    }

    GLuint ProgramFor(GLuint vs, GLuint ps) {
        auto key = std::make_pair(vs, ps);
        auto it = programs_.find(key);
        if (it != programs_.end()) return it->second;
        const GLuint p = LinkProgram(vs, ps);
        programs_[key] = p; // 0: do not try again every draw
        return p;
    }

    GLuint LinkProgram(GLuint vs, GLuint ps) {
        GLuint p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, ps);
        for (GLuint loc = 0; loc < 16; ++loc)
            glBindAttribLocation(p, loc, kAttributeNames[loc]);
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char info[2048] = {};
            glGetProgramInfoLog(p, sizeof info, nullptr, info);
            host::OutputDebugFormat("gfx: shader pair does not link:\n%s\n", info);
            glDeleteProgram(p);
            return 0;
        }
        static const char* blocks[kBindCount] = {"VSF", "VSI", "VSB",   "PSF",
                                                 "PSI", "PSB", "Layer", "VSInstances"};
        for (GLuint b = 0; b < kBindCount; ++b) {
            GLuint index = glGetUniformBlockIndex(p, blocks[b]);
            if (index != GL_INVALID_INDEX) glUniformBlockBinding(p, index, b);
        }
        glUseProgram(p);
        char name[16];
        for (int s = 0; s < 16; ++s) {
            std::snprintf(name, sizeof name, "s%d", s);
            if (GLint loc = glGetUniformLocation(p, name); loc >= 0) glUniform1i(loc, s);
        }
        for (int s = 0; s < 4; ++s) {
            std::snprintf(name, sizeof name, "vs%d", s);
            if (GLint loc = glGetUniformLocation(p, name); loc >= 0) glUniform1i(loc, 16 + s);
        }
        return p;
    }

    void BindTargets(DeviceImpl& d) {
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        if (!d.targetsChanged) return;
        GLenum buffers[kRenderTargets];
        GLsizei count = 0;
        for (uint32_t i = 0; i < kRenderTargets; ++i) {
            Surface* s = d.renderTargets[i];
            GLenum point = GL_COLOR_ATTACHMENT0 + i;
            if (s && s->texture_) {
                glFramebufferTexture2D(GL_FRAMEBUFFER, point, ImageTarget(*s->texture_, s->face_),
                                       s->texture_->glName_, GLint(s->level_));
                buffers[i] = point;
                count = GLsizei(i + 1);
            } else {
                glFramebufferTexture2D(GL_FRAMEBUFFER, point, GL_TEXTURE_2D, 0, 0);
                buffers[i] = GL_NONE;
            }
        }
        glDrawBuffers(std::max<GLsizei>(count, 1), buffers);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, 0, 0);
        if (Surface* z = d.depthStencil) {
            Format zf = z->texture_ ? z->texture_->GetFormat() : z->format_;
            GLenum point = zf == Format::kD24S8 || zf == Format::kD24X8 ? GL_DEPTH_STENCIL_ATTACHMENT
                                                                        : GL_DEPTH_ATTACHMENT;
            if (z->texture_) {
                glFramebufferTexture2D(GL_FRAMEBUFFER, point, ImageTarget(*z->texture_, z->face_),
                                       z->texture_->glName_, GLint(z->level_));
            } else {
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, point, GL_RENDERBUFFER, z->glRenderbuffer_);
            }
        }
        d.targetsChanged = false;
    }

    // Sets the context's states from the device's, each only when the render states it comes from differ
    // from those it was last set from (all of them after a clear, which sets the viewport and masks).
    void ApplyStates(DeviceImpl& d) {
        auto rs = [&](RenderState s) { return d.renderStates[static_cast<size_t>(s)]; };
        const bool all = !statesApplied_;
        auto changed = [&](std::initializer_list<RenderState> from) {
            if (all) return true;
            for (RenderState s : from)
                if (rs(s) != appliedStates_[static_cast<size_t>(s)]) return true;
            return false;
        };
        const Viewport& v = d.viewport;
        const Viewport& was = appliedViewport_;
        if (all || v.x != was.x || v.y != was.y || v.width != was.width || v.height != was.height)
            glViewport(GLint(v.x), GLint(v.y), GLsizei(v.width), GLsizei(v.height));
        if (all || std::memcmp(&v.minZ, &was.minZ, sizeof v.minZ) != 0 ||
            std::memcmp(&v.maxZ, &was.maxZ, sizeof v.maxZ) != 0)
            glDepthRange(v.minZ, v.maxZ);
        if (changed({RenderState::kFillMode})) {
            uint32_t fill = rs(RenderState::kFillMode);
            glPolygonMode(GL_FRONT_AND_BACK, fill == kFillPoint       ? GL_POINT
                                             : fill == kFillWireframe ? GL_LINE
                                                                      : GL_FILL);
        }
        if (changed({RenderState::kCullMode})) {
            uint32_t cull = rs(RenderState::kCullMode);
            // The y flip turns the screen's clockwise into OpenGL's counter-clockwise.
            if (cull == kCullClockwise || cull == kCullCounterClockwise) {
                glEnable(GL_CULL_FACE);
                glFrontFace(cull == kCullClockwise ? GL_CW : GL_CCW);
                glCullFace(GL_BACK);
            } else {
                glDisable(GL_CULL_FACE);
            }
        }
        if (changed({RenderState::kZEnable})) {
            if (rs(RenderState::kZEnable))
                glEnable(GL_DEPTH_TEST);
            else
                glDisable(GL_DEPTH_TEST);
        }
        if (changed({RenderState::kZFunc})) glDepthFunc(CompareOf(rs(RenderState::kZFunc)));
        if (changed({RenderState::kZWriteEnable}))
            glDepthMask(rs(RenderState::kZWriteEnable) ? GL_TRUE : GL_FALSE);
        if (changed({RenderState::kAlphaBlendEnable})) {
            if (rs(RenderState::kAlphaBlendEnable))
                glEnable(GL_BLEND);
            else
                glDisable(GL_BLEND);
        }
        if (changed({RenderState::kSrcBlend, RenderState::kDestBlend}))
            glBlendFunc(BlendOf(rs(RenderState::kSrcBlend)), BlendOf(rs(RenderState::kDestBlend)));
        if (changed({RenderState::kStencilEnable})) {
            if (rs(RenderState::kStencilEnable))
                glEnable(GL_STENCIL_TEST);
            else
                glDisable(GL_STENCIL_TEST);
        }
        if (changed({RenderState::kStencilFunc, RenderState::kStencilRef, RenderState::kStencilMask}))
            glStencilFunc(CompareOf(rs(RenderState::kStencilFunc)), GLint(rs(RenderState::kStencilRef)),
                          rs(RenderState::kStencilMask));
        if (changed({RenderState::kStencilFail, RenderState::kStencilZFail, RenderState::kStencilPass}))
            glStencilOp(StencilOpOf(rs(RenderState::kStencilFail)),
                        StencilOpOf(rs(RenderState::kStencilZFail)),
                        StencilOpOf(rs(RenderState::kStencilPass)));
        if (changed({RenderState::kStencilWriteMask})) glStencilMask(rs(RenderState::kStencilWriteMask));
        if (changed({RenderState::kColorWriteEnable})) {
            uint32_t mask = rs(RenderState::kColorWriteEnable);
            glColorMask(mask & 1 ? GL_TRUE : GL_FALSE, mask & 2 ? GL_TRUE : GL_FALSE,
                        mask & 4 ? GL_TRUE : GL_FALSE, mask & 8 ? GL_TRUE : GL_FALSE);
        }
        appliedStates_ = d.renderStates;
        appliedViewport_ = v;
        statesApplied_ = true;
    }

    void UploadRegisters(DeviceImpl& d) {
        // The vertex registers a run of instances took are sent with the next draw's.
        if (staleHi_ > staleLo_) {
            d.vs.MarkF(staleLo_, staleHi_ - staleLo_);
            staleLo_ = staleHi_ = 0;
        }
        uint32_t changed = 0;
        // The registers changed since the last draw go into the copies of the blocks as sent.
        auto take = [&](GLuint binding, RegisterFile& rf, float* f, int32_t* i, int32_t* b) {
            if (rf.fHi > rf.fLo) {
                std::memcpy(f + size_t(rf.fLo) * 4, rf.f.data() + size_t(rf.fLo) * 4,
                            size_t(rf.fHi - rf.fLo) * 16);
                rf.fLo = rf.fHi = 0;
                changed |= 1u << binding;
            }
            if (rf.iDirty) {
                std::memcpy(i, rf.i.data(), sizeof rf.i);
                rf.iDirty = false;
                changed |= 1u << (binding + 1);
            }
            if (rf.bDirty) {
                std::memcpy(b, rf.b.data(), sizeof rf.b);
                rf.bDirty = false;
                changed |= 1u << (binding + 2);
            }
        };
        take(kBindVSF, d.vs, sentVs_.data(), sentVsI_.data(), sentVsB_.data());
        take(kBindPSF, d.ps, sentPs_.data(), sentPsI_.data(), sentPsB_.data());
        const Viewport& v = d.viewport;
        float layer[8] = {v.width ? 1.0f / float(v.width) : 0.0f,
                          v.height ? 1.0f / float(v.height) : 0.0f,
                          float(v.width),
                          float(v.height),
                          d.renderStates[size_t(RenderState::kAlphaTestEnable)] ? 1.0f : 0.0f,
                          float(d.renderStates[size_t(RenderState::kAlphaFunc)]),
                          float(d.renderStates[size_t(RenderState::kAlphaRef)] & 0xFF) / 255.0f,
                          0.0f};
        // Sent only when it changes: a write into a bound uniform block makes the software driver compare
        // (and copy) every uniform block of the pixel stage again at the next draw.
        if (!layerSent_ || std::memcmp(layer, sentLayer_, sizeof layer) != 0) {
            std::memcpy(sentLayer_, layer, sizeof layer);
            layerSent_ = true;
            changed |= 1u << kBindLayer;
        }
        ring_.Reserve(drawBlockBytes_);
        SendBlocks(changed);
    }

    void SelectUnit(uint32_t slot) {
        if (activeUnit_ == slot) return;
        glActiveTexture(GL_TEXTURE0 + slot);
        activeUnit_ = slot;
    }

    // Binds a texture on unit 0 for its creation, upload or read back; the next draw with a texture
    // there binds its own again.
    void BindOnUnitZero(GLenum target, GLuint name) {
        SelectUnit(0);
        glBindTexture(target, name);
        nameKnown_[0] = false;
    }

    GLint WrapOf(uint32_t v) const {
        switch (v) {
        case kAddressMirror:
            return GL_MIRRORED_REPEAT;
        case kAddressClamp:
            return GL_CLAMP_TO_EDGE;
        case kAddressBorder:
            return GL_CLAMP_TO_BORDER;
        case kAddressMirrorOnce:
            return mirrorOnce_ ? 0x8743 /* mirror clamp to edge */ : GL_CLAMP_TO_EDGE;
        default:
            return GL_REPEAT;
        }
    }

    void BindTextures(DeviceImpl& d) {
        for (uint32_t slot = 0; slot < kSamplerSlots; ++slot) {
            BaseTexture* t = d.textures[slot];
            if (t == nullptr && !bound_[slot]) continue;
            if (t == nullptr) {
                SelectUnit(slot);
                glBindTexture(boundTarget_[slot], 0);
                bound_[slot] = false;
                continue;
            }
            GLenum target = TargetOf(*t);
            if (!bound_[slot] || !nameKnown_[slot] || boundTarget_[slot] != target ||
                boundName_[slot] != t->glName_) {
                SelectUnit(slot);
                if (bound_[slot] && boundTarget_[slot] != target) glBindTexture(boundTarget_[slot], 0);
                glBindTexture(target, t->glName_);
                bound_[slot] = true;
                boundTarget_[slot] = target;
                boundName_[slot] = t->glName_;
                nameKnown_[slot] = true;
            }
            const auto& s = d.samplerStates[slot];
            if (s != appliedSampler_[slot]) {
                GLuint sm = samplers_[slot];
                uint32_t minF = s[size_t(SamplerState::kMinFilter)],
                         magF = s[size_t(SamplerState::kMagFilter)],
                         mipF = s[size_t(SamplerState::kMipFilter)];
                bool minLinear = minF >= kFilterLinear;
                GLint min = minLinear ? GL_LINEAR : GL_NEAREST;
                if (mipF == kFilterPoint)
                    min = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
                if (mipF >= kFilterLinear)
                    min = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
                glSamplerParameteri(sm, GL_TEXTURE_MIN_FILTER, min);
                glSamplerParameteri(sm, GL_TEXTURE_MAG_FILTER,
                                    magF >= kFilterLinear ? GL_LINEAR : GL_NEAREST);
                if (anisotropy_) {
                    bool aniso = minF == kFilterAnisotropic || magF == kFilterAnisotropic;
                    glSamplerParameterf(sm, GL_TEXTURE_MAX_ANISOTROPY_EXT, aniso ? maxAnisotropy_ : 1.0f);
                }
                glSamplerParameteri(sm, GL_TEXTURE_WRAP_S, WrapOf(s[size_t(SamplerState::kAddressU)]));
                glSamplerParameteri(sm, GL_TEXTURE_WRAP_T, WrapOf(s[size_t(SamplerState::kAddressV)]));
                glSamplerParameteri(sm, GL_TEXTURE_WRAP_R, WrapOf(s[size_t(SamplerState::kAddressW)]));
                uint32_t c = s[size_t(SamplerState::kBorderColor)];
                float border[4] = {((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f,
                                   (c & 0xFF) / 255.0f, (c >> 24) / 255.0f};
                glSamplerParameterfv(sm, GL_TEXTURE_BORDER_COLOR, border);
                appliedSampler_[slot] = s;
            }
        }
        if (activeUnit_ != 0) {
            glActiveTexture(GL_TEXTURE0);
            activeUnit_ = 0;
        }
    }

    // Points the vertex array's attributes at the draw's streams; a pointer, enable, divisor or constant
    // the array already holds is not set again. False when there is no position.
    bool BindAttributes(DeviceImpl& d, const DrawCall& call) {
        bool used[kAttribLocations] = {};
        if (call.userData) {
            glBindBuffer(GL_ARRAY_BUFFER, userVbo_);
            glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(call.count) * call.userStride, call.userData,
                         GL_STREAM_DRAW);
        }
        for (const VertexElement& e : d.declaration->Elements()) {
            if (e.stream == 0xFF) break;
            int loc = LocationOf(e.usage, e.usageIndex);
            AttribType a = AttribOf(e.type);
            if (loc < 0 || a.size == 0) continue;
            GLuint buffer;
            uint32_t stride, offset;
            if (call.userData) {
                if (e.stream != 0) continue;
                buffer = userVbo_;
                stride = call.userStride;
                offset = e.offset;
            } else {
                const StreamBinding& s = d.streams[e.stream];
                if (s.buffer == nullptr) continue;
                buffer = s.buffer->glName_;
                stride = s.stride;
                offset = s.offset + e.offset;
            }
            const AttribPointer pointer{true, buffer, a.size, a.type, a.normalized, GLsizei(stride), offset};
            if (!(pointers_[loc] == pointer)) {
                glBindBuffer(GL_ARRAY_BUFFER, buffer);
                glVertexAttribPointer(GLuint(loc), a.size, a.type, a.normalized, GLsizei(stride),
                                      reinterpret_cast<const void*>(uintptr_t(offset)));
                pointers_[loc] = pointer;
            }
            bool perInstance = !call.userData && (d.streams[e.stream].frequency & kStreamInstanceData);
            SetDivisor(GLuint(loc), perInstance ? 1 : 0);
            if (!attribEnabled_[loc]) {
                glEnableVertexAttribArray(GLuint(loc));
                attribEnabled_[loc] = true;
            }
            // What a location holds after drawing from an array is not defined: set it again when needed.
            attribConstant_[loc] = Constant::Unknown;
            used[loc] = true;
        }
        for (GLuint loc = 0; loc < kAttribLocations; ++loc) {
            if (used[loc]) continue;
            if (attribEnabled_[loc]) {
                glDisableVertexAttribArray(loc);
                attribEnabled_[loc] = false;
            }
            SetDivisor(loc, 0);
            // The colours read white where a declaration has none; everything else reads (0, 0, 0, 1).
            const Constant want = loc == 2 || loc == 5 ? Constant::White : Constant::Black;
            if (attribConstant_[loc] != want) {
                if (want == Constant::White)
                    glVertexAttrib4f(loc, 1.0f, 1.0f, 1.0f, 1.0f);
                else
                    glVertexAttrib4f(loc, 0.0f, 0.0f, 0.0f, 1.0f);
                attribConstant_[loc] = want;
            }
        }
        return used[0];
    }

    void SetDivisor(GLuint loc, GLuint divisor) {
        if (attribDivisor_[loc] == divisor) return;
        glVertexAttribDivisor(loc, divisor);
        attribDivisor_[loc] = divisor;
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    bool unseen_; // a headless driver: nobody sees the window
    bool s3tc_ = false, anisotropy_ = false, mirrorOnce_ = false;
    GLint maxTexture_ = 2048;
    GLfloat maxAnisotropy_ = 1.0f;
    std::string renderer_;
    GLuint vao_ = 0, fbo_ = 0, readFbo_ = 0, userVbo_ = 0;
    UniformRing ring_;
    GLsizeiptr drawBlockBytes_ = 0; // room for every register block of one draw in the ring
    GLuint samplers_[kSamplerSlots] = {};
    std::array<std::array<uint32_t, kSamplerStates>, kSamplerSlots> appliedSampler_{};
    bool bound_[kSamplerSlots] = {};
    GLenum boundTarget_[kSamplerSlots] = {};
    GLuint boundName_[kSamplerSlots] = {}; // the texture the draws bound on each unit, while nameKnown_
    bool nameKnown_[kSamplerSlots] = {};
    GLuint activeUnit_ = 0;
    // The render states and viewport the context's states were last set from, while statesApplied_.
    std::array<uint32_t, static_cast<size_t>(RenderState::kCount)> appliedStates_{};
    Viewport appliedViewport_;
    bool statesApplied_ = false;
    // The vertex array's attribute arrays as last set, per location.
    struct AttribPointer {
        bool known = false;
        GLuint buffer = 0;
        GLint size = 0;
        GLenum type = 0;
        GLboolean normalized = GL_FALSE;
        GLsizei stride = 0;
        uintptr_t offset = 0;
        bool operator==(const AttribPointer&) const = default;
    };
    AttribPointer pointers_[kAttribLocations];
    // Per location: the array is enabled, its divisor, and which constant the disabled location holds.
    enum class Constant : uint8_t { Unknown, White, Black };
    bool attribEnabled_[kAttribLocations] = {};
    GLuint attribDivisor_[kAttribLocations] = {};
    Constant attribConstant_[kAttribLocations] = {};
    std::map<std::pair<GLuint, GLuint>, GLuint> programs_;
    // Each pixel shader's form without the alpha test, by the shader's name (0: it did not compile).
    std::map<GLuint, GLuint> untested_;
    // Instanced programs by vertex shader, pixel shader and the run's registers; their vertex shaders.
    std::map<std::array<GLuint, 4>, GLuint> instancedPrograms_;
    std::map<std::array<GLuint, 3>, GLuint> instancedShaders_;
    // The draw held back, with the draws that joined it.
    struct Run {
        bool active = false;
        DrawCall call{};
        bool wide = false; // 32-bit indices
        uint64_t serial = 0;
        const Shader* vertexShader = nullptr; // alive while the run waits: destroying it sends the run
        GLuint pixelShaderName = 0;
        uint32_t instances = 0;
        uint32_t first = 0, count = 0; // the vertex registers that differ per instance
        std::vector<float> registers;  // each instance's, in order
        // The buffers it reads, with the bytes [from, to) of each (five: four streams and the indices).
        struct Source {
            GLuint buffer;
            uint64_t from, to;
        };
        std::array<Source, kStreams + 1> sources{};
        uint32_t sourceCount = 0;
        bool Reads(GLuint buffer, uint32_t offset, uint32_t size) const {
            for (uint32_t i = 0; i < sourceCount; ++i)
                if (sources[i].buffer == buffer && offset < sources[i].to &&
                    offset + uint64_t(size) > sources[i].from)
                    return true;
            return false;
        }
    };
    Run run_;
    uint64_t driverDraws_ = 0; // calls given to the driver
    // Each register block as last sent (the one bound holds it, unless unsentVsf_ for the vertex block).
    std::array<float, kVertexFloatRegisters * 4> sentVs_{};
    std::array<float, kPixelFloatRegisters * 4> sentPs_{};
    std::array<int32_t, kIntRegisters * 4> sentVsI_{}, sentPsI_{};
    std::array<int32_t, kBoolRegisters * 4> sentVsB_{}, sentPsB_{};
    float sentLayer_[8] = {};
    bool layerSent_ = false;
    bool unsentVsf_ = false;             // the bound vertex block is an instance's copy
    uint64_t sentEpoch_ = 0;             // the ring epoch the blocks were last all written in
    uint32_t staleLo_ = 0, staleHi_ = 0; // registers whose block holds an instance's
};

std::unique_ptr<Backend> MakeGlBackend(SDL_Window* window, std::string* error) {
    if (window == nullptr) {
        *error = "no window";
        return nullptr;
    }
    if (!(SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL)) {
        *error = "the window was not made for OpenGL";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        *error = SDL_GetError();
        return nullptr;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0 || epoxy_gl_version() < 33) {
        *error = "OpenGL 3.3 is not available";
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    return std::make_unique<GlBackend>(window, context);
}

} // namespace host::gfx
