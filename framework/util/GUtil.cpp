#include "framework/util/GUtil.h"

#include <fstream>
#include <sstream>

#include "engine/render/SpriteCatalog.h"

namespace {
std::function<bool()>& Probe() {
  static std::function<bool()> probe;
  return probe;
}

// A default route (destination 00000000) on any interface but loopback.
bool HasDefaultRoute() {
  std::ifstream routes("/proc/net/route");
  if (!routes) return true;  // nothing to ask: assume reachable rather than lock the player out
  std::string line;
  std::getline(routes, line);  // header
  while (std::getline(routes, line)) {
    std::istringstream in(line);
    std::string iface, destination;
    if (in >> iface >> destination && destination == "00000000" && iface != "lo") return true;
  }
  return false;
}
}  // namespace

std::string GUtil::GetSprite(const std::string& imageName) {
  return eng::SpriteCatalog::Inst().Has(imageName) ? imageName : std::string();
}

bool GUtil::IsNetworkConnected() { return Probe() ? Probe()() : HasDefaultRoute(); }

void GUtil::SetReachabilityProbe(std::function<bool()> probe) { Probe() = std::move(probe); }

void GUtil::ResetForTests() { Probe() = nullptr; }
