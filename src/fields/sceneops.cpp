/*
 * Interprets the op tables. RunScene finds the wanted scene by counting advancing ops from the
 * table's start, then hands ops to Run until a condition fails or an advance has run. No place
 * within a scene is kept between calls, so a scene that stopped at a condition starts again from
 * its first op, and effects placed before that condition run again each time.
 */
#include "fields/sceneops.h"

#include "content/modules.h"
#include "event/event.h"
#include "gamestate.h"
#include "leveltables.h"
#include "lib3d/types.h"
#include "music.h"
#include "objects/characternotice.h"
#include "objects/storysequence.h"
#include "player/player.h"
#include "player/playercontrol.h"
#include "player/playertables.h"
#include "render/texlist.h"
#include "sebank.h"
#include "stagemode.h"
#include "task.h"

namespace sceneops {
namespace {

constexpr int32_t kStageCleared = 1;
constexpr int32_t kJapaneseVoices = 0;
constexpr int8_t kStoryMark = 2;

// StepOn is left out although it advances the story step: it neither ends a run nor counts as a
// scene boundary.
bool Advances(const Op& op) {
    return op.kind == OpKind::Next || op.kind == OpKind::End;
}

// Compares squares to avoid a root, and the edge counts as inside: offsets of 10, 20 and 20 give
// 900, which passes for r 30. A missing player is never near, so WhenNearEither also works with
// one player.
bool Within(const TaskWork* p, const Op& op) {
    if (p == nullptr) return false;
    const float dx = p->position.x - op.x, dy = p->position.y - op.y, dz = p->position.z - op.z;
    return dx * dx + dy * dy + dz * dz <= op.r * op.r;
}

// Runs one op; false when its condition does not hold.
bool Run(const Op& op) {
    const TaskWork* p = PlayerTaskWorks[0];
    const VECTOR at{op.x, op.y, op.z};
    switch (op.kind) {
    case OpKind::WhenIn:
        return StoryRequestLevelAct(op.a, op.b) != 0;
    case OpKind::WhenAt: {
        const GameStateWords& g = GetGameState();
        return g.level == op.a && g.act == op.b;
    }
    case OpKind::WhenLeaving:
        return IsAtLevelAct(op.a, op.b) != 0;
    case OpKind::WhenCharFlag:
        return GetCharacterFlag(op.a) != 0;
    case OpKind::WhenFlag:
        return GetEventFlag(op.a) != 0;
    case OpKind::WhenFlagClear:
        return GetEventFlag(op.a) == 0;
    case OpKind::WhenSphere:
        return IsPlayerInSphere(&at, op.r) == 1;
    case OpKind::WhenNear:
        return Within(p, op);
    case OpKind::WhenNearEither:
        return Within(p, op) || Within(PlayerTaskWorks[1], op);
    case OpKind::WhenCylinder:
        return IsPlayerInCylinder(&at, op.r, op.h) != 0;
    case OpKind::WhenXBelow:
        return p != nullptr && p->position.x < op.v;
    case OpKind::WhenXAbove:
        return p != nullptr && p->position.x > op.v;
    case OpKind::WhenYAbove:
        return p != nullptr && p->position.y > op.v;
    case OpKind::WhenZBelow:
        return p != nullptr && p->position.z < op.v;
    case OpKind::WhenZAbove:
        return p != nullptr && p->position.z > op.v;
    case OpKind::WhenZNotBelow:
        // Holds at v itself, unlike WhenZAbove. The null test stays outside the negation so that a
        // missing player fails here too.
        return p != nullptr && !(p->position.z < op.v);
    case OpKind::WhenZNotAbove:
        return p != nullptr && !(p->position.z > op.v);
    case OpKind::WhenTest:
        return op.test();
    case OpKind::Event:
        StartStoryEvent(op.a);
        break;
    case OpKind::EventDirect:
        EV_Load(op.a);
        EV_Start();
        break;
    case OpKind::EventByIndex:
        StartEventByIndex(op.a);
        break;
    case OpKind::Unlock:
        ShowCharacterUnlockedOnce(op.a);
        break;
    case OpKind::Freeze:
        SuspendPlayerTask(0);
        break;
    case OpKind::SetFlag:
        SetEventFlag(op.a);
        break;
    case OpKind::ClearFlag:
        ClearEventFlag(op.a);
        break;
    case OpKind::SavePosition:
        StorySavePosition();
        break;
    case OpKind::GoTo:
        StoryGoToLevelAct(op.a, op.b);
        break;
    case OpKind::GoToUnlessCharFlag:
        // Run returns true whether or not the move was made, so the ops after this one run in both
        // cases.
        if (GetCharacterFlag(op.c) == 0) StoryGoToLevelAct(op.a, op.b);
        break;
    case OpKind::TimeOfDay:
        SetTimeOfDay(op.a);
        break;
    case OpKind::Call:
        op.fn(op.a);
        break;
    case OpKind::Entrance:
        SetEntrance(op.a);
        break;
    case OpKind::Leave:
        IsAtLevelAct(op.a, op.b);
        break;
    case OpKind::LeaveCleared:
        GoToLevelAct(op.a, op.b);
        RequestStageEnd(kStageCleared);
        break;
    case OpKind::Movie:
        GetGameState().movieRequest = op.a;
        break;
    case OpKind::MovieUnlessFlag:
        // A set flag writes 0 rather than leaving the field alone, so it also replaces a request
        // made earlier.
        GetGameState().movieRequest = GetEventFlag(op.a) != 0 ? 0 : op.b;
        break;
    case OpKind::SoundBank:
        LoadSEBank(op.a);
        break;
    case OpKind::VoiceSoundBank:
        LoadSEBank(GetVoiceLanguage() == kJapaneseVoices ? op.a : op.b);
        break;
    case OpKind::NoStartLevel:
        if (StoryRecord* r = GetStoryProgress().current) r->savedPosition = -1;
        break;
    case OpKind::Mark:
        if (StoryRecord* r = GetStoryProgress().current) r->mark = kStoryMark;
        break;
    case OpKind::LoadTexList:
        LoadPvm(op.name, GetLinkedTexList(op.name));
        break;
    case OpKind::StepOn:
        AdvanceStoryStep();
        break;
    case OpKind::Next:
        AdvanceStoryScene();
        break;
    case OpKind::End:
        AdvanceStoryStep();
        AdvanceStoryScene();
        break;
    }
    return true;
}

} // namespace

void RunScene(const Op* ops, size_t count, int16_t scene) {
    if (scene < 0) return;
    size_t i = 0;
    // Each pass skips one scene. In a table that begins with a condition, an event, a next, a save
    // and a next, scene 2 takes two passes, which stop at ops 2 and 4 and leave i at 5.
    for (int16_t n = 0; n < scene; ++n) {
        while (i < count && !Advances(ops[i]))
            ++i;
        if (i == count) return;
        ++i;
    }
    // Run comes before Advances so that the advancing op takes effect; returning after it limits a
    // call to one scene.
    for (; i < count; ++i)
        if (!Run(ops[i]) || Advances(ops[i])) return;
}

} // namespace sceneops
