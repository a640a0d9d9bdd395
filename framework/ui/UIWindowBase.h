#pragma once
// Base of every window. A window class is named exactly like its template and declares
//   static constexpr const char* ClassName = "PanelShop";
// so that UIManager can open, close and fetch it by class. Its layer (UIType), camera key and
// depth (posZ) are set in the template.
#include <string>

#include "framework/ui/UIBase.h"
#include "framework/ui/UIType.h"

class UIWindowBase : public UIBase {
 public:
  enum class WindowStatus { Create = 0, Open = 1, Close = 2, OpenAnim = 3, CloseAnim = 4, Hide = 5 };

  std::string cameraKey;  // empty: the first UI camera
  ::UIType UIType = ::UIType::Normal;
  WindowStatus windowStatus = WindowStatus::Create;
  float posZ = 0;
  std::string UIName;  // a logical name; the manager never assigns it

  // The window's name: its node's name, which is the template's and the class's name.
  const std::string& WindowName() const { return Name(); }

  virtual void OnOpen() { OnRefresh(); }
  virtual void OnClose() {}
  virtual void OnRefresh() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  // The base opens and closes at once: status, then the callback.
  virtual void EnterAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
  virtual void ExitAnim(UIWindowBase* ui, const UICallBack& callBack, const UIArgs& objs);
  virtual void Show();
  virtual void Hide();

  void InitWindow(int id);
  void RemoveListener() {}
};
