// A ResourceSet written as C++ source that builds it again, so that a program gets its script without reading it.
#pragma once

#include <string>
#include <string_view>

#include "platform/rc/ResourceTemplate.h"

namespace platform {

// A C++ string literal of any bytes: printable ASCII as it is, everything else as three-digit octal escapes.
std::string CppStringLiteral(std::string_view data);

// The definition of `platform::ResourceSet <functionName>()`, which returns a set equal to `resources`.
std::string ResourceSetSource(const ResourceSet& resources, std::string_view functionName);

}  // namespace platform
