/*
 * Builds the models, registers them by class name and looks them up again. Init takes each name in
 * InitOrder, registers what its factory makes, and only then runs the models' Init in registration
 * order, so a model can read the data of one placed before it. All state sits in one
 * function-local Registry that owns the models, so references handed out end with ResetForTests.
 */
#include "data/models/DataManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <stdexcept>

#include "data/models/Cloth.h"
#include "data/models/DGuest.h"
#include "data/models/Decoration.h"
#include "data/models/DecorationPart.h"
#include "data/models/Dish.h"
#include "data/models/Restaurant.h"
#include "data/models/Staff.h"

std::string ModleTypeName(const char* mangled) {
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && plain ? plain : mangled;
  // The demangler allocates the buffer with malloc, so it is released with free, which also
  // accepts the null of a failed call.
  std::free(plain);
  return name;
}

namespace {
struct Registry {
  std::map<std::string, std::unique_ptr<Modle>> modles;
  // Kept beside the map because the map iterates by name, which would put Cloth before Staff.
  std::vector<Modle*> order;  // registration order
  std::map<std::string, DataManager::Factory> factories;
};

Registry& Reg() {
  static Registry registry;
  return registry;
}

template <class T>
void Builtin(std::map<std::string, DataManager::Factory>& factories) {
  factories.emplace(ModleName<T>(), [] { return std::make_unique<T>(); });
}

DataManager::Factory FactoryFor(const std::string& name) {
  auto& factories = Reg().factories;
  // Built-ins are added only while the map is empty. Were a custom factory stored first, they
  // would never be added, hence the FactoryFor call in SetFactory.
  if (factories.empty()) {
    Builtin<Decoration>(factories);
    Builtin<DecorationPart>(factories);
    Builtin<Restaurant>(factories);
    Builtin<Staff>(factories);
    Builtin<Cloth>(factories);
    Builtin<Dish>(factories);
    Builtin<DGuest>(factories);
  }
  auto it = factories.find(name);
  return it == factories.end() ? DataManager::Factory() : it->second;
}
}  // namespace

const std::vector<std::string>& DataManager::InitOrder() {
  static const std::vector<std::string> order = {"Guide",  "Decoration",    "DecorationPart", "Restaurant",
                                                 "Staff",  "Cloth",         "Dish",           "OnlineAward",
                                                 "D_Task", "DGuest",        "PayAward",       "SignIn",
                                                 "Crop",   "D_Achievement", "D_Selection"};
  return order;
}

void DataManager::SetFactory(const std::string& name, Factory factory) {
  FactoryFor(name);  // makes sure the built-in ones are in place first
  Reg().factories[name] = std::move(factory);
}

void DataManager::Init() {
  try {
    for (const std::string& name : InitOrder()) {
      // A name without a factory yields an empty Factory, which tests false, so that model is
      // skipped.
      if (Factory factory = FactoryFor(name)) AddModle(name, factory());
    }
    for (Modle* modle : Reg().order) modle->Init();
    if (HasModle<Staff>()) GetModle<Staff>().CountScore();
  } catch (...) {
    // A repeated Init also ends here: the first duplicate name throws and the models already
    // registered are destroyed.
    ResetForTests();
    throw;
  }
}

void DataManager::AddModle(const std::string& name, std::unique_ptr<Modle> modle) {
  auto& reg = Reg();
  if (reg.modles.count(name)) throw std::logic_error("modle already registered ->>" + name);
  reg.order.push_back(modle.get());
  reg.modles.emplace(name, std::move(modle));
}

Modle* DataManager::Find(const std::string& name) {
  auto& modles = Reg().modles;
  auto it = modles.find(name);
  return it == modles.end() ? nullptr : it->second.get();
}

Modle& DataManager::GetModle(const std::string& name) {
  Modle* modle = Find(name);
  if (!modle) throw std::logic_error("modle not exist ->>" + name);
  return *modle;
}

void DataManager::ResetForTests() {
  auto& reg = Reg();
  // The order list holds raw pointers into the map, so both are emptied together.
  reg.order.clear();
  reg.modles.clear();
}
