# Runs simplex-cli on one problem of problems.txt (or, when recording, on
# every problem) in each variant of options and compares the exit status,
# the results lines, the error text and the trace file "Tavq.tmp" with the
# recorded golden outputs under expected/.
#
#   cmake -DPROBLEM=NAME -DCAPPED=... -DFILE_SIZE_CAP=BYTES -DCLI=... -DMAKEPROBLEM=... -DGOLDEN_DIR=... -DPROBLEMS_DIR=... -DWORK_DIR=...
#         -P RunGolden.cmake
#   cmake -DRECORD=ON [-DPROBLEM=NAME] ... -P RunGolden.cmake   (writes expected/)

# Each variant runs in a fresh directory of its own, so that its trace file
# is the one it wrote (or none).
set(VARIANTS plain check details)
set(OPTIONS_plain "")
set(OPTIONS_check "--check")
set(OPTIONS_details "--details;--check")

function(fail message)
  message(FATAL_ERROR "${message}")
endfunction()

function(digest_of path out)
  if(EXISTS "${path}")
    file(SHA256 "${path}" sum)
  else()
    set(sum "none")
  endif()
  set(${out} "${sum}" PARENT_SCOPE)
endfunction()

# Writes the problem's data file to dir/problem.dat.
function(make_problem name record_kind source dir)
  list(GET source 0 kind)
  if(kind STREQUAL "file")
    list(GET source 1 file)
    configure_file("${PROBLEMS_DIR}/${file}" "${dir}/problem.dat" COPYONLY)
  else()
    execute_process(COMMAND "${CAPPED}" ${FILE_SIZE_CAP} "${MAKEPROBLEM}" ${source} "${dir}/problem"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      fail("${name}: simplex-makeproblem ${source} failed (${rc})")
    endif()
  endif()
endfunction()

# Runs every variant of one problem; records or compares.
function(run_problem name record_kind source)
  set(base "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${base}")
  file(MAKE_DIRECTORY "${base}")
  make_problem("${name}" "${record_kind}" "${source}" "${base}")
  set(summary "")
  set(mismatches "")
  foreach(variant IN LISTS VARIANTS)
    set(dir "${base}/${variant}")
    file(MAKE_DIRECTORY "${dir}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${CAPPED}" ${FILE_SIZE_CAP} "${CLI}" ${OPTIONS_${variant}}
                            "${base}/problem.dat"
                    WORKING_DIRECTORY "${dir}"
                    OUTPUT_FILE "${dir}/stdout" ERROR_FILE "${dir}/stderr"
                    RESULT_VARIABLE rc)
    digest_of("${dir}/stdout" out_sum)
    digest_of("${dir}/stderr" err_sum)
    digest_of("${dir}/Tavq.tmp" trace_sum)
    string(APPEND summary "${variant} exit=${rc} stdout=${out_sum} stderr=${err_sum} trace=${trace_sum}\n")
    if(record_kind STREQUAL "files")
      foreach(part stdout stderr Tavq.tmp)
        set(expected "${GOLDEN_DIR}/expected/${name}.${variant}.${part}")
        if(RECORD)
          if(EXISTS "${dir}/${part}")
            configure_file("${dir}/${part}" "${expected}" COPYONLY)
          else()
            file(REMOVE "${expected}")
          endif()
        elseif(EXISTS "${dir}/${part}" AND EXISTS "${expected}")
          execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${dir}/${part}" "${expected}"
                          RESULT_VARIABLE differ)
          if(differ)
            string(APPEND mismatches "  ${dir}/${part} differs from ${expected}\n")
          endif()
        elseif(EXISTS "${dir}/${part}" OR EXISTS "${expected}")
          string(APPEND mismatches "  ${variant}: ${part} exists in only one of ${dir} and expected/\n")
        endif()
      endforeach()
    endif()
  endforeach()

  set(summary_file "${GOLDEN_DIR}/expected/${name}.summary")
  if(RECORD)
    file(WRITE "${summary_file}" "${summary}")
    message(STATUS "recorded ${name}")
    return()
  endif()
  if(NOT EXISTS "${summary_file}")
    fail("${name}: no recorded outputs (${summary_file})")
  endif()
  file(READ "${summary_file}" recorded)
  if(NOT recorded STREQUAL summary)
    string(APPEND mismatches "  summary differs:\n--- recorded\n${recorded}--- now\n${summary}")
  endif()
  if(mismatches)
    fail("${name}: outputs differ from the golden outputs\n${mismatches}")
  endif()
  # Only a passing problem's work files are removed; a failing one keeps
  # them for inspection (the largest traces take hundreds of MB).
  file(REMOVE_RECURSE "${base}")
endfunction()

foreach(var CAPPED FILE_SIZE_CAP CLI MAKEPROBLEM GOLDEN_DIR PROBLEMS_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    fail("RunGolden.cmake needs -D${var}=...")
  endif()
endforeach()

file(STRINGS "${GOLDEN_DIR}/problems.txt" lines REGEX "^[^#]")
set(found FALSE)
foreach(line IN LISTS lines)
  separate_arguments(fields UNIX_COMMAND "${line}")
  list(POP_FRONT fields name record_kind)
  if(DEFINED PROBLEM AND NOT PROBLEM STREQUAL name)
    continue()
  endif()
  set(found TRUE)
  run_problem("${name}" "${record_kind}" "${fields}")
endforeach()
if(NOT found)
  fail("no problem ${PROBLEM} in problems.txt")
endif()
