/*
 * Does the work shared by the areas: set-up, fading in and hiding, scrolling, idle arrows and the
 * bubbles that point to a room needing the player. EnsureSetUp finds the parts once and ends by
 * calling the subclass's Bind; Awake, OnInit, OnOpen, OnClose and SetPos all go through it, so
 * whichever comes first does the set-up. Decorations flow from the saved slots through
 * OrnamentInit and ChangeFace to the pieces that the virtual Furniture names. OnTipUpdate reads
 * the rooms' HasMoyu through RoomMgr and sets bubbles in the other rooms, not in its own.
 */
#include "sim/rooms/BaseRoom.h"

#include "data/models/DataManager.h"
#include "data/models/DecorationPart.h"
#include "engine/core/Node.h"
#include "engine/input/Raycaster.h"
#include "engine/interact/Button.h"
#include "engine/interact/ScrollRect.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetTweens.h"
#include "sim/rooms/RoomActors.h"
#include "sim/rooms/RoomMgr.h"

void BaseRoom::EnsureSetUp() {
  if (setUp_ || !GetNode()) return;
  // Set before the work starts, so a call that comes back here during Bind returns at once.
  // Without a node the flag stays false and a later call tries again.
  setUp_ = true;
  eng::Node* node = GetNode();
  canvasGroup = GetComponent<eng::CanvasGroup>();
  if (!canvasGroup) canvasGroup = AddComponent<eng::CanvasGroup>();
  canvasGroup->SetAlpha(0.0f);
  canvasGroup->SetInteractable(false);
  canvasGroup->SetBlocksRaycasts(false);
  rect = node;
  if (eng::Node* scroll = node->FindChild("Scroll")) {
    scrollRect = scroll->GetComponent<eng::ScrollRect>();
    if (!content) content = scroll->FindChild("Content");
  }
  // The strip is taken from the first source that has it: a value already set, "Scroll/Content",
  // the scroll view's own content, then a "Content" child of the room.
  if (scrollRect && !content) content = scrollRect->content.Get();
  if (!content) content = node->FindChild("Content");
  if (content) content->SetAnchoredPosition({initPos, 0.0f});
  for (int i = 0; i < 2; ++i) {
    if (!moyuObjs[i]) moyuObjs[i] = node->FindChild("Popo" + std::to_string(i));
    if (!arrows[i]) arrows[i] = node->FindChild("Arrow" + std::to_string(i));
    if (arrows[i]) arrows[i]->SetActive(false);
  }
  if (raycasters.empty())
    if (auto* r = GetComponent<eng::Raycaster>()) raycasters.push_back(r);
  for (eng::Raycaster* r : raycasters) r->SetEnabled(false);
  if (staffs.empty() && content) RoomActors::StaffUnder(content, staffs);
  std::vector<eng::CanvasGroup*> groups;
  node->GetComponentsInChildren(groups, true);
  // Groups that ignore their parents don't follow the room's alpha, so they are gathered here and
  // switched by ShowApart. Without that they would stay visible over a hidden room.
  for (eng::CanvasGroup* g : groups)
    if (g != canvasGroup && g->IgnoreParentGroups()) apart_.emplace_back(g);
  ShowApart(false);
  // Last, because the furniture look-ups in Bind need `content` to be known.
  Bind();
}

void BaseRoom::ShowApart(bool on) {
  // The groups are held weakly: one destroyed since the set-up yields null and is passed over.
  for (const eng::Weak<eng::CanvasGroup>& w : apart_)
    if (eng::CanvasGroup* g = w.Get()) {
      g->SetAlpha(on ? 1.0f : 0.0f);
      g->SetInteractable(on);
      g->SetBlocksRaycasts(on);
    }
}

void BaseRoom::EnterRoom(Room target) {
  if (RoomMgr::Inst) RoomMgr::Inst->OpenRoom(target);
}

void BaseRoom::BindRoomButton(const char* name, Room target) {
  eng::Node* n = GetNode() ? GetNode()->FindDeep(name) : nullptr;
  // The handler captures only the target room, not `this`, so it holds no pointer to the room that
  // bound it. A missing node or button leaves nothing bound.
  if (auto* b = n ? n->GetComponent<eng::Button>() : nullptr) b->onClick.Add([target] { EnterRoom(target); });
}

Ornament* BaseRoom::FindOrnament(const std::string& name) {
  return content ? RoomActors::OrnamentOn(content->FindDeep(name)) : nullptr;
}

std::vector<Ornament*> BaseRoom::FindOrnaments(const std::string& stem) {
  std::vector<Ornament*> out;
  // With "window1", "window2" and "window4" under the strip, the stem "window" gives two pieces. A
  // node without an Ornament ends the run just like a missing one.
  for (int i = 1;; ++i) {
    Ornament* o = FindOrnament(stem + std::to_string(i));
    if (!o) break;
    out.push_back(o);
  }
  return out;
}

void BaseRoom::OnOpen(float time) {
  EnsureSetUp();
  open_ = true;
  if (canvasGroup) {
    // An earlier fade is stopped first, so two tweens never drive the same alpha.
    fade.Kill();
    fade = eng::WidgetTweens::Fade(canvasGroup, 1.0f, time).SetEase(eng::Ease::Linear).OnComplete([this] {
      fade = {};
      // The pieces drawn apart can't fade with the room, so they wait for the end of the fade
      // instead of standing opaque over a half-shown room.
      ShowApart(true);
    });
    // With no fade time the end state is set here at once, without waiting for the tween to
    // finish.
    if (time <= 0.0) {
      canvasGroup->SetAlpha(1.0f);
      ShowApart(true);
    }
    canvasGroup->SetPrepareWhileHidden(false);  // shown from now on
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksRaycasts(true);
  }
  for (eng::Raycaster* r : raycasters) r->SetEnabled(true);
  UpdateArrow();
}

void BaseRoom::OnClose() {
  EnsureSetUp();
  if (room == Room::Backyard && RoomMgr::Hooks().closeFarmWindow) RoomMgr::Hooks().closeFarmWindow();
  open_ = false;
  // A fade still running would go on raising the alpha of a room that has just been hidden.
  fade.Kill();
  fade = {};
  if (canvasGroup) {
    canvasGroup->SetAlpha(0.0f);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
  }
  ShowApart(false);
  for (eng::Raycaster* r : raycasters) r->SetEnabled(false);
}

void BaseRoom::SetPos(float x, float time) {
  EnsureSetUp();
  if (!content) return;
  // Exactly 0 means jump; other times scroll there evenly. Both set the strip's x, and LateUpdate
  // then notices the move and refreshes the arrows.
  if (time != 0.0f) {
    eng::Tween::AnchorPosX(content, x, time).SetEase(eng::Ease::Linear);
  } else {
    content->SetAnchoredPosition({x, 0.0f});
  }
}

void BaseRoom::OnInit() {
  EnsureSetUp();
  // The backyard has no decoration slots to apply. For the other rooms Find may give null, which
  // leaves the furniture as it is.
  if (room != Room::Backyard && DataManager::HasModle<DecorationPart>()) {
    DecorationPart& parts = DataManager::GetModle<DecorationPart>();
    if (auto* slots = parts.data.Find(room))
      for (DecorationPartHindle* slot : *slots) OrnamentInit(slot->data.type, *slot);
  }
  for (eng::Node* popo : moyuObjs)
    if (popo) popo->SetActive(false);
}

// No pieces by default, so ChangeFace and OrnamentInit do nothing in a room that doesn't override
// this.
std::vector<Ornament*> BaseRoom::Furniture(int /*type*/) { return {}; }

void BaseRoom::ChangeFace(int type, const std::string& id) {
  // One slot may map to several pieces, such as all windows, and each of them gets the same
  // decoration.
  for (Ornament* o : Furniture(type)) RoomActors::ChangeOrnament(o, id);
}

void BaseRoom::OrnamentInit(int type, DecorationPartHindle& data) {
  for (Ornament* o : Furniture(type)) RoomActors::InitOrnament(o, data);
}

void BaseRoom::LateUpdate() {
  // The exact comparison is enough: it only asks whether the strip has moved since the arrows were
  // last set, which spares the walk over the staff in still frames.
  if (open_ && content && content->AnchoredPosition().x != arrowsAtX_) UpdateArrow();
}

void BaseRoom::UpdateArrow() {
  if (!open_) return;
  if (content) arrowsAtX_ = content->AnchoredPosition().x;
  bool left = false, right = false;
  for (BaseStaff* s : staffs) {
    // -1 lights the left arrow and 1 the right; other values light neither. Workers on both sides
    // light both.
    const int border = RoomActors::ScreenBorder(s);
    left = left || border == -1;
    right = right || border == 1;
  }
  if (arrows[0]) arrows[0]->SetActive(left);
  if (arrows[1]) arrows[1]->SetActive(right);
}

void BaseRoom::ShowPopo(int popoIndex, bool isShow) {
  if (popoIndex < 0 || popoIndex > 1 || !moyuObjs[popoIndex]) return;
  moyuObjs[popoIndex]->SetActive(isShow);
}

bool BaseRoom::HasMoyu() {
  for (BaseStaff* s : staffs)
    if (RoomActors::IsMoyu(s)) return true;
  return false;
}

void BaseRoom::OnTipUpdate() {
  RoomMgr* mgr = RoomMgr::Inst;
  if (!mgr || room == Room::None) return;
  const bool self = HasMoyu();
  // Each of the other rooms shows the bubble on the side that points towards this one (the
  // rooms stand in a row in the order of their numbers; slot 0 is the left edge, 1 the
  // right) while this room, or another one on that side of it, needs the player.
  for (Room other : {Room::OutDoor, Room::HouseIn, Room::kitchen, Room::Backyard}) {
    if (other == room) continue;
    BaseRoom* target = mgr->GetRoom(other);
    if (!target) continue;
    const int slot = PopoSlotTowards(other, room);
    bool show = self;
    // With the room numbers rising in the order listed, take a call from the kitchen and `other`
    // as HouseIn: the slot is 1, and the backyard lies on that side too. The hall's right bubble
    // therefore stays on while either needs the player, even if the kitchen itself no longer does.
    for (Room q : {Room::OutDoor, Room::HouseIn, Room::kitchen, Room::Backyard}) {
      if (show) break;
      if (q == other || q == room || PopoSlotTowards(other, q) != slot) continue;
      if (BaseRoom* r = mgr->GetRoom(q)) show = r->HasMoyu();
    }
    target->ShowPopo(slot, show);
  }
}

int BaseRoom::PopoSlotTowards(Room from, Room to) {
  // Equal rooms would give 1, but OnTipUpdate skips that case before asking.
  return static_cast<int>(to) < static_cast<int>(from) ? 0 : 1;
}
