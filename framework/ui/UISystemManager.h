#pragma once
// Hooks on window events: for every window, or for one window by name. The manager raises
// OnInit, OnOpen, OnOpened, OnClose, OnClosed, OnShow, OnHide and OnDestroy.
#include <cstdint>
#include <map>
#include <string>

#include "engine/interact/HandlerList.h"
#include "framework/ui/UIType.h"

class UISystemManager {
 public:
  using Handlers = eng::HandlerList<UIWindowBase*, const UIArgs&>;
  using Id = Handlers::Id;

  static Id RegisterAllUIEvent(UIEvent e, UICallBack callBack);
  static Id RegisterEvent(const std::string& uiName, UIEvent e, UICallBack callBack);
  // Logs "RemoveAllUIEvent don't exits: " + event when nothing is registered for it.
  static void RemoveAllUIEvent(UIEvent e, Id id);
  // Logs "RemoveEvent 不存在的事件！ UIName " + name + " UIEvent " + event when nothing is.
  static void RemoveEvent(const std::string& uiName, UIEvent e, Id id);
  // The global handlers, then the window's own; an error in either is logged
  // ("disaptch + " + text) and does not stop the other. A null window logs "ui dispatch is null".
  static void Dispatch(UIWindowBase* ui, UIEvent e, const UIArgs& objs = {});

  static void ResetForTests();
};
