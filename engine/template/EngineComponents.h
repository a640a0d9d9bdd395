#pragma once
// Registers the engine's own components with the template registry under their class names
// (Image, Text, Canvas, CanvasGroup, RectMask, TouchArea, Raycaster, Button, Toggle,
// ToggleGroup, ScrollRect, LoopScrollRect, InputField, HorizontalLayoutGroup, ParticleBurst,
// Animator, BoxCollider2D, CircleCollider2D, Rigidbody2D). Call once at start-up, before the
// first template is made; calling it again changes nothing. Their properties are listed in
// assets/templates/README.md.
namespace eng {

void RegisterEngineComponents();

}  // namespace eng
