#!/usr/bin/env python3
"""Writes the SVG pictures of the menu windows (this folder): the prize-chest window with its
two reward fields and their coin and diamond pictures; the profile window with its name
field, award tiles (empty and earned), statistics field, place medals, racer-title awards and
the seven drivers' small portraits; the settings window with its volume, language and cloud
buttons and the links' touch box; the volume panel with its effects and music icons, the off
mark, and the slider's track, fill and knob.

Same look as the shared UI (../ui/generate.py): the soft blue window frame round a white
panel, flat bright fills, one lighter highlight band, a darker bottom edge and the thick ink
outline. Buttons carry no words: the game draws their labels over them.
Run it after a change: python3 generate.py
"""
import os
import sys
import re

HERE = os.path.dirname(os.path.abspath(__file__))
DRIVERS = os.path.join(os.path.dirname(HERE), "drivers")

sys.path.insert(0, os.path.dirname(HERE))
from picture_folder import PictureFolder, load_generator  # noqa: E402  (beside this folder)

ui = load_generator("ui_pictures", "ui")
INK, WHITE, YELLOW, GREEN, BLUE, GOLD, RED = ui.INK, ui.WHITE, ui.YELLOW, ui.GREEN, ui.BLUE, ui.GOLD, ui.RED
f, svg, rect, circle, path, polar, star = ui.f, ui.svg, ui.rect, ui.circle, ui.path, ui.polar, ui.star
button_body, round_button, window_frame = ui.button_body, ui.round_button, ui.window_frame
ORANGE = ("#F7931E", "#C96A08", "#FFC27A")
PURPLE = ("#8C5BD8", "#6238A8", "#C3A2F5")
SILVER = ("#C9D3E0", "#94A2B8", "#F2F6FB")
BRONZE = ("#D98A4E", "#A85E2A", "#F2B486")
GREY = ("#B8BCC8", "#8A90A2", "#E2E5EC")
PALE_BLUE = "#E4F1FC"

# Drivers in the order of the game's driver list; each portrait is the driver's head.
DRIVER_ORDER = ["skinny_guy", "panda_girl", "fat_guy", "goth_girl", "banana_guy", "hillbilly", "rocker"]


folder = PictureFolder()
put = folder.put


# ---- icons (white or coloured with ink outlines, centred on cx, cy, about s tall) --------------
def coin(cx, cy, r):
    face, dark, light = GOLD
    return (circle(cx, cy, r, dark, INK, 4) + circle(cx, cy - r * 0.08, r * 0.8, face)
            + circle(cx, cy - r * 0.08, r * 0.55, "none", dark, 3)
            + path(star(cx, cy - r * 0.08, r * 0.36, r * 0.15), light, INK, 2.5))


def diamond(cx, cy, s):
    h = s / 2
    top, mid, bot = cy - h * 0.75, cy - h * 0.2, cy + h
    outline = (f"M{f(cx - h * 0.55)} {f(top)} L{f(cx + h * 0.55)} {f(top)} L{f(cx + h)} {f(mid)} "
               f"L{f(cx)} {f(bot)} L{f(cx - h)} {f(mid)} Z")
    facet = (f"M{f(cx - h)} {f(mid)} L{f(cx + h)} {f(mid)} M{f(cx - h * 0.55)} {f(top)} L{f(cx - h * 0.25)} "
             f"{f(mid)} L{f(cx)} {f(bot)} L{f(cx + h * 0.25)} {f(mid)} L{f(cx + h * 0.55)} {f(top)}")
    return (path(outline, "#4FD6F0") + path(f"M{f(cx - h)} {f(mid)} L{f(cx)} {f(bot)} L{f(cx - h * 0.25)} {f(mid)} Z",
                                             "#2FA8D8")
            + path(f"M{f(cx - h * 0.55)} {f(top)} L{f(cx)} {f(top)} L{f(cx - h * 0.25)} {f(mid)} L{f(cx - h)} {f(mid)} Z",
                   "#A8F0FF")
            + path(facet, "none", "#1B7FB0", 2.5) + path(outline, "none", INK, 4))


def heap_of_coins():
    out = ""
    for cx, cy in ((38, 78), (82, 80), (60, 66), (24, 60), (96, 62), (60, 40)):
        out += coin(cx, cy, 22)
    return svg(120, 104, out)


def heap_of_diamonds():
    return svg(120, 104, diamond(34, 62, 46) + diamond(86, 62, 46) + diamond(60, 40, 56))


def icon_note(cx, cy, s):
    h = s / 2
    stem = (f"M{f(cx - h * 0.3)} {f(cy + h * 0.55)} L{f(cx - h * 0.3)} {f(cy - h * 0.8)} "
            f"L{f(cx + h * 0.75)} {f(cy - h)} L{f(cx + h * 0.75)} {f(cy + h * 0.35)}")
    return (path(stem, "none", INK, 11) + path(stem, "none", WHITE, 5)
            + f'<ellipse cx="{f(cx - h * 0.55)}" cy="{f(cy + h * 0.6)}" rx="{f(h * 0.36)}" ry="{f(h * 0.28)}" '
              f'fill="{WHITE}" stroke="{INK}" stroke-width="4"/>'
            + f'<ellipse cx="{f(cx + h * 0.5)}" cy="{f(cy + h * 0.4)}" rx="{f(h * 0.36)}" ry="{f(h * 0.28)}" '
              f'fill="{WHITE}" stroke="{INK}" stroke-width="4"/>')


def icon_globe(cx, cy, s):
    r = s / 2
    lines = (f"M{f(cx - r)} {f(cy)} L{f(cx + r)} {f(cy)} "
             f"M{f(cx)} {f(cy - r)} Q{f(cx + r * 0.75)} {f(cy)} {f(cx)} {f(cy + r)} "
             f"M{f(cx)} {f(cy - r)} Q{f(cx - r * 0.75)} {f(cy)} {f(cx)} {f(cy + r)}")
    return (circle(cx, cy, r, "#6CC4F5", INK, 4)
            + path(f"M{f(cx - r * 0.6)} {f(cy - r * 0.45)} Q{f(cx - r * 0.1)} {f(cy - r * 0.7)} "
                   f"{f(cx + r * 0.1)} {f(cy - r * 0.2)} Q{f(cx - r * 0.3)} {f(cy + r * 0.2)} "
                   f"{f(cx - r * 0.75)} {f(cy + r * 0.1)} Z", GREEN[0])
            + path(lines, "none", INK, 2.5) + circle(cx, cy, r, "none", INK, 4))


def icon_cloud(cx, cy, s, tick):
    h = s / 2
    body = (f"M{f(cx - h * 0.75)} {f(cy + h * 0.5)} Q{f(cx - h * 1.1)} {f(cy + h * 0.5)} {f(cx - h * 1.05)} "
            f"{f(cy + h * 0.05)} Q{f(cx - h)} {f(cy - h * 0.35)} {f(cx - h * 0.55)} {f(cy - h * 0.3)} "
            f"Q{f(cx - h * 0.35)} {f(cy - h * 0.9)} {f(cx + h * 0.15)} {f(cy - h * 0.75)} "
            f"Q{f(cx + h * 0.55)} {f(cy - h * 0.65)} {f(cx + h * 0.6)} {f(cy - h * 0.2)} "
            f"Q{f(cx + h * 1.1)} {f(cy - h * 0.2)} {f(cx + h * 1.05)} {f(cy + h * 0.2)} "
            f"Q{f(cx + h)} {f(cy + h * 0.5)} {f(cx + h * 0.7)} {f(cy + h * 0.5)} Z")
    out = path(body, WHITE, INK, 4)
    if tick:
        d = f"M{f(cx - h * 0.35)} {f(cy + h * 0.02)} L{f(cx - h * 0.05)} {f(cy + h * 0.3)} L{f(cx + h * 0.45)} {f(cy - h * 0.3)}"
        out += path(d, "none", GREEN[1], 7)
    else:
        d = f"M{f(cx)} {f(cy + h * 0.35)} L{f(cx)} {f(cy - h * 0.3)} M{f(cx - h * 0.3)} {f(cy - h * 0.02)} L{f(cx)} {f(cy - h * 0.32)} L{f(cx + h * 0.3)} {f(cy - h * 0.02)}"
        out += path(d, "none", BLUE[1], 6)
    return out


def icon_speaker(cx, cy, s):
    return ui.icon_speaker(cx, cy, s)


# ---- window frames --------------------------------------------------------------------------
CHEST_W, CHEST_H = 640, 470
put("spr_chest_window", svg(CHEST_W, CHEST_H, window_frame(CHEST_W, CHEST_H, 34)
                            + f'<ellipse cx="{f(CHEST_W / 2 - 10)}" cy="{f(CHEST_H / 2 + 112)}" rx="150" ry="22" '
                              f'fill="{PALE_BLUE}"/>'))
PROFILE_W, PROFILE_H = 760, 530
put("spr_profile_window", svg(PROFILE_W, PROFILE_H, window_frame(PROFILE_W, PROFILE_H, 34)
                              # the driver's corner: a pale floor under the figure
                              + rect(30, 100, 210, PROFILE_H - 140, 24, PALE_BLUE)
                              + f'<ellipse cx="{f(PROFILE_W / 2 - 225)}" cy="{f(PROFILE_H / 2 + 196)}" rx="80" '
                                f'ry="14" fill="#C8DDF0"/>'))
SETTINGS_W, SETTINGS_H = 380, 470
# The two links (white, outlined) sit on a blue band at the panel's foot, where they read.
put("spr_settings_window", svg(SETTINGS_W, SETTINGS_H, window_frame(SETTINGS_W, SETTINGS_H, 30)
                               + rect(34, SETTINGS_H - 122, SETTINGS_W - 68, 96, 18, BLUE[0], INK, 3)
                               + rect(48, SETTINGS_H - 116, SETTINGS_W - 96, 10, 5, BLUE[2], extra=' opacity="0.7"')))
# The title stands in the wide upper band, above the white panel.
VOLUME_W, VOLUME_H = 420, 400
put("spr_volume_panel", svg(VOLUME_W, VOLUME_H, window_frame(VOLUME_W, VOLUME_H, 64)))


# ---- prize chest ----------------------------------------------------------------------------
def reward_field(w, h):
    return svg(w, h, rect(3, 3, w - 6, h - 6, (h - 6) / 2, "#FFE9A8", INK, 4)
               + rect(14, 9, w - 28, (h - 6) * 0.3, (h - 6) * 0.15, WHITE, extra=' opacity="0.7"'))


put("spr_chest_field", reward_field(170, 56))
put("spr_chest_reward_coins", heap_of_coins())
put("spr_chest_reward_diamonds", heap_of_diamonds())


# ---- profile --------------------------------------------------------------------------------
def name_field(w, h):
    face, dark, light = BLUE
    pencil_x = w - 34
    return svg(w, h, rect(3, 3, w - 6, h - 6, 20, dark) + rect(3, 3, w - 6, h - 12, 20, face)
               + rect(3, 3, w - 6, h - 6, 20, "none", INK, 4)
               + path(f"M{f(pencil_x - 10)} {f(h / 2 + 12)} L{f(pencil_x - 12)} {f(h / 2 + 18)} "
                      f"L{f(pencil_x - 6)} {f(h / 2 + 16)} L{f(pencil_x + 12)} {f(h / 2 - 2)} "
                      f"L{f(pencil_x + 8)} {f(h / 2 - 6)} Z", YELLOW[0], INK, 3))


def tile(w, h, earned):
    face, dark, light = (YELLOW if earned else GREY)
    return svg(w, h, rect(3, 3, w - 6, h - 6, 22, dark) + rect(3, 3, w - 6, h - 12, 22, face)
               + rect(12, 9, w - 24, (h - 12) * 0.22, 10, light, extra=' opacity="0.8"')
               + rect(3, 3, w - 6, h - 6, 22, "none", INK, 4))


def stat_field(w, h):
    return svg(w, h, rect(2, 2, w - 4, h - 4, 14, "#3A4780") + rect(2, 2, w - 4, h - 4, 14, "none", INK, 3))


def medal(colours, number):
    """A place medal on its ribbon, 64 x 66; the tile sets its foot just above the value text."""
    face, dark, light = colours
    out = (path("M18 4 L26 24 L32 24 L26 4 Z", RED[0], INK, 2.5) + path("M46 4 L38 24 L32 24 L38 4 Z", BLUE[0], INK, 2.5)
           + circle(32, 42, 20, dark, INK, 3.5) + circle(32, 41, 15, face)
           + f'<ellipse cx="27" cy="33" rx="6" ry="3" fill="{light}" transform="rotate(-25 27 33)"/>')
    if number:
        out += (f'<text x="32" y="49" font-family="sans-serif" font-weight="bold" font-size="20" text-anchor="middle" '
                f'fill="{WHITE}" stroke="{INK}" stroke-width="1.5">{number}</text>')
    return svg(64, 66, out)


def award(kind):
    """Racer titles: a flag, a helmet, a cup and a crowned cup, each brighter than the last."""
    if kind == 0:
        body = (rect(30, 12, 6, 76, 3, "#8A5428", INK, 3)
                + path("M36 14 L80 24 L36 40 Z", GREEN[0], INK, 3.5))
    elif kind == 1:
        body = (path("M18 66 Q18 24 52 22 Q86 24 86 62 L86 70 L18 70 Z", BLUE[0], INK, 4)
                + path("M50 42 L84 44 L84 60 L52 58 Z", "#2B3563", INK, 3)
                + rect(22, 62, 66, 10, 5, BLUE[1], INK, 3))
    else:
        face, dark, light = GOLD
        cup = ("M28 18 L72 18 L68 48 Q64 64 50 64 Q36 64 32 48 Z")
        body = (path("M28 24 Q10 24 14 40 Q18 50 32 48", "none", INK, 6) + path("M72 24 Q90 24 86 40 Q82 50 68 48", "none", INK, 6)
                + path(cup, face, INK, 4) + rect(44, 62, 12, 12, 2, dark, INK, 3) + rect(32, 74, 36, 10, 4, face, INK, 3.5)
                + path(star(50, 38, 11, 4.5), light, INK, 2))
        if kind == 3:
            body += path("M34 16 L38 2 L46 12 L50 0 L54 12 L62 2 L66 16 Z", PURPLE[0], INK, 3)
    return svg(100, 92, body)


def portrait(name):
    with open(os.path.join(DRIVERS, f"spr_{name}_head", "0.svg")) as src:
        head = src.read()
    view = re.search(r'viewBox="([^"]+)"', head).group(1)
    inner = re.sub(r"^<svg[^>]*>", "", head.strip()).rsplit("</svg>", 1)[0]
    face, dark, light = YELLOW
    return svg(72, 72, circle(36, 36, 32, light, INK, 4)
               + f'<svg x="8" y="6" width="56" height="60" viewBox="{view}">{inner}</svg>'
               + circle(36, 36, 32, "none", INK, 4))


put("spr_profile_name_field", name_field(360, 66))
# Tall enough that the value text the game writes 48 px below the centre, with its outline,
# stays inside the tile's bottom edge.
put("spr_profile_tile", tile(146, 132, False), tile(146, 132, True))
put("spr_profile_stat_field", stat_field(214, 44))
put("spr_profile_place_icon", medal(GOLD, "1"), medal(SILVER, "2"), medal(BRONZE, "3"), medal(GREY, "4"),
    origin=(32, 66))
put("spr_profile_award", award(0), award(1), award(2), award(3))
put("spr_profile_driver_logo", *[portrait(n) for n in DRIVER_ORDER])


# ---- settings -------------------------------------------------------------------------------
BTN_W, BTN_H = 290, 78


def settings_button(colours, icon):
    return svg(BTN_W, BTN_H, button_body(3, 3, BTN_W - 6, BTN_H - 6, colours, r=26)
               + circle(46, BTN_H / 2 - 3, 26, colours[1], extra=' opacity="0.45"') + icon)


put("spr_settings_volume_btn", settings_button(ORANGE, icon_speaker(46, BTN_H / 2 - 3, 38)))
put("spr_settings_language_btn", settings_button(GREEN, icon_globe(46, BTN_H / 2 - 3, 40)))
put("spr_settings_cloud_btn", settings_button(BLUE, icon_cloud(46, BTN_H / 2 - 3, 40, False)),
    settings_button(BLUE, icon_cloud(46, BTN_H / 2 - 3, 40, True)))
# the links' touch box: never drawn, only its size counts (faintly filled, so its ink box is all of it)
put("spr_settings_link_box", svg(340, 36, rect(0, 0, 340, 36, 0, WHITE, extra=' opacity="0.1"')))


# ---- volume ---------------------------------------------------------------------------------
def channel_icon(colours, icon):
    return svg(84, 84, round_button(42, 42, 38, colours) + icon)


def off_mark():
    d = "M16 16 L68 68"
    return svg(84, 84, path(d, "none", INK, 16) + path(d, "none", RED[0], 9))


TRACK_W, TRACK_H = 250, 26
put("spr_volume_effects_icon", channel_icon(ORANGE, icon_speaker(42, 40, 40)))
put("spr_volume_music_icon", channel_icon(PURPLE, icon_note(42, 40, 40)))
put("spr_volume_off", off_mark())
put("spr_volume_slider_track", svg(TRACK_W, TRACK_H, rect(2, 2, TRACK_W - 4, TRACK_H - 4, (TRACK_H - 4) / 2, "#3A4780", INK, 3.5)),
    origin=(0, TRACK_H / 2))
put("spr_volume_slider_fill", svg(TRACK_W, 16, rect(0, 0, TRACK_W, 16, 8, GREEN[0])
                                  + rect(6, 2, TRACK_W - 12, 5, 2.5, GREEN[2], extra=' opacity="0.9"')),
    origin=(0, 8))
# small enough to pass under the channel's name, which stands just above the track
put("spr_volume_slider_knob", svg(34, 34, round_button(17, 17, 14, YELLOW, edge=3.5, sw=3)))


if __name__ == "__main__":
    folder.write(HERE)
