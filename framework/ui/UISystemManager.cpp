/*
 * Holds two tables of handler lists in one static state, one keyed by event, the other by window
 * name and then event. Registering creates the list on demand and returns an id from it. Removal
 * looks in that one list, so it needs the same event, and the same window name, as the
 * registration.
 */
#include "framework/ui/UISystemManager.h"

#include <exception>

#include "engine/base/Log.h"
#include "framework/ui/UIWindowBase.h"

namespace {
struct Events {
  std::map<UIEvent, UISystemManager::Handlers> all;
  std::map<std::string, std::map<UIEvent, UISystemManager::Handlers>> single;
};
// Built on the first call, so handlers can be registered even while other files' statics are being
// initialised.
Events& State() {
  static Events e;
  return e;
}
// One try covers the whole list: an exception that leaves Invoke ends this list's run, and
// Dispatch goes on to the next.
void RunSafely(UISystemManager::Handlers& h, UIWindowBase* ui, const UIArgs& objs) {
  try {
    h.Invoke(ui, objs);
  } catch (const std::exception& e) {
    eng::Log::Error(std::string("disaptch + ") + e.what());
  } catch (...) {
    eng::Log::Error("disaptch + unknown error");
  }
}
}  // namespace

UISystemManager::Id UISystemManager::RegisterAllUIEvent(UIEvent e, UICallBack callBack) {
  return State().all[e].Add(std::move(callBack));
}

UISystemManager::Id UISystemManager::RegisterEvent(const std::string& uiName, UIEvent e,
                                                   UICallBack callBack) {
  return State().single[uiName][e].Add(std::move(callBack));
}

void UISystemManager::RemoveAllUIEvent(UIEvent e, Id id) {
  auto it = State().all.find(e);
  if (it == State().all.end() || !it->second.Remove(id))
    eng::Log::Error(std::string("RemoveAllUIEvent don't exits: ") + UIEventName(e));
}

void UISystemManager::RemoveEvent(const std::string& uiName, UIEvent e, Id id) {
  auto w = State().single.find(uiName);
  bool removed = false;
  if (w != State().single.end()) {
    auto it = w->second.find(e);
    removed = it != w->second.end() && it->second.Remove(id);
  }
  if (!removed) eng::Log::Error("RemoveEvent 不存在的事件！ UIName " + uiName + " UIEvent " + UIEventName(e));
}

void UISystemManager::Dispatch(UIWindowBase* ui, UIEvent e, const UIArgs& objs) {
  if (!ui) {
    eng::Log::Error("ui dispatch is null");
    return;
  }
  Events& s = State();
  // Looks up with find instead of [], so dispatching an event nobody listens to adds no empty
  // list.
  if (auto it = s.all.find(e); it != s.all.end() && !it->second.Empty()) RunSafely(it->second, ui, objs);
  if (auto w = s.single.find(ui->WindowName()); w != s.single.end())
    if (auto it = w->second.find(e); it != w->second.end() && !it->second.Empty())
      RunSafely(it->second, ui, objs);
}

void UISystemManager::ResetForTests() { State() = Events{}; }
