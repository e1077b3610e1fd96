// The city's townspeople: the message files the content writes parse back to the writer's table wherever
// they are read to, bad files install nothing, and in the city (through the stage harness) the people
// stand, the walkers walk, stop for a talk and for the player, turn round when crowded, and a player who
// presses the talk button before one hears its message.
#include "Advertise/hints.h"
#include "content/citypeople.h"
#include "data/fieldtables.h"
#include "fields/city/citypeople.h"
#include "fields/city/citywalkers.h"
#include "fields/fieldmessages.h"
#include "player/playertables.h"
#include "player/playerwork.h"
#include "stageharness.h"
#include "task.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using stageharness::Stage;
using stageharness::StageSetup;

// Stores v low byte first whatever the host's byte order, so 0x01020304 becomes 04 03 02 01.
// Nothing checks the range: at + 4 must not pass the end of b.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// The inverse of Put32. The top byte is widened to uint32_t before its shift, because a uint8_t
// promotes to int and a value of 0x80 or more moved up by 24 would reach the sign bit.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

TEST(CityPeople, MessageFilesParseToTheWritersTableWhereverTheyAreRead) {
    const std::vector<FieldMessageSource> source = CityMessages();
    const auto placed = static_cast<uint32_t>(CityPlacedMessageCount());
    // The source holds the placed people's messages first and the walkers' after them, so an index
    // below placed belongs to a placed person.
    ASSERT_EQ(source.size(), placed + kQMWalkerMessages);
    const std::vector<uint8_t> file = BuildFieldMessageFile(placed, source, kQMMessageBase);
    // Addresses in the file count from kQMMessageBase and not from the buffer, so the parse has to
    // work wherever the bytes lie. The odd shift of 37 also puts the 16-bit and 32-bit values at
    // odd distances from the buffer's start.
    for (size_t shift : {0u, 37u}) {
        // The bytes before a shifted file are 0xCD, not zero, so a parser reading from the wrong
        // start meets junk instead of plausible empty values.
        std::vector<uint8_t> buffer(file.size() + shift, 0xCD);
        std::memcpy(buffer.data() + shift, file.data(), file.size());
        FieldMessageTable table;
        ASSERT_TRUE(QMFieldMessageParse(buffer.data() + shift, file.size(), &table));
        EXPECT_EQ(table.placed, static_cast<int32_t>(placed));
        ASSERT_EQ(table.hints.count, static_cast<int32_t>(source.size()));
        for (size_t e = 0; e < source.size(); ++e) {
            const HintEntry& entry = table.hints.entries[e];
            // The source script does not carry its end word. It is added here because the parsed
            // script is expected to finish with it.
            std::vector<int16_t> words(source[e].script.begin(), source[e].script.end());
            words.push_back(kHintEnd);
            for (size_t i = 0; i < words.size(); ++i)
                ASSERT_EQ(entry.script[i], words[i]) << "entry " << e;
            // The texts form one flat list of pointers, with a null after each group. Groups of
            // two pages and one page read as page, page, null, page, null, and t runs through them
            // without being reset between groups.
            auto* t = static_cast<const char* const*>(entry.texts);
            for (const auto& group : source[e].groups) {
                for (const std::string& page : group)
                    EXPECT_EQ(std::string(*t++), page) << "entry " << e;
                EXPECT_EQ(*t++, nullptr);
            }
        }
        // Installed, every message applies and shows its first page.
        SetFieldHintTable(&table.hints);
        HintRecord r{};
        // Indices start at 0 with the placed messages and go on into the walkers' ones. The
        // message at placed + 35 is compared with the last source entry, so this checks the far
        // end of the table.
        ASSERT_EQ(FindFieldHint(static_cast<int32_t>(placed) + 35, &r), 1);
        EXPECT_EQ(std::string(*static_cast<const char* const*>(r.texts)), source.back().groups[0][0]);
        // The installed table is a local of this pass and points into the local buffer, so it is
        // taken out before both go out of scope.
        SetFieldHintTable(nullptr);
    }
}

TEST(CityPeople, BrokenMessageFilesAreRefused) {
    const std::vector<FieldMessageSource> source = CityMessages();
    const auto placed = static_cast<uint32_t>(CityPlacedMessageCount());
    const std::vector<uint8_t> good = BuildFieldMessageFile(placed, source, kQMMessageBase);
    // The entries start after 8 header bytes and take 8 bytes each: the script's address at +0 and
    // the text list's address at +4. With three entries the last would begin at 8 + 8 * 2 = 24.
    const size_t entry0 = 8, lastEntry = 8 + 8 * (source.size() - 1);
    // Two lookups: entry 0 gives the address of its text list, and the list's first slot gives the
    // address of the first page. Subtracting the base turns a stored address into a position in
    // the file.
    const uint32_t firstText = Get32(good, Get32(good, entry0 + 4) - kQMMessageBase);
    // The extra 4 selects the second slot of the last entry's list. That slot must hold a page and
    // not the null ending a group, since the cases below subtract the base from it to find where
    // to start overwriting.
    const uint32_t lastText = Get32(good, Get32(good, lastEntry + 4) - kQMMessageBase + 4);
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // bytes to damage and the stored addresses of the two texts.
        void (*spoil)(std::vector<uint8_t>&, uint32_t, uint32_t);
    };
    const Case cases[] = {
        {"entry table past the end",
         [](std::vector<uint8_t>& b, uint32_t, uint32_t) {
             // Leaves room for a single 8-byte entry before the end of the file, so the second
             // entry would already lie outside it.
             Put32(b, 4, kQMMessageBase + static_cast<uint32_t>(b.size()) - 8);
         }},
        {"script before the base",
         [](std::vector<uint8_t>& b, uint32_t, uint32_t) { Put32(b, 8, kQMMessageBase - 2); }},
        {"script without its end",
         [](std::vector<uint8_t>& b, uint32_t, uint32_t last) {
             // Entry 0's script now starts at the last text, and from there to the end of the file
             // each byte becomes 'x'. Reading words from that point therefore runs off the end
             // without meeting an end word.
             Put32(b, 8, last);
             for (size_t i = last - kQMMessageBase; i < b.size(); ++i)
                 b[i] = 'x';
         }},
        {"text past the end",
         [](std::vector<uint8_t>& b, uint32_t, uint32_t) {
             // Bytes 12 to 15 hold the address of entry 0's text list, whose first slot is
             // replaced. In a file of 1000 bytes the positions run from 0 to 999, so base + 1000
             // is the first address outside.
             Put32(b, Get32(b, 12) - kQMMessageBase, kQMMessageBase + static_cast<uint32_t>(b.size()));
         }},
        {"text without its end",
         [](std::vector<uint8_t>& b, uint32_t, uint32_t last) {
             // The fill starts at a text and runs to the last byte, which removes the zero that
             // would end it. The scripts' addresses stay as they were, so here the fault lies in
             // the text alone.
             for (size_t i = last - kQMMessageBase; i < b.size(); ++i)
                 b[i] = 'x';
         }},
    };
    for (const Case& c : cases) {
        // Each case damages its own copy, so one kind of damage cannot hide another.
        std::vector<uint8_t> bad = good;
        c.spoil(bad, firstText, lastText);
        FieldMessageTable table;
        EXPECT_FALSE(QMFieldMessageParse(bad.data(), bad.size(), &table)) << c.what;
        // The count matters as well as the result: a refused file must not leave a partly filled
        // table behind.
        EXPECT_EQ(table.hints.count, 0) << c.what;
    }
    // The past's file takes offsets of 0 as none.
    std::vector<FieldMessageSource> past(source.begin(), source.begin() + kPastWalkerMessages);
    std::vector<uint8_t> file = BuildFieldMessageFile(0, past, kPastMessageBase);
    // Positions 8 and 12 are entry 0's script and text list addresses. An address of 0 lies
    // outside the file, yet this parser accepts it and gives null pointers, so a reader of such a
    // table has to expect entries without script or texts.
    Put32(file, 8, 0);
    Put32(file, 12, 0);
    FieldMessageTable table;
    ASSERT_TRUE(PastFieldMessageParse(file.data(), file.size(), &table));
    EXPECT_EQ(table.hints.entries[0].script, nullptr);
    EXPECT_EQ(table.hints.entries[0].texts, nullptr);
    // The same bytes that PastFieldMessageParse just took are refused here, so the two parsers
    // cannot stand in for each other.
    EXPECT_FALSE(JDFieldMessageParse(file.data(), file.size(), &table));
}

// Street paths: whole points are read field by field; a file cut short or holding a point the walkers
// could not stand on (a distance past 16 bits or below 0, an edge that is no number) is refused whole.
TEST(CityPeople, StreetPathsAreReadOrRefusedWhole) {
    // Writes the file form by hand, 20 bytes a point: the distance in bytes 0 to 3, then four
    // floats in the order xa, za, xb, zb. Building it field by field keeps the expected bytes
    // apart from the way StreetPoint lies in memory.
    auto bytesOf = [](const std::vector<StreetPoint>& points) {
        std::vector<uint8_t> out(points.size() * kStreetPointBytes);
        for (size_t i = 0; i < points.size(); ++i) {
            const StreetPoint& p = points[i];
            const float edges[4] = {p.xa, p.za, p.xb, p.zb};
            std::memcpy(&out[i * kStreetPointBytes], &p.distance, 4);
            std::memcpy(&out[i * kStreetPointBytes + 4], edges, 16);
        }
        return out;
    };
    // The second point sits exactly at the greatest distance allowed, so the accepted case tests
    // the limit itself and the case with one more tests the first value beyond it.
    const StreetPoint good[2] = {{0, 1.0f, 2.0f, 3.0f, 4.0f},
                                 {kStreetPathMaxDistance, -1.0f, 0.5f, 7.0f, 8.0f}};
    struct Case {
        const char* what;
        StreetPoint second;
        size_t cut; // bytes left off the end
        bool accepted;
    } cases[] = {
        {"a whole path", good[1], 0, true},
        {"one byte short", good[1], 1, false},
        {"a distance past 16 bits", {kStreetPathMaxDistance + 1, 0, 0, 0, 0}, 0, false},
        {"a distance below 0", {-1, 0, 0, 0, 0}, 0, false},
        {"an edge that is no number", {5, 0, std::nanf(""), 0, 0}, 0, false},
        {"an endless edge", {5, 0, 0, INFINITY, 0}, 0, false},
    };
    for (const Case& c : cases) {
        // The bad point comes second, after a good one. A parser that stored points as it went
        // would have written the first before noticing the second.
        std::vector<uint8_t> file = bytesOf({good[0], c.second});
        // Two points make 40 bytes. With one cut off, 39 remain while the call below still asks
        // for two points.
        file.resize(file.size() - c.cut);
        // A distance of -7 can't come from an accepted file, since distances below 0 are refused,
        // so finding it afterwards shows that nothing was written.
        StreetPoint out[2] = {{-7, 0, 0, 0, 0}, {-7, 0, 0, 0, 0}};
        EXPECT_EQ(ParseStreetPath(file.data(), file.size(), 2, out), c.accepted) << c.what;
        if (c.accepted) {
            EXPECT_EQ(out[1].distance, c.second.distance) << c.what;
            EXPECT_EQ(out[1].xa, c.second.xa) << c.what;
            EXPECT_EQ(out[0].zb, 4.0f) << c.what;
        } else {
            EXPECT_EQ(out[0].distance, -7) << c.what << ": a refused path leaves the points as they were";
        }
    }
}

TEST(CityPeople, MessageFileByCharacterLanguageAndTheLastStory) {
    struct Case {
        int32_t character, language;
        bool lastStory;
        const char* name;
    };
    // The first letter follows the character and the second the language: 0 to 4 give j, e, f, s,
    // g. Language 5 falls back to e, and the last story puts l in place of the character's own
    // letter, as character 3 shows with k and then l.
    const Case cases[] = {{0, 1, false, "qm_mes_s_e.bin"}, {2, 3, false, "qm_mes_m_s.bin"},
                          {3, 0, false, "qm_mes_k_j.bin"}, {5, 2, false, "qm_mes_a_f.bin"},
                          {6, 4, false, "qm_mes_e_g.bin"}, {7, 1, false, "qm_mes_b_e.bin"},
                          {0, 5, false, "qm_mes_s_e.bin"}, {3, 1, true, "qm_mes_l_e.bin"}};
    for (const Case& c : cases) {
        // The longest name expected here has 14 characters, so with its ending zero it fills 15 of
        // the 16 bytes.
        char name[16];
        QMPeopleMessageFileName(c.character, c.language, c.lastStory, name);
        EXPECT_STREQ(name, c.name);
    }
}

// Follows the group's own links, so the result is in list order, which the play test expects to be
// order along the street. Without a group the result is empty.
std::vector<Task*> Walkers() {
    std::vector<Task*> out;
    const WalkerGroup* g = GetWalkerGroup(QMPeopleManagerGroup());
    for (Task* t = g != nullptr ? g->first : nullptr; t != nullptr; t = GetPeopleState(t)->walker->next)
        out.push_back(t);
    return out;
}

// Picks people by the function they run at level 3. Walkers do not show up among them: the play
// test finds 4 here while 15 walkers live.
std::vector<Task*> PlacedPeople() {
    std::vector<Task*> out;
    for (Task* t = FirstTaskOfLevel(3); t != nullptr; t = t->next)
        if (t->exec == PeopleExec) out.push_back(t);
    return out;
}

// Puts the task `d` from player 1 along x.
void PutBesidePlayer(Task* t, float d) {
    // The height is taken from the player too, so d is the whole distance between them.
    const VECTOR& p = PlayerTaskWorks[0]->position;
    t->work->position = {p.x + d, p.y, p.z};
}

// The lowest and highest point of an object tree in its rest pose (no node turned), from its root.
void TreeHeights(const OBJECT* o, float base, float* low, float* high) {
    // Siblings share the same base, while children start from their parent's height: a root at 2
    // with a child at 3 puts the child's points 5 up. A node without a model still passes its
    // height on.
    for (; o != nullptr; o = o->sibling) {
        const float y = base + o->pos.y;
        if (o->model != nullptr)
            for (uint32_t i = 0; i < o->model->pointCount; ++i) {
                *low = std::min(*low, y + o->model->points[i].y);
                *high = std::max(*high, y + o->model->points[i].y);
            }
        TreeHeights(o->child, y, low, high);
    }
}

TEST(CityPeoplePlay, EveryFigureStandsOnItsFeetWithItsEyesAtItsKindsLookHeight) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    for (int32_t n = 0; n < kCityPeopleModelCount; ++n) {
        SCOPED_TRACE("model " + std::to_string(n));
        const PeopleMotionSet& kind = CityPeopleMotions[CityPeopleModels[n].bodyKind];
        ASSERT_NE(CityPeopleModels[n].object, nullptr);
        // The limits start far outside any figure, so the first point read replaces both.
        float low = 1e9f, high = -1e9f;
        TreeHeights(CityPeopleModels[n].object, 0.0f, &low, &high);
        // Raised by the kind's height offset, the feet touch the ground; the top of the head stands a
        // little above the height a player looks at when talking, no taller.
        EXPECT_NEAR(low + kind.heightOffset, 0.0f, 0.05f);
        EXPECT_GT(high + kind.heightOffset, kind.lookHeight);
        // For a look height of 10 the top of the head has to lie above 10 and below 11.
        EXPECT_LT(high + kind.heightOffset, kind.lookHeight * 1.1f);
    }
}

TEST(CityPeoplePlay, PeopleStandWalkersWalkStopForATalkAndTurnWhenCrowded) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    ASSERT_NE(QMPeopleManagerGroup(), nullptr);
    const WalkerGroup* group = GetWalkerGroup(QMPeopleManagerGroup());
    EXPECT_EQ(group->live, 15) << "every walker message applies";
    std::vector<Task*> walkers = Walkers();
    ASSERT_EQ(walkers.size(), 15u);
    // Neighbours in the list may share a distance but must not go backwards along the street.
    for (size_t i = 1; i < walkers.size(); ++i)
        EXPECT_LE(GetPeopleState(walkers[i - 1])->walker->s, GetPeopleState(walkers[i])->walker->s);
    EXPECT_EQ(PlacedPeople().size(), 4u) << "area 0's placed people";
    // They keep to the street.
    const float end = static_cast<float>(group->points[group->count - 1].distance);
    stage.Step(300);
    for (Task* t : Walkers()) {
        const WalkerState* ws = GetPeopleState(t)->walker;
        EXPECT_TRUE(ws->s > -5.0f && ws->s < end + 5.0f) << ws->s;
        EXPECT_TRUE(std::isfinite(t->work->position.x) && std::isfinite(t->work->position.z));
    }

    // Talked to, a walker stops until its message closes, then walks on only once the player is clear.
    Task* w = walkers[7];
    PeopleState* st = GetPeopleState(w);
    const float r = PlayerWorks[0]->params.radius;
    // At radius + 40 the player is well outside the radius + 20 within which a walker waits, so it
    // is sure to be walking before the talk.
    PutBesidePlayer(w, r + 40.0f);
    stage.Step(1);
    ASSERT_EQ(st->next, kPeopleWalk);
    // Set by hand in place of the talk button. The next step turns it into a talk motion and a
    // running message.
    w->work->userByte = 1;
    stage.Step(1);
    EXPECT_TRUE(st->next == kPeopleTalk0 || st->next == kPeopleTalk1);
    EXPECT_TRUE(IsMessageRunning());
    // Brought inside the waiting distance while the message runs, so that the end of the talk
    // alone cannot send the walker on.
    PutBesidePlayer(w, r + 15.0f);
    const VECTOR at = w->work->position;
    stage.Step(30);
    EXPECT_TRUE(st->next == kPeopleTalk0 || st->next == kPeopleTalk1) << "the message still runs";
    EXPECT_EQ(w->work->position.x, at.x);
    StopMessage();
    // The wait is capped at 120 steps, so a talk that does not end fails the checks below instead
    // of hanging the test.
    for (int i = 0; i < 120 && w->work->mode != 0; ++i)
        stage.Step(1);
    stage.Step(2);
    // The comparison relies on the idle motions being numbered up to kPeopleIdle2, with walking
    // and talking above it.
    EXPECT_LE(st->next, kPeopleIdle2) << "the talk ended: idle";
    stage.Step(40);
    EXPECT_LE(st->next, kPeopleIdle2) << "within the player's radius + 20 it waits";
    EXPECT_EQ(w->work->position.x, at.x);
    PutBesidePlayer(w, r + 21.0f);
    stage.Step(1);
    EXPECT_EQ(st->next, kPeopleWalk) << "beyond the radius + 20 it walks on";

    // Four walkers within 10 ahead turn the next one round, away from the path's ends only.
    walkers = Walkers();
    // One start near each end and one in the middle. From 100 the first five walkers stand at 100
    // to 104 and the sixth at 100 + 20 + 50 = 170, so exactly four are within 10 ahead of the
    // first.
    for (float s0 : {3.0f, end - 5.0f, 100.0f}) {
        for (size_t i = 0; i < walkers.size(); ++i)
            GetPeopleState(walkers[i])->walker->s =
                i < 5 ? s0 + static_cast<float>(i) : s0 + 20.0f + 10.0f * i;
        WalkerState* first = GetPeopleState(walkers[0])->walker;
        // Set again on each pass, and WalkerKeepLane is called without a stage step, so the result
        // depends on the laid-out distances alone.
        first->direction = 1;
        EXPECT_EQ(WalkerCountAhead(walkers[0], 10.0f), 4);
        WalkerKeepLane(walkers[0]);
        EXPECT_EQ(first->direction, s0 == 100.0f ? -1 : 1) << "s = " << s0;
    }
}

TEST(CityPeoplePlay, FarPeopleRestAndBeyondTheirRangeAreNotShown) {
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    std::vector<Task*> people = PlacedPeople();
    ASSERT_FALSE(people.empty());
    Task* p = people[0];
    PeopleState* st = GetPeopleState(p);
    ASSERT_EQ(p->work->scale.x, kPeopleDefaultRange) << "no range in the layout: 410 squared";
    // The limit for animating is 150, apart from the range for drawing: at 151 the person stops
    // animating but is still well inside 410.
    for (float d : {149.0f, 151.0f}) {
        PutBesidePlayer(p, d);
        stage.Step(1);
        EXPECT_EQ(st->animate, d < 150.0f ? 1u : 0u) << d;
    }
    // The range is kept squared: 411 squared is 168921, above 168100, and 409 squared is 167281,
    // below it.
    PutBesidePlayer(p, 411.0f);
    stage.Step(1);
    EXPECT_EQ(PeopleIdleMotion(p), 0) << "beyond its range nothing is drawn";
    PutBesidePlayer(p, 409.0f);
    stage.Step(1);
    EXPECT_EQ(PeopleIdleMotion(p), 1);
}

TEST(CityPeoplePlay, ThePlayersTalkButtonBeforeAPersonShowsItsMessage) {
    // The title card and the fade, then the talk button once.
    Stage stage(StageSetup{.level = 26, .act = 0, .character = 0, .pads = "240 0\n1 400\n60 0\n"});
    ASSERT_TRUE(stage.Ready());
    stage.Step(200);
    std::vector<Task*> people = PlacedPeople();
    ASSERT_FALSE(people.empty());
    // The person 12 ahead of player 1, facing the player.
    Task* p = people[0];
    const TaskWork* player = PlayerTaskWorks[0];
    // A full turn is 65536 units, so 16384 becomes about 1.5708, a quarter turn.
    const float a = static_cast<float>(player->angle.y) * 6.2831853f / 65536.0f;
    // At player angle 0 this gives a quarter turn back, with sine -1 and cosine 0, so the person
    // lands 12 along +x. At angle 16384 the cosine is -1 and the person lands 12 along +z.
    const float e = -a - 1.5707963f;
    p->work->position = {player->position.x - 12.0f * std::sin(e), player->position.y,
                         player->position.z - 12.0f * std::cos(e)};
    // Adding the quarter turn back leaves -a, so the person gets the player's angle negated: 16384
    // becomes about -16384.
    p->work->angle.y = static_cast<int32_t>((e + 1.5707963f) * 65536.0f / 6.2831853f);
    EXPECT_FALSE(IsMessageRunning());
    // The first 200 steps stay within the 240 frames without a button. These 60 carry the script
    // past the single press, by which time the person already stands in place.
    stage.Step(60);
    const PeopleState* st = GetPeopleState(p);
    // The talk motion may still be waiting as next or already be playing as current, so either one
    // counts.
    EXPECT_TRUE(st->next == kPeopleTalk0 || st->next == kPeopleTalk1 || st->current == kPeopleTalk0 ||
                st->current == kPeopleTalk1);
    EXPECT_TRUE(IsMessageRunning()) << stage.Last().text;
    EXPECT_EQ(p->work->mode, 1) << "its message runs";
}

} // namespace
