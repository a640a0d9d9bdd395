/*
 * Takes a plot from sowing through growth to its outcome and back to empty. Seed stores the ripe
 * moment, Update compares it with the clock, and ResolveRipe draws and saves the outcome; reaping,
 * clearing pests, collecting gold or a theft then ends in Clear. The saved record and the state on
 * screen change together, so a plot comes back as it was after a restart. The count of ripenings
 * is shared by all plots and decides when gold beans come.
 */
#include "sidegames/farm/Land.h"

#include <cmath>
#include <cstdio>

#include "data/models/DataManager.h"
#include "data/profile/PlayerInfo.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/interact/Button.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "platform/analytics/SDK_GA_Manager.h"
#include "sidegames/farm/Crop.h"
#include "sidegames/farm/Farm.h"
#include "sim/rubbish/CoinCollect.h"
#include "sim/tables/ActorFx.h"
#include "sim/tables/ActorHooks.h"

namespace {

// The order must match the State enum: Bind fills stateObjs by this index and SetState shows the
// object whose index equals the state.
const char* const kStateNames[] = {"Seed", "Grow", "Reap", "Pest", "Gold", "Seeding"};

std::string LandKey(int index) { return "Land" + std::to_string(index); }

}  // namespace

void Land::Awake() { Bind(); }

void Land::Bind() {
  if (bound_) return;
  bound_ = true;
  eng::Node* n = GetNode();
  for (size_t i = 0; i < stateObjs.size(); ++i)
    if (!stateObjs[i]) stateObjs[i] = n->FindChild(kStateNames[i]);
  if (!sliderObj) sliderObj = n->FindChild("Slider");
  if (sliderObj) {
    if (!sliderImg)
      if (eng::Node* f = sliderObj->FindChild("Fill")) sliderImg = f->GetComponent<eng::Image>();
    if (!sliderTxt)
      if (eng::Node* t = sliderObj->FindChild("Time")) sliderTxt = t->GetComponent<eng::Text>();
  }
  if (!icon)
    if (eng::Node* i = n->FindChild("Icon")) icon = i->GetComponent<eng::Image>();
  if (!goldIcon && stateObjs[4])
    if (eng::Node* g = stateObjs[4]->FindDeep("GoldIcon")) goldIcon = g->GetComponent<eng::Image>();
  // Wires a tap to a state object if it exists and has a Button; the actions check the state again
  // themselves.
  auto onTap = [this](State s, void (Land::*action)()) {
    eng::Node* obj = stateObjs[static_cast<size_t>(s)];
    if (!obj) return;
    if (auto* b = obj->GetComponent<eng::Button>()) b->onClick.Add([this, action] { (this->*action)(); });
  };
  onTap(State::Seed, &Land::Btn_Seed);
  onTap(State::Reap, &Land::OnReap);
  onTap(State::Pest, &Land::OnPest);
  onTap(State::Gold, &Land::OnGold);
}

void Land::OnInit(int index, Farm* farm) {
  Bind();
  landIndex = index;
  farm_ = farm;
  const std::string key = LandKey(index);
  record = eng::Prefs::HasKey(key) ? LandData::FromJson(eng::Prefs::GetString(key, "")) : LandData();
  crop = nullptr;
  if (HasCrop() && DataManager::HasModle<Crop>()) crop = DataManager::GetModle<Crop>().Find(record.seedType);
  if (HasCrop() && !crop) {
    // A crop the table no longer has: the plot is free again.
    Clear();
    return;
  }
  if (!HasCrop()) {
    SetState(State::Seed);
    return;
  }
  // A stored outcome means the ripening was already counted, so it is restored without a new roll.
  // A record still at 0 goes on growing or is resolved now.
  if (record.ripeState >= static_cast<int>(State::Reap) && record.ripeState <= static_cast<int>(State::Gold)) {
    random = record.random;
    SetState(static_cast<State>(record.ripeState));
  } else if (SecondsLeft() <= 0) {
    ResolveRipe();
  } else {
    SetState(State::Grow);
  }
  ShowTime();
  PickPicture();
}

int64_t Land::SecondsLeft() const {
  const double s = (record.ripeTime() - eng::DateTime::Now()).TotalSeconds();
  // Rounding up keeps 0 for the moment itself: with 0.2 seconds left this gives 1, so the crop
  // does not ripen early.
  return s <= 0 ? 0 : static_cast<int64_t>(std::ceil(s));
}

int Land::Stage(int64_t left, int ripeTime) {
  if (left <= 0) return 2;
  // For a ripeTime of 60, 31 seconds left is stage 0, 30 is stage 1 and 0 is stage 2.
  return left > ripeTime / 2 ? 0 : 1;
}

float Land::Progress(int64_t left, int ripeTime) {
  if (ripeTime <= 0) return 1.0f;
  // With 15 of 60 seconds left the bar is at 0.75. A clock set back can make left exceed ripeTime,
  // and the clamp then holds the bar at 0.
  const float p = 1.0f - static_cast<float>(left) / static_cast<float>(ripeTime);
  return p < 0 ? 0.0f : (p > 1 ? 1.0f : p);
}

std::string Land::TimeText(int64_t left) {
  if (left < 0) left = 0;
  char buf[32];
  // Minutes are not split into hours: 3725 seconds reads "62:05".
  std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(left / 60), static_cast<long long>(left % 60));
  return buf;
}

Land::State Land::RipeOutcome(int ripenedBefore, int pestRoll, bool tutorial) {
  // The first gold comes with ripenedBefore = 8, the ninth ripening, then at 16; the test above 0
  // keeps the very first one out. Gold is decided before pests, so a roll of 5 cannot spoil it.
  if (ripenedBefore > 0 && ripenedBefore % 8 == 0) return State::Gold;
  if (!tutorial && pestRoll == 5) return State::Pest;
  return State::Reap;
}

void Land::SetState(State s) {
  state = s;
  for (size_t i = 0; i < stateObjs.size(); ++i)
    if (stateObjs[i]) stateObjs[i]->SetActive(static_cast<size_t>(s) == i);
  const bool planted = s != State::Seed && s != State::Seeding;
  // Depends on crop as well as the state, so callers set or clear crop before calling SetState.
  if (icon) icon->GetNode()->SetActive(planted && crop);
  if (sliderObj) sliderObj->SetActive(s == State::Grow);
  // Undoes the enlargement from EnterSeeding, whether the plot was sown or cancelled.
  if (s != State::Seeding) GetNode()->SetLocalScale(1.0f);
}

void Land::PickPicture() {
  if (!icon || !crop || state == State::Seed || state == State::Seeding) return;
  // A resolved plot is drawn ripe whatever the clock says, so setting the clock back does not
  // bring the seedling back.
  const int stage = IsReap() ? 2 : Stage(SecondsLeft(), crop->data.ripeTime);
  const std::string sprite = "crop_" + std::to_string(crop->data.id) + "_life_" + std::to_string(stage);
  if (icon->Sprite() == sprite) return;
  icon->SetSprite(sprite);
  icon->SetNativeSize();
}

void Land::ShowTime() {
  if (!crop) return;
  timeLeft = SecondsLeft();
  if (sliderTxt) sliderTxt->SetText(TimeText(timeLeft));
  if (sliderImg) sliderImg->SetFillAmount(Progress(timeLeft, crop->data.ripeTime));
}

void Land::Seed(CropHindle* c) {
  // Seeding is accepted for the chooser, Seed for the quick sow.
  if (!c || HasCrop() || (state != State::Seed && state != State::Seeding)) return;
  crop = c;
  record.seedType = c->data.id;
  // Storing the moment instead of the time left lets the crop grow while the game is closed.
  record.SetRipeTime(eng::DateTime::Now().AddSeconds(c->data.ripeTime));
  record.ripeState = 0;
  record.random = 0;
  Save();
  SetState(State::Grow);
  ShowTime();
  PickPicture();
  ActorFx::Play("zc");
  // A crop that needs no time ripens at once.
  if (timeLeft <= 0) ResolveRipe();
}

void Land::Update() {
  if (state != State::Grow || !crop) return;
  const int64_t left = SecondsLeft();
  // Text, bar and picture are redone only when the whole second changes, not on each frame.
  if (left == timeLeft) return;
  ShowTime();
  // The stage is worked out from the time left at every change, so a skipped second
  // (a slow frame, a return from the background) never keeps the seedling on show.
  PickPicture();
  if (left <= 0) ResolveRipe();
}

void Land::ResolveRipe() {
  // The key carries no plot index, so ripenings on different plots add to one count.
  const int n = eng::Prefs::GetInt(kSeedSixTime, 0);
  const int pestRoll = eng::Random::Inst().Range(1, 11);
  const State outcome = RipeOutcome(n, pestRoll, ActorHooks::Inst().Guiding());
  // The upper bound is exclusive, so gold beans start at level 1 to 5; other outcomes keep 0.
  random = outcome == State::Gold ? eng::Random::Inst().Range(1, 6) : 0;
  record.ripeState = static_cast<int>(outcome);
  record.random = random;
  Save();
  SetState(outcome);
  if (goldIcon && outcome == State::Gold) goldIcon->SetSprite("icon_goldbean_" + std::to_string(random));
  PickPicture();
  eng::Prefs::SetInt(kSeedSixTime, n + 1);
  PlayerInfo& player = PlayerInfo::Inst();
  player.SetSeedTime(player.SeedTime() + 1);  // the money tree's gauge
  TipUpdate();
}

void Land::Clear() {
  // -1 is the value HasCrop tests; 0 would be the first crop of the table.
  record.seedType = -1;
  record.SetRipeTime(eng::DateTime::MinValue());
  record.ripeState = 0;
  record.random = 0;
  Save();
  crop = nullptr;
  random = 0;
  SetState(State::Seed);
}

void Land::Save() { eng::Prefs::SetString(LandKey(landIndex), record.ToJson()); }

void Land::TipUpdate() {
  if (farm_) farm_->OnTipUpdate();
}

void Land::OnReap() {
  if (state != State::Reap || !crop) return;
  const int award = crop->data.award;
  const int id = crop->data.id;
  // Award and id are copied first because Clear drops the crop. Emptying the plot before paying
  // makes a repeated tap fail the state check, so the award is paid once.
  Clear();
  PlayerInfo::Inst().CoinDeal(award, Currency::Coin);
  if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(award, Currency::Coin, nullptr);
  SDK_GA_Manager::Inst().OnCustomEvent(Custom_Event::Reap, {{"种子id", std::to_string(id)}});
  TipUpdate();
}

std::function<void(Land&)>& Land::OpenGoldBeans() {
  static std::function<void(Land&)> open;
  return open;
}

void Land::OnGold() {
  if (state != State::Gold) return;
  // With a handler set, the plot stays Gold here and nothing is paid until CollectGold runs.
  if (OpenGoldBeans()) {
    OpenGoldBeans()(*this);
    return;
  }
  CollectGold();
}

void Land::SetGoldLevel(int level) {
  if (state != State::Gold) return;
  random = level < 1 ? 1 : (level > 5 ? 5 : level);
  record.random = random;
  Save();
  if (goldIcon) goldIcon->SetSprite("icon_goldbean_" + std::to_string(random));
}

int Land::CollectGold() {
  if (state != State::Gold) return 0;
  // Level 3 pays 1 << 3 = 8 tickets; with the level held to 1..5 the payout lies between 2 and 32.
  const int tickets = 1 << (random < 1 ? 1 : (random > 5 ? 5 : random));
  Clear();
  PlayerInfo::Inst().CoinDeal(tickets, Currency::Money);
  if (CoinCollect::Inst) CoinCollect::Inst->BoombToCollect(tickets, Currency::Money, nullptr);
  TipUpdate();
  return tickets;
}

void Land::OnPest() {
  if (state != State::Pest) return;
  Clear();
  TipUpdate();
}

void Land::OnSteal() {
  // Growing, ripe and pest-ridden crops can all be taken, without pay; gold beans cannot.
  if (!HasCrop() || state == State::Gold) return;
  Clear();
  TipUpdate();
}

void Land::Btn_Seed() {
  if (state != State::Seed || !farm_) return;
  farm_->OnSeed(this);
}

void Land::EnterSeeding() {
  if (state != State::Seed) return;
  SetState(State::Seeding);
  GetNode()->SetLocalScale(1.06f);
}

void Land::On_SeedEnd() {
  if (state != State::Seeding) return;
  SetState(State::Seed);
}
