#pragma once
// The Android side played by the desktop program. It answers a rewarded-video request the
// way the phone does, by posting "ShowRewardSuccess" and "ShowRewardHandle" to the
// MobileAdManager it serves:
//   Card   (default) "ShowRewardSuccess", then a full-screen countdown card ("AdCard"):
//          "true" when the countdown ends, "false" when it is closed early;
//   Watch  both messages at once, "true" (tests and quick play);
//   Fail   "ShowRewardHandle" with "false" at once (no video to show);
//   Silent no answer at all (the 5 s timeout ends the request).
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Weak.h"
#include "platform/ads/AndroidAdBridge.h"

class MobileAdManager;
class AdCard;

enum class DesktopAdMode { Card, Watch, Fail, Silent };

class DesktopRewardAd : public AndroidAdBridge {
 public:
  static constexpr const char* CardTemplate = "AdCard";

  DesktopRewardAd(MobileAdManager& target, DesktopAdMode mode);

  void ShowRewardAd() override;

  DesktopAdMode Mode() const { return mode_; }
  // The card on show (Card mode), or null.
  AdCard* ShownCard() const;

  // "watch", "fail", "silent"; "card" too. Nothing for any other text.
  static std::optional<DesktopAdMode> ParseMode(std::string_view text);

 private:
  void ShowCard();

  eng::Weak<MobileAdManager> target_;
  DesktopAdMode mode_;
  eng::Weak<AdCard> card_;
};
