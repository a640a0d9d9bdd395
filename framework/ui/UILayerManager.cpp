/*
 * Places windows in the node tree of a UI camera. SetLayer picks a camera entry by key, asks
 * LayerRoot for the parent matching the window's UIType, then parents the window there and resets
 * its rect. Awake only logs gaps in the configured entries and does not stop on them, so an unset
 * layer reaches SetLayer as a null root.
 */
#include "framework/ui/UILayerManager.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "framework/ui/UIWindowBase.h"

void UILayerManager::Awake() {
  for (size_t i = 0; i < UICameraList.size(); ++i) {
    const UICameraData& d = UICameraList[i];
    const std::string tail = d.m_key + " index : " + std::to_string(i);
    if (!d.m_root) eng::Log::Error("UILayerManager :Root is null!  key : " + tail);
    if (!d.m_camera) eng::Log::Error("UILayerManager :Camera is null!  key : " + tail);
    if (!d.m_GameUILayerParent) eng::Log::Error("UILayerManager :GameUILayerParent is null! key : " + tail);
    if (!d.m_FixedLayerParent) eng::Log::Error("UILayerManager :FixedLayerParent is null! key : " + tail);
    if (!d.m_NormalLayerParent) eng::Log::Error("UILayerManager :NormalLayerParent is null! key : " + tail);
    if (!d.m_TopbarLayerParent) eng::Log::Error("UILayerManager :TopbarLayerParent is null! key : " + tail);
    if (!d.m_UpperParent) eng::Log::Error("UILayerManager :m_UpperParent is null! key : " + tail);
    if (!d.m_PopUpLayerParent) eng::Log::Error("UILayerManager :popUpLayerParent is null! key : " + tail);
  }
}

UILayerManager::UICameraData& UILayerManager::GetUICameraDataByKey(const std::string& key) {
  if (UICameraList.empty()) throw std::runtime_error("UICameraList is null " + key);
  if (key.empty()) return UICameraList.front();
  // Of two entries with the same key, the first is returned.
  for (UICameraData& d : UICameraList)
    if (d.m_key == key) return d;
  throw std::runtime_error("UICameraData not find -> " + key);
}

eng::Node* UILayerManager::LayerRoot(const UICameraData& d, UIType type) const {
  switch (type) {
    case UIType::GameUI:
      return d.m_GameUILayerParent.Get();
    case UIType::Fixed:
      return d.m_FixedLayerParent.Get();
    case UIType::Normal:
      return d.m_NormalLayerParent.Get();
    case UIType::TopBar:
      return d.m_TopbarLayerParent.Get();
    case UIType::Upper:
      return d.m_UpperParent.Get();
    case UIType::PopUp:
      return d.m_PopUpLayerParent.Get();
  }
  return nullptr;
}

void UILayerManager::SetLayer(UIWindowBase* ui, const std::string& cameraKey) {
  // An explicit key overrides the window's own; if both are empty, the first camera entry is used.
  UICameraData& data = GetUICameraDataByKey(cameraKey.empty() ? ui->cameraKey : cameraKey);
  eng::Node* node = ui->GetNode();
  node->SetParent(LayerRoot(data, ui->UIType), false);
  node->SetLocalScale(1.0f);
  node->SetSizeDelta({0, 0});
  // GameUI windows stop here: their anchors and x/y position are not touched, nor is their order
  // among siblings.
  if (ui->UIType == UIType::GameUI) {
    node->SetLocalZ(0);
    return;
  }
  node->SetAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners of the parent, a zero size delta makes the rect exactly
  // as large as the parent.
  node->SetSizeDelta({0, 0});
  node->SetLocalPosition({0, 0, ui->posZ});
  node->SetAnchoredPosition({0, 0});
  node->SetLocalZ(ui->posZ);
  // OpenUIWindow calls SetLayer on each open, so a reused window also returns to the front of its
  // layer.
  node->SetAsLastSibling();
}
