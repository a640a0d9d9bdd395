/*
 * Fills the component registry with the engine's own widget, input, animation and physics types,
 * pairing names with functions that copy template values into a component. Those functions run
 * later, on a component that already exists, so they overlay its current state rather than build
 * it. Plain fields are written directly, while values behind accessors go through Prop or through
 * a local that is read, changed and written back. Image and Text share GraphicProps, and the two
 * scroll views share ScrollProps. Values that break a rule checked here are reported through
 * TemplateProps::Fail.
 */
#include "engine/template/EngineComponents.h"

#include "engine/input/Raycaster.h"
#include "engine/input/TouchArea.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/interact/HorizontalLayoutGroup.h"
#include "engine/interact/InputField.h"
#include "engine/interact/LoopScrollRect.h"
#include "engine/interact/ParticleBurst.h"
#include "engine/interact/ScrollRect.h"
#include "engine/interact/Toggle.h"
#include "engine/interact/ToggleGroup.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectMask.h"
#include "engine/widgets/Text.h"

namespace eng {

namespace {

// Reads a value with a getter/setter pair: the widget keeps its own default when absent.
template <class V, class C, class Get, class Set>
void Prop(TemplateProps& p, const char* key, C& c, Get get, Set set) {
  // Leaving here skips the setter as well, so an absent key triggers none of the work a setter may
  // do.
  if (!p.Has(key)) return;
  // V appears in no parameter, so callers must name it. Get and Set are deduced freely, which lets
  // a pointer to a base class member work on a derived object, as Button does with the accessors
  // of Selectable.
  V v = (c.*get)();
  p.Get(key, v);
  (c.*set)(v);
}

void GraphicProps(Graphic& g, TemplateProps& p) {
  Color color = g.GetColor();
  if (p.Has("color")) {
    p.Get("color", color);
    g.SetColor(color);
  }
  Prop<bool>(p, "raycastTarget", g, &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

// Leaves the padding untouched when the key is absent. The list is positional: [10, 20, 5, 0]
// means left 10, right 20, top 5 and bottom 0, and a list of any other length than four is
// reported.
void PaddingProp(TemplateProps& p, Padding& out) {
  std::vector<float> v;
  if (!p.Has("padding")) return;
  p.Get("padding", v);
  if (v.size() != 4) p.Fail("padding", "expected [left, right, top, bottom]");
  out = {v[0], v[1], v[2], v[3]};
}

// Takes the base type so that LoopScrollRect can run it before reading its own keys; a property
// added here therefore becomes available to both scroll components.
void ScrollProps(ScrollRect& s, TemplateProps& p) {
  p.GetNode("content", s.content);
  p.GetNode("viewport", s.viewport);
  p.Get("horizontal", s.horizontal);
  p.Get("vertical", s.vertical);
  p.GetEnum("movementType", s.movementType,
            {{"unrestricted", ScrollRect::MovementType::Unrestricted},
             {"elastic", ScrollRect::MovementType::Elastic},
             {"clamped", ScrollRect::MovementType::Clamped}});
  p.Get("elasticity", s.elasticity);
  p.Get("inertia", s.inertia);
  p.Get("decelerationRate", s.decelerationRate);
  p.Get("scrollSensitivity", s.scrollSensitivity);
  p.GetComponent<ScrollRect>("forwardTo", s.forwardTo);
}

}  // namespace

// The results of Register are ignored, so a name already held by another type keeps its earlier
// entry and only the log tells. Running this again stores the same types under the same names and
// adds no entries.
void RegisterEngineComponents() {
  ComponentRegistry& r = ComponentRegistry::Instance();

  r.Register<Image>("Image", [](Image& img, TemplateProps& p) {
    GraphicProps(img, p);
    std::string sprite;
    p.Get("sprite", sprite);
    // An empty name counts as no sprite given, so a template cannot clear a sprite this way.
    if (!sprite.empty()) img.SetSprite(sprite);
    ImageType type = img.Type();
    p.GetEnum("imageType", type, {{"simple", ImageType::Simple}, {"sliced", ImageType::Sliced}, {"filled", ImageType::Filled}});
    img.SetType(type);
    FillMethod method = img.GetFillMethod();
    p.GetEnum("fillMethod", method,
              {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}, {"radial360", FillMethod::Radial360}});
    img.SetFillMethod(method);
    Prop<int>(p, "fillOrigin", img, &Image::FillOrigin, &Image::SetFillOrigin);
    Prop<float>(p, "fillAmount", img, &Image::FillAmount, &Image::SetFillAmount);
    Prop<bool>(p, "fillClockwise", img, &Image::FillClockwise, &Image::SetFillClockwise);
    Prop<bool>(p, "preserveAspect", img, &Image::PreserveAspect, &Image::SetPreserveAspect);
    bool native = false;
    p.Get("nativeSize", native);
    // Runs after SetSprite, so the template's sprite is already in place. A value of false does
    // nothing; it does not undo an earlier native size.
    if (native) img.SetNativeSize();
  });

  r.Register<Text>("Text", [](Text& t, TemplateProps& p) {
    GraphicProps(t, p);
    // Works on a copy of the whole style and hands it back with one SetStyle call, so fields
    // without a template key survive and the text never holds a half-changed style.
    TextStyle style = t.Style();
    p.Get("fontSize", style.fontSize);
    p.Get("bold", style.bold);
    p.Get("italic", style.italic);
    p.GetEnum("alignment", style.alignment,
              {{"upperLeft", TextAnchor::UpperLeft},     {"upperCenter", TextAnchor::UpperCenter},
               {"upperRight", TextAnchor::UpperRight},   {"middleLeft", TextAnchor::MiddleLeft},
               {"middleCenter", TextAnchor::MiddleCenter}, {"middleRight", TextAnchor::MiddleRight},
               {"lowerLeft", TextAnchor::LowerLeft},     {"lowerCenter", TextAnchor::LowerCenter},
               {"lowerRight", TextAnchor::LowerRight}});
    p.Get("wrap", style.wrap);
    p.Get("truncate", style.truncate);
    p.Get("richText", style.richText);
    p.Get("lineSpacing", style.lineSpacing);
    p.Get("bestFit", style.bestFit);
    p.Get("minSize", style.minSize);
    t.SetStyle(style);
    // Either key alone is enough to set an outline. The locals start at black and 2, not at the
    // outline the text may already have.
    if (p.Has("outlineColor") || p.Has("outlineWidth")) {
      Color oc = Color::Black();
      float ow = 2;
      p.Get("outlineColor", oc);
      p.Get("outlineWidth", ow);
      t.SetOutline(oc, ow);
    }
    // Testing for the key rather than for an empty value lets a template set the text to an empty
    // string, unlike the sprite of an Image.
    if (p.Has("text")) {
      std::string text;
      p.Get("text", text);
      t.SetText(text);
    }
  });

  r.Register<Canvas>("Canvas", [](Canvas& c, TemplateProps& p) {
    Prop<bool>(p, "overrideSorting", c, &Canvas::OverrideSorting, &Canvas::SetOverrideSorting);
    Prop<int>(p, "sortingOrder", c, &Canvas::SortingOrder, &Canvas::SetSortingOrder);
    std::string layer;
    p.Get("sortingLayer", layer);
    if (!layer.empty()) {
      // The name is checked before it is stored: a negative index means that no such layer exists.
      if (Canvas::SortingLayerIndex(layer) < 0) p.Fail("sortingLayer", "unknown sorting layer \"" + layer + "\"");
      c.SetSortingLayerName(layer);
    }
  });

  r.Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& g, TemplateProps& p) {
    Prop<float>(p, "alpha", g, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    Prop<bool>(p, "interactable", g, &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    Prop<bool>(p, "blocksRaycasts", g, &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    Prop<bool>(p, "ignoreParentGroups", g, &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
  });

  // Registered without an applier, so Entry::apply stays empty for this type and the next. Calling
  // an empty std::function throws, so test it before use.
  r.Register<RectMask>("RectMask");
  r.Register<Raycaster>("Raycaster");
  r.Register<TouchArea>("TouchArea", [](TouchArea& t, TemplateProps& p) { p.Get("raycastTarget", t.raycastTarget); });

  r.Register<Button>("Button", [](Button& b, TemplateProps& p) {
    Prop<bool>(p, "interactable", b, &Selectable::Interactable, &Selectable::SetInteractable);
    p.Get("pressScale", b.pressScale);
    p.Get("clickSound", b.clickSound);
  });

  r.Register<Toggle>("Toggle", [](Toggle& t, TemplateProps& p) {
    Prop<bool>(p, "interactable", t, &Selectable::Interactable, &Selectable::SetInteractable);
    bool on = t.IsOn();
    p.Get("isOn", on);
    // Called even when the template has no isOn key, with the state just read from the toggle.
    t.SetIsOnWithoutNotify(on);
    p.GetNode("graphic", t.graphic);
    p.GetNode("offGraphic", t.offGraphic);
    // The group goes through SetGroup instead of a plain field, hence the callback. It holds the
    // toggle by reference, so the toggle must still exist when the callback runs.
    p.OnComponent<ToggleGroup>("group", [&t](ToggleGroup* g) { t.SetGroup(g); });
  });

  r.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, TemplateProps& p) { p.Get("allowSwitchOff", g.allowSwitchOff); });

  r.Register<ScrollRect>("ScrollRect", ScrollProps);

  r.Register<LoopScrollRect>("LoopScrollRect", [](LoopScrollRect& s, TemplateProps& p) {
    ScrollProps(s, p);
    p.Get("cellSize", s.cellSize);
    p.Get("spacing", s.spacing);
    PaddingProp(p, s.padding);
    p.Get("lines", s.lines);
    // Tests the field, not the key, so a bad value set before the template is caught too: 1
    // passes, 0 and -1 are reported.
    if (s.lines < 1) p.Fail("lines", "must be 1 or more");
  });

  r.Register<InputField>("InputField", [](InputField& f, TemplateProps& p) {
    Prop<bool>(p, "interactable", f, &Selectable::Interactable, &Selectable::SetInteractable);
    p.GetComponent<Text>("textComponent", f.textComponent);
    p.GetNode("placeholder", f.placeholder);
    // Read before the text, so the template's limit is already in the field when
    // SetTextWithoutNotify runs.
    p.Get("characterLimit", f.characterLimit);
    if (p.Has("text")) {
      std::string text;
      p.Get("text", text);
      f.SetTextWithoutNotify(text);
    }
  });

  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", [](HorizontalLayoutGroup& h, TemplateProps& p) {
    p.Get("spacing", h.spacing);
    PaddingProp(p, h.padding);
    // Uses the same nine names as the alignment of Text but maps them to a separate enum, so a
    // renamed or added name has to be changed in both tables.
    p.GetEnum("childAlignment", h.childAlignment,
              {{"upperLeft", LayoutAlignment::UpperLeft},     {"upperCenter", LayoutAlignment::UpperCenter},
               {"upperRight", LayoutAlignment::UpperRight},   {"middleLeft", LayoutAlignment::MiddleLeft},
               {"middleCenter", LayoutAlignment::MiddleCenter}, {"middleRight", LayoutAlignment::MiddleRight},
               {"lowerLeft", LayoutAlignment::LowerLeft},     {"lowerCenter", LayoutAlignment::LowerCenter},
               {"lowerRight", LayoutAlignment::LowerRight}});
    p.Get("controlChildHeight", h.controlChildHeight);
    p.Get("fitWidth", h.fitWidth);
    p.Get("reverseArrangement", h.reverseArrangement);
  });

  r.Register<ParticleBurst>("ParticleBurst", [](ParticleBurst& b, TemplateProps& p) {
    p.Get("sprite", b.sprite);
    p.Get("color", b.color);
    p.Get("count", b.count);
    p.Get("size", b.size);
    p.Get("speedMin", b.speedMin);
    p.Get("speedMax", b.speedMax);
    p.Get("direction", b.direction);
    p.Get("spread", b.spread);
    p.Get("gravity", b.gravity);
    p.Get("lifetime", b.lifetime);
    p.Get("endScale", b.endScale);
    p.Get("spin", b.spin);
    p.Get("fade", b.fade);
    p.Get("playOnEnable", b.playOnEnable);
  });

  r.Register<Animator>("Animator", [](Animator& a, TemplateProps& p) {
    p.Get("speed", a.speed);
    // Clips are appended: applying a template again to the same Animator adds its clips a second
    // time instead of replacing them. Each clip starts from a fresh AnimClip, so nothing carries
    // over from the one before.
    p.ForEach("clips", [&a](TemplateProps& c) {
      AnimClip clip;
      std::string kind;
      c.Get("name", clip.name);
      c.Get("kind", kind);
      // The kinds in the message are written out by hand and must be kept in step with what
      // ParseKind accepts.
      if (!Animator::ParseKind(kind, clip.kind))
        c.Fail("kind", "unknown clip kind \"" + kind + "\" (bob, sway, pulse, wiggle, spin, squash, fade)");
      c.Get("bool", clip.whenBool);
      c.Get("unless", clip.unlessBool);
      c.Get("trigger", clip.trigger);
      c.Get("amplitude", clip.amplitude);
      c.Get("period", clip.period);
      c.Get("duration", clip.duration);
      c.Get("target", clip.target);
      // A trigger together with either bool name is refused. Naming both "bool" and "unless"
      // passes, and so does a clip with none of the three.
      if (!clip.trigger.empty() && (!clip.whenBool.empty() || !clip.unlessBool.empty()))
        c.Fail("trigger", "a clip is driven by a trigger or by a bool, not both");
      a.clips.push_back(std::move(clip));
    });
  });

  // The applier gets a component that has already been created, so its constructor has seen only
  // the default offset and size; the same holds for the two physics types below.
  r.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, TemplateProps& p) {
    p.Get("offset", c.offset);
    p.Get("size", c.size);
    p.Get("isTrigger", c.isTrigger);
  });
  r.Register<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, TemplateProps& p) {
    p.Get("offset", c.offset);
    p.Get("radius", c.radius);
    p.Get("isTrigger", c.isTrigger);
  });
  r.Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& b, TemplateProps& p) { p.Get("continuous", b.continuous); });
}

}  // namespace eng
