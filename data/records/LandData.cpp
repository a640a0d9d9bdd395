/*
 * Turns a farm plot's record into JSON text and back. The two-field and four-field forms share one
 * reader, because absent fields keep their defaults: without "ripeState" a plot reads as not
 * ripened.
 */
#include "data/records/LandData.h"

#include "data/records/RecordJson.h"

eng::DateTime LandData::ripeTime() const {
  if (auto t = eng::DateTime::Parse(ripeTimeStr)) return *t;
  eng::Log::Warning("farm plot: ripe time \"" + ripeTimeStr + "\" does not parse; using the earliest");
  return eng::DateTime::MinValue();
}

std::string LandData::ToJson() const {
  nlohmann::ordered_json j;
  j["seedType"] = seedType;
  j["ripeTimeStr"] = ripeTimeStr;
  // Written once the crop has ripened: a growing plot keeps the plain two-field form.
  if (ripeState != 0) {
    j["ripeState"] = ripeState;
    j["random"] = random;
  }
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

LandData LandData::FromJson(const std::string& text) {
  LandData r;
  RecordJson in(text, "farm plot");
  in.Int("seedType", r.seedType);
  in.String("ripeTimeStr", r.ripeTimeStr);
  in.Int("ripeState", r.ripeState);
  in.Int("random", r.random);
  // Fields read before the failing one are already in r, so a new record is returned instead.
  if (!in.Ok()) {
    in.Warn(text);
    return LandData();
  }
  return r;
}
