# Lists the named ids for the timeline and the scenarios, so that each is written only once: first
# those of src/protocol, then those that a module keeps to itself.
#
#   cmake -DSOURCES=src -DOUTPUT=id_names.inc -P IdNames.cmake

set(name "(UI|FX|MOUSE|EFFECT|INVOKE|CITY|CARD|SCRAMBLE|LOGIN|HINT)_[A-Z0-9_]+")
set(rows "")

function(list_ids pattern)
  file(GLOB_RECURSE files ${ARGN})
  foreach(file ${files})
    file(STRINGS ${file} lines REGEX ${pattern})
    foreach(line ${lines})
      if(line MATCHES ${pattern})
        string(APPEND rows "{\"${CMAKE_MATCH_2}\", \"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_3}},\n")
      endif()
    endforeach()
  endforeach()
  set(rows ${rows} PARENT_SCOPE)
endfunction()

list_ids("^  (${name}) = ([0-9]+)," ${SOURCES}/protocol/*.h)
list_ids("constexpr [A-Za-z]+Id (${name}){([0-9]+)}" ${SOURCES}/*.h ${SOURCES}/*.cpp)
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${rows}")
