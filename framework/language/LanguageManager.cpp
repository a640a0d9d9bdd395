/*
 * Picks the run's language from two stored values, loads that one column of the text table into a
 * map and answers lookups from it. Init does this once; a lookup made earlier triggers it through
 * EnsureLoaded. The language in use and the stored choice are kept apart, so setters change what
 * the next start reads while sLanguage and the loaded texts stay as they are.
 */
#include "framework/language/LanguageManager.h"

#include "data/store/SPrefs.h"
#include "engine/store/Prefs.h"
#include "data/tables/LocalTables.h"
#include "data/tables/PathTool.h"
#include "data/tables/TableError.h"
#include "engine/base/Log.h"
#include "framework/util/GUtil.h"

namespace {
struct LanguageState {
  Language language = Language::Vietnamese;
  Language sceneLanguage = Language::English;
  bool isChinese = false;
  bool hasInit = false;
  bool failed = false;  // the table could not be loaded; lookups answer null
  std::unordered_map<std::string, std::string> texts;
};
LanguageState& State() {
  static LanguageState state;
  return state;
}
const char* LanguageName(Language l) {
  switch (l) {
    case Language::Chinese:
      return "Chinese";
    case Language::English:
      return "English";
    case Language::Vietnamese:
      return "Vietnamese";
  }
  return "?";
}
}  // namespace

std::string LanguageManager::LanguageData::GetLanguage(Language language) const {
  switch (language) {
    case Language::Chinese:
      return sChinese;
    case Language::English:
      return sEnglish;
    case Language::Vietnamese:
      return sVietnamese;
  }
  return {};
}

void LanguageManager::Init() {
  LanguageState& s = State();
  if (s.hasInit) return;
  // The tables follow the language this start shows, like the texts.
  PathTool::FolderHook() = [] { return std::string(TableFolder(State().language)); };
  LoadLanguage();
}

bool LanguageManager::HasInit() { return State().hasInit; }

void LanguageManager::LoadLanguage() {
  LanguageState& s = State();
  // Despite its name, the flag set means Vietnamese. The scene's language only supplies the
  // default when no flag is stored.
  s.isChinese = SPrefs::GetBool(kLanguageKey, s.sceneLanguage == Language::Vietnamese);
  s.language = s.isChinese ? Language::Vietnamese : Language::English;
  // The three-way choice, when made and still in step with the flag (an older build may have
  // flipped the flag since), picks Chinese over English.
  if (ChosenLanguage() == Language::Chinese && !s.isChinese) s.language = Language::Chinese;
  eng::Log::Info(std::string("language: ") + LanguageName(s.language));
  LocalLanguage table;
  try {
    table = LoadLocal<LocalLanguage>();  // rejects a table holding a key twice
  } catch (const TableError&) {
    // A failed load also counts as initialised, so later calls do not try the table again; the
    // exception still goes on to whoever called Init.
    s.failed = true;
    s.hasInit = true;
    throw;
  }
  s.texts.clear();
  s.texts.reserve(table.data.size());
  // Only the chosen column is kept, so another language needs a fresh load.
  for (const ::LanguageData& row : table.data)
    s.texts[row.key] = s.language == Language::Vietnamese ? row.sVietnamese
                       : s.language == Language::Chinese  ? row.sChinese
                                                          : row.sEnglish;
  s.hasInit = true;
}

bool LanguageManager::EnsureLoaded() {
  if (!State().hasInit) {
    try {
      Init();
    } catch (const std::exception& e) {
      // A lookup must not throw, so the failure is logged here; the map is then empty and each key
      // reads as missing.
      eng::Log::Error(e.what());
    }
  }
  return !State().failed;
}

const std::string* LanguageManager::GetLanguage(const std::string& key) {
  EnsureLoaded();
  const auto& texts = State().texts;
  auto it = texts.find(key);
  if (it == texts.end()) {
    eng::Log::Error("language key not exist -> " + key);
    return nullptr;
  }
  // The pointer leads into the map and holds only until the texts are cleared or reset.
  return &it->second;
}

std::string LanguageManager::GetText(const std::string& key) {
  const std::string* text = GetLanguage(key);
  return text ? *text : std::string();
}

std::string LanguageManager::GetTextOr(const std::string& key, const std::string& fallback) {
  const std::string* text = GetLanguage(key);
  return text && !text->empty() ? *text : fallback;
}

std::string LanguageManager::GetSprite(const std::string& key) {
  const std::string* name = GetLanguage(key);
  return name ? GUtil::GetSprite(*name) : std::string();
}

bool LanguageManager::IsChinese() { return State().isChinese; }

void LanguageManager::SetIsChinese(bool value) {
  // The flag changes at once, but the language in use does not: IsChinese and sLanguage can
  // disagree until the next start.
  State().isChinese = value;
  SPrefs::SetBool(kLanguageKey, value);
}

Language LanguageManager::sLanguage() { return State().language; }

const char* LanguageManager::TableFolder(Language language) {
  switch (language) {
    case Language::Chinese:
      return "ZH";
    case Language::Vietnamese:
      return "VN";
    case Language::English:
      break;
  }
  return "EN";
}

void LanguageManager::ChooseLanguage(Language language) {
  // Both values are written together: Chinese stores pick 0 with the flag clear, English 1 with it
  // clear, Vietnamese 2 with it set.
  eng::Prefs::SetInt(kLanguagePickKey, static_cast<int>(language));
  SetIsChinese(language == Language::Vietnamese);
}

Language LanguageManager::ChosenLanguage() {
  const int pick = eng::Prefs::GetInt(kLanguagePickKey, -1);
  // The pick counts only for Chinese, and only while the flag is clear. Pick 0 with the flag set
  // is out of step, and the flag wins with Vietnamese. The -1 default keeps a missing pick from
  // reading as Chinese, which is 0.
  if (pick == static_cast<int>(Language::Chinese) && !SPrefs::GetBool(kLanguageKey, false)) return Language::Chinese;
  if (eng::Prefs::HasKey(kLanguageKey) || pick >= 0)
    return SPrefs::GetBool(kLanguageKey, false) ? Language::Vietnamese : Language::English;
  // Neither value is stored yet, so the scene's default decides; a scene set to Chinese gives
  // English here, as the flag can only tell Vietnamese from the rest.
  return State().sceneLanguage == Language::Vietnamese ? Language::Vietnamese : Language::English;
}

void LanguageManager::SetSceneLanguage(Language language) { State().sceneLanguage = language; }
Language LanguageManager::SceneLanguage() { return State().sceneLanguage; }

void LanguageManager::ResetForTests() {
  // The folder hook is reset too, as it would otherwise go on following this state.
  State() = LanguageState{};
  PathTool::ResetForTests();
}
