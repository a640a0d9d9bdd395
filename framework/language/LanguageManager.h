#pragma once
// Every player-visible text by key, from the language table "Data/Language". A persisted flag
// ("language") and the three-way choice beside it ("language_pick") pick the language: the flag
// set, Vietnamese; clear, English, or Chinese when that was picked. The language picks the text
// column and the table folder (English "EN", Vietnamese "VN", Chinese "ZH"). Both are read once
// per run; a change applies at the next start. Until the table is loaded the language reads
// Vietnamese.
#include <string>
#include <unordered_map>

#include "data/tables/LanguageData.h"
#include "framework/language/Language.h"

class LanguageManager {
 public:
  // One row of the text table with its column lookup.
  struct LanguageData : ::LanguageData {
    // The column of that language; "" for any other value.
    std::string GetLanguage(Language language) const;
  };

  // Loads the table once; later calls do nothing. Throws TableError when the table cannot be
  // used (start-up stops on it). Also makes the tables' folder follow the flag.
  static void Init();
  static bool HasInit();

  // The text of `key`, or null (after the error "language key not exist -> " + key).
  static const std::string* GetLanguage(const std::string& key);
  // The same, with "" for a missing key (for widgets: the text becomes empty).
  static std::string GetText(const std::string& key);
  // The text of `key`, or `fallback` when the key is missing or its text empty (a text built
  // from a table id or a table's own wording).
  static std::string GetTextOr(const std::string& key, const std::string& fallback);
  // The localized text of `key` taken as a sprite name; "" when missing or unknown.
  static std::string GetSprite(const std::string& key);

  // The persisted flag. Setting it stores it under "language" and changes nothing else.
  static bool IsChinese();
  static void SetIsChinese(bool value);

  static Language sLanguage();
  // The folder of the per-language tables for a language ("EN", "VN", "ZH").
  static const char* TableFolder(Language language);

  // The player's choice among all three columns, kept under "language_pick" beside the flag
  // (which stays set exactly for Vietnamese, so a save stays readable by an older build). Like
  // the flag it applies at the next start; ChosenLanguage() is what that start will use.
  static void ChooseLanguage(Language language);
  static Language ChosenLanguage();
  static constexpr const char* kLanguagePickKey = "language_pick";

  // The first-start default of the flag: set exactly when this is Vietnamese. The game
  // controller's scene setting; English when nothing sets it.
  static void SetSceneLanguage(Language language);
  static Language SceneLanguage();

  static constexpr const char* kLanguageKey = "language";
  static void ResetForTests();

 private:
  static void LoadLanguage();
  static bool EnsureLoaded();
};
