#include "content/characterlooks.h"
#include "gamestate.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <vector>

namespace {

// The figure's five chains by what they are.
enum Chain { kBody, kFrontArm, kBackArm, kFrontLeg, kBackLeg, kChains };

VECTOR V(float x, float y, float z) {
    return VECTOR{x, y, z};
}
VECTOR Plus(VECTOR a, VECTOR b) {
    return VECTOR{a.x + b.x, a.y + b.y, a.z + b.z};
}

// The colours and sizes of a character; sizes are shares of the figure's height, places are in the
// root's frame (the root half the height above the feet, the figure facing -x, +z its back side).
struct Look {
    uint32_t body, arms, legs, hands, feet, band, belly, skin, eyes, iris;
    float legHalf, armHalf, handHalf;
    float torsoWide, torsoDeep, hipWide, hipDeep;
    float headWide, headDeep, headBottom, headTop, headAhead;
    float shoeLength, shoeWide, shoeHigh;
    float stance;   // each leg's distance from the middle
    float shoulder; // each arm's distance from the middle
    float armRaise; // how far above its chain an arm is drawn
};

constexpr uint32_t kWhite = 0xFFF4F4F4u;
// A curled-up character's ball: its radius as a share of the figure's height.
constexpr float kBallRadius = 0.3f;

// The node whose child or sibling chain holds `node` as its child, or null for the root.
OBJECT* ParentOf(OBJECT* root, const OBJECT* node) {
    std::vector<OBJECT*> open{root};
    while (!open.empty()) {
        OBJECT* o = open.back();
        open.pop_back();
        for (OBJECT* c = o->child; c != nullptr; c = c->sibling) {
            if (c == node) return o;
            open.push_back(c);
        }
    }
    return nullptr;
}
constexpr uint32_t kDark = 0xFF181820u;

// A figure being dressed: its chains, the rest places of its nodes and the blocks each node gets.
class Dresser {
  public:
    Dresser(OBJECT* root, FigureLimbs limbs) : root_(root) {
        static constexpr Chain kArmsThenLegs[kChains] = {kBody, kFrontArm, kBackArm, kFrontLeg, kBackLeg};
        static constexpr Chain kBackSideFirst[kChains] = {kBody, kBackArm, kBackLeg, kFrontArm, kFrontLeg};
        const Chain* order = limbs == FigureLimbs::kBackSideFirst ? kBackSideFirst : kArmsThenLegs;
        rest_[root] = V(0, 0, 0);
        order_.push_back(root);
        int c = 0;
        for (OBJECT* start = root->child; start != nullptr && c < kChains; start = start->sibling, ++c) {
            VECTOR at{0, 0, 0};
            for (OBJECT* n = start; n != nullptr; n = n->child) {
                at = Plus(at, n->pos);
                rest_[n] = at;
                order_.push_back(n);
                chains_[order[c]].push_back(n);
            }
        }
        float top = 0.0f;
        for (const OBJECT* n : chains_[kBody])
            top = std::fmax(top, rest_[n].y);
        height_ = 2.0f * top;
    }

    bool Usable() const {
        if (height_ <= 0.0f) return false;
        for (const auto& c : chains_)
            if (c.size() < 2) return false;
        return true;
    }

    const std::vector<OBJECT*>& Nodes(Chain c) const { return chains_[c]; }
    OBJECT* Root() const { return root_; }
    // A node's rest place as a share of the height.
    VECTOR At(const OBJECT* n) const {
        const VECTOR p = rest_.at(n);
        return V(p.x / height_, p.y / height_, p.z / height_);
    }

    // A block given in shares of the height in the root's frame, for `node`.
    ModelBlock Scaled(const OBJECT* node, VECTOR from, VECTOR to, float wide, float deep, uint32_t colour,
                      bool ends) const {
        const VECTOR base = rest_.at(node);
        const float h = height_;
        ModelBlock b{V(from.x * h - base.x, from.y * h - base.y, from.z * h - base.z),
                     V(to.x * h - base.x, to.y * h - base.y, to.z * h - base.z),
                     wide * h,
                     deep * h,
                     wide * h,
                     deep * h,
                     colour};
        b.ends = ends;
        return b;
    }
    // A block given in shares of the height in the root's frame, drawn by `node`.
    void Put(OBJECT* node, VECTOR from, VECTOR to, float fromWide, float fromDeep, float toWide, float toDeep,
             uint32_t colour, VECTOR side = VECTOR{0, 0, 1}) {
        const VECTOR base = rest_[node];
        const float h = height_;
        blocks_[node].push_back(ModelBlock{V(from.x * h - base.x, from.y * h - base.y, from.z * h - base.z),
                                           V(to.x * h - base.x, to.y * h - base.y, to.z * h - base.z),
                                           fromWide * h, fromDeep * h, toWide * h, toDeep * h, colour, side});
    }
    // An even block: the same half sizes at both ends.
    void Bar(OBJECT* node, VECTOR from, VECTOR to, float wide, float deep, uint32_t colour) {
        Put(node, from, to, wide, deep, wide, deep, colour);
    }

    // A limb's pieces, moved by `offset`: every other node's from its own place to the place two nodes on
    // (or to the limb's last node), each a little longer so the bends show no gap, their ends hidden in
    // the next piece; the last node draws only what the caller gives it.
    // With `endOffset` the offset runs from `offset` at the limb's first node to it at the last.
    VECTOR LimbOffset(Chain c, size_t i, VECTOR offset, VECTOR endOffset) const {
        const float t = float(i) / float(chains_[c].size() - 1);
        return V(offset.x + (endOffset.x - offset.x) * t, offset.y + (endOffset.y - offset.y) * t,
                 offset.z + (endOffset.z - offset.z) * t);
    }
    void Limb(Chain c, VECTOR offset, float half, uint32_t colour) { Limb(c, offset, offset, half, colour); }
    void Limb(Chain c, VECTOR offset, VECTOR endOffset, float half, uint32_t colour) {
        const auto& nodes = chains_[c];
        for (size_t i = 0; i + 1 < nodes.size(); i += 2) {
            const size_t j = std::min(i + 2, nodes.size() - 1);
            const VECTOR a = Plus(At(nodes[i]), LimbOffset(c, i, offset, endOffset)),
                         b = Plus(At(nodes[j]), LimbOffset(c, j, offset, endOffset));
            const VECTOR d = V(b.x - a.x, b.y - a.y, b.z - a.z);
            const float more = 0.18f / float(j - i);
            blocks_[nodes[i]].push_back(Scaled(nodes[i], a,
                                               V(b.x + d.x * more, b.y + d.y * more, b.z + d.z * more), half,
                                               half, colour, false));
        }
    }

    // Every node gets its model: seam points first, then its blocks (none: it draws nothing).
    void Finish() {
        for (OBJECT* n : order_) {
            const auto found = blocks_.find(n);
            static const ModelBlock kNone{};
            if (found == blocks_.end() || found->second.empty())
                n->model = BuildBlockModel(&kNone, 0, kBoxPoints);
            else
                n->model = BuildBlockModel(found->second.data(), found->second.size(), kBoxPoints);
        }
    }

    // The body chain's node nearest above the given height share.
    OBJECT* BodyNodeAt(float y) const {
        for (OBJECT* n : chains_[kBody])
            if (At(n).y >= y - 1e-4f) return n;
        return chains_[kBody].back();
    }
    // The same, or the nearest below it that is not one of `kept` (depth-first indices of nodes whose
    // model the character's code replaces as he moves).
    OBJECT* BodyNodeAt(float y, const std::vector<int32_t>& kept) const {
        const auto& body = chains_[kBody];
        size_t i = 0;
        while (i + 1 < body.size() && At(body[i]).y < y - 1e-4f)
            ++i;
        const auto index = [this](const OBJECT* n) {
            for (size_t k = 0; k < order_.size(); ++k)
                if (order_[k] == n) return int32_t(k);
            return -1;
        };
        const auto isKept = [&](const OBJECT* n) {
            for (int32_t k : kept)
                if (k == index(n)) return true;
            return false;
        };
        while (i > 0 && isKept(body[i]))
            --i;
        return body[i];
    }

  private:
    OBJECT* root_;
    float height_ = 0.0f;
    std::vector<OBJECT*> chains_[kChains];
    std::map<const OBJECT*, VECTOR> rest_;
    std::vector<OBJECT*> order_; // the root, then each chain's nodes
    std::map<OBJECT*, std::vector<ModelBlock>> blocks_;
};

// Where the arms' pieces end beside their chains' ends: this far below, this many times as far out.
constexpr float kHandDrop = -0.14f;
constexpr float kHandSpread = 1.6f;
// Dunmo's rod tip hangs this far above his hand node (its own place, 2 parts of a sixteenth).
constexpr float kRodTipRise = 0.125f;

// What every character shares: hips, a body up the body chain, arms beside the body from the shoulders,
// legs from the hips with shoes at their ends, gloves or hands at the arms' ends, and a head with eyes.
// Returns the node that draws the head (its marks go there too).
OBJECT* DressBody(Dresser& d, const Look& k, const std::vector<int32_t>& kept = {}) {
    OBJECT* root = d.Root();
    d.Bar(root, V(0, -0.075f, 0), V(0, 0.045f, 0), k.hipWide, k.hipDeep, k.legs);
    // The legs' first pieces, from the hips to the chains' first nodes.
    for (Chain c : {kFrontLeg, kBackLeg}) {
        const float z = c == kFrontLeg ? -k.stance : k.stance;
        const VECTOR first = d.At(d.Nodes(c).front());
        d.Bar(root, V(0, -0.02f, z), V(first.x, first.y, z), k.legHalf, k.legHalf, k.legs);
        d.Limb(c, V(0, 0, z), k.legHalf, k.legs);
        // The shoe hangs on the leg's last node but one, where it stands at the last one: some characters'
        // code gives the last node another model.
        OBJECT* foot = d.Nodes(c)[d.Nodes(c).size() - 2];
        const VECTOR f = d.At(d.Nodes(c).back());
        const float sole = f.y + k.shoeHigh - 0.012f;
        d.Put(foot, V(f.x + 0.045f, sole, z), V(f.x - k.shoeLength, sole, z), k.shoeWide, k.shoeHigh,
              k.shoeWide * 0.85f, k.shoeHigh * 0.8f, k.feet, V(0, 0, 1));
        d.Bar(foot, V(f.x - 0.01f, sole + k.shoeHigh * 0.6f, z), V(f.x - 0.04f, sole + k.shoeHigh * 0.6f, z),
              k.shoeWide * 1.05f, k.shoeHigh * 0.55f, k.band);
        // The ankle: the leg's colour down into the shoe.
        const VECTOR prev = d.At(d.Nodes(c)[d.Nodes(c).size() - 2]);
        d.Bar(foot, V((prev.x + f.x) * 0.5f, (prev.y + f.y) * 0.5f, z), V(f.x, sole, z), k.legHalf, k.legHalf,
              k.legs);
    }
    // The body: each body node below the head from its place to the next.
    const auto& body = d.Nodes(kBody);
    OBJECT* head = d.BodyNodeAt(k.headBottom - 0.03f, kept);
    for (size_t i = 0; i + 1 < body.size() && body[i] != head; ++i) {
        const VECTOR a = d.At(body[i]), b = d.At(body[i + 1]);
        d.Bar(body[i], V(0, a.y - 0.005f, 0), V(0, b.y + 0.01f, 0), k.torsoWide, k.torsoDeep, k.body);
    }
    d.Bar(body.front(), V(0, 0.0f, 0), V(0, d.At(body.front()).y, 0), k.torsoWide, k.torsoDeep, k.body);
    // The neck into the head, and the head.
    const VECTOR hn = d.At(head);
    d.Bar(head, V(0, hn.y - 0.01f, 0), V(0, k.headBottom + 0.02f, 0), k.torsoWide * 0.6f, k.torsoDeep * 0.6f,
          k.body);
    const float hx = -k.headAhead;
    d.Bar(head, V(hx, k.headBottom, 0), V(hx, k.headTop, 0), k.headWide, k.headDeep, k.body);
    // Eyes on the face, looking ahead (-x).
    const float eyeY = k.headBottom + (k.headTop - k.headBottom) * 0.58f;
    const float front = hx - k.headDeep;
    const float eyeHalf = (k.headTop - k.headBottom) * 0.16f;
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * k.headWide * 0.45f;
        d.Put(head, V(front + 0.01f, eyeY, z), V(front - 0.012f, eyeY, z), k.headWide * 0.3f, eyeHalf,
              k.headWide * 0.3f, eyeHalf, k.eyes);
        d.Put(head, V(front - 0.011f, eyeY - eyeHalf * 0.1f, z * 1.1f),
              V(front - 0.02f, eyeY - eyeHalf * 0.1f, z * 1.1f), k.headWide * 0.13f, eyeHalf * 0.6f,
              k.headWide * 0.13f, eyeHalf * 0.6f, k.iris);
    }
    // Arms beside the body from the shoulders, spreading and falling to the hands at their ends (the
    // chains rise from the hips; drawn so, the hands stay clear of the face).
    for (Chain c : {kFrontArm, kBackArm}) {
        const float z = c == kFrontArm ? -k.shoulder : k.shoulder;
        const VECTOR first = d.At(d.Nodes(c).front());
        const VECTOR start = V(0, k.armRaise, z), end = V(0, kHandDrop, z * kHandSpread);
        d.Bar(root, V(0, k.armRaise, z * 0.8f), V(first.x, first.y + k.armRaise, z), k.armHalf * 1.2f,
              k.armHalf * 1.2f, k.arms);
        d.Limb(c, start, end, k.armHalf, k.arms);
        OBJECT* hand = d.Nodes(c).back();
        const VECTOR p = Plus(d.At(hand), end);
        const float out = c == kFrontArm ? -1.0f : 1.0f;
        d.Bar(hand, V(p.x - out * k.handHalf * 0.6f, p.y, p.z), V(p.x + out * k.handHalf * 1.2f, p.y, p.z),
              k.handHalf, k.handHalf, k.hands);
    }
    return head;
}

// Shares of the head used by the marks.
struct HeadFrame {
    float x, bottom, top, wide, deep;
    float Y(float share) const { return bottom + (top - bottom) * share; }
    float Front() const { return x - deep; }
    float Back() const { return x + deep; }
};

HeadFrame FrameOf(const Look& k) {
    return HeadFrame{-k.headAhead, k.headBottom, k.headTop, k.headWide, k.headDeep};
}

// A muzzle or snout out of the face's lower half, with its nose at the tip.
void Muzzle(Dresser& d, OBJECT* head, const HeadFrame& f, float length, float wide, float high,
            uint32_t colour, uint32_t nose) {
    const float y = f.Y(0.28f);
    d.Put(head, V(f.Front() + 0.03f, y, 0), V(f.Front() - length, y - 0.005f, 0), wide, high, wide * 0.75f,
          high * 0.75f, colour);
    d.Bar(head, V(f.Front() - length + 0.004f, y + high * 0.3f, 0),
          V(f.Front() - length - 0.02f, y + high * 0.3f, 0), wide * 0.35f, high * 0.45f, nose);
}

// Two pointed ears on top of the head.
void Ears(Dresser& d, OBJECT* head, const HeadFrame& f, float length, float base, uint32_t colour,
          uint32_t inner) {
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * f.wide * 0.55f;
        d.Put(head, V(f.x, f.top - 0.02f, z), V(f.x + 0.01f, f.top + length, z * 1.25f), base, base, 0.0f,
              0.0f, colour);
        d.Put(head, V(f.x - base * 0.6f, f.top - 0.01f, z),
              V(f.x - base * 0.4f, f.top + length * 0.7f, z * 1.2f), base * 0.5f, base * 0.3f, 0.0f, 0.0f,
              inner);
    }
}

// Quills or locks swept back from the back of the head: `count` rows of pointed blocks.
void SweptBack(Dresser& d, OBJECT* head, const HeadFrame& f, int count, float length, float droop, float base,
               uint32_t colour) {
    for (int i = 0; i < count; ++i) {
        const float share = count == 1 ? 0.5f : float(i) / float(count - 1);
        const float y = f.Y(0.85f - 0.6f * share);
        for (float side : {-1.0f, 1.0f}) {
            const float z = side * f.wide * (0.35f + 0.1f * share);
            d.Put(head, V(f.x + f.deep * 0.3f, y, z * 0.6f),
                  V(f.Back() + length, y - droop - 0.04f * share, z), base, base, 0.0f, 0.0f, colour);
        }
    }
}

// Torvo: blue, with quills swept back from his head and down his back, a tan muzzle and arms, green eyes,
// white gloves and red shoes with a white strap.
void DressTorvo(Dresser& d) {
    const Look k{0xFF2848D8u, 0xFFF0C8A0u, 0xFF2848D8u, kWhite, 0xFFD82020u, kWhite, 0xFFF0C8A0u,
                 0xFFF0C8A0u, kWhite,      0xFF20A048u, 0.028f, 0.022f,      0.045f, 0.085f,
                 0.075f,      0.08f,       0.065f,      0.14f,  0.13f,       0.16f,  0.41f,
                 0.01f,       0.14f,       0.042f,      0.03f,  0.07f,       0.11f,  0.1f};
    OBJECT* head = DressBody(d, k);
    const HeadFrame f = FrameOf(k);
    Muzzle(d, head, f, 0.05f, f.wide * 0.55f, 0.04f, k.skin, kDark);
    SweptBack(d, head, f, 3, 0.16f, 0.05f, 0.05f, k.body);
    Ears(d, head, f, 0.06f, 0.03f, k.body, k.skin);
    // The belly and the quills on his back.
    OBJECT* chest = d.BodyNodeAt(0.07f);
    d.Bar(chest, V(-k.torsoDeep + 0.005f, 0.02f, 0), V(-k.torsoDeep + 0.005f, 0.12f, 0), k.torsoWide * 0.7f,
          0.012f, k.belly);
    d.Put(chest, V(k.torsoDeep * 0.5f, 0.11f, 0), V(k.torsoDeep + 0.09f, 0.02f, 0), 0.045f, 0.03f, 0.0f, 0.0f,
          k.body);
}

// Kipo: golden fur, a white muzzle and chest, tall ears with white insides, blue eyes, two tails with white
// tips, white gloves and red and white shoes.
void DressKipo(Dresser& d) {
    const Look k{0xFFF0B020u, 0xFFF0B020u, 0xFFF0B020u, kWhite, 0xFFD02828u, kWhite, 0xFFFFF2DCu,
                 0xFFFFF2DCu, kWhite,      0xFF3070E0u, 0.026f, 0.021f,      0.042f, 0.075f,
                 0.07f,       0.075f,      0.065f,      0.15f,  0.13f,       0.14f,  0.37f,
                 0.01f,       0.12f,       0.042f,      0.03f,  0.065f,      0.1f,   0.09f};
    // His code swaps the models of body nodes 4 and 5 (their sway) and 12 and 13 (the tails' meshes).
    OBJECT* head = DressBody(d, k, {4, 5, 12, 13});
    const HeadFrame f = FrameOf(k);
    Muzzle(d, head, f, 0.045f, f.wide * 0.6f, 0.045f, k.skin, kDark);
    Ears(d, head, f, 0.12f, 0.045f, k.body, k.skin);
    // Cheek tufts to the sides.
    for (float side : {-1.0f, 1.0f})
        d.Put(head, V(f.x, f.Y(0.3f), side * f.wide * 0.8f),
              V(f.x + 0.03f, f.Y(0.2f), side * (f.wide + 0.05f)), 0.03f, 0.04f, 0.0f, 0.0f, k.body,
              V(1, 0, 0));
    OBJECT* chest = d.BodyNodeAt(0.07f);
    d.Bar(chest, V(-k.torsoDeep + 0.005f, 0.03f, 0), V(-k.torsoDeep + 0.005f, 0.13f, 0), k.torsoWide * 0.75f,
          0.014f, k.belly);
    // Two tails from the hips, up and back, each with a white tip.
    OBJECT* root = d.Root();
    for (float side : {-1.0f, 1.0f}) {
        const VECTOR a = V(k.hipDeep, -0.03f, side * 0.03f), b = V(0.24f, 0.06f, side * 0.1f),
                     c = V(0.33f, 0.12f, side * 0.13f);
        d.Put(root, a, b, 0.035f, 0.035f, 0.06f, 0.06f, k.body);
        d.Put(root, b, c, 0.06f, 0.06f, 0.0f, 0.0f, k.belly);
    }
}

// Brudo: red, with heavy locks hanging back from his head, a tan snout, a white crescent on his chest,
// big white fists with two spikes each and green shoes with a yellow strap.
void DressBrudo(Dresser& d) {
    const Look k{0xFFD03030u, 0xFFD03030u, 0xFFD03030u, kWhite, 0xFF30A040u, 0xFFE0C020u, kWhite,
                 0xFFE8C090u, kWhite,      0xFF8040B0u, 0.032f, 0.026f,      0.06f,       0.095f,
                 0.08f,       0.09f,       0.07f,       0.14f,  0.13f,       0.16f,       0.4f,
                 0.01f,       0.14f,       0.05f,       0.034f, 0.07f,       0.12f,       0.1f};
    OBJECT* head = DressBody(d, k);
    const HeadFrame f = FrameOf(k);
    Muzzle(d, head, f, 0.055f, f.wide * 0.5f, 0.04f, k.skin, kDark);
    // Locks: long and hanging down the back.
    for (int i = 0; i < 3; ++i) {
        const float y = f.Y(0.85f - 0.3f * float(i));
        for (float side : {-1.0f, 0.0f, 1.0f}) {
            const float z = side * f.wide * 0.6f;
            d.Put(head, V(f.x + f.deep * 0.4f, y, z), V(f.Back() + 0.07f, y - 0.2f, z * 1.1f), 0.035f, 0.035f,
                  0.012f, 0.012f, k.body);
        }
    }
    OBJECT* chest = d.BodyNodeAt(0.07f);
    d.Put(chest, V(-k.torsoDeep, 0.1f, 0), V(-k.torsoDeep - 0.012f, 0.1f, 0), k.torsoWide * 0.75f, 0.03f,
          k.torsoWide * 0.6f, 0.022f, k.belly);
    // Two spikes on each fist.
    for (Chain c : {kFrontArm, kBackArm}) {
        OBJECT* hand = d.Nodes(c).back();
        const float z = c == kFrontArm ? -k.shoulder : k.shoulder;
        const float out = c == kFrontArm ? -1.0f : 1.0f;
        const VECTOR p = Plus(d.At(hand), V(out * k.handHalf * 1.1f, kHandDrop, z * kHandSpread));
        for (float s : {-0.5f, 0.5f})
            d.Put(hand, V(p.x, p.y, p.z + s * k.handHalf), V(p.x + out * 0.06f, p.y, p.z + s * k.handHalf),
                  0.015f, 0.015f, 0.0f, 0.0f, kWhite);
    }
}

// Lirra: pink, with short quills at the back of her head and a red band over it, green eyes, a red dress,
// white gloves and red boots.
void DressLirra(Dresser& d) {
    const uint32_t dress = 0xFFD02838u;
    const Look k{0xFFF080C0u, 0xFFF080C0u, 0xFFF080C0u, kWhite, 0xFFD02838u, kWhite, dress,
                 0xFFF2CCA8u, kWhite,      0xFF30A048u, 0.024f, 0.02f,       0.04f,  0.07f,
                 0.065f,      0.075f,      0.065f,      0.14f,  0.13f,       0.2f,   0.43f,
                 0.01f,       0.12f,       0.04f,       0.034f, 0.06f,       0.1f,   0.09f};
    // Her skirt's nodes (body nodes 4 and 5) keep the boxes her skirt's code moves.
    OBJECT* head = DressBody(d, k, {4, 5});
    const HeadFrame f = FrameOf(k);
    Muzzle(d, head, f, 0.035f, f.wide * 0.5f, 0.035f, k.skin, kDark);
    SweptBack(d, head, f, 2, 0.08f, 0.09f, 0.04f, k.body);
    // The band over her head.
    d.Bar(head, V(f.x - 0.01f, f.top - 0.005f, 0), V(f.x + 0.02f, f.top + 0.012f, 0), f.wide * 0.95f,
          f.deep * 0.4f, dress);
    // Her dress: the body below the head in red, and a flared hem over the hips.
    OBJECT* root = d.Root();
    d.Put(root, V(0, 0.05f, 0), V(0, -0.11f, 0), k.hipWide * 1.1f, k.hipDeep * 1.1f, k.hipWide * 1.9f,
          k.hipDeep * 1.9f, dress);
    for (OBJECT* n : d.Nodes(kBody)) {
        if (n == head) break;
        const VECTOR a = d.At(n);
        d.Bar(n, V(0, a.y - 0.004f, 0), V(0, a.y + 0.034f, 0), k.torsoWide * 1.05f, k.torsoDeep * 1.05f,
              dress);
    }
}

// Dunmo: a big purple cat with a cream belly and muzzle, pointed ears, a pink nose, white gloves, wide purple
// feet and a long tail.
void DressDunmo(Dresser& d) {
    const uint32_t cream = 0xFFF0E2C0u;
    const Look k{0xFF8050A0u, 0xFF8050A0u, 0xFF8050A0u, kWhite, 0xFF6A3E88u, cream,  cream,
                 cream,       kWhite,      0xFF202018u, 0.045f, 0.032f,      0.055f, 0.15f,
                 0.13f,       0.14f,       0.12f,       0.15f,  0.14f,       0.2f,   0.43f,
                 0.0f,        0.14f,       0.06f,       0.035f, 0.075f,      0.17f,  0.08f};
    // His code bends body node 1 as he bounces.
    OBJECT* head = DressBody(d, k, {1});
    const HeadFrame f = FrameOf(k);
    Muzzle(d, head, f, 0.03f, f.wide * 0.65f, 0.05f, cream, 0xFFE08098u);
    Ears(d, head, f, 0.07f, 0.05f, k.body, 0xFFE08098u);
    // His belly.
    OBJECT* chest = d.BodyNodeAt(0.05f);
    d.Bar(chest, V(-k.torsoDeep + 0.01f, -0.02f, 0), V(-k.torsoDeep + 0.01f, 0.13f, 0), k.torsoWide * 0.8f,
          0.02f, cream);
    // The rod in his front hand (the hand node his code gives the rod's models, copies of this one), up
    // to its tip, which hangs an eighth of his height above the hand node.
    OBJECT* hand = d.Nodes(kFrontArm).back();
    const VECTOR grip = Plus(d.At(hand), V(0, kHandDrop, -k.shoulder * kHandSpread));
    const VECTOR tip = Plus(d.At(hand), V(0, kRodTipRise, 0));
    d.Put(hand, V(grip.x + 0.02f, grip.y - 0.05f, grip.z), tip, 0.012f, 0.012f, 0.005f, 0.005f, 0xFF8A6030u);
    d.Bar(hand, V(grip.x, grip.y + 0.02f, grip.z), V(grip.x, grip.y + 0.04f, grip.z), 0.02f, 0.02f,
          0xFFB0B0B8u);
    OBJECT* root = d.Root();
    d.Put(root, V(k.hipDeep, -0.04f, 0), V(0.3f, 0.02f, 0), 0.03f, 0.03f, 0.02f, 0.02f, k.body);
    d.Put(root, V(0.29f, 0.015f, 0), V(0.33f, 0.09f, 0), 0.022f, 0.022f, 0.0f, 0.0f, k.body);
}

// Q408: a grey walking machine: a boxy body with a red chest plate and exhaust stacks, a head with a
// glowing visor and an aerial, thick legs with broad feet, a cannon for a front arm and a claw at the back.
void DressQ408(Dresser& d) {
    const uint32_t steel = 0xFF9098A4u, dark = 0xFF4C5058u, red = 0xFFC83030u, glow = 0xFFFFD040u;
    const Look k{steel, dark,  steel,  dark,   dark,  red,   red,   dark,  glow,  glow,
                 0.05f, 0.03f, 0.055f, 0.14f,  0.12f, 0.12f, 0.1f,  0.13f, 0.13f, 0.18f,
                 0.38f, 0.0f,  0.16f,  0.075f, 0.04f, 0.08f, 0.17f, 0.1f};
    OBJECT* head = DressBody(d, k);
    const HeadFrame f = FrameOf(k);
    // The visor across the face (over the eyes), the aerial and a jaw.
    d.Bar(head, V(f.Front() + 0.01f, f.Y(0.58f), 0), V(f.Front() - 0.02f, f.Y(0.58f), 0), f.wide * 0.9f,
          0.035f, glow);
    d.Put(head, V(f.x + 0.04f, f.top, f.wide * 0.6f), V(f.x + 0.06f, f.top + 0.08f, f.wide * 0.6f), 0.01f,
          0.01f, 0.004f, 0.004f, dark);
    d.Bar(head, V(f.Front() + 0.02f, f.Y(0.2f), 0), V(f.Front() - 0.02f, f.Y(0.2f), 0), f.wide * 0.6f, 0.03f,
          dark);
    OBJECT* chest = d.BodyNodeAt(0.07f);
    d.Bar(chest, V(-k.torsoDeep, 0.03f, 0), V(-k.torsoDeep - 0.015f, 0.03f, 0), k.torsoWide * 0.6f, 0.045f,
          red);
    for (float side : {-1.0f, 1.0f})
        d.Bar(chest, V(k.torsoDeep, 0.06f, side * 0.07f), V(k.torsoDeep + 0.03f, 0.16f, side * 0.07f), 0.025f,
              0.025f, dark);
    // The cannon ahead of the front hand, the claw's fingers behind the back one.
    OBJECT* gun = d.Nodes(kFrontArm).back();
    const VECTOR g = Plus(d.At(gun), V(0, kHandDrop, -k.shoulder * kHandSpread));
    d.Bar(gun, V(g.x + 0.02f, g.y, g.z), V(g.x - 0.14f, g.y, g.z), 0.035f, 0.035f, dark);
    d.Bar(gun, V(g.x - 0.13f, g.y, g.z), V(g.x - 0.16f, g.y, g.z), 0.042f, 0.042f, red);
    OBJECT* claw = d.Nodes(kBackArm).back();
    const VECTOR c = Plus(d.At(claw), V(0, kHandDrop, k.shoulder * kHandSpread));
    for (float s : {-1.0f, 1.0f})
        d.Put(claw, V(c.x + 0.04f, c.y + s * 0.03f, c.z), V(c.x + 0.1f, c.y + s * 0.01f, c.z), 0.02f, 0.015f,
              0.0f, 0.0f, steel);
    // Knee plates.
    for (Chain l : {kFrontLeg, kBackLeg}) {
        const auto& nodes = d.Nodes(l);
        OBJECT* knee = nodes[nodes.size() / 2];
        const VECTOR p = Plus(d.At(knee), V(0, 0, l == kFrontLeg ? -k.stance : k.stance));
        d.Bar(knee, V(p.x, p.y - 0.04f, p.z), V(p.x, p.y + 0.04f, p.z), k.legHalf * 1.3f, k.legHalf * 1.3f,
              dark);
    }
}

} // namespace

void DressCharacterFigure(OBJECT* root, int32_t character, FigureLimbs limbs) {
    if (root == nullptr) return;
    Dresser d(root, limbs);
    if (!d.Usable()) return;
    switch (character) {
    case kCharacterTorvo:
        DressTorvo(d);
        break;
    case kCharacterKipo:
        DressKipo(d);
        break;
    case kCharacterBrudo:
        DressBrudo(d);
        break;
    case kCharacterLirra:
        DressLirra(d);
        break;
    case kCharacterQ408:
        DressQ408(d);
        break;
    case kCharacterDunmo:
        DressDunmo(d);
        break;
    default:
        return;
    }
    d.Finish();
}

MODEL* BuildCharacterBallModel(int32_t character, float r, VECTOR c) {
    uint32_t colour = 0, mark = 0;
    int marks = 0; // pointed marks swept back over the ball
    switch (character) {
    case kCharacterTorvo:
        colour = 0xFF2848D8u, mark = colour, marks = 3;
        break;
    case kCharacterKipo:
        colour = 0xFFF0B020u, mark = 0xFFFFF2DCu, marks = 0;
        break;
    case kCharacterBrudo:
        colour = 0xFFD03030u, mark = colour, marks = 3;
        break;
    case kCharacterLirra:
        colour = 0xFFF080C0u, mark = colour, marks = 2;
        break;
    case kCharacterQ408:
        colour = 0xFF9098A4u, mark = 0xFF4C5058u, marks = 0;
        break;
    case kCharacterDunmo:
        colour = 0xFF8050A0u, mark = 0xFFF0E2C0u, marks = 0;
        break;
    default:
        return nullptr;
    }
    std::vector<ModelBlock> blocks = {
        {V(c.x, c.y - 0.72f * r, c.z), V(c.x, c.y + 0.72f * r, c.z), 0.72f * r, 0.72f * r, 0.72f * r,
         0.72f * r, colour},
        {V(c.x, c.y - r, c.z), V(c.x, c.y + r, c.z), 0.5f * r, 0.5f * r, 0.5f * r, 0.5f * r, colour},
        {V(c.x - r, c.y, c.z), V(c.x + r, c.y, c.z), 0.5f * r, 0.5f * r, 0.5f * r, 0.5f * r, colour},
        {V(c.x, c.y, c.z - r), V(c.x, c.y, c.z + r), 0.5f * r, 0.5f * r, 0.5f * r, 0.5f * r, colour,
         V(1, 0, 0)},
    };
    for (int i = 0; i < marks; ++i) {
        const float y = c.y + r * (0.6f - 0.6f * float(i));
        blocks.push_back({V(c.x + 0.4f * r, y, c.z), V(c.x + 1.45f * r, y - 0.3f * r, c.z), 0.3f * r,
                          0.3f * r, 0.0f, 0.0f, mark});
    }
    if (marks == 0)
        blocks.push_back({V(c.x - 0.6f * r, c.y - 0.2f * r, c.z), V(c.x - 0.95f * r, c.y - 0.2f * r, c.z),
                          0.35f * r, 0.3f * r, 0.3f * r, 0.25f * r, mark});
    return BuildBlockModel(blocks.data(), blocks.size(), kBoxPoints);
}

void DressCharacterBall(OBJECT* root, int32_t character, VECTOR centre) {
    if (root == nullptr) return;
    // The body chain reaches half the figure's height above the root.
    float top = 0.0f;
    for (const OBJECT* n = root->child; n != nullptr; n = n->child)
        top += n->pos.y;
    MODEL* ball = BuildCharacterBallModel(character, kBallRadius * 2.0f * top, centre);
    if (ball == nullptr) return;
    static const ModelBlock kNone{};
    for (OBJECT* n = root; n != nullptr;) {
        n->model = n == root ? ball : BuildBlockModel(&kNone, 0, kBoxPoints);
        // Depth first: the child, else the next sibling of this node or of the nearest parent that has one.
        if (n->child != nullptr) {
            n = n->child;
            continue;
        }
        while (n != nullptr && n->sibling == nullptr)
            n = ParentOf(root, n);
        if (n != nullptr) n = n->sibling;
    }
}

MODEL* BuildQ408WeaponModel(float height) {
    const float h = height;
    const ModelBlock blocks[] = {
        {V(0.08f * h, 0, 0), V(-0.04f * h, 0, 0), 0.06f * h, 0.06f * h, 0.05f * h, 0.05f * h, 0xFF4C5058u},
        {V(-0.04f * h, 0, 0), V(-0.2f * h, 0, 0), 0.028f * h, 0.028f * h, 0.028f * h, 0.028f * h,
         0xFF9098A4u},
        {V(-0.19f * h, 0, 0), V(-0.23f * h, 0, 0), 0.04f * h, 0.04f * h, 0.04f * h, 0.04f * h, 0xFFC83030u},
    };
    return BuildBlockModel(blocks, std::size(blocks), kBoxPoints);
}
