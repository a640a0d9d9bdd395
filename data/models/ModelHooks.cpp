/*
 * Keeps each hook in a function-local static returned by reference, so owners install one by
 * assigning to the call.
 */
#include "data/models/ModelHooks.h"

std::function<bool()>& ModelHooks::IsGuideComplete() {
  static std::function<bool()> hook;
  return hook;
}

std::function<bool()>& ModelHooks::IsGuideWindowActive() {
  static std::function<bool()> hook;
  return hook;
}

void ModelHooks::ResetForTests() {
  IsGuideComplete() = nullptr;
  IsGuideWindowActive() = nullptr;
}
