/*
 * Describes tutorials as nested rows: a sequence has an id and its steps in vector order, and each
 * step carries its own flags, texts, paths and offset.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

// One tutorial step.
struct GuideItem {
  bool isGuided = false;
  bool isShowSkip = false;
  bool isShowHind = false;
  bool isShowTip = false;
  bool isForceGuide = false;
  std::vector<std::string> guidePathInHierarchy;
  std::string forcePathInHierarchy;
  std::string tipText;
  std::string popoText;
  bool isClick = false;
  bool isToNext = false;
  bool isAnim = false;
  int pos = 0;
  std::array<float, 2> hindOffset{};  // x, y
};

// One tutorial sequence ("Level", "OutDoor", ...).
struct GuideData {
  std::string id;
  std::vector<GuideItem> items;
};
