/*
 * Fills one pooled decoration entry and opens its window on a tap. OnInit derives the state from
 * ownership, use and unlocking, and ShowState makes it visible; the row calls ShowState again
 * after a purchase or a change of use.
 */
#include "ui/decoration/DecorationItem.h"

#include "data/models/DecorationHindle.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/sound/PlaySound.h"
#include "framework/ui/ScrollHelper.h"
#include "framework/ui/UIManager.h"
#include "ui/decoration/DecorationShop.h"
#include "ui/decoration/PanelDecoration.h"

void DecorationItem::Awake() {
  if (auto* helper = GetComponent<ScrollHelper>()) helper->onTap = [this] { Btn_Click(); };
}

void DecorationItem::OnInit(DecorationHindle* decoration, const std::string& usingDecoration, DecorationPartItem* row,
                            bool isShow) {
  data = decoration;
  parent = row;
  if (!decoration) return;
  if (nameText) nameText->SetText(decoration->data.name);
  if (icon) icon->SetSprite(decoration->data.icon);
  if (decoration->IsOwn()) {
    ShowState(decoration->data.id == usingDecoration ? State::Using : State::Own);
  } else {
    if (price) price->SetText(DecorationShop::PriceText(decoration->data.price));
    ShowState(decoration->IsUnlock() ? State::Price : State::Lock);
  }
  // Must follow ShowState, which switches the outline off each time.
  if (outlineObj) outlineObj->SetActive(isShow);
}

void DecorationItem::ShowState(State s) {
  state = s;
  // Shows the node whose position equals the state's value: Price (2) lights the third node and
  // hides the others.
  for (size_t i = 0; i < stateObjs.size(); ++i)
    if (stateObjs[i]) stateObjs[i]->SetActive(static_cast<int>(i) == static_cast<int>(s));
  if (outlineObj) outlineObj->SetActive(false);
}

void DecorationItem::Btn_Click() {
  if (!data) return;
  PlaySound::Play(0, "button", false, 1);
  // The flag tells the window whether this entry is the one in use.
  if (auto* window = UIManager::OpenUIWindow<PanelDecoration>()) window->ShowDecoration(this, state == State::Using);
}
