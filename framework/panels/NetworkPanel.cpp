/*
 * Counts failed connection checks in a row and shows or hides the notice by that count. The notice
 * and the button are weak references, and each is tested before use.
 */
#include "framework/panels/NetworkPanel.h"

#include "engine/core/Engine.h"
#include "engine/interact/Button.h"
#include "framework/util/GUtil.h"

void NetworkPanel::Awake() { GetNode()->MarkSurvivesSceneLoad(); }

void NetworkPanel::Start() {
  eng::Node* notice = m_NotReachableRoot.Get();
  if (notice) notice->SetActive(false);
  m_NotReachable = 0;
  // Being offline at the start shows the notice at once, without the minute's wait that applies
  // later.
  if (!GUtil::IsNetworkConnected() && notice) notice->SetActive(true);
  InvokeRepeating([this] { NetworkCheck(); }, 1.0, 1.0, true);
  if (eng::Button* b = m_SureBtn.Get())
    b->onClick.Add([] {
      if (eng::Engine* e = eng::Engine::Current()) e->RequestQuit();
    });
}

void NetworkPanel::NetworkCheck() {
  eng::Node* notice = m_NotReachableRoot.Get();
  if (GUtil::IsNetworkConnected()) {
    if (notice) notice->SetActive(false);
    // One good check restarts the count, so short dropouts do not add up.
    m_NotReachable = 0;
    return;
  }
  ++m_NotReachable;
  if (m_NotReachable > 60 && notice) notice->SetActive(true);
}
