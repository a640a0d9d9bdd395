#include "sim/guests/Mover.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/widgets/Canvas.h"
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathOutMgr.h"
#include "sim/paths/PathPoint.h"
#include "sim/tables/Table.h"

namespace {
constexpr float kArrive = 1.0f;  // units from the goal that count as there

eng::Vec2 WorldXY(const eng::Node* n) { return n->WorldPosition().XY(); }
}  // namespace

void Mover::Awake() {
  rect = GetNode();
  if (!canvas) canvas = GetComponent<eng::Canvas>();
}

void Mover::SetIsMove(bool move) {
  isMove = move;
  if (moveAnim) moveAnim(move);
}

WalkGrid* Mover::Grid() const {
  if (isOut) return PathOutMgr::Inst;
  return PathHouseMgr::Inst;
}

void Mover::MoveToPoint(PathPoint* point, std::function<void()> action) {
  target.Reset();
  moveEnd = std::move(action);
  movePath.clear();
  WalkGrid* grid = Grid();
  PathPoint* from = nullptr;
  if (point && grid) {
    const eng::Vec3 here = GetNode()->WorldPosition();
    from = grid->GetClosestPoint(here);
    if (from) movePath = grid->GetPath(from->point, point->point);
    if (movePath.empty()) {
      // The grids are laid out connected; should a route be missing, walk straight there
      // rather than stand for ever.
      eng::Log::Warning("Mover: no route to " + point->GetNode()->Name());
      movePath.push_back(point);
    }
    if (movePath.size() > 1) {
      // Already past the first point: it lies behind, or the figure stands on it.
      const eng::Vec2 p0 = WorldXY(movePath[0]->GetNode());
      const eng::Vec2 a = p0 - here.XY();
      const eng::Vec2 b = p0 - WorldXY(movePath[1]->GetNode());
      if (a.Length() == 0 || b.Length() == 0 || a.x * b.x + a.y * b.y > 0) movePath.erase(movePath.begin());
    }
  } else if (point) {
    movePath.push_back(point);
  }
  // The walk starts in the order of the cell the figure stands on (heading right, the
  // first point leaves it so): not one kept from another grid, a seat or nothing.
  if (from)
    SetSort(from->sort);
  else if (!hasSort_ && !movePath.empty() && movePath[0])
    SetSort(movePath[0]->sort);
  SetIsMove(true);
  HeadFor(0);
}

void Mover::MoveToServicePoint(Table* table, std::function<void()> action) {
  MoveToPoint(table ? table->clothPathPoint : nullptr, std::move(action));
  target = table;
  // With the table known the walk goes on past the last way point.
  HeadFor(moveIndex);
}

void Mover::Stop() {
  moveEnd = nullptr;
  movePath.clear();
  moveIndex = 0;
  target.Reset();
  goal_.Reset();
  SetIsMove(false);
}

eng::Node* Mover::GoalNode(int index) const {
  const int n = static_cast<int>(movePath.size());
  if (index < n) return movePath[index] ? movePath[index]->GetNode() : nullptr;
  if (index == n)
    if (Table* t = target.Get()) return t->serviceTra;
  return nullptr;
}

void Mover::HeadFor(int index) {
  moveIndex = index;
  eng::Node* goal = GoalNode(index);
  goal_ = goal;
  if (!goal) return;
  targetPos = goal->WorldPosition();
  const float dx = targetPos.x - GetNode()->WorldPosition().x;
  SetFace(dx <= 0);
  const int n = static_cast<int>(movePath.size());
  if (dx >= 0) {
    if (index >= 1 && index - 1 < n) SetSort(movePath[index - 1]->sort);
  } else if (index < n) {
    SetSort(movePath[index]->sort);
  }
}

void Mover::SetFace(bool isLeft) {
  eng::Vec3 s = GetNode()->LocalScale();
  const float x = std::fabs(s.x) * (isLeft ? 1.0f : -1.0f);
  if (x != s.x) GetNode()->SetLocalScale({x, s.y, s.z});
}

void Mover::SetSort(int sort) {
  sort_ = sort;
  hasSort_ = true;
  if (!canvas) canvas = GetComponent<eng::Canvas>();
  if (!canvas) canvas = AddComponent<eng::Canvas>();
  canvas->SetSortingOrder(sort);
  canvas->SetOverrideSorting(true);
  ApplySort();
}

void Mover::SetSorted(bool sorted) {
  if (canvas) canvas->SetOverrideSorting(sorted && hasSort_);
}

bool Mover::Sorted() const { return canvas && canvas->OverrideSorting(); }

void Mover::ApplySort() {
  eng::Node* self = GetNode();
  eng::Node* parent = self->Parent();
  if (!parent) return;
  // After every sibling figure that draws at or below this order, before the ones above.
  const int count = static_cast<int>(parent->ChildCount());
  int place = 0;
  for (int i = 0; i < count; ++i) {
    eng::Node* sib = parent->Child(i);
    if (sib == self) continue;
    const Mover* m = sib->GetComponent<Mover>();
    if (!m || m->sort_ <= sort_) place = i + 1;
  }
  if (self->SiblingIndex() < place) --place;  // its own slot goes away when it moves
  if (self->SiblingIndex() != place) self->SetSiblingIndex(place);
}

void Mover::FixedUpdate() {
  if (!isMove) return;
  eng::Node* goal = goal_.Get();
  if (!goal) {
    SetIsMove(false);
    return;
  }
  eng::Node* self = GetNode();
  const eng::Vec2 here = self->WorldPosition().XY();
  // Read again every step: the strip may scroll under the walker.
  const eng::Vec2 to = goal->WorldPosition().XY() + offset;
  targetPos = eng::Vec3(to, targetPos.z);
  const eng::Vec2 d = to - here;
  const float dist = d.Length();
  const float step = speed * static_cast<float>(eng::Time::FixedDeltaTime());
  eng::Vec2 next = dist <= step ? to : here + d * (step / dist);
  if (eng::Node* parent = self->Parent()) {
    const eng::Vec2 local = parent->InverseTransformPoint(next);
    self->SetLocalPosition({local.x, local.y, self->LocalZ()});
  } else {
    self->SetLocalPosition({next.x, next.y, self->LocalZ()});
  }
  if (eng::Vec2::Distance(next, to) > kArrive) return;
  const bool last = target.Get() ? moveIndex >= static_cast<int>(movePath.size())
                                 : moveIndex >= static_cast<int>(movePath.size()) - 1;
  if (!last) {
    HeadFor(moveIndex + 1);
    return;
  }
  SetIsMove(false);
  if (moveEnd) {
    // The callback may start the next walk, which sets a new moveEnd.
    auto done = std::move(moveEnd);
    moveEnd = nullptr;
    done();
  }
}
