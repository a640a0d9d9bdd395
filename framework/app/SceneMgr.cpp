/*
 * Swaps whole scenes through a coroutine on one registered component. Request refuses or records
 * the load and starts LoadWorker, which checks the template, unloads the old scene, waits a frame,
 * builds the new tree and waits once more. Both ways out, OnNextSceneLoaded and OnLoadFailed,
 * clear the loading flag, settle the current name and run the callback.
 */
#include "framework/app/SceneMgr.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/template/Template.h"
#include "framework/pool/ResPath.h"

namespace {
eng::Weak<SceneMgr>& Instance() {
  static eng::Weak<SceneMgr> inst;
  return inst;
}
}  // namespace

SceneMgr* SceneMgr::Inst() { return Instance().Get(); }

void SceneMgr::Init(eng::Node* go) {
  // A second call does nothing while a manager lives. The node must already be in a scene, since
  // its name becomes the current one.
  if (Inst() || !go) return;
  SceneMgr* m = go->AddComponent<SceneMgr>();
  Instance() = m;
  go->MarkSurvivesSceneLoad();
  m->m_strCurSceneName = go->GetScene()->Name();
}

void SceneMgr::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

void SceneMgr::LoadScene(const std::string& strLevelName) { LoadScene(strLevelName, nullptr); }

void SceneMgr::LoadScene(const std::string& strLevelName, Callback onSecenLoaded) {
  if (SceneMgr* m = Inst()) {
    m->Request(strLevelName, std::move(onSecenLoaded));
  } else {
    eng::Log::Error("SceneMgr is not initialised; cannot load " + strLevelName);
    // The callback runs even without a manager, so a caller waiting on it is not left hanging.
    if (onSecenLoaded) onSecenLoaded();
  }
}

void SceneMgr::LoadPreScene() {
  SceneMgr* m = Inst();
  if (m && !m->m_strPreSceneName.empty()) LoadScene(m->m_strPreSceneName);
}

const std::string& SceneMgr::s_strLoadedSceneName() {
  static const std::string none;
  SceneMgr* m = Inst();
  return m ? m->m_strCurSceneName : none;
}

void SceneMgr::Request(std::string name, Callback onSceneLoaded) {
  // A request made during a load, or for the current scene, is dropped and not queued; its
  // callback runs at once, before LoadScene returns.
  if (m_bLoading || name == m_strCurSceneName) {
    if (onSceneLoaded) onSceneLoaded();
    return;
  }
  m_bLoading = true;
  m_strNextSceneName = name;
  m_onSceneLoaded = std::move(onSceneLoaded);
  m_strPreSceneName = m_strCurSceneName;
  m_strCurSceneName = m_strLoadSceneName;
  StartRoutine(LoadWorker(name));
}

eng::Routine SceneMgr::LoadWorker(std::string name) {
  // Checked before anything is freed, so an unknown scene leaves the current one standing.
  const std::string* path = ResPath::Entries().count(name) ? ResPath::GetPath(name) : nullptr;
  std::string error;
  if (!path) {
    error = "no scene named \"" + name + "\" in the path table";
  } else {
    try {
      eng::Template::Check(*path);
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (!error.empty()) {
    OnLoadFailed(error);
    co_return;
  }
  // Copied because the pointer leads into the path table, while the path is still needed after the
  // wait for the next frame.
  const std::string templatePath = *path;
  eng::Scene& scene = *GetScene();
  scene.UnloadScene(name);
  co_await eng::NextFrame();  // the old scene is freed at the end of that frame
  try {
    eng::Node* root = eng::Template::Instantiate(scene, templatePath, nullptr);
    root->SetName(name);
  } catch (const std::exception& e) {
    OnLoadFailed(e.what());
    co_return;
  }
  co_await eng::NextFrame();
  OnNextSceneLoaded();
}

void SceneMgr::OnNextSceneLoaded() {
  m_bLoading = false;
  m_strCurSceneName = m_strNextSceneName;
  m_strNextSceneName.clear();
  // Moved out, with the flag already cleared, before it is called: the callback may start another
  // load, which fills these same members.
  Callback cb = std::move(m_onSceneLoaded);
  m_onSceneLoaded = nullptr;
  if (cb) cb();
}

void SceneMgr::OnLoadFailed(const std::string& error) {
  eng::Log::Error("scene \"" + m_strNextSceneName + "\" cannot be loaded: " + error);
  m_bLoading = false;
  // A failed check leaves the old scene standing, so the name Request saved comes back. If the
  // scene already bears the requested name, that name stays current instead.
  m_strCurSceneName = GetScene()->Name() == m_strNextSceneName ? m_strNextSceneName : m_strPreSceneName;
  m_strNextSceneName.clear();
  Callback cb = std::move(m_onSceneLoaded);
  m_onSceneLoaded = nullptr;
  if (cb) cb();
}

void SceneMgr::ResetForTests() { Instance() = nullptr; }
