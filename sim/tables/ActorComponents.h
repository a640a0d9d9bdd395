#pragma once
// Registers the actors' components with the template registry under their class names:
// Ornament, TableCommon, TableInterval, TableWait, Table, OrderMgr, GuestGroup, Guest,
// Mover, StaffMgr, Waiter, Cashier, Cleaner, Chef, Washer, YingBing, RubbishMgr, Rubbish,
// CoinCollect. Their properties are listed in each class's header. Call once at start-up,
// before the game scene is made; calling it again changes nothing.
void RegisterActorComponents();
