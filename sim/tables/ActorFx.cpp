#include "sim/tables/ActorFx.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "framework/language/LanguageManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "framework/sound/PlaySound.h"
#include "framework/tips/Tips.h"

namespace ActorFx {

void Play(const std::string& sound, float volume) { PlaySound::Play(0, sound, false, volume); }

void ShowTip(const std::string& key) { Tips::ShowTips(LanguageManager::GetText(key)); }

eng::Node* Create(const std::string& name, eng::Node* parent) {
  // Asked without a lookup log: most figures have a template, scenes built in code do not.
  if (!ResPath::Entries().count(name)) return nullptr;
  try {
    return PoolManager::CreateObject(name, parent, true);
  } catch (const std::exception& e) {
    eng::Log::Error(e.what());
    return nullptr;
  }
}

void Destroy(eng::Node* node) { PoolManager::Destory(node); }

}  // namespace ActorFx
