/*
 * Maps level numbers to their master and background tasks, and sets up the level, its background
 * and the player from the shared game state. The state holds three level and act pairs: requests
 * write the next pair, EnterNextLevelAct makes it current, and the pair it replaces becomes the
 * previous one, which SetReturnToField can turn back into a request. The player's start is chosen
 * from checkpoints, a pending entry, field entrances or tables. The reset functions prepare this
 * state for a stage or a new game.
 */
#include "leveltables.h"

#include "Advertise/hud.h"
#include "Advertise/l_edit.h"
#include "Advertise/mission.h"
#include "Advertise/savedata.h"
#include "Advertise/stageui.h"
#include "bosses/bossstate.h"
#include "bosses/bremmock.h"
#include "bosses/finalbattle.h"
#include "bosses/kessikbattle.h"
#include "bosses/nyru0.h"
#include "bosses/nyru2.h"
#include "bosses/nyru4.h"
#include "bosses/nyru6level.h"
#include "bosses/okkavanarena.h"
#include "bosses/q407.h"
#include "bosses/q407mk2.h"
#include "bosses/vaskor.h"
#include "characters/players.h"
#include "collision/camera.h"
#include "collision/collision.h"
#include "collision/gravity.h"
#include "collision/landtable.h"
#include "content/leveldata.h"
#include "fields/city/cityfield.h"
#include "fields/fieldentry.h"
#include "fields/fortress/fifield.h"
#include "fields/fortress/fkbackdrop.h"
#include "fields/fortress/fkfield.h"
#include "fields/jungle/jdfield.h"
#include "fields/past/pastfield.h"
#include "gamestate.h"
#include "garden/garden.h"
#include "host/random.h"
#include "itemicons.h"
#include "lib3d/drawstate.h"
#include "mainloop.h"
#include "minigames/cartrace.h"
#include "minigames/cartracehud.h"
#include "minigames/hammer.h"
#include "minigames/sandboard.h"
#include "minigames/shooting.h"
#include "minigames/shootmaster.h"
#include "modedispatch.h"
#include "objects/checkpoint.h"
#include "objects/sprites.h"
#include "objects/storysequence.h"
#include "player/kipopartner.h"
#include "player/kiporace.h"
#include "player/player.h"
#include "render/stagedisplay.h"
#include "render/stagelights.h"
#include "render/texlist.h"
#include "render/texture.h"
#include "soundqueue.h"
#include "stageload.h"
#include "stagemode.h"
#include "stages/cobbrith.h"
#include "stages/drummet.h"
#include "stages/kaldreth.h"
#include "stages/levelstate.h"
#include "stages/lumbrio.h"
#include "stages/pompell.h"
#include "stages/rastovin.h"
#include "stages/teshvan.h"
#include "stages/teshvanbg.h"
#include "stages/thimbray.h"
#include "stages/tolvisk.h"
#include "stages/vorrasp.h"
#include "stages/yorrel.h"
#include "stages/yorrelbg.h"
#include "task.h"

namespace {

// Levels run from 0 to 42. The value 43 also closes the start position, field return and menu
// successor tables, so it cannot become a real level without changing those loops.
constexpr int kLevelCount = 43;

// The levels' master and background task routines. The levels' own subsystems enter theirs here; a null
// entry is a level without one.
struct LevelTaskTable {
    TaskFunc master[kLevelCount] = {};
    TaskFunc background[kLevelCount] = {};
};
// Evaluated at compile time, so the tables are ready before any code runs. A slot assigned twice
// silently keeps the later routine, so the index of an added level must not be taken already, by a
// number or by a named constant.
constexpr LevelTaskTable BuildLevelTasks() {
    LevelTaskTable t;
    t.master[1] = TolviskMasterExec;
    t.background[1] = InitTolviskBackground;
    t.master[2] = ThimbrayMasterExec;
    t.background[2] = InitThimbrayBackground;
    t.master[3] = PompellMasterExec;
    t.background[3] = PompellBackgroundInit;
    t.master[4] = RastovinMasterExec;
    t.background[4] = RastovinBackgroundInit;
    t.master[5] = KaldrethMasterExec;
    t.background[5] = KaldrethBackgroundExec;
    t.master[6] = VorraspLevelTask;
    t.background[6] = VorraspBgTask;
    t.master[7] = TeshvanLevelTask;
    t.background[7] = TeshvanBgTask;
    t.master[8] = YorrelLevelTask;
    t.master[9] = LumbrioLevelTask;
    t.background[8] = YorrelBgTask;
    t.master[10] = DrummetLevelTask;
    t.background[10] = DrummetBgTask;
    t.master[12] = CobbrithLevelTask;
    t.background[12] = CobbrithBgTask;
    t.master[kNyru0Level] = Nyru0MasterExec;
    t.background[kNyru0Level] = Nyru0BackgroundExec;
    t.master[kNyru2Level] = Nyru2MasterExec;
    t.background[kNyru2Level] = Nyru2BackgroundExec;
    t.master[kNyru4Level] = Nyru4MasterExec;
    t.background[kNyru4Level] = Nyru4BackgroundExec;
    t.master[18] = Nyru6MasterExec;
    t.background[18] = Nyru6BgExec;
    t.master[kNyru7Level] = Nyru7Master;
    t.background[kNyru7Level] = Nyru7Background;
    t.master[20] = VaskorMaster;
    t.background[20] = VaskorBgExec;
    t.master[21] = BremmockMaster;
    t.background[21] = BremmockBgExec;
    t.master[22] = OkkavanLevelMaster;
    t.background[22] = OkkavanBackground;
    t.master[24] = Q407BossMaster; // no background task
    t.master[kKessikLevel] = KessikMaster;
    t.background[kKessikLevel] = KessikBackground;
    t.master[kQ407Mk2Level] = Q407Mk2MasterStart;
    t.background[kQ407Mk2Level] = Q407Mk2Background;
    for (int level = kQMFirstLevel; level <= kQMLastLevel; ++level) {
        t.master[level] = QMFieldMasterExec;
        t.background[level] = QMFieldBackgroundExec;
    }
    t.master[kJDLevel] = JDFieldMasterExec;
    t.background[kJDLevel] = JDFieldBgExec;
    t.master[kFKLevel] = FKFieldMasterExec;
    t.background[kFKLevel] = FKFieldBackgroundExec;
    t.master[kFKInsideLevel] = FKInsideMasterExec;
    t.background[kFKInsideLevel] = FKInsideBackgroundExec;
    t.master[kPastLevel] = PastFieldMasterExec;
    t.master[0] = HammerMasterExec;
    t.master[35] = CartRaceMasterExec;
    t.background[35] = CartRaceSkyExec;
    t.master[36] = ShootMasterAct1; // the shooting game's acts; no background task
    t.master[37] = ShootMasterAct2;
    t.background[kPastLevel] = PastFieldBackgroundExec;
    t.master[38] = SandMaster;
    for (int level = 39; level <= 42; ++level)
        t.master[level] = PomiMainExec; // the garden main task; no background task
    t.background[38] = SandBackground;
    return t;
}
constexpr LevelTaskTable LevelTasks = BuildLevelTasks();
constexpr const TaskFunc (&MasterTasks)[kLevelCount] = LevelTasks.master;
constexpr const TaskFunc (&BackgroundTasks)[kLevelCount] = LevelTasks.background;

// Three 24-bit background colours per level.
constexpr uint32_t kBackgroundColors[kLevelCount][3] = {
    {0x002010, 0x103042, 0x304486}, {}, {}, {}, {0x001040, 0x401074, 0x807474}, {}, {}, {},
    {0xCCCCCC, 0xDDDDDD, 0xEEEEEE},
};

// Guards the indexing of the per-level tables; level numbers can be out of range, as SetLevelAct
// stores values up to 255.
bool InRange(int level) {
    return level >= 0 && level < kLevelCount;
}

// The result is 0 to 255 and never negative: -1 becomes 255 and 300 becomes 44.
int16_t LowByte(int32_t v) {
    return static_cast<int16_t>(v & 0xFF);
}

// Level 26, act 5 gives 0x1A05. Both parts are masked, so a negative act cannot spill into the
// level's byte.
int32_t Pack(int level, int act) {
    return (level & 0xFF) << 8 | (act & 0xFF);
}

// Characters 0, 2, 3, 5, 6, 7 in their compact order 0-5; -1 for the others.
int CompactIndex(int character) {
    switch (character) {
    case kCharacterTorvo:
        return 0;
    case kCharacterKipo:
        return 1;
    case kCharacterBrudo:
        return 2;
    case kCharacterLirra:
        return 3;
    case kCharacterQ408:
        return 4;
    case kCharacterDunmo:
        return 5;
    default:
        return -1;
    }
}

// Levels 30 and 31 lie between the two ranges and are left out: their start comes from the start
// position table instead of RunFieldEntrance.
bool IsFieldWithEntrances(int level) {
    return (level >= 26 && level <= 29) || (level >= 32 && level <= 34);
}

// The first matching row wins. Null covers both a character without a table and a level and act
// without a row, so callers must supply their own default.
const StartPosition* FindStartRow(int character, int level, int act) {
    for (const StartPosition* r = GetStartPositionTable(character); r != nullptr && r->level != 43; ++r)
        if (r->level == level && r->act == act) return r;
    return nullptr;
}

// In the shooting levels 36 and 37 the plane replaces the usual routine for Torvo and Kipo only;
// the other characters keep theirs. Null means that no player task is made.
TaskFunc PlayerMainFor(int character, int level) {
    bool shooting = level == 36 || level == 37;
    switch (character) {
    case kCharacterTorvo:
        return shooting ? ShootPlaneExec : TorvoMain;
    case kCharacterKipo:
        return shooting ? ShootPlaneExec : KipoMain;
    case kCharacterBrudo:
        return BrudoMain;
    case kCharacterLirra:
        return LirraMain;
    case kCharacterQ408:
        return Q408Main;
    case kCharacterDunmo:
        return DunmoMain;
    default:
        return nullptr;
    }
}

} // namespace

Task* CreateLevelTask() {
    GameStateWords& gs = GetGameState();
    // Cleared first, so that a level without a master does not keep a pointer to the last level's
    // task.
    gs.levelTask = nullptr;
    // The title card held the screen while the level loaded: every frame of play is presented again from
    // the master's set-up on (for a level without a master as well, or play would go on behind the card's
    // last picture). A master holds it again itself before an act change it starts.
    GetFrameEndState().presentHold = 0;
    // Both resets come before the table test, so they also run for a level that has no master.
    ResetStageLevelWork(gs.level);
    ResetBossState();
    if (!InRange(gs.level) || MasterTasks[gs.level] == nullptr) return nullptr;
    // Masters go into task level 0; that of level 19 goes into level 1, which the background and
    // player tasks use as well.
    gs.levelTask = CreateTask(kTaskFlagTaskWork, gs.level == 19 ? 1 : 0, MasterTasks[gs.level]);
    return gs.levelTask;
}

Task* CreateLevelBgTask() {
    int level = GetGameState().level;
    if (!InRange(level)) return nullptr;
    // The colours are set before the task test, so a level without a background task gets them
    // too. Only levels 0, 4 and 8 have colours of their own; the empty rows give three zeros.
    SetBackgroundColor(kBackgroundColors[level][0], kBackgroundColors[level][1], kBackgroundColors[level][2]);
    if (BackgroundTasks[level] == nullptr) return nullptr;
    return CreateTask(kTaskFlagTaskWork, 1, BackgroundTasks[level]);
}

// Makes player 0 for the current character and level. The order matters: the task's value must be
// filled before the start position is set, and the player must be placed before the partner is
// created from its task. An unknown character or a failed CreateTask ends the set-up after the
// tables have been cleared.
void CreatePlayerTasks() {
    ClearPlayerTables();
    GameStateWords& gs = GetGameState();
    TaskFunc main = PlayerMainFor(gs.character, gs.level);
    if (main == nullptr) return;
    Task* task = CreateTask(kTaskFlagMotionWork | kTaskFlagTaskWork | kTaskFlagWork3, 1, main);
    if (task == nullptr) return;
    // SetPlayerStartPosition reads both bytes back to learn whom it is placing; character 2 gives
    // 0x0200.
    task->work->value = static_cast<uint32_t>(gs.character) << 8; // player index 0 in the low byte
    PlayerTasks[0] = task;
    KeepTaskPointer(&PlayerTasks[0]);
    PlayerTaskWorks[0] = task->work;
    PlayerMotionWorks[0] = task->motionWork;
    SetPlayerStartPosition(task->work);
    // The plane flies alone: no partner follows it in the shooting levels.
    const bool shooting = gs.level == 36 || gs.level == 37;
    if (gs.character == kCharacterTorvo && ModeWord != kTopModeMission && !GetStoryProgress().lastStory &&
        !shooting)
        CreateKipoPartner(task);
    SetupKipoRace(gs.character, 1, gs.level);
}

// Switches character together with what depends on it: texture lists, motions, option byte, a
// minimum of lives and the item row.
void SetCurrentCharacter(int32_t character) {
    GameStateWords& gs = GetGameState();
    // Must come before the new number is stored, since the lists to release are those of the old
    // character.
    ReleaseCharacterTexLists(gs.character);
    gs.character = static_cast<uint16_t>(character);
    LoadCharacterMotions(character);
    int index = CompactIndex(character);
    // A character without a compact index leaves the option byte of the previous one in force.
    if (index >= 0) CurrentOptionByte = CharacterOptionBytes[index];
    if (GetLives() < 4) ResetLives();
    ItemIconRowInit();
}

int32_t GetCurrentCharacter() {
    return GetGameState().character;
}

// Changes the number alone: unlike SetCurrentCharacter it loads and releases nothing and leaves
// the option byte, lives and item row as they are.
void SetCharacterRaw(int32_t character) {
    GetGameState().character = static_cast<uint16_t>(character);
}

// Changes the current pair at once, without going through the next pair. The old pair is saved
// first, because SetReturnToField later goes back to it.
int32_t SetLevelAct(int32_t level, int32_t act) {
    GameStateWords& gs = GetGameState();
    gs.previousLevel = gs.level;
    gs.previousAct = gs.act;
    gs.level = LowByte(level);
    gs.act = LowByte(act);
    return gs.level;
}

// Records the destination only; play stays where it is until EnterNextLevelAct copies the pair.
void SetNextLevelAct(int32_t level, int32_t act) {
    GameStateWords& gs = GetGameState();
    gs.nextLevel = static_cast<int16_t>(level);
    gs.nextAct = static_cast<int16_t>(act);
}

void GoToLevelAct(int32_t level, int32_t act) {
    SetNextLevelAct(level, act);
    RequestStageEnd(kStageEndChangeLevel);
}

void RequestStageRestart() {
    RequestStageEnd(kStageEndRestart);
}

// The current pair has to be saved before it is overwritten. The next pair keeps its values, so a
// second call would make previous and current the same.
void EnterNextLevelAct() {
    GameStateWords& gs = GetGameState();
    gs.previousLevel = gs.level;
    gs.previousAct = gs.act;
    gs.level = gs.nextLevel;
    gs.act = gs.nextAct;
}

// Makes the previous level and act the next destination and picks where the player will stand
// there. SetPlayerStartPosition uses the chosen row later; StageStateReset clears it, so it must
// not run in between.
void SetReturnToField() {
    GameStateWords& gs = GetGameState();
    gs.nextLevel = gs.previousLevel;
    gs.nextAct = gs.previousAct;
    gs.pendingEntry = nullptr;
    for (const StartPosition* r = GetFieldReturnTable(gs.character); r != nullptr && r->level != 43; ++r) {
        // Rows are keyed by the level being left, not by the field returned to. Without a matching
        // row pendingEntry stays null and the ordinary start rules apply.
        if (r->level == gs.level) {
            gs.pendingEntry = r;
            break;
        }
    }
    // Leaving level 3 leads to act 5, whichever act it was entered from.
    if (gs.level == 3) gs.nextAct = 5;
}

int32_t GetLevelAct() {
    return Pack(GetGameState().level, GetGameState().act);
}
int32_t GetPreviousLevelAct() {
    return Pack(GetGameState().previousLevel, GetGameState().previousAct);
}
int32_t GetNextLevelAct() {
    return Pack(GetGameState().nextLevel, GetGameState().nextAct);
}
int32_t GetRetryCount() {
    return GetGameState().retryCount;
}

void SetEntrance(int32_t entrance) {
    GetGameState().entrance = LowByte(entrance);
}
// Replaces the low byte of x with the entrance and keeps the byte above it: x 0x1234 with entrance
// 2 gives 0x1202. Higher bits are dropped.
int32_t GetEntrance(int32_t x) {
    return (x & 0xFF00) | (GetGameState().entrance & 0xFF);
}

// Action covers levels 0-25 and 35-38. Everything else counts as field, including the garden
// levels 39-42 and numbers out of range.
int32_t GetLevelClass() {
    int level = GetGameState().level;
    return (level >= 0 && level <= 25) || (level >= 35 && level <= 38) ? kLevelClassAction : kLevelClassField;
}

int32_t IsGardenLevel() {
    int level = GetGameState().level;
    return level >= 39 && level <= 42 ? 1 : 0;
}

int32_t IsGamePaused() {
    int mode = GetGameState().stageMode;
    return mode == kStageModePause || mode == kStageModeHeld ? 1 : 0;
}

int32_t CanChangeAct() {
    int mode = GetGameState().stageMode;
    return mode == kStageModeRestartFade || mode == kStageModeStartPlay || mode == kStageModePlay ? 1 : 0;
}

// A request made in another stage mode is dropped, not kept for later; ChangeActNow skips this
// test.
void ChangeAct(int32_t n) {
    if (CanChangeAct()) ChangeActNow(n);
}

// Moves n acts on within the same level, swapping textures and land table. Data of the old act is
// released while gs.act still names it, and the new data is loaded after the number has changed;
// moving the assignment would release or load the wrong act.
void ChangeActNow(int32_t n) {
    GameStateWords& gs = GetGameState();
    StopAllSE();
    if (ModeWord == kTopModeMission) ReleaseMissionData();
    ReleaseKeyedTexLists(Pack(gs.level, gs.act));
    ReleaseLandTable(gs.level, gs.act);
    gs.act = static_cast<int16_t>(gs.act + n);
    // Past act 7 the count goes to 0 rather than wrapping by the remainder: from act 6, n = 3
    // gives 9 and then 0, not 1.
    if (gs.act > 7) gs.act = 0;
    if (IsGardenLevel()) ClearLandTableSlot(gs.level, gs.act);
    // Levels 33 and 34 skip this step at an act change.
    if (gs.level != 33 && gs.level != 34) SetStageLights();
    LoadKeyedTexLists(Pack(gs.level, gs.act));
    LoadLandTable(gs.level, gs.act);
    GetStoryProgress().fieldFrames = 0;
    // Mission data was released before the change and is read again only now, when the new act's
    // number and land table are in place.
    if (ModeWord == kTopModeMission) {
        ReadMissionData();
        MissionResetTarget();
    }
}

// Places the player by the first source that applies: a valid checkpoint, a pending entry, a field
// entrance, then the start position table. It then fills the position history and the restart
// point from the outcome, so those steps have to stay after the placement.
void SetPlayerStartPosition(TaskWork* work) {
    GameStateWords& gs = GetGameState();
    int character = static_cast<int>((work->value >> 8) & 0xFF);
    int player = static_cast<int>(work->value & 0xFF);
    // Torvo in level 8, acts 1 and 2, is not moved to his table row: the work keeps the position
    // it has, unless a checkpoint or pending entry applies or the menu stage asks for the special
    // start.
    bool special = character == kCharacterTorvo && gs.level == 8 && (gs.act == 1 || gs.act == 2);
    bool specialStart = special && ModeWord == kTopModeMenuStage && MenuSpecialStartFlag() != 0;
    if (ValidateCheckpoints() != 0) {
        GetCheckpointStart(&work->position, &work->angle);
    } else {
        // The timer restarts only in the act the stage was loaded with, so a player placed after
        // an act change keeps the running time. Level 9 never restarts it here, nor does a start
        // from a checkpoint.
        if (gs.act == gs.loadAct && gs.level != 9) {
            ResetTimer();
            if (character == kCharacterQ408) SetStageTime(3, 0);
        }
        if (gs.pendingEntry != nullptr) {
            work->position = gs.pendingEntry->position;
            work->angle = {0, gs.pendingEntry->angleY, 0};
            // Used once: the next placement falls back to the ordinary rules.
            gs.pendingEntry = nullptr;
        } else if (IsFieldWithEntrances(gs.level)) {
            RunFieldEntrance(gs.level, work);
        } else if (!special || specialStart) {
            const StartPosition* row = FindStartRow(character, gs.level, gs.act);
            // Without a row the player starts at the origin, facing angle 0.
            work->position = row != nullptr ? row->position : VECTOR{0.0f, 0.0f, 0.0f};
            work->angle = {0, row != nullptr ? row->angleY : 0, 0};
        }
    }
    if (gs.level != 8 && gs.level != 9) FillPlayerHistory(player, &work->position, &work->angle);
    if (character == kCharacterQ408) {
        int32_t minutes = 0, seconds = 0;
        GetTimeMinSec(&minutes, &seconds);
        // Guarantees this character a minimum at the start, even from a checkpoint: a clock at
        // 0:45 is set anew with (1, 0), one at 1:10 is left alone.
        if (minutes == 0) SetStageTime(1, 0);
    }
    if (player == 0 && gs.level >= 0 && gs.level <= 14) {
        // In the special case the work's position need not be the table row, so the restart point
        // is looked up separately; a missing row again means the origin.
        if (special && !specialStart) {
            const StartPosition* row = FindStartRow(character, gs.level, gs.act);
            VECTOR at = row != nullptr ? row->position : VECTOR{0.0f, 0.0f, 0.0f};
            ANGLE3 angle = {0, row != nullptr ? row->angleY : 0, 0};
            SetRestartPoint(&at, &angle);
        } else {
            SetRestartPoint(&work->position, &work->angle);
        }
    }
}

void SetNextLevelAfterClear() {
    const GameStateWords& gs = GetGameState();
    SetNextLevelAfterClearFor(gs.level, gs.act);
}

// Chooses where the game goes after a level is cleared and stores it in the next pair, the
// entrance and the story record. The act plays no part in the choice.
void SetNextLevelAfterClearFor(int32_t level, int32_t act) {
    (void)act;
    GameStateWords& gs = GetGameState();
    // Level 35 has a fixed destination and returns before the table, the movie request and the
    // save.
    if (level == 35) {
        SetNextLevelAct(26, 5);
        SetEntrance(2);
        return;
    }
    // Used when the character has no table or the table has no row for the level: level 26, act 0,
    // entrance 0.
    int nextLevel = 26, nextAct = 0, entrance = 0;
    bool storyDone = CheckCharacterStoryFlag() != 0;
    for (const AfterClearRow* r = GetAfterClearTable(gs.character); r != nullptr && r->level != 255; ++r) {
        gs.movieRequest = storyDone ? 0 : r->movie;
        if (r->level != level) continue;
        int clears =
            gs.character < 8 && InRange(level) ? GetStoryProgress().clearCounts[gs.character][level] : 0;
        // A clear count of 1 takes the main route and other counts take the alternate, if there is
        // one. With altLevel 27, count 1 goes to nextLevel and count 2 to 27. A count of 0 also
        // takes the alternate, so the clear must be counted before this call. altLevel 0 means no
        // alternate, so level 0 cannot be one.
        if (clears == 1 || r->altLevel == 0) {
            nextLevel = r->nextLevel;
            nextAct = r->nextAct;
            entrance = r->entrance;
        } else {
            nextLevel = r->altLevel;
            nextAct = r->altAct;
            entrance = r->altEntrance;
        }
        break;
    }
    SetNextLevelAct(nextLevel, nextAct);
    SetEntrance(entrance);
    StoryRecord* record = GetStoryProgress().current;
    if (record != nullptr) {
        // Level 26, act 0 is stored as 0x1A00. The record must be filled before SaveGameOrDefer is
        // called; without a current record nothing is saved here.
        record->savedPosition = static_cast<int16_t>(Pack(nextLevel, nextAct));
        record->entrance = static_cast<int16_t>(entrance);
        SaveGameOrDefer();
    }
}

// Returns 1 when a following stage was set. A result of 0 has two forms: outside levels 15-25 the
// next pair becomes level 26, act 0, while at the end of the list, or for a stage not in it, the
// next pair is left unchanged.
int32_t SetNextLevelForMenuStage() {
    GameStateWords& gs = GetGameState();
    if (gs.level < 15 || gs.level > 25) {
        SetNextLevelAct(26, 0);
        return 0;
    }
    for (const LevelActPair* p = GetMenuStageSuccessors(gs.character); p != nullptr && p->level != 43; ++p) {
        if (p->level != gs.level || p->act != gs.act) continue;
        // The table's order is the order of play, so the successor is simply the next row. Reading
        // p[1] stays inside the table because p is not the closing row.
        if (p[1].level == 43) return 0;
        SetNextLevelAct(p[1].level, p[1].act);
        return 1;
    }
    return 0;
}

// Returns the stage state to idle and hands back the class of the current level, so gs.level must
// be set before the call. It also drops a pending entry, so one meant for the coming stage has to
// be set afterwards.
int32_t StageStateReset() {
    GameStateWords& gs = GetGameState();
    gs.stageMode = kStageModeIdle;
    gs.exitRequest = kStageEndNone;
    gs.movieRequest = 0;
    ResetGravity();
    gs.pauseSelection = 0;
    gs.pendingEntry = nullptr;
    // The option bit is inverted: with 0x2 set the flag is 0, with it clear the flag is 1.
    CameraOptionFlag = (CurrentOptionByte & 0x2) == 0 ? 1 : 0;
    if (GetLives() < 4) ResetLives();
    StopVibrationPort0();
    InstallStageRenderHook();
    return GetLevelClass();
}

void ResetStageCounters() {
    GameStateWords& gs = GetGameState();
    gs.retryCount = 0;
    ClearCheckpointFlags();
    ResetGravity();
    // Level 35 resets the rings whenever this runs, level 9 only while there is no player task; in
    // other levels this function leaves them alone.
    if (gs.level == 35 || (gs.level == 9 && PlayerTaskWorks[0] == nullptr)) ResetRings();
}

// Puts the whole game back to its starting state with Torvo as the character. SetCurrentCharacter
// has to precede StageStateReset, which derives the camera flag from the option byte chosen there.
void ResetGameState() {
    ResetSaveState();
    SetCurrentCharacter(kCharacterTorvo);
    ResetPlayTime();
    GetGameState().playTime = 0;
    ResetTimer();
    ResetRingsAndTimes();
    ResetStoryProgress();
    CameraOptionFlag = 0;
    StageStateReset();
    // The seed is a constant, so the generator is started from the same value at each reset.
    host::srand(0xdead0cab);
}
