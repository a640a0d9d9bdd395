#pragma once
// A headless engine with a full-canvas root node, and taps and drags in canvas units.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/Image.h"

namespace eng {

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    canvas = engine.GetScene().CreateNode("Canvas");
    canvas->SetSizeDelta({1080, 1920});
    canvas->SetAnchoredPosition({540, 960});  // world = canvas units, origin bottom-left
  }

  // A child placed by canvas rectangle (x, y: top-left corner, y down), with an image.
  Node* Box(const std::string& name, float x, float y, float w, float h, Node* parent = nullptr) {
    Node* n = (parent ? parent : canvas)->CreateChild(name);
    n->SetSizeDelta({w, h});
    n->SetWorldPosition(Vec3(EventSystem::CanvasToWorld({x + w / 2, y + h / 2})));
    n->AddComponent<Image>();
    return n;
  }

  void Tap(Vec2 p) {
    events.OnPointerDown(0, p.x, p.y);
    run.Step();
    events.OnPointerUp(0, p.x, p.y);
    run.Step();
  }
  // Press at `from`, move in `steps` frames to `to`, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 10, bool release = true) {
    events.OnPointerDown(0, from.x, from.y);
    run.Step();
    for (int i = 1; i <= steps; ++i) {
      Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
      events.OnPointerMove(0, p.x, p.y);
      run.Step();
    }
    if (release) {
      events.OnPointerUp(0, to.x, to.y);
      run.Step();
    }
  }
  // The node's centre in canvas units.
  static Vec2 CentreOf(const Node* n) { return EventSystem::WorldToCanvas(n->WorldRect().Center()); }

  Engine engine;
  HeadlessRunner run{engine};
  EventSystem& events = EventSystem::Of(engine);
  Node* canvas = nullptr;
};

}  // namespace eng
