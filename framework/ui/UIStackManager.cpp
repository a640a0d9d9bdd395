/*
 * Keeps a list of weak references for each of four layer types, newest at the back. Opening
 * appends and closing erases, both choosing the list by the window's UIType at that moment, so the
 * type must stay the same while the window is open. Last reads the back of a list after dropping
 * dead entries there.
 */
#include "framework/ui/UIStackManager.h"

#include <algorithm>

#include "framework/ui/UIWindowBase.h"

std::vector<eng::Weak<UIWindowBase>>* UIStackManager::StackOf(UIType type) {
  switch (type) {
    case UIType::Fixed:
      return &fixedStack;
    case UIType::Normal:
      return &normalStack;
    case UIType::TopBar:
      return &topBarStack;
    case UIType::PopUp:
      return &popupStack;
    default:
      return nullptr;
  }
}

void UIStackManager::OnUIOpen(UIWindowBase* ui) {
  if (auto* s = StackOf(ui->UIType)) s->emplace_back(ui);
}

void UIStackManager::OnUIClose(UIWindowBase* ui) {
  auto* s = StackOf(ui->UIType);
  if (!s) return;
  // The last entry of this window, so a window opened twice leaves its first entry.
  for (auto it = s->rbegin(); it != s->rend(); ++it)
    if (it->Get() == ui) {
      // base() of a reverse iterator points one past its element, hence the next(): closing A in
      // [A, B, A] erases index 2 and leaves [A, B].
      s->erase(std::next(it).base());
      break;
    }
  s->erase(std::remove_if(s->begin(), s->end(), [](const eng::Weak<UIWindowBase>& w) { return !w; }),
           s->end());
}

UIWindowBase* UIStackManager::Last(UIType type) {
  auto* s = StackOf(type);
  if (!s) return nullptr;
  while (!s->empty() && !s->back()) s->pop_back();
  return s->empty() ? nullptr : s->back().Get();
}
