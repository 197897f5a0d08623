# Writes the gzip-compressed manual page of a program from its own --help
# and --version output. Run by the build with -P and:
#   PROGRAM  the built program       HELP2MAN  the built simplex-help2man
#   NAME     the program's name      SUMMARY   the NAME line's text
#   DATE     the page's date         OUTPUT    the .1.gz file to write
#   GZIP     the gzip program
# A sanitizer build's programs print the same; their leak report at exit is
# of no interest here.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
foreach(option IN ITEMS --help --version)
  execute_process(COMMAND "${PROGRAM}" ${option}
                  OUTPUT_VARIABLE out RESULT_VARIABLE status
                  ENCODING UTF-8)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NAME} ${option} failed: ${status}")
  endif()
  set(output${option} "${out}")
endforeach()
string(REGEX REPLACE "\n.*" "" version "${output--version}")
set(page "${OUTPUT}")
string(REGEX REPLACE "\\.gz$" "" page "${page}")
file(WRITE "${page}.help" "${output--help}")
execute_process(COMMAND "${HELP2MAN}" "${NAME}" "${SUMMARY}" "${version}" "${DATE}"
                INPUT_FILE "${page}.help" OUTPUT_FILE "${page}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "simplex-help2man failed for ${NAME}: ${status}")
endif()
# -n: no name or time stamp in the archive, so that builds are reproducible.
execute_process(COMMAND "${GZIP}" -9nc "${page}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed for ${page}: ${status}")
endif()
