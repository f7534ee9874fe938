// A named lock that holds against every process of every user. It leaves no file behind, and goes
// with its process however that ends.
#pragma once

#include "platform/core/AnsiString.h"

class TSystemLock {
 public:
  enum class Outcome { Taken, HeldElsewhere, Failed };

  TSystemLock() = default;
  ~TSystemLock() { Release(); }
  TSystemLock(const TSystemLock&) = delete;
  TSystemLock& operator=(const TSystemLock&) = delete;

  // Tests and takes the lock in one step, without waiting. A name held before is released first.
  Outcome TryTake(const AnsiString& name);
  void Release();

 private:
  int FSocket = -1;
};
