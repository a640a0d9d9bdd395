#pragma once
// The first frame a window presents (an engine service): the moment a player waits for at
// start. While it is drawn, nothing is made ahead for screens waiting at alpha 0 (the home
// screen under the launch window): that starts with the next frame, within the usual budget,
// so the first picture costs only what it shows. With KeepArtIn(folder), the sprites that frame
// rasterises are kept in the folder and the next start's first frame reads them back (see
// SpriteDiskCache). Work queued with After() runs once the first frame is on screen, in the
// order queued.
//
//   eng::FirstFrame& first = eng::FirstFrame::Of(engine);  // the next frame is the first
//   first.KeepArtIn(dataDir + "/cache/art");
//   first.After([] { eng::Audio::PrepareInBackground(); });
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HookList.h"
#include "engine/render/SpriteDiskCache.h"

namespace eng {

class FirstFrame final : public EngineService {
 public:
  explicit FirstFrame(Engine& engine);
  ~FirstFrame() override;

  static FirstFrame& Of(Engine& engine) { return engine.Service<FirstFrame>(); }

  // Before the first frame: its sprites are looked for and kept in `folder` ("": nowhere).
  void KeepArtIn(const std::string& folder);
  // Runs `work` once the first frame is presented; at once when it already is.
  void After(std::function<void()> work);
  bool Presented() const { return presented_; }

 private:
  void OnPresented();

  Engine& engine_;
  HookList::Id hook_ = 0;
  double budget_ = 0;  // the prepare budget given back after the first frame
  bool presented_ = false;
  std::vector<std::function<void()>> after_;
  std::unique_ptr<SpriteDiskCache> art_;
};

}  // namespace eng
