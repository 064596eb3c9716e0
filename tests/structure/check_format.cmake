# Runs clang-format --dry-run --Werror over every .cpp and .h of the source folders; fails
# with clang-format's own report of the first files out of style.
file(GLOB_RECURSE sources
  ${ROOT}/src/*.cpp ${ROOT}/src/*.h ${ROOT}/tests/*.cpp ${ROOT}/tests/*.h
  ${ROOT}/tools/*.cpp ${ROOT}/tools/*.h ${ROOT}/bench/*.cpp ${ROOT}/fuzz/*.cpp)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror --style=file ${sources}
                WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status ERROR_VARIABLE report)
if(NOT status EQUAL 0)
  string(SUBSTRING "${report}" 0 4000 report)
  message(FATAL_ERROR "sources out of the .clang-format style (run clang-format -i on them):\n${report}")
endif()
