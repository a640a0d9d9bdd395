// Widget tweens reach their values and stop quietly when the widget goes before its node.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTweens.h"

namespace {

void Advance(eng::Engine& engine, double seconds) {
  for (double t = 0; t < seconds; t += 1.0 / 60) engine.Tick(1.0 / 60);
}

TEST(WidgetTweens, ReachTheirEndValues) {
  eng::Engine engine;
  eng::Node* n = engine.GetScene().CreateNode("Bar");
  eng::Image* img = n->AddComponent<eng::Image>();
  eng::CanvasGroup* group = n->AddComponent<eng::CanvasGroup>();
  img->SetFillAmount(0.0f);
  bool done = false;
  eng::WidgetTweens::Fill(img, 0.75f, 0.3).OnComplete([&] { done = true; });
  eng::WidgetTweens::ToColor(img, eng::Color(1, 0, 0, 0.5f), 0.3);
  eng::WidgetTweens::Fade(group, 0.0f, 0.3);
  Advance(engine, 0.15);
  EXPECT_GT(img->FillAmount(), 0.2f);
  EXPECT_LT(img->FillAmount(), 0.75f);
  Advance(engine, 0.3);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(img->FillAmount(), 0.75f);
  EXPECT_EQ(img->GetColor(), eng::Color(1, 0, 0, 0.5f));
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
}

TEST(WidgetTweens, StopWhenTheWidgetIsDestroyedButItsNodeLives) {
  eng::Engine engine;
  eng::Node* n = engine.GetScene().CreateNode("Icon");
  eng::Image* img = n->AddComponent<eng::Image>();
  bool done = false;
  eng::WidgetTweens::Fade(img, 0.0f, 0.5).OnComplete([&] { done = true; });
  Advance(engine, 0.1);
  img->Destroy();
  Advance(engine, 1.0);  // the setter must not touch the freed image (the sanitizer build checks)
  EXPECT_EQ(n->GetComponent<eng::Image>(), nullptr);
}

}  // namespace
