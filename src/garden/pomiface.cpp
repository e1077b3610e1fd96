/*
 * Keeps a creature's eye and mouth textures, eyelid angles and blinking in the PomiFace inside its
 * body work. al_initface comes first, since it looks up the model nodes and starting kinds that
 * the setters use. The setters change textures at once but give the lids only a target;
 * al_facestep moves the lids towards it, ends timed kinds, applies a linked driver block and runs
 * the blink. The blink has its own lidBlink, added to lidAngle when the angle is read out, so
 * blinking leaves the resting lid untouched.
 */
#include "garden/pomiface.h"

#include "angleutil.h"
#include "garden/genes.h"
#include "garden/pomibodywork.h"
#include "garden/pomiicon.h"
#include "garden/pomimodel.h"
#include "garden/pomirecord.h"
#include "garden/pomitask.h"

namespace {

constexpr int32_t kEyeKinds = 14;
constexpr int32_t kMouthKinds = 14;
constexpr int32_t kEyeStyles = 6;
constexpr int32_t kEyeNodes[2] = {18, 21};
constexpr int32_t kMouthNode = 27;
constexpr int32_t kHalfTurn = 0x8000;
constexpr int32_t kQuarterTurn = 0x4000;
constexpr int32_t kLidStep = 4096;
constexpr int32_t kLidAngleStep = 1024;
constexpr int32_t kLidTiltStep = 512;
constexpr int32_t kNarrowLid = 13653;
constexpr int32_t kNarrowTilt = 3640;
// One kLidAngleStep short of a quarter turn (16384 - 1024 = 15360), so a lid above it has all but
// reached the closed eye's target.
constexpr int32_t kClosedEyeLid = 15360;
// The same number as kEyeNarrow, so dark creatures get the narrowed lids.
constexpr int32_t kDarkEyeKind = 10;
// A request's emotion stays on the icon at least this long (drivers repeat short requests every frame).
constexpr int32_t kRequestIconFrames = 60;

// The icon emotion of an expression request kind (kIconNeutral: none).
struct RequestIcon {
    uint16_t kind;
    int16_t icon;
};
constexpr RequestIcon kRequestIcons[] = {
    {kExpressionPain, kIconUnhappy}, {kExpressionSurprise, kIconExclaim}, {kExpressionJoy, kIconHappy},
    {kExpressionFun, kIconHappy},    {kExpressionTears, kIconUnhappy},    {kExpressionDejected, kIconUnhappy},
};

// Eye kinds with a meaning of their own.
enum : int16_t {
    kEyeNormal = 0,
    kEyeSpecial = 7, // the one kind the character types show from the kind table
    kEyeClosed = 9,
    kEyeNarrow = 10,
};

constexpr int32_t kEyeTexture[kEyeKinds] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 10, 11, 12};
constexpr int32_t kStyleTexture[kEyeStyles] = {0, 9, 8, 10, 11, 12};
constexpr int32_t kMouthTexture[kMouthKinds][2] = {{0, 0}, {2, 1},   {3, 0}, {4, 0},   {5, 0},
                                                   {6, 0}, {7, 0},   {4, 0}, {11, 10}, {13, 12},
                                                   {5, 0}, {16, 15}, {5, 0}, {0, 9}};

bool IsCharacter(int32_t type) {
    return type >= 20 && type <= 22;
}

int32_t TypeOf(const Task* task) {
    const PomiWork* w = al_getpomiwork(task);
    return w != nullptr ? PomiGetU8(w->record, kPomiType) : 0;
}

PomiFace* FaceOf(const Task* task) {
    PomiBodyWork* b = al_getbodywork(task);
    return b != nullptr ? &b->face : nullptr;
}

PomiNode* ModelNode(const Task* task, int32_t n) {
    PomiBodyWork* b = al_getbodywork(task);
    return b != nullptr && n < b->nodeCount ? b->node[n] : nullptr;
}

void ShowEyeTexture(PomiFace* f, int32_t texture) {
    for (PomiNode* n : f->eyeNode)
        al_patchnodetexture(n, texture);
}

// An out-of-range value becomes 0, not the nearest limit: with a count of 14, both -1 and 14 give
// 0. This keeps kinds usable as table indices.
int16_t Bounded(int32_t v, int32_t count) {
    return static_cast<int16_t>(v >= 0 && v < count ? v : 0);
}

// An angle as a signed 16-bit turn: lids opened wider than at rest lie below 0, not near a full turn.
int32_t Signed16(int32_t angle) {
    // For example 0xF000 becomes -4096. Left at 61440, such a lid would already pass the kHalfTurn
    // test in al_facestep and cut each blink short on its first frame.
    return static_cast<int16_t>(static_cast<uint16_t>(angle));
}

int16_t IconOfRequest(uint16_t kind) {
    for (const RequestIcon& r : kRequestIcons)
        if (r.kind == kind) return r.icon;
    return kIconNeutral;
}

// What the driver's block asks of the face this frame: the lid targets and the request.
void DriverStep(Task* task, PomiFace* f, PomiExpression* e) {
    if (e->angleFrames > 0) {
        --e->angleFrames;
        f->lidTarget = Signed16(e->angleA);
        f->lidTiltTarget = Signed16(e->angleB);
    } else {
        f->lidTarget = Signed16(e->defaultAngleA);
        f->lidTiltTarget = Signed16(e->defaultAngleB);
    }
    if (f->shownFrames > 0) --f->shownFrames;
    uint16_t* r = e->request;
    if (r[0] == 0) return;
    if (r[2] == 0) {
        r[2] = 1;
        const int16_t icon = IconOfRequest(r[0]);
        // A repeat of the same kind does not restart an icon that is still up. A 10-frame pain
        // request shows its icon for 60 frames, and repeats in that time only age and expire;
        // another kind with an icon replaces it at once.
        if (icon != kIconNeutral && (f->shownRequest != static_cast<int16_t>(r[0]) || f->shownFrames <= 0)) {
            const int32_t frames = r[3] > kRequestIconFrames ? r[3] : kRequestIconFrames;
            al_setemotionicon(task, icon, frames);
            f->shownRequest = static_cast<int16_t>(r[0]);
            f->shownFrames = frames;
        }
    }
    // The age is raised before the test, so a request of 0 or 1 frames is finished in the step
    // that takes it.
    if (++r[1] >= r[3]) r[0] = 0;
}

} // namespace

void al_initface(Task* task) {
    PomiWork* w = al_getpomiwork(task);
    PomiFace* f = FaceOf(task);
    if (w == nullptr || f == nullptr) return;
    const int32_t type = TypeOf(task);
    f->eyeOffset[0] = f->eyeOffset[1] = 0.0f;
    f->blinkBlocked = 0;
    f->faceScale[0] = f->faceScale[1] = 1.0f;
    f->lidAngle = f->lidTarget = f->lidTilt = f->lidTiltTarget = 0;
    // Types 5 to 19 cycle through styles 0 to 2 (type 9 gives 4 % 3 = 1), and characters take 3 to
    // 5. Type 20 gets style 3 here and kind 11 below, and both tables give texture 10 for them.
    f->eyeStyle = static_cast<int16_t>(type >= 5 && type <= 19 ? (type - 5) % 3
                                       : IsCharacter(type)     ? type - 17
                                                               : 0);
    // Must come before the preference is read below. It writes to the record itself, so the
    // creature's earlier eye preference is replaced there too.
    if (al_isdarktask(task) != 0) PomiPutU8(w->record, kPomiPreference1, kDarkEyeKind);
    if (IsCharacter(type)) {
        f->eyeKind = f->eyeDefault = static_cast<int16_t>(type - 9);
        f->mouthKind = f->mouthDefault = 0;
    } else {
        f->eyeKind = f->eyeDefault = Bounded(PomiGetU8(w->record, kPomiPreference1), kEyeKinds);
        f->mouthKind = f->mouthDefault = Bounded(PomiGetU8(w->record, kPomiPreference2), kMouthKinds);
    }
    f->eyeNode[0] = ModelNode(task, kEyeNodes[0]);
    f->eyeNode[1] = ModelNode(task, kEyeNodes[1]);
    f->mouthNode = ModelNode(task, kMouthNode);
    f->blinkState = kBlinkWaiting;
    f->blinkDelay = static_cast<int32_t>(al_random() * 300.0f);
    f->lidBlink = 0;
    // Comes last because al_seteyes uses the eye nodes, style and default set above.
    al_seteyesfix(task, f->eyeKind);
    al_setmouthfix(task, f->mouthKind);
}

void al_linkfaceexpression(Task* task, PomiExpression* block) {
    if (PomiFace* f = FaceOf(task)) f->driver = block;
}

void al_setfacedefaults(Task* task, int32_t eyeKind, int32_t mouthKind) {
    PomiFace* f = FaceOf(task);
    if (f == nullptr) return;
    f->eyeDefault = Bounded(eyeKind, kEyeKinds);
    f->mouthDefault = Bounded(mouthKind, kMouthKinds);
    al_reseteyes(task);
    al_resetmouth(task);
}

// Frames above 0 are counted down by al_facestep, which then restores the default kind; 0 or less
// holds the kind until the next call.
void al_seteyes(Task* task, int32_t kind, int32_t frames) {
    PomiFace* f = FaceOf(task);
    if (f == nullptr) return;
    kind = Bounded(kind, kEyeKinds);
    f->eyeKind = static_cast<int16_t>(kind);
    f->eyeTimer = frames;
    if (kind == kEyeClosed) {
        f->lidTarget = kQuarterTurn;
        f->lidTiltTarget = 0;
    } else if (kind == kEyeNarrow || (kind == kEyeNormal && f->eyeDefault == kEyeNarrow)) {
        // A normal eye also lands here when the default is narrow, so a narrow-eyed creature keeps
        // its lids low in its plain expression.
        f->lidTarget = kNarrowLid;
        f->lidTiltTarget = kNarrowTilt;
    } else {
        f->lidTarget = 0;
        f->lidTiltTarget = 0;
    }
    // Characters keep their style texture for every kind but kEyeSpecial. For the rest, normal and
    // narrow eyes share the style texture and differ only in their lids.
    const bool byKind =
        IsCharacter(TypeOf(task)) ? kind == kEyeSpecial : kind != kEyeNormal && kind != kEyeNarrow;
    ShowEyeTexture(f, byKind ? kEyeTexture[kind] : kStyleTexture[Bounded(f->eyeStyle, kEyeStyles)]);
}

void al_seteyesfix(Task* task, int32_t kind) {
    al_seteyes(task, kind, -1);
}

void al_reseteyes(Task* task) {
    if (PomiFace* f = FaceOf(task)) al_seteyesfix(task, f->eyeDefault);
}

void al_setmouth(Task* task, int32_t kind, int32_t frames) {
    PomiFace* f = FaceOf(task);
    if (f == nullptr) return;
    kind = IsCharacter(TypeOf(task)) ? 0 : Bounded(kind, kMouthKinds);
    f->mouthTimer = frames;
    al_setnodetexturelist(f->mouthNode, kMouthTexture[kind], 2);
}

void al_setmouthfix(Task* task, int32_t kind) {
    al_setmouth(task, kind, -1);
}

void al_resetmouth(Task* task) {
    if (PomiFace* f = FaceOf(task)) al_setmouthfix(task, f->mouthDefault);
}

int32_t al_geteyekind(const Task* task) {
    const PomiFace* f = FaceOf(task);
    return f != nullptr ? f->eyeKind : 0;
}

int32_t al_getmouthbase(const Task* task) {
    const PomiFace* f = FaceOf(task);
    return f != nullptr ? f->mouthDefault : 0;
}

int32_t al_getlidangle(const Task* task) {
    const PomiFace* f = FaceOf(task);
    // Shifted so that an open eye at rest reads -0x4000 and a lid shut by a blink reads 0x8000 -
    // 0x4000 = 0x4000. Without a face the result is that of the open eye.
    return f != nullptr ? f->lidAngle + f->lidBlink - kQuarterTurn : -kQuarterTurn;
}

int32_t al_getlidtilt(const Task* task) {
    const PomiFace* f = FaceOf(task);
    return f != nullptr ? f->lidTilt : 0;
}

void al_facestep(Task* task) {
    PomiFace* f = FaceOf(task);
    if (f == nullptr) return;
    // The timers run before the driver: a reset sets the lid targets, and a linked block must have
    // the last word on them.
    if (f->eyeTimer > 0 && --f->eyeTimer == 0) al_reseteyes(task);
    if (f->mouthTimer > 0 && --f->mouthTimer == 0) al_resetmouth(task);
    if (f->driver != nullptr) DriverStep(task, f, f->driver);
    f->lidAngle = Signed16(AdjustAngle(f->lidAngle, f->lidTarget, kLidAngleStep));
    f->lidTilt = Signed16(AdjustAngle(f->lidTilt, f->lidTiltTarget, kLidTiltStep));
    const bool blinkingKind =
        f->eyeKind == kEyeNormal || f->eyeKind == kEyeClosed || f->eyeKind == kEyeNarrow;
    // The change to a kind that does not blink snaps the lid to rest and drops a blink in
    // progress. On the way back the switch below sees the cleared block in this same step, and
    // blinkDelay goes on from where it stopped.
    if (f->blinkBlocked == 0 && !blinkingKind) {
        f->blinkBlocked = 1;
        f->lidAngle = 0;
        f->blinkState = kBlinkSuspended;
        f->lidBlink = 0;
    } else if (f->blinkBlocked == 1 && blinkingKind) {
        f->blinkBlocked = 0;
    }
    switch (f->blinkState) {
    case kBlinkOpening:
        // A remainder below one step is set to 0, not subtracted, so lidBlink cannot go negative
        // and shift the resting lid.
        if (f->lidBlink > kLidStep - 1) {
            f->lidBlink -= kLidStep;
        } else {
            f->lidBlink = 0;
            f->blinkState = kBlinkWaiting;
            f->blinkDelay = al_random() < 0.85f ? 100 + static_cast<int32_t>(al_random() * 400.0f)
                                                : static_cast<int32_t>(al_random() * 5.0f);
        }
        break;
    case kBlinkClosing:
        f->lidBlink += kLidStep;
        // Closed at a half turn: the blink turns back on that frame (8 frames in, 8 out).
        if (f->lidBlink + f->lidAngle >= kHalfTurn) {
            // Cuts the sum to exactly a half turn. A narrow lid at 13653 gets there on the fifth
            // step (13653 + 20480 = 34133), which leaves lidBlink at 19115.
            f->lidBlink = kHalfTurn - f->lidAngle;
            f->blinkState = kBlinkOpening;
        }
        break;
    case kBlinkWaiting:
        if (f->blinkDelay-- <= 0) f->blinkState = kBlinkClosing;
        break;
    case kBlinkSuspended:
        if (f->blinkBlocked != 1) f->blinkState = kBlinkWaiting;
        break;
    default:
        break;
    }
    if (!IsCharacter(TypeOf(task)) && f->eyeKind == kEyeClosed && f->lidAngle > kClosedEyeLid)
        ShowEyeTexture(f, 0);
}
