// SPDX-License-Identifier: MIT
#pragma once

#include "UserInfo.h"

#include <string>

// The same record mapped by hand onto two general-purpose JSON libraries, as a yardstick.
namespace ReferenceJson {
UserInfo readNlohmann(const std::string &json);
std::string writeNlohmann(const UserInfo &u);
UserInfo readBoost(const std::string &json);
UserInfo readSimdjson(const std::string &json); // DOM API, SIMD kernel picked at run time
std::string writeBoost(const UserInfo &u);
} // namespace ReferenceJson
