// Widget tweens reach their values and stop quietly when the widget goes before its node.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace {

// Ticks whole frames of 1/60 s until the summed time reaches `seconds`, so a span between frames
// rounds up: 0.16 s takes 10 ticks.
void Advance(eng::Engine& engine, double seconds) {
  for (double t = 0; t < seconds; t += 1.0 / 60) engine.Tick(1.0 / 60);
}

TEST(WidgetTweens, ReachTheirEndValues) {
  eng::Engine engine;
  eng::Node* n = engine.GetScene().CreateNode("Bar");
  eng::Image* img = n->AddComponent<eng::Image>();
  eng::CanvasGroup* group = n->AddComponent<eng::CanvasGroup>();
  // The fill has to start below its target, or the halfway bounds below would prove nothing.
  img->SetFillAmount(0.0f);
  bool done = false;
  eng::WidgetTweens::Fill(img, 0.75f, 0.3).OnComplete([&] { done = true; });
  eng::WidgetTweens::ToColor(img, eng::Color(1, 0, 0, 0.5f), 0.3);
  eng::WidgetTweens::Fade(group, 0.0f, 0.3);
  // Half of the 0.3 s duration. The checks are loose bounds, so they don't depend on the exact
  // frame count.
  Advance(engine, 0.15);
  EXPECT_GT(img->FillAmount(), 0.2f);
  EXPECT_LT(img->FillAmount(), 0.75f);
  // Brings the total to about 0.45 s, well past the end, so rounding in the frame sum can't leave
  // a tween unfinished.
  Advance(engine, 0.3);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(img->FillAmount(), 0.75f);
  EXPECT_EQ(img->GetColor(), eng::Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST(WidgetTweens, DieWithTheirWidgetWhileItsNodeLives) {
  struct Case {
    const char* name;
    std::function<eng::TweenHandle(eng::Node*)> start;  // adds the widget and tweens it
  } cases[] = {
      {"fill", [](eng::Node* n) { return eng::WidgetTweens::Fill(n->AddComponent<eng::Image>(), 1.0f, 0.5); }},
      {"fade", [](eng::Node* n) { return eng::WidgetTweens::Fade(n->AddComponent<eng::Image>(), 0.0f, 0.5); }},
      {"fade group",
       [](eng::Node* n) { return eng::WidgetTweens::Fade(n->AddComponent<eng::CanvasGroup>(), 0.0f, 0.5); }},
      {"colour",
       [](eng::Node* n) { return eng::WidgetTweens::ToColor(n->AddComponent<eng::Image>(), eng::Color::Black(), 0.5); }},
      {"typed text",
       [](eng::Node* n) { return eng::WidgetTweens::TypeText(n->AddComponent<eng::Text>(), "Bếp ngon", 0.5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine engine;
    eng::Node* n = engine.GetScene().CreateNode("Icon");
    bool done = false;
    eng::TweenHandle h = c.start(n).OnComplete([&] { done = true; });
    Advance(engine, 0.1);
    // Only 0.1 s of the 0.5 s has run. Without this check, a tween that never started would pass
    // the inactive check below.
    ASSERT_TRUE(h.IsActive());
    // Asking for the base type finds the widget whichever case added it, as it is the node's sole
    // component.
    n->GetComponent<eng::Component>()->Destroy();
    EXPECT_FALSE(h.IsActive()) << "the tween dies with its widget";
    // Runs past the 0.4 s that remained, so a tween still alive would have written its value and
    // set `done`.
    Advance(engine, 1.0);  // the setter must not touch the freed widget (the sanitizer build checks)
    EXPECT_FALSE(done) << "a tween that lost its widget does not complete";
    EXPECT_EQ(n->ComponentCount(), 0u);
  }
}

}  // namespace
