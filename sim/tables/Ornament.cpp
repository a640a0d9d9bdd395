/*
 * Keeps one piece of furniture in step with its decoration slot. Init binds the slot and sets
 * sprite, visibility and badge; OnChange later swaps the sprite when a decoration is placed. The
 * badge runs apart from that: AddUpgradeEvent subscribes to the player's coin changes,
 * ShowCouldUpgrade compares each balance with the slot's next decoration, and the subscription
 * ends when no next one is left or the piece is destroyed. Init has to come first, because
 * AddUpgradeEvent does nothing without a slot.
 */
#include "sim/tables/Ornament.h"

#include "data/models/DataManager.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPartHindle.h"
#include "data/models/Restaurant.h"
#include "data/profile/PlayerInfo.h"
#include "engine/interact/Button.h"
#include "engine/interact/ParticleBurst.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sim/tables/ActorFx.h"
#include "sim/tables/ActorHooks.h"

namespace {

// Only the first "_icon" goes, wherever it stands: "desk_icon_2" becomes "desk_2", and a name
// without it comes back unchanged.
std::string WithoutIcon(std::string name) {
  const std::string kIcon = "_icon";
  if (auto at = name.find(kIcon); at != std::string::npos) name.erase(at, kIcon.size());
  return name;
}

// The sparkle shown where a new decoration lands.
void PlaceWashAnim(eng::Node* piece) {
  eng::Node* parent = piece->Parent() ? piece->Parent() : piece;
  eng::Node* fx = ActorFx::Create("washAnim", parent);
  if (!fx) {
    fx = parent->CreateChild("washAnim");
    auto* burst = fx->AddComponent<eng::ParticleBurst>();
    burst->count = 10;
    burst->lifetime = 0.6f;
    burst->Play();
  }
  fx->SetWorldPosition(eng::Vec3(piece->WorldRect().Center(), piece->WorldPosition().z));
  fx->DestroyAfter(1.0);
}

}  // namespace

void Ornament::Awake() {
  if (!image) image = GetComponent<eng::Image>();
  if (!canvasGroup) canvasGroup = GetComponent<eng::CanvasGroup>();
  if (!canvasGroup) canvasGroup = AddComponent<eng::CanvasGroup>();
  if (auto* button = GetComponent<eng::Button>()) button->onClick.Add([this] { Btn_Upgrade(); });
  if (auto* badge = couldUpgrade ? couldUpgrade->GetComponent<eng::Button>() : nullptr)
    badge->onClick.Add([this] { Btn_Upgrade(); });
}

void Ornament::OnDestroy() { Unsubscribe(); }

bool Ornament::SlotUnlocked() const { return !partData || partData->IsUnlock(); }

void Ornament::Init(DecorationPartHindle* data) {
  partData = data;
  if (!data) return;
  // The sign is flipped: a piece at local x 120 records -120.
  data->data.pos = -GetNode()->LocalPosition().x;
  Show(data->IsUnlock() ? data->Decoration() : data->data.decorationes[0]);
  LockState(!data->IsUnlock());
  UpgradeState(false);
}

bool Ornament::Show(const std::string& id) {
  const DecorationHindle* deco = DataManager::GetModle<Decoration>().GetDecoration(id);
  if (!deco) return false;
  if (image) image->SetSprite(WithoutIcon(deco->data.icon));
  return true;
}

void Ornament::OnChange(const std::string& id) {
  // An unknown id stops here, so sprite and visibility stay as they were and nothing sparkles.
  if (!Show(id)) return;
  PlaceWashAnim(GetNode());
  LockState(!SlotUnlocked());
}

void Ornament::LockState(bool isLock) {
  if (canvasGroup) canvasGroup->SetAlpha(isLock ? 0.0f : 1.0f);
}

void Ornament::AddUpgradeEvent() {
  // A non-zero handle means already subscribed; without this check a second call would add a
  // second handler and lose the first handle.
  if (!partData || partData->GetNextUnlockId().empty() || coinHandle_) return;
  coinHandle_ = PlayerInfo::Inst().CoinAction.Add([w = eng::Weak<Ornament>(this)](Currency c, int64_t num) {
    if (Ornament* o = w.Get()) o->ShowCouldUpgrade(c, static_cast<long>(num));
  });
  ShowCouldUpgrade(Currency::Coin, static_cast<long>(PlayerInfo::Inst().Coin()));
}

void Ornament::ShowCouldUpgrade(Currency currency, long num) {
  const std::string next = partData ? partData->GetNextUnlockId() : std::string();
  const DecorationHindle* row =
      next.empty() ? nullptr : DataManager::GetModle<Decoration>().GetDecoration(next);
  if (!row) {
    UpgradeState(false);
    Unsubscribe();
    return;
  }
  // A balance in another currency says nothing about this price, so the badge keeps its state.
  if (currency != row->data.currency) return;
  const int levelNumber = DataManager::GetModle<Restaurant>().curLevel().level;
  // With price 500 and required level 3, 500 coins at level 3 show the badge; 499 coins or level 2
  // hide it.
  UpgradeState(num >= row->data.price && levelNumber >= row->data.roomLevelUnlock);
}

void Ornament::UpgradeState(bool isCould) {
  if (couldUpgrade) couldUpgrade->SetActive(isCould);
}

void Ornament::Btn_Upgrade() {
  if (!partData) return;
  if (ActorHooks::Inst().openDecoration) ActorHooks::Inst().openDecoration(partData);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Open_Panel, {{"开启装饰界面", std::string("场景")}});
}

void Ornament::Unsubscribe() {
  if (!coinHandle_) return;
  PlayerInfo::Inst().CoinAction.Remove(coinHandle_);
  coinHandle_ = 0;
}
