# Renders every sound of the game from its recipe (tools/sound) into ${BR_DATA_OUT}/sounds.
# Each sound is its own command, so they render in parallel and again only when the
# synthesiser changes.
if(NOT TARGET sound_synth)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tools/sound ${CMAKE_BINARY_DIR}/tools/sound)
endif()

set(br_sound_names
  snd_click snd_successful_upgrade snd_no_money snd_car_register snd_open_car_fanfare
  snd_get_coin snd_drop_coin snd_distance_medal_pickup snd_finish_medal_pickup snd_get_fuel
  snd_nitro snd_countdown_start snd_last_car snd_power_up snd_start_logo snd_metal_crunch
  snd_engine snd_low_fuel snd_main_menu_music snd_race_music)

set(br_sound_files)
foreach(name IN LISTS br_sound_names)
  set(out ${BR_DATA_OUT}/sounds/${name}.ogg)
  add_custom_command(OUTPUT ${out}
    COMMAND $<TARGET_FILE:sound_synth> ${BR_DATA_OUT}/sounds ${name}
    DEPENDS sound_synth
    COMMENT "Rendering sound ${name}"
    VERBATIM)
  list(APPEND br_sound_files ${out})
endforeach()
add_custom_target(br_sounds ALL DEPENDS ${br_sound_files})
add_dependencies(br_data br_sounds)
