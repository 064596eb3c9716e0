/*
 * Feeds hand-built input frames to check_input and reads binding names through get_string_key,
 * both of which look into the map kept in editor_keys_state().ud. input_sett_init has to fill that
 * map first: without it no action answers and names read as dashes. The map has a keyboard part,
 * which also holds the Shift option, and a mouse part. Tests change bindings by writing into it
 * directly, and ud_save and ud_load carry it through storage.
 */
#include "runtime/dev/editor_keys.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/storage/protected_file.h"
#include "support/headless.h"

namespace {

using namespace br::runtime;
using br::input::Frame;
using br::input::MouseButton;
using K = input_key;
using T = input_type;

class EditorKeys : public br::test::HeadlessTest {
 protected:
  // Sets the key as pressed and held together, like the first frame of a real press, so it
  // satisfies actions that want a press as well as those that want a hold.
  static Frame key_pressed(int code) {
    Frame f;
    f.keys_pressed.set(static_cast<std::size_t>(code));
    f.keys_held.set(static_cast<std::size_t>(code));
    return f;
  }
};

TEST_F(EditorKeys, DefaultBindingsAnswerTheirKeysAndButtons) {
  input_sett_init();
  struct Case {
    K action;
    Frame frame;
    bool expected;
  };
  Frame mouse_left;
  // Only the held bit is set, so the mouse cases depend on the default type of the move actions
  // accepting a hold.
  mouse_left.mouse_held.set(1);
  Frame mouse_middle;
  mouse_middle.mouse_held.set(3);
  Frame wheel_up;
  wheel_up.wheel_y = 1;
  Frame wheel_down;
  wheel_down.wheel_y = -1;
  // Two actions may share one binding: key 79 answers both one_object_mode and
  // terrain_redact_mode, and the left button answers both move actions. The false rows check that
  // a neighbouring key, button or wheel direction does not trigger an action.
  const Case cases[] = {
      {K::depth_plus, key_pressed(38), true},
      {K::depth_minus, key_pressed(40), true},
      {K::depth_minus, key_pressed(38), false},
      {K::center_cam, key_pressed(67), true},
      {K::hide_object, key_pressed(72), true},
      {K::one_object_mode, key_pressed(79), true},
      {K::terrain_redact_mode, key_pressed(79), true},
      {K::run_race, key_pressed(32), true},
      {K::rotate_obj, key_pressed(82), true},
      {K::scale_obj, key_pressed(81), true},
      {K::delete_obj, key_pressed(46), true},
      {K::target, key_pressed(84), true},
      {K::edit, key_pressed(69), true},
      {K::screen_zone, key_pressed(18), true},
      {K::zoom_in, wheel_up, true},
      {K::zoom_in, wheel_down, false},
      {K::zoom_out, wheel_down, true},
      {K::move_cam, mouse_middle, true},
      {K::move_cam, mouse_left, false},
      {K::move_obj, mouse_left, true},
      {K::move_terrain, mouse_left, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check_input(c.frame, c.action, default_input_type(c.action)), c.expected) << input_key_name(c.action);
  }
}

TEST_F(EditorKeys, InputTypesTellPressHoldAndRelease) {
  input_sett_init();
  Frame held;
  // Held without pressed is a later frame of a long press, so the press check must fail while the
  // hold check passes.
  held.keys_held.set(46);
  Frame released;
  released.keys_released.set(46);
  EXPECT_FALSE(check_input(held, K::delete_obj, T::press));
  EXPECT_TRUE(check_input(held, K::delete_obj, T::hold));
  EXPECT_TRUE(check_input(released, K::delete_obj, T::release));
  Frame wheel;
  wheel.wheel_y = 2;
  EXPECT_FALSE(check_input(wheel, K::zoom_in, T::hold));  // a wheel is never held or released
  EXPECT_FALSE(check_input(wheel, K::zoom_in, T::release));
}

TEST_F(EditorKeys, ShiftGateHoldsTheMoveActionsBack) {
  input_sett_init();
  // With this option on, the move actions need Shift as well as their button. The same drag is
  // refused first and accepted once key 16 is held.
  editor_keys_state().ud["input_keyboard"]["shift_to_move_objects"] = true;
  Frame drag;
  drag.mouse_held.set(1);
  drag.mouse_pressed.set(1);
  EXPECT_FALSE(check_input(drag, K::move_obj, T::hold));
  EXPECT_FALSE(check_input(drag, K::move_terrain, T::press));
  drag.keys_held.set(16);
  EXPECT_TRUE(check_input(drag, K::move_obj, T::hold));
}

TEST_F(EditorKeys, NoMapMeansNothingIsPressed) {
  EXPECT_FALSE(check_input(key_pressed(46), K::delete_obj, T::press));
  EXPECT_EQ(get_string_key(K::delete_obj), "---");
}

TEST_F(EditorKeys, DisplayNamesOfTheBindings) {
  input_sett_init();
  struct Case {
    K action;
    const char* name;
  };
  const Case defaults[] = {{K::delete_obj, "DEL"},   {K::center_cam, "C"},        {K::move_cam, "MOUSE MIDDLE"},
                           {K::zoom_in, "WHELL UP"}, {K::zoom_out, "WHELL DOWN"}, {K::run_race, "SPACE"},
                           {K::screen_zone, "ALT"},  {K::depth_plus, "UP"},       {K::move_obj, "MOUSE LEFT"}};
  for (const Case& c : defaults) EXPECT_EQ(get_string_key(c.action), c.name);
  auto& kb = editor_keys_state().ud["input_keyboard"];
  const std::pair<int, const char*> keys[] = {{115, "F4"}, {99, "NUM 3"}, {163, "RIGHT CONTROL"},
                                              {55, "7"},   {90, "Z"},     {186, "---"}};
  // Each code is written over the edit binding in turn and the name read back. Letters and digits
  // show as their own character, 90 as Z and 55 as 7, keypad and side keys get longer names, and
  // 186, which has no name, shows as dashes.
  for (const auto& [code, name] : keys) {
    kb[input_key_name(K::edit)] = code;
    EXPECT_EQ(get_string_key(K::edit), name) << code;
  }
}

TEST_F(EditorKeys, InitKeepsBindingsUnlessResetAndSavesTheMap) {
  input_sett_init();
  editor_keys_state().ud["input_keyboard"][input_key_name(K::edit)] = 90;
  // A plain second call keeps the changed binding, so 90 still reads as Z. Passing true puts the
  // default back, which reads as E.
  input_sett_init();
  EXPECT_EQ(get_string_key(K::edit), "Z");
  input_sett_init(true);
  EXPECT_EQ(get_string_key(K::edit), "E");
  editor_keys_state().ud["input_keyboard"][input_key_name(K::edit)] = 90;
  ud_save();
  // Emptying the map in memory makes sure that the Z read below came from storage.
  editor_keys_state().ud = nullptr;
  ud_load();
  EXPECT_EQ(get_string_key(K::edit), "Z");
  EXPECT_EQ(br::storage::load_protected("settings.map").map->at("input_keyboard").at("shift_to_move_objects"), false);
}

TEST_F(EditorKeys, BadStoredBindingsFallBackToTheDefaults) {
  // A text where a key code belongs, a number where the option needs true or false, and a mouse
  // button that does not exist. Even without a reset, input_sett_init replaces each of them with
  // its default.
  editor_keys_state().ud = {{"input_keyboard", {{input_key_name(K::edit), "x"}, {"shift_to_move_objects", 3}}},
                            {"input_mouse", {{input_key_name(K::move_cam), 9}}}};
  input_sett_init();
  EXPECT_EQ(get_string_key(K::edit), "E");
  EXPECT_EQ(get_string_key(K::move_cam), "MOUSE MIDDLE");
  EXPECT_EQ(editor_keys_state().ud["input_keyboard"]["shift_to_move_objects"], false);
}

}  // namespace
