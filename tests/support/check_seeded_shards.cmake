# Checks that a suite's shards, dealt by a seed, hold every test of the suite once: none left out of
# every shard, none run twice, those the shards' filter leaves out in none. Called by ctest with -DSUITE
# (the test program) -DSHARDS -DSEED -DFILTER (the shards' --gtest_filter).

# The tests a run of SUITE lists under the given environment, one "Suite.Test" a line, sorted.
function(listed_tests out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ARGN} ${SUITE} --gtest_list_tests
                          --gtest_filter=${FILTER}
                  OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SUITE} --gtest_list_tests failed (${ARGN}): ${result}")
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(names)
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)")
      set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  ([^ ]+)")
      list(APPEND names ${suite}${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(SORT names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

listed_tests(whole)
set(dealt)
math(EXPR last "${SHARDS} - 1")
foreach(index RANGE ${last})
  listed_tests(mine DRAVEX_TEST_SEED=${SEED} GTEST_TOTAL_SHARDS=${SHARDS} GTEST_SHARD_INDEX=${index})
  list(APPEND dealt ${mine})
endforeach()
list(SORT dealt)
if(NOT dealt STREQUAL whole)
  list(LENGTH whole whole_count)
  list(LENGTH dealt dealt_count)
  message(FATAL_ERROR "${SHARDS} shards dealt by seed ${SEED} hold ${dealt_count} tests; the suite has ${whole_count}")
endif()
list(LENGTH whole count)
message("${count} tests, each in one of ${SHARDS} shards dealt by seed ${SEED}")
