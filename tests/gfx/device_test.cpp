// The render device's bookkeeping, on the null device: state translation and recording, constant
// records and replay, the shader lock, the current device, resources and textures.
#include "render/vertexformat.h"
#include "wrapper_fixture.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

namespace gfxtest {
namespace {

namespace gfx = host::gfx;

// Each test starts with a fresh device made by MakeDevice(false), where the picture tests pass
// true. The checks therefore read device state and records rather than pixels.
class Device : public WrapperTest {
  protected:
    void SetUp() override {
        WrapperTest::SetUp();
        MakeDevice(false);
    }
    // Reads the value as the device holds it, without translation back to the engine's numbering.
    // Comparing it with GetRenderState shows both directions of the translation separately. The
    // result is 0 if the call writes nothing.
    uint32_t Sent(RenderStateId id) {
        uint32_t v = 0;
        device_->GetRawRenderState(id, &v);
        return v;
    }
};

TEST_F(Device, RenderStatesAreTranslatedAndReadBack) {
    // One state followed through three numberings: what the engine passes, what must reach the
    // device and what the engine gets back. A write enable of 5 is reduced to 1, and a colour mask
    // of 0x1F keeps its low four bits, 0xF, so these two do not read back as they were set.
    struct Case {
        RenderStateId id;
        uint32_t engine;
        uint32_t sent;
        uint32_t readBack;
    } cases[] = {
        {RenderStateId::kZWriteEnable, 5, 1, 1},
        {RenderStateId::kColourWriteEnable, 0x1F, 0xF, 0xF},
        {RenderStateId::kFillMode, uint32_t(FillMode::kWireframe), gfx::kFillWireframe, 1},
        {RenderStateId::kCullMode, uint32_t(CullMode::kNone), gfx::kCullNone, 0},
        {RenderStateId::kZFunc, uint32_t(CompareFunc::kLessEqual), gfx::kCmpLessEqual, 3},
        {RenderStateId::kAlphaFunc, uint32_t(CompareFunc::kGreaterEqual), gfx::kCmpGreaterEqual, 6},
        {RenderStateId::kSrcBlend, uint32_t(BlendFactor::kSrcAlpha), gfx::kBlendSrcAlpha, 4},
        {RenderStateId::kDestBlend, uint32_t(BlendFactor::kInvSrcAlpha), gfx::kBlendInvSrcAlpha, 5},
        {RenderStateId::kStencilPass, uint32_t(StencilOp::kReplace), gfx::kStencilReplace, 2},
        {RenderStateId::kShadeMode, uint32_t(ShadeMode::kGouraud), gfx::kShadeGouraud, 1},
        {RenderStateId::kAlphaRef, 0x80, 0x80, 0x80},
        {RenderStateId::kStencilMask, 0xFFFF00FF, 0xFFFF00FF, 0xFFFF00FF},
    };
    for (const Case& c : cases) {
        device_->SetRenderState(c.id, c.engine);
        EXPECT_EQ(Sent(c.id), c.sent) << "state " << uint32_t(c.id);
        uint32_t back = 0;
        device_->GetRenderState(c.id, &back);
        EXPECT_EQ(back, c.readBack) << "state " << uint32_t(c.id);
    }
    // A device value with no engine pair reads back as 0.
    device_->SetRawRenderState(RenderStateId::kSrcBlend, 77);
    // Starts at 1 so that a read which left the variable untouched could not pass for the expected
    // 0.
    uint32_t back = 1;
    device_->GetRenderState(RenderStateId::kSrcBlend, &back);
    EXPECT_EQ(back, 0u);
}

TEST_F(Device, SettingAStateTwiceKeepsOneRecordAtItsFirstPlace) {
    device_->SetRenderState(RenderStateId::kZEnable, 1);
    device_->SetRenderState(RenderStateId::kAlphaRef, 10);
    device_->SetRenderState(RenderStateId::kZEnable, 0);
    device_->SetRenderState(RenderStateId(21), 1); // past the last id: nothing
    // Four calls leave two records. The second kZEnable set rewrites the value of the first record
    // in place, so the order is still kZEnable, kAlphaRef, and the out-of-range id adds nothing.
    ASSERT_EQ(RecordedRenderStates.size(), 2u);
    EXPECT_EQ(RecordedRenderStates[0].id, uint32_t(gfx::RenderState::kZEnable));
    EXPECT_EQ(RecordedRenderStates[0].value, 0u);
    EXPECT_EQ(RecordedRenderStates[1].value, 10u);
}

TEST_F(Device, ConstantRunsAreRecordedPerStageAndRegister) {
    const float six[6] = {1, 2, 3, 4, 5, 6};
    // Six floats need 6 / 4 registers rounded up, so 2: register 20 takes 1 to 4 and register 21
    // takes 5, 6, 0, 0.
    device_->SetFloatConstants(0, 20, six, 6);
    ASSERT_EQ(RecordedConstants.size(), 1u);
    EXPECT_EQ(RecordedConstants[0].registerCount, 2u);
    float recorded[8];
    // Two registers of four 4-byte floats make 32 bytes.
    std::memcpy(recorded, RecordedConstants[0].data, 32);
    EXPECT_EQ(recorded[5], 6.0f);
    EXPECT_EQ(recorded[6], 0.0f); // the short register is padded, never read past the caller's values
    // The device must hold the same padded values as the record, otherwise replaying the record
    // would change what the shaders see.
    float regs[8];
    device_->GetNativeDevice()->GetVertexShaderConstantF(20, regs, 2);
    EXPECT_EQ(0, std::memcmp(regs, recorded, 32));

    const float a[4] = {1, 1, 1, 1}, b[4] = {2, 2, 2, 2};
    device_->SetVectorConstant(0, 10, a);
    device_->SetVectorConstant(0, 10, b);
    device_->SetVectorConstant(1, 10, a);
    device_->SetVectorConstant(2, 10, a); // no such stage: nothing
    // The three records are the run at register 20 from above, stage 0 register 10 and stage 1
    // register 10. Writing b replaced a in the second, while the same register number in another
    // stage gets a record of its own.
    ASSERT_EQ(RecordedConstants.size(), 3u);
    EXPECT_EQ(RecordedConstants[1].stage, 0u);
    EXPECT_EQ(std::memcmp(RecordedConstants[1].data, b, 16), 0);
    EXPECT_EQ(RecordedConstants[2].stage, 1u);

    float m[32] = {};
    for (int i = 0; i < 32; ++i)
        m[i] = float(i);
    device_->SetFloatConstants(1, 40, m, 32); // 8 registers: all set, the first 4 recorded
    EXPECT_EQ(RecordedConstants.back().registerCount, 4u);
    float last[4];
    // Register 47 is the last of 40 to 47 and holds floats 28 to 31. Finding 31 there proves that
    // the registers beyond the four recorded ones still reached the device.
    device_->GetNativeDevice()->GetPixelShaderConstantF(47, last, 1);
    EXPECT_EQ(last[3], 31.0f);
}

TEST_F(Device, StateRecordsStayOnePerIdAfterTheListIsClearedBehindTheirBack) {
    device_->SetRenderState(RenderStateId::kZEnable, 1);
    device_->SetRenderState(RenderStateId::kAlphaRef, 10);
    // The list is a global that other code can empty without telling the device. Before this line
    // kZEnable sat at place 0 and kAlphaRef at place 1, so a remembered place has to be checked
    // against the list before it is used again.
    RecordedRenderStates.clear();
    device_->SetRenderState(RenderStateId::kAlphaRef, 20);
    device_->SetRenderState(RenderStateId::kZEnable, 0);
    // Sets a state whose record was already rebuilt after the clear, which must update that record
    // (20 becomes 30) and not append a third.
    device_->SetRenderState(RenderStateId::kAlphaRef, 30);
    ASSERT_EQ(RecordedRenderStates.size(), 2u);
    EXPECT_EQ(RecordedRenderStates[0].id, uint32_t(gfx::RenderState::kAlphaRef));
    EXPECT_EQ(RecordedRenderStates[0].value, 30u);
    EXPECT_EQ(RecordedRenderStates[1].id, uint32_t(gfx::RenderState::kZEnable));
}

// All the runs start at stage 0, register 30, so they share one record whatever their kind and
// length. A shorter run must wipe what a longer one left: after the matrix, the vector leaves four
// sevens followed by twelve zeros.
TEST_F(Device, AConstantRunWrittenAgainHoldsOnlyItsNewValuesAndZeros) {
    float m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = float(i + 1);
    const float v[4] = {7, 7, 7, 7};
    const uint8_t on = 1;
    const float six[6] = {1, 2, 3, 4, 5, 6};
    struct Case {
        // The lambdas capture the arrays above by reference, so those arrays have to outlive the
        // table.
        std::function<void()> set;
        uint32_t count;
        std::vector<float> expected; // the record's first floats; the rest are zero
    };
    // The order matters: the longer matrix run comes before the vector and the six-float run, so
    // there are old values to wipe, and the bool run follows floats so that a change of value type
    // is covered too.
    const Case cases[] = {
        {[&] { device_->SetMatrixConstant(0, 30, m); }, 4, std::vector<float>(m, m + 16)},
        {[&] { device_->SetVectorConstant(0, 30, v); }, 1, {7, 7, 7, 7}},
        {[&] { device_->SetMatrixConstant(0, 30, m); }, 4, std::vector<float>(m, m + 16)},
        {[&] { device_->SetFloatConstants(0, 30, six, 6); }, 2, {1, 2, 3, 4, 5, 6}},
        {[&] { device_->SetBoolConstants(0, 30, &on, 1); }, 1, {}},
        {[&] { device_->SetVectorConstant(0, 30, v); }, 1, {7, 7, 7, 7}},
    };
    for (size_t c = 0; c < std::size(cases); ++c) {
        cases[c].set();
        ASSERT_EQ(RecordedConstants.size(), 1u) << "case " << c;
        const ConstantRecord& r = RecordedConstants[0];
        EXPECT_EQ(r.registerCount, cases[c].count) << "case " << c;
        // 64 bytes are the four registers of the longest run here. Starting from zeros makes the
        // tail of each shorter run part of the comparison.
        uint8_t expected[64] = {};
        // A valueType of 0 marks a bool run. Its 32-bit 1 is stored low byte first, so only byte 0
        // is set, and the case's own expected list stays empty and unused.
        if (r.valueType == 0)
            expected[0] = 1; // a bool set records the 32-bit value 1
        else
            std::memcpy(expected, cases[c].expected.data(), cases[c].expected.size() * sizeof(float));
        EXPECT_EQ(std::memcmp(r.data, expected, sizeof expected), 0) << "case " << c;
    }
}

// A set of what the device holds from the wrapper's own last set is skipped; one the device or the
// records may no longer hold goes out again: after a reset, an overlapping run, a named constant, a
// cleared record list, or a write through the device itself.
TEST_F(Device, ASetIsSentAgainWhereTheDeviceOrItsRecordMayNoLongerHoldIt) {
    float m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = float(i + 1);
    const float v[4] = {9, 9, 9, 9};
    const float zeros[16] = {};
    // The first line of the shader text puts World at register 60 for 4 registers, exactly where
    // setAll writes its matrix. The named set below therefore overwrites the same registers.
    const char* text = "//!name World 60 4\nvoid main() { gl_Position = c[60]; }";
    VertexShaderResource vs;
    ASSERT_TRUE(vs.Create(text, uint32_t(strlen(text))));
    RenderTexture texture;
    const SamplerStates clamp{2, 2, 2, uint32_t(AddressMode::kClamp), 2, 2};
    // The same three sets run before and after each disturbance. Repeating identical values is
    // what makes skipping possible, so the second round shows whether the device noticed that its
    // knowledge was out of date.
    auto setAll = [&] {
        device_->SetRenderState(RenderStateId::kZWriteEnable, 0);
        device_->SetMatrixConstant(0, 60, m);
        device_->SetSampler(1, 0, &texture, &clamp);
    };
    struct Case {
        const char* what;
        std::function<void()> between;
    };
    const Case cases[] = {
        {"a reset",
         [&] {
             // Applies the settings the device already has, so the reset is the only thing that
             // happens and no size or format changes with it.
             DeviceSettings s{};
             device_->GetSettings(&s);
             EXPECT_TRUE(device_->ApplySettings(&s, nullptr, nullptr));
         }},
        {"an overlapping run", [&] { device_->SetVectorConstant(0, 61, v); }},
        {"a named constant",
         [&] {
             // The named set puts zeros in registers 60 to 63 but adds no record. The record list
             // still shows m while the device no longer holds it, so the list alone cannot decide
             // whether a set may be skipped.
             uintptr_t handle = 0;
             device_->SetMatrixByName(&vs, "World", zeros, &handle);
         }},
        {"cleared records",
         [&] {
             // Here the device still holds every value and only the records are gone. The second
             // round must rebuild them, or a later replay would have nothing to send.
             RecordedRenderStates.clear();
             RecordedConstants.clear();
         }},
        {"the device itself",
         [&] {
             // These writes go round the wrapper, each with a value different from the one setAll
             // uses, so a skipped set would show in the checks below.
             gfx::Device* native = device_->GetNativeDevice();
             native->SetRenderState(gfx::RenderState::kZWriteEnable, 1);
             native->SetVertexShaderConstantF(60, zeros, 4);
             native->SetSamplerState(0, gfx::SamplerState::kAddressU, gfx::kAddressWrap);
         }},
    };
    // The cases run one after another on the same device, each inheriting the state of the last.
    // The first setAll brings it back to a known point before the disturbance.
    for (const Case& c : cases) {
        setAll();
        c.between();
        setAll();
        EXPECT_EQ(Sent(RenderStateId::kZWriteEnable), 0u) << c.what;
        uint32_t address = 0;
        gfx::Device* native = device_->GetNativeDevice();
        native->GetSamplerState(0, gfx::SamplerState::kAddressU, &address);
        EXPECT_EQ(address, gfx::kAddressClamp) << c.what;
        float back[16];
        native->GetVertexShaderConstantF(60, back, 4);
        EXPECT_EQ(std::memcmp(back, m, sizeof m), 0) << c.what;
        // Only one render state is ever set through the wrapper here, so one record must remain
        // after any number of rounds.
        ASSERT_EQ(RecordedRenderStates.size(), 1u) << c.what;
        EXPECT_EQ(RecordedRenderStates[0].value, 0u) << c.what;
        // Searches instead of using a fixed index, because the run that starts at register 61 can
        // have a record of its own beside this one.
        const bool recorded = std::any_of(RecordedConstants.begin(), RecordedConstants.end(), [&](auto& r) {
            return r.stage == 0 && r.startRegister == 60 && std::memcmp(r.data, m, sizeof m) == 0;
        });
        EXPECT_TRUE(recorded) << c.what;
    }
}

// Watches the order in which ReapplyStates sends constants and states.
class OrderSpy : public RenderDevice_DX9 {
  public:
    using RenderDevice_DX9::RenderDevice_DX9;
    // Samples the device's depth write state before handing over to the real method. ReapplyStates
    // reaches this override through the virtual call, so the sample tells whether the states had
    // already been sent.
    void ReapplyShaderConstants() override {
        uint32_t z = 0;
        GetNativeDevice()->GetRenderState(gfx::RenderState::kZWriteEnable, &z);
        zWriteWhenConstantsSent = z;
        RenderDevice_DX9::ReapplyShaderConstants();
    }
    // Starts at 99, which is neither 0 nor 1, so a hook that was never called cannot satisfy the
    // test.
    uint32_t zWriteWhenConstantsSent = 99;
};

TEST_F(Device, ReapplyStatesSendsConstantsThenStates) {
    // SetCurrentRenderDevice refuses while a device is current, so the fixture's own device has to
    // be released and deleted before the spy can take its place.
    ReleaseCurrentRenderDevice();
    delete device_;
    auto* creator = new DeviceCreator(display_->Native(), nullptr);
    DeviceCreationParams params = DefaultParams(nullptr, 32, 32);
    ASSERT_TRUE(creator->Create(&params));
    auto* spy = new OrderSpy(creator);
    // The fixture's pointer must follow, since it still holds the address of the deleted device.
    device_ = spy;
    ASSERT_TRUE(SetCurrentRenderDevice(spy));

    const float v[4] = {1, 2, 3, 4};
    spy->SetVectorConstant(1, 5, v);
    spy->SetRenderState(RenderStateId::kZWriteEnable, 0);
    // Something else overwrites the device (as a reset does).
    gfx::Device* native = spy->GetNativeDevice();
    const float zero[4] = {};
    native->SetPixelShaderConstantF(5, zero, 1);
    // Leaves 1 in the device while the record says 0. The spy then sees 1 if constants go first
    // and would see 0 if the states had gone before them.
    native->SetRenderState(gfx::RenderState::kZWriteEnable, 1);

    spy->ReapplyStates();
    EXPECT_EQ(spy->zWriteWhenConstantsSent, 1u); // constants went first
    float back[4];
    native->GetPixelShaderConstantF(5, back, 1);
    EXPECT_EQ(back[3], 4.0f);
    // Starts at the wrong value, so the check passes only if the read really delivers the 0
    // restored from the record.
    uint32_t z = 1;
    native->GetRenderState(gfx::RenderState::kZWriteEnable, &z);
    EXPECT_EQ(z, 0u);
}

TEST_F(Device, PushedShadersStayBoundUntilTheMatchingPop) {
    const char* vsText = "void main() { gl_Position = vec4(0.0); }";
    const char* psText = "void main() { oC0 = vec4(1.0); }";
    VertexShaderResource p, q;
    PixelShaderResource pp;
    ASSERT_TRUE(p.Create(vsText, uint32_t(strlen(vsText))));
    ASSERT_TRUE(q.Create(vsText, uint32_t(strlen(vsText))));
    ASSERT_TRUE(pp.Create(psText, uint32_t(strlen(psText))));
    ShaderPair pair{&p, &pp};
    // The first push binds the pair and locks the shaders; the set of q on the next line is
    // ignored, not queued.
    device_->PushShaders(&pair);
    device_->SetVertexShader(&q);
    EXPECT_EQ(device_->GetVertexShader(), &p);
    device_->PushShaders(&pair); // nested: binds nothing, only deepens the lock
    // Two pushes need two pops. After this one the depth is back to one and p is still bound.
    device_->PopShaders();
    EXPECT_EQ(device_->GetVertexShader(), &p);
    device_->PopShaders();
    // The last pop leaves no shader bound, as before the first push. The q requested under the
    // lock does not appear late.
    EXPECT_EQ(device_->GetVertexShader(), nullptr);
    EXPECT_EQ(device_->GetPixelShader(), nullptr);
    // Releasing the current shader forgets it, so binding it again after re-creation is not skipped.
    device_->SetVertexShader(&p);
    p.Release();
    EXPECT_EQ(device_->GetVertexShader(), nullptr);
}

TEST_F(Device, NamedConstantsGoThroughTheShadersTable) {
    // The table gives World registers 60 to 63 and makes Tex a sampler at 2. The calls below pass
    // names only, so the numbers they reach come from here.
    const char* text = "//!name World 60 4\n//!name Tex 2 1 sampler\nvoid main() { gl_Position = c[60]; }";
    VertexShaderResource vs;
    ASSERT_TRUE(vs.Create(text, uint32_t(strlen(text))));
    uintptr_t handle = 0;
    float m[16];
    for (int i = 0; i < 16; ++i)
        m[i] = float(i + 1);
    // The handle goes in as 0 and comes back filled with what the name lookup found.
    device_->SetMatrixByName(&vs, "World", m, &handle);
    EXPECT_NE(handle, 0u);
    float back[16];
    device_->GetNativeDevice()->GetVertexShaderConstantF(60, back, 4);
    EXPECT_EQ(std::memcmp(back, m, sizeof m), 0);
    EXPECT_TRUE(RecordedConstants.empty()); // named values are not recorded

    uintptr_t missing = 0;
    // An unknown name is not an error the caller hears of: the handle simply stays 0.
    device_->SetFloatByName(&vs, "Nothing", 1.0f, &missing);
    EXPECT_EQ(missing, 0u);
    int32_t notSampler = -1, sampler = -1;
    uintptr_t h1 = 0, h2 = 0;
    SamplerBinding binding;
    // World exists but is not a sampler, so the index keeps the -1 it was given. Each name has its
    // own handle variable, so the result of one lookup cannot serve another.
    device_->SetSamplerByName(&vs, "World", &binding, &h1, &notSampler);
    EXPECT_EQ(notSampler, -1);
    device_->SetSamplerByName(&vs, "Tex", &binding, &h2, &sampler);
    EXPECT_EQ(sampler, 2);
}

TEST_F(Device, OnlyOneDeviceIsCurrent) {
    // Even the device that is already current is refused. The second check shows that the refused
    // call left the current device in place.
    EXPECT_FALSE(SetCurrentRenderDevice(device_));
    EXPECT_EQ(GetCurrentRenderDevice(), device_);
}

TEST_F(Device, VertexBuffersAndDeclarations) {
    VertexBuffer vb;
    // A primitive kind outside the known ones is refused before the buffer becomes valid, and the
    // same object can still be created properly afterwards.
    EXPECT_FALSE(vb.Create(PrimitiveKind(6), nullptr, 4, 24, ResourcePool::kManaged));
    EXPECT_FALSE(vb.IsValid());
    const uint8_t data[96] = {7};
    ASSERT_TRUE(vb.Create(PrimitiveKind::kTriangleStrip, data, 4, 24, ResourcePool::kManaged));
    EXPECT_EQ(vb.GetSize(), 96u);
    void* bits = nullptr;
    ASSERT_TRUE(vb.Lock(&bits, 0, 0, LockMode::kNone));
    EXPECT_EQ(static_cast<uint8_t*>(bits)[0], 7);
    // A buffer takes one lock at a time, and the refused attempt does not disturb the first.
    EXPECT_FALSE(vb.Lock(&bits, 0, 0, LockMode::kNone));
    vb.Release(); // refused while locked
    EXPECT_TRUE(vb.IsValid());
    vb.Unlock();
    vb.Release();
    EXPECT_EQ(vb.GetSize(), 0u);

    const uint32_t F3 = uint32_t(DeclType::kFloat3), C = uint32_t(DeclType::kColour),
                   F2 = uint32_t(DeclType::kFloat2);
    // Stream 0 holds a 12-byte float3 and a 4-byte colour, giving a stride of 16. Stream 1 holds
    // one float2, giving 8. Strides are worked out per stream, not over the whole declaration.
    const VertexElement two[] = {
        {0, 0, F3, 0, 0, 0}, {0, 12, C, 0, 9, 0}, {1, 0, F2, 0, 5, 0}, kVertexElementEnd};
    VertexDeclaration decl;
    ASSERT_TRUE(decl.Create(two));
    EXPECT_EQ(decl.Stride(0), 16u);
    EXPECT_EQ(decl.Stride(1), 8u);
    EXPECT_EQ(decl.StreamCount(), 2u);

    // Seventy elements without an end marker: Create has to stop by itself. It keeps 63, and the
    // marker it adds (stream 0xFF) brings the native list to 64.
    std::vector<VertexElement> seventy(70, VertexElement{0, 0, F3, 0, 0, 0});
    VertexDeclaration cut;
    ASSERT_TRUE(cut.Create(seventy.data()));
    EXPECT_EQ(cut.Elements().size(), 63u);
    ASSERT_EQ(cut.Native()->Elements().size(), 64u);
    EXPECT_EQ(cut.Native()->Elements().back().stream, 0xFF);

    // A stream number of 3 makes the whole declaration fail instead of dropping the element.
    const VertexElement stream3[] = {{3, 0, F3, 0, 0, 0}, kVertexElementEnd};
    VertexDeclaration refused;
    EXPECT_FALSE(refused.Create(stream3));
}

TEST_F(Device, VertexFormatsAndTheirDeclarations) {
    CreateVertexDeclarations();
    // The sizes add up bit by bit: 2 gives 12 bytes and 4 gives 16, then 16 adds 12, 64 adds 4 and
    // 256 adds 8. So 338 = 2 + 16 + 64 + 256 gives 12 + 12 + 4 + 8 = 36. The size and the
    // declaration's stride must agree, or vertices would be read at the wrong step.
    struct Case {
        uint32_t code, size, stride;
    } withDecl[] = {{66, 16, 16},  {68, 20, 20}, {82, 28, 28}, {322, 24, 24}, {324, 28, 28},
                    {338, 36, 36}, {2, 12, 12},  {18, 24, 24}, {258, 20, 20}, {274, 32, 32}};
    for (const Case& c : withDecl) {
        EXPECT_EQ(GetVertexSize(c.code), c.size) << c.code;
        VertexDeclaration* d = GetVertexDeclaration(c.code);
        ASSERT_NE(d, nullptr) << c.code;
        EXPECT_TRUE(d->IsValid()) << c.code;
        EXPECT_EQ(d->Stride(0), c.stride) << c.code;
    }
    // These codes have no declaration, so callers must expect null even where the size is known.
    // Bit 128 adds 4 bytes (130 gives 16), while 3 and 0 have no size either.
    const uint32_t sizeOnly[][2] = {{130, 16}, {194, 20}, {386, 24}, {450, 28}, {3, 0}, {0, 0}};
    for (const auto& s : sizeOnly) {
        EXPECT_EQ(GetVertexSize(s[0]), s[1]) << s[0];
        EXPECT_EQ(GetVertexDeclaration(s[0]), nullptr) << s[0];
    }
    DeleteVertexDeclarations();
    EXPECT_EQ(GetVertexDeclaration(66), nullptr);
}

TEST_F(Device, TexturesCreateLockAndCopy) {
    RenderTexture volume;
    EXPECT_FALSE(volume.CreateEmpty(TextureKind::kVolume, 4, 4, 0, RenderFormat::kA8R8G8B8, 1,
                                    ResourcePool::kManaged, 0));

    RenderTexture target;
    // Direct3D 9 allows render targets in the default pool only, which is why the pool is checked
    // although the caller never names one.
    ASSERT_TRUE(target.CreateRenderTarget(640, 480, RenderFormat::kA8R8G8B8));
    EXPECT_EQ(target.GetTextureKind(), TextureKind::kTexture2D);
    EXPECT_EQ(target.GetLevelCount(), 1u);
    EXPECT_EQ(target.Pool(), ResourcePool::kDefault);
    EXPECT_EQ(target.GetUsageClass(), 3u);
    EXPECT_EQ(target.GetCreationBits() & 3, 3u);

    RenderTexture a, b;
    // A level count of 0 asks for the full chain. The longer side decides: 256, 128 and so on down
    // to 1 makes 9 levels, although the height of 4 reaches 1 much sooner.
    ASSERT_TRUE(a.CreateEmpty(TextureKind::kTexture2D, 256, 4, 0, RenderFormat::kA8R8G8B8, 0,
                              ResourcePool::kManaged, 0));
    EXPECT_EQ(a.GetLevelCount(), 9u);
    ASSERT_TRUE(b.CreateEmpty(TextureKind::kTexture2D, 256, 4, 0, RenderFormat::kA8R8G8B8, 0,
                              ResourcePool::kManaged, 0));
    TextureLock lock;
    ASSERT_TRUE(a.Lock(0, &lock, nullptr, LockMode::kNone));
    EXPECT_EQ(lock.pitch, 1024);
    // Row 2 starts at 2 * 1024 and texel 3 lies 3 * 4 bytes further, so 2060. The pitch of 1024 is
    // 256 texels of 4 bytes.
    EXPECT_EQ(lock.Offset(3, 2), 2060u);
    *reinterpret_cast<uint32_t*>(lock.Address(3, 2)) = 0xCAFEF00D;
    // The level is still locked through a, so the device refuses a second lock. The unlock has to
    // come before the copy below.
    EXPECT_FALSE(device_->LockTexture(&a, 0, nullptr, nullptr, nullptr, LockMode::kNone));
    a.Unlock();
    // The destination comes first: b receives the texel written into a.
    EXPECT_TRUE(RenderTexture::CopyFrom(&b, &a));
    ASSERT_TRUE(b.Lock(0, &lock, nullptr, LockMode::kReadOnly));
    EXPECT_EQ(*reinterpret_cast<uint32_t*>(lock.Address(3, 2)), 0xCAFEF00Du);
    b.Unlock();

    RenderTexture d1, d2;
    ASSERT_TRUE(d1.CreateEmpty(TextureKind::kTexture2D, 256, 256, 0, RenderFormat::kDXT1, 1,
                               ResourcePool::kManaged, 0));
    ASSERT_TRUE(d2.CreateEmpty(TextureKind::kTexture2D, 256, 256, 0, RenderFormat::kDXT1, 1,
                               ResourcePool::kManaged, 0));
    // Copying between two DXT1 textures is refused even when size and format match, yet copying a
    // texture onto itself succeeds.
    EXPECT_FALSE(RenderTexture::CopyFrom(&d1, &d2));
    EXPECT_TRUE(RenderTexture::CopyFrom(&d1, &d1));

    a.Release();
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(a.GetWidth(), 0u);
}

// Each level is made from the one above it, from the top level's texels as they are when the levels are
// made: made again after the top changes, and for textures of other sizes and formats in between.
TEST_F(Device, MipLevelsAreTheRoundedMeansOfTheLevelAboveEachTimeTheyAreMade) {
    // Writes the low bytes of each texel value through the lock's own address calculation, so the
    // row pitch is respected. The ASSERT inside leaves only this lambda, and the test itself would
    // go on.
    auto fill = [](RenderTexture& t, uint32_t width, uint32_t height, uint32_t bytes, auto texel) {
        TextureLock lock;
        ASSERT_TRUE(t.Lock(0, &lock, nullptr, LockMode::kNone));
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x) {
                const uint32_t v = texel(x, y);
                std::memcpy(lock.Address(x, y), &v, bytes);
            }
        t.Unlock();
    };
    // Reads one texel of one level. A lambda that returns a value cannot use ASSERT, so a failed
    // lock is reported by EXPECT and the null check keeps the copy from running; the result is
    // then 0.
    auto at = [](RenderTexture& t, uint32_t level, uint32_t x, uint32_t y) {
        TextureLock lock;
        uint32_t v = 0;
        EXPECT_TRUE(t.Lock(level, &lock, nullptr, LockMode::kReadOnly));
        if (lock.bits != nullptr) std::memcpy(&v, lock.Address(x, y), sizeof v);
        t.Unlock();
        return v;
    };
    RenderTexture square, wide;
    ASSERT_TRUE(square.CreateEmpty(TextureKind::kTexture2D, 4, 4, 0, RenderFormat::kA8R8G8B8, 0,
                                   ResourcePool::kManaged, 0));
    ASSERT_TRUE(wide.CreateEmpty(TextureKind::kTexture2D, 8, 2, 0, RenderFormat::kA8R8G8B8, 0,
                                 ResourcePool::kManaged, 0));
    // 4, 2, 1 makes three levels and 8, 4, 2, 1 makes four. The wide texture reaches a height of 1
    // at level 1 while its width still halves twice.
    ASSERT_EQ(square.GetLevelCount(), 3u);
    ASSERT_EQ(wide.GetLevelCount(), 4u);
    // Left half 0x40 in every channel, right half 0x81: the 2x2 means are the halves', and the 1x1 mean
    // rounds (0x40 * 2 + 0x81 * 2 + 2) / 4 = 0x61.
    fill(square, 4, 4, 4, [](uint32_t x, uint32_t) { return x < 2 ? 0x40404040u : 0x81818181u; });
    square.GenerateMipmaps();
    EXPECT_EQ(at(square, 1, 0, 1), 0x40404040u);
    EXPECT_EQ(at(square, 1, 1, 0), 0x81818181u);
    EXPECT_EQ(at(square, 2, 0, 0), 0x61616161u);
    // Columns 0x00, 0x04, 0x08 ... in blue: 8x2 to 4x1 to 2x1 to 1x1 (a one-texel-high level's rows are one).
    fill(wide, 8, 2, 4, [](uint32_t x, uint32_t) { return 0xFF000000u | 4 * x; });
    wide.GenerateMipmaps();
    // The blue values of this level are 02, 0A, 12, 1A. Alpha stays FF because (4 * 255 + 2) / 4
    // is 255 in whole numbers; that sum exceeds 8 bits, so channels must not carry into each
    // other.
    EXPECT_EQ(at(wide, 1, 3, 0), 0xFF00001Au); // (18 + 1C + 18 + 1C + 2) / 4, in hexadecimal
    EXPECT_EQ(at(wide, 2, 1, 0), 0xFF000016u); // (12 + 1A + 12 + 1A + 2) / 4 of the level above
    EXPECT_EQ(at(wide, 3, 0, 0), 0xFF00000Eu); // (06 + 16 + 06 + 16 + 2) / 4
    // Fills square again after wide was processed. Results kept from its first round, or working
    // space still laid out for 8x2, would show up in the values below.
    fill(square, 4, 4, 4, [](uint32_t x, uint32_t y) { return x + y == 0 ? 0xFFFFFFFFu : 0u; });
    square.GenerateMipmaps();
    EXPECT_EQ(at(square, 1, 0, 0), 0x40404040u); // (255 + 2) / 4
    EXPECT_EQ(at(square, 1, 1, 1), 0u);
    EXPECT_EQ(at(square, 2, 0, 0), 0x10101010u); // (64 + 2) / 4
}

TEST_F(Device, BytesAndBitsPerTexel) {
    // Both tables are indexed by the format's number. They differ where a texel is not a whole
    // number of bytes: format 14 has 12 bits and counts as 2 bytes, format 15 has 4 bits and
    // counts as 1. Bytes are rounded up, so exact sizes need the bits.
    const uint32_t bytes[32] = {0, 3, 4, 4, 2, 2, 2, 2, 1, 4, 4, 4, 8, 1, 2, 1,
                                1, 1, 1, 1, 2, 4, 4, 4, 2, 4, 2, 4, 8, 4, 8, 16};
    const uint32_t bits[32] = {0, 24, 32, 32, 16, 16, 16, 16, 8,  32, 32, 32, 64, 8,  12, 4,
                               8, 8,  8,  8,  16, 32, 32, 32, 16, 32, 16, 32, 64, 32, 64, 128};
    for (uint32_t f = 0; f < 32; ++f) {
        EXPECT_EQ(BytesPerTexel(RenderFormat(f)), bytes[f]) << f;
        EXPECT_EQ(BitsPerTexel(RenderFormat(f)), bits[f]) << f;
    }
    // A number beyond the table gives 0 instead of reading past its end.
    EXPECT_EQ(BytesPerTexel(RenderFormat(40)), 0u);
}

} // namespace
} // namespace gfxtest
