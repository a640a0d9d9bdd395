#pragma once
// The look of a figure made in code when no template for it is listed: a picture with an
// animator whose small clips follow the figure's flags, so a figure walks with a bob, sits
// with a slow sway, nods while eating and bustles while working. When the sprite catalogue
// has the figure's parts (NAME_body, NAME_head on the same canvas) the head is a child of its
// own, so it can nod; a guest's seated body (NAME_sit) replaces the standing one while seated.
#include <string>

namespace eng {
class Animator;
class Node;
}  // namespace eng

namespace FigureLook {
// A figure node under `parent`: an Image of `sprite` (or of its body, with its head as the
// child "Head") at native size, not catching touches, and an Animator.
eng::Node* Build(eng::Node* parent, const std::string& name, const std::string& sprite);
// Seated or standing body of a figure made by Build (others are left as their template
// draws them); a figure without a seated picture keeps its standing one.
void SetSeated(eng::Node* figure, bool seated);
// Adds a clip for `flag` when the animator has none by that name (only for animators made
// by Build; a template's animator keeps the clips its author gave it).
void EnsureClip(eng::Animator& animator, const std::string& flag);
}  // namespace FigureLook
