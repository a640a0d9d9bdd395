/*
 * Calls hooks in the order they were added while letting them change the list that is calling
 * them. During a dispatch entries_ keeps its size and order: Add parks new hooks in added_, while
 * Remove and Clear only mark existing ones. The outermost Dispatch applies both kinds of change
 * when it ends.
 */
#include "engine/core/HookList.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/base/Log.h"

namespace eng {

HookList::Id HookList::Add(Hook hook) {
  Id id = nextId_++;
  if (!hook) return id;  // nothing to call; the id is still unique
  if (dispatching_ > 0) {
    added_.push_back({id, std::move(hook), false});
  } else {
    entries_.push_back({id, std::move(hook), false});
  }
  return id;
}

void HookList::Remove(Id id) {
  for (auto& e : entries_)
    if (e.id == id && !e.removed) {
      // Erasing here would shift the entries under a running Dispatch and destroy a hook that
      // removes itself while it is still executing.
      e.removed = true;
      holes_ = true;
    }
  std::erase_if(added_, [id](const Entry& e) { return e.id == id; });
  if (dispatching_ == 0) Compact();
}

bool HookList::Contains(Id id) const {
  for (const auto& e : entries_)
    if (e.id == id && !e.removed) return true;
  for (const auto& e : added_)
    if (e.id == id) return true;
  return false;
}

void HookList::Clear() {
  for (auto& e : entries_) e.removed = true;
  holes_ = !entries_.empty();
  added_.clear();
  if (dispatching_ == 0) Compact();
}

size_t HookList::Size() const {
  size_t n = added_.size();
  for (const auto& e : entries_)
    if (!e.removed) ++n;
  return n;
}

void HookList::Dispatch() {
  ++dispatching_;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].removed) continue;
    try {
      entries_[i].hook();  // entries_ does not grow during a dispatch, so this stays valid
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in a ") + name_ + " hook: " + e.what());
    }
  }
  --dispatching_;
  // A hook may dispatch this list again; the inner call must leave entries_ alone because the
  // outer loop still indexes it.
  if (dispatching_ == 0) {
    Compact();
    for (auto& e : added_) entries_.push_back(std::move(e));
    added_.clear();
  }
}

void HookList::Compact() {
  if (!holes_) return;
  std::erase_if(entries_, [](const Entry& e) { return e.removed; });
  holes_ = false;
}

}  // namespace eng
