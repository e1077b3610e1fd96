/*
 * Builds one art record for each of four enemy families from boxes, a figure and a hoop, and holds
 * the hint texts as constant tables. Each record is made on its family's first request and then
 * shared by all callers. The texts need no building: a language number simply picks a table.
 */
#include "content/enemyfamilyart.h"

#include "content/modelkit.h"

namespace {

ChameleonArt* MakeChameleon() {
    auto* a = new ChameleonArt();
    OBJECT* body = BuildFigure(9, 0xFF40A040u, 6.0f);
    const int32_t nodes = CountTreeNodes(body);
    // Walk and attack are two motions over one body tree, so both must be built for the same node
    // count.
    a->walk = BuildAction(body, BuildSwayMotion(nodes, 11, 60));
    a->attack = BuildAction(body, BuildSwayMotion(nodes, 12, 22));
    // The head is a tree of its own with its own node count, so its motion runs independently of
    // the body's.
    OBJECT* head = BuildBoxObject(VECTOR{0.0f, 0.0f, 1.5f}, VECTOR{1.5f, 1.2f, 2.0f}, 0xFF50B050u);
    a->head = BuildAction(head, BuildSwayMotion(CountTreeNodes(head), 13, 24));
    // A half length of 0.5 makes the tongue one unit long, so a z scale of 7 gives a length of 7,
    // reaching 3.5 to each side of the origin.
    a->tongue = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.3f, 0.2f, 0.5f}, 0xFFE06080u);
    a->tongueTip = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.6f, 0.6f, 0.6f}, 0xFFE04070u);
    // Reaches from z = -2.7 to 0.1, so the segment trails behind its origin and slightly overlaps
    // whatever it is joined to.
    a->tail = BuildBoxObject(VECTOR{0.0f, 0.0f, -1.3f}, VECTOR{0.5f, 0.5f, 1.4f}, 0xFF309030u);
    return a;
}

UrchinArt* MakeUrchin() {
    auto* a = new UrchinArt();
    a->body = BuildBoxObject(VECTOR{0.0f, 0.4f, 0.0f}, VECTOR{4.0f, 4.0f, 4.0f}, 0xFF603080u);
    // The thin bar is 5.5 in half height against the body's 4, so it sticks out as spikes above
    // and below; the burning body's bar lies along x instead.
    a->body->child = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.8f, 5.5f, 0.8f}, 0xFF402060u);
    a->burningBody = BuildBoxObject(VECTOR{0.0f, 0.4f, 0.0f}, VECTOR{4.0f, 4.0f, 4.0f}, 0xFFC04010u);
    a->burningBody->child = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{5.5f, 0.8f, 0.8f}, 0xFFFF8020u);
    a->fireBall = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{3.0f, 3.0f, 3.0f}, 0xFFFFA020u);
    return a;
}

SpinnaArt* MakeSpinna() {
    auto* a = new SpinnaArt();
    a->body = BuildBoxObject(VECTOR{0.0f, 3.0f, 0.0f}, VECTOR{3.5f, 3.0f, 3.5f}, 0xFF8080A0u);
    a->body->child = BuildBoxObject(VECTOR{0.0f, -2.0f, 2.0f}, VECTOR{1.0f, 1.0f, 1.0f}, 0xFFFF2020u);
    a->rotor = BuildHoopObject(8, 6.0f, VECTOR{2.0f, 0.3f, 0.3f}, 0xFFC0C0C0u);
    return a;
}

SerpentArt* MakeSerpent() {
    auto* a = new SerpentArt();
    a->head = BuildBoxObject(VECTOR{3.5f, -3.0f, 0.0f}, VECTOR{6.0f, 4.0f, 5.0f}, 0xFF207040u);
    a->joint = BuildBoxObject(VECTOR{0.0f, -1.0f, 0.0f}, VECTOR{3.0f, 3.5f, 7.0f}, 0xFF306040u);
    a->body = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{5.0f, 4.5f, 10.0f}, 0xFF308050u);
    // Narrower than the body but longer, 13 against 10 in half length, so it shows 3 units beyond
    // each end along z.
    a->body->child = BuildBoxObject(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{2.0f, 1.0f, 13.0f}, 0xFF60C080u);
    a->tail = BuildBoxObject(VECTOR{-4.0f, 0.0f, 0.0f}, VECTOR{6.0f, 2.0f, 3.0f}, 0xFF205030u);
    return a;
}

constexpr uint32_t kHintFrames = 180;
constexpr StageHintPage kHintJapanese[] = {{"Kakera wa kono chikaku ni aru.", kHintFrames}, {nullptr, 0}};
constexpr StageHintPage kHintEnglish[] = {{"A piece lies not far from here.", kHintFrames}, {nullptr, 0}};
// Accented letters are written as single Latin-1 bytes, not as UTF-8 sequences.
constexpr StageHintPage kHintFrench[] = {{"Un fragment se cache tout pr\xE8s.", kHintFrames}, {nullptr, 0}};
constexpr StageHintPage kHintSpanish[] = {{"Hay un fragmento cerca de aqu\xED.", kHintFrames}, {nullptr, 0}};
// The literal is split after \xFC because a hex escape takes in every hex digit that follows, and
// the "c" of "ck" is one. The \xE4 needs no split, since "h" is not a hex digit.
constexpr StageHintPage kHintGerman[] = {{"Ein St\xFC"
                                          "ck liegt ganz in der N\xE4he.",
                                          kHintFrames},
                                         {nullptr, 0}};
// The order is the language number that GetHuntHintPages indexes with.
constexpr const StageHintPage* kHintPages[5] = {kHintJapanese, kHintEnglish, kHintFrench, kHintSpanish,
                                                kHintGerman};

} // namespace

const ChameleonArt* GetChameleonArt() {
    static const ChameleonArt* art = MakeChameleon();
    return art;
}

const UrchinArt* GetUrchinArt() {
    static const UrchinArt* art = MakeUrchin();
    return art;
}

const SpinnaArt* GetSpinnaArt() {
    static const SpinnaArt* art = MakeSpinna();
    return art;
}

const SerpentArt* GetSerpentArt() {
    static const SerpentArt* art = MakeSerpent();
    return art;
}

// Both bounds are checked before indexing, so -1 or 5 falls back to the English pages rather than
// reading outside the table.
const StageHintPage* GetHuntHintPages(int32_t language) {
    return language >= 0 && language < 5 ? kHintPages[language] : kHintEnglish;
}
