/*
 * Creates the pieces that several menu screens place, each returned as a handle that may be empty
 * or yield null, so callers test it before use. Sizes are taken from the image or the view at
 * creation and are not updated here afterwards. Without a renderer the entities are still made,
 * but images and text measuring are left out.
 */
#include "menus/race_menus/screen_parts.h"

#include <string>

#include "locale/get_text.h"
#include "platform/app/platform.h"
#include "platform/core/log.h"
#include "platform/gfx/renderer.h"
#include "runtime/runtime_state.h"

namespace br::menus {
namespace {

constexpr gfx::Colour kInk{31, 36, 64, 255};
constexpr double kTitleOutline = 5;
constexpr double kButtonOutline = 4;
constexpr double kButtonLabelRoom = 0.78;  // of the button's width
constexpr double kDesignWidth = 1024, kDesignHeight = 575;

}  // namespace

engine::Handle<ui::text_drawer> create_screen_title(std::string_view key, double x, double y, double max_width,
                                                    int halign, double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  auto handle = rt->create<ui::text_drawer>(x, y, depth);
  ui::text_drawer* t = handle.get();
  if (!t) return handle;
  // The title keeps the text key itself, unlike create_text_button, which looks the text up at
  // once and passes on the result.
  t->string_name = std::string(key);
  t->symbol_height = kTitleLetterHeight;
  t->max_width_value = max_width;
  t->halign = halign;
  t->color_outline = kInk;
  t->outline_width = kTitleOutline;
  // Comes last, once the key, letter height, width limit and outline it has to work with are set.
  if (app::renderer()) t->init_text();
  return handle;
}

engine::Handle<ui::castomize_button> create_text_button(double x, double y, double depth, std::string_view image,
                                                        std::string_view key) {
  gfx::Renderer* r = app::renderer();
  const gfx::ImageId id = r ? r->image(image) : 0;
  // Used when there is no renderer or no image to measure. Otherwise the label gets 78 percent of
  // the image's width: 156 for an image 200 wide.
  double room = 150;
  if (r && id) room = r->images().info(id).width * kButtonLabelRoom;
  // The label is set up in the callback, which captures the room by value and so does not depend
  // on this function's locals.
  return ui::create_labelled_button(x, y, depth, id, locale::get_text(std::string(key)), false,
                                    ui::label_holding::text_id, [room](ui::text_drawer& t) {
                                      t.symbol_height = kButtonLetterHeight;
                                      t.max_width_value = room;
                                      t.color_outline = kInk;
                                      t.outline_width = kButtonOutline;
                                    });
}

engine::Handle<ui::castomize_decoration> create_stretched_frame(std::string_view image, double depth) {
  engine::Runtime* rt = engine::Runtime::current();
  if (!rt) return {};
  const runtime::RuntimeState& view = runtime::runtime_state();
  auto handle = rt->create<ui::castomize_decoration>(view.view_delta_w, view.view_delta_h, depth);
  ui::castomize_decoration* frame = handle.get();
  if (!frame) return handle;
  if (gfx::Renderer* r = app::renderer()) frame->sprite_index = r->image(image);
  // Each axis is scaled on its own, so the frame fills the view even if its proportions change: a
  // view of 1280 by 575 gives 1.25 across and 1 down.
  frame->image_xscale = view.view_width / kDesignWidth;
  frame->image_yscale = view.view_height / kDesignHeight;
  return handle;
}

// An empty maker is not an error: the screen is built without that controller.
void make_controller(const std::function<void(double, double)>& maker, std::string_view what, double x, double y) {
  if (maker) {
    const auto copy = maker;  // the maker may install other hooks
    copy(x, y);
    return;
  }
  log::line("menus: " + std::string(what) + " is not built yet");
}

}  // namespace br::menus
