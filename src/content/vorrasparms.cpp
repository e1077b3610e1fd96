/*
 * Builds the guns, projectiles and blast models from boxes, hoops and one hand-made strip on the
 * first call of GetVorraspArmsArt, then returns that same record on later calls. Each gun is a
 * three-node tree paired with a motion for those nodes. The debris templates are filled after the
 * guns because they point at the finished trees, so a gun and its debris share one tree. Nothing
 * here frees the parts, and callers receive plain pointers to them.
 */
#include "content/vorrasparms.h"

#include "content/modelkit.h"
#include "content/modules.h"
#include "content/registration.h"
#include "content/vorrasp.h"
#include "render/draw3d.h"
#include "vy/vy_primitives.h"

namespace {

constexpr uint32_t kGunColour = 0xFF50585Eu, kTurretColour = 0xFF6A727Au, kBarrelColour = 0xFF383C40u;
constexpr uint32_t kShellColour = 0xFF302820u, kGlowColour = 0xC0FFC060u, kBlastColour = 0xC0FFA040u;
constexpr float kDrag = 0.98f;

// A gun tree: a base box standing on the origin, the turret on it, the barrel out along +z.
VorraspGun Gun(VECTOR base, VECTOR turret, float barrelLength, float barrelRadius, int32_t variant,
               int32_t frames) {
    // Boxes take a centre and half extents, and each centre is relative to the parent node. With
    // base.y 40 and turret.y 30, the base spans 0 to 80, the turret's centre lies 70 above the
    // base's, at 110, and the turret spans 80 to 140. A barrel of length 360 is centred at z 180,
    // so it starts at the turret's centre.
    OBJECT* root = BuildBoxObject({0.0f, base.y, 0.0f}, base, kGunColour);
    OBJECT* top = BuildBoxObject({0.0f, base.y + turret.y, 0.0f}, turret, kTurretColour);
    OBJECT* barrel = BuildBoxObject({0.0f, 0.0f, barrelLength * 0.5f},
                                    {barrelRadius, barrelRadius, barrelLength * 0.5f}, kBarrelColour);
    // These links give the depth-first order base, turret, barrel that the GunNode values name; a
    // node added here needs GunNodes raised too, since the motion is built for that count.
    root->child = top;
    top->child = barrel;
    return VorraspGun{root, BuildSwayMotion(GunNodes, variant, frames)};
}

// The ribbon: a flat band of two ends of eight points across x.
MODEL* BuildRibbon() {
    // One allocation holds the model and all the arrays it points into, so the block must stay
    // where it is. The returned pointer lies inside the block and cannot be passed to delete.
    struct Block {
        VECTOR points[kRibbonPoints];
        VECTOR normals[kRibbonPoints];
        int16_t strip[kRibbonPoints + 1];
        MESHSET set;
        MATERIAL material;
        MODEL model;
    };
    auto* b = new Block{};
    for (int32_t i = 0; i < kRibbonPoints; ++i) {
        // Points go in pairs across the band, even ones at z 0 and odd ones at z -6. Point 5 has
        // across 2, so x is -1 + 4/7, about -0.43, and z is -6.
        const int32_t across = i / 2;
        b->points[i] = {-1.0f + float(across) * (2.0f / 7.0f), 0.0f, (i % 2) == 0 ? 0.0f : -6.0f};
        b->normals[i] = {0.0f, 1.0f, 0.0f};
        b->strip[i + 1] = static_cast<int16_t>(i);
    }
    // A strip list starts with its length, which is why the array has one more entry than there
    // are points and the indices begin at entry 1.
    b->strip[0] = kRibbonPoints;
    b->material = MATERIAL{0xC0FFE0C0u, 0xFF000000u, 4.0f, 0u, 0u};
    b->set = MESHSET{kMeshStrips, 1, b->strip, nullptr, nullptr, nullptr, nullptr, nullptr};
    b->model =
        MODEL{b->points, b->normals, kRibbonPoints, &b->set, &b->material, 1, 1, {0.0f, 0.0f, -3.0f}, 4.0f};
    return &b->model;
}

// Fields not set here keep their zero values; the drag and the texture list are common to all the
// templates.
DebrisTemplate Template(OBJECT* root, VECTOR base, float reach, float second, float divisor, float speed) {
    DebrisTemplate t{};
    t.root = root;
    t.baseVelocity = base;
    t.reach = reach;
    t.unused[1] = second;
    t.spinDivisor = divisor;
    t.outward = speed;
    t.drag = kDrag;
    t.texList = GetLinkedTexList(kVorraspObjectArchive);
    return t;
}

} // namespace

const VorraspArmsArt& GetVorraspArmsArt() {
    static const VorraspArmsArt art = [] {
        VorraspArmsArt a{};
        a.cannonH = Gun({60.0f, 40.0f, 60.0f}, {40.0f, 30.0f, 40.0f}, 360.0f, 12.0f, 1, kCannonHOpenFrames);
        a.cannonH2 = Gun({60.0f, 40.0f, 60.0f}, {40.0f, 30.0f, 40.0f}, 360.0f, 12.0f, 2, kCannonH2OpenFrames);
        a.mortar = Gun({20.0f, 10.0f, 20.0f}, {14.0f, 10.0f, 14.0f}, 33.0f, 6.0f, 3, kMortarOpenFrames);
        a.spitterS2 = Gun({12.0f, 6.0f, 12.0f}, {8.0f, 4.0f, 8.0f}, 8.0f, 2.0f, 4, kSpitterOpenFrames);
        a.spitterS1 = Gun({10.0f, 4.0f, 10.0f}, {7.0f, 4.0f, 7.0f}, 8.0f, 2.0f, 5, kSpitterOpenFrames);
        a.cannonS = Gun({30.0f, 20.0f, 30.0f}, {26.0f, 20.0f, 26.0f}, 55.0f, 26.0f, 6, kCannonSLoadFrames);
        a.cannonB = Gun({23.0f, 12.0f, 23.0f}, {14.0f, 10.0f, 14.0f}, 40.0f, 4.0f, 7, kCannonBRiseFrames);
        a.shell = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.5f}, kShellColour);
        a.shellRing = BuildHoopObject(8, 1.6f, {0.3f, 0.3f, 0.1f}, kGlowColour);
        a.shellFlame = BuildBoxObject({0.0f, 0.0f, -2.0f}, {0.6f, 0.6f, 1.5f}, kGlowColour);
        a.shellFlash = BuildBoxObject({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, kGlowColour);
        a.marker = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 0.05f, 1.0f}, 0xA0FF3020u);
        a.ribbon = BuildRibbon();
        a.blastRing = BuildHoopObject(16, 1.0f, {0.15f, 0.05f, 0.05f}, kBlastColour);
        a.blastDome = BuildBoxObject({0.0f, 0.5f, 0.0f}, {1.0f, 0.5f, 1.0f}, kBlastColour);
        a.blastColumn = BuildBoxObject({0.0f, 1.0f, 0.0f}, {0.3f, 1.0f, 0.3f}, kBlastColour);
        a.blastCap = BuildBoxObject({0.0f, 2.0f, 0.0f}, {0.8f, 0.4f, 0.8f}, kBlastColour);
        a.fragment = BuildBoxObject({0.0f, 0.0f, 0.0f}, {1.0f, 0.4f, 0.6f}, kGunColour);
        auto* frame = new SpriteAnimEntry{32, 32, 16, 16, 0, 0, 255, 255, 0};
        a.fire = new SpriteRecord{{0, 0, 0}, 1.0f, 1.0f, 0, GetLinkedTexList(kVorraspObjectArchive), frame};
        // Reads the tree made above, so the gun has to be built first.
        a.cannonDebris = Template(a.cannonH.tree, {0.0f, 4.0f, 0.0f}, 800.0f, 1.0f, 300.0f, 4.0f);
        a.cannonH2Debris = Template(a.cannonH2.tree, {0.0f, 4.0f, 0.0f}, 800.0f, 1.0f, 300.0f, 4.0f);
        a.mortarDebris = Template(a.mortar.tree, {0.0f, 1.5f, 0.0f}, 500.0f, 1.0f, 50.0f, 2.0f);
        // The one template for both spitters, made from the S2 tree; its second value is -1 where
        // the others pass 1.
        a.spitterDebris = Template(a.spitterS2.tree, {0.0f, 0.7f, 0.0f}, 200.0f, -1.0f, 20.0f, 1.0f);
        // Static, because the record keeps its address after the lambda returns.
        static const SpriteEffectParams smoke{0.2f, 0.02f, 0.25f, 0.98f, 0.02f, {},
                                              {},   1.0f,  0.5f,  0.5f,  0.5f};
        a.smoke = &smoke;
        return a;
    }();
    return art;
}
