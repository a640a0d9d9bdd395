#pragma once
// Opens, closes, hides, shows and destroys windows by class name, keeps the shown and the
// hidden windows, and reuses a hidden window when the same window is opened again.
//
//   PanelShop* shop = UIManager::OpenUIWindow<PanelShop>();   // made from template "PanelShop"
//   UIManager::CloseUIWindow(shop, true);                     // hidden, kept for the next open
//   UIManager::CloseAllUIWindowExcept<PanelHome>(true);       // back to the home screen
//
// The UI root is the scene root named "UIManager" (made from the template of that name when
// the scene has none); its UILayerManager holds the layer roots, its UIStackManager the
// per-type lists of open windows.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "framework/ui/UIType.h"
#include "framework/ui/UIWindowBase.h"

class UILayerManager;
class UIStackManager;

class UIManager {
 public:
  static constexpr const char* UIManager_Name = "UIManager";
  using Registry = std::map<std::string, std::vector<eng::Weak<UIWindowBase>>>;

  // Finds or makes the UI root (once; again after the root was freed).
  static void Init();
  static eng::Node* UIManagerGo();
  static UILayerManager* LayerManager();
  static UIStackManager* StackManager();
  static eng::Vec2 CanvasSize();

  // ---- open, close ----
  static UIWindowBase* OpenUIWindow(const std::string& UIName, const UICallBack& callBack = {},
                                    const UIArgs& objs = {});
  template <class T>
  static T* OpenUIWindow() {
    return dynamic_cast<T*>(OpenUIWindow(T::ClassName));
  }
  static void CloseUIWindow(UIWindowBase* ui, bool isPlayAnim = true, const UICallBack& callBack = {},
                            const UIArgs& objs = {});
  // The last shown instance; none shown: "UIManager is not find -> " + name, nothing happens.
  static void CloseUIWindow(const std::string& uiName, bool isPlayAnim = true,
                            const UICallBack& callBack = {}, const UIArgs& objs = {});
  template <class T>
  static void CloseUIWindow(bool isPlayAnim = true) {
    CloseUIWindow(std::string(T::ClassName), isPlayAnim);
  }
  // Closes without events and destroys the window.
  static void CloseUIWindowByDestory(UIWindowBase* ui);

  static void ShowUI(UIWindowBase* ui);
  static void ShowUI(const std::string& uiName);
  static void HideUI(UIWindowBase* ui);
  static void HideUI(const std::string& uiName);
  static void HideOtherUI(const std::string& uiName);
  static void ShowOtherUI(const std::string& uiName);
  static void CloseAllUI(bool isPlayAnim);

  // Tears down every shown window except the last shown instance of the kept classes;
  // recycled windows are parked in the object pool until a later open of that window makes
  // a new instance and drops them.
  static void CloseAllUIWindowExcept(bool isRecycle, const std::vector<std::string>& keep);
  template <class T>
  static void CloseAllUIWindowExcept(bool isRecycle) {
    CloseAllUIWindowExcept(isRecycle, {T::ClassName});
  }
  template <class T, class U>
  static void CloseAllUIWindowExcept(bool isRecycle) {
    CloseAllUIWindowExcept(isRecycle, {T::ClassName, U::ClassName});
  }
  // Closes the most recently opened window of that type (not GameUI or Upper: throws).
  static void CloseLastUI(UIType type);

  // ---- create, fetch ----
  static UIWindowBase* CreateUIWindow(const std::string& UIName);
  template <class T>
  static T* CreateUIWindow() {
    return dynamic_cast<T*>(CreateUIWindow(T::ClassName));
  }
  static UIWindowBase* GetUI(const std::string& uiName);
  template <class T>
  static T* GetUI() {
    return dynamic_cast<T*>(GetUI(T::ClassName));
  }
  static UIWindowBase* GetHideUI(const std::string& UIName);
  template <class T>
  static T* GetHideUI() {
    return dynamic_cast<T*>(GetHideUI(T::ClassName));
  }
  template <class T>
  static bool UIIsOpen() {
    UIWindowBase* ui = GetUI(T::ClassName);
    return ui && ui->windowStatus == UIWindowBase::WindowStatus::Open;
  }
  static bool UIIsOpen(const std::string& uiName);
  static int ShowUICount();
  static bool IsExitShowUI(UIWindowBase* ui);

  // ---- destroy ----
  static void DestotyUI(UIWindowBase* ui, bool isRecycle);
  static void DestoryAllUI(bool isRecycle);
  static void DestoryAllAcitiveUI(bool isRecycle);
  static void DestoryAllHideUI(bool isRecycle);

  static eng::Node* GetCamera();
  static eng::Node* Find(const std::string& path);
  static int GetUID(const std::string&) { return 0; }

  static const Registry& ShowUIs();
  static const Registry& HideUIs();
  // The shown windows, in the order they were shown (automation finds "Window/child" in them).
  static std::vector<UIWindowBase*> ShownWindows();

  // Forgets the root and both registries (the windows are left to their scene).
  static void ResetForTests();

 private:
  static void CloseUICallBack(UIWindowBase* ui, const UIArgs& objs);
  static void AddHide(UIWindowBase* ui);
  static void AddShow(UIWindowBase* ui);
  static void RemoveFrom(Registry& reg, UIWindowBase* ui);
  static void DestroyObject(UIWindowBase* ui, bool isRecycle);
  static void SetLayer(UIWindowBase* ui);
};
