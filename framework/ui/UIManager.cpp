/*
 * Runs the windows' life cycle over two registries, one for shown and one for hidden windows, each
 * keyed by window name with the latest addition last. Opening takes a hidden instance or creates
 * one, moves it to the shown registry, layers it and starts its enter animation; closing moves it
 * back once the exit animation has called back. Teardown also tells the stack manager and hands
 * the node to PoolManager. The state sits in one function-local static, and the accessors call
 * Init when the root or a component is missing.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/automation/TargetFinder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIStackManager.h"
#include "framework/ui/UISystemManager.h"

namespace {
// The whole manager's state, reached through S(). Windows are held by weak handles, so a registry
// entry can outlive its window until Live prunes that name.
struct UIState {
  eng::NodeRef root;
  eng::Weak<UILayerManager> layers;
  eng::Weak<UIStackManager> stacks;
  eng::Vec2 canvasSize;
  bool hasInit = false;
  UIManager::Registry showUIs;
  UIManager::Registry hideUIs;
  std::map<eng::InstanceId, uint64_t> shownAt;  // when each window was last shown, for ordering
  uint64_t showCount = 0;
};
UIState& S() {
  static UIState s;
  return s;
}

// The live instances of a name, dead handles dropped.
std::vector<eng::Weak<UIWindowBase>>* Live(UIManager::Registry& reg, const std::string& name) {
  // The result points into the registry and is good only until the name is erased. A list whose
  // windows have all died comes back empty rather than null, so callers test for both.
  auto it = reg.find(name);
  if (it == reg.end()) return nullptr;
  auto& v = it->second;
  v.erase(std::remove_if(v.begin(), v.end(), [](const eng::Weak<UIWindowBase>& w) { return !w; }), v.end());
  return &v;
}

UIWindowBase* LastOf(UIManager::Registry& reg, const std::string& name) {
  auto* v = Live(reg, name);
  return v && !v->empty() ? v->back().Get() : nullptr;
}

bool Contains(UIManager::Registry& reg, UIWindowBase* ui) {
  auto* v = Live(reg, ui->WindowName());
  return v &&
         std::any_of(v->begin(), v->end(), [ui](const eng::Weak<UIWindowBase>& w) { return w.Get() == ui; });
}

// Returns a separate list, so callers may change the registry while looping. The order is the
// registry's, not that of showing.
std::vector<UIWindowBase*> AllOf(UIManager::Registry& reg) {
  std::vector<UIWindowBase*> out;
  for (auto& [name, list] : reg)
    for (auto& w : list)
      if (UIWindowBase* ui = w.Get()) out.push_back(ui);
  return out;
}
}  // namespace

// ---- root ----

void UIManager::Init() {
  UIState& s = S();
  // Both are tested: if the root has died, Init sets up a new one even though hasInit is still
  // true.
  if (s.hasInit && s.root) return;
  eng::Engine* engine = eng::Engine::Current();
  if (!engine) throw std::runtime_error("UIManager needs a running engine");
  // The root is looked for in the scene, then made from a template of that name, and last created
  // as a bare node.
  eng::Node* root = engine->GetScene().FindRoot(UIManager_Name);
  if (!root && ResPath::Entries().count(UIManager_Name))
    root = PoolManager::CreateObject(UIManager_Name, nullptr, true);
  if (!root) root = engine->GetScene().CreateNode(UIManager_Name);
  s.root = root;
  UILayerManager* layers = root->GetComponent<UILayerManager>();
  // A layer manager added here has no camera entries, so SetLayer throws until UICameraList is
  // filled.
  s.layers = layers ? layers : root->AddComponent<UILayerManager>();
  UIStackManager* stacks = root->GetComponent<UIStackManager>();
  s.stacks = stacks ? stacks : root->AddComponent<UIStackManager>();
  // Measured once per Init, so CanvasSize returns the size the root had at that moment.
  s.canvasSize = root->Size();
  root->MarkSurvivesSceneLoad();
  s.hasInit = true;
  eng::TargetFinder::SetShownWindows([] {
    std::vector<std::pair<std::string, eng::Node*>> out;
    for (UIWindowBase* ui : ShownWindows()) out.emplace_back(ui->WindowName(), ui->GetNode());
    return out;
  });
}

eng::Node* UIManager::UIManagerGo() {
  if (!S().root) Init();
  return S().root.Get();
}
UILayerManager* UIManager::LayerManager() {
  if (!S().layers) Init();
  return S().layers.Get();
}
UIStackManager* UIManager::StackManager() {
  if (!S().stacks) Init();
  return S().stacks.Get();
}
eng::Vec2 UIManager::CanvasSize() {
  if (!S().root) Init();
  return S().canvasSize;
}

// ---- registries ----

void UIManager::AddHide(UIWindowBase* ui) { S().hideUIs[ui->WindowName()].emplace_back(ui); }
void UIManager::AddShow(UIWindowBase* ui) {
  S().showUIs[ui->WindowName()].emplace_back(ui);
  // The first window shown gets 1. Showing a window again overwrites its number with a higher one,
  // which moves it to the end of ShownWindows.
  S().shownAt[ui->GetInstanceID()] = ++S().showCount;
}

// Throws when the window is not in this registry, so callers must know, or check with Contains,
// which registry holds it.
void UIManager::RemoveFrom(Registry& reg, UIWindowBase* ui) {
  if (!ui) throw std::runtime_error("Remove ui is null ->");
  auto* v = Live(reg, ui->WindowName());
  if (v)
    for (auto it = v->rbegin(); it != v->rend(); ++it)
      if (it->Get() == ui) {
        // base() of a reverse iterator lies one element further on, hence the next(): in [A, B]
        // with a match at B, it.base() is end() and next(it).base() points at B.
        v->erase(std::next(it).base());
        // Has to be the last use of v, because the erase destroys the vector it points to.
        if (v->empty()) reg.erase(ui->WindowName());
        return;
      }
  throw std::runtime_error("remove ui is not find " + ui->WindowName());
}

void UIManager::SetLayer(UIWindowBase* ui) { LayerManager()->SetLayer(ui); }

void UIManager::DestroyObject(UIWindowBase* ui, bool isRecycle) {
  // The id is read from the window, so this comes before the node is recycled or destroyed.
  S().shownAt.erase(ui->GetInstanceID());
  eng::Node* node = ui->GetNode();
  if (isRecycle)
    PoolManager::DestoryByRecycle(node, true);
  else
    PoolManager::Destory(node);
}

// ---- life cycle ----

UIWindowBase* UIManager::CreateUIWindow(const std::string& UIName) {
  Init();
  // Copies of this window parked by a close-all are never opened again (a torn-down window
  // is not set up twice): the new instance replaces them, so visits leave no copies behind.
  PoolManager::PoolClean(UIName);
  eng::Node* node = PoolManager::CreateObject(UIName, nullptr, true);
  if (!node) return nullptr;
  UIWindowBase* ui = node->GetComponent<UIWindowBase>();
  if (!ui) {
    PoolManager::Destory(node);
    throw std::runtime_error("the template " + UIName + " has no window component");
  }
  UISystemManager::Dispatch(ui, UIEvent::OnInit);
  ui->windowStatus = UIWindowBase::WindowStatus::Create;
  try {
    // An exception from the window's own setup is logged and creation goes on, so the window is
    // still registered and returned.
    ui->InitWindow(0);
  } catch (const std::exception& e) {
    eng::Log::Error(UIName + "OnInit Exception: " + e.what());
  }
  // A new window starts in the hidden registry, which is where OpenUIWindow removes it from right
  // after creating it.
  AddHide(ui);
  ui->Hide();
  SetLayer(ui);
  return ui;
}

UIWindowBase* UIManager::OpenUIWindow(const std::string& UIName, const UICallBack& callBack,
                                      const UIArgs& objs) {
  Init();
  // Takes the most recently hidden instance. A window of this name that is already shown is not
  // reused, so opening it again adds a second instance.
  UIWindowBase* ui = LastOf(S().hideUIs, UIName);
  if (!ui) ui = CreateUIWindow(UIName);
  if (!ui) return nullptr;
  RemoveFrom(S().hideUIs, ui);
  AddShow(ui);
  ui->Show();
  StackManager()->OnUIOpen(ui);
  SetLayer(ui);
  // The status is OpenAnim rather than Open from here, so UIIsOpen does not yet count the window
  // as open.
  ui->windowStatus = UIWindowBase::WindowStatus::OpenAnim;
  UISystemManager::Dispatch(ui, UIEvent::OnOpen, objs);
  ui->OnOpen();
  UISystemManager::Dispatch(ui, UIEvent::OnOpened, objs);
  ui->EnterAnim(ui, callBack, objs);
  return ui;
}

// Second half of a close, run at once or when the exit animation calls back. The window joins the
// hidden registry only here, so during the animation it is in neither: GetUI does not find it, and
// OpenUIWindow picks or creates another instance.
void UIManager::CloseUICallBack(UIWindowBase* ui, const UIArgs& objs) {
  ui->windowStatus = UIWindowBase::WindowStatus::Close;
  UISystemManager::Dispatch(ui, UIEvent::OnClose, objs);
  ui->OnClose();
  StackManager()->OnUIClose(ui);
  AddHide(ui);
  ui->Hide();
  UISystemManager::Dispatch(ui, UIEvent::OnClosed, objs);
}

void UIManager::CloseUIWindow(UIWindowBase* ui, bool isPlayAnim, const UICallBack& callBack,
                              const UIArgs& objs) {
  // Done first, so closing the same window again during its exit animation throws here instead of
  // running the close twice.
  RemoveFrom(S().showUIs, ui);
  ui->RemoveListener();
  if (isPlayAnim) {
    ui->windowStatus = UIWindowBase::WindowStatus::CloseAnim;
    // The window may die before the animation calls back, so the lambda holds a weak handle. It is
    // tested after callBack, which could destroy the window too.
    eng::Weak<UIWindowBase> ref(ui);
    ui->ExitAnim(
        ui,
        [callBack, ref](UIWindowBase* w, const UIArgs& o) {
          if (callBack) callBack(w, o);
          if (UIWindowBase* live = ref.Get()) CloseUICallBack(live, o);
        },
        objs);
  } else {
    CloseUICallBack(ui, objs);
  }
}

void UIManager::CloseUIWindow(const std::string& uiName, bool isPlayAnim, const UICallBack& callBack,
                              const UIArgs& objs) {
  // Picks the latest shown instance of the name. An unknown name is only logged, while the
  // overload taking a window throws for one that is not shown.
  UIWindowBase* ui = GetUI(uiName);
  if (!ui) {
    eng::Log::Error("UIManager is not find -> " + uiName);
    return;
  }
  CloseUIWindow(ui, isPlayAnim, callBack, objs);
}

// Drops a shown window from the registry and the stack manager and destroys its node, without the
// animation or the close events and without parking it as hidden.
void UIManager::CloseUIWindowByDestory(UIWindowBase* ui) {
  RemoveFrom(S().showUIs, ui);
  ui->RemoveListener();
  StackManager()->OnUIClose(ui);
  PoolManager::Destory(ui->GetNode());
}

// ShowUI and HideUI change status and visibility but not the registries, so a window hidden by
// HideUI is still found by GetUI and can be shown again by name.
void UIManager::ShowUI(UIWindowBase* ui) {
  if (!ui) return;
  ui->windowStatus = UIWindowBase::WindowStatus::Open;
  UISystemManager::Dispatch(ui, UIEvent::OnShow);
  try {
    ui->Show();
    ui->OnShow();
  } catch (const std::exception& e) {
    eng::Log::Error(e.what());
  }
}

void UIManager::HideUI(UIWindowBase* ui) {
  if (!ui) return;
  ui->windowStatus = UIWindowBase::WindowStatus::Hide;
  UISystemManager::Dispatch(ui, UIEvent::OnHide);
  try {
    ui->Hide();
    ui->OnHide();
  } catch (const std::exception& e) {
    eng::Log::Error(ui->WindowName() + e.what());
  }
}

// GetUI gives null for a name that is not shown, and the overload it is passed to ignores null.
void UIManager::ShowUI(const std::string& uiName) { ShowUI(GetUI(uiName)); }
void UIManager::HideUI(const std::string& uiName) { HideUI(GetUI(uiName)); }

void UIManager::HideOtherUI(const std::string& uiName) {
  for (UIWindowBase* ui : AllOf(S().showUIs))
    if (ui->UIName != uiName) HideUI(ui);
}

void UIManager::ShowOtherUI(const std::string& uiName) {
  for (UIWindowBase* ui : AllOf(S().showUIs))
    if (ui->UIName != uiName) ShowUI(ui);
}

void UIManager::CloseAllUI(bool isPlayAnim) {
  // Over a copy: closing changes the registry.
  for (UIWindowBase* ui : AllOf(S().showUIs))
    if (IsExitShowUI(ui)) CloseUIWindow(ui, isPlayAnim);
}

// Kept windows are taken out of the registry first, so the teardown loop sees only the others, and
// are put back after the clear. If a kept name has two shown instances, only the latest one stays.
void UIManager::CloseAllUIWindowExcept(bool isRecycle, const std::vector<std::string>& keep) {
  UIState& s = S();
  std::vector<UIWindowBase*> kept;
  for (const std::string& name : keep)
    if (UIWindowBase* ui = LastOf(s.showUIs, name)) {
      RemoveFrom(s.showUIs, ui);
      kept.push_back(ui);
    }
  for (UIWindowBase* ui : AllOf(s.showUIs)) {
    UISystemManager::Dispatch(ui, UIEvent::OnDestroy);
    try {
      ui->OnClose();
      ui->Dispose();
    } catch (const std::exception& e) {
      eng::Log::Info(std::string("uiManager destory error ") + e.what());
    }
    // Out of the per-type lists too, so CloseLastUI never picks a window that is gone.
    StackManager()->OnUIClose(ui);
    DestroyObject(ui, isRecycle);
  }
  s.showUIs.clear();
  // AddShow numbers the kept windows anew, so their order in ShownWindows becomes that of the keep
  // list.
  for (UIWindowBase* ui : kept) {
    AddShow(ui);
    ui->Show();
  }
}

void UIManager::CloseLastUI(UIType type) {
  if (type == UIType::GameUI || type == UIType::Upper)
    throw std::runtime_error(std::string("CloseLastUIWindow does not support GameUI -> ") + UITypeName(type));
  UIWindowBase* ui = StackManager()->Last(type);
  if (!ui) {
    eng::Log::Info(std::string(UITypeName(type)) + " stack 元素为空！！");
    return;
  }
  CloseUIWindow(ui, true);
}

// ---- fetch ----

UIWindowBase* UIManager::GetUI(const std::string& uiName) { return LastOf(S().showUIs, uiName); }
UIWindowBase* UIManager::GetHideUI(const std::string& UIName) { return LastOf(S().hideUIs, UIName); }

// Also false for a shown window that is still in its opening animation or was hidden by HideUI, as
// its status is then not Open.
bool UIManager::UIIsOpen(const std::string& uiName) {
  UIWindowBase* ui = GetUI(uiName);
  return ui && ui->windowStatus == UIWindowBase::WindowStatus::Open;
}

// Counts names, not instances: two shown copies of one window add 1. LastOf may empty a list but
// erases no key, so the loop over the registry stays valid.
int UIManager::ShowUICount() {
  int n = 0;
  for (auto& [name, list] : S().showUIs) n += LastOf(S().showUIs, name) ? 1 : 0;
  return n;
}

bool UIManager::IsExitShowUI(UIWindowBase* ui) { return ui && Contains(S().showUIs, ui); }

// ---- destroy ----

void UIManager::DestotyUI(UIWindowBase* ui, bool isRecycle) {
  if (!ui) return;
  // A window in neither registry, such as one in its exit animation, is still torn down; the
  // checks avoid the throw in RemoveFrom.
  if (Contains(S().showUIs, ui))
    RemoveFrom(S().showUIs, ui);
  else if (Contains(S().hideUIs, ui))
    RemoveFrom(S().hideUIs, ui);
  UISystemManager::Dispatch(ui, UIEvent::OnDestroy);
  // A failing Dispose is logged so that the stack manager and the pool are still told about the
  // window.
  try {
    ui->Dispose();
  } catch (const std::exception& e) {
    eng::Log::Info(std::string("uiManager destory error ") + e.what());
  }
  StackManager()->OnUIClose(ui);
  DestroyObject(ui, isRecycle);
}

void UIManager::DestoryAllAcitiveUI(bool isRecycle) {
  for (UIWindowBase* ui : AllOf(S().showUIs)) DestotyUI(ui, isRecycle);
  S().showUIs.clear();
}

void UIManager::DestoryAllHideUI(bool isRecycle) {
  for (UIWindowBase* ui : AllOf(S().hideUIs)) DestotyUI(ui, isRecycle);
  S().hideUIs.clear();
}

void UIManager::DestoryAllUI(bool isRecycle) {
  DestoryAllAcitiveUI(isRecycle);
  DestoryAllHideUI(isRecycle);
}

// ---- misc ----

eng::Node* UIManager::GetCamera() {
  UILayerManager* l = LayerManager();
  // The first entry, which is also the one an empty camera key selects.
  return l && !l->UICameraList.empty() ? l->UICameraList.front().m_camera.Get() : nullptr;
}

eng::Node* UIManager::Find(const std::string& path) {
  eng::Node* root = UIManagerGo();
  // Paths start at the root's first child, not at the root itself.
  eng::Node* first = root ? root->Child(0) : nullptr;
  return first ? first->Find(path) : nullptr;
}

const UIManager::Registry& UIManager::ShowUIs() { return S().showUIs; }
const UIManager::Registry& UIManager::HideUIs() { return S().hideUIs; }

std::vector<UIWindowBase*> UIManager::ShownWindows() {
  std::vector<UIWindowBase*> out = AllOf(S().showUIs);
  auto& at = S().shownAt;
  // Puts the window shown longest ago first. A window without a number gets 0 from at[] and so
  // sorts before the numbered ones.
  std::sort(out.begin(), out.end(), [&at](UIWindowBase* a, UIWindowBase* b) {
    return at[a->GetInstanceID()] < at[b->GetInstanceID()];
  });
  return out;
}

void UIManager::ResetForTests() {
  // hasInit is false again afterwards, so the next Init runs in full and registers the finder
  // callback anew.
  S() = UIState{};
  eng::TargetFinder::Reset();
}
