/*
 * Ends the process with one line on standard error, led by the class's name when a type is given.
 */
#include "engine/core/fatal.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Searching back from the first '<' ignores scopes inside template arguments: a::B<c::D> gives
  // B<c::D>.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Fatal(const char* what) {
  std::fprintf(stderr, "fatal: %s\n", what);
  std::abort();
}

void Fatal(const char* what, const std::type_info& subject) {
  Fatal((TypeName(subject) + ": " + what).c_str());
}
