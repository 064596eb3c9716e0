# Copies every data file that needs no building (everything but the picture, sound and track
# sources, which tools/ builds) into OUT, keeping the folder structure; only changed files.
file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS files)
  if(f MATCHES "^(images|sounds|tracks)/" OR f MATCHES "CMakeLists.txt$" OR f MATCHES "\\.cmake$")
    continue()
  endif()
  get_filename_component(dir ${OUT}/${f} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${SRC}/${f} ${OUT}/${f})
endforeach()
