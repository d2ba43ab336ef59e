// The password a first start offers: a setting of the build (the CMake cache variable
// HORALIS_DEFAULT_PASSWORD). CMake writes it into one generated source file, made from
// default_password.cpp.in, so that a changed setting rebuilds that file alone.
#pragma once

#include <string_view>

namespace horalis {

extern const std::string_view kDefaultPassword;

}  // namespace horalis
