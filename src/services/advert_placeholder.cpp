#include "services/advert_placeholder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/app/platform.h"
#include "runtime/runtime_state.h"

namespace br::services {

namespace {

// The countdown badge: centre from the top-left corner, radius and letter size, pixels.
constexpr double kBadgeInset = 62, kBadgeRadius = 40, kBadgeLetters = 40;
constexpr gfx::Colour kInk{31, 36, 64, 255};
constexpr gfx::Colour kBadge{255, 201, 40, 255};

std::optional<sdk::StandInAdverts::OnScreen> card_on_screen() {
  sdk::StandIns* stand_ins = app::platform().stand_ins;
  if (!stand_ins) return std::nullopt;
  return stand_ins->adverts.on_screen();
}

int seconds_until(long long end_frame) {
  sdk::StandIns* stand_ins = app::platform().stand_ins;
  engine::Runtime* rt = engine::Runtime::current();
  if (!stand_ins || !rt) return 0;
  const long long frames = end_frame - stand_ins->scheduler.frame();
  return frames <= 0 ? 0 : static_cast<int>(std::ceil(frames / rt->frame_rate()));
}

}  // namespace

// False during the guard as well, since no advert is on screen then; the close button thus
// disappears together with the picture.
bool advert_placeholder_card::can_close() const {
  const auto card = card_on_screen();
  return card && (card->type != "reward" || seconds_until(card->countdown_end) == 0);
}

bool advert_placeholder_card::showing() const { return card_on_screen().has_value(); }

// Accepts every point, also during the guard when nothing is drawn, which is what keeps late taps
// from the game.
bool advert_placeholder_card::hit_test(double, double) const { return true; }

// Screen-layer coordinates start at 0, so the scene offsets view_delta_w and view_delta_h play no
// part here.
std::optional<ui::TouchArea> advert_placeholder_card::touch_area() const {
  const runtime::RuntimeState& st = runtime::runtime_state();
  return ui::TouchArea{0, 0, st.view_width, st.view_height};
}

void advert_placeholder_card::on_create() {
  mt_gui = true;
  // One less than the card's own depth puts the digits in front of its picture.
  auto text = runtime().create<ui::text_drawer>(kBadgeInset, kBadgeInset, kDepth - 1);
  if (ui::text_drawer* t = text.get()) {
    t->draw_in_gui = true;
    t->only_draw_text = true;
    t->symbol_height = kBadgeLetters;
    t->color_text = gfx::c_white;
    t->color_outline = kInk;
    t->outline_width = 3;
    t->static_text = " ";
    t->init_text();
  }
  countdown_text = text;
  // Run at once so that the digits are right from creation; until then the text is a blank.
  on_step();
}

void advert_placeholder_card::on_step() {
  const auto card = card_on_screen();
  if (!card) {
    // Gone from the screen, the card still takes the touches for a moment, then ends.
    if (guard_frames < 0) {
      guard_frames = runtime().frames(kCloseGuardSeconds);
      if (ui::text_drawer* t = countdown_text.get()) t->visible = false;
    }
    // The value is tested before it is lowered: a guard of 30 frames tests 30 on its first step
    // and 0 on the 31st, where the card goes.
    if (guard_frames-- <= 0) destroy();
    return;
  }
  if (guard_frames >= 0) {  // another advert came up during the guard: the card shows it
    guard_frames = -1;
    // -1 can't equal a real count, which is 0 or more, so the text is refreshed and its visibility
    // set again even if the new advert starts at the number last shown.
    seconds_left = -1;
  }
  const int left = seconds_until(card->countdown_end);
  // The text is rebuilt when the whole second changes, not on every frame.
  if (left == seconds_left) return;
  seconds_left = left;
  if (ui::text_drawer* t = countdown_text.get()) {
    t->visible = left > 0;
    if (left > 0) ui::refresh_text(*t, std::to_string(left));
  }
}

void advert_placeholder_card::on_destroy() {
  if (ui::text_drawer* t = countdown_text.get()) t->destroy();
}

// If the advert outlives the scene, keep_placeholder_card makes a new card for it.
void advert_placeholder_card::on_scene_end() { destroy(); }

void advert_placeholder_card::on_mt_release_over() {
  if (!can_close()) return;
  const double w = runtime::runtime_state().view_width;
  // With a view 1150 wide the button's centre is (1088, 62). A release at (1120, 100) is 32 and 38
  // away: 1024 + 1444 = 2468, within 52 squared = 2704, so it closes. Comparing squares saves the
  // root.
  const double dx = mt_mouse_x - (w - kCloseInset), dy = mt_mouse_y - kCloseInset;
  if (dx * dx + dy * dy > kCloseRadius * kCloseRadius) return;
  if (sdk::StandIns* stand_ins = app::platform().stand_ins) stand_ins->adverts.close_on_screen();
}

void advert_placeholder_card::on_draw_gui() {
  gfx::Renderer* r = app::renderer();
  const auto card = card_on_screen();
  if (!r || !card) return;
  const runtime::RuntimeState& view = runtime::runtime_state();
  const char* picture = card->type == "reward" ? "spr_placeholder_video" : "spr_placeholder_interstitial";
  r->draw_rectangle(0, 0, view.view_width, view.view_height, gfx::c_black, 1);
  if (const gfx::ImageId image = r->image(picture)) {
    // The card keeps its shape, centred, on any aspect ratio.
    const gfx::ImageInfo& info = r->images().info(image);
    const double iw = info.width > 0 ? info.width : 1024, ih = info.height > 0 ? info.height : 575;
    // The smaller ratio lets the whole picture fit: a 1024 x 575 picture in an 1150 x 575 view
    // gets s = 1 and a black margin of 63 on each side.
    const double s = std::min(view.view_width / iw, view.view_height / ih);
    r->draw_image_stretched(image, 0, (view.view_width - iw * s) / 2, (view.view_height - ih * s) / 2, iw * s, ih * s,
                            gfx::c_white, 1);
  }
  if (seconds_left > 0) {
    r->draw_circle(kBadgeInset, kBadgeInset, kBadgeRadius + 4, kInk, 1);
    r->draw_circle(kBadgeInset, kBadgeInset, kBadgeRadius, kBadge, 1);
  }
  if (can_close()) {
    if (const gfx::ImageId close = r->image("spr_placeholder_close"))
      r->draw_image_ext(close, 0, view.view_width - kCloseInset, kCloseInset, 1, 1, 0, gfx::c_white, 1);
  }
}

void keep_placeholder_card(engine::Runtime& rt) {
  // A card still in its guard counts too, so a new advert reuses it through on_step instead of
  // getting a second card.
  if (!card_on_screen() || rt.count_of<advert_placeholder_card>() > 0) return;
  rt.create<advert_placeholder_card>(0, 0, advert_placeholder_card::kDepth);
}

void draw_placeholder_banner(gfx::Renderer& r, double x, double y, double w, double h) {
  if (const gfx::ImageId banner = r.image("spr_placeholder_banner"))
    r.draw_image_stretched(banner, 0, x, y, w, h, gfx::c_white, 1);
  else
    r.draw_rectangle(x, y, x + w, y + h, gfx::c_white, 1);
}

}  // namespace br::services
