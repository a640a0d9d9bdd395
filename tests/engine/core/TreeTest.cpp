/*
 * Checks the node tree on a bare scene, without an engine or frames: lookup by path, sibling
 * order, re-parenting and the rectangles that follow from anchors, pivot and size. The fixture
 * builds one chain, Root/A/B/C, that the tests rearrange. World coordinates have y pointing up,
 * and a rect is given by its lower left corner with width and height. A separate test at the end
 * covers the parsing of hex colours.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Color.h"
#include "engine/core/Scene.h"

namespace {

class Tree : public ::testing::Test {
 protected:
  eng::Scene scene;
  eng::Node* root = scene.CreateNode("Root");
  eng::Node* a = root->CreateChild("A");
  eng::Node* b = a->CreateChild("B");
  eng::Node* c = b->CreateChild("C");
};

TEST_F(Tree, PathLookupFindsOrAnswersNull) {
  const struct {
    const char* path;
    eng::Node* expected;
  } cases[] = {
      {"A", a},      {"A/B", b},        {"A/B/C", c},      {"A/X", nullptr}, {"A/B/C/D", nullptr},
      {"", nullptr}, {"A//B", nullptr}, {"A/B/", nullptr}, {"/A", nullptr},  {"B", nullptr},
  };
  // Find walks from child to child by name, so an empty part fails wherever it stands, and "B"
  // alone fails because it is a grandchild. FindDeep below searches further down.
  for (const auto& k : cases) EXPECT_EQ(root->Find(k.path), k.expected) << "path \"" << k.path << "\"";
  EXPECT_EQ(scene.Find("Root/A/B/C"), c);
  EXPECT_EQ(scene.Find("Root"), root);
  EXPECT_EQ(scene.Find("Nope/A"), nullptr);
  EXPECT_EQ(scene.Find(""), nullptr);
  EXPECT_EQ(root->FindDeep("C"), c);
  EXPECT_EQ(c->Path(), "Root/A/B/C");
}

TEST_F(Tree, SiblingOrderAndActiveHierarchy) {
  eng::Node* x = root->CreateChild("X");
  eng::Node* y = root->CreateChild("Y");
  a->SetAsLastSibling();
  EXPECT_EQ(root->Child(0), x);
  EXPECT_EQ(root->Child(2), a);
  // The order so far is X, Y, A; this makes it Y, X, A, and the clamped move below Y, A, X.
  y->SetSiblingIndex(0);
  EXPECT_EQ(y->SiblingIndex(), 0);
  EXPECT_EQ(a->SiblingIndex(), 2);
  x->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(root->Child(2), x);

  a->SetActive(false);
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_TRUE(c->ActiveSelf());
  b->SetParent(root);  // out from under the inactive node
  EXPECT_TRUE(c->ActiveInHierarchy());
}

TEST_F(Tree, ReparentingRefusesCyclesAndCanKeepWorldOrLocalValues) {
  {
    eng::LogCapture log;
    // C lies below A, so this would close a loop. The call logs an error and leaves A under Root.
    a->SetParent(c);
    EXPECT_EQ(a->Parent(), root);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "SetParent refused"));
  }
  a->SetAnchoredPosition({100, 50});
  a->SetLocalScale(2.0f);
  b->SetAnchoredPosition({10, 0});
  eng::Node* other = root->CreateChild("Other");
  other->SetAnchoredPosition({-300, 0});

  const eng::Vec3 before = b->WorldPosition();
  EXPECT_FLOAT_EQ(before.x, 120.0f);  // 100 + 2 * 10
  b->SetParent(other, true);
  EXPECT_NEAR(b->WorldPosition().x, before.x, 1e-3);
  EXPECT_NEAR(b->WorldPosition().y, before.y, 1e-3);
  // Other sits at -300, so keeping the world x of 120 takes a local x of 420.
  EXPECT_NEAR(b->AnchoredPosition().x, 420.0f, 1e-3);
  EXPECT_NEAR(b->WorldScale().x, 2.0f, 1e-5) << "world scale kept as well";

  c->SetAnchoredPosition({5, 5});
  c->SetParent(a, false);
  EXPECT_EQ(c->AnchoredPosition(), (eng::Vec2{5, 5}));
  EXPECT_NEAR(c->WorldPosition().x, 110.0f, 1e-3);
  EXPECT_EQ(a->Child(a->ChildCount() - 1), c) << "re-parented nodes go last";
}

TEST_F(Tree, RectTransformFollowsAnchorsPivotAndParents) {
  root->SetSizeDelta({1080, 1920});
  // Stretched along the top edge, 120 high, pivot on its top edge.
  a->SetAnchors({0, 1}, {1, 1});
  a->SetPivot({0.5f, 1.0f});
  a->SetSizeDelta({-40, 120});
  // The anchors span the parent's full width, so the size delta is added to it: 1080 - 40 = 1040.
  // They meet in height, where 120 is the height itself.
  EXPECT_EQ(a->Size(), (eng::Vec2{1040, 120}));
  EXPECT_EQ(a->LocalPosition().XY(), (eng::Vec2{0, 960}));
  EXPECT_EQ(a->WorldRect(), (eng::Rect{-520, 840, 1040, 120}));

  // Bottom-left corner anchor with a pivot at its own bottom-left.
  b->SetAnchors({0, 0}, {0, 0});
  b->SetPivot({0, 0});
  b->SetSizeDelta({50, 20});
  b->SetAnchoredPosition({10, 10});
  EXPECT_EQ(b->WorldRect(), (eng::Rect{-510, 850, 50, 20}));

  root->SetSizeDelta({1080, 2000});  // children follow a resized parent
  EXPECT_EQ(a->LocalPosition().XY(), (eng::Vec2{0, 1000}));
  EXPECT_EQ(b->WorldRect(), (eng::Rect{-510, 890, 50, 20}));

  a->SetSize({500, 100});
  // 500 - 1080 = -580 across the stretched width; the height is taken as it is.
  EXPECT_EQ(a->SizeDelta(), (eng::Vec2{-580, 100}));

  // A quarter turn of the parent turns the child's offset.
  eng::Node* spin = scene.CreateNode("Spin");
  spin->SetLocalRotation(90.0f);
  spin->SetLocalScale(2.0f);
  eng::Node* arm = spin->CreateChild("Arm");
  arm->SetAnchoredPosition({10, 0});
  EXPECT_NEAR(arm->WorldPosition().x, 0.0f, 1e-4);
  EXPECT_NEAR(arm->WorldPosition().y, 20.0f, 1e-4);
  arm->SetWorldPosition({0, -40, 3});
  // The way back: -40 divided by scale 2 is -20 along world y, which the quarter turn maps to the
  // arm's local x. z is not scaled.
  EXPECT_NEAR(arm->AnchoredPosition().x, -20.0f, 1e-4);
  EXPECT_NEAR(arm->AnchoredPosition().y, 0.0f, 1e-4);
  EXPECT_FLOAT_EQ(arm->LocalZ(), 3.0f);
}

// A template may set the pivot before or after the position: the anchored position is
// kept and the rect moves so that its new pivot sits on it.
TEST_F(Tree, ChangingThePivotKeepsTheAnchoredPositionAndMovesTheRect) {
  root->SetSizeDelta({1080, 1920});
  a->SetSizeDelta({100, 50});
  a->SetAnchoredPosition({10, 20});
  EXPECT_EQ(a->WorldRect(), (eng::Rect{-40, -5, 100, 50}));
  const struct {
    eng::Vec2 pivot;
    eng::Rect rect;
  } cases[] = {{{0, 0}, {10, 20, 100, 50}}, {{1, 1}, {-90, -30, 100, 50}}, {{0.5f, 1}, {-40, -30, 100, 50}}};
  // The rect's corner is position - pivot * size: pivot 1, 1 gives 10 - 100 = -90 and 20 - 50 =
  // -30.
  for (const auto& k : cases) {
    a->SetPivot(k.pivot);
    EXPECT_EQ(a->AnchoredPosition(), (eng::Vec2{10, 20}));
    EXPECT_EQ(a->WorldRect(), k.rect) << "pivot " << k.pivot.x << "," << k.pivot.y;
  }
}

}  // namespace

namespace {

TEST(Color, HexTextParsesOrLeavesTheColourAlone) {
  // The # is optional and digits are read in pairs: 62 is 98 and 80 is 128. Six digits mean alpha
  // 255, eight include it, and the lengths 0, 4 and 7 are refused.
  const struct {
    const char* text;
    bool ok;
    uint8_t r, g, b, a;
  } cases[] = {
      {"#FF6200", true, 255, 98, 0, 255}, {"ff620080", true, 255, 98, 0, 128},
      {"#00000000", true, 0, 0, 0, 0},    {"#FF62", false, 0, 0, 0, 0},
      {"#GG6200", false, 0, 0, 0, 0},     {"", false, 0, 0, 0, 0},
      {"#FF62000", false, 0, 0, 0, 0},
  };
  for (const auto& k : cases) {
    // Starts as white, which none of the accepted texts gives, so a refused text that still
    // changed the colour would show.
    eng::Color c = eng::Color::White();
    EXPECT_EQ(eng::Color::ParseHex(k.text, c), k.ok) << k.text;
    const eng::Color want = k.ok ? eng::Color::FromBytes(k.r, k.g, k.b, k.a) : eng::Color::White();
    EXPECT_EQ(c, want) << k.text;
    if (k.ok) {
      EXPECT_EQ(eng::Color::ToByte(c.g), k.g) << k.text;
    }
  }
}

}  // namespace
