/*
 * Builds one fixed demonstration screen on the 1080 by 1920 reference canvas. Small helpers place
 * each child by its distance from the parent's top-left corner, and Build uses them to fill one
 * section after another, each under its own named node. Those names matter outside Build, because
 * LabelPaths and the path constants in the header look nodes up by them. Later siblings are drawn
 * over earlier ones unless a canvas overrides the order, so backgrounds are created first.
 */
#include "engine/widgets/WidgetGallery.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetTweens.h"

namespace eng {

namespace {

// Lays a child out from its parent's top-left corner, y down: how a screen is sketched.
// `pivot` (0..1, y up) is where the node turns, scales and mirrors; the box stays put.
Node* Box(Node* parent, const char* name, float x, float y, float w, float h, Vec2 pivot = {0, 1}) {
  Node* n = parent->CreateChild(name);
  n->SetAnchors({0, 1}, {0, 1});
  n->SetPivot(pivot);
  n->SetSizeDelta({w, h});
  // Turns a top-left position with y down into the pivot's position with y up. For x 730, y 20,
  // size 110 by 110 and a centre pivot this gives (730 + 55, -20 - 55) = (785, -75); with the
  // default pivot it is just (x, -y).
  n->SetAnchoredPosition({x + pivot.x * w, -y - (1 - pivot.y) * h});
  return n;
}

Image* Picture(Node* parent, const char* name, const char* sprite, float x, float y, float w, float h) {
  Image* img = Box(parent, name, x, y, w, h)->AddComponent<Image>();
  img->SetSprite(sprite);
  return img;
}

Text* Label(Node* parent, const char* name, const std::string& text, float x, float y, float w, float h, int size,
            TextAnchor align = TextAnchor::UpperLeft) {
  Text* t = Box(parent, name, x, y, w, h)->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(align);
  return t;
}

// No sprite is set, so the image is a plain rectangle of the given colour.
Image* Solid(Node* parent, const char* name, Color c, float x, float y, float w, float h) {
  Image* img = Box(parent, name, x, y, w, h)->AddComponent<Image>();
  img->SetColor(c);
  return img;
}

}  // namespace

// These strings repeat the node names given in Build, joined by slashes. Renaming or moving a
// listed label there means changing its path here too.
std::vector<std::string> WidgetGallery::LabelPaths() {
  return {"Title", "Texts/Chinese", "Texts/English", "Texts/Vietnamese", "Sprites/Caption", "Fills/Caption",
          "Panels/Button/Label", "Panels/Bubble/Words", "Group/Caption", "List/Caption", "Sorting/Caption",
          "Figure/Caption"};
}

Node* WidgetGallery::Build(Scene& scene) {
  Node* root = scene.CreateNode("Gallery");
  root->SetSizeDelta({1080, 1920});
  // Half of 1080 by 1920, the middle of the reference canvas.
  root->SetAnchoredPosition({540, 960});
  root->AddComponent<Canvas>();
  Solid(root, "Background", Color::FromBytes(0xf6, 0xe7, 0xc8), 0, 0, 1080, 1920);

  Text* title = Label(root, "Title", "Widget gallery · 控件 · Giao diện", 40, 30, 1000, 80, 56, TextAnchor::MiddleCenter);
  title->SetBold(true);
  title->SetColor(Color::FromBytes(0x5c, 0x3a, 0x2e));

  // Rich text in the game's three languages, wrapped inside their rects.
  Node* texts = Box(root, "Texts", 40, 130, 1000, 420);
  // Created before the three labels so that it lies behind them. They start at 24, 150 and 276 and
  // are 120 high, which leaves gaps of 6 and ends at 396, inside the panel's 420.
  Picture(texts, "Panel", "ui/panel", 0, 0, 1000, 420)->SetType(ImageType::Sliced);
  Label(texts, "Chinese", "欢迎光临<color=#E4572E>美味餐厅</color>！今日<b>特色菜</b>：红烧肉，售价<color=#F28C28>1.2K</color>金币。",
        30, 24, 940, 120, 40);
  Label(texts, "English",
        "Welcome to the <color=#E4572E>canteen</color>! Today's <b>special</b> is <size=48>noodle soup</size> for "
        "<color=orange>1.2K</color> coins.",
        30, 150, 940, 120, 40);
  Label(texts, "Vietnamese",
        "Chào mừng đến <color=#3E9E8F>nhà hàng</color>! Món <b>đặc biệt</b> hôm nay: phở bò, giá <color=#F28C28>1.2K</color> xu.",
        30, 276, 940, 120, 40);

  // Emoji sprites, one placeholder for a name nobody defined, one mirrored by negative scale.
  Node* sprites = Box(root, "Sprites", 40, 580, 1000, 200);
  Picture(sprites, "Burger", "icon/burger", 0, 0, 150, 150);
  Picture(sprites, "Chef", "figure/chef", 170, 0, 150, 150);
  Picture(sprites, "Coin", "icon/coin", 340, 20, 110, 110);
  Picture(sprites, "Lock", "icon/lock", 470, 20, 110, 110);
  Picture(sprites, "Star", "ui/star", 600, 20, 110, 110);
  Node* mirrored = Box(sprites, "Mirrored", 730, 20, 110, 110, {0.5f, 0.5f});
  mirrored->AddComponent<Image>()->SetSprite("gallery/point");
  // A negative x scale flips the picture about its pivot. The centre pivot keeps it within 730 to
  // 840; with Box's default left pivot it would land on 620 to 730, over the star.
  mirrored->SetLocalScale(Vec3{-1, 1, 1});
  Picture(sprites, "Missing", "gallery/no_such_sprite", 870, 30, 90, 90);
  Label(sprites, "Caption", "emoji · shapes · mirrored · missing", 0, 160, 1000, 40, 28, TextAnchor::MiddleCenter);

  // Fills: horizontal bar, vertical, radial quarter and three quarters.
  Node* fills = Box(root, "Fills", 40, 800, 1000, 260);
  Picture(fills, "BarBack", "ui/bar_back", 0, 20, 420, 48)->SetType(ImageType::Sliced);
  // Has the same box as BarBack and is created after it, so the fill lies exactly over its track.
  // At 0.6 it covers 252 of the 420 units.
  Image* bar = Picture(fills, "Bar", "ui/bar_fill", 0, 20, 420, 48);
  bar->SetType(ImageType::Filled);
  bar->SetFillMethod(FillMethod::Horizontal);
  bar->SetFillAmount(0.6f);
  Image* vertical = Picture(fills, "Vertical", "ui/bar_fill", 450, 0, 48, 200);
  vertical->SetType(ImageType::Filled);
  vertical->SetFillMethod(FillMethod::Vertical);
  // 0.4 of the 200 high image, so 80 units are filled.
  vertical->SetFillAmount(0.4f);
  // The header's kQuarterFill is the path to this node; its name, method and amount have to stay
  // in step with that constant.
  Image* quarter = Picture(fills, "Radial25", "gallery/disc", 540, 0, 200, 200);
  quarter->SetType(ImageType::Filled);
  quarter->SetFillMethod(FillMethod::Radial360);
  quarter->SetFillAmount(0.25f);
  // No fill method is set here, so this image depends on the default of Image, unlike the three
  // fills above.
  Image* most = Picture(fills, "Radial75", "ui/ring", 780, 0, 200, 200);
  most->SetType(ImageType::Filled);
  most->SetFillAmount(0.75f);
  most->SetFillOrigin(2);
  Label(fills, "Caption", "fill: horizontal 60% · vertical 40% · radial 25% · radial 75%", 0, 215, 1000, 40, 28,
        TextAnchor::MiddleCenter);

  // Nine-sliced panels keep their corners at any size; a speech bubble with text.
  Node* panels = Box(root, "Panels", 40, 1080, 1000, 200);
  Node* button = Box(panels, "Button", 0, 20, 420, 140);
  button->AddComponent<Image>()->SetSprite("ui/button_yellow");
  button->GetComponent<Image>()->SetType(ImageType::Sliced);
  // The label is 130 high in a button of 140, so its centred text sits 5 units above the button's
  // middle.
  Text* buy = Label(button, "Label", "升级 Upgrade", 0, 0, 420, 130, 44, TextAnchor::MiddleCenter);
  buy->SetBold(true);
  buy->SetColor(Color::White());
  buy->SetOutline(Color::FromBytes(0x8b, 0x5a, 0x3c), 4);
  Node* bubble = Box(panels, "Bubble", 460, 0, 520, 190);
  bubble->AddComponent<Image>()->SetSprite("ui/bubble");
  Label(bubble, "Words", "Ngon quá! 太好吃了！", 20, 20, 480, 110, 38, TextAnchor::MiddleCenter);

  // A transparency group at half alpha, nested in another at 80 %.
  Node* group = Box(root, "Group", 40, 1300, 480, 260);
  // Alphas of nested groups multiply: what lies under Inner is drawn at 0.8 × 0.5 = 0.4, the 40%
  // its text names. The caption hangs from the outer group only and so gets 0.8.
  group->AddComponent<CanvasGroup>()->SetAlpha(0.8f);
  Node* inner = Box(group, "Inner", 0, 0, 480, 200);
  inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Picture(inner, "Panel", "ui/panel", 0, 0, 480, 200)->SetType(ImageType::Sliced);
  Picture(inner, "Burger", "icon/burger", 20, 30, 140, 140);
  Label(inner, "Words", "半透明 · 40%", 180, 60, 280, 80, 40);
  Label(group, "Caption", "group alpha 0.8 × 0.5", 0, 210, 480, 40, 28, TextAnchor::MiddleCenter);

  // A clipped list: rows run past the mask and are cut at its edge.
  Node* list = Box(root, "List", 560, 1300, 480, 260);
  Picture(list, "Frame", "ui/panel", 0, 0, 480, 200)->SetType(ImageType::Sliced);
  // Inset by 16 on each side of the 480 by 200 frame: 480 - 32 = 448 and 200 - 32 = 168. The frame
  // is a sibling, so its border is not clipped.
  Node* viewport = Box(list, "Viewport", 16, 16, 448, 168);
  viewport->AddComponent<RectMask>();
  // The offset of -30 lifts the content above the viewport's top, as if it had been scrolled. Rows
  // 90 apart then span -30 to 50, 60 to 140, 150 to 230 and 240 to 320. Against the viewport's
  // 168, the first is cut at the top, the third shows only 18 units, and the fourth is wholly
  // outside.
  Node* content = Box(viewport, "Content", 0, -30, 448, 400);
  const char* dishes[] = {"面条 Noodles", "Phở bò", "汉堡 Burger", "Bánh ngọt"};
  const char* icons[] = {"gallery/noodles", "gallery/pho", "icon/burger", "gallery/cake"};
  // Names and icons are matched by index, and the bound is written out: a new dish needs an entry
  // in both arrays and a higher limit here.
  for (int i = 0; i < 4; ++i) {
    Node* row = Box(content, ("Row" + std::to_string(i)).c_str(), 0, static_cast<float>(i) * 90.0f, 448, 80);
    row->AddComponent<Image>()->SetColor(i % 2 ? Color::FromBytes(0xfb, 0xe9, 0xc6) : Color::FromBytes(0xf3, 0xd9, 0xa4));
    Picture(row, "Icon", icons[i], 12, 6, 68, 68);
    Label(row, "Name", dishes[i] + std::string(" ") + std::to_string(i + 1), 96, 0, 340, 80, 34, TextAnchor::MiddleLeft);
  }
  Label(list, "Caption", "clipped scroll content", 0, 210, 480, 40, 28, TextAnchor::MiddleCenter);

  // Canvas sorting: the star comes before the dark overlay in the hierarchy but sorts above it.
  Node* sorting = Box(root, "Sorting", 40, 1580, 480, 300);
  Node* star = Box(sorting, "Highlighted", 170, 40, 140, 140);
  star->AddComponent<Image>()->SetSprite("ui/star");
  Canvas* lift = star->AddComponent<Canvas>();
  // The overlay spans 480 by 220 and so covers the star's whole box, 170 to 310 by 40 to 180.
  // Without the override the star would be dimmed by it.
  lift->SetOverrideSorting(true);
  lift->SetSortingOrder(10);
  Solid(sorting, "Overlay", Color(0.23f, 0.16f, 0.13f, 0.7f), 0, 0, 480, 220);
  Picture(sorting, "Hidden", "icon/coin", 40, 60, 100, 100);
  Label(sorting, "Caption", "star sorted above the overlay", 0, 230, 480, 40, 28, TextAnchor::MiddleCenter);

  // An animated figure: the chef bobs and sways, his ring fills and empties.
  Node* figure = Box(root, "Figure", 560, 1580, 480, 300);
  Image* ring = Picture(figure, "Timer", "ui/ring", 150, 10, 180, 180);
  ring->SetType(ImageType::Filled);
  // The tween below starts from the current amount, so zero here makes the ring swing over the
  // full range from 0 to 1.
  ring->SetFillAmount(0.0f);
  WidgetTweens::Fill(ring, 1.0f, 2.0).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  // The pivot is the middle of the lower edge, so the chef sways about his base and not about his
  // centre. The header's kFigure is the path to this node.
  Node* chef = Box(figure, "Chef", 180, 30, 120, 120, {0.5f, 0.0f});
  chef->AddComponent<Image>()->SetSprite("figure/chef");
  // Box put the pivot at y = -30 - 120 = -150, so the bob runs between -150 and -126. The target
  // is computed from the position, so this must follow the layout.
  Tween::AnchorPosY(chef, chef->AnchoredPosition().y + 24, 0.6).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  // Moves the rotation while the other tween moves the position, so the two run together without
  // overwriting each other. One sway at 1.2 lasts as long as two bobs at 0.6.
  Tween::Rotate(chef, 8, 1.2).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  Label(figure, "Caption", "animated: bob, sway, fill", 0, 230, 480, 40, 28, TextAnchor::MiddleCenter);
  return root;
}

}  // namespace eng
