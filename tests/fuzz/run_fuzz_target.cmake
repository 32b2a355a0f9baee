# Runs one fuzz target for SECONDS on its corpus, seeding the corpus first from the game folder's files.
# Called by ctest with -DFUZZER -DNAME -DWORK -DSEED_FOLDER -DSEEDS (comma-separated patterns) -DSECONDS
# -DSLOWEST (the seconds one input may take).

set(corpus ${WORK}/${NAME}/corpus)
set(findings ${WORK}/${NAME}/findings)
file(MAKE_DIRECTORY ${corpus} ${findings})
string(REPLACE "," ";" patterns "${SEEDS}")
foreach(pattern IN LISTS patterns)
  file(GLOB seeds ${SEED_FOLDER}/${pattern})
  foreach(seed IN LISTS seeds)
    string(REPLACE "/" "_" seed_name "${seed}")
    file(COPY_FILE ${seed} ${corpus}/seed${seed_name} ONLY_IF_DIFFERENT)
  endforeach()
endforeach()

# The damaged files the target knows found faults once are seeds too.
execute_process(COMMAND ${CMAKE_COMMAND} -E env DRAVEX_FUZZ_SEEDS_TO=${corpus} ${FUZZER} RESULT_VARIABLE known)
if(NOT known EQUAL 0)
  message(FATAL_ERROR "fuzz target ${NAME} could not write its known cases")
endif()

# Inputs as long as the largest seed, within reason; a slow input or one that takes too much memory
# counts as a fault, as a crash does.
execute_process(
  COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=${SLOWEST} -rss_limit_mb=2048 -max_len=262144
    -print_final_stats=1 -artifact_prefix=${findings}/ ${corpus}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
string(REGEX MATCH "stat::number_of_executed_units: *[0-9]+" runs "${output}")
string(REGEX REPLACE ".*: *" "" runs "${runs}")
if(NOT result EQUAL 0)
  message("${output}")
  message(FATAL_ERROR "fuzz target ${NAME} found a fault; the input is kept in ${findings}")
endif()
message("fuzz target ${NAME}: ${runs} inputs in ${SECONDS} s, no fault")
