// The headless host: a set of services that lives as long as a Host does.
#pragma once

#include <memory>

#include "host/types.h"

namespace sortie::headless {

// The host functions are free functions, so only one Host can exist at a time.
class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // Loads and starts the chosen modules and raises GlobelParamInit.
  void Start();

  template <class S>
  static S& Find() {
    static const std::size_t slot = slots_taken_++;
    auto& services = current_->services_;
    if (slot >= services.size() || !services[slot]) {
      // Made first: its constructor may ask for other services.
      auto service = std::make_shared<S>();
      services.resize(slots_taken_);
      services[slot] = std::move(service);
    }
    return *static_cast<S*>(services[slot].get());
  }

 private:
  static inline Host* current_ = nullptr;
  static inline std::size_t slots_taken_ = 0;
  std::vector<std::shared_ptr<void>> services_;
};

// The current host's one instance of a service, made when first asked for.
template <class S>
S& Service() {
  return Host::Find<S>();
}

// Declared at namespace scope: runs at the end of every Host::Start.
struct AfterStart {
  explicit AfterStart(void (*hook)());
};

// Calendar time: the world's start time plus what the virtual clock has run.
Seconds CalendarTime();

}  // namespace sortie::headless
