/*
 * Decides whether a widget responds by walking from its own node to the root, stopping at the
 * first enabled group that blocks it or ignores its parents.
 */
#include "engine/interact/Selectable.h"

#include "engine/core/Node.h"
#include "engine/widgets/CanvasGroup.h"

namespace eng {

bool Selectable::IsInteractable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  for (const Node* n = GetNode(); n; n = n->Parent()) {
    const CanvasGroup* g = n->GetComponent<CanvasGroup>();
    if (!g || !g->Enabled()) continue;
    if (!g->Interactable()) return false;
    if (g->IgnoreParentGroups()) break;
  }
  return true;
}

}  // namespace eng
