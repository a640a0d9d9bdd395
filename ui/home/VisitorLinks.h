#pragma once
// Ties the visiting characters to the game: the staff manager's schedule brings them, and
// the home screen shows their side buttons and the god of wealth's next reward.
void InstallVisitorLinks();
