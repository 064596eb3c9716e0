#pragma once
// Test entity types that write every handler they run into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"

namespace br::engine::testing {

/// Lines "<name>.<handler>" in the order the handlers ran.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

/// Journal lines that end in ".<handler>", in order (names only).
inline std::vector<std::string> who_ran(const std::string& handler) {
  std::vector<std::string> names;
  const std::string suffix = "." + handler;
  for (const auto& line : journal()) {
    if (line.size() > suffix.size() && line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0) {
      names.push_back(line.substr(0, line.size() - suffix.size()));
    }
  }
  return names;
}

/// Name given to the next probe made (so its on_create is journalled under it).
inline std::string& next_probe_name() {
  static std::string name = "?";
  return name;
}

/// Records every handler; `hook` (when set) runs after the record, with the handler's name.
class Probe : public Entity {
  BR_ENTITY_TYPE(Probe, Entity)
  std::string name = next_probe_name();
  std::function<void(Probe&, const std::string&)> hook;
  nlohmann::json last_report;

  void on_create() override { note("create"); }
  void on_destroy() override { note("destroy"); }
  void on_clean_up() override { note("clean_up"); }
  void on_begin_step() override { note("begin_step"); }
  void on_alarm(int i) override { note("alarm" + std::to_string(i)); }
  void on_key() override { note("key"); }
  void on_step() override { note("step"); }
  void on_end_step() override { note("end_step"); }
  void on_draw() override { note("draw"); }
  void on_draw_end() override { note("draw_end"); }
  void on_draw_gui() override { note("draw_gui"); }
  void on_draw_gui_end() override { note("draw_gui_end"); }
  void on_user_event(int n) override { note("user" + std::to_string(n)); }
  void on_scene_start() override { note("scene_start"); }
  void on_scene_end() override { note("scene_end"); }
  void on_async_social(const nlohmann::json& r) override {
    last_report = r;
    note("social");
  }
  void on_async_dialog(const nlohmann::json& r) override {
    last_report = r;
    note("dialog");
  }
  void on_animation_end() override { note("animation_end"); }

 private:
  void note(const std::string& handler) {
    journal().push_back(name + "." + handler);
    if (hook) hook(*this, handler);
  }
};

/// A subclass, for "every entity of type T includes subclasses".
class ProbeChild : public Probe {
  BR_ENTITY_TYPE(ProbeChild, Probe)
  static void entity_vars(Vars<ProbeChild>& v) {
    v.add("speed", &ProbeChild::speed);
    v.add("lap", &ProbeChild::lap);
    v.add("armed", &ProbeChild::armed);
  }
  double speed = 0;
  int lap = 0;
  bool armed = false;
};

/// An unrelated type.
class Other : public Entity {
  BR_ENTITY_TYPE(Other, Entity)
};

/// Drops every probe's hook: fixtures call it in TearDown, since hooks capture the test body's
/// locals and the runtime's end (after the body) still runs on_clean_up.
inline void unhook_all(Runtime& rt) {
  rt.for_each_of<Probe>([](Probe& p) { p.hook = nullptr; });
}

/// Makes a named probe of type T.
template <class T = Probe>
T& make_probe(Runtime& rt, const std::string& name, double depth = 0, double x = 0, double y = 0) {
  next_probe_name() = name;
  T* p = rt.create<T>(x, y, depth).get();
  next_probe_name() = "?";
  return *p;
}

}  // namespace br::engine::testing
