/*
 * Ranks the cars by x for two uses. During the race the controller ranks the living cars in every
 * early update, stores the result in race_place and sets the opacity of the labels, which
 * draw_place_label then draws by that place. For the final standings write_car_places gathers
 * plain data from the cars, lets places_by_position apply the rule and writes the places to the
 * score records. A car's finish_place tells whether it still needs one.
 */
#include "race/scene/race_places.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "locale/get_text.h"
#include "platform/app/platform.h"
#include "platform/gfx/renderer.h"
#include "race/car/label_fades.h"
#include "race/car/race_car.h"
#include "race/scene/race_state.h"
#include "race/scene/score_records.h"
#include "runtime/runtime_state.h"
#include "ui/text_drawer.h"

namespace br::race {
namespace {

// Indices of `count` cars ordered by x, largest first; equal x keep their list order.
template <class X>
std::vector<std::size_t> order_by_x(std::size_t count, X x_of) {
  // Sorts indices instead of cars, so callers can use the result on any list in the same order.
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return x_of(a) > x_of(b); });
  return order;
}

// The raw pointers are meant for use within the calling function only. Without a runtime the list
// is empty.
std::vector<race_car*> living_cars() {
  std::vector<race_car*> cars;
  if (engine::Runtime* rt = engine::Runtime::current())
    rt->for_each_of<race_car>([&](race_car& c) { cars.push_back(&c); });
  return cars;
}

}  // namespace

std::vector<std::optional<int>> places_by_position(const std::vector<place_standing>& cars, int finishers) {
  std::vector<std::optional<int>> places(cars.size());
  // Numbering starts after the finishers. With one finisher and cars at 500 (racing), 900
  // (wrecked) and 700 (racing), the places are 3, -1 and 2: the wreck uses up no number.
  int next = std::max(finishers, 0) + 1;
  for (std::size_t i : order_by_x(cars.size(), [&](std::size_t k) { return cars[k].x; })) {
    const place_standing& car = cars[i];
    // Cars that crossed the finish or already have their place written are left without a value
    // and take no number.
    if (!car.has_record || car.finish_place != -1) continue;
    if (car.wrecked) {
      places[i] = -1;
    } else {
      places[i] = next++;
    }
  }
  return places;
}

void write_car_places() {
  const std::vector<race_car*> cars = living_cars();
  std::vector<place_standing> standings;
  int finishers = 0;
  for (race_car* car : cars) {
    // The race state can mark the player as out while the car's own wreck flags are unset, so the
    // flag is read for the player's car too.
    const bool dry_player = car->player() && race_state().is_player_destroyed;
    standings.push_back({car->position().x, car->finish_place,
                         car->bot_destroyed || car->player_destroyed || dry_player, has_score_record(car->nickname)});
    if (car->finish_place >= 0) ++finishers;
  }
  // The loop counts only cars that still exist. Taking the larger of the two counts keeps a place
  // already earned from being given again.
  finishers = std::max(finishers, static_cast<int>(race_state().list_finnalist.size()));
  const std::vector<std::optional<int>> places = places_by_position(standings, finishers);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    if (!places[i]) continue;
    add_score_place(cars[i]->nickname, *places[i]);
    cars[i]->finish_place = -2;
  }
}

void players_place_controller::on_create() {
  // Without a renderer there are no labels, but the ranking still runs.
  if (!app::platform().renderer) return;
  for (int place = 1; place <= 4; ++place) {
    std::string text = locale::get_text("place_with_suffix", runtime::runtime_state().locale);
    // Built anew rather than replace(): GCC 12 warns falsely (-Wrestrict) on replace at -O2.
    if (auto at = text.find('_'); at != std::string::npos) {
      text = text.substr(0, at) + std::to_string(place) + text.substr(at + 1);
    }
    const gfx::Colour colour = place == 1 ? gfx::Colour{237, 210, 5} : gfx::c_white;
    auto label = create_car_label(runtime(), 0, 0, depth, text, colour, 35);
    if (!label.get()) continue;
    list_text_id_places.push_back(label);
  }
}

void players_place_controller::on_begin_step() {
  const std::vector<race_car*> cars = living_cars();
  const auto order = order_by_x(cars.size(), [&](std::size_t k) { return cars[k]->position().x; });
  // The places must be set before the fade, which picks each car's place label by race_place.
  for (std::size_t place = 0; place < order.size(); ++place) cars[order[place]]->race_place = static_cast<int>(place);
  fade_overlapping_labels(cars);
}

void players_place_controller::fade_overlapping_labels(const std::vector<race_car*>& cars) {
  // Without a picture (no renderer) a label is taken to be about this big, px.
  constexpr double kDefaultLabelWidth = 120, kDefaultLabelHeight = 40;
  auto ink = [&](const ui::text_drawer* t, bool width) {
    // A missing label and one measuring 1 px or less both get the default size.
    const double size = t ? (width ? t->sprite_text_width : t->sprite_text_height) : 0;
    return size > 1 ? size : (width ? kDefaultLabelWidth : kDefaultLabelHeight);
  };
  const race_car* player = nullptr;
  for (const race_car* car : cars)
    if (car->player()) player = car;
  std::vector<LabelBox> boxes;
  for (const race_car* car : cars) {
    const ui::text_drawer* place = nullptr;
    if (car->race_place >= 0 && car->race_place < static_cast<int>(list_text_id_places.size()))
      place = list_text_id_places[static_cast<std::size_t>(car->race_place)].get();
    const ui::text_drawer* name = car->nickname_label.get();
    const phys::Vec2 p = car->position();
    // One box spans both labels of a car, from the top of the place label to the bottom of the
    // nickname, as wide as the wider one. With the car at x 1000 and widths 60 and 200 it runs
    // from 900 to 1100. The last value is the distance to the player's car, 0 for every car when
    // there is no player.
    const double half_width = std::max(ink(place, true), ink(name, true)) / 2;
    boxes.push_back({p.x - half_width, p.y - kPlaceLabelRisePx - ink(place, false) / 2, p.x + half_width,
                     p.y - kNicknameLabelRisePx + ink(name, false) / 2, car == player,
                     player ? std::abs(p.x - player->position().x) : 0});
  }
  // The boxes were added in the order of the cars, so shown[i] belongs to cars[i].
  const std::vector<bool> shown = labels_shown(boxes);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    race_car& car = *cars[i];
    car.label_alpha = faded_label_alpha(car.label_alpha, shown[i]);
    // Each place label belongs to one car a frame, so it takes that car's opacity.
    if (car.race_place >= 0 && car.race_place < static_cast<int>(list_text_id_places.size()))
      if (ui::text_drawer* t = list_text_id_places[static_cast<std::size_t>(car.race_place)].get())
        t->alpha = car.label_alpha;
    if (ui::text_drawer* t = car.nickname_label.get()) t->alpha = car.label_alpha;
  }
}

void players_place_controller::on_destroy() {
  for (auto& label : list_text_id_places) {
    // A label may have been destroyed already, so each handle is checked.
    if (ui::text_drawer* t = label.get()) t->destroy();
  }
  list_text_id_places.clear();
}

void players_place_controller::on_scene_end() { destroy(); }

void draw_place_label(int race_place, double x, double y) {
  engine::Runtime* rt = engine::Runtime::current();
  players_place_controller* places = rt ? rt->first_of<players_place_controller>() : nullptr;
  gfx::Renderer* r = app::platform().renderer;
  // Cars in fifth place and beyond have no label, so nothing is drawn for them.
  if (!places || !r || race_place < 0 || race_place >= static_cast<int>(places->list_text_id_places.size())) return;
  ui::text_drawer* label = places->list_text_id_places[static_cast<std::size_t>(race_place)].get();
  if (!label) return;
  // Drawn by the car in its own (scene) layer, as its nickname label is.
  label->x = x;
  // The label is moved and drawn at once, so the same object can serve whichever car holds the
  // place in this frame.
  label->y = y;
  label->draw_generated_text();
}

}  // namespace br::race
