/*
 * Gives tests an ordered trace of engine calls: each override appends its tag and name to a vector
 * the test owns, which several components can share.
 */
#pragma once
// A component that writes its life-cycle calls into a shared journal, "name.Call".
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace test {

using Journal = std::vector<std::string>;

class Recorder : public eng::Component {
 public:
  Recorder(Journal& journal, std::string tag, bool fixed = false)
      : journal_(journal), tag_(std::move(tag)), fixed_(fixed) {}

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void FixedUpdate() override {
    if (fixed_) Log("FixedUpdate");
  }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

  void Log(const char* what) { journal_.push_back(tag_ + "." + what); }

  // Must outlive the component, whose OnDisable and OnDestroy still write to it during teardown.
  Journal& journal_;
  std::string tag_;
  // Off by default, which keeps fixed steps out of journals that do not test them.
  bool fixed_;
};

}  // namespace test
