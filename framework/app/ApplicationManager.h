#pragma once
// The application's frame fan-out and framework start-up. One per app, placed in the first
// scene; everything that wants a per-frame call without being a component (the timer
// service) adds itself to s_Update.
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "framework/app/ApplicationCallBack.h"

class ApplicationManager : public eng::Component {
 public:
  // The one instance; while unset, the loaded scene is searched for the component.
  static ApplicationManager* Instance();
  static void SetInstance(ApplicationManager* manager);

  // Per frame, per fixed step, after every frame.
  static ApplicationCallBack& s_Update();
  static ApplicationCallBack& s_FixedUpdate();
  static ApplicationCallBack& s_LateUpdate();

  // Framework start-up: survive scene loads, 60 frames per second, resource paths, timer
  // service, window root.
  void AppLaunch();

  // Forgets the instance and empties the three hooks.
  static void ResetForTests();

 protected:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDestroy() override;
};
