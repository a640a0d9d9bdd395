#pragma once
// A multicast callback with no arguments and no result: any number of handlers combined,
// called in the order they were added. A handler that throws is logged; the rest still run.
#include "engine/core/HookList.h"

using ApplicationCallBack = eng::HookList;
