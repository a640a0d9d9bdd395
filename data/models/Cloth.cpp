#include "data/models/Cloth.h"

#include "data/models/DataManager.h"
#include "data/models/Staff.h"
#include "data/tables/LocalTables.h"

void Cloth::Init() {
  LocalCloth table = LoadLocal<LocalCloth>();
  const Staff* staff = DataManager::HasModle<Staff>() ? &DataManager::GetModle<Staff>() : nullptr;
  data.Clear();
  for (ClothData& row : table.data) {
    // An outfit naming no staff member is owned by nobody from the start.
    const StaffHindle* owner = staff ? staff->data.Find(row.staffId) : nullptr;
    bool isDefault = owner && owner->data.defaultCloth == row.id;
    std::string id = row.id;
    data.Add(id, std::make_unique<ClothHindle>(std::move(row), isDefault));
  }
}
