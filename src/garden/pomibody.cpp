/*
 * Draws a creature from its posed node tree and keeps a held object between its hands.
 * al_drawdisplay is the entry: it tests the view and picks a way to draw by body form, and for the
 * built-in body al_drawbody sets up the render state and a BodyDraw that DrawNodes carries through
 * the tree. The walk numbers nodes as it goes, and those numbers decide which nodes become a
 * decoration, costume or medal, which are hidden and which need face handling. For holding,
 * al_holdobject writes a point into the partner's slot entry and al_followholder moves the held
 * object towards it.
 */
#include "garden/pomibody.h"

#include <cmath>

#include "content/pomimodels.h"
#include "gamedraw.h"
#include "garden/garden.h"
#include "garden/gardenmove.h"
#include "garden/gardenstage.h"
#include "garden/gardenview.h"
#include "garden/palettes.h"
#include "garden/pomibodywork.h"
#include "garden/pomiface.h"
#include "garden/pomiicon.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "lib3d/controlflags.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "lib3d/motion.h"
#include "lib3d/objectdraw.h"
#include "render/RenderStates.h"
#include "render/shaderconst.h"
#include "render/texlist.h"
#include "task.h"

namespace {

constexpr uint32_t kHeldByPlayer = 0x1000;
constexpr uint32_t kBodyVisible = 0x200;
constexpr uint32_t kHoldFirst = 0x400;
constexpr uint32_t kHoldSecond = 0x800;
constexpr uint32_t kDrawBlob = 0x80000;
constexpr uint32_t kControlOff = 516;
constexpr uint32_t kControlTouching = 9216;
constexpr float kHeldDrop = 0.5f;
constexpr int32_t kDepthLessEqual = 3;
constexpr int32_t kDepthLess = 1;
constexpr float kViewRx = 5.2f, kViewRy = 4.5f, kViewHeight = 2.9f;
constexpr int32_t kTypeCharacters = 20;
constexpr int32_t kEnvMaps = 15;

// Head decorations and what they hide.
constexpr int32_t kHeadNode = 16;
constexpr int32_t kBodyNode = 1;
constexpr int32_t kMedalNode = 35;
constexpr int32_t kShellFirst = 16;
constexpr int32_t kHeadLast = 84;
constexpr int32_t kEyeL = 18, kEyeR = 21, kLidL = 19, kLidR = 22, kMouth = 27;

// Body forms.
enum : int32_t { kFormBody = 0, kFormModelA = 1, kFormModelB = 2, kFormNone = 3, kFormBodyToo = 4 };

// Nodes covered by a head decoration. What DrawModel would draw for them is dropped, but DrawNodes
// still visits them, their attached objects and their children.
bool FaceHidden(int32_t n) {
    return n == 18 || n == 19 || (n >= 21 && n <= 27) || (n >= 29 && n <= 31);
}
bool CostumeHidden(int32_t n) {
    return n == 6 || n == 8 || n == 13 || n == 37 || n == 39;
}

// State of one body draw. counter is the index of the next node and must be shared by the whole
// recursion, which is why DrawNodes takes this by reference. In head, medal, envmap and tint, 0
// means none.
struct BodyDraw {
    Task* task;
    PomiWork* w;
    PomiBodyWork* b;
    int32_t counter;
    int32_t type, head, body, medal, envmap, tint, overlay;
};

// Expects a head value of 1 to 84. Below 16 it picks a decoration model; from 16 up it is a shell
// colour, so 20 means colour 4.
void DrawHead(const BodyDraw& s) {
    const PomiModelTables* t = GetPomiModelTables();
    if (s.head < kShellFirst) {
        OBJECT* deco = t->decorations[s.head];
        if (deco == nullptr) return;
        switch (s.head) {
        case 1:
        case 3:
        case 6:
        case 8:
        case 11:
        case 12:
        case 13:
        case 14:
            // Less-or-equal lets these models show where they lie exactly on a surface drawn
            // before. Plain less is set back afterwards because the rest of the body draws with
            // it.
            SetDepthCompare(kDepthLessEqual);
            al_drawobjectplain(deco);
            SetDepthCompare(kDepthLess);
            break;
        case 7:
            al_beginplain();
            SetDepthCompare(kDepthLessEqual);
            hxDrawObjectTree(deco);
            SetDepthCompare(kDepthLess);
            al_endplain();
            break;
        default:
            al_drawobjectplain(deco);
            break;
        }
        return;
    }
    // An egg shell in the colour of Head - 16, then its two cap shells.
    OBJECT* shell = t->shell;
    OBJECT* top = shell->sibling;
    OBJECT* rest = shell->sibling;
    // The link is cut so that the colour draw stops at the shell and does not run on into the
    // caps. The model table is shared by all creatures, so each cut link has to be restored.
    shell->sibling = nullptr;
    al_drawobjectcolor(shell, s.head - kShellFirst);
    shell->sibling = rest;
    OBJECT* second = top->sibling;
    top->sibling = nullptr;
    SetDepthCompare(kDepthLessEqual);
    al_drawobjectplain(top);
    SetDepthCompare(kDepthLess);
    top->sibling = second;
    al_drawobjectplain(second);
}

void DrawPart(const PomiNode* n) {
    if (n->partObject == nullptr) return;
    hxPushCurrentMatrix();
    if (n->partOwnTransform != 0) {
        hxTranslate(nullptr, n->partOffset.x, n->partOffset.y, n->partOffset.z);
        hxRotateXYZ(nullptr, n->partRot[0], n->partRot[1], n->partRot[2]);
    }
    const float size = n->handSize;
    hxScale(nullptr, size, size, size);
    hxDrawObjectTree(const_cast<OBJECT*>(n->partObject));
    hxPopMatrix1();
}

// A node's model under the body shader; while a picture follows the normals (environment map or overlay)
// its strips draw as environment strips.
void DrawShaded(const BodyDraw& s, PomiNode* n) {
    const int32_t picture = al_setbodyshader(s.envmap, s.tint, s.overlay);
    if (picture != 0) al_setnodestripflag(n, 1);
    hxDrawChunkModelDirect(&n->model->cnk);
    if (picture != 0) al_setnodestripflag(n, 0);
    al_resetbodyshader();
}

void DrawModel(const BodyDraw& s, PomiNode* n, int32_t index) {
    // An animal part takes the place of the node's own model. The return is outside the ear and
    // horn test, so with ear slot 8 and horn slot 6 nodes 24 and 26 draw no model at all.
    if (n->partModel != nullptr && s.type < kTypeCharacters) {
        const uint8_t earSlot = PomiGetU8(s.w->record, kPomiPartZr + 1);
        const uint8_t hornSlot = PomiGetU8(s.w->record, kPomiPartZr + 3);
        if (!((index == 24 || index == 26) && earSlot == 8 && hornSlot == 6)) hxDrawObjectTree(n->partModel);
        return;
    }
    if (n->model == nullptr) return;
    const PomiFace& f = s.b->face;
    if (index == kEyeL || index == kEyeR) {
        SetTexList(al_gardentexlist(kGardenListEye));
        hxPushCurrentMatrix();
        hxTranslate(nullptr, index == kEyeL ? f.eyeOffset[0] : -f.eyeOffset[0], f.eyeOffset[1], 0.0f);
        hxDrawChunkModelDirect(&n->model->cnk);
        hxPopMatrix1();
    } else if (index == kLidL || index == kLidR) {
        const int32_t lid = al_getlidangle(s.task);
        // -0x4000 is a quarter turn back (65536 units make a full turn); at that exact angle the
        // lid is skipped.
        if (lid == -0x4000) return;
        SetTexList(al_gardentexlist(kGardenListBody));
        hxPushCurrentMatrix();
        hxRotateZ(nullptr, index == kLidL ? al_getlidtilt(s.task) : -al_getlidtilt(s.task));
        hxRotateX(nullptr, lid);
        SetDepthCompare(kDepthLessEqual);
        DrawShaded(s, n);
        SetDepthCompare(kDepthLess);
        hxPopMatrix1();
    } else if (index == kMouth) {
        SetTexList(al_gardentexlist(kGardenListMouth));
        SetDepthCompare(kDepthLessEqual);
        hxDrawChunkModelDirect(&n->model->cnk);
        SetDepthCompare(kDepthLess);
    } else if (index == 37 || index == 39) {
        // These two nodes take the body textures but skip the body shader, so environment map,
        // tint and overlay do not reach them.
        SetTexList(al_gardentexlist(kGardenListBody));
        hxDrawChunkModelDirect(&n->model->cnk);
    } else {
        SetTexList(al_gardentexlist(kGardenListBody));
        DrawShaded(s, n);
    }
}

// Walks siblings in the loop and children by recursion, so nodes are numbered parent first: the
// root is 0 and its first child 1. The casts from OBJECT links work because obj is the first
// member of PomiNode.
void DrawNodes(BodyDraw& s, PomiNode* n) {
    const PomiModelTables* t = GetPomiModelTables();
    for (; n != nullptr; n = reinterpret_cast<PomiNode*>(n->obj.sibling)) {
        hxPushCurrentMatrix();
        hxTranslate(nullptr, n->posedPos.x, n->posedPos.y, n->posedPos.z);
        hxRotateXYZ(nullptr, n->posedAng.x, n->posedAng.y, n->posedAng.z);
        if ((n->obj.flags & kObjNoScale) == 0) hxScale(nullptr, n->obj.scl.x, n->obj.scl.y, n->obj.scl.z);
        DrawPart(n);
        const int32_t i = s.counter;
        const bool decorated = s.head >= 1 && s.head <= kHeadLast;
        const bool costume = s.body != 0 && s.type < kTypeCharacters;
        if (i == kHeadNode && decorated) {
            DrawHead(s);
        } else if (i == kBodyNode && costume && t->costumes[s.type] != nullptr) {
            hxDrawObjectTree(t->costumes[s.type]);
        } else if (i == kMedalNode && s.medal >= 1 && s.medal < kPomiMedals) {
            hxDrawObjectTree(t->medals[s.medal]);
        } else if (!(decorated && FaceHidden(i)) && !(costume && CostumeHidden(i))) {
            DrawModel(s, n, i);
        }
        // Counted even for hidden nodes, and before the children are visited. Skipping a count
        // would shift every later index, and eyes, mouth and medal would land on the wrong nodes.
        ++s.counter;
        DrawNodes(s, reinterpret_cast<PomiNode*>(n->obj.child));
        hxPopMatrix1();
    }
}

// Each followed frame leaves 70 % of the gap: 10 units become 7, then 4.9, so the object trails
// smoothly.
constexpr float kFollowShare = 0.3f;

GroundMarks* g_groundMarks = nullptr;

// Out-of-range values become 0, meaning none, rather than the nearest limit: a head of 90 draws no
// decoration.
int32_t Bounded(int32_t v, int32_t lo, int32_t hi) {
    return v < lo || v > hi ? 0 : v;
}

} // namespace

int32_t al_holdobject(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    GardenSlot* p = al_getpartnerentry(task);
    if (w == nullptr || b == nullptr || p == nullptr) return 0;
    const VECTOR* hand = b->points.handPos;
    const float gx = hand[1].x - hand[0].x, gy = hand[1].y - hand[0].y, gz = hand[1].z - hand[0].z;
    // Half the hand gap and slotValueB form the two short sides of a right triangle whose long
    // side is the distance ahead: 3 and 4 put the point 5 units in front.
    const float c = 0.5f * std::sqrt(gx * gx + gy * gy + gz * gz);
    const float d = std::sqrt(p->slotValueB * p->slotValueB + c * c);
    // al_followholder clears this bit after each step, so it has to be set on each call or the
    // object stops following.
    al_setslotbusy(p);
    // 65536 units are one turn: a heading of 16384 becomes a quarter turn and points ahead along
    // +x.
    const float h = float(w->head.angle.y) * 6.2831853f / 65536.0f;
    const VECTOR ahead{d * std::sin(h), 0.0f, d * std::cos(h)};
    const bool first = (w->flags & kHoldFirst) != 0, second = (w->flags & kHoldSecond) != 0;
    if (first && second)
        p->holdPosition = VECTOR{(hand[0].x + hand[1].x) * 0.5f + ahead.x, (hand[0].y + hand[1].y) * 0.5f,
                                 (hand[0].z + hand[1].z) * 0.5f + ahead.z};
    else if (first || second) {
        const VECTOR& at = hand[first ? 0 : 1];
        p->holdPosition = VECTOR{at.x + ahead.x, at.y, at.z + ahead.z};
    }
    p->holdHeading = static_cast<uint32_t>(w->head.angle.y);
    p->holdPosition.y -= p->slotValueA;
    return 1;
}

int32_t al_holdpartner(Task* task, Task* object) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr || object == nullptr) return 0;
    al_pair(task, object);
    if (GardenSlot* p = al_getpartnerentry(task)) al_setslotbusy(p);
    const int32_t held = al_holdobject(task);
    w->flags |= kHoldFirst | kHoldSecond;
    return held;
}

int32_t al_followholder(Task* task) {
    GardenSlot* entry = al_getslotentry(task);
    if (entry == nullptr || task->work == nullptr || al_isslotbusy(task) == 0 ||
        al_getpartnerkind(task, 0) == nullptr)
        return 0;
    VECTOR& at = task->work->position;
    at = VECTOR{at.x + (entry->holdPosition.x - at.x) * kFollowShare,
                at.y + (entry->holdPosition.y - at.y) * kFollowShare,
                at.z + (entry->holdPosition.z - at.z) * kFollowShare};
    al_clearslotbusy(entry);
    return 1;
}

// The list is not copied: its owner has to keep it alive, or register null before it goes.
void al_setgroundmarks(GroundMarks* list) {
    g_groundMarks = list;
}

void al_addgroundmark(const VECTOR* position, float size) {
    GroundMarks* m = g_groundMarks;
    // A count outside 0 to 63 drops the mark, so the write below stays inside the array.
    if (m == nullptr || position == nullptr || m->count < 0 || m->count >= kGroundMarks) return;
    float* e = m->mark[m->count++];
    e[0] = position->x;
    e[1] = position->z;
    e[2] = size;
}

void al_drawblobat(const VECTOR* position, const ANGLE3* angles, float size, float stretch, float alpha) {
    if (position == nullptr || angles == nullptr) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    SetMaterialARGB(alpha, 1.0f, 1.0f, 1.0f);
    SetCommonTexList();
    hxPushCurrentMatrix();
    hxTranslate(nullptr, position->x, position->y, position->z);
    hxRotateZ(nullptr, angles->z);
    hxRotateX(nullptr, angles->x);
    hxRotateY(nullptr, angles->y);
    hxScale(nullptr, size, 1.0f, size * stretch);
    hxDrawObjectTree(GetPomiModelTables()->blob);
    hxPopMatrix1();
    ResetMaterialColor();
}

void al_drawblob(Task* task, float size, float stretch, float alpha) {
    if (task == nullptr || task->work == nullptr) return;
    const GardenMoveWork* m = al_getmovework(task);
    const VECTOR& p = task->work->position;
    const LandProbe* ground = m != nullptr ? &m->probe[kProbeGround] : nullptr;
    // The ground probe's height is used when it hit something, otherwise the creature's own; the
    // extra 0.1 lifts the blob clear of the surface.
    const VECTOR at{p.x, (ground != nullptr && ground->hit != 0 ? ground->coordinate : p.y) + 0.1f, p.z};
    const ANGLE3 angles{ground != nullptr ? ground->slopeX : 0, task->work->angle.y,
                        ground != nullptr ? ground->slopeZ : 0};
    al_drawblobat(&at, &angles, size, stretch, alpha);
}

void al_drawbody(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || b == nullptr || b->root == nullptr) return;
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    // Set before the visibility test, so a creature in view but hidden still counts as drawn.
    w->flags |= kPomiDrawn;
    if ((w->flags & kBodyVisible) == 0) return;
    const PomiRecord* r = w->record;
    BodyDraw s{task,
               w,
               b,
               0,
               PomiGetU8(r, kPomiType),
               Bounded(PomiGetU8(r, kPomiHead), 1, kHeadLast),
               PomiGetU8(r, kPomiBody),
               Bounded(PomiGetU8(r, kPomiMedal), 1, kPomiMedals - 1),
               Bounded(PomiGetU8(r, kPomiEnvMap), 1, kEnvMaps),
               Bounded(PomiGetU8(r, kPomiTintColor), 1, 13),
               PomiGetU8(r, kPomiOverlay)};
    if (s.type >= kPomiTypeCount) return;
    // Matches types 6, 9, 12, 15 and 18. They shine just when neither an environment map nor a
    // tint is chosen.
    const bool hero = s.type >= 6 && s.type <= 18 && s.type % 3 == 0;
    b->shine = hero && s.envmap == 0 && s.tint == 0 ? 1 : 0;
    SetShaderFlag42(b->shine != 0);
    // State is saved after the last early return; a return added below this point would have to
    // restore it.
    SaveControlFlags();
    SaveMaterialAttr();
    // The body shows its own material colours: no constant colour replaces or brightens them.
    hxSetControlFlags(hxGetControlFlags() & ~(kControlOff | kCtrlConstantColor | kCtrlAddConstantColor));
    // The palette banks are bound to the body's paletted textures once it has a texture list of its
    // own (al_setpaletteset); the built-in bodies draw with their material colours.
    if ((w->shapeFlags & kShapeTouching) != 0) hxSetControlFlags(hxGetControlFlags() | kControlTouching);
    hxPushCurrentMatrix();
    if ((w->head.flags & kHeldByPlayer) != 0) hxTranslate(nullptr, 0.0f, -kHeldDrop, 0.0f);
    hxTranslate(nullptr, w->head.position.x, w->head.position.y, w->head.position.z);
    if (w->head.angle.z != 0) hxRotateZ(nullptr, w->head.angle.z);
    if (w->head.angle.x != 0) hxRotateX(nullptr, w->head.angle.x);
    if (w->head.angle.y != 0) hxRotateY(nullptr, w->head.angle.y);
    // The two shifts put the pivot of the bhvScratch turn one unit below the body's origin. With
    // no turn they cancel out.
    hxTranslate(nullptr, 0.0f, -1.0f, 0.0f);
    if (w->bhvScratch != 0) hxRotateX(nullptr, w->bhvScratch);
    hxTranslate(nullptr, 0.0f, 1.0f, 0.0f);
    DrawNodes(s, b->root);
    hxPopMatrix1();
    // The hand points are world positions, so the overlays are drawn after the body's matrix is
    // popped and repeat just the heading. blend scales them evenly.
    for (int k = 0; k < 2; ++k) {
        const PomiHandOverlay& o = b->overlay[k];
        if (o.source == nullptr) continue;
        if (o.data != nullptr) SetTexList(const_cast<TEXLIST*>(o.data));
        hxPushCurrentMatrix();
        const VECTOR& hand = b->points.handPos[k];
        hxTranslate(nullptr, hand.x, hand.y, hand.z);
        if (w->head.angle.y != 0) hxRotateY(nullptr, w->head.angle.y);
        hxScale(nullptr, o.blend, o.blend, o.blend);
        hxDrawObjectTree(const_cast<OBJECT*>(o.source));
        hxPopMatrix1();
    }
    if ((w->flags & kDrawBlob) != 0) al_drawblob(task, 0.38f, 1.2f, 0.5f);
    hxSetControlFlags(hxGetControlFlags() & ~kControlTouching);
    ResetMaterialColor();
    RestoreMaterialAttr();
    RestoreControlFlags();
}

void al_drawwithmotion(Task* task, OBJECT* object, TEXLIST* texlist) {
    PomiWork* w = al_getpomiwork(task);
    PomiBodyWork* b = al_getbodywork(task);
    if (w == nullptr || b == nullptr || object == nullptr) return;
    if (texlist != nullptr) SetTexList(texlist);
    // The figure shows its own material colours, as the body does.
    const uint32_t control = hxGetControlFlags();
    hxSetControlFlags(control & ~(kControlOff | kCtrlConstantColor | kCtrlAddConstantColor));
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->head.position.x, w->head.position.y, w->head.position.z);
    if (w->head.angle.z != 0) hxRotateZ(nullptr, w->head.angle.z);
    if (w->head.angle.x != 0) hxRotateX(nullptr, w->head.angle.x);
    if (w->head.angle.y != 0) hxRotateY(nullptr, w->head.angle.y);
    al_motiondraw(object, &b->motion);
    hxPopMatrix1();
    hxSetControlFlags(control);
}

void al_drawdisplay(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return;
    // Done ahead of the view test, so the palette is built for creatures off screen too.
    al_buildpalette(task, w->record, al_paletteslot(task));
    if (al_isinview(task, kViewRx, kViewRy, kViewHeight) == 0) {
        w->flags &= ~kPomiDrawn;
        return;
    }
    // On for the fixed figures; al_drawbody then sets it according to shine. It is switched off
    // below so that the next draw does not inherit it.
    SetShaderFlag42(true);
    SaveControlFlags();
    // Forms 0 and 4 both use the node tree; forms 1 and 2 take formFigures 0 and 1. Any other form
    // draws no body but still queues the icon.
    const int32_t form = PomiGetU8(w->record, kPomiBodyForm);
    if (form == kFormBody || form == kFormBodyToo) {
        al_drawbody(task);
    } else if (form == kFormModelA || form == kFormModelB) {
        al_drawwithmotion(task, GetPomiModelTables()->formFigures[form - kFormModelA],
                          al_gardentexlist(kGardenListBody));
    }
    SetShaderFlag42(false);
    al_queueicon(task);
    RestoreControlFlags();
}
