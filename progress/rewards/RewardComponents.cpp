#include "progress/rewards/RewardComponents.h"

#include "framework/ui/UIRegistry.h"
#include "progress/rewards/PanelAdGet.h"

void RegisterRewardComponents() { RegisterWindow<PanelAdGet>(); }

void InstallRewardHooks() {}
