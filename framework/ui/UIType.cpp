/*
 * Turns window types and events into their names for messages, with "?" for a value outside the
 * enum.
 */
#include "framework/ui/UIType.h"

const char* UITypeName(UIType type) {
  switch (type) {
    case UIType::GameUI:
      return "GameUI";
    case UIType::Fixed:
      return "Fixed";
    case UIType::Normal:
      return "Normal";
    case UIType::TopBar:
      return "TopBar";
    case UIType::Upper:
      return "Upper";
    case UIType::PopUp:
      return "PopUp";
  }
  // Reached only by a value that is no enumerator, such as one cast from an int.
  return "?";
}

const char* UIEventName(UIEvent e) {
  // Indexed by the enum's number, so the order must match UIEvent: OnHide is 4 and reads
  // kNames[4]. A new event needs its name here and a higher bound below.
  static const char* const kNames[] = {"OnOpen",
                                       "OnOpened",
                                       "OnClose",
                                       "OnClosed",
                                       "OnHide",
                                       "OnShow",
                                       "OnInit",
                                       "OnDestroy",
                                       "OnRefresh",
                                       "OnStartEnterAnim",
                                       "OnCompleteEnterAnim",
                                       "OnStartExitAnim",
                                       "OnCompleteExitAnim"};
  const int i = static_cast<int>(e);
  // 12 gives "OnCompleteExitAnim", 13 gives "?".
  return i >= 0 && i < 13 ? kNames[i] : "?";
}
