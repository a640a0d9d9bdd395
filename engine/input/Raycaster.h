#pragma once
// The touch switch of a subtree: while a Raycaster on a node is disabled, nothing on that
// node or below it catches pointers (a room that is not shown, a figure that is not
// tappable now). A node without one, or with an enabled one, takes touches as usual.
#include "engine/core/Component.h"

namespace eng {

class Raycaster final : public Component {};

}  // namespace eng
