#include "collisionfixture.h"
#include "texturetablescope.h"

#include "collision/camera.h"
#include "collision/dynamicland.h"
#include "collision/scenery.h"
#include "content/modelkit.h"
#include "lib3d/texentry.h"
#include "render/texture.h"

#include <vector>

namespace {

// A texture of 16-bit texels stored as a plain rectangle.
constexpr uint32_t kRectangleTexels = 0x09u << 24;

struct Scenery : CollisionTest {
    TextureTableScope tableScope_; // constructed before SetUp, ended after TearDown
    void SetUp() override {
        CollisionTest::SetUp();
        table_.assign(kTextureTableSize, TextureEntry{});
        hxInitTextureTable(table_.data(), kTextureTableSize);
        ClearDynamicLandPool();
        ClearDynamicLandList();
        // The camera at the origin keeps the objects in range.
        CameraTaskWork = CreateTask(kTaskFlagTaskWork, 3, nullptr)->work;
    }
    void TearDown() override {
        CameraTaskWork = nullptr;
        hxInitTextureTable(nullptr, 0);
        CollisionTest::TearDown();
    }
    // A set object's task holding the tree to draw (and, for land scenery, the template).
    Task* Object(VECTOR at) {
        Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagMotionWork, 3, nullptr);
        t->work->position = at;
        return t;
    }
    int References() const {
        int n = 0;
        for (const TextureEntry& e : table_)
            n += e.refCount;
        return n;
    }
    std::vector<TextureEntry> table_;
};

// Without the level's object list, a plain member loads the list its loader gave once, keeps its routines
// however many frames it draws, and gives the list back when it is freed.
TEST_F(Scenery, AnOwnTextureListIsLoadedOnceAndReleasedWithTheObject) {
    // The list outlives the test: the draw state keeps the last list made current.
    static uint16_t texels[16] = {};
    static TextureInfo info{};
    info.pixels = texels;
    info.width = info.height = 4;
    info.byteSize = sizeof(texels);
    info.type = kRectangleTexels;
    static TEXNAME name{&info, kTexNameInMemory | kTexNameGlobalIndex, nullptr};
    static TEXLIST own{&name, 1};

    using Init = int32_t (*)(Task*);
    const Init inits[] = {InitSceneryObject,    InitSceneryObjectLE,     InitScaledSceneryObject,
                          InitSceneryObjectHit, InitSceneryObjectHitMin, InitScaledSceneryObjectHit};
    for (Init init : inits) {
        Task* t = Object({0, 0, 0});
        t->work->user0.p = BuildBoxObject({0, 0, 0}, {1, 1, 1}, 0xFFFFFFFFu);
        t->work->user1.p = &own;
        name.texaddr = reinterpret_cast<void*>(uintptr_t{700});
        ASSERT_EQ(init(t), 0);
        EXPECT_EQ(References(), 1);
        EXPECT_EQ(t->destructor, ReleaseSceneryTexList);
        for (int frame = 0; frame < 10; ++frame) {
            t->exec(t);
            t->display(t);
        }
        EXPECT_EQ(References(), 1) << "loaded again while drawing";
        FreeTask(t);
        EXPECT_EQ(References(), 0);
    }
}

// Without any list the routines are installed all the same.
TEST_F(Scenery, WithoutAnyListTheRoutinesAreInstalled) {
    Task* t = Object({0, 0, 0});
    t->work->user0.p = BuildBoxObject({0, 0, 0}, {1, 1, 1}, 0xFFFFFFFFu);
    ASSERT_EQ(InitSceneryObjectLE(t), 0);
    EXPECT_EQ(t->exec, DrawSceneryObjectLE);
    EXPECT_EQ(t->display, DrawSceneryObjectLE);
    Task* s = Object({0, 0, 0});
    s->work->user0.p = t->work->user0.p;
    ASSERT_EQ(InitScaledSceneryObjectHit(s), 0);
    EXPECT_EQ(s->exec, ScaledSceneryHitExec);
    EXPECT_EQ(s->display, DrawScaledSceneryObject);
}

TEST_F(Scenery, ScaleCollisionShapesClampsTheScaleAndScalesSizesAndOffsets) {
    Task* t = Object({0, 0, 0});
    CollisionShape shapes[] = {Shape(ShapeBox, 2, 3, 4, {1, 1, 1}), Shape(ShapeSphere, 5, 0, 0, {0, 2, 4})};
    ASSERT_EQ(CreateCollision(t, shapes, 2, 4), 1);
    t->work->scale = {-3.0f, 1.0f, -0.5f};
    EXPECT_EQ(ScaleCollisionShapes(t->work), 2);
    EXPECT_EQ(t->work->scale.x, -1.0f);
    const CollisionShape& box = t->work->collision->shapes[0];
    EXPECT_EQ(box.a, 0.0f);
    EXPECT_EQ(box.b, 6.0f);
    EXPECT_EQ(box.c, 2.0f);
    EXPECT_EQ(box.offset.x, 0.0f);
    EXPECT_EQ(box.offset.y, 2.0f);
    EXPECT_EQ(box.offset.z, 0.5f);
    const CollisionShape& ball = t->work->collision->shapes[1];
    EXPECT_EQ(ball.a, 0.0f);
    EXPECT_EQ(ball.offset.y, 4.0f);
    EXPECT_EQ(ball.offset.z, 2.0f);
    EXPECT_EQ(ScaleCollisionShapes(Object({0, 0, 0})->work), 0);
}

TEST_F(Scenery, LandScenerySizeClassesByTheTemplateRadius) {
    struct Case {
        float radius;
        uint32_t flags;
    } cases[] = {{20.01f, 0x1},       {20.0f, 0x20000001}, {10.5f, 0x20000001}, {10.0f, 0x40000001},
                 {3.01f, 0x40000001}, {3.0f, 0x60000001},  {0.0f, 0x60000001}};
    for (const Case& c : cases)
        EXPECT_EQ(LandScenerySizeClass(c.radius), c.flags) << c.radius;
}

// Land scenery is dynamic land that is active only while a player is within its radius + 16; without a
// free pool record the object stays, unseen and not solid.
TEST_F(Scenery, LandSceneryIsActiveOnlyNearAPlayerAndStaysWithoutAPoolRecord) {
    OBJECT* templ = BuildBoxObject({0, 0, 0}, {4, 1, 4}, 0xFFFFFFFFu);
    Task* t = Object({100, 0, 0});
    t->work->user1.p = templ;
    ASSERT_EQ(InitLandSceneryObject(t), 0);
    ASSERT_NE(t->work->user0.p, nullptr);
    ASSERT_EQ(GetDynamicLandCount(), 1);
    EXPECT_EQ(GetDynamicLandEntries()[0].flags & ~kLandRotated, LandScenerySizeClass(templ->model->radius));

    Task* playerTask = Object({0, 0, 0});
    TaskWork* player = playerTask->work;
    PlayerTasks[0] = playerTask;
    PlayerTaskWorks[0] = player;
    t->exec(t);
    EXPECT_EQ(t->work->flags & kTaskWorkLandActive, 0);
    player->position = {100.0f - templ->model->radius - 15.0f, 0, 0};
    t->exec(t);
    EXPECT_NE(t->work->flags & kTaskWorkLandActive, 0);
    FreeTask(t);
    EXPECT_EQ(GetDynamicLandCount(), 0);

    while (AllocDynamicLand() != nullptr) {
    }
    Task* late = Object({0, 0, 0});
    late->work->user1.p = templ;
    ASSERT_EQ(InitLandSceneryObject(late), 0);
    EXPECT_EQ(late->work->user0.p, nullptr);
    EXPECT_EQ(GetDynamicLandCount(), 0);
    late->exec(late);
    FreeTask(late);
    ClearPlayerTables();
}

} // namespace
