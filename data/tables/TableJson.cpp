/*
 * Turns JSON text into vectors of row structs and back, with one field list per record driving
 * both directions. ParseTable hands each row to Reader through Fields; Reader looks up each listed
 * column and picks a Read overload by the member's type, which recurses into arrays and nested
 * records. TableToJson takes the same route with Writer and the Write overloads. Field problems
 * travel as FieldError up to ParseTable, which knows the file and row and rethrows them as
 * TableError. It also rejects repeated keys once a row is filled.
 */
#include "data/tables/TableJson.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "data/tables/AchievementData.h"
#include "data/tables/AdLevelData.h"
#include "data/tables/ClothData.h"
#include "data/tables/CropData.h"
#include "data/tables/DecorationData.h"
#include "data/tables/DecorationPartData.h"
#include "data/tables/DishData.h"
#include "data/tables/GuestData.h"
#include "data/tables/GuideData.h"
#include "data/tables/LanguageData.h"
#include "data/tables/OnLineData.h"
#include "data/tables/PayAwardData.h"
#include "data/tables/RestaurantData.h"
#include "data/tables/SelectionData.h"
#include "data/tables/SignInData.h"
#include "data/tables/StaffData.h"
#include "data/tables/TableError.h"
#include "data/tables/TaskData.h"

namespace {
using json = nlohmann::json;
using ojson = nlohmann::ordered_json;

// A problem inside one row; the table loop adds the file and the row.
struct FieldError {
  std::string message;
};

// ---- The field lists: the single place that names every column of every table. ----

#define ROW_FIELDS(T)                              \
  template <class V, class R>                      \
  requires std::same_as<std::remove_const_t<R>, T> \
  void Fields(V& v, R& r)

// R deduces as const for Writer and non-const for Reader, so one list serves both; the constraint
// selects the list by record type. The comma operators run left to right, so this order is the key
// order in written files. A member left off the list is neither read nor written.
ROW_FIELDS(RestaurantData) {
  v("level", r.level), v("name", r.name), v("icon", r.icon), v("account", r.account);
  v("offline", r.offline), v("facilityScore", r.facilityScore), v("serveScore", r.serveScore);
  // These strings are the keys on disk: respelling rubishRate here would make files that use it
  // fail with a missing field.
  v("foodScore", r.foodScore), v("coin", r.coin), v("food", r.food), v("rubishRate", r.rubishRate);
  v("rubishCost", r.rubishCost), v("seedRate", r.seedRate), v("offlineAward", r.offlineAward);
}
ROW_FIELDS(DishData) {
  v("order", r.order), v("id", r.id), v("name", r.name), v("describe", r.describe);
  v("foodType", r.foodType), v("foodTypeStr", r.foodTypeStr), v("dishSystem", r.dishSystem);
  v("dishSystemStr", r.dishSystemStr), v("level", r.level), v("buyPrice", r.buyPrice);
  v("scores", r.scores), v("upgradePrice", r.upgradePrice), v("soldPrice", r.soldPrice);
  v("makeTime", r.makeTime), v("unlockCurrency", r.unlockCurrency), v("unlockPrice", r.unlockPrice);
  v("dishIcon", r.dishIcon);
}
ROW_FIELDS(MoyuAward) { v("awardType", r.awardType), v("award", r.award), v("rate", r.rate); }
ROW_FIELDS(StaffData) {
  v("id", r.id), v("name", r.name), v("describe", r.describe), v("room", r.room), v("type", r.type);
  v("duty", r.duty), v("price", r.price), v("getType", r.getType), v("speed", r.speed), v("func", r.func);
  v("funcStr", r.funcStr), v("work", r.work), v("moyuTime", r.moyuTime), v("moyuAwards", r.moyuAwards);
  v("score", r.score), v("serveTime", r.serveTime), v("upgradePrice", r.upgradePrice);
  v("upgradeLevel", r.upgradeLevel), v("upgradeWorkLevel", r.upgradeWorkLevel);
  v("upgradeScoreLevel", r.upgradeScoreLevel), v("icon", r.icon), v("typeIcon", r.typeIcon);
  v("defaultCloth", r.defaultCloth), v("cloth", r.cloth);
}
ROW_FIELDS(DecorationData) {
  v("id", r.id), v("name", r.name), v("unlock", r.unlock), v("unlockDescribe", r.unlockDescribe);
  v("currency", r.currency), v("price", r.price), v("room", r.room), v("part", r.part), v("score", r.score);
  v("describe", r.describe), v("decorationFunc", r.decorationFunc);
  v("decorationFuncStr", r.decorationFuncStr), v("funcValue", r.funcValue), v("icon", r.icon);
  v("roomLevelUnlock", r.roomLevelUnlock);
}
ROW_FIELDS(DecorationPartData) {
  v("type", r.type), v("room", r.room), v("part", r.part), v("pos", r.pos);
  v("decorationes", r.decorationes), v("func", r.func);
}
ROW_FIELDS(GuestData) { v("id", r.id), v("name", r.name), v("orderNum", r.orderNum), v("res", r.res); }
ROW_FIELDS(ClothData) { v("id", r.id), v("staffId", r.staffId), v("icon", r.icon), v("service", r.service); }
ROW_FIELDS(CropData) {
  v("needLevel", r.needLevel), v("seedName", r.seedName), v("id", r.id), v("ripeTime", r.ripeTime);
  v("sold", r.sold), v("award", r.award);
}
ROW_FIELDS(AchievementData) {
  v("id", r.id), v("describe", r.describe), v("type", r.type), v("achievementType", r.achievementType);
  v("target", r.target), v("currency", r.currency), v("currencyNum", r.currencyNum), v("score", r.score);
}
ROW_FIELDS(TaskData) {
  v("id", r.id), v("describe", r.describe), v("type", r.type), v("target", r.target);
  v("currency", r.currency), v("currencyNum", r.currencyNum);
}
ROW_FIELDS(SignInData) { v("id", r.id), v("type", r.type), v("num", r.num); }
ROW_FIELDS(OnLineData) { v("id", r.id), v("seconds", r.seconds), v("currency", r.currency), v("num", r.num); }
ROW_FIELDS(PayAwardData) {
  v("type", r.type), v("show", r.show), v("coinNum", r.coinNum), v("foodNum", r.foodNum);
  v("couldBuyTimes", r.couldBuyTimes), v("getTime", r.getTime), v("getType", r.getType);
  v("popTimes", r.popTimes), v("adTimes", r.adTimes);
}
ROW_FIELDS(SelectionData) {
  v("id", r.id), v("minScore", r.minScore), v("maxScore", r.maxScore), v("currency", r.currency);
  v("currencyNum", r.currencyNum), v("minEntryNum", r.minEntryNum), v("maxEntryNum", r.maxEntryNum);
  v("minRank", r.minRank), v("maxRank", r.maxRank), v("evaluate", r.evaluate);
}
ROW_FIELDS(GuideItem) {
  v("isGuided", r.isGuided), v("isShowSkip", r.isShowSkip), v("isShowHind", r.isShowHind);
  v("isShowTip", r.isShowTip), v("isForceGuide", r.isForceGuide);
  v("guidePathInHierarchy", r.guidePathInHierarchy), v("forcePathInHierarchy", r.forcePathInHierarchy);
  v("tipText", r.tipText), v("popoText", r.popoText), v("isClick", r.isClick), v("isToNext", r.isToNext);
  v("isAnim", r.isAnim), v("pos", r.pos), v("hindOffset", r.hindOffset);
}
ROW_FIELDS(GuideData) { v("id", r.id), v("items", r.items); }
ROW_FIELDS(LanguageData) {
  v("key", r.key), v("sChinese", r.sChinese), v("sEnglish", r.sEnglish), v("sVietnamese", r.sVietnamese);
}
ROW_FIELDS(AdLevelData) { v("id", r.id), v("coinNum", r.coinNum); }
#undef ROW_FIELDS

// Number of values of each stored enumeration; the loader refuses anything outside.
template <class E>
constexpr int EnumCount();
// A count of 2 admits 0 and 1. This relies on enumerators numbered from 0 without gaps, and the
// count must grow with the enumeration or rows using the new value are refused. An enumeration
// without a specialisation has no body to call, so the build fails.
template <>
constexpr int EnumCount<Currency>() {
  return 2;
}
template <>
constexpr int EnumCount<Room>() {
  return 5;
}
template <>
constexpr int EnumCount<DecorationFunc>() {
  return 9;
}
template <>
constexpr int EnumCount<FoodType>() {
  return 3;
}
template <>
constexpr int EnumCount<DishSystem>() {
  return 9;
}
template <>
constexpr int EnumCount<AType>() {
  return 3;
}
template <>
constexpr int EnumCount<AchievementType>() {
  return 13;
}
template <>
constexpr int EnumCount<TaskType>() {
  return 12;
}

// ---- Reading ----

const char* KindOf(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "a boolean";
    case json::value_t::string:
      return "a string";
    case json::value_t::array:
      return "an array";
    case json::value_t::object:
      return "an object";
    case json::value_t::number_float:
      return "a fractional number";
    default:
      return "an integer";
  }
}

// Marked noreturn because callers go straight on to convert v, which is valid only after the kind
// check passes.
[[noreturn]] void Wrong(const std::string& key, const char* expected, const json& v) {
  throw FieldError{"field \"" + key + "\": expected " + expected + ", found " + KindOf(v)};
}

// 5.0 is refused, since the library stores it as a float. hi must not be negative, because it is
// cast to unsigned below.
int64_t ReadInteger(const json& v, const std::string& key, int64_t lo, int64_t hi, const char* what) {
  if (!v.is_number_integer()) Wrong(key, what, v);
  // Must come before the signed conversion: 9223372036854775808 is held as unsigned and would turn
  // negative in int64_t, passing the full 64-bit range.
  if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(hi)) {
    throw FieldError{"field \"" + key + "\": " + v.dump() + " is out of range"};
  }
  int64_t n = v.get<int64_t>();
  if (n < lo || n > hi) throw FieldError{"field \"" + key + "\": " + v.dump() + " is out of range"};
  return n;
}

void Read(const json& v, const std::string& key, int& out) {
  out = static_cast<int>(ReadInteger(v, key, std::numeric_limits<int32_t>::min(),
                                     std::numeric_limits<int32_t>::max(), "an integer"));
}
void Read(const json& v, const std::string& key, int64_t& out) {
  out = ReadInteger(v, key, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
                    "an integer");
}
void Read(const json& v, const std::string& key, float& out) {
  if (!v.is_number()) Wrong(key, "a number", v);
  double d = v.get<double>();
  // Checked while still a double, because converting a value beyond the float range is undefined;
  // 1e39 stops here.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    throw FieldError{"field \"" + key + "\": " + v.dump() + " is out of range"};
  }
  out = static_cast<float>(d);
}
void Read(const json& v, const std::string& key, bool& out) {
  if (!v.is_boolean()) Wrong(key, "true or false", v);
  out = v.get<bool>();
}
void Read(const json& v, const std::string& key, std::string& out) {
  if (!v.is_string()) Wrong(key, "a string", v);
  out = v.get_ref<const std::string&>();
}
template <class E>
requires std::is_enum_v<E>
void Read(const json& v, const std::string& key, E& out) {
  // For Currency the bounds are 0 and 1, so 2 throws as out of range before the cast.
  out = static_cast<E>(ReadInteger(v, key, 0, EnumCount<E>() - 1, "an enumeration integer"));
}
// Declared ahead of the definitions so that the array and vector versions can call each other and
// the record version; a function defined later in this unnamed namespace would not be found for a
// global record type.
template <class U>
void Read(const json& v, const std::string& key, std::vector<U>& out);
template <class U, std::size_t N>
void Read(const json& v, const std::string& key, std::array<U, N>& out);
template <class U>
requires(!std::is_enum_v<U>) void Read(const json& v, const std::string& key, U& out);

template <class U>
void Read(const json& v, const std::string& key, std::vector<U>& out) {
  if (!v.is_array()) Wrong(key, "an array", v);
  // Starts from default elements, so nothing a row's initialiser put there survives. An empty
  // array is accepted and gives an empty vector.
  out.clear();
  out.resize(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) Read(v[i], key + "[" + std::to_string(i) + "]", out[i]);
}
template <class U, std::size_t N>
void Read(const json& v, const std::string& key, std::array<U, N>& out) {
  if (!v.is_array()) Wrong(key, "an array", v);
  // The length must match exactly; a short array is an error, not padded with defaults.
  if (v.size() != N) {
    throw FieldError{"field \"" + key + "\": expected " + std::to_string(N) + " elements, found " +
                     std::to_string(v.size())};
  }
  for (std::size_t i = 0; i < N; ++i) Read(v[i], key + "[" + std::to_string(i) + "]", out[i]);
}

// Visitor that fills a record from one JSON object, one call per listed column. It holds a
// reference to the object and must not outlive it.
class Reader {
 public:
  Reader(const json& obj, std::string prefix) : obj_(obj), prefix_(std::move(prefix)) {}
  template <class U>
  void operator()(const char* key, U& out) {
    std::string name = prefix_ + key;
    // The lookup uses the bare key, while errors use the prefixed name, such as
    // "items[2].tipText". Struct defaults do not stand in for an absent column, and a null value
    // is found but then fails its type check. Unlisted keys are ignored.
    auto it = obj_.find(key);
    if (it == obj_.end()) throw FieldError{"missing field \"" + name + "\""};
    Read(*it, name, out);
  }

 private:
  const json& obj_;
  std::string prefix_;
};

// Nested records (idle rewards, tutorial steps).
template <class U>
requires(!std::is_enum_v<U>) void Read(const json& v, const std::string& key, U& out) {
  if (!v.is_object()) Wrong(key, "an object", v);
  Reader reader(v, key + ".");
  Fields(reader, out);
}

// ---- Writing ----

// Floats go out in their shortest form (0.35, not 0.3499999940395355).
ojson Write(float f) {
  char buf[64];
  // Widening the float directly would carry its rounding error into the output. For 0.35f the
  // buffer gets "0.35", and parsing that gives the double nearest 0.35, which prints as 0.35.
  // to_chars writes no terminator, so res.ptr marks the end.
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return ojson(d);
}
ojson Write(int n) { return ojson(n); }
ojson Write(int64_t n) { return ojson(n); }
ojson Write(bool b) { return ojson(b); }
ojson Write(const std::string& s) { return ojson(s); }
template <class E>
requires std::is_enum_v<E> ojson Write(E e) { return ojson(static_cast<int>(e)); }
template <class U>
ojson Write(const std::vector<U>& items);
template <class U, std::size_t N>
ojson Write(const std::array<U, N>& items);
template <class U>
requires(!std::is_enum_v<U>) ojson Write(const U& record);

template <class U>
ojson Write(const std::vector<U>& items) {
  // Starts as an array rather than the default null, so an empty vector is written as [] and reads
  // back.
  ojson a = ojson::array();
  for (const U& item : items) a.push_back(Write(item));
  return a;
}
template <class U, std::size_t N>
ojson Write(const std::array<U, N>& items) {
  ojson a = ojson::array();
  for (const U& item : items) a.push_back(Write(item));
  return a;
}

class Writer {
 public:
  explicit Writer(ojson& obj) : obj_(obj) {}
  template <class U>
  void operator()(const char* key, const U& value) {
    // ordered_json appends new keys, so columns keep the field-list order; the plain json type
    // used for reading would sort them by name.
    obj_[key] = Write(value);
  }

 private:
  ojson& obj_;
};

template <class U>
requires(!std::is_enum_v<U>) ojson Write(const U& record) {
  ojson obj = ojson::object();
  Writer writer(obj);
  Fields(writer, record);
  return obj;
}

// ---- Unique keys: rows the models hold in maps, or whose id keys persisted state. ----

template <class T>
std::optional<std::string> KeyOf(const T&) {
  // Chosen for record types with no overload below, such as RestaurantData; their rows are not
  // checked for duplicates.
  return std::nullopt;
}
// The string serves as both map key and message text. Overloads must stay above ParseTable: one
// declared after it would not be found, and the generic version would silently take its place,
// dropping the check.
std::optional<std::string> KeyOf(const DishData& r) { return "id \"" + r.id + "\""; }
std::optional<std::string> KeyOf(const StaffData& r) { return "id \"" + r.id + "\""; }
std::optional<std::string> KeyOf(const ClothData& r) { return "id \"" + r.id + "\""; }
std::optional<std::string> KeyOf(const DecorationData& r) { return "id \"" + r.id + "\""; }
std::optional<std::string> KeyOf(const DecorationPartData& r) {
  // Neither part need be unique alone: slot type 3 may appear in rooms 0 and 1, but not twice in
  // one room.
  return "slot type " + std::to_string(r.type) + " of room " + std::to_string(static_cast<int>(r.room));
}
std::optional<std::string> KeyOf(const LanguageData& r) { return "key \"" + r.key + "\""; }
std::optional<std::string> KeyOf(const AdLevelData& r) { return "id " + std::to_string(r.id); }
std::optional<std::string> KeyOf(const SelectionData& r) { return "id " + std::to_string(r.id); }
std::optional<std::string> KeyOf(const AchievementData& r) { return "id " + std::to_string(r.id); }
std::optional<std::string> KeyOf(const TaskData& r) { return "id " + std::to_string(r.id); }
std::optional<std::string> KeyOf(const GuideData& r) { return "id \"" + r.id + "\""; }
std::optional<std::string> KeyOf(const CropData& r) { return "id " + std::to_string(r.id); }

int LineOf(const std::string& text, std::size_t byte) {
  int line = 1;
  for (std::size_t i = 0; i < byte && i < text.size(); ++i) line += text[i] == '\n';
  return line;
}

}  // namespace

// Returns every row or throws at the first problem, discarding the rows read so far. An empty data
// array gives an empty vector.
template <class T>
std::vector<T> ParseTable(const std::string& text, const std::string& file) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    throw TableError(file, -1,
                     "malformed JSON near line " + std::to_string(LineOf(text, e.byte)) + ": " + e.what());
  }
  // A root that is not an object takes the end iterator, so it shares the error path of a missing
  // data key.
  auto it = root.is_object() ? root.find("data") : root.end();
  if (it == root.end() || !it->is_array())
    throw TableError(file, -1, "expected an object {\"data\": [rows]}");

  std::vector<T> rows(it->size());
  std::map<std::string, int> firstRow;
  for (std::size_t i = 0; i < it->size(); ++i) {
    // Row numbers in errors are zero-based array indexes.
    const int row = static_cast<int>(i);
    const json& item = (*it)[i];
    try {
      // Without this test Reader would report a missing first field instead of the wrong kind of
      // row.
      if (!item.is_object()) throw FieldError{std::string("expected an object, found ") + KindOf(item)};
      Reader reader(item, "");
      Fields(reader, rows[i]);
    } catch (const FieldError& e) {
      throw TableError(file, row, e.message);
    }
    if (auto key = KeyOf(rows[i])) {
      // emplace leaves an existing entry alone, so pos->second stays the first holder: if rows 2
      // and 5 share an id, row 5 fails and the message names row 2.
      auto [pos, fresh] = firstRow.emplace(*key, row);
      if (!fresh)
        throw TableError(file, row,
                         "duplicate " + *key + " (first in row " + std::to_string(pos->second) + ")");
    }
  }
  return rows;
}

template <class T>
std::string TableToJson(const std::vector<T>& rows) {
  ojson root = ojson::object();
  // Rows are written as given; duplicate keys are looked for only when the text is parsed.
  root["data"] = Write(rows);
  return root.dump(2) + "\n";
}

#define INSTANTIATE(T)                                                           \
  template std::vector<T> ParseTable<T>(const std::string&, const std::string&); \
  template std::string TableToJson<T>(const std::vector<T>&);
// The template bodies are visible only in this file, so a new table type needs a line here as well
// as a field list; without it callers compile but fail to link.
INSTANTIATE(RestaurantData)
INSTANTIATE(DishData)
INSTANTIATE(StaffData)
INSTANTIATE(DecorationData)
INSTANTIATE(DecorationPartData)
INSTANTIATE(GuestData)
INSTANTIATE(ClothData)
INSTANTIATE(CropData)
INSTANTIATE(AchievementData)
INSTANTIATE(TaskData)
INSTANTIATE(SignInData)
INSTANTIATE(OnLineData)
INSTANTIATE(PayAwardData)
INSTANTIATE(SelectionData)
INSTANTIATE(GuideData)
INSTANTIATE(LanguageData)
INSTANTIATE(AdLevelData)
#undef INSTANTIATE
