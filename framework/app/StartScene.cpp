/*
 * Holds one record, made on first use, that points weakly at the game controller and so does not
 * own it.
 */
#include "framework/app/StartScene.h"

#include <memory>

namespace {
std::unique_ptr<StartScene>& Self() {
  static std::unique_ptr<StartScene> self;
  return self;
}
}  // namespace

StartScene& StartScene::Inst() {
  if (!Self()) Self() = std::make_unique<StartScene>();
  return *Self();
}

void StartScene::ResetForTests() { Self().reset(); }
