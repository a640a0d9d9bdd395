#pragma once
// Remembers the running game controller (registered by the controller when it starts).
#include "engine/core/Component.h"
#include "engine/core/Weak.h"

class StartScene {
 public:
  static StartScene& Inst();
  static void ResetForTests();

  // The registered controller as a component (null when none or when it is gone); the
  // controller's own code casts it back.
  eng::Component* GameScene() const { return m_gameScene.Get(); }
  void SetGameScene(eng::Component* scene) { m_gameScene = scene; }

  eng::Weak<eng::Component> m_gameScene;
};
