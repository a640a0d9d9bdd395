/*
 * Supplies the default window steps, which involve no animation; an override of EnterAnim or
 * ExitAnim takes over both setting the status and running the callback.
 */
#include "framework/ui/UIWindowBase.h"

void UIWindowBase::EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
  windowStatus = WindowStatus::Open;
  if (callBack) callBack(ui, objs);
}

void UIWindowBase::ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs) {
  windowStatus = WindowStatus::Close;
  if (callBack) callBack(ui, objs);
}

void UIWindowBase::Show() { GetNode()->SetActive(true); }
void UIWindowBase::Hide() { GetNode()->SetActive(false); }

void UIWindowBase::InitWindow(int /*id*/) { OnInit(); }
