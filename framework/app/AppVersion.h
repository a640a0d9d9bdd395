#pragma once
#include <string>

// The app's version name ("0.1.0"), from the build.
const std::string& AppVersionName();
