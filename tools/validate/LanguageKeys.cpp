#include "tools/validate/LanguageKeys.h"

namespace {
std::vector<UsedLanguageKey> Build() {
  std::vector<UsedLanguageKey> keys = {
      // start-up and ads
      {"kcwa"},
      {"gg_sb"},
      // rooms, level gates and tips
      {"dpdjts"},
      {"dpdjts1"},
      {"rubbishTip"},
      {"sr_ts"},
      {"h"},
      // tasks
      {"rw_wc"},
      {"rw_dc"},
      // achievements and the ranking
      {"m_yjqbjs"},
      {"m_selrule_des1"},
      {"m_selrule_enter1"},
      {"m_selrule_enter2"},
      {"m_selresult_num"},
      {"m_selresult_rank"},
      {"m_selrule_rank"},
      // dishes and the recipe shop
      {"sd_sxsj", 1},
      {"m_quality1"},
      {"m_quality2"},
      {"m_quality3"},
      {"m_quality4"},
      {"m_quality5"},
      {"m_quality6"},
      // staff and decorations
      {"qdhq"},
      {"yg_sj"},
      {"yg_zp"},
      {"js"},
      {"m_roomLevelUnlock", 1},
      // sign-in, gift packs, privilege
      {"day", 1},
      {"zxjl_sj", 1},
      {"m_vipdes_1"},
      {"m_vipdes_5"},
      {"m_vipdes_8"},
      {"m_vipdes_11"},
      // shortfall and ad reward windows, god of wealth
      {"lpbgl"},
      {"ybbgl"},
      {"m_moneyad2"},
      {"m_getcoinads2"},
      {"m_cszh_time", 1},
      // farm, seed store, money tree
      {"m_phtcfirst"},
      {"szzq", 1},
      {"jiazhi", 1},
      {"jbbg"},
      {"m_cashcowup"},
      {"m_seedingreceive"},
      {"m_cowripe"},
      {"m_getyr"},
      {"m_Congratulationscu"},
      {"m_continuebreed"},
      {"m_cultivatefailure"},
  };
  // Special customers' window texts, titles 10..29 drawn at random.
  for (int i = 1; i <= 29; ++i) keys.push_back({"m_customer_" + std::to_string(i)});
  return keys;
}
}  // namespace

const std::vector<UsedLanguageKey>& UsedLanguageKeys() {
  static const std::vector<UsedLanguageKey> keys = Build();
  return keys;
}
