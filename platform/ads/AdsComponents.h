#pragma once
// Registers the ads bridge's template components ("AdCard") with the template registry.
void RegisterAdsComponents();
