/*
 * Keeps the chosen size in the store and its factor in the text layout, with no copy here. Get
 * therefore reads the store each time, and a change must reach both places, as Set does.
 */
#include "framework/language/TextSizeManager.h"

#include "engine/base/Log.h"
#include "engine/render/TextLayout.h"

void TextSizeManager::Init() {
  const TextSize size = Get();
  eng::Log::Info(size == TextSize::Large ? "text size: large" : "text size: normal");
  eng::TextLayout::SetTextScale(ScaleOf(size));
}

TextSize TextSizeManager::Get() {
  return eng::Prefs::GetInt(kTextSizeKey, 0) == static_cast<int>(TextSize::Large) ? TextSize::Large : TextSize::Normal;
}

void TextSizeManager::Set(TextSize size) {
  eng::Prefs::SetInt(kTextSizeKey, static_cast<int>(size));
  eng::Prefs::Save();
  eng::TextLayout::SetTextScale(ScaleOf(size));
}

void TextSizeManager::ResetForTests() { eng::TextLayout::SetTextScale(1.0f); }
