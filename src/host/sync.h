// The platform's critical section and named mutex.
#pragma once
#include <string>

// A recursive lock. The one process-wide instance guards render-target creation and the movie
// player's frame update; every other service is used from the game thread alone.
class CriticalSection {
  public:
    CriticalSection();
    ~CriticalSection();
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    void Enter();
    void Leave();

  private:
    struct Impl;
    Impl* impl_;
};

// The process-wide critical section.
CriticalSection& GetProcessCriticalSection();

// A named mutex as the program uses it: created (without being waited on) and destroyed. Another
// copy of the game is detected by the instance lock, not by this object. HasHandle is false when the
// creation failed.
class NamedMutex {
  public:
    NamedMutex(const char* name, bool initialOwner);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;
    bool HasHandle() const;
    const std::string& Name() const;

  private:
    struct Handle;
    Handle** cell_;
    std::string name_;
};
