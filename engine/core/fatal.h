#pragma once

#include <string>
#include <typeinfo>

// The class's name as it is written in code, without its namespace.
std::string TypeName(const std::type_info& type);

// Ends the process over a programming error that leaves no way to go on.
[[noreturn]] void Fatal(const char* what);
[[noreturn]] void Fatal(const char* what, const std::type_info& subject);
