/*
 * Runs the street in front of the restaurant: the sign with its name, the two side-game entrances
 * and the passers-by. Bind finds the nodes and connects the rename event and buttons, OnOpen
 * refreshes what depends on language and level, and Update sends out walkers on a timer. The
 * restaurant's level index decides both how the side games look and what their buttons do, so the
 * two tests have to agree.
 */
#include "sim/rooms/OutDoor.h"

#include "data/models/DataManager.h"
#include "data/models/Restaurant.h"
#include "engine/base/Random.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/interact/Animator.h"
#include "engine/interact/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "data/profile/PlayerInfo.h"
#include "sim/tables/Ornament.h"
#include "sim/rooms/RestaurantName.h"
#include "sim/rooms/RoomActors.h"
#include "sim/rooms/RoomMgr.h"

namespace {
int LevelIndex() {
  // Without the Restaurant model the level reads as 0, which keeps the side games closed.
  return DataManager::HasModle<Restaurant>() ? DataManager::GetModle<Restaurant>().Level() : 0;
}

// Half transparent and still below level index 2, opaque and moving from there on.
void SetSideGameLook(eng::Node* image, bool open) {
  if (!image) return;
  auto* group = image->GetComponent<eng::CanvasGroup>();
  // The group is added on the first call if the image has none; later calls find it again.
  if (!group) group = image->AddComponent<eng::CanvasGroup>();
  group->SetAlpha(open ? 1.0f : 0.5f);
  if (auto* anim = image->GetComponent<eng::Animator>()) {
    if (!open) anim->Rebind();  // back to rest before it stops
    anim->SetEnabled(open);
  }
}
}  // namespace

void OutDoor::Bind() {
  door = FindOrnament("door");
  windows = FindOrnaments("window");
  wall = FindOrnament("wall");
  signBoard = FindOrnament("signBoard");
  table1 = FindOrnament("Bench1");
  table2 = FindOrnament("Bench2");
  if (content && !ballon) ballon = content->FindDeep("Ballon");
  if (content && !maze) maze = content->FindDeep("Maze");
  if (content && !parent) parent = content->FindDeep("Guests");
  if (eng::Node* name = signBoard ? signBoard->GetNode()->FindChild("Name") : nullptr) {
    signName = name->GetComponent<eng::Text>();
    // A non-negative id means the rename handler is already connected, so it isn't added twice.
    if (signName && nameAction_ < 0) {
      signName->SetText(ShownRestaurantName());
      // The handler uses `this`, so its id is kept and OnDestroy removes it; otherwise a rename
      // after the room is gone would reach a dead object.
      nameAction_ = PlayerInfo::Inst().NameAction.Add([this](const std::string& n) { signName->SetText(n); });
    }
  }
  BindRoomButton("BtnHouse", Room::HouseIn);
  if (auto* b = ballon ? ballon->GetComponent<eng::Button>() : nullptr)
    b->onClick.Add([this] { Btn_Ballon(); });
  if (auto* b = maze ? maze->GetComponent<eng::Button>() : nullptr) b->onClick.Add([this] { Btn_Maze(); });
}

std::vector<Ornament*> OutDoor::Furniture(int type) {
  auto one = [](Ornament* o) { return o ? std::vector<Ornament*>{o} : std::vector<Ornament*>{}; };
  switch (type) {
    case 0:
      return one(door);
    case 1:
      return windows;
    case 2:
      return one(wall);
    case 3:
      return one(signBoard);
    case 4:
      return one(table1);
    case 5:
      return one(table2);
    default:
      return {};
  }
}

void OutDoor::OnOpen(float time) {
  // Comes first because its set-up may be what runs Bind and finds the sign and the images used
  // below.
  BaseRoom::OnOpen(time);
  // The texts are loaded by now: an unnamed restaurant's sign reads the default in the language.
  if (signName) signName->SetText(ShownRestaurantName());
  const bool open = LevelIndex() >= 2;
  SetSideGameLook(ballon, open);
  SetSideGameLook(maze, open);
}

void OutDoor::Update() {
  // Passers-by walk whether the door front is shown or not.
  spwanTimer += static_cast<float>(eng::Time::DeltaTime());
  if (spwanTimer >= spwanTime) {
    // Starts again from 0 and drops any excess, so a long frame yields one walker, not a burst.
    spwanTimer = 0.0f;
    SpawnPasser();
  }
}

void OutDoor::SpawnPasser() {
  if (spawnPos.empty() || endPos.empty() || !parent) return;
  const double v = eng::Random::Inst().NextDouble();
  const int a = eng::Random::Inst().Range(0, static_cast<int>(spawnPos.size()));
  // Start and end points are paired by index. With 3 starts and 2 ends, drawing index 2 has no
  // partner and this turn makes nobody.
  if (a >= static_cast<int>(endPos.size())) return;
  // Half the walkers go from start to end and the other half take the same pair the other way.
  PathPoint* from = v < 0.5 ? spawnPos[a] : endPos[a];
  PathPoint* to = v < 0.5 ? endPos[a] : spawnPos[a];
  // Only a figure really made is counted; a null result leaves the number alone.
  if (RoomActors::SpawnPasserBy(parent, from, to)) ++passersMade;
}

void OutDoor::EnterHouse() { EnterRoom(Room::HouseIn); }

void OutDoor::Btn_Ballon() {
  // For whole levels this is the same limit as the `>= 2` in OnOpen; change them together, or an
  // opaque image could still answer with the tip.
  if (LevelIndex() > 1) {
    if (RoomMgr::Hooks().openBallon) RoomMgr::Hooks().openBallon();
  } else if (RoomMgr::Hooks().showTip) {
    RoomMgr::Hooks().showTip("dpdjts");
  }
}

void OutDoor::Btn_Maze() {
  if (LevelIndex() > 1) {
    if (RoomMgr::Hooks().openMaze) RoomMgr::Hooks().openMaze();
  } else if (RoomMgr::Hooks().showTip) {
    RoomMgr::Hooks().showTip("dpdjts");
  }
}

void OutDoor::OnDestroy() {
  if (nameAction_ >= 0) PlayerInfo::Inst().NameAction.Remove(nameAction_);
  // Back to "not connected", so the id can't be removed a second time.
  nameAction_ = -1;
  BaseRoom::OnDestroy();
}
