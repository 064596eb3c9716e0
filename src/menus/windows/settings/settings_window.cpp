/*
 * Lays out the settings window and connects each control to its action. on_create makes the close,
 * volume, language and cloud buttons, the title and two web links, and puts them in the element
 * list that on_destroy empties. The volume button opens a second window in front, which the close
 * button shuts before it shuts this one. The links go through open_page, which checks the network
 * and the address before it calls the platform's web page service.
 */
#include "menus/windows/settings/settings_window.h"

#include <cmath>
#include <string>

#include "locale/get_text.h"
#include "menus/windows/settings/volume_window.h"
#include "menus/windows/settings/web_links.h"
#include "menus/windows/window_parts.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"
#include "runtime/scene_change.h"

namespace br::menus {
namespace {

using windows::TextLook;

constexpr double kCloseDx = 172, kCloseDy = -195;
constexpr double kVolumeDy = -123, kLanguageDy = -31, kCloudDy = 61, kLabelDx = 30;
constexpr double kTitleDx = -167, kTitleDy = -211;
// Measured upwards from the window image's bottom edge, unlike the offsets from its point above.
constexpr double kTermsFromBottom = 93, kPrivacyFromBottom = 48;
// Subtracted from the window's depth, since a lower depth is nearer the player.
constexpr double kVolumeDepthInFront = 100;

runtime::RuntimeState& rs() { return runtime::runtime_state(); }

gfx::ImageId image(const char* name) {
  gfx::Renderer* r = app::renderer();
  return r ? r->image(name) : 0;
}

// Does nothing while offline, where the link shows its icon instead. A refused address is logged,
// and a platform without a web page service ignores the tap.
void open_page(std::string_view url) {
  if (!rs().network_exists) return;
  if (!openable_url(url)) {
    log::line("settings: refused to open a page that is not https");
    return;
  }
  if (sdk::WebPage* web = app::platform().services.web_page) web->open(std::string(url));
}

// A link: an undrawn touch box with its underlined text, and the no-network icon over it
// while offline.
void add_link(main_menu_settings& w, double ly, const char* key, std::string_view url) {
  TextLook look;
  look.colour = gfx::c_white;
  look.outline = 5;
  look.letter_height = 16;
  look.wrap_width = look.width_limit = 250;
  look.underline = true;
  auto link =
      windows::make_labelled_button(w.x, ly, w.depth - 2, "spr_settings_link_box", locale::get_text(key), 0, look);
  ui::castomize_button* b = link.get();
  if (!b) return;
  // The handler needs its own copy, because a string_view does not keep its text alive until a
  // later tap.
  const std::string address(url);
  b->left_released_handler = [address](ui::castomize_button&) { open_page(address); };
  // Takes over the button's drawing: the box image serves the touch area only, and the text is
  // drawn here.
  b->draw_handler = [](ui::castomize_button& self) {
    if (ui::text_drawer* t = self.text_id.get()) t->draw_generated_text();
    gfx::Renderer* r = app::renderer();
    if (!r || rs().network_exists) return;
    const double s = 0.45 * self.draw_scale;
    // The icon pulses between alpha 0.3 and 0.9, as the sine's absolute value runs from 0 to 1.
    r->draw_image_ext(r->image("spr_network_not_exists"), 0, self.x, self.y, s, s, 0, gfx::c_white,
                      0.3 + 0.6 * std::abs(std::sin(windows::now_ms() / 400)));
  };
  w.elements.add_element(link);
}

TextLook button_label(double letters) {
  TextLook look;
  look.letter_height = letters;
  look.wrap_width = 160;
  look.width_limit = 140;
  return look;
}

}  // namespace

// Allows one settings window at a time: a call while one exists, or without a running scene, does
// nothing.
void create_settings_window(double x, double y, double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt || rt->count_of<main_menu_settings>() > 0) return;
  rt->create<main_menu_settings>(x, y, depth);
}

void main_menu_settings::on_create() {
  window_image = image("spr_settings_window");
  elements.add_element(ui::create_block_touchscreen(depth + 5, false, handle()));
  // Handlers hold this handle and look the window up at the tap, so a tap after its destruction
  // does nothing.
  const auto self = handle_as<main_menu_settings>();

  auto close = windows::make_close_button(x + kCloseDx, y + kCloseDy, depth - 5, [self] {
    if (main_menu_settings* w = self.get()) w->close_action();
  });
  elements.add_element(close);

  auto volume = windows::make_labelled_button(x, y + kVolumeDy, depth - 2, "spr_settings_volume_btn",
                                              locale::get_text("volume_CAPS"), kLabelDx, button_label(19.5));
  if (ui::castomize_button* b = volume.get())
    b->left_released_handler = [self](ui::castomize_button&) {
      if (main_menu_settings* w = self.get()) w->open_volume();
    };
  elements.add_element(volume);

  auto language = windows::make_labelled_button(x, y + kLanguageDy, depth - 2, "spr_settings_language_btn",
                                                locale::get_text("lang_CAPS"), kLabelDx, button_label(19.5));
  // This handler needs no window handle, as it only asks for a change to the language scene.
  if (ui::castomize_button* b = language.get())
    b->left_released_handler = [](ui::castomize_button&) { runtime::room_goto_ext("rm_select_language"); };
  elements.add_element(language);

  cloud_button = create_cloud_button(x, y + kCloudDy, depth - 2);
  elements.add_element(cloud_button);

  TextLook title;
  title.halign = 0;
  title.letter_height = 21;
  title.wrap_width = 250;
  title.width_limit = 155;
  elements.add_element(
      windows::make_text(locale::get_text("settings_CAPS"), x + kTitleDx, y + kTitleDy, depth - 1, title));

  // The links hang from the image's bottom edge. With y 360, an origin 250 down and a height of
  // 500 the edge is at 610, so the links stand at 517 and 562. Without an image the window's point
  // takes the edge's place.
  double bottom = y;
  if (gfx::Renderer* r = app::renderer(); r && window_image) {
    const gfx::ImageInfo& info = r->images().info(window_image);
    bottom = y - info.yorigin + info.height;
  }
  // The terms address depends on the operating system, while the privacy address is the same for
  // each.
  add_link(*this, bottom - kTermsFromBottom, "terms_of_use", terms_of_use_url(app::platform().os));
  add_link(*this, bottom - kPrivacyFromBottom, "privacy_policy", kPrivacyPolicyUrl);
}

void main_menu_settings::open_volume() {
  // Centred on the view rather than on this window, and far enough in front to clear this window's
  // controls, which reach only 5 below its depth.
  create_volume_window(rs().view_width / 2, rs().view_height / 2, depth - kVolumeDepthInFront);
}

// Closes one layer per tap: if a volume window is open it is destroyed and the settings stay, and
// the next tap destroys the settings window.
void main_menu_settings::close_action() {
  bool closed_volume = false;
  runtime().for_each_of<volume_settings>([&](volume_settings& v) {
    v.destroy();
    closed_volume = true;
  });
  if (!closed_volume) destroy();
}

void main_menu_settings::on_destroy() { elements.destroy_elements(); }

void main_menu_settings::on_draw() {
  if (gfx::Renderer* r = app::renderer()) r->draw_image_ext(window_image, 0, x, y, 1, 1, 0, gfx::c_white, image_alpha);
}

}  // namespace br::menus
