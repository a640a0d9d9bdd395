/*
 * Keeps at most one side game on top of the restaurant. Load makes the scene from its template,
 * Awake records it in g_current, and Leave clears that, destroys the scene and brings the
 * restaurant's windows back. Install routes the home screen's and the door front's hooks into
 * Load, with the farm name opening the backyard room instead.
 */
#include "sidegames/scenes/SideGameScene.h"

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/store/Prefs.h"
#include "framework/pool/PoolManager.h"
#include "framework/pool/ResPath.h"
#include "framework/ui/UILayerManager.h"
#include "framework/ui/UIManager.h"
#include "sim/rooms/RoomMgr.h"
#include "sim/rubbish/CoinCollect.h"
#include "ui/home/PanelHome.h"

namespace {
SideGameScene* g_current = nullptr;
constexpr const char* kFarmScene = "PlayScene";
}  // namespace

SideGameScene* SideGameScene::Current() { return g_current; }

std::vector<std::string> SideGameScene::BuildScenes() {
  return {"GameScene", kBallon, kMaze, kFarmScene, "LoadingScene"};
}

SideGameScene* SideGameScene::Load(const std::string& name) {
  // The scene that is up wins, even when the other game's name is asked for.
  if (g_current) {
    SetRestaurantWindowsShown(false);  // the home may have hidden the whole root meanwhile
    return g_current;
  }
  if ((name != kBallon && name != kMaze) || !ResPath::GetPath(name)) {
    eng::Log::Warning("SideGameScene: no side game " + name);
    // The caller may have hidden the UI root before asking; without this a refused name would
    // leave the player with no windows.
    if (eng::Node* root = UIManager::UIManagerGo()) root->SetActive(true);
    return nullptr;
  }
  eng::Node* node = PoolManager::CreateObject(name, nullptr, true);
  auto* scene = node ? node->GetComponent<SideGameScene>() : nullptr;
  if (!scene) {
    // The node is destroyed before the throw, so a broken template leaves nothing behind on the
    // screen.
    if (node) PoolManager::Destory(node);
    throw std::runtime_error("the template " + name + " has no SideGameScene component");
  }
  SetRestaurantWindowsShown(false);
  return scene;
}

// The home's "Rope" hides the whole UI root before it loads; the side game brings back the
// root's top layers (the video's loading window, tips, the save notice) and hides the
// restaurant's windows instead.
void SideGameScene::SetRestaurantWindowsShown(bool shown) {
  eng::Node* root = UIManager::UIManagerGo();
  if (!root) return;
  // The root is switched on in both cases; shown only decides about the five layers listed below.
  root->SetActive(true);
  UILayerManager* layers = UIManager::LayerManager();
  if (!layers || layers->UICameraList.empty()) return;
  for (UIType t : {UIType::GameUI, UIType::Fixed, UIType::Normal, UIType::TopBar, UIType::Upper})
    if (eng::Node* n = layers->LayerRoot(layers->UICameraList.front(), t)) n->SetActive(shown);
}

void SideGameScene::Awake() { g_current = this; }

void SideGameScene::OnDestroy() {
  // A scene destroyed late must not clear the pointer to a newer one.
  if (g_current == this) g_current = nullptr;
}

void SideGameScene::Leave(Currency currency, int64_t amount) {
  // A second call would destroy the node again and repeat the burst.
  if (leaving_) return;
  leaving_ = true;
  // Stores which game comes next: with levelAfter 2, "levelnumber" becomes 2.
  eng::Prefs::SetInt(kLevelNumber, levelAfter);
  // Cleared before the node is destroyed, so Current() doesn't hand out a scene that is on its way
  // out and Load can make a new one.
  if (g_current == this) g_current = nullptr;
  PoolManager::Destory(GetNode());
  // The windows come back before the burst, which flies towards the balances shown there.
  SetRestaurantWindowsShown(true);
  if (amount > 0 && CoinCollect::Inst)
    CoinCollect::Inst->BoombToCollect(static_cast<int>(amount), currency, nullptr);
}

void SideGameScene::Install() {
  PanelHome::Hooks().buildScenes = [] { return BuildScenes(); };
  PanelHome::Hooks().loadSceneAdditive = [](const std::string& name) {
    if (name == kFarmScene) {
      // The farm is the backyard of this restaurant.
      if (eng::Node* root = UIManager::UIManagerGo()) root->SetActive(true);
      if (RoomMgr::Inst) RoomMgr::Inst->OpenRoom(Room::Backyard);
      return;
    }
    Load(name);
  };
  RoomMgr::Hooks().openBallon = [] { Load(kBallon); };
  RoomMgr::Hooks().openMaze = [] { Load(kMaze); };
}

// Only forgets the pointer; it destroys no scene.
void SideGameScene::ResetForTests() { g_current = nullptr; }
