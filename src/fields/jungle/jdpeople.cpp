/*
 * Loads the jungle's messages and hints for the current character and keeps a group of people
 * walking along paths read from a file. JDPeopleSetup starts a manager task that watches the act
 * number and rebuilds the group when it changes. The group task owns the file buffer and the
 * per-walker path state; each walker is its child and finds its state through the parent. Messages
 * have to be loaded before the walkers are created, because their message numbers start after the
 * placed ones.
 */
#include "fields/jungle/jdpeople.h"

#include "Advertise/hints.h"
#include "collision/shadow.h"
#include "data/fieldtables.h"
#include "event/event.h"
#include "fenwold/debugtext.h"
#include "fields/city/citypeople.h"
#include "fields/city/citywalkers.h"
#include "fields/fieldentry.h"
#include "fields/fieldmessages.h"
#include "fields/jungle/jdcommon.h"
#include "gameheap.h"
#include "gamestate.h"
#include "lib3d/drawstate.h"
#include "lib3d/trig.h"
#include "lib3d/types.h"
#include "orv/AppMain.h"
#include "player/player.h"
#include "player/playerwork.h"
#include "stageload.h"
#include "sysroutines.h"
#include "task.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kManagerLevel = 1, kGroupLevel = 3;
constexpr int32_t kWalkerAct = 2;
constexpr uint32_t kBlock = 2048;
constexpr uint32_t kRecordBytes = 8, kPointBytes = 12;
constexpr int32_t kIdleMotion = 0, kTalkMotion = 1, kWalkMotion = 2, kFlinchMotion = 3;
constexpr float kWalkSpeed = 0.5f;
constexpr int32_t kTurnLimit = 910;
// Converts radians to angle units of 65536 a turn, so a quarter turn is about 16384.
constexpr float kAngleScale = 65536.0f / 6.283184f;
constexpr float kProbeAbove = 5.0f, kProbeReach = 15.0f;
constexpr int32_t kLanguages = 6, kEnglish = 1, kHints = 15;

// Character letters (the layout files' suffixes, lower case) and the last story's; 0 for none.
constexpr char kCharacterLetters[8] = {'t', 0, 'k', 'b', 0, 'l', 'q', 'd'};
constexpr char kLastStoryLetter = 'x';
constexpr char kLanguageLetters[5] = {'j', 'e', 'f', 's', 'g'};

// The walker rows: model index and message offset.
struct WalkerRow {
    uint8_t model, message;
};
// Row i belongs to path i of the file. The models repeat, while each message offset is used once.
constexpr WalkerRow kRows[kJDWalkers] = {{1, 0}, {0, 1}, {0, 2}, {1, 3}, {2, 4}};

// The built-in hints of the field's hint actors, one table per text language.
const StageHintPage kPagesJ[] = {{"Look around the ruins.", 0}, {nullptr, 0}};
const StageHintPage kPagesE[] = {{"Look around the ruins: the way on is somewhere near.", 0}, {nullptr, 0}};
const StageHintPage kPagesF[] = {{"Fouille les ruines : le chemin n'est pas loin.", 0}, {nullptr, 0}};
const StageHintPage kPagesS[] = {{"Busca entre las ruinas: el camino esta cerca.", 0}, {nullptr, 0}};
const StageHintPage kPagesG[] = {{"Sieh dich in den Ruinen um: der Weg ist nah.", 0}, {nullptr, 0}};
// Builds a table whose 15 entries all point to the same pages, so any hint number gives the one
// general hint of that language.
template <const StageHintPage* Pages> struct Fallback {
    static constexpr HintEntry entries[kHints] = {
        {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages},
        {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages},
        {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages}, {nullptr, Pages}};
    static constexpr HintTable table{entries, kHints};
};
// Indexed by the text language. The sixth language has no pages of its own and uses the English
// table, just as its message file name falls back to the English letter.
const HintTable* const kFallbacks[kLanguages] = {&Fallback<kPagesJ>::table, &Fallback<kPagesE>::table,
                                                 &Fallback<kPagesF>::table, &Fallback<kPagesS>::table,
                                                 &Fallback<kPagesG>::table, &Fallback<kPagesE>::table};

// The group's holder: the file buffer and its paths; the walkers' path state.
struct PathWalker {
    uint32_t points; // offset in the file
    int32_t count;
    int32_t index;
    float position; // path parameter (point index)
    float speed;
    int8_t direction;
};
// Entry i of walker belongs to entry i of path, and only the first `paths` entries are valid. The
// buffer has to live as long as the walkers, which read their points from it every frame.
struct GroupHolder {
    uint8_t* buffer;
    uint32_t size;
    int32_t paths;
    JDWalkerPath path[kJDWalkers];
    PathWalker walker[kJDWalkers];
};

FieldMessageTable g_messages;
bool g_haveMessages = false;
Task* g_manager = nullptr;

// Assembles the little-endian value byte by byte, so the position in the file needs no alignment.
uint32_t Read32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int32_t PlacedCount() {
    return g_haveMessages ? g_messages.placed : 0;
}

int32_t WalkMotion(Task* task);

const PeopleVariant kJungleVariant = {
    JunglePeopleModels, 3,          JunglePeopleMotions, 2, 1, kTalkMotion, 1, kWalkMotion,
    kFlinchMotion,      WalkMotion, PlacedCount};

// The x difference is negated to match WalkMotion, which subtracts the cosine from x and adds the
// sine to z. A target toward negative x gives 0, one toward positive z about 16384.
int32_t HeadingOf(float dx, float dz) {
    return static_cast<int32_t>(std::atan2(dz, -dx) * kAngleScale);
}

GroupHolder* HolderOf(const Task* group) {
    return group != nullptr && group->work4 != nullptr ? static_cast<GroupHolder*>(group->work4->words[0].p)
                                                       : nullptr;
}

void GroupDestructor(Task* task) {
    GroupHolder* h = HolderOf(task);
    if (h == nullptr) return;
    // The buffer goes first, since its pointer is stored in the holder. Clearing the word
    // afterwards makes HolderOf return null from then on.
    GameFree(h->buffer);
    GameFree(h);
    task->work4->words[0].p = nullptr;
}

int32_t Language() {
    const int32_t l = GetScreenSettings().language;
    return l >= 0 && l < kLanguages ? l : kEnglish;
}

void LoadMessages() {
    // Earlier hints and messages are dropped before anything can fail, so a failed load leaves
    // none rather than those of another character.
    SetFieldHintTable(nullptr);
    g_haveMessages = false;
    char name[24];
    if (!JDPeopleMessageFileName(JDCharacter(), GetScreenSettings().language,
                                 GetEventFlag(kJDStoryFlagLastStory) != 0, name, sizeof name))
        return;
    uint32_t read = 0;
    if (HubFieldBuffer == nullptr || ReadSystemFile(name, HubFieldBuffer, kHubFieldBufferSize, &read) != 0) {
        // The file layer has named a file that is there but cannot be read or is too large.
        if (HubFieldBuffer == nullptr || !SystemFileRefusalSaid(name))
            DebugPrintf("JDPeopleSetup: %s missing or larger than the field buffer; no messages\n", name);
        return;
    }
    if (!JDFieldMessageParse(HubFieldBuffer, read, &g_messages)) return;
    g_haveMessages = true;
    SetFieldHintTable(&g_messages.hints);
}

void FreeGroup(Task* manager) {
    Task* group = static_cast<Task*>(manager->work->user1.p);
    // Cleared before the task is freed, so JDWalkerGroup cannot return a group that is going away.
    // The live check covers a group that has already ended by itself.
    manager->work->user1.p = nullptr;
    if (group != nullptr && IsTaskLive(group)) FreeTask(group);
}

// A walker's path state: its slot in the group's holder (kept in the work's value).
PathWalker* StateOf(const Task* walker, GroupHolder** holder) {
    GroupHolder* h = HolderOf(walker->parent);
    const uint32_t slot = walker->work->value;
    if (holder != nullptr) *holder = h;
    // The unsigned comparison also rejects the slot -1 that JDWalkerSetup stores when no path
    // matched.
    return h != nullptr && slot < static_cast<uint32_t>(h->paths) ? &h->walker[slot] : nullptr;
}

// The walker stops for player 1 within its radius + 10 and walks on beyond its radius + 20; no talk
// logic while it talks or flinches or beyond its range.
int32_t AvoidPlayer(Task* task) {
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    if (st->next == kTalkMotion || st->next == kFlinchMotion) return 0;
    if (w->scale.x < w->scale.y) return 0;
    return StopForPlayer1(w, st, kWalkMotion, [](const PeopleState*) { return kIdleMotion; });
}

// Walks from point `index` toward the next point in its direction, turning at most 910 a frame; the
// height follows the path between the points, then the ground just above is taken when it is near.
int32_t WalkMotion(Task* task) {
    // Returns before any movement, so walkers stand still while drawing is skipped.
    if (DrawsSkipped()) return 1;
    TaskWork* w = task->work;
    PeopleState* st = GetPeopleState(task);
    GroupHolder* h = nullptr;
    PathWalker* ws = StateOf(task, &h);
    if (ws == nullptr) return 1;
    const JDWalkerPath path{ws->points, ws->count};
    if (ws->count > 1) {
        int32_t target = ws->index + ws->direction;
        // At either end the walker turns back. With 4 points, at index 3 and direction 1, the
        // target 4 is out of range, so the direction becomes -1 and the target 2. Paths with a
        // single point never get here.
        if (target < 0 || target >= ws->count) {
            ws->direction = static_cast<int8_t>(-ws->direction);
            target = ws->index + ws->direction;
        }
        const VECTOR from = JDPathPoint(h->buffer, path, ws->index);
        const VECTOR to = JDPathPoint(h->buffer, path, target);
        const float v = ws->speed * st->kind->walkSpeed;
        const int32_t desired = HeadingOf(to.x - w->position.x, to.z - w->position.z);
        // Reducing the difference to signed 16 bits picks the shorter way round. From -32000 to
        // 32000 the raw 64000 becomes -1536, is limited to -910, and the new angle is stored as
        // 32626.
        int32_t diff = static_cast<int16_t>(static_cast<uint16_t>(desired - w->angle.y));
        diff = diff > kTurnLimit ? kTurnLimit : diff < -kTurnLimit ? -kTurnLimit : diff;
        w->angle.y = static_cast<int16_t>(static_cast<uint16_t>(w->angle.y + diff));
        // The step follows the direction the walker faces, not the straight line to the point, so
        // he walks a curve while still turning.
        w->position.x -= v * hxCos(w->angle.y);
        w->position.z += v * hxSin(w->angle.y);
        const float lx = to.x - from.x, lz = to.z - from.z;
        const float length = std::sqrt(lx * lx + lz * lz);
        const float dx = to.x - w->position.x, dz = to.z - w->position.z;
        const float left = std::sqrt(dx * dx + dz * dz);
        // The share of the section covered, measured by what is left: length 20 with 5 to go gives
        // 0.75. A section of length 0 counts as finished, and the clamp handles a walker who is
        // farther from the target than the section is long.
        float t = length > 0.0f ? 1.0f - left / length : 1.0f;
        t = t < 0.0f ? 0.0f : t > 1.0f ? 1.0f : t;
        w->position.y = from.y + (to.y - from.y) * t;
        ws->position = static_cast<float>(ws->index) + static_cast<float>(ws->direction) * t;
        // Within one step of the target counts as arrival, which keeps the walker from
        // overshooting and circling the point.
        if (left <= v) {
            ws->index = target;
            ws->position = static_cast<float>(target);
        }
        // The probe starts 5 above the path height. Ground more than 15 away, or none at all, is
        // ignored and the path height stays.
        const float ground =
            GetGroundHeight(w->position.x, w->position.y + kProbeAbove, w->position.z, nullptr);
        if (ground != kNoGround && std::fabs(ground - w->position.y) <= kProbeReach) w->position.y = ground;
    }
    const MotionSpeed& m = st->kind->motions[kWalkMotion];
    w->user1.f += m.speed * kWalkSpeed;
    if (m.motion == nullptr || w->user1.f > static_cast<float>(m.motion->frameCount) - 1.0f)
        w->user1.f = 0.0f;
    return w->scale.y <= w->scale.x ? 1 : 0;
}

void ManagerDestroy(Task* task) {
    FreeGroup(task);
    if (g_manager == task) g_manager = nullptr;
}

} // namespace

VECTOR JDPathPoint(const uint8_t* data, const JDWalkerPath& path, int32_t i) {
    // Copied because the file data may not be aligned for floats. There is no range check here: i
    // must lie within the path's count, which JDParsePathFile has checked against the file size.
    float v[3];
    std::memcpy(v, data + path.offset + size_t(i) * kPointBytes, sizeof v);
    return {v[0], v[1], v[2]};
}

bool JDPeopleMessageFileName(int32_t character, int32_t language, bool lastStory, char* out, size_t size) {
    // A character without a letter is refused even in the last story. Character 0 in English gives
    // jd_mes_t_e.bin, or jd_mes_x_e.bin in the last story.
    if (character < 0 || character >= 8 || kCharacterLetters[character] == 0) return false;
    const char c = lastStory ? kLastStoryLetter : kCharacterLetters[character];
    const char l = kLanguageLetters[language >= 0 && language < 5 ? language : kEnglish];
    std::snprintf(out, size, "jd_mes_%c_%c.bin", c, l);
    return true;
}

// Reads up to kJDWalkers records of offset and point count and returns how many there are. One bad
// record rejects the whole file with 0, even if earlier records have already been written to out.
int32_t JDParsePathFile(const uint8_t* data, size_t size, JDWalkerPath* out) {
    if (data == nullptr) return 0;
    int32_t n = 0;
    for (; n < kJDWalkers; ++n) {
        const size_t at = size_t(n) * kRecordBytes;
        if (at + 4 > size) break; // the file ends without its 0 record
        const uint32_t offset = Read32(data + at);
        if (offset == 0) break;
        if (at + kRecordBytes > size) {
            DebugPrintf("%s: record %d is cut off; no walkers\n", kJDPathFile, static_cast<int>(n));
            return 0;
        }
        const uint32_t count = Read32(data + at + 4);
        // Testing the offset first keeps size - offset from wrapping, and the 64-bit product
        // cannot overflow. In a file of 100 bytes, 5 points at offset 40 just fit (60 bytes),
        // while 6 need 72 and are refused.
        if (offset > size || uint64_t(count) * kPointBytes > size - offset) {
            DebugPrintf("%s: path %d (offset %u, %u points) lies outside the file; no walkers\n", kJDPathFile,
                        static_cast<int>(n), offset, count);
            return 0;
        }
        out[n] = JDWalkerPath{offset, static_cast<int32_t>(count)};
    }
    return n;
}

void JDPeopleSetup() {
    LoadMessages();
    SetStageHintFallback(kFallbacks[Language()]);
    // A manager left from an earlier set-up is freed first; its destructor takes the old walker
    // group with it.
    if (g_manager != nullptr && IsTaskLive(g_manager)) FreeTask(g_manager);
    g_manager = CreateTask(kTaskFlagTaskWork, kManagerLevel, JDPeopleManagerExec);
    if (g_manager == nullptr) return;
    KeepTaskPointer(&g_manager);
    g_manager->destructor = ManagerDestroy;
    // Run once directly, so the field events and the group start now rather than on the manager's
    // first turn.
    JDPeopleManagerExec(g_manager);
}

void JDPeopleManagerExec(Task* task) {
    TaskWork* w = task->work;
    // user0 tells whether the current act has been started and value remembers which act that was.
    // A change of act only tears down and clears user0; the next call then starts the new act.
    if (w->user0.u == 0) {
        JDFieldEventStart();
        Task* group = JDWalkerGroupLoad(JDAct());
        w->user1.p = group;
        w->value = static_cast<uint32_t>(JDAct());
        w->user0.u = 1;
        return;
    }
    if (static_cast<uint32_t>(JDAct()) == w->value) return;
    JDFieldEventEnd();
    FreeGroup(task);
    w->user0.u = 0;
}

Task* JDPeopleManager() {
    return g_manager;
}

Task* JDWalkerGroup() {
    return g_manager != nullptr && g_manager->work != nullptr ? static_cast<Task*>(g_manager->work->user1.p)
                                                              : nullptr;
}

Task* JDWalkerGroupLoad(int32_t act) {
    if (act != kWalkerAct) return nullptr;
    const uint32_t fileSize = GetSystemFileSize(kJDPathFile);
    if (fileSize == 0) return nullptr;
    // Rounded up to whole blocks of 2048: a file of 5000 bytes gets 6144.
    const uint32_t size = (fileSize + kBlock - 1) / kBlock * kBlock;
    auto* buffer = static_cast<uint8_t*>(GameMalloc(size));
    auto* holder = static_cast<GroupHolder*>(GameCalloc(1, sizeof(GroupHolder)));
    Task* group = buffer != nullptr && holder != nullptr
                      ? CreateTask(kTaskFlagWork4, kGroupLevel, JDWalkerGroupRun)
                      : nullptr;
    if (group == nullptr) {
        // Until a group task exists this function owns both blocks and must free them itself. Once
        // the holder is stored in the task, GroupDestructor does it, which is why a failed read
        // below just frees the task.
        GameFree(buffer);
        GameFree(holder);
        return nullptr;
    }
    holder->buffer = buffer;
    group->work4->words[0].p = holder;
    group->destructor = GroupDestructor;
    uint32_t read = 0;
    if (ReadSystemFile(kJDPathFile, buffer, size, &read) != 0) {
        FreeTask(group);
        return nullptr;
    }
    holder->size = read;
    holder->paths = JDParsePathFile(buffer, read, holder->path);
    JDWalkerGroupCreate(group);
    return group;
}

// Makes one walker per valid path and returns how many were set up. It runs again after a pause
// and reuses the holder's paths, so the file is not read a second time.
int32_t JDWalkerGroupCreate(Task* group) {
    GroupHolder* h = HolderOf(group);
    if (h == nullptr) return 0;
    const int32_t placed = g_haveMessages ? g_messages.placed : 0;
    int32_t made = 0;
    for (int32_t i = 0; i < h->paths; ++i) {
        Task* walker = CreateChildTask(kTaskFlagTaskWork, PeopleExec, group);
        if (walker == nullptr) break;
        // The walkers' messages follow the placed ones: with 3 placed, the last row's offset 4
        // gives message 7. The result is kept to 8 bits.
        const int32_t message = (kRows[i].message + (placed & 0xFF)) & 0xFF;
        if (JDWalkerSetup(walker, h->path[i], 0, kRows[i].model, message)) ++made;
    }
    return made;
}

// Gives the walker its path slot, found by the path's offset, and puts it at the path's start. On
// false the walker task has already been freed and the caller must not touch it.
bool JDWalkerSetup(Task* walker, const JDWalkerPath& path, int32_t start, int32_t model, int32_t message) {
    TaskWork* w = walker->work;
    GroupHolder* h = HolderOf(walker->parent);
    int32_t slot = -1;
    for (int32_t i = 0; h != nullptr && i < h->paths; ++i)
        if (h->path[i].offset == path.offset) slot = i;
    w->angle.x = model;
    w->scale.z = static_cast<float>(message);
    w->value = static_cast<uint32_t>(slot);
    if (slot < 0 || path.count < 1 || JDTownspersonSetup(walker, kWalkMotion) == 0) {
        FreeTask(walker);
        return false;
    }
    PathWalker& s = h->walker[slot];
    // The walker begins at point 0 heading for higher indices; `start` only sets the stored path
    // parameter.
    s = PathWalker{path.offset, path.count, 0, static_cast<float>(start), kWalkSpeed, 1};
    const VECTOR p0 = JDPathPoint(h->buffer, path, 0);
    const VECTOR p1 = JDPathPoint(h->buffer, path, path.count > 1 ? 1 : 0);
    // The height stays 0 until the first WalkMotion step on a path of several points takes it from
    // the path and the ground.
    w->position = {p0.x, 0.0f, p0.z};
    w->angle.y = HeadingOf(p1.x - p0.x, p1.z - p0.z);
    GetPeopleState(walker)->preStep = AvoidPlayer;
    walker->destructor = PeopleDestructor;
    return true;
}

// This and JDWalkerGroupPaused hand each other over as the group's next exec, so the two must be
// kept as a pair.
void JDWalkerGroupRun(Task* task) {
    RunWalkerGroup(task, JDWalkerGroupPaused);
}

void JDWalkerGroupPaused(Task* task) {
    PauseWalkerGroup(
        task, [](Task* group) { JDWalkerGroupCreate(group); }, JDWalkerGroupRun);
}

int32_t JDTownspersonSetup(Task* task, int32_t firstMotion) {
    return PeopleSetupFor(task, kJungleVariant, firstMotion);
}

int32_t JDPlacedMessageCount() {
    return PlacedCount();
}
