/*
 * Connects class names used in templates to the framework's C++ components. Each registration
 * gives a name and, where the component has settings, a function that copies them from
 * TemplateProps into its fields. Plain values are read directly, while references to nodes and
 * components are requested by key. RegisterFrameworkComponents has to run before a template that
 * uses these names is built, and it registers the engine's own components first.
 */
#include "framework/FrameworkComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/interact/Button.h"
#include "engine/interact/ScrollRect.h"
#include "engine/template/EngineComponents.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/app/ApplicationManager.h"
#include "framework/language/LanguageCompoment.h"
#include "framework/panels/NetworkPanel.h"
#include "framework/panels/PanelLaunch.h"
#include "framework/panels/PanelLoading.h"
#include "framework/panels/PanelOpen.h"
#include "framework/sound/BtnSound.h"
#include "framework/tips/SaveNotice.h"
#include "framework/tips/TipItem.h"
#include "framework/tips/Tips.h"
#include "framework/ui/ScrollHelper.h"
#include "framework/ui/UIAdapt.h"
#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIRegistry.h"
#include "framework/ui/UIStackManager.h"
#include "framework/ui/UIStrench.h"

void ReadWindowProps(UIWindowBase& w, eng::TemplateProps& p) {
  // Works on the window base class, so the same reader serves every window type. A new UIType
  // value needs an entry in this table before a template can name it.
  p.GetEnum("UIType", w.UIType,
            {{"GameUI", UIType::GameUI},
             {"Fixed", UIType::Fixed},
             {"Normal", UIType::Normal},
             {"TopBar", UIType::TopBar},
             {"Upper", UIType::Upper},
             {"PopUp", UIType::PopUp}});
  p.Get("cameraKey", w.cameraKey);
  p.Get("posZ", w.posZ);
  p.Get("UIName", w.UIName);
  p.Get("collectChildren", w.collectChildren);
  // Fills a list of nodes, unlike the plain values above.
  p.GetNodeList("objsList", w.objsList);
}

namespace {
// Appends one UICameraData to the manager for each entry of the template's list. The key is stored
// at once, but the node fields are filled by callbacks that run later.
void CameraList(UILayerManager& m, eng::TemplateProps& p) {
  p.ForEach("UICameraList", [&m](eng::TemplateProps& c) {
    // Taken before the append, so it is the index of the new element: 0 for the first entry of an
    // empty list, 1 for the next.
    const size_t i = m.UICameraList.size();
    m.UICameraList.emplace_back();
    c.Get("m_key", m.UICameraList[i].m_key);
    // Bound once the tree exists; by index, since the list may still grow before then.
    auto bind = [&m, i, &c](const char* key, eng::NodeRef UILayerManager::UICameraData::*member) {
      // Captures the manager by reference and the index and member pointer by value. The callback
      // outlives this loop step, so it must not hold c or a reference to the element, which would
      // dangle once the vector reallocates. The manager itself must still exist when it runs.
      c.OnNode(key, [&m, i, member](eng::Node* n) { m.UICameraList[i].*member = n; });
    };
    // Each key is spelled like the field it fills. A new node field in UICameraData needs its own
    // line here, or it stays unset.
    bind("m_root", &UILayerManager::UICameraData::m_root);
    bind("m_camera", &UILayerManager::UICameraData::m_camera);
    bind("m_GameUILayerParent", &UILayerManager::UICameraData::m_GameUILayerParent);
    bind("m_FixedLayerParent", &UILayerManager::UICameraData::m_FixedLayerParent);
    bind("m_NormalLayerParent", &UILayerManager::UICameraData::m_NormalLayerParent);
    bind("m_TopbarLayerParent", &UILayerManager::UICameraData::m_TopbarLayerParent);
    bind("m_UpperParent", &UILayerManager::UICameraData::m_UpperParent);
    bind("m_PopUpLayerParent", &UILayerManager::UICameraData::m_PopUpLayerParent);
  });
}
}  // namespace

void RegisterFrameworkComponents() {
  eng::RegisterEngineComponents();
  eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();

  // Registered without a reader, so nothing from a template is copied into its fields here.
  r.Register<ApplicationManager>("ApplicationManager");
  // CameraList is the reader that fills this manager's UICameraList.
  r.Register<UILayerManager>("UILayerManager", CameraList);
  r.Register<UIStackManager>("UIStackManager");

  r.Register<eng::AudioSource>("AudioSource", [](eng::AudioSource& s, eng::TemplateProps& p) {
    p.Get("clip", s.clip);
    p.Get("loop", s.loop);
    p.Get("volume", s.volume);
  });
  r.Register<BtnSound>("BtnSound",
                       [](BtnSound& b, eng::TemplateProps& p) { p.Get("soundName", b.soundName); });
  // The class name, the property key and the enum names are matched as text. Their spelling is
  // part of the template format and cannot be corrected here alone.
  r.Register<LanguageCompoment>("LanguageCompoment", [](LanguageCompoment& l, eng::TemplateProps& p) {
    p.GetEnum("compomentType", l.compomentType,
              {{"Text", LanguageCompomentType::Text},
               {"Image", LanguageCompomentType::Image},
               {"TextMesh", LanguageCompomentType::TextMesh}});
    p.Get("languageKey", l.languageKey);
    p.Get("fontScale", l.fontScale);
  });

  r.Register<Tips>("Tips", [](Tips& t, eng::TemplateProps& p) { p.GetNode("spawn", t.spawn); });
  r.Register<SaveNotice>("SaveNotice", [](SaveNotice& n, eng::TemplateProps& p) {
    p.GetNode("banner", n.banner);
    // Asks for the Text component on the referenced node, where GetNode above takes the node
    // itself.
    p.GetComponent<eng::Text>("text", n.text);
  });
  // The name comes from the class's own constant, so code that refers to TipItem::ClassName stays
  // in step with the registry.
  r.Register<TipItem>(TipItem::ClassName, [](TipItem& t, eng::TemplateProps& p) {
    p.GetComponent<eng::Text>("tipText", t.tipText);
    p.GetComponent<eng::CanvasGroup>("canvasGroup", t.canvasGroup);
    p.GetNode("flyRect", t.flyRect);
    p.GetNode("itemRect", t.itemRect);
  });

  r.Register<UIAdapt>("UIAdapt", [](UIAdapt& a, eng::TemplateProps& p) {
    // Each name selects a position or a size variant for one edge. The strings have to match the
    // template letter for letter, including "Buttom".
    p.GetEnum("adaptType", a.adaptType,
              {{"TopPos", UIAdapt::AdaptType::TopPos},
               {"TopSize", UIAdapt::AdaptType::TopSize},
               {"ButtomPos", UIAdapt::AdaptType::ButtomPos},
               {"ButtomSize", UIAdapt::AdaptType::ButtomSize}});
  });
  r.Register<UIStrench>("UIStrench", [](UIStrench& s, eng::TemplateProps& p) {
    p.GetNode("rect", s.rect);
    p.Get("isOn", s.isOn);
    p.GetNode("narrow", s.narrow);
  });
  r.Register<ScrollHelper>("ScrollHelper", [](ScrollHelper& s, eng::TemplateProps& p) {
    // Both keys are resolved to ScrollRect components, content included; a plain node is not
    // enough for either.
    p.GetComponent<eng::ScrollRect>("content", s.content);
    p.GetComponent<eng::ScrollRect>("scrollRect", s.scrollRect);
    p.Get("disOffset", s.disOffset);
  });

  r.Register<NetworkPanel>("NetworkPanel", [](NetworkPanel& n, eng::TemplateProps& p) {
    p.GetNode("m_NotReachableRoot", n.m_NotReachableRoot);
    p.GetComponent<eng::Button>("m_SureBtn", n.m_SureBtn);
  });

  // Windows go through RegisterWindow, which is given no name here; the optional function reads
  // only the fields that belong to this window type.
  RegisterWindow<PanelLaunch>(
      [](PanelLaunch& w, eng::TemplateProps& p) { p.GetComponent<eng::Image>("slider", w.slider); });
  RegisterWindow<PanelLoading>();
  RegisterWindow<PanelOpen>([](PanelOpen& w, eng::TemplateProps& p) {
    p.GetComponent<eng::Text>("text", w.text);
    p.OnNodeList("rects", [&w](const std::vector<eng::Node*>& nodes) {
      // At most two nodes are taken, since rects is filled by index: a list of three loses its
      // last, and a list of one leaves rects[1] as it was. The callback keeps a reference to the
      // window, which must still exist when the nodes arrive.
      for (size_t i = 0; i < nodes.size() && i < 2; ++i) w.rects[i] = nodes[i];
    });
    p.GetNode("skip", w.skip);
  });
}
