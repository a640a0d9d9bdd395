#pragma once
// The look of a figure made in code when no template for it is listed: a picture with an
// animator whose small clips follow the figure's flags, so a figure walks with a bob, sits
// with a slow sway, nods while eating and bustles while working.
#include <string>

namespace eng {
class Animator;
class Node;
}  // namespace eng

namespace FigureLook {
// A figure node under `parent`: an Image of `sprite` at native size (not catching touches)
// and an Animator.
eng::Node* Build(eng::Node* parent, const std::string& name, const std::string& sprite);
// Adds a clip for `flag` when the animator has none by that name (only for animators made
// by Build; a template's animator keeps the clips its author gave it).
void EnsureClip(eng::Animator& animator, const std::string& flag);
}  // namespace FigureLook
