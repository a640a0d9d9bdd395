#pragma once
// One of the four areas: a horizontally scrolling strip (`content`) inside a scroll view,
// shown by fading its transparency group in and hidden at once. Hidden rooms keep
// simulating; they are transparent and take no touches.
//
// Template component (one of "OutDoor", "House", "Kitchen", "Backyard"):
//   { "room": "HouseIn", "initPos": -200 }. Children found by name: "Scroll" (the scroll
//   view) with "Scroll/Content" (the strip), "Arrow0"/"Arrow1" (idle arrows, left and
//   right), "Popo0"/"Popo1" (idle bubbles); the staff are the workers under the content.
#include <array>
#include <string>
#include <vector>

#include "data/common/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/tween/Tween.h"

namespace eng {
class CanvasGroup;
class Raycaster;
class ScrollRect;
}  // namespace eng
class BaseStaff;
class DecorationPartHindle;
class Ornament;

class BaseRoom : public eng::Component {
 public:
  float initPos = 0.0f;
  Room room = Room::None;
  eng::CanvasGroup* canvasGroup = nullptr;
  eng::Node* content = nullptr;
  std::vector<eng::Raycaster*> raycasters;
  std::vector<BaseStaff*> staffs;
  std::array<eng::Node*, 2> moyuObjs{};
  eng::Node* rect = nullptr;
  std::array<eng::Node*, 2> arrows{};
  eng::ScrollRect* scrollRect = nullptr;
  eng::TweenHandle fade;

  virtual void OnOpen(float time);
  virtual void OnInit();
  // Decoration slot `type` now shows decoration `id`.
  virtual void ChangeFace(int type, const std::string& id);
  virtual void OrnamentInit(int type, DecorationPartHindle& data);
  // Refreshes the idle bubbles this room causes in the other rooms.
  virtual void OnTipUpdate();
  // Whether this room needs the player (a worker idling, ...).
  virtual bool HasMoyu();

  void OnClose();
  void SetPos(float x, float time);
  void UpdateArrow();
  void ShowPopo(int popoIndex, bool isShow);
  // The bubble slot of room `from` that points the way to room `to`.
  static int PopoSlotTowards(Room from, Room to);
  bool IsOpen() const { return open_; }
  // The furniture pieces a decoration slot type maps to (none for unknown types).
  virtual std::vector<Ornament*> Furniture(int type);

  // Finds the group, strip, scroll view, bubbles, arrows and workers (once).
  void EnsureSetUp();

 protected:
  void Awake() override { EnsureSetUp(); }
  // The idle arrows follow the strip as it scrolls (a drag, its glide, a scroll-to).
  void LateUpdate() override;
  // Room-specific binding of furniture after the common set-up.
  virtual void Bind() {}
  // A button under the room (by node name) that opens another room.
  void BindRoomButton(const char* name, Room target);
  static void EnterRoom(Room target);
  // The ornament on the node named `name` under the strip.
  Ornament* FindOrnament(const std::string& name);
  // Ornaments on "name1", "name2", ... under the strip, in order, up to the first gap.
  std::vector<Ornament*> FindOrnaments(const std::string& stem);

 private:
  // Pieces drawn apart from the room's group (the furniture badges, over their slot's own
  // fade): the room shows and hides them with itself.
  void ShowApart(bool on);
  std::vector<eng::Weak<eng::CanvasGroup>> apart_;
  bool setUp_ = false;
  bool open_ = false;
  float arrowsAtX_ = 0.0f;  // the strip's position when the arrows were last set
};
