#pragma once
// The model registry (Service Locator): creates every catalogue model in a fixed order,
// initialises them and hands them out by type.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/models/Modle.h"

// A model's registry name: its class name ("Dish", "D_Task").
std::string ModleTypeName(const char* mangled);
template <class T>
const std::string& ModleName() {
  static const std::string name = ModleTypeName(typeid(T).name());
  return name;
}

class DataManager {
 public:
  using Factory = std::function<std::unique_ptr<Modle>()>;

  // The creation order; it is load-bearing (Staff before Cloth, Decoration before
  // DecorationPart). Models of later layers (Guide, D_Task, ...) are created only once
  // their layer has installed a factory with SetFactory<T>().
  static const std::vector<std::string>& InitOrder();
  template <class T>
  static void SetFactory() {
    SetFactory(ModleName<T>(), [] { return std::make_unique<T>(); });
  }
  static void SetFactory(const std::string& name, Factory factory);

  // Creates and registers the models in InitOrder(), initialises each in that order,
  // then counts the staff score. A model whose Init throws (TableError) stops it: the
  // registry is emptied again and the error goes to the caller, so no half-loaded
  // catalogue can be fetched afterwards.
  static void Init();

  // Registers `t` under T's class name; throws std::logic_error when one is registered.
  template <class T>
  static T& AddModle(std::unique_ptr<T> t) {
    T& ref = *t;
    AddModle(ModleName<T>(), std::move(t));
    return ref;
  }
  // Throws std::logic_error("modle not exist ->>" + name) when T was never registered.
  template <class T>
  static T& GetModle() {
    return static_cast<T&>(GetModle(ModleName<T>()));
  }
  template <class T>
  static bool HasModle() {
    return Find(ModleName<T>()) != nullptr;
  }

  // Forgets every model (factories stay installed).
  static void ResetForTests();

 private:
  static void AddModle(const std::string& name, std::unique_ptr<Modle> modle);
  static Modle& GetModle(const std::string& name);
  static Modle* Find(const std::string& name);
};
