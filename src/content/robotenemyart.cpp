/*
 * Assembles four independent sets of enemy and lift models from boxes and hoops, each built on its
 * first request and then shared by all callers. Within a set, the nodes are linked into trees
 * before their motions are made or their models are gathered into piece lists. Several fields
 * point into models that other fields draw, so writing through one changes the other.
 */
#include "content/robotenemyart.h"

#include "content/modelkit.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace {

// Gathers the models of the given nodes, in order, into a list that ends with a null. Null nodes
// and nodes without a model are skipped, so positions in the list may not match the arguments. The
// models are shared with the nodes, not copied.
MODEL* const* PartsOf(std::initializer_list<const OBJECT*> nodes) {
    std::vector<MODEL*> found;
    for (const OBJECT* n : nodes)
        if (n != nullptr && n->model != nullptr) found.push_back(n->model);
    // One slot more for the closing null, so even an empty list can be walked.
    auto* list = new MODEL*[found.size() + 1];
    for (size_t i = 0; i < found.size(); ++i)
        list[i] = found[i];
    list[found.size()] = nullptr;
    return list;
}

OBJECT* Box(VECTOR pos, VECTOR half, uint32_t colour) {
    return BuildBoxObject(pos, half, colour);
}

RoboArt* MakeRobo() {
    auto* a = new RoboArt();
    OBJECT* lower = Box(VECTOR{0.0f, -3.0f, 0.0f}, VECTOR{4.0f, 2.5f, 4.0f}, 0xFFB0B0C0u);
    lower->child = Box(VECTOR{0.0f, -4.3f, 0.0f}, VECTOR{1.5f, 0.8f, 1.5f}, 0xFF404050u);
    // Counted after the child is linked, giving 2. Counting earlier would leave the child out of
    // the motion.
    a->body = BuildAction(lower, BuildSwayMotion(CountTreeNodes(lower), 30, 40));
    a->upper = Box(VECTOR{0.0f, 1.0f, 0.0f}, VECTOR{3.5f, 2.0f, 3.0f}, 0xFFE0E040u);
    a->upper->child = Box(VECTOR{2.5f, 0.5f, 0.0f}, VECTOR{1.0f, 0.6f, 2.0f}, 0xFF202020u);
    a->droneObject = Box(VECTOR{0.0f, 4.0f, 0.0f}, VECTOR{2.5f, 1.2f, 2.5f}, 0xFFFFD030u);
    // The same model as droneObject's, so a change to its materials shows in both.
    a->drone = a->droneObject->model;
    a->ringLarge = BuildHoopObject(16, 8.0f, VECTOR{1.6f, 0.3f, 0.3f}, 0x80FFFFFFu);
    // A quarter turn about x, as 0x10000 is a full circle.
    a->ringLarge->ang.x = -0x4000;
    a->ringSmall = BuildHoopObject(12, 5.0f, VECTOR{1.3f, 0.25f, 0.25f}, 0x806060FFu);
    a->ringSmall->ang.x = -0x4000;
    return a;
}

PoliceArt* MakePolice() {
    auto* a = new PoliceArt();
    OBJECT* body = Box(VECTOR{0.0f, 4.0f, 0.0f}, VECTOR{7.0f, 3.0f, 6.0f}, 0xFF2040A0u);
    OBJECT* skirt = Box(VECTOR{0.0f, -2.5f, 0.0f}, VECTOR{6.0f, 1.0f, 5.0f}, 0xFFF0F0F0u);
    OBJECT* lamps = Box(VECTOR{-4.7f, 5.5f, 0.0f}, VECTOR{0.8f, 0.5f, 5.5f}, 0xFFFF2020u);
    body->child = skirt;
    skirt->sibling = lamps;
    a->body = BuildAction(body, BuildSwayMotion(CountTreeNodes(body), 31, 9));
    a->head = Box(VECTOR{0.0f, 1.0f, 0.0f}, VECTOR{2.0f, 1.5f, 2.0f}, 0xFFE0E0E0u);
    a->frontLight = Box(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.6f, 0.6f, 1.5f}, 0xFFFFFFC0u);
    a->cone = Box(VECTOR{0.0f, -0.5f, 0.0f}, VECTOR{0.5f, 0.5f, 0.5f}, 0x60FFFFA0u);
    a->lamp = Box(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.5f, 0.5f, 0.5f}, 0xFFFF4040u);
    // These point into the lamp bar's own material array, so recolouring them changes the bar
    // drawn as part of the body.
    a->lampMaterials[0] = &lamps->model->materials[0];
    a->lampMaterials[1] = &lamps->model->materials[1];
    return a;
}

SnowmanArt* MakeSnowman() {
    auto* a = new SnowmanArt();
    a->body = Box(VECTOR{0.0f, -3.4f, 0.0f}, VECTOR{4.5f, 3.4f, 4.5f}, 0xFFF8F8FFu);
    OBJECT* head = Box(VECTOR{0.0f, 2.0f, 0.0f}, VECTOR{3.0f, 2.5f, 3.0f}, 0xFFF0F0FFu);
    // Placed relative to the head: it spans z 2.2 to 4.2, so 1.2 of it shows beyond the head's
    // front at 3.
    OBJECT* nose = Box(VECTOR{0.0f, 0.0f, 3.2f}, VECTOR{0.5f, 0.5f, 1.0f}, 0xFFFF8020u);
    OBJECT* hat = Box(VECTOR{0.0f, 5.0f, 0.0f}, VECTOR{2.2f, 1.0f, 2.2f}, 0xFF303030u);
    head->child = nose;
    nose->sibling = hat;
    a->head = head;
    OBJECT* ball = Box(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{3.2f, 3.2f, 3.2f}, 0xFFF8F8FFu);
    // A band 0.2 longer than the ball on each x side, so its ends stick out and make the rolling
    // visible.
    ball->child = Box(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{3.4f, 0.6f, 0.6f}, 0xFFD0D8FFu);
    a->snowball = BuildAction(ball, BuildSwayMotion(CountTreeNodes(ball), 32, 20));
    OBJECT* upper = Box(VECTOR{0.0f, 3.0f, 0.0f}, VECTOR{3.0f, 2.5f, 3.0f}, 0xFFF0F0FFu);
    OBJECT* arm = Box(VECTOR{3.5f, 2.0f, 0.0f}, VECTOR{2.0f, 0.3f, 0.3f}, 0xFF604020u);
    OBJECT* arm2 = Box(VECTOR{-3.5f, 2.0f, 0.0f}, VECTOR{2.0f, 0.3f, 0.3f}, 0xFF604020u);
    OBJECT* cap = Box(VECTOR{0.0f, 6.0f, 0.0f}, VECTOR{2.2f, 1.0f, 2.2f}, 0xFF303030u);
    upper->child = arm;
    arm->sibling = arm2;
    arm2->sibling = cap;
    a->upperBody = upper;
    // The pieces use the same models as the upper body's tree, in the order upper, arm, arm2, cap.
    a->upperPieces = PartsOf({upper, arm, arm2, cap});
    // The third piece is an extra box that isn't in the snowball's tree. Its node serves only to
    // supply the model.
    a->snowballPieces =
        PartsOf({ball, ball->child, Box(VECTOR{0, 0, 0}, VECTOR{1.5f, 1.5f, 1.5f}, 0xFFF8F8FFu)});
    a->puff = Box(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{0.6f, 0.6f, 0.6f}, 0xC0F0F8FFu);
    return a;
}

AcLiftArt* MakeAcLift() {
    auto* a = new AcLiftArt();
    // The top face is at y = 0, so the origin lies at floor level. In z it runs from -47 to 1.5,
    // slightly past the middle.
    a->door = Box(VECTOR{0.0f, -1.0f, -22.75f}, VECTOR{45.0f, 1.0f, 24.25f}, 0xFF707880u);
    a->platform = Box(VECTOR{0.0f, -6.0f, 0.0f}, VECTOR{45.0f, 5.0f, 32.5f}, 0xFF505860u);
    a->side = Box(VECTOR{0.0f, 5.0f, 0.0f}, VECTOR{4.0f, 5.0f, 8.0f}, 0xFF606060u);
    // Points at the third material of the side's model, so changing it recolours part of every
    // side drawn from that model.
    a->lamp = &a->side->model->materials[2];
    OBJECT* body = Box(VECTOR{0.0f, 1.0f, 0.0f}, VECTOR{12.0f, 3.5f, 9.0f}, 0xFFC03030u);
    OBJECT* nose = Box(VECTOR{12.0f, 1.0f, 0.0f}, VECTOR{4.0f, 3.0f, 4.0f}, 0xFFE0E0E0u);
    OBJECT* wing = Box(VECTOR{-2.0f, 0.0f, 0.0f}, VECTOR{5.0f, 0.8f, 16.0f}, 0xFF902020u);
    body->child = nose;
    nose->sibling = wing;
    a->robot = body;
    // Taken once nose and wing exist. The list and the robot's tree share the three models.
    a->robotPieces = PartsOf({body, nose, wing});
    a->pod = Box(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{5.0f, 2.0f, 2.0f}, 0xFFD0D0D0u);
    a->lampLight = Box(VECTOR{0.0f, 0.0f, 0.0f}, VECTOR{1.0f, 1.0f, 1.0f}, 0xFFFFFFFFu);
    a->marker = BuildHoopObject(12, 6.0f, VECTOR{1.5f, 0.2f, 0.3f}, 0xC0FF3030u);
    a->marker->ang.x = -0x4000;
    // With a radius of 1, the scale set on the node is the ring's radius.
    a->blast = BuildHoopObject(16, 1.0f, VECTOR{0.2f, 0.2f, 0.2f}, 0x80FFC060u);
    return a;
}

} // namespace

const RoboArt* GetRoboArt() {
    // The static is initialised once, even if threads arrive together. The const covers only the
    // struct's fields: the nodes and materials they point to can still be changed.
    static const RoboArt* art = MakeRobo();
    return art;
}

const PoliceArt* GetPoliceArt() {
    static const PoliceArt* art = MakePolice();
    return art;
}

const SnowmanArt* GetSnowmanArt() {
    static const SnowmanArt* art = MakeSnowman();
    return art;
}

const AcLiftArt* GetAcLiftArt() {
    static const AcLiftArt* art = MakeAcLift();
    return art;
}
