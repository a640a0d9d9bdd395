#pragma once
// Registering window classes with the template registry. Every window's template sets the
// common window properties ("UIType", "cameraKey", "posZ", "UIName", "objsList" — node paths
// — and "collectChildren"); a window adds its own with `extra`.
//
//   RegisterWindow<PanelShop>([](PanelShop& w, eng::TemplateProps& p) {
//     p.GetComponent<eng::Text>("title", w.title);
//   });
#include <functional>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "framework/ui/UIWindowBase.h"

void ReadWindowProps(UIWindowBase& w, eng::TemplateProps& p);

template <class T>
bool RegisterWindow(std::function<void(T&, eng::TemplateProps&)> extra = {}) {
  return eng::ComponentRegistry::Instance().Register<T>(T::ClassName, [extra](T& w, eng::TemplateProps& p) {
    ReadWindowProps(w, p);
    if (extra) extra(w, p);
  });
}
