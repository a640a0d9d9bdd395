#pragma once
// The visitors' part of start-up: registers the god of wealth, the inspector and their
// windows with the template registry.
void RegisterVisitorComponents();
