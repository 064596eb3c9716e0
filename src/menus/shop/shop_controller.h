#pragma once
// The shop's coin page: `shop_controller`, a framed panel holding a row of six coin-pack cards
// `shop_item` that scrolls left and right, a `scrollbar_horizontal` under it, the page
// caption, the coin tab and the links to the privacy-policy and terms-of-use pages. A tap on
// a card buys its pack when the diamonds suffice.
#include <array>
#include <string>

#include "menus/scrolling/scrollbar.h"
#include "menus/scrolling/scrolled_list.h"
#include "ui/text_drawer.h"
#include "ui/ui_elements.h"

namespace br::menus {

/// Depths of the shop's parts: the panel, the cards and bar in front of it, the frame over them.
inline constexpr double kShopPanelDepth = -10;
inline constexpr double kShopCardDepth = -15;
inline constexpr double kShopFrameDepth = -20;
/// The panel's corner from the view's top-left corner, pixels.
inline constexpr double kShopPanelLeft = 32, kShopPanelTop = 25;

class shop_controller;

/// One coin-pack card.
class shop_item : public list_item_button {
  BR_ENTITY_TYPE(shop_item, list_item_button)
  int pack = 0;
  double cost_value = 0;     ///< diamonds
  double product_value = 0;  ///< coins
  /// The cost and the coins given, drawn by the card; their offsets from the card.
  engine::Handle<ui::text_drawer> text_id_1, text_id_2;
  double text_1_dx = 0, text_1_dy = 0, text_2_dx = 0, text_2_dy = 0;
  gfx::ImageId diamond_icon = 0, coin_icon = 0;

  void on_mt_global_release() override;
  void on_step() override;
  void on_draw() override;
  void on_destroy() override;
};

/// The coin page: a horizontal list whose band is the panel (its image stretched by the view's
/// extra size, its top-left corner at the controller's position).
class shop_controller : public scrolled_list {
  BR_ENTITY_TYPE(shop_controller, scrolled_list)
  /// The cards' clip range along x: the panel's inside.
  std::array<double, 2> cutout_coords{0, 0};
  /// x of the first card and the card pitch.
  double items_spawn_start_x = 0;
  static constexpr double gap_between_items = 213;
  /// The page's cards and caption (rebuilt with the page).
  ui::window_elements elements;
  /// The frame, tab, links and bar (made once).
  ui::window_elements fixed_elements;
  engine::Handle<scrollbar_horizontal> scrollbar;

  /// The page's caption.
  void create_panel_caption(const std::string& text_key);
  /// The six cards.
  void create_coint_buy_buttons();

  void on_create() override;
  void on_step() override;
  void on_draw() override;
  void on_scene_end() override { destroy(); }
  void on_destroy() override;

 private:
  void create_link(double x, double y, const char* text_key, const char* address);
};

/// Makes the coin page with the panel's corner at (x, y) of the scene.
engine::Handle<shop_controller> create_shop_controller(double x, double y);

}  // namespace br::menus
