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

  // World coordinates: the UI's world space, reference units with the origin at the canvas's
  // bottom-left corner and y growing upwards. Pixels grow downwards.
  float ToPixelX(float worldX) const { return offsetX_ + worldX * scale_; }
  float ToPixelY(float worldY) const { return offsetY_ + (kReferenceHeight - worldY) * scale_; }
  // Drawable pixels to canvas coordinates: reference units from the canvas's top-left corner,
  // y down (what platform events carry and automation scripts write).
  float PixelToCanvasX(float px) const { return (px - offsetX_) / scale_; }
  float PixelToCanvasY(float py) const { return (py - offsetY_) / scale_; }
  // Window points (what mouse and window events report) to canvas coordinates.
  float PointToCanvasX(float pointX) const { return PixelToCanvasX(pointX * pixelsPerPoint_); }
  float PointToCanvasY(float pointY) const { return PixelToCanvasY(pointY * pixelsPerPoint_); }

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
