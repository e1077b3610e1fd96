#include "host/sync.h"

#include <mutex>

struct CriticalSection::Impl {
    std::recursive_mutex mutex;
};

CriticalSection::CriticalSection() : impl_(new Impl) {}

CriticalSection::~CriticalSection() {
    delete impl_;
}

void CriticalSection::Enter() {
    impl_->mutex.lock();
}

void CriticalSection::Leave() {
    impl_->mutex.unlock();
}

CriticalSection& GetProcessCriticalSection() {
    static CriticalSection section;
    return section;
}

struct NamedMutex::Handle {
    bool owned;
};

NamedMutex::NamedMutex(const char* name, bool initialOwner)
    : cell_(new Handle*(nullptr)), name_(name != nullptr ? name : "") {
    *cell_ = new Handle{initialOwner};
}

NamedMutex::~NamedMutex() {
    delete *cell_;
    delete cell_;
}

bool NamedMutex::HasHandle() const {
    return *cell_ != nullptr;
}

const std::string& NamedMutex::Name() const {
    return name_;
}
