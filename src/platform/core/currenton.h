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
  static T* current() { return living().empty() ? nullptr : living().back(); }

  Currenton(const Currenton&) = delete;
  Currenton& operator=(const Currenton&) = delete;

 protected:
  Currenton() { living().push_back(static_cast<T*>(this)); }
  ~Currenton() { std::erase(living(), static_cast<T*>(this)); }

 private:
  // Every living T, oldest first: owners may end in any order.
  static std::vector<T*>& living() {
    static std::vector<T*> all;
    return all;
  }
};

}  // namespace br::core
