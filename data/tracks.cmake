# Tracks: tools/track_builder turns the readable sources under data/tracks/ (written by
# data/tracks/generate.py) into the binary track files ${BR_DATA_OUT}/maps/<loc>/<kind>/<k>_buffer.txt.
if(TARGET track_builder)
  file(GLOB_RECURSE track_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tracks/*.json)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/tracks.stamp
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:track_builder>
            --source ${CMAKE_CURRENT_SOURCE_DIR}/tracks --out ${BR_DATA_OUT}
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/tracks.stamp
    DEPENDS track_builder ${track_sources}
    COMMENT "Building the track files"
    VERBATIM)
  add_custom_target(br_tracks DEPENDS ${CMAKE_BINARY_DIR}/tracks.stamp)
  add_dependencies(br_data br_tracks)
endif()
