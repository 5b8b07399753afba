#pragma once

#include <string>

// The calls that led here, innermost first, one "program(+offset)" a line: addr2line reads those.
std::string CaptureStackTrace();
