#pragma once
// A piece of furniture that a decoration slot can change: it shows the slot's decoration,
// is invisible while the slot is empty, and wears a badge while the slot's next decoration
// can be bought. Tapping it opens the decoration window.
//
// Template component "Ornament": { "image": "<node with the Image; default this node>",
//   "couldUpgrade": "<badge node>" }. The piece is tapped through a Button on its node and
//   through a Button on the badge; the slot is bound at start-up by its room.
#include <string>

#include "data/common/GameEnums.h"
#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
class Image;
}  // namespace eng
class DecorationPartHindle;

class ILockState {
 public:
  virtual ~ILockState() = default;
  virtual void LockState(bool isLock) = 0;
};

class Ornament : public eng::Component, public ILockState {
 public:
  eng::Image* image = nullptr;
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Node* couldUpgrade = nullptr;
  DecorationPartHindle* partData = nullptr;

  // Binds the slot: records where the piece lies, shows its decoration (or the first
  // candidate while the slot is empty) and hides the badge.
  void Init(DecorationPartHindle* data);
  // Shows decoration `id` (the player placed it), with a short sparkle.
  virtual void OnChange(const std::string& id);
  // Invisible while locked.
  void LockState(bool isLock) override;
  // Follows the balance to show the badge while the next decoration is affordable.
  void AddUpgradeEvent();
  void ShowCouldUpgrade(Currency currency, long num);
  void UpgradeState(bool isCould);
  void Btn_Upgrade();

  bool SlotUnlocked() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  // Shows a decoration without the sparkle; false for an unknown id.
  virtual bool Show(const std::string& id);

 private:
  void Unsubscribe();
  int coinHandle_ = 0;
};
