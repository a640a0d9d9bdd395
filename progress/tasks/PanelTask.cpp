/*
 * Shows the current task and carries out its claim and "Go" buttons, once as a window of its own
 * and once as the bar embedded in the home screen. ShowUpdate is the one place that draws: it asks
 * the chain for the current task, compares its live progress with the goal, and sets texts, bar
 * and buttons from that. Update repeats it on a timer, and Btn_Get calls it on both copies,
 * because bar and window are separate components reading the same chain. Btn_Go leaves the chain
 * as it is and hands the task to Route.
 */
#include "progress/tasks/PanelTask.h"

#include <algorithm>

#include "data/format/DataTool.h"
#include "data/profile/PlayerInfo.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/pool/ResPath.h"
#include "framework/ui/UIManager.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/guests/OrderMgr.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/rubbish/CoinCollect.h"

namespace {

// The refresh runs about twice a second, so a node already in the wanted state is left alone.
void TaskShow(eng::Node* n, bool on) {
  if (n && n->ActiveSelf() != on) n->SetActive(on);
}

// The bar shows and hides with the home screen's holder it sits in.
eng::Node* BarHolder(eng::Node* bar) { return bar->Parent() ? bar->Parent() : bar; }

void SetTextIfChanged(eng::Text* t, const std::string& value) {
  if (t && t->GetText() != value) t->SetText(value);
}

// Opens a window by its name when it is in the game.
void OpenByName(const char* name) {
  // The name is looked up first, so a window that has no entry is skipped and the button press
  // simply does nothing.
  if (ResPath::Entries().count(name)) UIManager::OpenUIWindow(name);
}

}  // namespace

std::string PanelTask::RateText(int rate, int goal) {
  // Counted on past the goal (five tables served for "serve 3"), the task reads as done.
  return "<color=#ff6200>" + std::to_string(std::min(rate, goal)) + "</color>/" + std::to_string(goal);
}

float PanelTask::Fill(int rate, int goal) {
  // This test also keeps the division below from dividing by zero. Otherwise 3 of 10 gives 0.3,
  // and 5 of 3 is cut to 1.
  if (goal <= 0) return 1.0f;
  return std::clamp(static_cast<float>(rate) / static_cast<float>(goal), 0.0f, 1.0f);
}

// Has to keep step with Route: Service does lead somewhere but reports nothing, and DishScore has
// neither a route nor a report. Btn_Go sends no event for an empty text.
std::string PanelTask::RouteReport(TaskType type) {
  switch (type) {
    case TaskType::UnlockDecoration:
    case TaskType::DecorationScore: return "开启装饰界面";
    case TaskType::UnlockStaff:
    case TaskType::OwnStaff:
    case TaskType::UpgradeStaff:
    case TaskType::ServiceScore: return "开启员工界面";
    case TaskType::BuyDish:
    case TaskType::OwnDish: return "开启菜品商店界面";
    case TaskType::UpgradeDish: return "开启菜品界面";
    case TaskType::Level: return "点击店铺等级";
    case TaskType::Service:
    case TaskType::DishScore: return "";
  }
  return "";
}

// The holder and the bar inside it have the same name, so the search takes two steps: the first
// finds the holder, the second looks below it. Null at any step means there is no bar to refresh.
PanelTask* PanelTask::HomeBar() {
  UIWindowBase* home = UIManager::GetUI("PanelHome");
  if (!home) return nullptr;
  eng::Node* holder = home->GetNode()->FindChild("PanelTask");
  eng::Node* bar = holder ? holder->FindChild(ClassName) : nullptr;
  return bar ? bar->GetComponent<PanelTask>() : nullptr;
}

void PanelTask::OnInit() {
  // Start calls this directly for the bar, so a second call must not add the listeners again; one
  // press of "Get" or "Go" would then run its handler twice.
  if (wired_) return;
  wired_ = true;
  if (!embedded) AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
  AddOnClickListener("Get", [this] { Btn_Get(); });
  AddOnClickListener("Go", [this] { Btn_Go(); });
}

// The bar is no window of its own: nobody opens it, so it wires itself.
void PanelTask::Start() {
  if (embedded) {
    OnInit();
    ShowUpdate();
  }
}

void PanelTask::OnOpen() {
  UIWindowBase::OnOpen();
  ShowUpdate();
}

void PanelTask::Update() {
  // Owned dishes, hired staff and scores change without telling the chain.
  sinceRefresh_ += eng::Engine::Current() ? eng::Engine::Current()->UnscaledDeltaTime() : 0.0;
  // Unscaled time keeps the half-second pace even when game time is slowed or stopped. The time
  // beyond the half second is dropped at the reset, which does not matter for a display refresh.
  if (sinceRefresh_ < kRefreshSeconds) return;
  sinceRefresh_ = 0.0;
  ShowUpdate();
}

void PanelTask::ShowUpdate() {
  D_Task* chain = D_Task::Get();
  TaskHindle* task = chain ? chain->CurTask() : nullptr;
  if (!task) {
    // With the chain at its end or not loaded, the bar hides together with its holder, while a
    // window closes itself. The status test keeps the timed refresh from closing a window that is
    // not open.
    if (embedded)
      TaskShow(BarHolder(GetNode()), false);
    else if (windowStatus == WindowStatus::Open)
      UIManager::CloseUIWindow(this, true);
    return;
  }
  if (embedded) TaskShow(BarHolder(GetNode()), true);
  // Progress is computed once, so the text, the fill and the choice of buttons below all come from
  // the same number.
  const int rate = task->Rate();
  const bool complete = rate >= task->target;
  SetTextIfChanged(GetText("Describe"), task->data.describe);
  SetTextIfChanged(GetText("Rate"), RateText(rate, task->target));
  SetTextIfChanged(GetText("Reward"), "+" + DataTool::FormatCurrency(task->data.currencyNum, 2));
  if (eng::Image* icon = GetImage("RewardIcon")) {
    const char* sprite = task->data.currency == Currency::Money ? "money" : "coin";
    if (icon->Sprite() != sprite) icon->SetSprite(sprite);
  }
  if (eng::Image* bar = GetImage("Bar")) bar->SetFillAmount(Fill(rate, task->target));
  // "Get" and "Go" exclude each other: at 10 of 10 the check mark and "Get" show, at 9 of 10 just
  // "Go".
  TaskShow(GetObject("Check"), complete);
  TaskShow(GetObject("Get"), complete);
  TaskShow(GetObject("Go"), !complete);
}

void PanelTask::Btn_Get() {
  D_Task* chain = D_Task::Get();
  TaskHindle* task = chain ? chain->CurTask() : nullptr;
  // Completion is tested again at the press, because the button may show a state up to one refresh
  // old.
  if (!task || !task->IsComplete()) return;
  // The row is copied before the chain moves on, so payment, coin effect and report all speak of
  // the claimed task and not of its successor.
  const TaskData row = task->data;
  PlayerInfo::Inst().CoinDeal(row.currencyNum, row.currency);
  if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(row.currencyNum, row.currency, nullptr);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Task, {{"任务id", SDK_GA_Manager::Digits(row.id, 3)}});
  chain->OnGetTaskAward();
  // After the last task there is nothing left to draw, so this copy goes away instead of
  // refreshing.
  if (chain->HasTask()) {
    ShowUpdate();
    Bounce();
  } else if (embedded) {
    TaskShow(BarHolder(GetNode()), false);
  } else {
    UIManager::CloseUIWindow(this, true);
  }
  // The other copy (bar or window) follows, and the dot.
  if (PanelTask* bar = HomeBar(); bar && bar != this) bar->ShowUpdate();
  if (embedded)
    if (auto* window = UIManager::GetUI<PanelTask>(); window && window != this) window->ShowUpdate();
  if (D_Task::Hooks().redPoint) D_Task::Hooks().redPoint();
}

void PanelTask::Bounce() {
  eng::Node* n = GetNode();
  // The node may be destroyed during the first 0.1 s, so the second half of the bounce holds it
  // weakly and is skipped if it is gone.
  eng::Weak<eng::Node> weak = n;
  eng::Tween::Scale(n, 0.0f, 0.1).SetEase(eng::Ease::OutSine).OnComplete([weak] {
    if (eng::Node* node = weak.Get()) eng::Tween::Scale(node, 1.0f, 0.2).SetEase(eng::Ease::OutSine);
  });
}

void PanelTask::Btn_Go() {
  D_Task* chain = D_Task::Get();
  TaskHindle* task = chain ? chain->CurTask() : nullptr;
  if (!task || task->IsComplete()) return;
  const TaskData row = task->data;
  // This kind has no screen to go to, so the press ends here, before the window would be closed
  // for nothing.
  if (row.type == TaskType::DishScore) return;
  // The window gives way before the target screen opens; the bar stays, being part of the home
  // screen.
  if (!embedded) UIManager::CloseUIWindow(this, true);
  Route(*task);
  const std::string report = RouteReport(row.type);
  if (!report.empty()) SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Open_Panel, {{report, std::string("任务")}});
}

// Each screen is reached through its hook when that is filled in, otherwise by window name. An id
// is passed just for the two unlock kinds; the score and count kinds pass an empty one, since
// their target is a number and not an id.
void PanelTask::Route(const TaskHindle& task) {
  const TaskHooks& hooks = D_Task::Hooks();
  switch (task.data.type) {
    case TaskType::UnlockDecoration:
      if (hooks.openDecoration) hooks.openDecoration(task.data.target); else OpenByName("PanelRenovation");
      return;
    case TaskType::DecorationScore:
      if (hooks.openDecoration) hooks.openDecoration(""); else OpenByName("PanelRenovation");
      return;
    case TaskType::UnlockStaff:
      if (hooks.openStaff) hooks.openStaff(task.data.target); else OpenByName("PanelStaff");
      return;
    case TaskType::OwnStaff:
    case TaskType::UpgradeStaff:
    case TaskType::ServiceScore:
      if (hooks.openStaff) hooks.openStaff(""); else OpenByName("PanelStaff");
      return;
    case TaskType::BuyDish:
    case TaskType::OwnDish:
      if (hooks.openShop) hooks.openShop(); else OpenByName("PanelShop");
      return;
    case TaskType::UpgradeDish:
      if (hooks.openMenu) hooks.openMenu(); else OpenByName("PanelMenu");
      return;
    case TaskType::Level:
      if (hooks.openLevel) hooks.openLevel(); else OpenByName("PanelRestaurant");
      return;
    case TaskType::Service:
      // Serving happens in the restaurant itself, so this route moves the view instead of opening
      // a window. Without a room manager nothing happens; without an order manager the room opens
      // but the view is not moved to a position.
      if (RoomMgr::Inst) {
        RoomMgr::Inst->OpenRoom(Room::HouseIn);
        if (OrderMgr::Inst) RoomMgr::Inst->SetCurRoomPos(OrderMgr::Inst->GetGoServicePos(), 0.5f);
      }
      return;
    case TaskType::DishScore: return;
  }
}
