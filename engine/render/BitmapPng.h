#pragma once
// Writes a composed bitmap as PNG (asset previews, contact sheets), so callers outside the
// engine need no SDL of their own.
#include <string>

namespace eng {

class Bitmap;

bool SaveBitmapPng(const Bitmap& bitmap, const std::string& path, std::string& error);

}  // namespace eng
