/*
 * Converts the player's settings and counters to JSON and back. The last login time is not part of
 * the JSON: ToStoredText appends it after a '#', and FromStoredText splits it off again, so a
 * plain ToJson and FromJson round trip loses it.
 */
#include "data/records/CPlayerSetting.h"

#include "data/records/RecordJson.h"

std::string CPlayerSetting::ToJson() const {
  // ordered_json keeps insertion order, so the keys come out in the order written here.
  nlohmann::ordered_json j;
  j["bMuteMusic"] = bMuteMusic;
  j["bMuteSound"] = bMuteSound;
  j["bVibrate"] = bVibrate;
  j["sName"] = sName;
  j["iRoleIconIndex"] = iRoleIconIndex;
  j["iWatchVideoADCount"] = iWatchVideoADCount;
  j["iContinuousLogin"] = iContinuousLogin;
  j["iCumulativeLogin"] = iCumulativeLogin;
  j["iCumScore"] = iCumScore;
  j["iCumPlayCount"] = iCumPlayCount;
  // A name with broken UTF-8 is written with replacement characters, never thrown on.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

CPlayerSetting CPlayerSetting::FromJson(const std::string& text) {
  CPlayerSetting r;
  RecordJson in(text, "player setting");
  in.Bool("bMuteMusic", r.bMuteMusic);
  in.Bool("bMuteSound", r.bMuteSound);
  in.Bool("bVibrate", r.bVibrate);
  in.String("sName", r.sName);
  in.Int("iRoleIconIndex", r.iRoleIconIndex);
  in.Int("iWatchVideoADCount", r.iWatchVideoADCount);
  in.Int("iContinuousLogin", r.iContinuousLogin);
  in.Int("iCumulativeLogin", r.iCumulativeLogin);
  in.Int("iCumScore", r.iCumScore);
  in.Int("iCumPlayCount", r.iCumPlayCount);
  // If reading failed, the partly filled r is dropped and a fresh default record is returned, so a
  // caller never gets a mix of the two.
  if (!in.Ok()) {
    in.Warn(text);
    return CPlayerSetting();
  }
  return r;
}

std::string CPlayerSetting::ToStoredText() const { return ToJson() + "#" + lastLoginTime.ToString(); }

CPlayerSetting CPlayerSetting::FromStoredText(const std::string& text) {
  // The search runs from the end because a name may itself contain '#': with sName "A#1" the split
  // still falls before the time. Text without any '#' is read as JSON alone.
  const size_t hash = text.rfind('#');
  if (hash == std::string::npos) return FromJson(text);
  CPlayerSetting r = FromJson(text.substr(0, hash));
  const std::string timeText = text.substr(hash + 1);
  // A time that does not parse costs only the time; the fields read from the JSON are kept.
  if (auto t = eng::DateTime::Parse(timeText)) {
    r.lastLoginTime = *t;
  } else {
    eng::Log::Warning("player setting: last login time \"" + timeText +
                      "\" does not parse; using the earliest");
  }
  return r;
}
