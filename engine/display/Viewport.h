#pragma once
// Maps the portrait reference canvas (1080 x 1920 units) onto a window's drawable pixels:
// uniform scale to fit, centred, with letterbox bars on the long side.
namespace eng {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class Viewport {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  Viewport() : Viewport(540, 960) {}
  // pixelW/H: drawable size; pixelsPerPoint: drawable pixels per window point (high-DPI).
  Viewport(int pixelW, int pixelH, float pixelsPerPoint = 1.0f);

  int PixelWidth() const { return pixelW_; }
  int PixelHeight() const { return pixelH_; }
  // Drawable pixels per reference unit: what text and sprites are rasterised at.
  float Scale() const { return scale_; }
  // The canvas area inside the letterbox, in drawable pixels.
  PixelRect CanvasRect() const { return canvas_; }

  // Canvas coordinates are the UI's world space: reference units with the origin at the
  // canvas's bottom-left corner and y growing upwards (pixels grow downwards).
  float ToPixelX(float refX) const { return offsetX_ + refX * scale_; }
  float ToPixelY(float refY) const { return offsetY_ + (kReferenceHeight - refY) * scale_; }
  float FromPixelX(float px) const { return (px - offsetX_) / scale_; }
  float FromPixelY(float py) const { return kReferenceHeight - (py - offsetY_) / scale_; }
  // Window points (what mouse and window events report) to canvas coordinates.
  float PointToReferenceX(float pointX) const { return FromPixelX(pointX * pixelsPerPoint_); }
  float PointToReferenceY(float pointY) const { return FromPixelY(pointY * pixelsPerPoint_); }

  bool operator==(const Viewport& o) const {
    return pixelW_ == o.pixelW_ && pixelH_ == o.pixelH_ && pixelsPerPoint_ == o.pixelsPerPoint_;
  }

 private:
  int pixelW_, pixelH_;
  float pixelsPerPoint_;
  float scale_;
  float offsetX_, offsetY_;
  PixelRect canvas_;
};

}  // namespace eng
