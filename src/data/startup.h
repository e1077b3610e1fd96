// The start-up routine: everything that must exist before the main sequence, in one fixed order. It loads
// the data modules once (stopping with a message naming the module or export that is missing), fills the
// tables whose words come from them (characters, actions, levels, bosses), loads the modules twice more as
// the order asks (those calls change nothing) and registers what must be released at exit on its own exit
// list, which runs last registered first. main calls RunStartup before the program's entry point.
#pragma once
#include <cstddef>
#include <vector>

// Exit registrations of the start-up routine.
class StartupExitList {
  public:
    using Routine = void (*)();
    void Register(const char* name, Routine routine);
    // Runs every registered routine once, last registered first, and empties the list.
    void RunAll();
    size_t Size() const { return entries_.size(); }
    const char* NameAt(size_t i) const { return entries_[i].name; }

  private:
    struct Entry {
        const char* name;
        Routine routine;
    };
    std::vector<Entry> entries_;
};

// Runs the start-up order, registering into `exits`. Once per process: a second call does nothing.
void RunStartupSequence(StartupExitList& exits);

// RunStartupSequence on the process's list, which runs at process exit.
void RunStartup();
