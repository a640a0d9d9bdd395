#include "ui/settings/PanelSaveNotice.h"

#include "engine/widgets/Text.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/UIManager.h"

PanelSaveNotice* PanelSaveNotice::Show(const std::string& title, const std::string& text) {
  auto* w = UIManager::OpenUIWindow<PanelSaveNotice>();
  if (!w) return nullptr;
  w->GetText("Title")->SetText(title);
  w->GetText("Text")->SetText(text);
  return w;
}

void PanelSaveNotice::OnInit() {
  AddOnClickListener("OK", [this] {
    PlaySound::Play(0, "button", false, 1);
    UIManager::CloseUIWindow(this, true);
  });
}
