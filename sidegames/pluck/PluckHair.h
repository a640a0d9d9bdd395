#pragma once
// One hair on the chef's face: pressed, dragged and released by the player. It moves only
// along its own direction (its up, turned by its rotation in the layout), never back into
// the face; let go at least outDis from its root it comes out and fades, else it snaps back.
//
// Template component "PluckHair": { "outDis": 30, "tip": "Tip" } on a node with an Image;
// "tip" is the hint shown beside the hair.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Vec2.h"
#include "engine/core/Weak.h"
#include "engine/input/PointerHandlers.h"

namespace eng {
class Image;
}

class PluckHair : public eng::Component,
                  public eng::IPointerDownHandler,
                  public eng::IPointerUpHandler,
                  public eng::IBeginDragHandler,
                  public eng::IDragHandler {
 public:
  float outDis = 30;
  eng::Weak<eng::Image> image;
  eng::Vec2 initPos{};  // the root, in the parent's units
  eng::Vec2 outDir{0, 1};
  eng::Vec2 last{};     // the last pointer position, in the parent's units
  bool hasComplete = false;
  eng::NodeRef tip;

  // The window's ears: a finger went down or up on this hair; the hair came out.
  std::function<void()> onFingerDown;
  std::function<void()> onFingerUp;
  std::function<void(PluckHair*)> onComplete;

  // Back at the root, opaque and shown, not complete.
  void ResetHair();
  // How far the hair is from its root now.
  float Distance() const;

  // The gestures in the parent's units (the pointer handlers convert and call these).
  void Press(eng::Vec2 local);
  void DragTo(eng::Vec2 local);
  void Release();

  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;
  void OnBeginDrag(eng::PointerEventData& e) override;
  void OnDrag(eng::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  eng::Vec2 ToParent(eng::Vec2 world) const;
  bool pressed_ = false;
};
