/*
 * Gives the build's version as one shared string, "0.0.0" when the build defines none.
 */
#include "framework/app/AppVersion.h"

#ifndef IC_APP_VERSION
#define IC_APP_VERSION "0.0.0"
#endif

const std::string& AppVersionName() {
  static const std::string version = IC_APP_VERSION;
  return version;
}
