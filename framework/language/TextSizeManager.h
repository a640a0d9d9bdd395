#pragma once
// The player's text size: normal, or large (every text a quarter larger, as far as its box
// allows; see eng::TextLayout). Kept in the store under "text_size" and written through at
// once; a change shows on every text from the next frame, with no restart.
#include "engine/store/Prefs.h"

enum class TextSize { Normal = 0, Large = 1 };

class TextSizeManager {
 public:
  static constexpr const char* kTextSizeKey = "text_size";
  static constexpr float kLargeScale = 1.25f;

  // Applies the stored size (start-up, once the store is open).
  static void Init();
  // The stored size; Normal without the key or for a value it does not know.
  static TextSize Get();
  // Stores the size, flushes the store and applies it.
  static void Set(TextSize size);
  static float ScaleOf(TextSize size) { return size == TextSize::Large ? kLargeScale : 1.0f; }

  // Back to the normal size (the layout scale is process-wide).
  static void ResetForTests();
};
