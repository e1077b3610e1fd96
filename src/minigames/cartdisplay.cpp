/*
 * Draws the carts, their wrecks and the fading copies left behind a launched one. Colour and
 * digits are written into materials that every cart shares, so that write has to come right before
 * each draw, and the scan that finds the materials has to come before the first write. Body draws
 * go through a tree walk whose overrides call CartDrawWheel, which is handed only a node and so
 * learns its cart from file-level variables. CartWreckPieces moves the pieces that
 * CartWreckDisplay shows. CartStartTrail makes a trail task, which in turn spawns one short-lived
 * ghost task per frame.
 */
#include "minigames/cartdisplay.h"

#include "Advertise/gamestatus.h"
#include "collision/shadow.h"
#include "content/cartcourse.h"
#include "gamestate.h"
#include "host/random.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/objectdraw.h"
#include "minigames/cart.h"
#include "objects/cartride.h"
#include "objects/gameshared.h"
#include "objects/puffs.h"
#include "objects/spriteeffects.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int32_t kQuarterTurn = 0x4000;
constexpr float kVariantHeight[3] = {0.0f, 8.2f, 13.5f};
constexpr float kShadeScale[3] = {1.2f, 1.5f, 1.5f};
// Indexed by digit: 0 is texture 95 and 1 is texture 55. ScanTree looks for exactly these two
// numbers to find the tens and units faces.
constexpr uint16_t kDigitTextures[10] = {95, 55, 56, 57, 58, 59, 60, 61, 62, 63};
constexpr uint16_t kBlank = 89;
constexpr uint32_t kTextureMask = 0x3fff;
constexpr int32_t kScanDone = 777;
constexpr int32_t kWreckEnd = 180;
constexpr float kViewRadius = 20.0f;

// Points into the materials of one variant's loaded models and owns nothing. A null face or a
// count of zero just means there is nothing to swap.
struct VariantMaterials {
    MATERIAL* tens = nullptr;
    MATERIAL* units = nullptr;
    MATERIAL* colours[10] = {};
    int32_t colourCount = 0;
};
VariantMaterials g_materials[3];
int32_t g_scanned = 0;
NodeOverride g_overrides[3][5] = {};
// The cart whose wheels are being drawn.
CartWork* g_wheelCart = nullptr;
int32_t g_wheelVariant = 0;
const OBJECT* g_reversedWheel = nullptr;

float Rand() {
    return float(host::rand()) / 32768.0f;
}

float Speed(const CartWork* c) {
    return std::sqrt(c->velocity.x * c->velocity.x + c->velocity.y * c->velocity.y +
                     c->velocity.z * c->velocity.z);
}

// Siblings are walked by the loop and children by recursion. For each digit face the last match
// wins; colour materials stop at the ten the array can hold.
void ScanTree(OBJECT* node, VariantMaterials& m) {
    for (; node != nullptr; node = node->sibling) {
        if (node->model != nullptr) {
            for (uint16_t i = 0; i < node->model->materialCount; ++i) {
                MATERIAL* mat = &node->model->materials[i];
                const uint32_t tex = mat->texture & kTextureMask;
                if (tex == 95) m.tens = mat;
                if (tex == 55) m.units = mat;
                if (tex == 68 && m.colourCount < 10) m.colours[m.colourCount++] = mat;
            }
        }
        ScanTree(node->child, m);
    }
}

// Colour and digits of the cart right before it draws: the materials are shared by every cart.
void UpdateMaterials(const CartWork* c, bool digits) {
    if (c->variant > 2) return;
    VariantMaterials& m = g_materials[c->variant];
    // The top two bits of each material survive and only the number below them changes: 0x4044
    // with colour texture 70 becomes 0x4046.
    for (int32_t i = 0; i < m.colourCount; ++i)
        m.colours[i]->texture = (m.colours[i]->texture & 0xc000) + c->colourTexture;
    uint16_t tens = kBlank, units = kBlank;
    // 47 rings give textures 58 and 61. A count of 250 is held at 99, which keeps both table
    // indices within 0 to 9.
    if (digits) {
        const int32_t rings = std::clamp(GetRings(), 0, 99);
        tens = kDigitTextures[rings / 10];
        units = kDigitTextures[rings % 10];
    }
    if (m.tens != nullptr) m.tens->texture = tens;
    if (m.units != nullptr) m.units->texture = units;
}

// Works on the current matrix, so the caller pushes before and pops after. The variant indexes the
// height table and must be 0 to 2.
void BodyTransform(const VECTOR& position, const ANGLE3& angle, int32_t variant, int32_t tilt, int32_t roll) {
    hxTranslate(nullptr, position.x, position.y + kVariantHeight[variant], position.z);
    if (angle.z) hxRotateZ(nullptr, angle.z);
    if (angle.x) hxRotateX(nullptr, angle.x);
    // The models face +z, so the yaw alone turns them to the cart's heading.
    hxRotateY(nullptr, angle.y);
    // The lean follows the yaw, so it acts about the axes of the turned body and not those of the
    // world.
    if (tilt) hxRotateZ(nullptr, tilt);
    if (roll) hxRotateX(nullptr, roll);
}

// Publishes the cart for CartDrawWheel while the tree is drawn and withdraws it afterwards;
// outside that span the callback finds null and returns.
void DrawBody(CartWork* c, bool sorted) {
    const CartArt& art = GetCartArt();
    g_wheelCart = c;
    g_wheelVariant = c->variant;
    g_reversedWheel = c->variant == 0 ? art.wheels[0][1] : nullptr;
    if (sorted)
        DrawObjectTreeOverrideClipped(art.variants[c->variant], g_overrides[c->variant]);
    else
        DrawObjectTreeOverride(art.variants[c->variant], g_overrides[c->variant]);
    g_wheelCart = nullptr;
}

// Ghosts --------------------------------------------------------------------------------------------------

// A ghost keeps the pose in its own TaskWork and its alpha in the first word of its fourth work record.
float& GhostAlpha(Task* t) {
    return t->work4->words[0].f;
}

// Position and angle are the ghost's own, but variant, colour, digits and lean come from the cart
// that is current now. With no current cart nothing is drawn.
void GhostDisplay(Task* task) {
    const TaskWork* g = task->work;
    CartWork* c = CartWorkOf(GetCartRideState().currentCart);
    if (c == nullptr || DrawsSkipped() || IsSphereVisible(&g->position, kViewRadius) == 0) return;
    constexpr float kWhite[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    UpdateMaterials(c, true);
    SetBlendMode(0, 8);
    SetBlendMode(1, 10);
    const float colour[4] = {GhostAlpha(task) - 1.0f, 1.0f, 1.0f, 1.0f};
    SetMaterialColor(colour);
    SetTexList(GetCartArt().texList);
    hxPushCurrentMatrix();
    BodyTransform(g->position, g->angle, c->variant, c->bodyTilt, c->bodyRoll);
    DrawBody(c, true);
    hxPopMatrix(1);
    // Set again after the draw so that the ghost's blend mode and tint do not carry over into
    // later draws.
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetMaterialColor(kWhite);
}

// Draws before it fades, so a ghost is seen once at its starting alpha. One born at 0.3 lasts
// about ten frames.
void GhostExec(Task* task) {
    GhostDisplay(task);
    float& alpha = GhostAlpha(task);
    alpha -= 0.03f;
    if (alpha <= 0.0f) {
        alpha = 0.0f;
        DestroyTask(task);
    }
}

// Each ghost starts 0.01 fainter than the one before, so a trail begun at 0.3 leaves about thirty.
// Without a current cart the task returns early, and both the alpha and the trail state stay as
// they are.
void TrailExec(Task* task) {
    Task* ridden = GetCartRideState().currentCart;
    if (ridden == nullptr || ridden->work == nullptr) return;
    float& alpha = task->work4->words[0].f;
    if (Task* ghost = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 4, GhostExec)) {
        ghost->work->position = ridden->work->position;
        ghost->work->angle = ridden->work->angle;
        GhostAlpha(ghost) = alpha;
    }
    alpha -= 0.01f;
    if (alpha <= 0.0f) {
        alpha = 0.0f;
        GetCartRideState().dashEffectStarted = 0;
        DestroyTask(task);
    } else {
        GetCartRideState().dashEffectStarted = 1;
    }
}

} // namespace

// The digit and colour faces are recognised by the texture numbers the models were loaded with.
// UpdateMaterials overwrites those numbers, so a repeated scan could miss them; g_scanned keeps it
// to one run.
void CartScanMaterials() {
    if (g_scanned == kScanDone) return;
    const CartArt& art = GetCartArt();
    for (int32_t v = 0; v < 3; ++v) {
        g_materials[v] = VariantMaterials{};
        ScanTree(art.variants[v], g_materials[v]);
        // The wheels' overrides, then a null entry that ends the list.
        constexpr int32_t kWheelSlots = static_cast<int32_t>(std::size(CartArt{}.wheels[0]));
        for (int32_t i = 0; i <= kWheelSlots; ++i) {
            const bool wheel = i < kWheelSlots && i < art.wheelCount[v];
            g_overrides[v][i] =
                NodeOverride{wheel ? art.wheels[v][i] : nullptr, wheel ? CartDrawWheel : nullptr};
        }
    }
    g_scanned = kScanDone;
}

uint16_t CartDigitTexture(int32_t digit) {
    return digit >= 0 && digit < 10 ? kDigitTextures[digit] : kBlank;
}

int32_t GetCartTrailState() {
    return GetCartRideState().dashEffectStarted;
}

void CartDisplay(Task* task) {
    CartWork* c = CartWorkOf(task);
    const TaskWork* w = task->work;
    const GameStateWords& gs = GetGameState();
    if (c == nullptr || DrawsSkipped()) return;
    if (gs.level == 3 && (gs.act == 1 || gs.act == 2)) return;
    if (IsSphereVisible(&w->position, kViewRadius) == 0) return;
    CartScanMaterials();
    UpdateMaterials(c, w->mode == kCartModeRidden || w->mode == kCartModeRail);
    SetTexList(GetCartArt().texList);
    hxPushCurrentMatrix();
    BodyTransform(w->position, w->angle, c->variant, c->bodyTilt, c->bodyRoll);
    DrawBody(c, false);
    if (c->flags & kCartFlagUnmanned) DrawObject(GetCartArt().driver);
    hxPopMatrix(1);
    // Drawn after the matrix is popped, from world coordinates, and 0.2 above the ground height so
    // it does not lie in the surface itself.
    const VECTOR shade{w->position.x, c->groundY + 0.2f, w->position.z};
    DrawShadowAt(&c->groundAngles, &shade, kShadeScale[c->variant]);
}

void CartWreckDisplay(Task* task) {
    CartWork* c = CartWorkOf(task);
    if (c == nullptr || DrawsSkipped()) return;
    CartScanMaterials();
    UpdateMaterials(c, false);
    const CartArt& art = GetCartArt();
    SetTexList(art.texList);
    for (int32_t i = 0; i < kCartPieces; ++i) {
        // A settled piece is no longer drawn, which is how the wreck disappears bit by bit.
        if (c->pieceSettled[i]) continue;
        hxPushCurrentMatrix();
        hxTranslate(nullptr, c->piecePos[i].x, c->piecePos[i].y, c->piecePos[i].z);
        hxRotateZ(nullptr, c->pieceAngle[i].z);
        hxRotateX(nullptr, c->pieceAngle[i].x);
        hxRotateY(nullptr, c->pieceAngle[i].y + kQuarterTurn);
        DrawModel(art.pieces[i]);
        hxPopMatrix(1);
    }
}

// Here cooldown tells the stage of the wreck: 0 means the pieces are not spawned, 1 that they are
// moving, and larger values count the rest at the end. It must be 0 on the first call, or the
// spawn step is skipped.
void CartWreckPieces(Task* task, TaskWork* w) {
    CartWork* c = CartWorkOf(task);
    if (c == nullptr) return;
    if (c->cooldown == 0) {
        c->cooldown = 1;
        const VECTOR up{0.0f, 1.0f, 0.0f};
        for (int32_t i = 0; i < kCartPieces; ++i) {
            CreateSmoke(&w->position, &up, 1.0f);
            c->piecePos[i] = w->position;
            // Separate variables keep the random draws in x, y, z order. With values from 0 to 1,
            // a piece gets half the cart's velocity plus -2 to 2 sideways and 0 to 2 upward.
            const float r1 = Rand(), r2 = Rand(), r3 = Rand();
            c->pieceVel[i] = {c->velocity.x / 2.0f + 4.0f * r1 - 2.0f, c->velocity.y / 2.0f + 2.0f * r2,
                              c->velocity.z / 2.0f + 4.0f * r3 - 2.0f};
            c->pieceAngle[i] = w->angle;
            const float sx = Rand(), sy = Rand(), sz = Rand();
            // Up to one degree per frame either way, at 65536 units per turn: a random 0.75 gives
            // half a degree, which is 91.
            c->pieceSpin[i] = {int32_t((2.0f * sx - 1.0f) * 65536.0f / 360.0f),
                               int32_t((2.0f * sy - 1.0f) * 65536.0f / 360.0f),
                               int32_t((2.0f * sz - 1.0f) * 65536.0f / 360.0f)};
            c->pieceSettled[i] = 0;
        }
        return;
    }
    bool allSettled = true;
    for (int32_t i = 0; i < kCartPieces; ++i)
        allSettled = allSettled && c->pieceSettled[i] != 0;
    if (allSettled) {
        // The count starts from 1, so the mode changes on the 179th call that finds all pieces at
        // rest.
        if (++c->cooldown >= kWreckEnd) w->mode = kCartModeFinished;
        return;
    }
    const float rideHeight = GetCartParams(GetGameState().character).rideHeight;
    for (int32_t i = 0; i < kCartPieces; ++i) {
        if (c->pieceSettled[i]) continue;
        VECTOR& p = c->piecePos[i];
        VECTOR& v = c->pieceVel[i];
        p = {p.x + v.x, p.y + v.y, p.z + v.z};
        ANGLE3& a = c->pieceAngle[i];
        ANGLE3& s = c->pieceSpin[i];
        a = {a.x + s.x, a.y + s.y, a.z + s.z};
        v.y -= 0.02f;
        const float ground = GetGroundHeight(p.x, p.y + rideHeight, p.z, nullptr);
        if (ground > p.y) {
            const VECTOR still{0.0f, 0.0f, 0.0f};
            CreateSmoke(&p, &still, 1.0f);
            // A piece settles only when it is slow on all three axes. Otherwise it bounces: (0.8,
            // -1.2, 0.2) becomes (0.4, 0.6, 0.1).
            if (std::fabs(v.x) < 0.5f && std::fabs(v.y) < 0.5f && std::fabs(v.z) < 0.5f) {
                c->pieceSettled[i] = 1;
            } else {
                v = {v.x / 2.0f, v.y / -2.0f, v.z / 2.0f};
                s = {s.x / 2, s.y / 2, s.z / 2};
            }
            p.y = ground;
        }
    }
}

// Replaces the node's normal draw, so it applies the node's offset and angles itself. Each call
// advances the one wheelAngle the cart has, so the turn per frame depends on how many wheel nodes
// are drawn, ghosts included.
void CartDrawWheel(OBJECT* node) {
    CartWork* c = g_wheelCart;
    if (c == nullptr || node == nullptr) return;
    // The angle only matters modulo a turn: keep it there so a long ride cannot overflow it.
    const int32_t step = int32_t(int32_t((Speed(c) * 30.0f + 3.0f) * 65536.0f / 360.0f) / 2);
    c->wheelAngle = int32_t((uint32_t(c->wheelAngle) + uint32_t(step)) & 0xFFFFu);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, node->pos.x, node->pos.y, node->pos.z);
    if (node->ang.z) hxRotateZ(nullptr, node->ang.z);
    hxRotateX(nullptr, node == g_reversedWheel ? c->wheelAngle : -c->wheelAngle);
    if (node->ang.y) hxRotateY(nullptr, node->ang.y);
    if (node->model != nullptr) DrawModel(node->model);
    hxPopMatrix(1);
}

// Dust and smoke run on separate timers. A timer set to 4 needs four calls to run out, so a steady
// drift puffs on calls 1, 6 and 11.
void CartDustAndSmoke(Task*, TaskWork* w) {
    CartWork* c = CurrentCartWork;
    if (c == nullptr) return;
    if ((c->flags & kCartFlagDrifting) && c->dustTimer == 0) {
        PuffParams puff{};
        puff.scale = 1.0f;
        puff.growth = 0.038f;
        puff.frameSpeed = 0.19f;
        puff.drag = 0.06f;
        puff.lift = 0.025f;
        puff.position = {w->position.x, c->groundY, w->position.z};
        puff.alpha = 0.08f;
        puff.red = puff.green = puff.blue = 1.0f;
        CreatePuffEx(&puff);
        c->dustTimer = 4;
    } else if (c->dustTimer > 0) {
        --c->dustTimer;
    }
    // A request made while the timer runs waits in its flag; several made in that time end in a
    // single cloud.
    if (c->smokeTimer > 0) {
        --c->smokeTimer;
    } else if (c->flags & kCartFlagSmokePending) {
        const VECTOR at{w->position.x, c->groundY, w->position.z};
        const VECTOR still{0.0f, 0.0f, 0.0f};
        CreateSmoke(&at, &still, 1.0f);
        c->flags &= ~kCartFlagSmokePending;
        c->smokeTimer = 4;
    }
}

// The state changes only once the task exists, so after a failed creation it is still 0 and a
// later call can try again.
void CartStartTrail(float alpha) {
    CartRideState& s = GetCartRideState();
    if (s.dashEffectStarted != 0) return;
    Task* t = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, 3, TrailExec);
    if (t == nullptr) return;
    t->work4->words[0].f = alpha;
    s.dashEffectStarted = 2;
}
