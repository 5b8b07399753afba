#pragma once

#include <stdexcept>

// Content that is missing or wrong. The message names the file and the place in it.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
