/*
 * Turns the sign-in record into JSON text and back, and its time text into a date-time. Reading is
 * all or nothing: one unusable field or award row discards the whole text, so callers never get a
 * half-filled record.
 */
#include "data/records/CSignInInfo.h"

#include "data/records/RecordJson.h"

eng::DateTime CSignInInfo::LastSignInTime() const {
  if (auto t = eng::DateTime::Parse(lastSignInStr)) return *t;
  eng::Log::Warning("sign-in: last sign-in time \"" + lastSignInStr +
                    "\" does not parse; using the earliest");
  return eng::DateTime::MinValue();
}

std::string CSignInInfo::ToJson() const {
  nlohmann::ordered_json j;
  j["lastSignInStr"] = lastSignInStr;
  auto list = nlohmann::ordered_json::array();
  for (const CSignInAward& a : awardList) list.push_back({{"type", a.type}, {"num", a.num}});
  j["awardList"] = std::move(list);
  j["iSignedDays"] = iSignedDays;
  j["bSignToday"] = bSignToday;
  // With the replace handler, invalid UTF-8 in the text becomes a replacement character; the
  // default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

CSignInInfo CSignInInfo::FromJson(const std::string& text) {
  CSignInInfo r;
  RecordJson in(text, "sign-in");
  in.String("lastSignInStr", r.lastSignInStr);
  in.Int("iSignedDays", r.iSignedDays);
  in.Bool("bSignToday", r.bSignToday);
  bool listOk = true;
  // RecordJson has no list reader, so the rows are walked here; an absent list leaves awardList
  // empty.
  if (in.Ok()) {
    auto it = in.Json().find("awardList");
    if (it != in.Json().end()) {
      listOk = it->is_array();
      // listOk in the condition stops the walk at the first bad row.
      for (size_t i = 0; listOk && i < it->size(); ++i) {
        const auto& item = (*it)[i];
        CSignInAward award;
        listOk = item.is_object();
        if (listOk && item.contains("type")) listOk = RecordJson::ReadInt(item["type"], award.type);
        if (listOk && item.contains("num")) listOk = RecordJson::ReadInt(item["num"], award.num);
        if (listOk) r.awardList.push_back(award);
      }
    }
  }
  if (!in.Ok() || !listOk) {
    in.Warn(text);
    return CSignInInfo();
  }
  return r;
}
