/*
 * Runs the vendor's visit in three states: entering, selling at the stall, leaving. OnEntering
 * draws the seeds, clears the sold flags and goes straight on to OnSale; a tap then opens the
 * store on this vendor. Buying sets flags in the static saleState, and the store's close calls
 * JuadgeSaleAll, which starts OnOut once the six flags are set. Bind has to come first, since it
 * finds the path and the child nodes.
 */
#include "sidegames/farm/SaleMan.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/models/DataManager.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIManager.h"
#include "sidegames/farm/Crop.h"
#include "sidegames/farm/Farm.h"
#include "sidegames/farm/PanelSeedStore.h"

void SaleMan::Bind(Farm* owner) {
  farm = owner;
  if (bound_) return;
  bound_ = true;
  car = GetNode()->FindChild("Cart");
  saleTimeText = GetNode()->FindChild("Time");
  if (auto* b = GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_Click(); });
  if (eng::Node* strip = GetNode()->Parent())
    for (int i = 1;; ++i) {
      // The first missing number ends the search, so the points must run without gaps; Point1
      // lands at index 0.
      eng::Node* p = strip->Find("SalePath/Point" + std::to_string(i));
      if (!p) break;
      path.push_back(p->AnchoredPosition());
    }
  GetNode()->SetActive(false);
}

void SaleMan::Place(int point, float facing) {
  eng::Node* n = GetNode();
  // Stops a walk-out still under way; its completion would otherwise hide him after he has been
  // placed again.
  eng::Tween::KillAll(n);
  if (point < static_cast<int>(path.size())) n->SetAnchoredPosition(path[static_cast<size_t>(point)]);
  // Size is read from y because x carries the facing sign: a scale of (-0.8, 0.8) with facing 1
  // becomes (0.8, 0.8).
  const float s = std::abs(n->LocalScale().y);
  n->SetLocalScale({facing * s, s, 1.0f});
}

void SaleMan::OnEntering(bool isTarget) {
  state = State::Entering;
  Place(isTarget ? 0 : 1, 1.0f);
  GetNode()->SetActive(true);
  if (auto* a = GetComponent<eng::Animator>()) a->SetBool("walk", true);
  sale = DataManager::HasModle<Crop>() ? DataManager::GetModle<Crop>().GetCrop(kSeeds) : std::vector<CropHindle*>{};
  saleState.fill(false);
  OnSale();
}

void SaleMan::OnSale() {
  state = State::Saleing;
  if (auto* a = GetComponent<eng::Animator>()) a->SetBool("walk", false);
  Place(2, 1.0f);
  if (saleTimeText) {
    saleTimeText->SetActive(false);
    if (auto* t = saleTimeText->GetComponent<eng::Text>()) t->SetText("01:00");
  }
  if (car) car->SetActive(true);
}

void SaleMan::JuadgeSaleAll() {
  isOpening = false;
  if (std::all_of(saleState.begin(), saleState.end(), [](bool b) { return b; })) OnOut();
}

void SaleMan::OnOut() {
  state = State::Outing;
  if (saleTimeText) saleTimeText->SetActive(false);
  if (auto* a = GetComponent<eng::Animator>()) a->SetBool("walk", true);
  if (car) car->SetActive(false);
  // He walks to the way out and is gone until the backyard opens again.
  eng::Node* n = GetNode();
  const float s = std::abs(n->LocalScale().y);
  n->SetLocalScale({-s, s, 1.0f});
  if (path.size() > 1)
    eng::Tween::AnchorPos(n, path[1], 1.5).SetEase(eng::Ease::Linear).OnComplete([n] { n->SetActive(false); });
  else
    n->SetActive(false);
  if (farm) farm->OnTipUpdate();
}

void SaleMan::Btn_Click() {
  // isOpening stays set until the store closes and JuadgeSaleAll clears it, so further taps don't
  // open a second store.
  if (state != State::Saleing || isOpening || sale.empty()) return;
  isOpening = true;
  if (auto* store = UIManager::OpenUIWindow<PanelSeedStore>()) store->Show(this);
}
