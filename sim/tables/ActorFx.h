#pragma once
// The framework services the actors use, with what happens where a scene lacks them:
// sounds, tips, and objects made from templates by name.
#include <string>

namespace eng {
class Node;
}

namespace ActorFx {
// An effect sound by name (nothing without a sound of that name).
void Play(const std::string& sound, float volume = 1.0f);
// A floating tip with the localized text of `key`.
void ShowTip(const std::string& key);
// A new object from the template listed under `name` in the path table, under `parent`,
// active; nullptr when the path table does not list it (callers then build their own).
eng::Node* Create(const std::string& name, eng::Node* parent);
// Ends an object made by Create (or any other node) at the end of the frame.
void Destroy(eng::Node* node);
}  // namespace ActorFx
