/*
 * Connects template data to the darts and maze classes. For each component or window it registers
 * a function that fills the new object from its template. Plain values are read with Get, while
 * node and component references go through callbacks that write the field when handed the target.
 * A reference whose key is absent keeps its default.
 */
#include "sidegames/games/SideGameComponents.h"

#include <array>

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/interact/ParticleBurst.h"
#include "framework/ui/UIRegistry.h"
#include "sidegames/darts/Ballon.h"
#include "sidegames/darts/DartMgr.h"
#include "sidegames/darts/PanelBallon.h"
#include "sidegames/maze/Ball.h"
#include "sidegames/maze/MazeBuilder.h"
#include "sidegames/maze/PanelMaze.h"
#include "sidegames/scenes/SideGameScene.h"

namespace {

void NodeProp(eng::TemplateProps& p, const char* key, eng::Node*& out) {
  // The lambda holds a reference to the field itself, so the object has to stay alive and in place
  // until the callback has run.
  if (p.Has(key)) p.OnNode(key, [&out](eng::Node* n) { out = n; });
}

template <class T>
void ComponentProp(eng::TemplateProps& p, const char* key, T*& out) {
  if (p.Has(key)) p.OnComponent<T>(key, [&out](T* c) { out = c; });
}

}  // namespace

void RegisterSideGameComponents() {
  auto& r = eng::ComponentRegistry::Instance();
  r.Register<SideGameScene>("SideGameScene", [](SideGameScene& s, eng::TemplateProps& p) { p.Get("levelAfter", s.levelAfter); });
  r.Register<Ballon>("Ballon", [](Ballon& b, eng::TemplateProps& p) {
    ComponentProp(p, "image", b.image);
    ComponentProp(p, "animator", b.animator);
  });
  r.Register<DartMgr>("DartMgr", [](DartMgr& d, eng::TemplateProps& p) {
    p.Get("diskRotateSpeed", d.diskRotateSpeed);
    p.Get("border", d.border);
    p.Get("dartAngleBorder", d.dartAngleBorder);
    p.Get("moveTime", d.moveTime);
    p.Get("dartInitPos", d.dartInitPos);
    NodeProp(p, "aim", d.aim);
    NodeProp(p, "aimLine", d.aimLine);
    NodeProp(p, "disk", d.disk);
    NodeProp(p, "touchPad", d.touchPad);
    ComponentProp(p, "scoreText", d.scoreText);
    ComponentProp(p, "dartNumText", d.dartNumText);
    p.GetComponentList("ballons", d.ballons);
  });
  RegisterWindow<PanelBallon>([](PanelBallon& w, eng::TemplateProps& p) {
    std::vector<float> border;
    p.Get("sliderBorder", border);
    // Copies up to the shorter of the two lengths: extra template values are ignored, and missing
    // ones leave the window's own borders as they were.
    for (size_t i = 0; i < border.size() && i < w.sliderBorder.size(); ++i) w.sliderBorder[i] = border[i];
  });
  // The stars, the start position and the panel pointer are not template keys here and have to be
  // set by other code.
  r.Register<Ball>("Ball", [](Ball& b, eng::TemplateProps& p) {
    NodeProp(p, "maze", b.maze);
    NodeProp(p, "viewport", b.viewport);
    ComponentProp(p, "image", b.image);
    NodeProp(p, "hit", b.hit);
    NodeProp(p, "touchPad", b.touchPad);
    ComponentProp(p, "scoreText", b.scoreText);
    ComponentProp(p, "dartNumText", b.dartNumText);
  });
  r.Register<MazeBuilder>("MazeBuilder", [](MazeBuilder& m, eng::TemplateProps& p) {
    NodeProp(p, "content", m.content);
    ComponentProp(p, "ball", m.ball);
  });
  RegisterWindow<PanelMaze>([](PanelMaze& w, eng::TemplateProps& p) { ComponentProp(p, "ball", w.ball); });
}

// Doesn't call RegisterSideGameComponents, so start-up has to call both.
void InstallSideGameHooks() { SideGameScene::Install(); }
