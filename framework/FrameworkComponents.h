#pragma once
// Registers the framework's components and windows with the template registry (and the
// engine's, which they build on). Call once at start-up before the first template is made;
// calling it again changes nothing.
void RegisterFrameworkComponents();
