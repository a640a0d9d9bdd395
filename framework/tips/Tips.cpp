/*
 * Keeps the tips on screen in a queue of weak handles, oldest at the front. ShowTips passes the
 * text to the registered instance, whose Show trims the queue, shifts the remaining tips and adds
 * a pooled TipItem. That item later calls Remove to drop the front.
 */
#include "framework/tips/Tips.h"

#include "engine/base/Log.h"
#include "framework/pool/PoolManager.h"
#include "framework/tips/TipItem.h"

namespace {
eng::Weak<Tips>& Instance() {
  static eng::Weak<Tips> inst;
  return inst;
}
}  // namespace

Tips* Tips::Inst() { return Instance().Get(); }

void Tips::Awake() { Instance() = this; }

void Tips::OnDestroy() {
  if (Instance().Get() == this) Instance() = nullptr;
}

void Tips::ShowTips(const std::string& tip) {
  if (Tips* t = Inst())
    t->Show(tip);
  else
    eng::Log::Info("tip (no tip layer): " + tip);
}

void Tips::Remove() {
  if (Tips* t = Inst()) t->RemoveOldest();
}

void Tips::RemoveOldest() {
  // Dead handles are skipped, so one call parks one living tip if there is any.
  while (!items.empty()) {
    TipItem* oldest = items.front().Get();
    items.pop_front();
    if (oldest) {
      PoolManager::DestoryByRecycle(oldest->GetNode(), true);
      return;
    }
  }
}

void Tips::Show(const std::string& tip) {
  while (!items.empty() && !items.front()) items.pop_front();
  // Runs before the shift and the add: 3 queued tips become 2, and the new one makes 3.
  if (items.size() >= 3) RemoveOldest();
  for (auto& ref : items)
    if (TipItem* item = ref.Get()) {
      eng::Node* rect = item->ItemRect();
      rect->SetAnchoredPositionY(rect->AnchoredPosition().y + offsetY);
    }
  eng::Node* parent = spawn ? spawn.Get() : GetNode();
  TipItem* item = PoolManager::CreateObjectByPool<TipItem>(TipItem::ClassName, parent, true);
  if (!item) return;
  item->ItemRect()->SetAnchoredPosition({0, 0});
  item->GetNode()->SetAsLastSibling();
  item->ShowTip(tip);
  items.emplace_back(item);
}

void Tips::ResetForTests() { Instance() = nullptr; }
