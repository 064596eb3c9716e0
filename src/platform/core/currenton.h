#pragma once
// Currenton<T>: a T that is "the current one" for as long as it lives. Its constructor makes it
// current and its destructor hands "current" back to the T made before it that still lives, so
// a global's lifetime is its owner's lifetime: a test that builds a new owner starts fresh, and
// nothing is ever reset by hand.
//
//   class Session : public Currenton<Session> { ... };
//   Session* s = Session::current();  // the newest living Session, or nullptr
#include <algorithm>
#include <vector>

namespace br::core {

template <class T>
class Currenton {
 public:
  /// The newest living T, or nullptr when none lives.
  static T* current() { return current_; }

  Currenton(const Currenton&) = delete;
  Currenton& operator=(const Currenton&) = delete;

 protected:
  Currenton() {
    living_.push_back(static_cast<T*>(this));
    current_ = living_.back();
  }
  ~Currenton() {
    std::erase(living_, static_cast<T*>(this));
    current_ = living_.empty() ? nullptr : living_.back();
  }

 private:
  // Every living T, oldest first (owners may end in any order), and the newest of them: handles
  // resolve through current() on every look-up, so it is one load, not a search.
  static inline std::vector<T*> living_;
  static inline T* current_ = nullptr;
};

}  // namespace br::core
