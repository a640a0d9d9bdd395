/*
 * Opens a small window with the won picture and name, and closes it from either of its two
 * buttons.
 */
#include "progress/signin/PanelSignInGet.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"

PanelSignInGet* PanelSignInGet::Show(const std::string& spriteName, const std::string& name) {
  auto* w = UIManager::OpenUIWindow<PanelSignInGet>();
  if (!w) return nullptr;
  if (eng::Image* img = w->GetImage("GetIcon")) {
    img->SetSprite(spriteName);
    // Must follow SetSprite, because the native size is that of the sprite just set.
    img->SetNativeSize();
  }
  if (eng::Text* t = w->GetText("GetName")) t->SetText(name);
  return w;
}

void PanelSignInGet::OnInit() {
  AddOnClickListener("Close", [this] { UIManager::CloseUIWindow(this, true); });
  AddOnClickListener("Ok", [this] { UIManager::CloseUIWindow(this, true); });
}
