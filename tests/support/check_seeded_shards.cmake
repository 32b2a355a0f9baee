# Checks that a suite's shards, dealt by each of several seeds, hold every test of the suite once: none
# left out of every shard, none run twice, those the shards' filter leaves out in none. Called by ctest
# with -DSUITE (the test program) -DSHARDS -DSEEDS (comma-separated) -DFILTER (the shards' --gtest_filter).

# The tests a run of SUITE lists under the given environment, one "Suite.Test" each (a parameterised
# one with its instantiation and parameter: "Every/Suite.Test/name"), sorted. What a listing prints
# after a name (a parameter's value) may hold any character; only the names are read.
function(listed_tests out)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ARGN} ${SUITE} --gtest_list_tests
                          --gtest_filter=${FILTER}
                  OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${SUITE} --gtest_list_tests failed (${ARGN}): ${result}")
  endif()
  # A value's ";" or brackets would split or join CMake's list items: out of the way first.
  string(REPLACE ";" "," listing "${listing}")
  string(REPLACE "[" "(" listing "${listing}")
  string(REPLACE "]" ")" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(names)
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*\\.)( |$)")
      set(suite ${CMAKE_MATCH_1})
    elseif(line MATCHES "^  ([^ ]+)")
      list(APPEND names ${suite}${CMAKE_MATCH_1})
    endif()
  endforeach()
  list(SORT names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

listed_tests(whole)
list(LENGTH whole count)
if(count EQUAL 0)
  message(FATAL_ERROR "${SUITE} lists no test")
endif()
string(REPLACE "," ";" seeds "${SEEDS}")
math(EXPR last "${SHARDS} - 1")
foreach(seed IN LISTS seeds)
  set(dealt)
  foreach(index RANGE ${last})
    listed_tests(mine DRAVEX_TEST_SEED=${seed} GTEST_TOTAL_SHARDS=${SHARDS} GTEST_SHARD_INDEX=${index})
    list(APPEND dealt ${mine})
  endforeach()
  list(SORT dealt)
  if(NOT dealt STREQUAL whole)
    list(LENGTH dealt dealt_count)
    set(missing ${whole})
    list(REMOVE_ITEM missing ${dealt})
    set(extra ${dealt})
    list(REMOVE_ITEM extra ${whole})
    list(REMOVE_DUPLICATES dealt)
    list(LENGTH dealt distinct_count)
    message(FATAL_ERROR "${SHARDS} shards dealt by seed ${seed} hold ${dealt_count} tests (${distinct_count} "
                        "different); the suite has ${count}. In no shard: ${missing}. Not of the suite: ${extra}")
  endif()
endforeach()
message("${count} tests, each in one of ${SHARDS} shards dealt by each of the seeds ${SEEDS}")
