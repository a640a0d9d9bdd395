#pragma once
// The controller's calls into the framework and into the restaurant's other managers,
// gathered in one file so the start-up order in ScriptMain reads as a list of steps.
// Each call does nothing when its target is not in the scene (tests build partial scenes).
#include <functional>
#include <string>

namespace eng {
class Node;
}

namespace ControllerCalls {
void InitSceneMgr(eng::Node* controllerNode);
// Opens the launch window; false when there is no window system (then the controller runs
// the launch bar's time itself).
bool OpenLaunch();
void StartLaunch(std::function<void()> onDone);
// Sound sources under the root; music and effects muted as the player set them.
void InitSound(eng::Node* soundRoot, std::function<bool()> muteMusic, std::function<bool()> muteSound);
void PlayBGM(const std::string& name);
void InitRooms();
void InitStaff();
// The first room, and the upgrade badges of every ornament (the tour adds them later).
void OpenFirstRoom(bool upgradeBadges = true);
void InitGuests(int num);
void SetRubbishGuidePass(bool passed);
// The summed offline-earning effect of staff and decorations.
float OfflineEarningBonus();
void OpenLoading();
void CloseLoading();
void CloseLoadingLater(double realSeconds);
void ShowTips(const std::string& text);
// The error screen of a start that failed (template "StartError"), over everything.
void ShowStartError(const std::string& why);
}  // namespace ControllerCalls
