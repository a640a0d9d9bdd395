#pragma once
// Base of every window: finds the window's widgets by child name among `objsList` (filled
// in the window's template) and caches what it found.
//
//   void PanelShop::OnInit() {
//     AddOnClickListener("Btn_Close", [this] { UIManager::CloseUIWindow(this, true); });
//     GetText("title")->SetText(LanguageManager::GetText("sd_bt"));
//   }
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Weak.h"

namespace eng {
class Button;
class Canvas;
class Image;
class ScrollRect;
class Text;
class Toggle;
}  // namespace eng

class UIBase : public eng::Component {
 public:
  // The window's named children, in the template's order.
  std::vector<eng::NodeRef> objsList;
  // Template convenience: when set, objsList is filled with every descendant at Awake.
  bool collectChildren = false;
  eng::Weak<eng::Canvas> canvas;

  virtual void OnInit() {}
  virtual void Dispose() {}

  // The first entry of objsList with that name; throws std::runtime_error
  // "get object is not find -> please add to objList <color=red>" + name + "</color>".
  eng::Node* GetObject(const std::string& name);
  // The component on GetObject(name), cached per name; null (cached, logged once) when the
  // object has none: "get compoment is not find -> " + name + " Button".
  eng::Button* GetButton(const std::string& name);
  eng::Toggle* GetToogle(const std::string& name);
  eng::Text* GetText(const std::string& name);
  eng::Image* GetImage(const std::string& name);
  eng::ScrollRect* GetScrollRect(const std::string& name);

  // Click handler on the button of child `name`; returns its id (0 when there is no button).
  uint64_t AddOnClickListener(const std::string& name, std::function<void()> action);
  // Value-changed handler on the toggle of child `name`.
  uint64_t AddOnClickListener(const std::string& name, std::function<void(bool)> action);
  void RemoveOnClickListener(const std::string& name, uint64_t id);

 protected:
  void Awake() override;

 private:
  template <class T>
  T* Cached(std::map<std::string, eng::Weak<T>>& cache, std::map<std::string, bool>& known,
            const std::string& name, const char* kind);

  std::map<std::string, eng::Weak<eng::Node>> objects;
  std::map<std::string, eng::Weak<eng::Button>> buttons;
  std::map<std::string, eng::Weak<eng::Toggle>> toggles;
  std::map<std::string, eng::Weak<eng::Image>> images;
  std::map<std::string, eng::Weak<eng::Text>> texts;
  std::map<std::string, eng::Weak<eng::ScrollRect>> scrollRects;
  // Names already looked up per kind, so a missing component is logged once.
  std::map<std::string, bool> buttonsKnown, togglesKnown, imagesKnown, textsKnown, scrollRectsKnown;
};
