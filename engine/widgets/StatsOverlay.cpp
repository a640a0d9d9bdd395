/*
 * Shows performance figures through one root node, found by name, that is built the first time
 * they are turned on and only switched active or inactive after that. The scene therefore holds
 * the on/off state, and Toggle is simply Show with the opposite of Showing. Update rewrites the
 * label from the engine's FrameMeter once per refresh interval.
 */
#include "engine/widgets/StatsOverlay.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/FrameMeter.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace eng {

namespace {
constexpr double kRefreshSeconds = 0.5;
constexpr int kOnTop = 30000;  // above every window and tip
}  // namespace

std::string StatsOverlay::Line(double fps, double medianMs, double worstMs, double megabytes) {
  // snprintf never writes past the buffer: a line over 95 characters would be cut short, still
  // terminated.
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.1f fps  %.1f ms (worst %.1f)  %.0f MB", fps, medianMs, worstMs,
                megabytes);
  return buf;
}

bool StatsOverlay::Showing(Engine& engine) {
  Node* n = engine.GetScene().FindRoot(kNodeName);
  return n && n->ActiveSelf() && !n->IsDestroying();
}

void StatsOverlay::Show(Engine& engine, bool on) {
  Scene& scene = engine.GetScene();
  Node* root = scene.FindRoot(kNodeName);
  // FindRoot can still return a node that is being destroyed. Treating it as absent makes the code
  // below build a new one instead of activating one about to go.
  if (root && root->IsDestroying()) root = nullptr;
  if (!root) {
    // Hiding an overlay that does not exist must not create it.
    if (!on) return;
    root = scene.CreateNode(kNodeName);
    root->MarkSurvivesSceneLoad();
    root->SetSizeDelta({1080, 1920});
    root->SetAnchoredPosition({540, 960});
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kOnTop);
    root->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Node* panel = root->CreateChild("Panel");
    panel->SetAnchors({0, 1}, {0, 1});
    panel->SetPivot({0, 1});
    panel->SetSizeDelta({620, 56});
    panel->SetAnchoredPosition({8, -8});
    auto* back = panel->AddComponent<Image>();
    back->SetColor(Color(0, 0, 0, 0.62f));
    back->SetRaycastTarget(false);
    Node* textNode = panel->CreateChild("Text");
    textNode->SetAnchors({0, 0}, {1, 1});
    // The anchors stretch over the panel, so the size is relative to it: 620 - 20 = 600 wide and
    // the full 56 high.
    textNode->SetSizeDelta({-20, 0});
    auto* text = textNode->AddComponent<Text>();
    text->SetFontSize(30);
    text->SetColor(Color(1, 1, 1, 1));
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    root->AddComponent<StatsOverlay>()->label = text;
  }
  root->SetActive(on);
}

void StatsOverlay::Toggle(Engine& engine) { Show(engine, !Showing(engine)); }

void StatsOverlay::Update() {
  Engine* engine = GetScene()->GetEngine();
  if (!engine || !label) return;
  const double now = engine->RealtimeSinceStartup();
  if (now < nextRefresh_) return;
  // Counted from this refresh, not from the missed deadline, so a long stall is followed by one
  // refresh and not a burst.
  nextRefresh_ = now + kRefreshSeconds;
  const FrameMeter& m = FrameMeter::Of(*engine);
  label->SetText(
      Line(m.FramesPerSecond(), m.MedianWorkMs(), m.WorstWorkMs(), FrameMeter::ResidentMegabytes()));
}

}  // namespace eng
