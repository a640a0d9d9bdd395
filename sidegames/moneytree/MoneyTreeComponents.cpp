/*
 * Registers the money tree and gold-bean windows and routes a plot's gold beans into
 * PanelGold::Open, which receives the plot itself.
 */
#include "sidegames/moneytree/MoneyTreeComponents.h"

#include "framework/ui/UIRegistry.h"
#include "sidegames/farm/Land.h"
#include "sidegames/moneytree/PanelGold.h"
#include "sidegames/moneytree/PanelMoneyTree.h"

void RegisterMoneyTreeComponents() {
  RegisterWindow<PanelMoneyTree>();
  RegisterWindow<PanelGold>();
}

void InstallMoneyTreeHooks() {
  Land::OpenGoldBeans() = [](Land& plot) { PanelGold::Open(&plot); };
}
