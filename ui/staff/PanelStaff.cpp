/*
 * Lists the staff in a recycling scroll list and shows the head count of each role. OnOpen copies
 * the model's staff pointers into `staffData`, and the scroll list then asks for cells through
 * GetObject, fills them with ProvideData and gives them back with ReturnObject. `items` maps a
 * staff id to the cell showing it now, which ShowStaff and RefreshItem rely on.
 */
#include "ui/staff/PanelStaff.h"

#include <algorithm>

#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "engine/widgets/Text.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/UIManager.h"
#include "platform/ads/MobileAdManager.h"
#include "sim/controller/ScriptMain.h"
#include "ui/staff/StaffItem.h"

void PanelStaff::OnInit() {
  AddOnClickListener("Quit", [this] { UIManager::CloseUIWindow(this, true); });
  if (loopScroll) loopScroll->SetSource(this);
}

void PanelStaff::OnOpen() {
  UIWindowBase::OnOpen();
  if (MobileAdManager::Instance) MobileAdManager::Instance->ShowBannerAd(true);
  data = &DataManager::GetModle<Staff>();
  staffData.clear();
  for (StaffHindle* s : data->data) staffData.push_back(s);
  // Cleared before the refill, so no cell comes up highlighted from an earlier ShowStaff.
  targetId.clear();
  if (loopScroll) {
    loopScroll->totalCount = static_cast<int>(staffData.size());
    // The list cannot be dragged until the guide is complete; without a ScriptMain it can.
    loopScroll->vertical = !ScriptMain::Inst || ScriptMain::Inst->IsGuideComplete();
    loopScroll->RefillCells();
  }
  StaffNumUpdate();
}

void PanelStaff::OnClose() {
  if (MobileAdManager::Instance) MobileAdManager::Instance->HideBannerAd(true);
  CancelInvoke(clearTarget_);
}

void PanelStaff::StaffNumUpdate() {
  if (!data) return;
  for (const auto& [role, total] : data->staffTypeTotalNum) {
    // The layout may name fewer roles than the table has: those roles have no count to show.
    if (role < 0 || role >= static_cast<int>(staffNum.size()) || !staffNum[role]) continue;
    // A role with nobody hired may have no entry, which counts as 0 and shows as "0/4" for a total
    // of 4.
    auto hired = data->staffTypeNum.find(role);
    staffNum[role]->SetText(std::to_string(hired == data->staffTypeNum.end() ? 0 : hired->second) + "/" +
                            std::to_string(total));
  }
}

void PanelStaff::ShowStaff(const std::string& id) {
  for (auto& [sid, item] : items)
    if (item && item->outLine) item->outLine->SetActive(sid == id);
  auto it = std::find_if(staffData.begin(), staffData.end(), [&](StaffHindle* s) { return s->data.id == id; });
  const int index = it == staffData.end() ? 0 : static_cast<int>(it - staffData.begin());
  // Set before scrolling, because ProvideData passes it to cells that come into view on the way;
  // the loop above reaches only those already shown.
  targetId = id;
  if (loopScroll) loopScroll->ScrollToCell(index, index / 10.0);
  // An earlier call's pending clear would wipe the new target, so it is cancelled first. For index
  // 20 the scroll is given 2.0 and the clear 2.1, just after it.
  CancelInvoke(clearTarget_);
  clearTarget_ = Invoke([this] { targetId.clear(); }, index / 10.0 + 0.1, true);
}

void PanelStaff::RefreshItem(const StaffHindle* staff) {
  if (!staff) return;
  auto it = items.find(staff->data.id);
  if (it != items.end() && it->second) it->second->ShowUpdate();
}

eng::Node* PanelStaff::GetObject(int /*index*/) { return PoolManager::CreateObjectByPool("StaffItem", content, true); }

void PanelStaff::ReturnObject(eng::Node* cell) {
  // Drops the entries pointing at this cell before it is pooled, or RefreshItem could later write
  // to a cell that shows someone else.
  for (auto it = items.begin(); it != items.end();) {
    if (it->second && it->second->GetNode() == cell)
      it = items.erase(it);
    else
      ++it;
  }
  cell->SetName("StaffItem");
  PoolManager::DestoryByRecycle(cell, true);
}

void PanelStaff::ProvideData(eng::Node* cell, int index) {
  if (index < 0 || index >= static_cast<int>(staffData.size())) return;
  auto* item = cell->GetComponent<StaffItem>();
  if (!item) return;
  // A cell may be refilled without being returned first, so its entry under the former staff id is
  // removed before the new one is added.
  for (auto it = items.begin(); it != items.end();) {
    if (it->second == item)
      it = items.erase(it);
    else
      ++it;
  }
  StaffHindle* staff = staffData[index];
  item->OnShow(staff, targetId);
  items[staff->data.id] = item;
  cell->SetName(staff->data.id);
}
