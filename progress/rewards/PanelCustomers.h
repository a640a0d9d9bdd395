#pragma once
// The special-customer window, opened by a tap on the ringing bell of the home screen: a
// tour group to invite (Solitic) or the crowd across the street to win over (Grab). After a
// video, "sure" fills the restaurant with special guests for five minutes; "close" lets them
// go. Closed any other way the icon does not stay silent: a watched video still brings the
// guests, otherwise the bell waits for the next visit.
//
// Template component "PanelCustomers": the window properties; children by name (objsList):
// "Title", "AdLabel", "CloseLabel", "VisitorLabel", "VisitorIcon", and the buttons "ad",
// "sure", "close".
#include "engine/core/Weak.h"
#include "framework/ui/UIWindowBase.h"
#include "ui/home/CustomerState.h"

class PanelHome;

class PanelCustomers : public UIWindowBase {
 public:
  static constexpr const char* ClassName = "PanelCustomers";
  static constexpr int kEventSeconds = 300;

  CustomersType m_CustomersType = CustomersType::Solitic;
  bool watched = false;  // the video was watched: "sure" is showing

  void OpenCustomers(CustomersType type);

  void OnInit() override;
  void OnClose() override;
  void Btn_Ad();
  void Btn_Sure();
  void Btn_Close();

 private:
  void SetLabel(const char* child, const std::string& key);
  void SetHomeState(CustomerState state);
  eng::Weak<PanelHome> home_;
  bool handled_ = false;  // "sure" or "close" decided what the icon does
  bool adPending_ = false;
  int serial_ = 0;
};
