/*
 * Polls the store's problem text once a second of unscaled time and keeps the banner and its line
 * in step with it.
 */
#include "framework/tips/SaveNotice.h"

#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/widgets/Text.h"
#include "framework/language/LanguageManager.h"

bool SaveNotice::Showing() const { return banner && banner->ActiveSelf(); }

void SaveNotice::Start() { Refresh(); }

void SaveNotice::Update() {
  sinceCheck_ += eng::Time::UnscaledDeltaTime();
  if (sinceCheck_ < CheckSeconds) return;
  sinceCheck_ = 0;
  Refresh();
}

void SaveNotice::Refresh() {
  const std::string problem = eng::Prefs::Problem();
  // The banner's state is compared as well as the text, so a banner switched elsewhere is put
  // right at the next check.
  if (problem == shownProblem_ && Showing() == !problem.empty()) return;
  shownProblem_ = problem;
  if (banner) banner->SetActive(!problem.empty());
  if (problem.empty() || !text) return;
  std::string line = LanguageManager::GetText(TextKey);
  const auto at = line.find("{0}");
  if (at != std::string::npos) line.replace(at, 3, problem);
  text->SetText(line);
}
