#pragma once
// The reward windows' part of start-up.
// Registers the reward windows and their list cells with the template registry.
void RegisterRewardComponents();
// Connects them to the parts that open them: the controller's offline reward, the tables'
// bill bubble, the home screen's boost badges and special-customer icon.
void InstallRewardHooks();
