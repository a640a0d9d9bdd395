#pragma once
// A sprite drawn in its node's rect: tinted by its colour, nine-sliced, or filled part-way
// (horizontal, vertical, radial 360) from a fill origin. A negative scale mirrors it. Without
// a sprite it draws its colour as a solid rect (overlays, hit areas).
#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/CachedTexture.h"
#include "engine/widgets/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// Fill origins: Horizontal Left = 0, Right = 1; Vertical Bottom = 0, Top = 1;
// Radial360 Bottom = 0, Right = 1, Top = 2, Left = 3.
class Image final : public Graphic {
 public:
  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string name);
  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool on) { fillClockwise_ = on; }
  // Keeps the sprite's proportions inside the rect (centred).
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // The sprite's size in reference units; false when the sprite is unknown or unset.
  bool NativeSize(Vec2& size) const;
  // Resizes the node's rect to the sprite's native size.
  void SetNativeSize();
  // The texture drawn last.
  const TextureRef& Texture() const { return tex_; }
  // The last draw used the magenta stand-in for an unknown sprite.
  bool ShowsPlaceholder() const { return tex_ && tex_->placeholder; }

  void Draw(RenderContext& ctx, float alpha) override;

 private:
  // Keeps tex_ fitting the size the rect is drawn at; false when it is drawn at no size.
  bool AskForArt(RenderContext& ctx, const Rect& r, bool sliced);
  void DrawSliced(RenderContext& ctx, const Rect& r, Color tint);
  void DrawFilled(RenderContext& ctx, const Rect& r, Color tint);
  void DrawRadial(RenderContext& ctx, const Rect& r, Color tint);

  std::string sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;

  TextureRef tex_;
  Vec2 native_{0, 0};  // looked up when the sprite is set; 0 when unknown
  Vec2 seen_{-1, -1};     // drawn size (canvas units) at the last draw
  Vec2 madeFor_{-1, -1};  // drawn size the texture was asked for
  bool madeSliced_ = false;
  bool madeExact_ = false;
  int64_t sizeChangedFrame_ = -1000;
};

}  // namespace eng
