/*
 * Adds the sign-in model to the catalogue, answers the controller's and home screen's questions
 * about its rows, and registers the window and cell templates. The hooks look the model up on each
 * call, so they can be installed before it is loaded.
 */
#include "progress/signin/SignInComponents.h"

#include "data/models/DataManager.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIRegistry.h"
#include "progress/signin/PanelSignIn.h"
#include "progress/signin/PanelSignInGet.h"
#include "progress/signin/SignIn.h"
#include "progress/signin/SignInItem.h"
#include "sim/controller/ScriptMain.h"
#include "ui/home/PanelHome.h"

void InstallSignIn() {
  DataManager::SetFactory<SignIn>();
  // Uses WeekRows, not GetSignData, so that a question from the controller leaves the model's
  // `data` unchanged. Without a model or a whole week the list is empty.
  ScriptMain::Hooks().signInRows = [](int signedDays) {
    std::vector<int> ids;
    if (SignIn* model = SignIn::Get())
      for (const SignInData& r : model->WeekRows(signedDays)) ids.push_back(r.id);
    return ids;
  };
  PanelHome::Hooks().tomorrowSignIn = []() -> std::optional<HomeHooks::SignInRow> {
    SignIn* model = SignIn::Get();
    if (!model || !ScriptMain::Inst) return std::nullopt;
    // The controller gives a row id; the row's kind text and amount come from the table. An
    // unknown id gives no preview.
    const SignInData* row = model->Row(ScriptMain::Inst->GetTomorrowSignInInfo());
    if (!row) return std::nullopt;
    return HomeHooks::SignInRow{row->type, row->num};
  };
}

void RegisterSignInComponents() {
  RegisterWindow<PanelSignIn>();
  RegisterWindow<PanelSignInGet>();
  // Binds the cell's references by property name; the cell checks each one before using it.
  eng::ComponentRegistry::Instance().Register<SignInItem>(SignInItem::ClassName, [](SignInItem& c,
                                                                                     eng::TemplateProps& p) {
    p.GetComponent<eng::Image>("icon", c.icon);
    p.GetComponent<eng::Text>("text", c.text);
    p.GetNode("claimed", c.claimed);
    p.GetNode("claim", c.claim);
    p.GetComponent<eng::Text>("day", c.day);
    p.GetComponent<eng::Image>("bg", c.bg);
    p.GetNode("badge", c.badge);
    p.GetComponent<eng::Image>("word", c.word);
  });
}
