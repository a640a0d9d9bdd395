#pragma once
// The UI root's layer roots, one set per UI camera: each window is parented under the root
// of its UIType, so the layers draw in a fixed order whatever order windows open in.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "framework/ui/UIType.h"

class UIWindowBase;

class UILayerManager : public eng::Component {
 public:
  struct UICameraData {
    std::string m_key;
    eng::NodeRef m_root;
    eng::NodeRef m_camera;  // the node standing for the camera that draws these layers
    eng::NodeRef m_GameUILayerParent;
    eng::NodeRef m_FixedLayerParent;
    eng::NodeRef m_NormalLayerParent;
    eng::NodeRef m_TopbarLayerParent;
    eng::NodeRef m_UpperParent;
    eng::NodeRef m_PopUpLayerParent;
  };

  std::vector<UICameraData> UICameraList;

  // Parents the window under its layer root and lays it out (stretched, on top of its layer,
  // at depth posZ; GameUI windows keep their place). Throws for an unknown camera key.
  void SetLayer(UIWindowBase* ui, const std::string& cameraKey = {});
  // By key; an empty key is the first entry. Throws "UICameraData not find -> " + key, or
  // "UICameraList is null " + key for an empty list.
  UICameraData& GetUICameraDataByKey(const std::string& key);
  eng::Node* LayerRoot(const UICameraData& data, UIType type) const;

 protected:
  // Logs every missing member of every camera entry.
  void Awake() override;
};
