#pragma once
// The decoration screens' part of start-up.
// Registers PanelRenovation, DecorationPartItem, DecorationItem and PanelDecoration with the
// template registry.
void RegisterDecorationComponents();
// A tapped piece of furniture opens its decoration (or, fully furnished, the renovation list
// at its slot); a task's "Go" opens the renovation list at its decoration.
void InstallDecorationHooks();
// What a tapped piece opens: the decoration window on the slot's next decoration, or the
// renovation list at the slot's current one once every candidate is owned.
class DecorationPartHindle;
void OpenSlot(DecorationPartHindle* slot);
