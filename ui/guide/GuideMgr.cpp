/*
 * Runs the tutorial guides step by step: shows a step, highlights its nodes, waits for the tap
 * that ends it and moves on. OnGuide appends a message to guideMessages and opens the window; Tick
 * then finds the step's nodes as they appear; Complete undoes the highlights, runs the end action
 * and starts the next step or finishes the guide. One guide shows at a time, and steps of others
 * wait in pending_ until guideMessages is empty. When nothing shows, Tick looks for the moment a
 * resting chain can go on. StartTour resumes the main chain, and Skip ends whatever is showing.
 */
#include "ui/guide/GuideMgr.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/display/Viewport.h"
#include "engine/interact/Button.h"
#include "engine/interact/ScrollRect.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "framework/language/LanguageManager.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/controller/ScriptMain.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/BaseRoom.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/rubbish/Rubbish.h"
#include "sim/rubbish/RubbishMgr.h"
#include "ui/guide/Guide.h"
#include "ui/guide/GuideSteps.h"
#include "ui/guide/PanelGuide.h"
#include "ui/home/PanelHome.h"

namespace {
GuideMgr* g_guideMgr = nullptr;

void ShowTaskBar() {
  UIWindowBase* home = UIManager::GetUI("PanelHome");
  eng::Node* holder = home ? home->GetNode()->FindChild("PanelTask") : nullptr;
  if (!holder) return;
  const auto& has = PanelHome::Hooks().hasCurrentTask;
  holder->SetActive(has && has());
}
}  // namespace

GuideMgr& GuideMgr::Inst() {
  if (!g_guideMgr) g_guideMgr = new GuideMgr();  // process-wide, never destroyed
  return *g_guideMgr;
}

void GuideMgr::ResetForTests() {
  isGuiding = false;
  // Assigned in place, so references obtained from Inst stay valid.
  if (g_guideMgr) *g_guideMgr = GuideMgr();
}

int GuideMgr::CurIndex() { return std::max(0, Inst().LastIndexOf(GuideSteps::kLevel)); }

int GuideMgr::LastIndexOf(const std::string& id) const {
  auto it = lastIndexOf_.find(id);
  return it == lastIndexOf_.end() ? -1 : it->second;
}

const GuideItem* GuideMgr::Step(const std::string& id, int index) {
  Guide* guide = Guide::Find();
  GuideHindle* h = guide ? guide->Get(id) : nullptr;
  if (!h || index < 0 || index >= static_cast<int>(h->data.items.size())) return nullptr;
  return &h->data.items[static_cast<size_t>(index)];
}

PanelGuide* GuideMgr::Panel() const { return panel_.Get(); }

bool GuideMgr::IsGuide(const std::string& id) const { return lastId == id; }

std::pair<std::string, int> GuideMgr::Current() const {
  if (guideMessages.empty()) return {"", -1};
  return {guideMessages.back().curGuideId, guideMessages.back().index};
}

eng::Node* GuideMgr::ForcedTarget() const {
  if (guideMessages.empty()) return nullptr;
  return guideMessages.back().forced.Get();
}

// ---- showing ----------------------------------------------------------------------------

void GuideMgr::OnGuide(const std::string& id, int index, std::function<void()> action, std::function<void()> start) {
  Guide* guide = Guide::Find();
  // A step that is found proves the model and the guide exist, so guide is used below without a
  // null check.
  if (!Step(id, index)) {
    eng::Log::Warning("Guide " + id + " " + std::to_string(index) + ": no such step");
    return;
  }
  if (guide->IsPass(id)) return;  // finished or skipped: never again
  // Another guide's step is showing: this one waits until that guide rests.
  if (!guideMessages.empty() && guideMessages.front().curGuideId != id) {
    pending_.emplace_back(id, index);
    return;
  }
  eng::Log::Info("Guide " + id + " " + std::to_string(index));
  isGuiding = true;
  lastIndex = index;
  lastId = id;
  lastIndexOf_[id] = index;

  GuideMessage m;
  m.curGuideId = id;
  m.index = index;
  // For some steps EndActionOf puts its own action in place of the one passed in.
  m.OnGuideEnd = EndActionOf(id, index, std::move(action));
  guideMessages.push_back(std::move(m));
  GuideHindle* h = guide->Get(id);
  h->data.items[static_cast<size_t>(index)].isGuided = true;
  h->SetStep(index);

  PanelGuide* panel = panel_.Get();
  if (!panel || !UIManager::IsExitShowUI(panel) || !panel->GetNode()->ActiveSelf()) {
    panel = UIManager::OpenUIWindow<PanelGuide>();
    panel_ = panel;
  }
  if (start) start();
  // A resumed tour's tip replaces the step's own text once, and is emptied so that the following
  // step shows its own.
  if (panel) panel->Load(*Step(id, index), resumeTip_.empty() ? Step(id, index)->tipText : resumeTip_);
  resumeTip_.clear();
  // The first online gift is ready as soon as the chain reaches it.
  if (id == GuideSteps::kLevel && index == GuideSteps::kLevelAwardStep)
    if (auto* home = UIManager::GetUI<PanelHome>()) home->ShowGuideAward();
}

std::function<void()> GuideMgr::EndActionOf(const std::string& id, int index, std::function<void()> given) {
  using namespace GuideSteps;
  // Steps listed here ignore given, even where the result is an empty action, as at the award
  // step.
  if (id == kLevel && index == kLevelGuestStep)
    return [] {
      if (!OrderMgr::Inst) return;
      OrderMgr::Inst->SpawnGuest(true);
      OrderMgr::Inst->SetGuestSpeed(kTutorialGuestSpeed);
    };
  if (id == kLevel && index == kLevelStartStep) return [] { ScriptMain::isUpdate = true; };
  if (id == kLevel && index == kLevelBadgeStep)
    return [] {
      if (RoomMgr::Inst) RoomMgr::Inst->AddAllUpgradeEvent();
    };
  if (id == kLevel && index == kLevelAwardStep) return {};
  if (id == kOutDoor && index == 1)
    return [this] {
      // The area picks the step: 0 gives 5, 1 gives 4, 2 gives 3, and 3 or more gives 2. Without a
      // room manager area 1 is taken.
      const int area = RoomMgr::Inst ? static_cast<int>(RoomMgr::Inst->curRoom) : 1;
      OnGuide(kOutDoor, 5 - std::clamp(area, 0, 3));
    };
  if (id == kRubbish && index == 0)
    return [this] {
      const Room area = RoomMgr::Inst ? RoomMgr::Inst->curRoom : Room::HouseIn;
      OnGuide(kRubbish, RubbishRoute(area));
    };
  if (id == kRubbish && index == 2) return [this] { OnGuide(kRubbish, 4); };
  return given;
}

// ---- loading ----------------------------------------------------------------------------

void GuideMgr::Load(GuideMessage& m, eng::Scene& scene) {
  const GuideItem* step = Step(m.curGuideId, m.index);
  if (!step) return;
  // nextPath keeps the place between frames: if the second of three nodes is missing, it stays at
  // 1, and the next frame starts there without touching the first again.
  for (; m.nextPath < step->guidePathInHierarchy.size(); ++m.nextPath) {
    eng::Node* n = scene.Find(step->guidePathInHierarchy[m.nextPath]);
    if (!n || n->IsDestroying()) return;  // not made yet: again next frame
    // A hidden node is switched on for the step and noted in temp, which ResetMessage uses to hide
    // it again.
    if (!n->ActiveSelf()) {
      n->SetActive(true);
      m.temp.emplace_back(n);
    }
    SetHightLight(n, step->isForceGuide);
  }
  // Reached only when all highlight paths are found, so the forced target comes last.
  if (m.forceFound || step->forcePathInHierarchy.empty()) return;
  // The target the player must tap: waits until it is on screen (a meal bubble appears when
  // the meal is cooked, a window's button when the window has opened).
  eng::Node* f = scene.Find(step->forcePathInHierarchy);
  if (!f || f->IsDestroying() || !f->ActiveInHierarchy()) return;
  m.forceFound = true;
  m.forced = f;
  SetHightLight(f, true);
  BringIntoView(*f);
}

void GuideMgr::BringIntoView(eng::Node& target) {
  BaseRoom* room = RoomMgr::Inst ? RoomMgr::Inst->CurRoom() : nullptr;
  eng::Node* content = room ? room->content : nullptr;
  // Only a target inside the current room's strip can be moved by scrolling; one elsewhere, such
  // as a window's button, is left where it is.
  if (!content || !target.IsChildOf(content)) return;
  const float x = target.WorldRect().Center().x;
  if (x >= kViewMargin && x <= eng::Viewport::kReferenceWidth - kViewMargin) return;
  // Centred on the target, but never past the strip's ends: the strip keeps filling the view.
  float shift = eng::Viewport::kReferenceWidth / 2 - x;
  const eng::Node* view = room->scrollRect ? room->scrollRect->ViewNode() : nullptr;
  if (view) {
    const eng::Rect c = content->WorldRect(), v = view->WorldRect();
    // least brings the strip's right end to the view's right edge, most its left end to the left
    // edge. With a view from 0 to 1000 and a strip from 0 to 1500 they are -500 and 0, so a wish
    // of -800 becomes -500.
    const float least = v.x + v.width - (c.x + c.width), most = v.x - c.x;
    // A strip narrower than the view gives least above most, which std::clamp does not allow, so
    // the centring shift is then kept as it is.
    if (least <= most) shift = std::clamp(shift, least, most);
  }
  RoomMgr::Inst->SetCurRoomPos(content->AnchoredPosition().x + shift, kScrollSeconds);
}

void GuideMgr::SetHightLight(eng::Node* node, bool isForceGuide) {
  if (!node || guideMessages.empty()) return;
  GuideMessage& m = guideMessages.back();
  // One record per node: a second would take the highlight's settings for the node's own, and
  // ResetMessage would put those back.
  for (const Highlight& h : m.highLightObjs)
    if (h.node.Get() == node) return;
  Highlight h;
  h.node = node;
  eng::Canvas* canvas = node->GetComponent<eng::Canvas>();
  if (canvas) {
    eng::Log::Warning(node->Name() + " has add Canvas");
    // The canvas's own settings are kept for ResetMessage; a canvas added here is destroyed
    // instead.
    h.overrideSorting = canvas->OverrideSorting();
    h.layer = canvas->SortingLayer();
    h.order = canvas->SortingOrder();
  } else {
    canvas = node->AddComponent<eng::Canvas>();
    h.added = true;
  }
  h.canvas = canvas;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(kSortingLayer);
  canvas->SetSortingOrder(isForceGuide ? kForcedOrder : kHighlightOrder);
  // A node that is only pointed out stops receiving taps, while the forced target keeps them.
  if (!isForceGuide) {
    eng::CanvasGroup* group = node->GetComponent<eng::CanvasGroup>();
    h.groupAdded = !group;
    if (!group) group = node->AddComponent<eng::CanvasGroup>();
    h.blocked = group->BlocksRaycasts();
    group->SetBlocksRaycasts(false);
    h.group = group;
  }
  m.highLightObjs.push_back(h);
  if (!isForceGuide) return;
  std::vector<eng::Button*> buttons;
  // Every button found under the target ends the step; the listener ids are kept so that
  // ResetMessage can remove exactly these.
  node->GetComponentsInChildren<eng::Button>(buttons, true);
  for (eng::Button* b : buttons) {
    const uint64_t id = b->onClick.Add([] { GuideMgr::Inst().OnForcedClick(); });
    m.listenerBtns.emplace_back(b, id);
  }
}

// Everything touched is held weakly, since nodes can be destroyed during a step. The lists are
// emptied as they are undone, so another call on the same message does nothing more.
void GuideMgr::ResetMessage(GuideMessage& m) {
  for (Highlight& h : m.highLightObjs) {
    if (eng::CanvasGroup* group = h.group.Get()) {
      if (h.groupAdded)
        group->Destroy();
      else
        group->SetBlocksRaycasts(h.blocked);
    }
    eng::Canvas* canvas = h.canvas.Get();
    if (!canvas) continue;
    if (h.added) {
      canvas->Destroy();
    } else {  // the object's own canvas draws where it drew before
      canvas->SetOverrideSorting(h.overrideSorting);
      canvas->SetSortingLayer(h.layer);
      canvas->SetSortingOrder(h.order);
    }
  }
  m.highLightObjs.clear();
  for (auto& [button, id] : m.listenerBtns)
    if (eng::Button* b = button.Get()) b->onClick.Remove(id);
  m.listenerBtns.clear();
  for (const eng::Weak<eng::Node>& w : m.temp)
    if (eng::Node* n = w.Get()) n->SetActive(false);
  m.temp.clear();
  m.forced = nullptr;
}

// ---- completing ---------------------------------------------------------------------------

void GuideMgr::OnScreenClick() { Complete(false); }
void GuideMgr::OnForcedClick() { Complete(true); }

void GuideMgr::Complete(bool fromForcedButton) {
  // completing_ turns away a click raised from inside the end action or OnGuide, which would
  // complete the same message twice.
  if (guideMessages.empty() || completing_) return;
  PanelGuide* panel = panel_.Get();
  if (panel && panel->IsTyping()) {
    panel->FinishTyping();
    // A tap on the target itself is not swallowed: its button acts anyway, so the step must end
    // with it.
    if (!fromForcedButton) return;  // the first tap only shows the whole tip
  }
  completing_ = true;
  // The oldest message is completed and stays in the list until the erase below. Meanwhile another
  // guide's step is queued, not shown, and the same guide's next step is appended, so the
  // container must keep this iterator valid on push_back, as std::list does.
  auto it = guideMessages.begin();
  const std::string id = it->curGuideId;
  const int index = it->index;
  ResetMessage(*it);
  std::function<void()> end = std::move(it->OnGuideEnd);
  if (end) end();
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::GUIDE, {{"引导索引", SDK_GA_Manager::Digits(index, 2)}});
  Guide* guide = Guide::Find();
  GuideHindle* h = guide ? guide->Get(id) : nullptr;
  const bool last = h && index + 1 >= static_cast<int>(h->data.items.size());
  if (last) {
    FinishGuide(id);
  } else if (const GuideItem* step = Step(id, index); step && step->isToNext) {
    OnGuide(id, NextStep(id, index));
  }
  guideMessages.erase(it);
  completing_ = false;
  if (!guideMessages.empty()) return;
  isGuiding = false;
  if (last) {
    if (PanelGuide* p = panel_.Get(); p && UIManager::IsExitShowUI(p)) UIManager::CloseUIWindow(p, false);
  } else if (PanelGuide* p = panel_.Get()) {
    p->ShowOverlay(false);  // the chain waits for the game to show its next step
  }
  ShowPending();
}

int GuideMgr::NextStep(const std::string& id, int index) {
  using namespace GuideSteps;
  // A tour that began again after its first recipe was bought passes over the recipe's steps.
  if (id == kLevel && index + 1 == kLevelRecipeFirstStep && DataManager::HasModle<Dish>()) {
    const DishHindle* recipe = DataManager::GetModle<Dish>().data.Find(Dish::kGuideDish);
    if (recipe && recipe->IsUnlock()) return kLevelRecipeLastStep + 1;
  }
  return index + 1;
}

void GuideMgr::StartTour() {
  using namespace GuideSteps;
  Guide* guide = Guide::Find();
  GuideHindle* h = guide ? guide->Get(kLevel) : nullptr;
  if (!h || guide->IsPass(kLevel)) return;
  // LevelResumeStep turns the stored step, -1 on a new profile, into the one to begin from.
  int at = LevelResumeStep(h->Step());
  // The level the tour raises is raised already (by the player on their own): on to the gift.
  if (at == kLevelRaiseFirstStep && DataManager::HasModle<Restaurant>() &&
      DataManager::GetModle<Restaurant>().Level() >= 1)
    at = kLevelAwardStep;
  // The end actions of steps passed over do not run, so what they switch on is switched on here.
  if (at > kLevelStartStep) ScriptMain::isUpdate = true;
  if (at > kLevelBadgeStep && RoomMgr::Inst) RoomMgr::Inst->AddAllUpgradeEvent();
  if (const char* key = ResumeTipKey(at)) resumeTip_ = LanguageManager::GetText(key);
  OnGuide(kLevel, at);
  // OnGuide can return before using the tip; emptied here so that it does not turn up at another
  // step.
  resumeTip_.clear();
}

void GuideMgr::FinishGuide(const std::string& id) {
  Guide* guide = Guide::Find();
  if (GuideHindle* h = guide ? guide->Get(id) : nullptr) h->SetIsPass(true);
  if (id == GuideSteps::kLevel) {
    // Whatever step the chain ended at, the game runs as after the whole tour.
    if (ScriptMain::Inst) ScriptMain::Inst->SetIsGuideComplete(true);
    ScriptMain::isUpdate = true;
    if (RoomMgr::Inst) {
      RoomMgr::Inst->AddAllUpgradeEvent();
      RoomMgr::Inst->SetScrollState(true);
    }
    ShowTaskBar();
    if (auto* home = UIManager::GetUI<PanelHome>()) home->UpdateAward();
  } else if (id == GuideSteps::kRubbish) {
    if (RubbishMgr::Inst) RubbishMgr::Inst->isGuidePass = true;
  }
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](const auto& p) { return p.first == id; }),
                 pending_.end());
}

void GuideMgr::Skip() {
  std::vector<std::string> ids;
  for (GuideMessage& m : guideMessages) {
    ResetMessage(m);
    // Two steps of one guide can be in the list; each guide is finished once.
    if (std::find(ids.begin(), ids.end(), m.curGuideId) == ids.end()) ids.push_back(m.curGuideId);
  }
  // Emptied before the guides are finished, and ShowPending comes last: OnGuide only shows another
  // guide's step when the list is empty.
  guideMessages.clear();
  isGuiding = false;
  if (PanelGuide* p = panel_.Get(); p && UIManager::IsExitShowUI(p)) UIManager::CloseUIWindow(p, false);
  for (const std::string& id : ids) FinishGuide(id);
  ShowPending();
}

void GuideMgr::ShowPending() {
  while (!pending_.empty() && guideMessages.empty()) {
    // A copy, as the entry is erased before OnGuide runs. A guide passed meanwhile shows nothing,
    // and the loop then tries the next entry.
    const auto [id, index] = pending_.front();
    pending_.erase(pending_.begin());
    OnGuide(id, index);
  }
}

// ---- every frame ---------------------------------------------------------------------------

void GuideMgr::Tick(eng::Scene& scene) {
  if (!guideMessages.empty()) {
    // Only the newest step loads: the older one is on its way out.
    GuideMessage& m = guideMessages.back();
    if (guideMessages.size() > 1) ResetMessage(guideMessages.front());
    Load(m, scene);
    return;
  }
  CheckWaits(scene);
}

// -1 means that the step waits for no coins or its price cannot be looked up; CheckWaits then goes
// by the next step's target.
int64_t GuideMgr::CoinsAwaited(int step) {
  using namespace GuideSteps;
  if (step == kLevelWaiterCoinsStep && DataManager::HasModle<Staff>())
    if (const StaffHindle* waiter = DataManager::GetModle<Staff>().data.Find(kTutorialWaiter)) return waiter->Price();
  if (step == kLevelDishCoinsStep && DataManager::HasModle<Dish>()) {
    const std::vector<DishHindle*> menu = DataManager::GetModle<Dish>().GetDishByDishSystem(DishSystem::All);
    if (!menu.empty()) return menu.front()->UpgradeCost();
  }
  if (step == kLevelDecorationCoinsStep && DataManager::HasModle<Decoration>())
    if (const DecorationHindle* deco = DataManager::GetModle<Decoration>().GetDecoration(kTutorialDecoration))
      return deco->data.price;
  return -1;
}

void GuideMgr::CheckWaits(eng::Scene& scene) {
  using namespace GuideSteps;
  Guide* guide = Guide::Find();
  if (!guide) return;
  if (!guide->IsPass(kLevel)) {
    // -1 until the tour has begun: Step finds nothing for it, so this never starts the chain, only
    // carries it on.
    const int at = LastIndexOf(kLevel);
    const GuideItem* step = Step(kLevel, at);
    const GuideItem* next = Step(kLevel, at + 1);
    if (step && next && !step->isToNext) {
      bool ready = false;
      if (const int64_t coins = CoinsAwaited(at); coins >= 0) {
        ready = PlayerInfo::Inst().Coin() >= coins;
      } else if (!next->forcePathInHierarchy.empty()) {
        // The game has put up what the next step points at (the guest sat down and ordered,
        // the meal is over): the chain goes on, also when the moment passed unseen.
        eng::Node* target = scene.Find(next->forcePathInHierarchy);
        ready = target && target->ActiveInHierarchy();
      }
      if (ready) {
        OnGuide(kLevel, at + 1);
        return;
      }
    }
  }
  // The first rubbish: the tutorial spot has turned up while no other step shows.
  if (!guide->IsPass(kRubbish) && ScriptMain::isUpdate && RubbishMgr::Inst) {
    const auto& spots = RubbishMgr::Inst->rubbish;
    const size_t spot = static_cast<size_t>(RubbishMgr::kGuideSpot);
    // LastIndexOf is filled by OnGuide, so this starts the rubbish guide once per run until it is
    // passed.
    if (spot < spots.size() && spots[spot] && spots[spot]->isShow && LastIndexOf(kRubbish) < 0)
      OnGuide(kRubbish, 0);
  }
}
