// The class of every exception that the platform raises. Its text is meant for the user.
#pragma once

#include <stdexcept>

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
