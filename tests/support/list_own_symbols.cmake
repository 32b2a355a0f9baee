# Lists the variables and functions that the object files OBJECTS (comma-separated) define, one
# "object:address type name" a line, into OUTPUT: the tests' own code, which the check of the state
# left behind leaves out (tests/support/program_globals.h). Called by the build with -DNM -DOBJECTS
# -DOUTPUT once a test program is linked.
string(REPLACE "," ";" objects "${OBJECTS}")
# A precompiled header is among a target's objects: no object file.
list(FILTER objects INCLUDE REGEX "\\.o(bj)?$")
execute_process(COMMAND ${NM} --defined-only -A ${objects} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} could not list the symbols of the tests' own code: ${result}")
endif()
