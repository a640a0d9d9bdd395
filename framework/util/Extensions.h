#pragma once
// Small collection helpers.
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "framework/util/CommonEqualityComparer.h"

class Extensions {
 public:
  // The last element; an empty list gives the default value (logged when asked).
  template <class T>
  static T GetLast(const std::vector<T>& list, bool isLog) {
    if (list.empty()) {
      if (isLog) eng::Log::Info("list 元素为空！！");
      return T{};
    }
    return list.back();
  }

  // The value of `key`, or the default value after the error "{0}字典中没有找到Key值:{1}".
  template <class K, class V>
  static V TryGet(const std::map<K, V>& dic, const K& key) {
    auto it = dic.find(key);
    if (it != dic.end()) return it->second;
    std::ostringstream s;
    s << "map of " << dic.size() << " entries"
      << "字典中没有找到Key值:" << key;
    eng::Log::Error(s.str());
    return V{};
  }

  // The first element of every key, in order.
  template <class T, class V, class KeySelector>
  static std::vector<T> Distinct(const std::vector<T>& source, KeySelector keySelector) {
    return Distinct<T, V>(source, CommonEqualityComparer<T, V>(keySelector));
  }
  template <class T, class V, class KeySelector>
  static std::vector<T> Distinct(const std::vector<T>& source, KeySelector keySelector,
                                 typename CommonEqualityComparer<T, V>::KeyEqual comparer) {
    return Distinct<T, V>(source, CommonEqualityComparer<T, V>(keySelector, comparer));
  }
  template <class T, class V>
  static std::vector<T> Distinct(const std::vector<T>& source, const CommonEqualityComparer<T, V>& eq) {
    std::vector<T> out;
    for (const T& x : source) {
      bool seen = false;
      for (const T& y : out) seen = seen || eq.Equals(x, y);
      if (!seen) out.push_back(x);
    }
    return out;
  }

  // One information line: "list所有元素:" and every element followed by a blank.
  template <class T>
  static void Log(const std::vector<T>& list) {
    std::ostringstream s;
    s << "list所有元素:";
    for (const T& x : list) s << x << ' ';
    eng::Log::Info(s.str());
  }
};
