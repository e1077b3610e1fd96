/*
 * Lets a creature sit down and draw a picture on the ground, and keeps each picture as a task of
 * its own. al_startart picks a picture code and hands it to al_bhvdraw through the behaviour
 * value; after the crayon motions that routine makes a signal and a drawing at the same point.
 * From then on the two share no pointer: the drawing looks for the signal among its collision hits
 * at fixed ages and gains an opacity stage when it finds one. The number of drawings comes from
 * counting live tasks, so no counter has to be kept in step.
 */
#include "garden/pomiart.h"

#include "collision/collision.h"
#include "collision/collisionpass.h"
#include "collision/shadow.h"
#include "content/pomiplaythings.h"
#include "gameheap.h"
#include "garden/gardenfile.h"
#include "garden/gardenview.h"
#include "garden/genes.h"
#include "garden/pomidance.h"
#include "garden/pomiface.h"
#include "garden/pomimodel.h"
#include "garden/pomimotion.h"
#include "garden/pomiplay.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"
#include "garden/population.h"
#include "garden/texgroups.h"
#include "lib3d/drawstate.h"
#include "lib3d/matrix.h"
#include "render/draw3d.h"
#include "render/texture.h"
#include "soundqueue.h"
#include "task.h"

#include <cmath>

namespace {

constexpr int32_t kDrawingLevel = 2;
constexpr uint32_t kDrawingCollisionKind = 5;
constexpr float kDrawingSize = 2.0f;
constexpr float kDrawingAhead = 3.0f;
constexpr int32_t kDrawingFrames = 1800;
constexpr int32_t kStageEvery = 580;
constexpr int32_t kStageFull = 3;
constexpr float kGroundProbe = 10.0f;
constexpr float kAboveGround = 0.1f;
// The prepared-polygon flag that blends by the vertex alpha.
constexpr int32_t kAlphaBlended = 1;
constexpr int32_t kNodeLeftHand = 4;
constexpr int32_t kNodeRightHand = 11;
constexpr int32_t kMotionDrawStart = 326;
constexpr int32_t kMotionDrawing = 328;
constexpr int32_t kDrawBlend = 20;
constexpr int32_t kEyesDraw = 4;
constexpr int32_t kSoundStart = 916;
constexpr int32_t kSoundScribble = 638;
constexpr int32_t kScribbleEvery = 120;
constexpr int32_t kSoundVolume = 120;
constexpr int32_t kLikedEnough = 50;
constexpr int32_t kCharacterSlots = 6;
constexpr int32_t kPeerRowSize = 6;
constexpr int32_t kArts = 5;
constexpr int32_t kCrayonToy = 8;
constexpr int32_t kBanbZr = 6;
// Indexed by stage. Stage 0 is fully transparent, so a new drawing stays invisible until its first
// signal hit; stage 1 is 63/255, about a quarter opaque.
constexpr uint8_t kAlpha[kStageFull + 1] = {0x00, 0x3F, 0xAF, 0xFF};

// Codes 0 to 5 are the character slots that al_chooseartpicture returns directly, so the type
// pictures start at 6.
enum : int32_t {
    kPictureNeutral = 6,
    kPictureHero = 7,
    kPictureDark = 8,
};

struct DrawingWork {
    uint8_t code;
    uint8_t stage;
    uint16_t age;
};

TEXNAME g_drawingNames[kDrawingPictures];
TEXLIST g_drawingList{g_drawingNames, kDrawingPictures};

DrawingWork* Drawing(const Task* t) {
    return t != nullptr && t->work4 != nullptr ? static_cast<DrawingWork*>(t->work4->words[0].p) : nullptr;
}

int32_t Type(const Task* task) {
    return PomiGetU8(al_getrecord(task), kPomiType);
}

int32_t TypePicture(int32_t type) {
    if (al_isherotype(type) != 0) return kPictureHero;
    if (al_isdarktype(type) != 0) return kPictureDark;
    return kPictureNeutral;
}

void DrawingDestroy(Task* task) {
    DrawingWork* d = Drawing(task);
    if (d == nullptr) return;
    GameFree(d);
    task->work4->words[0].p = nullptr;
}

void DrawingDisplay(Task* task) {
    const DrawingWork* d = Drawing(task);
    if (d == nullptr || DrawsSkipped()) return;
    const TaskWork* w = task->work;
    SetTexList(&g_drawingList);
    hxBindTextureOfList(d->code);
    SetBlendMode(0, 8);
    SetBlendMode(1, 6);
    hxPushCurrentMatrix();
    hxTranslate(nullptr, w->position.x, w->position.y, w->position.z);
    // The heading turn is innermost: the square spins about its own normal first and is then
    // tilted by the x and z slope, so the picture lies along the ground at any heading.
    if (w->angle.z != 0) hxRotateZ(nullptr, w->angle.z);
    if (w->angle.x != 0) hxRotateX(nullptr, w->angle.x);
    if (w->angle.y != 0) hxRotateY(nullptr, w->angle.y);
    const uint32_t colour =
        static_cast<uint32_t>(kAlpha[d->stage > kStageFull ? kStageFull : d->stage]) << 24 | 0x00FFFFFFu;
    const PreparedVertex3D square[4] = {
        {-kDrawingSize, kAboveGround, -kDrawingSize, 0.0f, 0.0f, colour},
        {kDrawingSize, kAboveGround, -kDrawingSize, 1.0f, 0.0f, colour},
        {-kDrawingSize, kAboveGround, kDrawingSize, 0.0f, 1.0f, colour},
        {kDrawingSize, kAboveGround, kDrawingSize, 1.0f, 1.0f, colour},
    };
    DrawPreparedPolygon3D(square, 4, kAlphaBlended);
    hxPopMatrix1();
}

// Checks for the signal fall at ages 0, 580, 1160 and 1740. Three hits fill the picture; fewer
// leave it at the stage reached.
void DrawingExec(Task* task) {
    DrawingWork* d = Drawing(task);
    if (d == nullptr) return;
    const uint16_t age = d->age;
    // Age stops at 65535 instead of wrapping: a wrap to 0 would bring back the collision shape and
    // let an old picture grow again. 65535 is no multiple of 580, so the stage check stays quiet
    // there.
    if (d->age < UINT16_MAX) ++d->age;
    if (age % kStageEvery == 0) {
        if (d->stage >= kStageFull) {
            ClearCollisionHits(task->work);
            DrawingDisplay(task);
            return;
        }
        if (al_findhit(task, kHitKindSignal, kSignalDrawing) != nullptr) ++d->stage;
    }
    // Once full or past 1800 frames the drawing no longer registers its shape and drops its old
    // hits, so the check at age 2320 and later ones find no signal.
    if (d->stage >= kStageFull || d->age > kDrawingFrames)
        ClearCollisionHits(task->work);
    else
        RegisterTaskCollision(task);
    DrawingDisplay(task);
}

void HoldCrayon(Task* task, int32_t node) {
    const PomiPartRecord part{
        PomiPlayThingModel(ThingCrayon), al_commontexlist(), {0, 0, 0}, {0.0f, 0.0f, 0.0f}};
    al_setnodepartfull(task, node, &part);
}

} // namespace

int32_t al_artpicture(const Task* task, int32_t n) {
    static constexpr int32_t kArtCodes[kArts] = {14, 13, 9, 11, 12};
    if (n < 0 || n >= kArts) return -1;
    if (n == 1) {
        const int32_t type = Type(task);
        if (al_isherotype(type) != 0) return 16;
        if (al_isdarktype(type) != 0) return 15;
    }
    return kArtCodes[n];
}

int32_t al_chooseartpicture(Task* task) {
    const PomiRecord* r = al_getrecord(task);
    // -128 is the lowest signed byte, so any stored value can match or raise it. The bytes are
    // read as signed: 0xF6 counts as -10.
    int32_t best = -128;
    int32_t likes[kCharacterSlots] = {};
    for (int32_t slot = 0; slot < kCharacterSlots && r != nullptr; ++slot) {
        likes[slot] =
            static_cast<int8_t>(PomiGetU8(r, kPomiPeerRows + static_cast<uint32_t>(kPeerRowSize * slot)));
        if (likes[slot] > best) best = likes[slot];
    }
    if (r != nullptr && best >= kLikedEnough) {
        int32_t candidates[kCharacterSlots];
        int32_t n = 0;
        for (int32_t slot = 0; slot < kCharacterSlots; ++slot)
            if (likes[slot] == best) candidates[n++] = slot;
        // Taking 0.00001 off n keeps the index below n even for a random value of 1.0: with n = 3
        // the product is 2.99999, which truncates to 2.
        if (al_random() < 0.8f)
            return candidates[static_cast<int32_t>(al_random() * (static_cast<float>(n) - 0.00001f))];
    }
    return TypePicture(Type(task));
}

int32_t al_startart(Task* task) {
    if (al_getdrawingcount() >= kDrawingsMax) return 0;
    int32_t known[kArts];
    int32_t n = 0;
    for (int32_t i = 0; i < kArts; ++i)
        if (al_knowsart(task, i) != 0) known[n++] = i;
    int32_t code = -1;
    // Roughly half the starts of a creature that knows arts use one of them. Every other start
    // needs the crayon toy or the animal; with neither, the function returns 0 and leaves the
    // behaviour unchanged.
    if (n > 0 && al_random() < 0.5f) {
        code = al_artpicture(task,
                             known[static_cast<int32_t>(al_random() * (static_cast<float>(n) - 0.00001f))]);
    } else {
        if (al_knowstoy(task, kCrayonToy) == 0 && al_metanimalzr(task, kBanbZr) == 0) return 0;
        code = al_chooseartpicture(task);
    }
    al_setbehavior(task, al_bhvdraw);
    al_setbhvvalue(task, code);
    return 1;
}

// Each call handles the current mode and moves on by one mode at most. The crayon sits in the left
// hand during the start motion and changes hands when that ends; the picture is made once the
// motion has looped.
int32_t al_bhvdraw(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    if (w == nullptr) return kBhvNext;
    switch (w->bhv.mode) {
    case kArtSitDown:
        al_setpushbits70(task);
        al_seteyesfix(task, kEyesDraw);
        al_setmotionlink(task, kMotionDrawStart, kDrawBlend);
        HoldCrayon(task, kNodeLeftHand);
        w->bhv.mode = kArtTakeCrayon;
        return kBhvContinue;
    case kArtTakeCrayon:
        if (al_ismotionend(task) != 0) {
            al_setnodepart(task, kNodeLeftHand, nullptr, nullptr);
            HoldCrayon(task, kNodeRightHand);
            w->bhv.mode = kArtBegin;
        }
        return kBhvContinue;
    case kArtBegin:
        if (al_ismotionlooped(task) != 0) {
            const VECTOR at = al_pointahead(task, kDrawingAhead);
            // The signal is what makes the drawing grow, so it has to sit at the same point,
            // within reach of the drawing's sphere.
            al_createsignal(task, kSignalDrawing, &at, kDrawingSize, kDrawingFrames);
            al_createdrawing(&at, w->bhvValue, task->work->angle.y);
            al_setmotionlink(task, kMotionDrawing, kDrawBlend);
            w->bhv.mode = kArtOn;
            w->bhv.timer = kDrawingFrames;
            if (al_random() < 0.6f) PlaySE3D(kSoundStart, nullptr, 0, kSoundVolume, at.x, at.y, at.z);
        }
        return kBhvContinue;
    default:
        // The old value is tested, so a timer of 1800 gives 1800 more frames here before kBhvNext.
        if (w->bhv.timer-- <= 0) return kBhvNext;
        if (++w->bhv.tally % kScribbleEvery == 0 && al_random() < 0.5f) {
            const VECTOR& p = task->work->position;
            PlaySE3D(kSoundScribble, nullptr, 0, kSoundVolume, p.x, p.y, p.z);
        }
        return kBhvContinue;
    }
}

Task* al_createdrawing(const VECTOR* position, int32_t code, int32_t heading) {
    // The garden's drawings are its live drawing tasks (a place change takes them all).
    const int32_t drawings = al_getdrawingcount();
    if (position == nullptr || drawings >= kDrawingsMax) return nullptr;
    Task* task = CreateTask(kTaskFlagTaskWork | kTaskFlagWork4, kDrawingLevel, DrawingExec);
    if (task == nullptr) return nullptr;
    auto* d = static_cast<DrawingWork*>(GameCalloc(1, sizeof(DrawingWork)));
    if (d == nullptr) {
        FreeTask(task);
        return nullptr;
    }
    // An out-of-range code, such as the -1 al_artpicture can return, becomes the neutral picture,
    // so the stored code fits the texture list.
    d->code = static_cast<uint8_t>(
        code < 0 || code >= static_cast<int32_t>(kDrawingPictures) ? kPictureNeutral : code);
    task->work4->words[0].p = d;
    task->destructor = DrawingDestroy;
    task->display = DrawingDisplay;
    // The pictures come with a place's first drawing (the garden's lists go when it ends).
    if (drawings == 0) al_loadtexlist(kDrawingArchive, &g_drawingList, 0);
    CollisionShape sphere{};
    sphere.form = ShapeSphere;
    sphere.a = kDrawingSize;
    CreateCollision(task, &sphere, 1, kDrawingCollisionKind);
    ANGLE3 slope{};
    // The search starts 10 units above the position so that a point slightly below the surface
    // still finds it. Where there is no ground the given height stays.
    const float ground = GetGroundHeight(position->x, position->y + kGroundProbe, position->z, &slope);
    task->work->position = *position;
    if (ground != kNoGround) task->work->position.y = ground;
    task->work->angle = ANGLE3{slope.x, heading, slope.z};

    return task;
}

int32_t al_getdrawingcount() {
    return CountTasksWithExec(DrawingExec);
}
// The exec test comes first because other tasks may use words[0] for something else, and reading
// that as a DrawingWork would give nonsense.
int32_t al_getdrawingstage(const Task* drawing) {
    const DrawingWork* d = drawing != nullptr && drawing->exec == DrawingExec ? Drawing(drawing) : nullptr;
    return d != nullptr ? d->stage : -1;
}
int32_t al_getdrawingcode(const Task* drawing) {
    const DrawingWork* d = drawing != nullptr && drawing->exec == DrawingExec ? Drawing(drawing) : nullptr;
    return d != nullptr ? d->code : -1;
}
