/*
 * Defines the two grid pointers, null until a grid's Awake.
 */
#include "sim/paths/PathHouseMgr.h"
#include "sim/paths/PathOutMgr.h"

PathHouseMgr* PathHouseMgr::Inst = nullptr;
PathOutMgr* PathOutMgr::Inst = nullptr;
