// Every template the path table lists is made, so a broken template fails here under its own
// name: its structure, its component types and properties, its references, the sprites its
// images ask for and the text keys its labels ask for.
//
// The component types of every layer are registered by EveryLayer.h: a layer that lists
// templates of its own adds its registration call there.
#include <string>
#include <vector>

#include "engine/render/SpriteCatalog.h"
#include "engine/widgets/Image.h"
#include "framework/language/LanguageCompoment.h"
#include "tests/framework/templates/EveryLayer.h"
#include "tests/framework/unit/FrameworkFixture.h"

namespace {

// "Root/A/B" from the template's root down to the node.
std::string PathOf(const eng::Node* n, const eng::Node* root) {
  std::string path = n->Name();
  for (const eng::Node* p = n; p != root && p->Parent();) {
    p = p->Parent();
    path = p->Name() + "/" + path;
  }
  return path;
}

class EveryTemplate : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    RegisterEveryLayersComponents();
  }
};

TEST_F(EveryTemplate, InThePathTableIsMadeWithoutAFault) {
  eng::LogCapture log;
  ResPath::Init();
  LanguageManager::Init();
  ASSERT_EQ(log.Count(eng::LogLevel::Error), 0) << "the path table itself";
  ASSERT_FALSE(ResPath::Entries().empty());
  for (const auto& [name, path] : ResPath::Entries()) {
    SCOPED_TRACE("template " + name + " (" + path + ")");
    log.Clear();
    eng::Node* made = nullptr;
    try {
      made = PoolManager::CreateObject(name, nullptr, true);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
      continue;
    }
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), name);
    for (const eng::LogEntry& e : log.Entries())
      EXPECT_NE(e.level, eng::LogLevel::Error) << "logged while it was made: " << e.text;

    std::vector<eng::Image*> images;
    made->GetComponentsInChildren(images, true);
    for (eng::Image* img : images) {
      if (img->Sprite().empty()) continue;
      EXPECT_TRUE(eng::SpriteCatalog::Inst().Has(img->Sprite()))
          << PathOf(img->GetNode(), made) << " asks for the unknown sprite \"" << img->Sprite() << "\"";
    }
    std::vector<LanguageCompoment*> labels;
    made->GetComponentsInChildren(labels, true);
    for (LanguageCompoment* l : labels)
      EXPECT_TRUE(LanguageManager::GetLanguage(l->languageKey))
          << PathOf(l->GetNode(), made) << " asks for the unknown text key \"" << l->languageKey << "\"";
    PoolManager::Destory(made);
    run().Step();
  }
}

}  // namespace
