# Writes OUTPUT, the definition of RestoreProgramGlobalsToStart (tests/support/start_values.h) for one
# program: every global that a header below ROOT/FOLDERS declares on one line, `extern TYPE NAME;`, and
# every public static data member of a class it defines (`static inline TYPE NAME = ...;` or
# `static TYPE NAME;` inside the class), is visited. Called by the build with -DROOT -DFOLDERS (a
# comma-separated list) -DOUTPUT.

cmake_policy(VERSION 3.25)

string(REPLACE "," ";" folders "${FOLDERS}")
set(headers)
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h)
  list(APPEND headers ${found})
endforeach()
list(SORT headers)

# A constant is no state; a declaration over several lines is not read (the check of the state left
# behind names such a variable if a test changes it).
set(name_at_end "[^;=(]+[ *&]([A-Za-z_][A-Za-z_0-9]*)")
set(includes "")
set(visits "")
foreach(header IN LISTS headers)
  file(STRINGS ${ROOT}/${header} lines)
  set(declares OFF)
  set(class "")
  set(in_public OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(class|struct) ([A-Za-z_][A-Za-z_0-9]*)[^;]*$")
      set(class ${CMAKE_MATCH_2})
      string(COMPARE EQUAL "${CMAKE_MATCH_1}" "struct" in_public)
    elseif(line MATCHES "^};")
      set(class "")
    elseif(line MATCHES "^ (public|private|protected):")
      string(COMPARE EQUAL "${CMAKE_MATCH_1}" "public" in_public)
    elseif(line MATCHES "(const |constexpr |\"|template )")
      continue()
    elseif(line MATCHES "^extern ${name_at_end};")
      string(APPEND visits "  start.Visit(${CMAKE_MATCH_1});\n")
      set(declares ON)
    elseif(class AND in_public AND line MATCHES "^  (static inline|inline static|static) ${name_at_end}( = [^;]*| *{[^;]*})?;")
      string(APPEND visits "  start.Visit(${class}::${CMAKE_MATCH_2});\n")
      set(declares ON)
    endif()
  endforeach()
  if(declares)
    string(APPEND includes "#include \"${header}\"\n")
  endif()
endforeach()

string(CONCAT text "// Made by the build from the program's headers (tests/support/start_values.cmake).\n\n"
                   "#include \"tests/support/start_values.h\"\n\n${includes}\n"
                   "void RestoreProgramGlobalsToStart() {\n  static StartValues start;\n  start.BeginPass();\n"
                   "${visits}}\n")
# Written only when it changes, so that the suite is not compiled again for nothing.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
