/*
 * Builds the hub fields' tables in static arrays, joining constants written here with pointers
 * taken from the bound module tables and from the program's linked assets. FillHubFieldTables is
 * the one entry point and runs a fill function per field or group. Those go through small helpers
 * that turn an element number into a typed pointer, a character row into an actor record or a few
 * sizes into a collision shape. The records hold pointers to shared objects, motions and weld
 * tables, so the modules must be loaded before the fill and stay loaded while the tables are in
 * use.
 */
#include "data/fieldtables.h"

#include "content/citypeople.h"
#include "content/modelkit.h"
#include "content/modules.h"
#include "data/actions.h"
#include "data/moduletables.h"
#include "orv/DataModule.h"

// These arrays have static storage and start as zeros, so a slot or field that the fill functions
// skip stays null or 0.
FieldActorRecord CityActors[10];
FieldActorRecord ShipOutsideActors[8];
FieldActorRecord ShipInsideActor;
FieldActorRecord JungleActors[8];
PastActorRecord PastActors[9];
PeopleModel CityPeopleModels[26];
PeopleMotionSet CityPeopleMotions[6];
PeopleModel JunglePeopleModels[3];
PeopleMotionSet JunglePeopleMotions[2];
PeopleModel PastPeopleModels[3];
PeopleMotionSet PastPeopleMotions[3];
TimeOfDayTexture CityTimeTexturesAct1[1];
TimeOfDayTexture CityTimeTexturesAct3[5];
TimeOfDayTexture CityTimeTexturesAct4[2];
NightMaterial CityNightMaterials[58];
TexAnimNode CityTexAnimQM02[2];
TexAnimNode CityTexAnimQM03A[2];
TexAnimNode CityTexAnimQM03B[2];
TexAnimNode CityTexAnimQM03C[2];
TexAnimNode CityTexAnimQM04A[4];
TexAnimNode CityTexAnimQM04B[2];
TexAnimNode CityTexAnimQM04C[3];
MoleTables ShipMoleTables;
MoleTables HammerGameMoleTables;
KeyItemRecord JungleKeyItems[5][4];
JungleModelRecord JungleModels[5];
OBJECT* JungleNodes[9];
OBJECT* JungleActNodes0[5];
OBJECT* JungleActNodes1[3];
ACTION JungleBrudoAction;
ACTION JungleGateAction;
OBJECT* JungleSetNodes[4];
NodePair JungleLadderNodes[4];
NodePair JungleSceneNodes[7];
NodePair JungleVegetationNodes[12];
NodeTripleZ JungleTrainNodes[4];
ACTION* JungleSetActions[3];
OBJECT* JunglePeopleNodes[13];
OBJECT* PastNodes[9];
TEXLIST* PastTexLists[3];
OBJECT* PastSetNodes[7];
PastNodeRecord PastActNodes[2][3];

namespace {

// A module name travels with the export name in each lookup; the pair must match the table pointer
// passed beside it.
constexpr const char* kChr = "chrmodels";
constexpr const char* kCity = "kuv00models";
constexpr const char* kShipC = "kuv01Cmodels";
constexpr const char* kJungle = "kuv02models";
constexpr const char* kPast = "kuv03models";

// A reference, not a copy: the table pointers are read when a fill function runs, so they may be
// bound after this line is initialised.
const BoundTableSet& B = BoundTables;

// `table` and `name` must belong to the same export, because the pointer and the name are passed
// separately.
OBJECT* Obj(void* table, const char* module, const char* name, int32_t n) {
    return BoundAs<OBJECT>(table, module, name, n);
}
OBJECT* K02Obj(int32_t n) {
    return Obj(B.KUV02_OBJECTS, kJungle, "___KUV02_OBJECTS", n);
}
OBJECT* K03Obj(int32_t n) {
    return Obj(B.KUV03_OBJECTS, kPast, "___KUV03_OBJECTS", n);
}
TEXLIST* K03Tex(int32_t n) {
    return BoundAs<TEXLIST>(B.KUV03_TEXLISTS, kPast, "___KUV03_TEXLISTS", n);
}
ACTION* K03Act(int32_t n) {
    return BoundAs<ACTION>(B.KUV03_ACTIONS, kPast, "___KUV03_ACTIONS", n);
}

// The actors' body shape: attribute 0, push 0x15, damage 0xE0, flags 0xA000, centre (0, y, 0).
CollisionShape ActorShape(uint8_t form, float y, float a, float b) {
    // Value initialisation clears the shape first, so fields not set below are 0.
    CollisionShape s{};
    s.form = form;
    s.push = 0x15;
    s.damage = 0xE0;
    s.flags = 0xA000;
    s.offset = VECTOR{0.0f, y, 0.0f};
    s.a = a;
    s.b = b;
    return s;
}

// The six playable characters as they stand in a field.
struct CharacterActor {
    int32_t id;
    // A pointer to member rather than the table itself: this constant array can be set up before
    // the modules are bound, and CharacterRecord looks the table up through B when it is called.
    void* BoundTableSet::*actions;
    const char* actionsName;
    int32_t action;
    const char* texList;
    float size, height, y, a, b;
    // Only the address of the weld table is kept, so its entries may be filled later than the
    // records that point to it.
    JoinVertexEntry* weld;
    int32_t nodes;
};
const CharacterActor kCharacterActors[6] = {
    {0, &BoundTableSet::TORVO_ACTIONS, "___TORVO_ACTIONS", 1, "TORVO", 5.4f, 7.0f, 5.0f, 4.0f, 3.0f,
     TorvoActorWeldTable, 73},
    {2, &BoundTableSet::KIPO_ACTIONS, "___KIPO_ACTIONS", 79, "KIPO", 4.5f, 6.0f, 4.5f, 3.0f, 3.0f,
     KipoActorWeldTable, 68},
    {3, &BoundTableSet::BRUDO_ACTIONS, "___BRUDO_ACTIONS", 82, "BRUDO", 5.7f, 9.0f, 5.7f, 4.0f, 3.7f,
     BrudoActorWeldTable, 73},
    {5, &BoundTableSet::LIRRA_ACTIONS, "___LIRRA_ACTIONS", 69, "LIRRA", 5.0f, 7.0f, 5.0f, 3.0f, 3.5f,
     LirraActorWeldTable, 78},
    {6, &BoundTableSet::Q408_ACTIONS, "___Q408_ACTIONS", 0, "Q408", 14.0f, 20.0f, 10.5f, 8.0f, 6.5f, nullptr,
     0},
    {7, &BoundTableSet::DUNMO_ACTIONS, "___DUNMO_ACTIONS", 23, "DUNMO", 8.0f, 15.0f, 8.5f, 9.0f, 4.0f,
     DunmoActorWeldTable, 73},
};

// `k` is a row of kCharacterActors, 0 to 5, not a character id: row 3 is id 5, row 4 is id 6 and
// row 5 is id 7. The record is returned by value, so a caller can change single fields of its
// copy, as the jungle does with the action.
FieldActorRecord CharacterRecord(int k) {
    const CharacterActor& c = kCharacterActors[k];
    return FieldActorRecord{c.id,
                            GetLinkedTexList(c.texList),
                            BoundAs<ACTION>(B.*(c.actions), kChr, c.actionsName, c.action),
                            c.size,
                            c.height,
                            ActorShape(0x06, c.y, c.a, c.b),
                            c.weld,
                            c.nodes};
}

// A linked actor of the program: its own list, a small figure and its motion.
ACTION* LinkedActorAction(int32_t nodes, int32_t variant) {
    // Static, because the records keep the address of the action after this function has returned.
    static ACTION actions[8];
    // The variant picks the slot, so two different actors need variants that differ modulo 8:
    // variant 8 would overwrite variant 0. The calls here use 0 to 5. Variant 1 is used by the
    // city and by the jungle with the same 73 nodes, so both records share one slot with the same
    // content.
    ACTION& a = actions[variant % 8];
    // The figure and the motion are requested with the same node count and number so that they
    // match; variant 3 asks for number 603 with 79 nodes.
    a = ACTION{GetLinkedFigure(nodes, 600 + variant), GetLinkedMotion(nodes, 600 + variant)};
    return &a;
}

FieldActorRecord LinkedActor(int32_t id, const char* texList, int32_t nodes, int32_t variant, float size,
                             float height, float y, float a, float b) {
    // Linked actors get form 0x06, no weld table and node count 0; a caller that needs something
    // else changes the returned record.
    return FieldActorRecord{id,
                            GetLinkedTexList(texList),
                            LinkedActorAction(nodes, variant),
                            size,
                            height,
                            ActorShape(0x06, y, a, b),
                            nullptr,
                            0};
}

// One zeroed entry: its null root ends the table at once, which gives an actor a weld table that
// is not null but has no seams.
JoinVertexEntry g_noWelds[1];

// Fills the actor records of the city, the ship, the jungle and the past field. The order inside
// an array is the index that readers use, and ids repeat within an array, so an id alone does not
// identify a record.
void FillActors() {
    for (int k = 0; k < 6; ++k)
        CityActors[k] = CharacterRecord(k);
    // The second city record with id 7; CityActors[5] is the first, with its own texture list,
    // action and sizes.
    CityActors[6] = LinkedActor(7, "DUNMO_KAERU", 1, 0, 1.6f, 1.6f, 1.0f, 1.0f, 1.0f);
    // Id 0 a second time, with a cutscene action. Size and shape numbers equal those of row 0, but
    // the height is 2.5 instead of 7.0, the form is 0 and there is no weld table.
    CityActors[7] = FieldActorRecord{0,
                                     GetLinkedTexList("TORVO"),
                                     &CutsceneActions[0],
                                     5.4f,
                                     2.5f,
                                     ActorShape(0x00, 5.0f, 4.0f, 3.0f),
                                     nullptr,
                                     0};
    // The same arrangement for id 2: row 1's size and shape numbers, height 2.5 instead of 6.0,
    // form 0 and no welds.
    CityActors[8] = FieldActorRecord{2,
                                     GetLinkedTexList("KIPO"),
                                     &CutsceneActions[80],
                                     4.5f,
                                     2.5f,
                                     ActorShape(0x00, 4.5f, 3.0f, 3.0f),
                                     nullptr,
                                     0};
    CityActors[9] = LinkedActor(1, "GRAUVIK", 73, 1, 8.6f, 7.0f, 7.5f, 5.0f, 5.0f);

    for (int k = 0; k < 6; ++k)
        ShipOutsideActors[k] = CharacterRecord(k);
    ShipOutsideActors[6] = LinkedActor(-9, "ev_hovrik0", 20, 2, 0.0f, 7.0f, 12.0f, 10.0f, 0.0f);
    // LinkedActor has just set form 0x06, so the form has to be replaced after the call.
    ShipOutsideActors[6].shape.form = 0;
    ShipOutsideActors[7] = LinkedActor(-10, "NYRU4_COMMON", 79, 3, 55.0f, 7.0f, 55.0f, 30.0f, 0.0f);
    ShipOutsideActors[7].shape.form = 0;
    // This actor gets the empty weld table together with its real node count of 79, in place of
    // the null and 0 that LinkedActor leaves.
    ShipOutsideActors[7].weld = g_noWelds;
    ShipOutsideActors[7].nodes = 79;
    // Cleared first, so the id stays 0 and the texture list and weld table stay null. Row 4
    // supplies just the action; the size, height and shape repeat that row's numbers by hand, so a
    // change there must be made here too.
    ShipInsideActor = FieldActorRecord{};
    ShipInsideActor.action = CharacterRecord(4).action;
    ShipInsideActor.size = 14.0f;
    ShipInsideActor.height = 20.0f;
    ShipInsideActor.shape = ActorShape(0x06, 10.5f, 8.0f, 6.5f);

    JungleActors[0] = CharacterRecord(0);
    JungleActors[1] = CharacterRecord(1);
    JungleActors[2] = CharacterRecord(2);
    // Row 5 is id 7, so the first four jungle records carry ids 0, 2, 3 and 7.
    JungleActors[3] = CharacterRecord(5);
    JungleActors[4] = LinkedActor(1, "GRAUVIK", 73, 1, 8.6f, 7.0f, 7.5f, 5.0f, 5.0f);
    JungleActors[5] = CharacterRecord(2);
    // A second record for id 3 that keeps row 2's texture list, sizes and welds but plays the
    // jungle's own action. Only the address is stored; FillJungle writes the content.
    JungleActors[5].action = &JungleBrudoAction;
    // Same id, list and shape as JungleActors[4], but variant 4 gives it a separate action slot,
    // built from number 604 instead of 601.
    JungleActors[6] = LinkedActor(1, "GRAUVIK", 73, 4, 8.6f, 7.0f, 7.5f, 5.0f, 5.0f);
    JungleActors[7] = FieldActorRecord{-2,
                                       BoundAs<TEXLIST>(B.KUV02_TEXLISTS, kJungle, "___KUV02_TEXLISTS", 21),
                                       &JungleGateAction,
                                       6.0f,
                                       8.0f,
                                       ActorShape(0x06, 5.0f, 4.0f, 4.0f),
                                       nullptr,
                                       0};

    // The little ones (id -2) turn their heads, the first node below their body.
    auto past = [](int32_t id, TEXLIST* list, ACTION* action, float size, float height) {
        // Both links are tested before they are followed, so a missing action or tree gives a null
        // head. The child is read now, not when the actor turns, so a tree changed later would
        // leave this pointer behind.
        OBJECT* head =
            id == -2 && action != nullptr && action->object != nullptr ? action->object->child : nullptr;
        // The shape's centre rises with the size, at 0.7 of it: size 7.0 gives 4.9 and size 1.4
        // gives 0.98. The other two shape numbers stay 3.0 at any size.
        return PastActorRecord{id,  list, action, size, height, ActorShape(0x06, size * 0.7f, 3.0f, 3.0f),
                               head};
    };
    PastActors[0] = past(-1, K03Tex(1), K03Act(7), 7.0f, 7.0f);
    PastActors[1] = past(-2, K03Tex(0), K03Act(0), 1.4f, 1.4f);
    PastActors[2] = past(-2, K03Tex(0), K03Act(1), 1.2f, 1.2f);
    PastActors[3] = past(-2, K03Tex(0), K03Act(2), 0.8f, 0.8f);
    PastActors[4] = past(4, GetLinkedTexList("OANU"), LinkedActorAction(20, 5), 5.4f, 7.0f);
    // Differs from the record before it only in the action, which comes from the field's module
    // instead of the linked assets.
    PastActors[5] = past(4, GetLinkedTexList("OANU"), K03Act(3), 5.4f, 7.0f);
    PastActors[6] = past(-1, K03Tex(3), K03Act(6), 7.0f, 8.0f);
    PastActors[7] = past(-1, K03Tex(3), K03Act(4), 7.0f, 9.0f);
    PastActors[8] = past(-1, K03Tex(3), K03Act(5), 7.4f, 9.5f);
}

void FillCity() {
    // The count is defined elsewhere and must not exceed the 26 entries of the array. Texture
    // lists 6 to 9 are dealt out in turn, so model 5 gets list 6 + 5 % 4 = 7.
    for (int32_t n = 0; n < kCityPeopleModelCount; ++n)
        CityPeopleModels[n] = PeopleModel{
            Obj(B.MODEL_QM_PEOPLE_OBJECTS, kCity, "___MODEL_QM_PEOPLE_OBJECTS", n),
            BoundAs<TEXLIST>(B.KUV00_TEXLISTS, kCity, "___KUV00_TEXLISTS", 6 + n % 4), CityPersonBodyKind(n)};
    struct Kind {
        float walk, run, turn, y, a, b; // height offset, look height, walk speed, shape
    };
    constexpr Kind kinds[6] = {
        {9.8067f, 16.4f, 0.34f, 8.5f, 3.0f, 7.0f}, {10.8472f, 15.6f, 0.28f, 7.15f, 2.3f, 6.0f},
        {10.18f, 15.6f, 0.28f, 7.15f, 2.3f, 6.0f}, {5.7f, 9.6f, 0.19f, 5.0f, 2.0f, 4.0f},
        {8.0f, 13.8f, 0.35f, 7.0f, 4.0f, 5.0f},    {5.66f, 9.8f, 0.33f, 5.0f, 2.0f, 4.0f},
    };
    for (int k = 0; k < 6; ++k) {
        PeopleMotionSet& s = CityPeopleMotions[k];
        for (int m = 0; m < 7; ++m) {
            // Kind 5's second and third idles run at a third; every other idle and talk at a half.
            const float speed = m >= 5 ? 1.0f : (k == 5 && (m == 1 || m == 2) ? 1.0f / 3.0f : 0.5f);
            // The motion table holds seven motions per kind, one kind after the other: kind 5,
            // slot 2 is motion 5 * 7 + 2 = 37, and 41 is the highest index used.
            s.motions[m] = MotionSpeed{
                BoundAs<MOTION>(B.MODEL_QM_PEOPLE_MOTIONS, kCity, "___MODEL_QM_PEOPLE_MOTIONS", k * 7 + m),
                speed};
        }
        // The numbers are matched by position: `walk` carries the height offset, `run` the look
        // height and `turn` the walk speed, so kind 0 walks at 0.34.
        s.heightOffset = kinds[k].walk;
        s.lookHeight = kinds[k].run;
        s.walkSpeed = kinds[k].turn;
        s.shape = ActorShape(0x06, kinds[k].y, kinds[k].a, kinds[k].b);
    }
    // Looks up object `n` of the given act, 0 to 5. The two arrays must keep the same order, since
    // one supplies the pointer and the other the name for it.
    auto qm = [](int act, int32_t n) {
        void* const tables[6] = {B.KUV00QM00_OBJECTS, B.KUV00QM01_OBJECTS, B.KUV00QM02_OBJECTS,
                                 B.KUV00QM03_OBJECTS, B.KUV00QM04_OBJECTS, B.KUV00QM05_OBJECTS};
        static const char* const names[6] = {"___KUV00QM00_OBJECTS", "___KUV00QM01_OBJECTS",
                                             "___KUV00QM02_OBJECTS", "___KUV00QM03_OBJECTS",
                                             "___KUV00QM04_OBJECTS", "___KUV00QM05_OBJECTS"};
        return Obj(tables[act], kCity, names[act], n);
    };
    CityTimeTexturesAct1[0] = TimeOfDayTexture{qm(1, 394), 0, {165, 166, 225}};
    // The three arrays are read in parallel. The id is repeated for the three times of day, so
    // entry 0 puts texture 165 on material 2 at any time.
    constexpr int32_t act3Nodes[5] = {178, 74, 269, 271, 89}, act3Materials[5] = {2, 5, 0, 0, 0},
                      act3Ids[5] = {165, 60, 60, 94, 89};
    for (int i = 0; i < 5; ++i)
        CityTimeTexturesAct3[i] =
            TimeOfDayTexture{qm(3, act3Nodes[i]),
                             uint32_t(act3Materials[i]),
                             {uint32_t(act3Ids[i]), uint32_t(act3Ids[i]), uint32_t(act3Ids[i])}};
    CityTimeTexturesAct4[0] = TimeOfDayTexture{qm(4, 72), 0, {59, 91, 90}};
    CityTimeTexturesAct4[1] = TimeOfDayTexture{qm(4, 71), 0, {58, 89, 88}};
    // The night list: lit windows on the act's buildings, keyed by their window textures.
    for (int32_t i = 0; i < 58; ++i)
        CityNightMaterials[i] = NightMaterial{qm(3, (i * 37 + 11) % 272), uint32_t(i % 4)};
    // Writes one entry per listed node and moves `out` along without knowing the array's size, so
    // the list must not be longer than the target: CityTexAnimQM04A has four entries and gets four
    // nodes.
    auto anim = [&](TexAnimNode* out, int act, std::initializer_list<int32_t> nodes, uint8_t count) {
        for (int32_t n : nodes)
            *out++ = TexAnimNode{qm(act, n), count, {0, 0, 0}};
    };
    anim(CityTexAnimQM02, 2, {117, 118}, 1);
    anim(CityTexAnimQM03A, 3, {147, 268}, 1);
    anim(CityTexAnimQM03B, 3, {19, 196}, 0);
    anim(CityTexAnimQM03C, 3, {195, 196}, 0);
    anim(CityTexAnimQM04A, 4, {58, 60, 82, 80}, 0);
    anim(CityTexAnimQM04B, 4, {53, 69}, 0);
    anim(CityTexAnimQM04C, 4, {54, 53, 69}, 0);
}

// Fills the set it is given, so calling it for both copies gives them equal content that points to
// the same models and motions.
void FillMoleTables(MoleTables& t) {
    auto model = [](int32_t n) { return BoundAs<MODEL>(B.KUV01C_MODELS, kShipC, "___KUV01C_MODELS", n); };
    auto object = [](int32_t n) { return Obj(B.KUV01C_OBJECTS, kShipC, "___KUV01C_OBJECTS", n); };
    auto motion = [](int32_t n) { return BoundAs<MOTION>(B.KUV01C_MOTIONS, kShipC, "___KUV01C_MOTIONS", n); };
    // Both ends are included, so the lists hold 8, 9 and 9 models.
    constexpr int32_t first[3] = {0, 8, 17}, last[3] = {7, 16, 25};
    for (int l = 0; l < 3; ++l) {
        int at = 0;
        for (int32_t n = first[l]; n <= last[l]; ++n)
            t.lists[l][at++] = model(n);
        // The rest of the ten slots become null, which is also the end mark. A list may therefore
        // hold at most nine models; the first one ends with two nulls, the others with one.
        while (at < 10)
            t.lists[l][at++] = nullptr;
    }
    // The records run against the object order: record r takes object 2 - r with motions 2 - r and
    // 5 - r.
    t.records[0] = MoleRecord{object(2), motion(2), motion(5), 0};
    t.records[1] = MoleRecord{object(1), motion(1), motion(4), 0};
    t.records[2] = MoleRecord{object(0), motion(0), motion(3), 0};
}

// The key items' messages, by text language.
const char* const kKeyMessages[5][4] = {
    {"Hidden key: the old gate", "Sun key: the temple", "Carved stone: the ruins", "Feather: the nest"},
    {"A rusty key. It may open the old gate.", "The sun key. The temple door has a slot for it.",
     "A carved stone from the ruins.", "A bright feather from the tall nest."},
    {"Une cle rouillee. Elle ouvre peut-etre la vieille porte.", "La cle du soleil, pour la porte du temple.",
     "Une pierre gravee des ruines.", "Une plume brillante du grand nid."},
    {"Una llave oxidada. Quiza abra la vieja puerta.", "La llave del sol, para la puerta del templo.",
     "Una piedra tallada de las ruinas.", "Una pluma brillante del nido alto."},
    {"Ein rostiger Schluessel. Vielleicht fuer das alte Tor.", "Der Sonnenschluessel fuer die Tempeltuer.",
     "Ein behauener Stein aus den Ruinen.", "Eine leuchtende Feder aus dem hohen Nest."},
};

// Fills the jungle's tables and the two actions that FillActors points to.
void FillJungle() {
    JungleBrudoAction = ACTION{Obj(B.BRUDO_OBJECTS, kChr, "___BRUDO_OBJECTS", 0), GetLinkedMotion(73, 700)};
    JungleGateAction = ACTION{K02Obj(107), nullptr};
    auto act = [](int32_t n) { return BoundAs<ACTION>(B.KUV02_ACTIONS, kJungle, "___KUV02_ACTIONS", n); };
    constexpr int32_t objects[4] = {88, 76, 96, 97};
    constexpr uint32_t items[4] = {1, 2, 7, 8};
    // The five language tables repeat the same objects, actions and item numbers; only the message
    // differs. Items 1 and 2 have an action (29 and 28), items 7 and 8 have none.
    for (int lang = 0; lang < 5; ++lang)
        for (int i = 0; i < 4; ++i)
            JungleKeyItems[lang][i] = KeyItemRecord{K02Obj(objects[i]),
                                                    i == 0   ? act(29)
                                                    : i == 1 ? act(28)
                                                             : nullptr,
                                                    items[i],
                                                    kKeyMessages[lang][i],
                                                    {0, 0, 0, 0, 0, 0}};
    constexpr int32_t models[5] = {19, 20, 21, 22, 18};
    constexpr uint32_t values[5] = {48, 32, 14, 50, 126};
    // The last entry, model 18 with value 126, is the one whose flag is 1.
    for (int i = 0; i < 5; ++i)
        JungleModels[i] =
            JungleModelRecord{BoundAs<MODEL>(B.KUV02_MODELS, kJungle, "___KUV02_MODELS", models[i]),
                              values[i], i == 4 ? 1u : 0u};
    for (int i = 0; i < 9; ++i)
        JungleNodes[i] = K02Obj(119 + i);
    constexpr int32_t jd00[4] = {123, 124, 208, 209};
    for (int i = 0; i < 4; ++i)
        JungleActNodes0[i] = Obj(B.KUV02JD00_OBJECTS, kJungle, "___KUV02JD00_OBJECTS", jd00[i]);
    // The null in the last slot is the end mark; a further node needs a larger array as well.
    JungleActNodes0[4] = nullptr;
    JungleActNodes1[0] = Obj(B.KUV02JD01_OBJECTS, kJungle, "___KUV02JD01_OBJECTS", 99);
    JungleActNodes1[1] = Obj(B.KUV02JD01_OBJECTS, kJungle, "___KUV02JD01_OBJECTS", 116);
    JungleActNodes1[2] = nullptr;
    for (int i = 0; i < 4; ++i)
        JungleSetNodes[i] = K02Obj(i);
    for (int i = 0; i < 4; ++i)
        JungleLadderNodes[i] = NodePair{K02Obj(77 + i), 0};
    for (int i = 0; i < 7; ++i)
        JungleSceneNodes[i] = NodePair{K02Obj(103 + i), 0};
    // Objects 101 to 112 include the seven of JungleSceneNodes (103 to 109), so the two lists
    // share nodes and a change made through one shows in the other.
    for (int i = 0; i < 12; ++i)
        JungleVegetationNodes[i] = NodePair{K02Obj(101 + i), 0};
    constexpr int32_t train[4] = {86, 74, 92, 94};
    // Both pointers of a record start out on the same node.
    for (int i = 0; i < 4; ++i)
        JungleTrainNodes[i] = NodeTripleZ{K02Obj(train[i]), K02Obj(train[i]), 0};
    for (int i = 0; i < 3; ++i)
        JungleSetActions[i] = act(12 + i);
    for (int i = 0; i < 11; ++i)
        JunglePeopleNodes[i] = K02Obj(27 + i);
    // The last two are out of sequence: slot 11 is object 41 and slot 12 is object 40. Slots 0 to
    // 2 are the objects that JunglePeopleModels uses too.
    JunglePeopleNodes[11] = K02Obj(41);
    JunglePeopleNodes[12] = K02Obj(40);
    // The townspeople: models 0 and 1 of body kind 0, model 2 of kind 1; each kind's four motions from
    // the field's motion table (8-11 and 12-15).
    for (int i = 0; i < 3; ++i)
        JunglePeopleModels[i] =
            PeopleModel{K02Obj(27 + i), BoundAs<TEXLIST>(B.KUV02_TEXLISTS, kJungle, "___KUV02_TEXLISTS", 21),
                        i == 2 ? 1u : 0u};
    struct JungleKind {
        float height, look, speed, y, a, b;
    };
    constexpr JungleKind jungleKinds[2] = {{8.7f, 12.5f, 0.33f, 7.8f, 3.4f, 6.1f},
                                           {7.15f, 11.8f, 0.3f, 7.0f, 3.8f, 5.1f}};
    constexpr float jungleSteps[4] = {0.5f, 0.5f, 1.0f, 1.0f};
    for (int k = 0; k < 2; ++k) {
        PeopleMotionSet& s = JunglePeopleMotions[k];
        // Only four of the seven slots are written; the others stay null. Kind 1, slot 2 takes
        // motion 8 + 4 * 1 + 2 = 14 at full speed, while slots 0 and 1 run at a half.
        for (int m = 0; m < 4; ++m)
            s.motions[m] = MotionSpeed{
                BoundAs<MOTION>(B.KUV02_MOTIONS, kJungle, "___KUV02_MOTIONS", 8 + 4 * k + m), jungleSteps[m]};
        s.heightOffset = jungleKinds[k].height;
        s.lookHeight = jungleKinds[k].look;
        s.walkSpeed = jungleKinds[k].speed;
        s.shape = ActorShape(0x06, jungleKinds[k].y, jungleKinds[k].a, jungleKinds[k].b);
    }
}

void FillPast() {
    // Objects 35 to 37 are listed twice, so slots 6 to 8 hold the same nodes as slots 3 to 5.
    constexpr int32_t nodes[9] = {32, 33, 34, 35, 36, 37, 35, 36, 37};
    for (int i = 0; i < 9; ++i)
        PastNodes[i] = K03Obj(nodes[i]);
    PastTexLists[0] = K03Tex(8);
    PastTexLists[1] = K03Tex(7);
    PastTexLists[2] = K03Tex(7);
    constexpr int32_t people[3] = {6, 3, 5};
    // The body kind is the model's own index, so model i goes with PastPeopleMotions[i].
    for (int i = 0; i < 3; ++i)
        PastPeopleModels[i] = PeopleModel{K03Obj(people[i]), K03Tex(3), uint32_t(i)};
    constexpr int32_t set[7] = {26, 29, 24, 27, 23, 25, 28};
    for (int i = 0; i < 7; ++i)
        PastSetNodes[i] = K03Obj(set[i]);
    // The numbers index two different exports, so 212 in the first list and 212 in the second are
    // separate entries.
    constexpr int32_t act1[3] = {212, 211, 214}, act2[3] = {210, 209, 212};
    for (int i = 0; i < 3; ++i) {
        PastActNodes[0][i] = PastNodeRecord{
            Obj(B.KUV03PAST01_OBJECTS, kPast, "___KUV03PAST01_OBJECTS", act1[i]), 258, 56, 14, 0, 0};
        PastActNodes[1][i] = PastNodeRecord{
            Obj(B.KUV03PAST02_OBJECTS, kPast, "___KUV03PAST02_OBJECTS", act2[i]), 258, 61, 14, 0, 0};
    }
    // Slots 0-3 (idle, talking, walking, flinch) take the field's motions 0, 2, 1 and 3; per kind the
    // height offset, look height and walk speed.
    constexpr int32_t motions[4] = {0, 2, 1, 3};
    constexpr float speeds[3][3] = {{7.0f, 8.0f, 0.24f}, {7.0f, 9.0f, 0.24f}, {7.0f, 9.5f, 0.32f}};
    // The three kinds share motions and shape and differ only in their row of `speeds`; slot 1
    // takes motion 2, and slots 4 to 6 stay null.
    for (int k = 0; k < 3; ++k) {
        PeopleMotionSet& s = PastPeopleMotions[k];
        for (int m = 0; m < 4; ++m)
            s.motions[m] =
                MotionSpeed{BoundAs<MOTION>(B.KUV03_MOTIONS, kPast, "___KUV03_MOTIONS", motions[m]), 0.5f};
        s.heightOffset = speeds[k][0];
        s.lookHeight = speeds[k][1];
        s.walkSpeed = speeds[k][2];
        s.shape = ActorShape(0x06, 7.0f, 4.0f, 5.0f);
    }
}

} // namespace

// Must run after the modules are bound, since the helpers read table elements straight away.
// FillActors takes only the addresses of the two jungle actions, so it does not depend on
// FillJungle having run first.
void FillHubFieldTables() {
    FillJungle();
    FillActors();
    FillCity();
    FillMoleTables(ShipMoleTables);
    FillMoleTables(HammerGameMoleTables);
    FillPast();
}
