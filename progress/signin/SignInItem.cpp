/*
 * Fills one cell of the strip from a table row and passes its tap to the panel. Show turns the row
 * into a reward and picks picture, label, background and word from its kind; SetMarks then sets
 * the claim state separately. That state lives only in the mark nodes, which is also where IsClaim
 * reads it back.
 */
#include "progress/signin/SignInItem.h"

#include "data/format/DataTool.h"
#include "data/models/Cloth.h"
#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "engine/core/Node.h"
#include "engine/interact/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"
#include "progress/signin/PanelSignIn.h"
#include "progress/signin/SignInReward.h"

namespace {

void Shown(const eng::Weak<eng::Node>& n, bool on) {
  if (eng::Node* node = n.Get()) node->SetActive(on);
}

// Puts the number in place of "{0}", three characters long; a translation without the placeholder
// is shown as it is.
std::string DayText(int number) {
  std::string t = LanguageManager::GetText("day");
  const size_t at = t.find("{0}");
  if (at != std::string::npos) t.replace(at, 3, std::to_string(number));
  return t;
}

}  // namespace

void SignInItem::Awake() {
  // The handler is added once here, so calling Show again for another week does not stack up
  // handlers.
  if (eng::Button* b = GetNode()->GetComponent<eng::Button>()) b->onClick.Add([this] { Btn_SignIn(); });
}

void SignInItem::Show(int i, const SignInData& data) {
  index = i;
  row = data;
  if (eng::Text* t = day.Get()) t->SetText(DayText(i + 1));
  const SignInReward reward = SignInReward::Of(data);
  // These defaults hold for whatever the switch does not set. An outfit or member missing from the
  // catalogue keeps an empty sprite and label.
  std::string sprite;
  std::string label;
  float scale = 0.8f;
  const char* wordKind = "3";
  switch (reward.kind) {
    case SignInReward::Kind::Currency:
      sprite = reward.currency == Currency::Money ? "money1" : "coin";
      label = "x" + DataTool::FormatCurrency(reward.num, 2);
      break;
    case SignInReward::Kind::Outfit:
      scale = 1.0f;
      wordKind = "1";
      // The picture is the outfit's own, but the label is the name of the member it belongs to.
      if (DataManager::HasModle<Cloth>())
        if (const ClothHindle* cloth = DataManager::GetModle<Cloth>().data.Find(reward.id)) {
          sprite = cloth->data.icon;
          if (DataManager::HasModle<Staff>())
            if (const StaffHindle* owner = DataManager::GetModle<Staff>().data.Find(cloth->data.staffId))
              label = owner->data.name;
        }
      break;
    case SignInReward::Kind::Staff:
      wordKind = "2";
      if (DataManager::HasModle<Staff>())
        if (const StaffHindle* staff = DataManager::GetModle<Staff>().data.Find(reward.id)) {
          sprite = staff->data.icon;
          label = staff->data.name;
        }
      break;
  }
  if (eng::Image* img = icon.Get()) {
    // Native size first, then scale: a picture 100 wide shows at 80 for currency or staff, and at
    // 100 for an outfit.
    img->SetSprite(sprite);
    img->SetNativeSize();
    img->GetNode()->SetLocalScale(scale);
  }
  if (eng::Text* t = text.Get()) t->SetText(label);
  Shown(badge, reward.kind == SignInReward::Kind::Outfit);
  if (eng::Image* b = bg.Get()) b->SetSprite(reward.kind == SignInReward::Kind::Currency ? "signBg0" : "signBg1");
  if (eng::Image* w = word.Get()) {
    // Only the seventh cell (index 6) has the word picture. Its name joins language and reward
    // kind: an outfit with a language other than Chinese gives "SignIn-EN1".
    const bool last = i == 6;
    w->GetNode()->SetActive(last);
    if (last) {
      w->SetSprite(std::string("SignIn-") + (LanguageManager::IsChinese() ? "VN" : "EN") + wordKind);
      w->SetNativeSize();
    }
  }
}

void SignInItem::SetMarks(bool isClaimed, bool isClaim) {
  Shown(claimed, isClaimed);
  Shown(claim, isClaim);
}

bool SignInItem::IsClaimed() const { return claimed.Get() && claimed.Get()->ActiveSelf(); }
// Reads the node's own active flag. A cell whose mark node is not bound is never claimable, so
// PanelSignIn::OnItem ignores its tap.
bool SignInItem::IsClaim() const { return claim.Get() && claim.Get()->ActiveSelf(); }

void SignInItem::Btn_SignIn() {
  // `panel` is set by PanelSignIn::OnInit; a cell used outside that window ignores taps.
  if (panel) panel->OnItem(*this);
}
