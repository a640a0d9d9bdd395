/*
 * Finds trigger contacts on each fixed step and answers point queries. Step snapshots every
 * registered collider's shape and body, tests the pairs, and compares the result with the previous
 * contacts to get exits and enters. It stores the new contacts before calling any handler, since
 * handlers may change the world. Between steps, the last centres and the bodies' teleported_ flags
 * tell how far each collider moved.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"

namespace eng {

namespace {

// Sibling indices from the root down: comparing two of these orders nodes as they are
// drawn (a parent before its children, earlier siblings first).
std::vector<int> OrderKey(const Node* n) {
  // Compared lexicographically, {0, 2} comes before {0, 2, 1}, its child, and both come before {0,
  // 3}.
  std::vector<int> key;
  for (; n; n = n->Parent()) key.push_back(n->SiblingIndex());
  std::reverse(key.begin(), key.end());
  return key;
}

Vec2 CenterOf(const Shape2D& s) { return s.kind == Shape2D::Kind::Circle ? s.circle.center : s.Bounds().Center(); }

// At most this many tests along the way moved in one step.
constexpr int kMaxSweepTests = 32;

// One collider's state for a single step. The raw pointers serve only the part of Step before
// handlers run; contacts take the weak handle.
struct Entry {
  Weak<Collider2D> collider;
  Collider2D* c = nullptr;
  Rigidbody2D* body = nullptr;
  Shape2D shape;
  Vec2 center;
};

void Tell(Collider2D& self, Collider2D& other, bool enter) {
  Weak<Collider2D> otherRef(&other);
  Node* node = self.GetNode();
  Rigidbody2D* body = self.AttachedBody();
  Node* bodyNode = body ? body->GetNode() : nullptr;
  std::vector<Weak<Component>> targets;
  // Handlers on the collider's node and on its body's node are both told, but only once when the
  // two are the same node.
  for (Node* n : {node, bodyNode == node ? nullptr : bodyNode}) {
    if (!n) continue;
    for (size_t i = 0; i < n->ComponentCount(); ++i)
      if (dynamic_cast<ITriggerHandler2D*>(n->ComponentAt(i))) targets.emplace_back(n->ComponentAt(i));
  }
  // The targets were collected beforehand as weak handles because a handler may add, remove or
  // destroy components. Receiver and other collider are therefore looked up again before each
  // call.
  for (auto& t : targets) {
    Component* c = t.Get();
    Collider2D* o = otherRef.Get();
    if (!c || !o || !c->IsActiveAndEnabled()) continue;
    auto* h = dynamic_cast<ITriggerHandler2D*>(c);
    if (enter) {
      h->OnTriggerEnter2D(*o);
    } else {
      h->OnTriggerExit2D(*o);
    }
  }
}

}  // namespace

Physics2D::Physics2D(Engine& engine) : engine_(engine) {
  hook_ = engine_.FixedHooks().Add([this] { Step(); });
}

Physics2D::~Physics2D() {
  engine_.FixedHooks().Remove(hook_);
  // Colliders may outlive the world; clearing the pointer keeps their OnDisable from calling into
  // it.
  for (Collider2D* c : colliders_) c->world_ = nullptr;
}

Physics2D* Physics2D::For(const Component& component) {
  Scene* scene = component.GetScene();
  Engine* engine = scene ? scene->GetEngine() : nullptr;
  return engine ? &engine->Service<Physics2D>() : nullptr;
}

void Physics2D::Register(Collider2D* c) {
  if (c->world_ == this) return;
  c->world_ = this;
  colliders_.push_back(c);
}

void Physics2D::Unregister(Collider2D* c) {
  if (c->world_ != this) return;
  c->world_ = nullptr;
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
  InstanceId id = c->GetInstanceID();
  // Contacts of a leaving collider are dropped here, so the next step finds nothing to end and
  // sends no exit for them.
  std::erase_if(contacts_, [id](const Contact& k) { return k.a.Id() == id || k.b.Id() == id; });
}

Collider2D* Physics2D::OverlapPoint(Vec2 worldPoint) const {
  std::vector<Collider2D*> all = OverlapPointAll(worldPoint);
  // The list is in drawing order, so the last entry is the one drawn on top.
  return all.empty() ? nullptr : all.back();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 worldPoint) const {
  std::vector<std::pair<std::vector<int>, Collider2D*>> hits;
  for (Collider2D* c : colliders_)
    if (c->OverlapPoint(worldPoint)) hits.emplace_back(OrderKey(c->GetNode()), c);
  std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Collider2D*> out;
  for (auto& h : hits) out.push_back(h.second);
  return out;
}

bool Physics2D::Touching(const Collider2D& a, const Collider2D& b) const {
  for (const Contact& k : contacts_)
    if ((k.a.Get() == &a && k.b.Get() == &b) || (k.a.Get() == &b && k.b.Get() == &a)) return true;
  return false;
}

void Physics2D::Step() {
  std::vector<Entry> entries;
  entries.reserve(colliders_.size());
  for (Collider2D* c : colliders_) {
    Entry e;
    e.collider = c;
    e.c = c;
    e.body = c->AttachedBody();
    e.shape = c->WorldShape();
    e.center = CenterOf(e.shape);
    entries.push_back(e);
  }

  // How far a collider moved since the last step (zero when it is new or was placed).
  auto moved = [](const Entry& e) {
    // A teleported body's jump is not travel, and sweeping it would report contacts with things in
    // between.
    if (!e.c->hasLastCenter_ || (e.body && e.body->teleported_)) return Vec2{};
    return e.center - e.c->lastCenter_;
  };

  auto touches = [&](const Entry& m, const Entry& o) {
    if (Shape2D::Overlap(m.shape, o.shape)) return true;
    bool sweep = (m.body && m.body->continuous) || (o.body && o.body->continuous);
    if (!sweep) return false;
    // The way moved relative to the other collider, tested in steps no longer than the
    // narrower shape's half width, so nothing as thick as that is skipped.
    Vec2 rel = moved(m) - moved(o);
    float len = rel.Length();
    float stepLen = std::max(0.5f, std::min(m.shape.HalfWidth(), o.shape.HalfWidth()));
    // A relative move of 40 with a half width of 5 gives 8 tests. The loop runs 7 of them, at 7/8
    // down to 1/8 of the way back, since the end position was tested above.
    int tests = std::min(kMaxSweepTests, static_cast<int>(std::ceil(len / stepLen)));
    for (int k = 1; k < tests; ++k) {
      float back = 1.0f - static_cast<float>(k) / static_cast<float>(tests);
      // Only relative motion matters, so `o` stays in place while `m` is moved back along the way.
      if (Shape2D::Overlap(m.shape.Translated(rel * -back), o.shape)) return true;
    }
    return false;
  };

  std::vector<Contact> now;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& m = entries[i];
    // One side needs a body, so two static colliders never form a contact.
    if (!m.body) continue;
    for (size_t j = 0; j < entries.size(); ++j) {
      const Entry& o = entries[j];
      // Colliders of the same body do not touch each other.
      if (i == j || o.body == m.body) continue;
      // A static `o` is never in the role of `m`, so it must be tested whatever its index.
      if (o.body && j < i) continue;  // two moving colliders: the pair is tested once
      if (!m.c->isTrigger && !o.c->isTrigger) continue;
      if (touches(m, o)) now.push_back({m.collider, o.collider});
    }
  }

  // Runs after all the pairs, because `moved` reads the old centres and teleport flags.
  for (Entry& e : entries) {
    e.c->lastCenter_ = e.center;
    e.c->hasLastCenter_ = true;
    if (e.body) e.body->teleported_ = false;
  }

  // A pair may be listed the other way round in the next step, so both orders count as the same
  // contact.
  auto same = [](const Contact& x, const Contact& y) {
    return (x.a == y.a && x.b == y.b) || (x.a == y.b && x.b == y.a);
  };
  std::vector<Contact> exits, enters;
  for (const Contact& old : contacts_)
    if (std::none_of(now.begin(), now.end(), [&](const Contact& k) { return same(k, old); })) exits.push_back(old);
  for (const Contact& k : now)
    if (std::none_of(contacts_.begin(), contacts_.end(), [&](const Contact& o) { return same(k, o); }))
      enters.push_back(k);
  // Stored before the handlers run, so Touching already gives the new state inside them and
  // Unregister can prune it. The exits and enters are separate copies, unaffected by that.
  contacts_ = std::move(now);

  // Handlers may disable or destroy colliders: each call re-checks both ends.
  for (auto* list : {&exits, &enters}) {
    bool enter = list == &enters;
    for (const Contact& k : *list) {
      auto live = [this](const Weak<Collider2D>& w) {
        Collider2D* c = w.Get();
        return c && c->world_ == this ? c : nullptr;
      };
      // The second side is looked up anew because telling the first may have disabled or destroyed
      // either collider.
      if (Collider2D* a = live(k.a); a && live(k.b)) Tell(*a, *live(k.b), enter);
      if (Collider2D* b = live(k.b); b && live(k.a)) Tell(*b, *live(k.a), enter);
    }
  }
}

}  // namespace eng
