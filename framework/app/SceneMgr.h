#pragma once
// Whole-scene loads, one at a time, remembering the current and the previous scene. A scene
// is a template listed in the path table under the scene's name: loading it frees every root
// that does not survive scene loads and makes the template's tree as the new scene.
//
//   SceneMgr::Init(controllerNode);
//   SceneMgr::LoadScene("GameScene", [] { ... });   // done a frame or two later
//
// A scene the game does not have is logged as an error; the manager goes back to idle on the
// scene it was in, and the callback runs all the same.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

class SceneMgr : public eng::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr const char* m_strLoadSceneName = "LoadingScene";

  static SceneMgr* Inst();
  // Adds the manager to `go` once.
  static void Init(eng::Node* go);
  static void LoadScene(const std::string& strLevelName);
  static void LoadScene(const std::string& strLevelName, Callback onSecenLoaded);
  // Back to the scene that was current when the last load began (nothing when none).
  static void LoadPreScene();
  // The current scene's name; "LoadingScene" while a load is in flight.
  static const std::string& s_strLoadedSceneName();

  Callback m_onSceneLoaded;
  std::string m_strNextSceneName;  // empty when idle
  std::string m_strCurSceneName;
  std::string m_strPreSceneName;
  bool m_bLoading = false;

  static void ResetForTests();

 protected:
  void OnDestroy() override;

 private:
  void Request(std::string name, Callback onSceneLoaded);  // by value: callers pass our own members
  eng::Routine LoadWorker(std::string name);
  void OnNextSceneLoaded();
  void OnLoadFailed(const std::string& error);
};
