#pragma once
// Where a window is layered, and the events of a window's life.
#include <any>
#include <functional>
#include <vector>

enum class UIType { GameUI = 0, Fixed = 1, Normal = 2, TopBar = 3, Upper = 4, PopUp = 5 };

enum class UIEvent {
  OnOpen = 0,
  OnOpened = 1,
  OnClose = 2,
  OnClosed = 3,
  OnHide = 4,
  OnShow = 5,
  OnInit = 6,
  OnDestroy = 7,
  OnRefresh = 8,
  OnStartEnterAnim = 9,
  OnCompleteEnterAnim = 10,
  OnStartExitAnim = 11,
  OnCompleteExitAnim = 12,
};

class UIWindowBase;
using UIArgs = std::vector<std::any>;
// Takes the window and the caller's arguments.
using UICallBack = std::function<void(UIWindowBase*, const UIArgs&)>;

const char* UITypeName(UIType type);
const char* UIEventName(UIEvent e);
